// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/click_handler.h"

#include <QAbstractButton>
#include <QPointer>

#include <memory>

namespace ui {
namespace {

// Whether the run went to its end: false once the window was closed or Esc stopped it.
bool stepThrough(Form& form, Run& run)
{
    do {
        if (!form.yieldToEvents())
            return false;
    } while (run.step());
    return true;
}

} // namespace

Form* createForm(const FormLayout& layout, std::span<const ClickHandler> handlers)
{
    auto* form = new Form(layout);
    for (const ClickHandler& handler : handlers) {
        if (handler.run) {
            form->onClick(handler.button, [form, run = handler.run] { run(*form); });
            continue;
        }
        const QPointer button = qobject_cast<QAbstractButton*>(form->control(handler.button));
        form->onClick(handler.button, [form, button, handler] {
            const std::unique_ptr<Run> run = handler.start(*form);
            if (!run)
                return;
            form->runStarted();
            button->setEnabled(form->runsUnderWay() < handler.mostRuns);
            const bool ended = stepThrough(*form, *run);
            if (!button)
                return; // the window was closed during the run
            if (ended)
                run->finish(*form);
            form->runEnded();
            button->setEnabled(form->runsUnderWay() < handler.mostRuns);
        });
    }
    return form;
}

} // namespace ui
