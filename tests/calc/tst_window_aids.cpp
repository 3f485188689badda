// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/calculators.h"
#include "app/menu_window.h"
#include "calc/feret/feret_window.h"
#include "calc/settling/settling_window.h"
#include "scenes.h"
#include "support/window_test.h"
#include "ui/companions/chart_companion.h"
#include "ui/companions/chart_view.h"
#include "ui/companions/help_window.h"
#include "ui/companions/sheet_view.h"
#include "ui/window/qt_conversions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QUrlQuery>

#include <memory>
#include <tuple>

using automation::Actions;
using testing::Factory;

Q_DECLARE_METATYPE(const app::Calculator*)

// What the calculator windows offer around their results: Enter to calculate, tips that
// explain the fields and check the results, and results a screen reader can speak.
class TestWindowAids : public testing::WindowTest {
    Q_OBJECT

private slots:
    void editingGoesOnAfterAnotherWindow();
    void qtOwnTextsAreJapanese();
    void companionOpensFromItsResultBesideItsWindowAndGoesWithIt_data();
    void companionOpensFromItsResultBesideItsWindowAndGoesWithIt();
    void helpShowsTheMenusPage();
    void helpLinksFillFieldsAsTyped_data();
    void helpLinksFillFieldsAsTyped();
    void oneHelpWindowAtATime();
    void companionKeysReachTheirCalculator();
};

// While another window is active the field shows its start; back in it, the student types on
// where the cursor was.
void TestWindowAids::editingGoesOnAfterAnotherWindow()
{
    open(&settling::kCalculator);
    QVERIFY(QTest::qWaitForWindowActive(form_));
    auto* field = qobject_cast<QLineEdit*>(form_->control(settling::kDiameter));
    QTest::keyClicks(field, "0.000000000000003");
    field->setCursorPosition(4);

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(field->cursorPosition(), 0);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QTest::keyClicks(field, "1");
    QCOMPARE(field->text(), "0.0010000000000003");
}

