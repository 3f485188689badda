// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/companions/chart_companion.h"

#include "ui/companions/companion_window.h"
#include "ui/companions/sheet_view.h"
#include "ui/window/form.h"
#include "ui/window/qt_conversions.h"

#include <QAction>
#include <QKeyEvent>
#include <QTableWidget>

namespace ui {

// Parented to the form, so the companion is deleted with it; layout_ keeps only a reference, so
// the layout passed in must outlive this object.
ChartCompanion::ChartCompanion(Form& form, const CompanionLayout& layout)
    : QObject(&form),
      form_(form),
      layout_(layout)
{
    auto* command = new QAction(toQString(layout.command), &form);
    command->setShortcut(kOpenKey); // shown in the menu; the window itself passes on the key
    connect(command, &QAction::triggered, this, &ChartCompanion::open);
    form.control(layout.anchor)->addAction(command);
    // Ctrl+G pressed anywhere in the form reaches the companion through keyLeft; accepting the
    // event marks it handled before the window opens.
    connect(&form, &Form::keyLeft, this, [this](QKeyEvent* event) {
        if (event->keyCombination() == kOpenKey) {
            event->accept();
            open();
        }
    });
    // A changed record redraws the window only while it is open; refresh does nothing otherwise.
    connect(&form, &Form::recordChanged, this, &ChartCompanion::refresh);
}

chart::Sheet ChartCompanion::describe() const
{
    // With no kept record the sheet is empty, so the view shows no charts and hides its table.
    return form_.model().kept() ? form_.model().kept()->describe() : chart::Sheet{};
}

void ChartCompanion::open()
{
    // window_ is a QPointer, and makeCompanion sets the window to delete on close, so after a
    // close it reads null and the next open builds a fresh window.
    if (!window_) {
        window_ = new SheetView(&form_);
        makeCompanion(*window_, toQString(layout_.caption));
        window_->setAccessibleName(toQString(layout_.caption));
        window_->setSheet(describe());
        const int charts = static_cast<int>(window_->charts().size());
        // Each chart gets 400 pixels of height, and a visible table adds 220; two charts and no
        // table come to 560 by 800.
        window_->resize(560, 400 * charts + (window_->table()->isVisible() ? 220 : 0));
    }
    // This also runs for an open window, which is then only restored if minimised and brought
    // forward.
    showBesideOwner(*window_);
}

void ChartCompanion::refresh()
{
    if (window_)
        window_->setSheet(describe());
}

} // namespace ui
