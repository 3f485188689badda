// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/chart.h"

#include <QWidget>

namespace ui {

// Draws any chart description in the colours of the current palette, and tells a screen
// reader what it shows in the description's own words.
class ChartView : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(QWidget* parent = nullptr);

    void setChart(chart::Chart chart);
    const chart::Chart& chart() const { return chart_; }
    // Where a value is drawn, in the widget's coordinates; (-1, -1) for one the axes cannot show.
    QPointF position(chart::Point value) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    chart::Chart chart_;
};

} // namespace ui
