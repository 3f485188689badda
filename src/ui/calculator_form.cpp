// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/calculator_form.h"

#include "ui/companions/chart_companion.h"
#include "ui/companions/help_window.h"

namespace calculator_window {

ui::Form* create(const Definition& calculator)
{
    ui::Form* form = ui::createForm(calculator.window, calculator.handlers);
    ui::offerHelp(*form);
    // The lambda keeps a reference to the definition, so the definition has to live as long as the
    // form can still run this action.
    form->act([&calculator](ui::Panel& window) { window.keep(calculator.keep(), calculator.companion.anchor); });
    new ui::ChartCompanion(*form, calculator.companion);
    return form;
}

} // namespace calculator_window
