// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/click_handler.h"

#include <QAbstractButton>
#include <QPointer>

namespace ui {

Form* createForm(const FormLayout& layout, std::span<const ClickHandler> handlers)
{
    auto* form = new Form(layout);
    for (const ClickHandler& handler : handlers) {
        if (handler.mostRuns == 0) {
            form->onClick(handler.button, [form, run = handler.run] { run(*form); });
            continue;
        }
        const QPointer button = qobject_cast<QAbstractButton*>(form->control(handler.button));
        form->onClick(handler.button, [form, button, handler] {
            form->runStarted();
            button->setEnabled(form->runsUnderWay() < handler.mostRuns);
            handler.run(*form);
            if (!button)
                return; // the window was closed during the run
            form->runEnded();
            button->setEnabled(form->runsUnderWay() < handler.mostRuns);
        });
    }
    return form;
}

} // namespace ui
