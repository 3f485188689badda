// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes.h"

#include "app/menu_window.h"
#include "calc/calculators.h"
#include "calc/examples.h"
#include "ui/companions/chart_companion.h"
#include "user_actions.h"

#include <QPainter>
#include <QTest>

namespace automation {
namespace {

// The windows drawn where they stand, on a plain desktop-grey margin.
QImage compose(const std::vector<QWidget*>& windows)
{
    // Logical pixels of grey around the union of all window geometries.
    constexpr int margin = 12;
    QRect area;
    for (const QWidget* window : windows)
        area |= window->geometry();
    // All windows are drawn at the first one's pixel ratio; windows must not be empty.
    const qreal ratio = windows.front()->devicePixelRatioF();
    // In device pixels: an 800 by 600 area with 12-pixel margins at ratio 2 gives 1648 by 1248.
    QImage image((area.size() + QSize(2 * margin, 2 * margin)) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0x5a, 0x6b, 0x7b));
    QPainter painter(&image);
    painter.setPen(QColor(0xc8, 0xd0, 0xd8));
    for (QWidget* window : windows) {
        // If the area starts at (100, 50), a window there is drawn at (12, 12).
        const QRect place = window->geometry().translated(QPoint(margin, margin) - area.topLeft());
        painter.drawPixmap(place.topLeft(), window->grab());
        painter.drawRect(place.adjusted(-1, -1, 0, 0)); // where one window ends and the next begins
    }
    return image;
}

// Opens the window's companion as its key does.
QWidget& openCompanion(ui::Form& window)
{
    // Sends the companion's shortcut as a key press, as a user would; finding no companion window
    // ends the run.
    QTest::keyClick(&window, ui::ChartCompanion::kOpenKey.key(), ui::ChartCompanion::kOpenKey.keyboardModifiers());
    auto* companion = window.findChild<ui::ChartCompanion*>();
    if (!companion || !companion->window())
        qFatal("%s opened no companion", qPrintable(window.objectName()));
    return *companion->window();
}

} // namespace

Actions actionsOf(const examples::Example& example)
{
    Actions actions;
    for (const examples::Step& step : example.steps) {
        // Typed steps become text actions, the view converted with its size since it need not end
        // in a null; others are clicks.
        if (step.typed)
            actions.append({step.control, QString::fromUtf8(step.typed->data(), qsizetype(step.typed->size()))});
        else
            actions.append(step.control);
    }
    return actions;
}

void renderEach(const std::function<void(const Shot&)>& take)
{
    for (const app::Calculator& row : app::kCalculators) {
        const examples::Example& example = examples::of(*row.definition);
        // A fresh menu each pass, deleted at the pass's end unless already gone.
        const Owned menu(new app::Menu);
        menu->show();
        click(*menu, row.option.name);
        ui::Form* calculator = menu->navigator().window(row.window());
        act(*calculator, actionsOf(example));
        take(Shot{QString::fromUtf8(example.picture.data(), qsizetype(example.picture.size())),
            compose({menu.get(), calculator}), {menu.get(), calculator}, {}});
        // Opened after the first shot, which therefore shows the calculator alone beside the menu.
        QWidget& companion = openCompanion(*calculator);
        companion.move(calculator->geometry().topRight() + QPoint(1, 0)); // beside it however small the screen
        take(Shot{QString::fromUtf8(example.chartPicture.data(), qsizetype(example.chartPicture.size())),
            compose({calculator, &companion}), {calculator}, {&companion}});
        // Closed so the next pass starts with no calculator open.
        calculator->close();
    }
}

} // namespace automation
