// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menu_window.h"

#include "ui/companions/help_window.h"
#include "ui/desktop/placement.h"

#include <QCloseEvent>
#include <QScreen>

namespace app {
namespace {

// Where the options and 終了 are, which no calculator may cover.
QRect choicesArea(const ui::Form& menu)
{
    QRect area = menu.control(kEnd)->geometry();
    for (const Calculator& calculator : kCalculators)
        area |= menu.control(calculator.option.name)->geometry();
    return area;
}

} // namespace

Menu::Menu()
    : ui::Form(kMenuWindow),
      navigator_(*this, choicesArea(*this))
{
    // Its table's place, unless that reaches past the screen, as on a small or scaled one.
    // The frame is not drawn yet: the client rectangle stands for it.
    const QRect onScreen = ui::fitInto(geometry(), screen()->availableGeometry());
    if (onScreen != geometry())
        move(onScreen.topLeft());
    for (const Calculator& calculator : kCalculators)
        onClick(calculator.option.name, [this, &calculator] { navigator_.open(calculator); });
    onClick(kEnd, [] { end(); });
    ui::offerHelp(*this);
}

// A calculator left without its menu could not be ended but one window at a time, and a
// long run in it would go on unseen: closing the menu ends the program as 終了 does.
void Menu::closeEvent(QCloseEvent* event)
{
    ui::Form::closeEvent(event);
    if (event->isAccepted())
        end();
}

} // namespace app
