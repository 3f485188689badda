// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/placement.h"

#include <QTest>

// Where windows go, worked out on rectangles alone: the same on every screen, so run once.
class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void companionPlacedBesideItsOwner_data();
    void companionPlacedBesideItsOwner();
    void calculatorPlacedBesideTheMenu_data();
    void calculatorPlacedBesideTheMenu();
};

void TestPlacement::companionPlacedBesideItsOwner_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QList<QRect>>("companions");
    QTest::addColumn<QList<QRect>>("others"); // such as the menu
    QTest::addColumn<QRect>("placed");
    // The owner's frame is 404x430 at (333, 40), its fields and buttons at its left; the
    // companion would be 570x440, and 260x200 at the least.
    const QList<QRect> none;
    const QRect menu(129, 40, 204, 430);
    // clang-format off
    QTest::addRow("right of it") << QRect(0, 0, 1920, 1040) << none << none << QRect(737, 40, 570, 440);
    QTest::addRow("room on both sides: right") << QRect(-800, 0, 2400, 1040) << none << none << QRect(737, 40, 570, 440);
    QTest::addRow("below it, the sides too narrow") << QRect(0, 0, 1000, 1040) << none << none << QRect(430, 470, 570, 440);
    QTest::addRow("left of it, fitted to the room") << QRect(0, 0, 1000, 500) << none << none << QRect(0, 40, 333, 440);
    QTest::addRow("not below it where the room is too short") << QRect(0, 0, 1000, 660) << none << none << QRect(0, 40, 333, 440);
    QTest::addRow("below the other companion") << QRect(0, 0, 1920, 1040) << QList{QRect(737, 40, 570, 440)} << none << QRect(737, 480, 570, 440);
    QTest::addRow("over the menu rather than its owner") << QRect(0, 0, 911, 512) << none << QList{menu} << QRect(0, 40, 333, 440);
    QTest::addRow("over its log, clear of its controls") << QRect(100, 0, 700, 470) << none << QList{menu} << QRect(495, 30, 305, 440);
    // clang-format on
}

void TestPlacement::companionPlacedBesideItsOwner()
{
    QFETCH(QRect, available);
    QFETCH(QList<QRect>, companions);
    QFETCH(QList<QRect>, others);
    QFETCH(QRect, placed);
    const ui::Surroundings around{{{333, 40}, QSize(404, 430)}, QRect(349, 56, 146, 210),
        {companions.begin(), companions.end()}, {others.begin(), others.end()}};
    QCOMPARE(ui::placeCompanion(around, QSize(570, 440), QSize(260, 200), available), placed);
}

void TestPlacement::calculatorPlacedBesideTheMenu_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("menu"); // where the menu's frame is
    QTest::addColumn<QPoint>("placedMenu");
    QTest::addColumn<QPoint>("placedCalculator");
    // Frames of 204x430 and 404x430; the calculator's own place is (333, 40).
    // clang-format off
    QTest::addRow("its own place") << QRect(0, 0, 1920, 1040) << QPoint(133, 40) << QPoint(133, 40) << QPoint(333, 40);
    QTest::addRow("menu moved away, own place free") << QRect(0, 0, 1920, 1040) << QPoint(1600, 40) << QPoint(1600, 40) << QPoint(333, 40);
    QTest::addRow("menu moved onto its place") << QRect(0, 0, 1920, 1040) << QPoint(400, 40) << QPoint(400, 40) << QPoint(604, 40);
    QTest::addRow("past the right and bottom edges") << QRect(0, 0, 683, 360) << QPoint(133, 40) << QPoint(75, 0) << QPoint(279, 0);
    QTest::addRow("too narrow for both") << QRect(0, 0, 500, 800) << QPoint(133, 40) << QPoint(133, 40) << QPoint(286, 40);
    // clang-format on
}

void TestPlacement::calculatorPlacedBesideTheMenu()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, menu);
    QFETCH(QPoint, placedMenu);
    QFETCH(QPoint, placedCalculator);
    const QRect menuFrame(menu, QSize(204, 430));
    const QRect choices = QRect(48, 88, 105, 205).translated(menu); // the options and 終了
    const auto [newMenu, calculator] = ui::placeBesideMenu(menuFrame, {{333, 40}, QSize(404, 430)}, choices, available);
    QCOMPARE(newMenu, QRect(placedMenu, menuFrame.size()));
    QCOMPARE(calculator, QRect(placedCalculator, QSize(404, 430)));
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
