// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/placement.h"

#include <algorithm>
#include <optional>
#include <span>

namespace ui {
namespace {

// The start of a span of this length that lies within [first, last], or first where none does.
int fitSpan(int start, int length, int first, int last) { return std::max(first, std::min(start, last + 1 - length)); }

} // namespace

QRect fitInto(QRect frame, const QRect& available)
{
    // Each axis is fitted alone by fitSpan: on a screen spanning 0 to 1919, a frame at left 1800
    // and 300 wide moves to min(1800, 1620) = 1620, while one 2000 wide gets max(0, -80) = 0, so
    // its left edge stays on screen.
    frame.moveTopLeft({fitSpan(frame.left(), frame.width(), available.left(), available.right()),
        fitSpan(frame.top(), frame.height(), available.top(), available.bottom())});
    return frame;
}

namespace {

// The parts of the available area that none of the obstacles covers, as the largest
// rectangles that fit between them (they may overlap each other).
std::vector<QRect> freeRectangles(const QRect& available, std::span<const QRect> obstacles)
{
    std::vector<QRect> free{available};
    for (const QRect& obstacle : obstacles) {
        std::vector<QRect> parts;
        for (const QRect& f : free) {
            if (!f.intersects(obstacle)) {
                parts.push_back(f);
                continue;
            }
            // Each rectangle the obstacle touches yields up to four strips: full height left and
            // right of it, full width above and below it. QRect's right and bottom are inclusive,
            // hence the -1 and +1. An area of 0..99 square with an obstacle at 40..59 gives 0..39
            // by 0..99, 60..99 by 0..99, 0..99 by 0..39 and 0..99 by 60..99.
            if (obstacle.left() > f.left())
                parts.emplace_back(f.topLeft(), QPoint(obstacle.left() - 1, f.bottom()));
            if (obstacle.right() < f.right())
                parts.emplace_back(QPoint(obstacle.right() + 1, f.top()), f.bottomRight());
            if (obstacle.top() > f.top())
                parts.emplace_back(f.topLeft(), QPoint(f.right(), obstacle.top() - 1));
            if (obstacle.bottom() < f.bottom())
                parts.emplace_back(QPoint(f.left(), obstacle.bottom() + 1), f.bottomRight());
        }
        // A part inside another adds no room.
        free.clear();
        // A part inside another is dropped, and of identical parts only the first is kept: without
        // j < i each copy would contain the other and both would go.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto inside = [&](std::size_t j) {
                return j != i && parts[j].contains(parts[i]) && (parts[j] != parts[i] || j < i);
            };
            bool covered = false;
            for (std::size_t j = 0; j < parts.size() && !covered; ++j)
                covered = inside(j);
            if (!covered)
                free.push_back(parts[i]);
        }
    }
    return free;
}

// The best place among the free rectangles: the largest shown size, then the least way from
// right of the owner, top edges level. Nothing where no rectangle holds the minimum.
std::optional<QRect> bestPlace(
    const std::vector<QRect>& free, const QRect& owner, const QSize& preferred, const QSize& minimum)
{
    const QPoint wanted(owner.right() + 1, owner.top());
    std::optional<QRect> best;
    // Areas are multiplied in 64 bits so the product cannot overflow. Equal areas go to the
    // top-left nearer the wanted corner. On a full tie the earlier room stays, since the test is
    // strict.
    const auto better = [&wanted](const QRect& a, const QRect& b) {
        const qint64 areaA = qint64(a.width()) * a.height(), areaB = qint64(b.width()) * b.height();
        if (areaA != areaB)
            return areaA > areaB;
        return (a.topLeft() - wanted).manhattanLength() < (b.topLeft() - wanted).manhattanLength();
    };
    for (const QRect& room : free) {
        if (room.width() < minimum.width() || room.height() < minimum.height())
            continue;
        // The place starts at the owner's right edge with the preferred size capped to the room.
        // Being no larger than the room, fitInto leaves it wholly inside.
        const QRect place = fitInto(QRect(wanted, preferred.boundedTo(room.size())), room);
        if (!best || better(place, *best))
            best = place;
    }
    return best;
}

} // namespace

QRect placeCompanion(const Surroundings& around, const QSize& preferred, const QSize& minimum, const QRect& available)
{
    const auto withCompanions = [&around](std::vector<QRect> rects) {
        rects.insert(rects.end(), around.companions.begin(), around.companions.end());
        return rects;
    };
    std::vector<QRect> everything = withCompanions({around.owner});
    everything.insert(everything.end(), around.otherWindows.begin(), around.otherWindows.end());
    const std::vector<QRect> ownerAndCompanions = withCompanions({around.owner});
    const std::vector<QRect> controlsAndCompanions = withCompanions({around.ownerControls});
    const QRect controlsOnly[] = {around.ownerControls};
    // Each pass gives up one kind of obstacle: the other windows first, then the owner's frame
    // shrinks to its controls, then the other companions. The first pass with a room of the
    // minimum size decides.
    const std::span<const QRect> passes[] = {everything, ownerAndCompanions, controlsAndCompanions, controlsOnly};
    for (const std::span<const QRect> obstacles : passes) {
        if (const auto place = bestPlace(freeRectangles(available, obstacles), around.owner, preferred, minimum))
            return *place;
    }
    // Not even beside the controls is there room, so the window takes its minimum size right of
    // the owner, pulled onto the screen, over whatever lies there.
    return fitInto(QRect(QPoint(around.owner.right() + 1, around.owner.top()), minimum), available);
}

MenuAndCalculator placeBesideMenu(
    const QRect& menu, const QRect& calculator, const QRect& keepClear, const QRect& available)
{
    if (available.contains(calculator) && !calculator.intersects(keepClear))
        return {menu, calculator};
    QRect beside = calculator;
    beside.moveTopLeft({menu.right() + 1, menu.top()});
    const QRect pair = menu | beside;
    if (pair.width() <= available.width()) {
        // Both move by the one shift fitInto gives the pair, so they stay touching. With the menu
        // at 1500, 300 wide, a calculator 400 wide and a screen of 0..1919, the pair 1500..2199
        // moves to 1220, a shift of -280.
        const QPoint shift = fitInto(pair, available).topLeft() - pair.topLeft();
        return {menu.translated(shift), beside.translated(shift)};
    }
    const QRect fittedMenu = fitInto(menu, available);
    // The options are moved as far as the menu was, so the calculator is tested against where they
    // now stand.
    const QRect options = keepClear.translated(fittedMenu.topLeft() - menu.topLeft());
    QRect fittedCalculator = fitInto(beside, available);
    if (fittedCalculator.left() <= options.right())
        fittedCalculator.moveLeft(options.right() + 1);
    return {fittedMenu, fittedCalculator};
}

} // namespace ui
