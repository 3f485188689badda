// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/chart.h"
#include "contract/layout.h"

#include <QKeyCombination>
#include <QObject>
#include <QPointer>

#include "ui/companions/sheet_view.h"

#include <string_view>

namespace ui {

class Form;

// The charts (and table) that show why a window's results are what they are, in a window of
// its own beside it, drawn from the record the window keeps (Panel::kept). It opens with
// Ctrl+G anywhere in the window and from the anchor's context menu, and follows the record
// while it is open.
class ChartCompanion final : public QObject {
    Q_OBJECT

public:
    static constexpr QKeyCombination kOpenKey{Qt::CTRL | Qt::Key_G};

    ChartCompanion(Form& form, const CompanionLayout& layout);

    void open();
    SheetView* window() const { return window_; }
    const CompanionLayout& layout() const { return layout_; }

private:
    chart::Sheet describe() const;
    void refresh();

    Form& form_;
    const CompanionLayout& layout_;
    QPointer<SheetView> window_;
};

} // namespace ui
