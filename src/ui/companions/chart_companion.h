// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/chart.h"
#include "ui/window/layout.h"

#include <QKeyCombination>
#include <QObject>
#include <QPointer>

#include "ui/companions/sheet_view.h"

#include <string_view>

namespace ui {

class Form;

// Where a window's charts are offered.
struct CompanionLayout {
    std::string_view caption; // the companion's title
    std::string_view command; // the entry of the anchor's context menu that opens it, also Ctrl+G
    ControlName anchor;       // the control whose results it shows
};

// The charts (and table) that show why a window's results are what they are, in a window of
// its own beside it. A calculator says what they show in describe() from what it has kept,
// and calls refresh() when that changes; the companion opens with Ctrl+G anywhere in the
// window and from the anchor's context menu, and follows while it is open.
class ChartCompanion : public QObject {
    Q_OBJECT

public:
    static constexpr QKeyCombination kOpenKey{Qt::CTRL | Qt::Key_G};

    ChartCompanion(Form& form, const CompanionLayout& layout);

    void open();
    SheetView* window() const { return window_; }
    const CompanionLayout& layout() const { return layout_; }

protected:
    virtual chart::Sheet describe() const = 0;
    void refresh();
    Form& form() const { return form_; }

private:
    Form& form_;
    const CompanionLayout& layout_;
    QPointer<SheetView> window_;
};

} // namespace ui
