// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <vector>

// Where windows go on a screen: the rectangles are window frames, title bar included, in the
// screen's device-independent pixels.
namespace ui {

// The frame moved the least way that puts it inside the available area. A frame larger than
// the area keeps its top-left corner, and so its title bar, inside it.
QRect fitInto(QRect frame, const QRect& available);

// What a companion window keeps clear of, from the last to give way to the first.
struct Surroundings {
    QRect owner;                     // the owner's frame
    QRect ownerControls;             // the fields and buttons within it
    std::vector<QRect> companions;   // other companion windows
    std::vector<QRect> otherWindows; // the menu and the like
};

// Where a companion's frame goes: in the free space beside, below or above its owner, as
// large as that space allows up to the preferred size and no smaller than the minimum, as
// near the owner's right edge as it can be. Where no such space is free it may cover the
// other windows, then the far part of its owner (a log), then another companion, but not the
// owner's controls; only a screen too small for that puts it on them, at its minimum size.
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
