// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/chart.h"

#include <QWidget>

#include <vector>

class QTableWidget;

namespace ui {

class ChartView;

// A companion's content: its charts one under the other, then its table, whose rows a
// student can select and copy into a report.
class SheetView : public QWidget {
    Q_OBJECT

public:
    explicit SheetView(QWidget* parent = nullptr);

    void setSheet(chart::Sheet sheet);
    const std::vector<ChartView*>& charts() const { return charts_; }
    QTableWidget* table() const { return table_; }

    // The selected rows, or all of them, with the column heads: tab-separated lines, as
    // spreadsheets and word processors paste a table.
    QString copiedRows() const;

protected:
    // Ctrl+C in the table copies rows, not only the current cell as the view itself would.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setTable(const chart::Table& table);

    std::vector<ChartView*> charts_;
    QTableWidget* table_;
};

} // namespace ui
