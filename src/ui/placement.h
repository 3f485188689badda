// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <span>
#include <vector>

// Where windows go on a screen: the rectangles are window frames, title bar included, in the
// screen's device-independent pixels.
namespace ui {

// The frame moved the least way that puts it inside the available area. A frame larger than
// the area keeps its top-left corner, and so its title bar, inside it.
QRect fitInto(QRect frame, const QRect& available);

// The parts of the available area that none of the obstacles covers, as the largest
// rectangles that fit between them (they may overlap each other).
std::vector<QRect> freeRectangles(const QRect& available, std::span<const QRect> obstacles);

// What a companion window must keep clear of, from most to least: every other window, its
// owner's controls, and other companions.
struct Surroundings {
    QRect owner;                     // the owner's frame
    QRect ownerControls;             // the fields and buttons within it, never covered
    std::vector<QRect> companions;   // other companion windows, never covered
    std::vector<QRect> otherWindows; // the menu and the like, covered only for want of room
};

// Where a companion's frame goes: in the free space beside, below or above its owner, as
// large as that space allows up to the preferred size and no smaller than the minimum, as
// near the owner's right edge as it can be. Where no such space is free it may cover the
// other windows, then the far part of its owner (a log), but never the owner's controls or
// another companion, where the screen allows; only a screen too small for anything else
// puts it over them, at its minimum size.
QRect placeCompanion(const Surroundings& around, const QSize& preferred, const QSize& minimum, const QRect& available);

struct MenuAndCalculator {
    QRect menu;
    QRect calculator;
};

// Where a calculator opens beside the menu. It keeps its own place where that is on the screen
// and clear of the menu's options (keepClear). Otherwise it goes right of the menu, and both
// move until they are on the screen; where the two cannot stand side by side, each is fitted
// alone and the calculator stays right of the options.
MenuAndCalculator placeBesideMenu(
    const QRect& menu, const QRect& calculator, const QRect& keepClear, const QRect& available);

} // namespace ui