// A field's context menu, which Qt makes, speaks the program's language, whatever the desktop's.
void TestWindowAids::qtOwnTextsAreJapanese()
{
    open(&feret::kCalculator);
    const std::unique_ptr<QMenu> menu(
        qobject_cast<QLineEdit*>(form_->control(feret::kLength))->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text().section('\t', 0, 0);
    texts.removeAll(QString());
    QCOMPARE(texts,
        (QStringList{
            "元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "削除", "すべてを選択"}));
}

void TestWindowAids::companionOpensFromItsResultBesideItsWindowAndGoesWithIt_data()
{
    QTest::addColumn<const app::Calculator*>("calculator");
    for (const app::Calculator& calculator : app::kCalculators)
        QTest::addRow("%s", calculator.window().name.data()) << &calculator;
}

// From the context menu of the result it explains, which names Ctrl+G; then it follows the
// example's results, reads them out, and closes with its window.
void TestWindowAids::companionOpensFromItsResultBesideItsWindowAndGoesWithIt()
{
    QFETCH(const app::Calculator*, calculator);
    open(calculator->definition);
    act(automation::actionsOf(examples::of(*calculator->definition)));
    ui::ChartCompanion& companion = *form_->findChild<ui::ChartCompanion*>();
    QWidget* result = form_->control(companion.layout().anchor);
    QTimer::singleShot(0, result, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* action : menu->actions()) {
            if (action->shortcut() == QKeySequence(ui::ChartCompanion::kOpenKey))
                action->trigger();
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, {5, 5}, result->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(result, &event);
    QCoreApplication::processEvents(); // a menu that does not wait for its choice

    const QPointer<ui::SheetView> sheet = companion.window();
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->windowTitle(), ui::toQString(companion.layout().caption));
    QVERIFY(!sheet->charts().empty());
    for (const ui::ChartView* chart : sheet->charts()) {
        QVERIFY(!chart->chart().series.empty());
        QVERIFY(!chart->accessibleName().isEmpty());
        QVERIFY(chart->accessibleDescription().count('\n') >= 2);
    }
    QVERIFY(!sheet->frameGeometry().intersects(form_->frameGeometry()));
    form_->close();
    QVERIFY(!sheet->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!sheet);
}

// Each calculator's page is tested with its window.
void TestWindowAids::helpShowsTheMenusPage()
{
    form_ = new app::Menu;
    form_->show();
    verifyHelpPage("ヘルプ: 化学工学概論 数値計算プログラム", "いまのウィンドウのヘルプを開く", 0);
}

void TestWindowAids::helpLinksFillFieldsAsTyped_data()
{
    QTest::addColumn<Factory>("create");
    QTest::addColumn<QString>("link");       // its text on the settling page
    QTest::addColumn<QStringList>("fields"); // the window's fields in order, after the link
    // clang-format off
    QTest::addRow("water at 20 °C") << &settling::kCalculator << "水 20 ℃" << QStringList{"200", "2.65", "0.9982", "0.01002", "980"};
    QTest::addRow("air") << &settling::kCalculator << "空気 20 ℃、1 気圧" << QStringList{"200", "2.65", "0.001205", "0.000181", "980"};
    QTest::addRow("iron") << &settling::kCalculator << "鉄" << QStringList{"200", "7.87", "1", "0.01", "980"};
    QTest::addRow("standard gravity") << &settling::kCalculator << "980.665 cm/s²" << QStringList{"200", "2.65", "1", "0.01", "980.665"};
    // The settling page reached from the Feret window's help fills nothing there.
    QTest::addRow("another window's page") << &feret::kCalculator << "水 20 ℃" << QStringList{"5", "2", "200"};
    // clang-format on
}

// A typical value's link fills the fields as typing does; nothing is computed until 計算.
void TestWindowAids::helpLinksFillFieldsAsTyped()
{
    QFETCH(Factory, create);
    QFETCH(QString, link);
    QFETCH(QStringList, fields);
    open(create);
    const bool settlingWindow = create == &settling::kCalculator;
    act(settlingWindow ? Actions{{settling::kDiameter, "200"}, {settling::kParticleDensity, "2.65"},
            {settling::kLiquidDensity, "1"}, {settling::kViscosity, "0.01"}, settling::kCompute}
                       : Actions{{feret::kTrialCount, "200"}});
    const auto velocity = [this, settlingWindow] {
        return settlingWindow ? qobject_cast<QLabel*>(form_->control(settling::kVelocity))->text() : QString();
    };
    const QString computed = velocity();
    QTest::keyClick(form_, Qt::Key_F1);
    auto* help = form_->findChild<ui::HelpWindow*>();
    help->setSource(QUrl("settling.html"));
    QString href;
    for (QTextBlock block = help->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isAnchor() && fragment.fragment().text() == link)
                href = fragment.fragment().charFormat().anchorHref();
        }
    }
    QVERIFY2(href.startsWith("fill:"), qPrintable(href));
    help->setSource(QUrl(href));                       // as Enter on a link does
    QCOMPARE(help->windowTitle(), "ヘルプ: 沈降速度"); // the page stays
    QStringList shown;
    for (QLineEdit* field : form_->findChildren<QLineEdit*>())
        shown << field->text();
    QCOMPARE(shown, fields);
    if (settlingWindow) {
        // Filled, a field shows its start, not its tail: "0.01002", not ".01002".
        for (const auto& [name, value] : QUrlQuery(QUrl(href)).queryItems())
            QCOMPARE(form_->findChild<QLineEdit*>(name)->cursorPosition(), 0);
    }
    QCOMPARE(velocity(), computed);
}

void TestWindowAids::oneHelpWindowAtATime()
{
    open(&feret::kCalculator);
    const automation::Owned other(calculator_window::create(settling::kCalculator));
    other->show();
    QTest::keyClick(form_, Qt::Key_F1);
    const QPointer first = form_->findChild<ui::HelpWindow*>();
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other.get()));
    QTest::keyClick(other.get(), Qt::Key_F1);
    QTest::keyClick(other.get(), Qt::Key_F1);
    QCOMPARE(other->findChildren<ui::HelpWindow*>().size(), 1);
    const QPointer second = other->findChild<ui::HelpWindow*>();
    QVERIFY(first && !first->isVisible());
    QVERIFY(second && second->isVisible());
    other->close();
    QVERIFY(!second->isVisible());
}

// Ctrl+G restores a minimised chart; F1 in the chart opens its calculator's help, clear of
// the chart.
void TestWindowAids::companionKeysReachTheirCalculator()
{
    open(&feret::kCalculator);
    QWidget* chart = companion().window(); // Ctrl+G

    QVERIFY(chart && chart->isVisible());
    chart->showMinimized();
    QTest::keyClick(form_, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(chart->isVisible() && !chart->isMinimized());

    QTest::keyClick(chart, Qt::Key_F1);
    const auto* help = form_->findChild<ui::HelpWindow*>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), "ヘルプ: 定方向径計算");
    QVERIFY(!help->frameGeometry().intersects(chart->frameGeometry()));
    QVERIFY(!help->frameGeometry().intersects(form_->frameGeometry()));
}

QTEST_MAIN(TestWindowAids)
#include "tst_window_aids.moc"
