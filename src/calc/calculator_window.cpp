// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/calculator_window.h"

#include "ui/companions/help_window.h"

namespace calculator_window {

ui::Form* create(const Definition& calculator)
{
    // Built from its table and handlers, the window then gets help and its calculator's companion;
    // the caller shows it.
    ui::Form* form = ui::createForm(calculator.window, calculator.handlers);
    ui::offerHelp(*form);
    calculator.addCompanion(*form);
    return form;
}

} // namespace calculator_window
