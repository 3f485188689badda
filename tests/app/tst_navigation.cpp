// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "app/menu_window.h"
#include "calc/calculators.h"
#include "scenes.h"
#include "support/message_box_watcher.h"
#include "ui/desktop/placement.h"
#include "ui/window/qt_conversions.h"
#include "user_actions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

using app::kCalculators;

namespace {

QString nameOf(const ui::FormLayout& window) { return ui::toQString(window.name); }
QString nameOf(std::size_t calculator) { return nameOf(kCalculators[calculator].window()); }

// The names of the program's windows a user can see, sorted.
QStringList visibleWindows()
{
    QStringList names;
    // Only Forms count, so tooltips, menus and message boxes do not, and neither do closed windows
    // that are hidden while awaiting deletion.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<ui::Form*>(widget))
            names << widget->objectName();
    }
    names.sort();
    return names;
}

// Runs the program's event loop as main() does; a loop that does not end within ten
// seconds is ended with 1, its windows closed so that no run goes on, and the test fails
// instead of hanging.
int execWithDeadline()
{
    // The timer's context is this local object, so a loop that ends in time destroys it, and the
    // timer never fires during a later test.
    QObject deadline;
    QTimer::singleShot(10'000, &deadline, [] {
        // Closing comes first because exec cannot return while a run's step loop is still on the
        // stack above it.
        QApplication::closeAllWindows();
        QCoreApplication::exit(1);
    });
    return QApplication::exec();
}

// Calls back whenever one of the program's windows is shown, once installed as a filter.
struct ShowWatcher : QObject {
    std::function<void()> shown;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<ui::Form*>(watched))
            shown();
        // Returning false lets the Show event go on to the window unchanged.
        return false;
    }
};

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::setUpApplication(); }
    void init();
    void cleanup();

    void startsWithTheMenuAlone();
    void optionsLeaveOnlyTheChosenCalculator_data();
    void optionsLeaveOnlyTheChosenCalculator();
    void reopenedCalculatorStartsAfresh_data();
    void reopenedCalculatorStartsAfresh();
    void othersCloseBeforeOrAfterTheChosenShows_data();
    void othersCloseBeforeOrAfterTheChosenShows();
    void choosingAnOpenCalculatorKeepsItsContents_data();
    void choosingAnOpenCalculatorKeepsItsContents();
    void windowsStayOnTheScreen_data();
    void windowsStayOnTheScreen();
    void closeBoxClosesLikeTheMenu();
    void optionFaceIsClickableToItsEnd();
    void switchingDuringARunAbandonsIt();
    void closingTheLastWindowEndsTheProgram();
    void exitClosesEveryWindow();
    void exitDuringARunEndsPromptly_data();
    void exitDuringARunEndsPromptly();

private:
    void click(ui::ControlName option) { automation::click(*menu_, option); }
    void choose(std::size_t calculator) { click(kCalculators[calculator].option.name); }
    ui::Form* window(std::size_t calculator) { return menu_->navigator().window(kCalculators[calculator].window()); }
    ui::Form* feretWindow() { return menu_->navigator().window(feret::kWindow); }

    QPointer<app::Menu> menu_;
    testing::MessageBoxWatcher messages_;
};

void TestNavigation::init()
{
    // Each test gets a fresh menu. Windows delete themselves on close, so menu_ is a QPointer.
    menu_ = new app::Menu;
    menu_->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu_));
}

void TestNavigation::cleanup()
{
    // Deletion is deferred, so the count is polled while events run until every window is gone.
    // Any message box text left in the watcher then fails the test.
    QApplication::closeAllWindows();
    QTRY_COMPARE(QApplication::topLevelWidgets().size(), 0); // every window deleted itself
    QCOMPARE(messages_.takeTexts(), QStringList());
}

void TestNavigation::startsWithTheMenuAlone()
{
    QCOMPARE(visibleWindows(), QStringList{nameOf(app::kMenuWindow)});
    QCOMPARE(menu_->windowTitle(), "Form2");
    for (const app::Calculator& calculator : kCalculators)
        QVERIFY(!qobject_cast<QRadioButton*>(menu_->control(calculator.option.name))->isChecked());
    // Focus starts on the End button rather than on any option.
    QCOMPARE(menu_->focusWidget(), menu_->control(app::kEnd));
}

void TestNavigation::optionsLeaveOnlyTheChosenCalculator_data()
{
    QTest::addColumn<QList<std::size_t>>("choices"); // rows of kCalculators, in the order clicked
    QTest::addColumn<QStringList>("windows");

    const QString menu = nameOf(app::kMenuWindow);
    // With n calculators there are n single choices, n*n ordered pairs (the same one twice
    // included) and the round trip, whose rows 1, 0, 2, 1 need at least three calculators. In
    // every row, only the last choice stays visible beside the menu.
    for (std::size_t first = 0; first < std::size(kCalculators); ++first) {
        const std::string firstOption = kCalculators[first].option.name.objectName();
        QTest::addRow("%s", firstOption.c_str()) << QList{first} << QStringList{nameOf(first), menu};
        for (std::size_t second = 0; second < std::size(kCalculators); ++second) {
            QTest::addRow("%s then %s", firstOption.c_str(), kCalculators[second].option.name.objectName().c_str())
                << QList{first, second} << QStringList{nameOf(second), menu};
        }
    }
    QTest::addRow("round trip") << QList<std::size_t>{1, 0, 2, 1} << QStringList{nameOf(1), menu};
}

void TestNavigation::optionsLeaveOnlyTheChosenCalculator()
{
    QFETCH(QList<std::size_t>, choices);
    QFETCH(QStringList, windows);
    for (const std::size_t calculator : choices)
        choose(calculator);
    // The expected names are sorted the way visibleWindows sorts its own.
    windows.sort();
    QCOMPARE(visibleWindows(), windows);
}

void TestNavigation::othersCloseBeforeOrAfterTheChosenShows_data()
{
    QTest::addColumn<std::size_t>("open"); // rows of kCalculators
    QTest::addColumn<std::size_t>("chosen");
    QTest::addColumn<bool>("openWhileShown"); // the other window, while the chosen one is shown
    for (std::size_t chosen = 0; chosen < std::size(kCalculators); ++chosen) {
        // The other window is the next row, wrapping around: with three calculators, choosing row
        // 2 has row 0 open. Whether it is still open when the chosen one shows depends only on the
        // chosen one's Opening.
        const std::size_t open = (chosen + 1) % std::size(kCalculators);
        QTest::addRow("%s after %s", qPrintable(nameOf(chosen)), qPrintable(nameOf(open)))
            << open << chosen << (kCalculators[chosen].opening == app::Opening::ShowFirst);
    }
}

void TestNavigation::othersCloseBeforeOrAfterTheChosenShows()
{
    QFETCH(std::size_t, open);
    QFETCH(std::size_t, chosen);
    QFETCH(bool, openWhileShown);
    choose(open);
    const QPointer<ui::Form> other = window(open);
    QList<bool> otherOpen;
    ShowWatcher watcher;
    watcher.shown = [&] { otherOpen << (other && !other->isClosed()); };
    // The watcher is installed after the other window has shown, so only Show events from the
    // second choice are recorded, and exactly one is expected.
    qApp->installEventFilter(&watcher);
    choose(chosen);
    QCOMPARE(otherOpen, QList<bool>{openWhileShown});
}

void TestNavigation::reopenedCalculatorStartsAfresh_data()
{
    QTest::addColumn<std::size_t>("calculator");
    for (std::size_t calculator = 0; calculator < std::size(kCalculators); ++calculator)
        QTest::addRow("%s", qPrintable(nameOf(calculator))) << calculator;
}

// After its example, closed by choosing another and chosen again: every field holds its
// table's text again, and no result or log line is left.
void TestNavigation::reopenedCalculatorStartsAfresh()
{
    QFETCH(std::size_t, calculator);
    choose(calculator);
    QPointer<ui::Form> first = window(calculator);
    // The calculator's example is played through, so its fields, results and log hold something
    // that must be cleared.
    automation::act(*first, automation::actionsOf(examples::of(*kCalculators[calculator].definition)));

    choose((calculator + 1) % std::size(kCalculators));
    // Choosing another calculator closes this one, and since deletion is deferred, the pointer is
    // polled until it is null.
    QTRY_VERIFY(first.isNull());
    choose(calculator);

    ui::Form* second = window(calculator);
    QVERIFY(second);
    // Every field holds its table caption again and every log is empty; each described control
    // that is a label shows no text.
    for (const ui::Control& row : kCalculators[calculator].window().controls) {
        if (row.kind == ui::Kind::TextBox)
            QCOMPARE(second->text(row.name), row.caption);
        if (row.kind == ui::Kind::RichTextBox)
            QCOMPARE(second->logText(row.name), "");
    }
    for (const ui::Description& result : kCalculators[calculator].window().descriptions) {
        if (auto* label = qobject_cast<QLabel*>(second->control(result.name)))
            QCOMPARE(label->text(), QString());
    }
}

void TestNavigation::choosingAnOpenCalculatorKeepsItsContents_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::addRow("in front") << false;
    QTest::addRow("minimised by the window manager") << true;
}

void TestNavigation::choosingAnOpenCalculatorKeepsItsContents()
{
    QFETCH(bool, minimised);
    click(app::kFeretDiameterOption);
    ui::Form* window = feretWindow();
    automation::typeInto(*window, feret::kTrialCount, "12");
    if (minimised) {
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
    }
    // Choosing it again must bring back the same window, restored if it was minimised, rather than
    // build a new one.
    click(app::kFeretDiameterOption);
    QCOMPARE(feretWindow(), window);
    QCOMPARE(window->text(feret::kTrialCount), "12");
    QVERIFY(window->isVisible());
    QVERIFY(!window->isMinimized());
}

void TestNavigation::windowsStayOnTheScreen_data()
{
    QTest::addColumn<std::size_t>("calculator");
    for (std::size_t calculator = 0; calculator < std::size(kCalculators); ++calculator)
        QTest::addRow("%s", qPrintable(nameOf(calculator))) << calculator;
}

// Whatever the screen, each frame is on it or, where larger, starts at its top-left edge.
void TestNavigation::windowsStayOnTheScreen()
{
    QFETCH(std::size_t, calculator);
    choose(calculator);
    const QRect available = menu_->screen()->availableGeometry();
    // The menu and the chosen calculator are each checked on both axes: inside the available area,
    // or anchored at its left or top edge when wider or taller than it.
    for (const ui::Form* window : {static_cast<ui::Form*>(menu_), window(calculator)}) {
        const QRect frame = window->frameGeometry();
        QVERIFY2(frame.width() <= available.width()
                ? available.left() <= frame.left() && frame.right() <= available.right()
                : frame.left() == available.left(),
            qPrintable(window->objectName()));
        QVERIFY2(frame.height() <= available.height()
                ? available.top() <= frame.top() && frame.bottom() <= available.bottom()
                : frame.top() == available.top(),
            qPrintable(window->objectName()));
    }
    // Wherever the two had to move, the calculator leaves the menu's options and 終了 free.
    std::vector<ui::ControlName> choices{app::kEnd};
    for (const app::Calculator& row : kCalculators)
        choices.push_back(row.option.name);
    for (const ui::ControlName choice : choices) {
        const QWidget* control = menu_->control(choice);
        // The control's rectangle is mapped to global coordinates, the same coordinates as the
        // top-level frame it is compared with.
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(!window(calculator)->frameGeometry().intersects(onScreen), choice.objectName().c_str());
    }
}

void TestNavigation::closeBoxClosesLikeTheMenu()
{
    click(app::kFeretDiameterOption);
    QPointer<ui::Form> window = feretWindow();
    automation::typeInto(*window, feret::kTrialCount, "12");
    // close returns true once the close is accepted; the navigator forgets the window at once,
    // though its deletion waits for the event loop.
    QVERIFY(window->close());
    QVERIFY(!feretWindow());
    QTRY_VERIFY(window.isNull());

    click(app::kFeretDiameterOption);
    QVERIFY(feretWindow());
    // A new window is built, so the 12 typed before is gone.
    QCOMPARE(feretWindow()->text(feret::kTrialCount), "");
}

// Past the end of the caption, at the right end of the option's grey face.
void TestNavigation::optionFaceIsClickableToItsEnd()
{
    QWidget* face = menu_->control(app::kSphereDivisionOption);
    // The click lands two pixels in from the right edge, at half the height.
    QTest::mouseClick(face, Qt::LeftButton, Qt::NoModifier, QPoint(face->width() - 2, face->height() / 2));
    QCOMPARE(visibleWindows(), (QStringList{nameOf(app::kMenuWindow), nameOf(sphere::kWindow)}));
}

void TestNavigation::switchingDuringARunAbandonsIt()
{
    click(app::kFeretDiameterOption);
    QPointer<ui::Form> window = feretWindow();
    // A billion trials keep the run going well past 50 ms, so the timer fires in one of the run's
    // processEvents calls, and the switch closes the Feret window mid-run.
    automation::typeInto(*window, feret::kTrialCount, "1000000000");
    QTimer::singleShot(50, menu_, [this] { click(app::kSettlingVelocityOption); });

    QElapsedTimer clock;
    clock.start();
    // This returns only once the run's step loop gives up, which it does when it finds its window
    // closed.
    automation::click(*window, feret::kRun);

    QVERIFY2(clock.elapsed() < 10'000, "the run went on after its window closed");
    QVERIFY(!feretWindow());
    QTRY_VERIFY(window.isNull());
}

void TestNavigation::closingTheLastWindowEndsTheProgram()
{
    click(app::kFeretDiameterOption);
    // A zero timer fires once the exec below is running. Closing the last two windows must end the
    // loop with 0, whereas the deadline would give 1.
    QTimer::singleShot(0, menu_, [this] {
        feretWindow()->close();
        menu_->close();
    });
    QCOMPARE(execWithDeadline(), 0);
}

void TestNavigation::exitClosesEveryWindow()
{
    click(app::kFeretDiameterOption);
    // End closes the open calculator as well as the menu.
    click(app::kEnd);
    QCOMPARE(visibleWindows(), QStringList());
}

void TestNavigation::exitDuringARunEndsPromptly_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::addRow("終了") << false;
    QTest::addRow("the menu's close box") << true;
}

// "終了", or closing the menu, while a long Feret run yields: the run is abandoned, every
// window closes and the event loop ends.
void TestNavigation::exitDuringARunEndsPromptly()
{
    QFETCH(bool, byCloseBox);
    // Both timers fire inside execWithDeadline: the first starts the run, and the run's
    // processEvents calls let the second fire 100 ms later, while the run is still stepping.
    QTimer::singleShot(0, menu_, [this] {
        click(app::kFeretDiameterOption);
        automation::typeInto(*feretWindow(), feret::kTrialCount, "1000000000");
        automation::click(*feretWindow(), feret::kRun);
    });
    QTimer::singleShot(100, menu_, [this, byCloseBox] { byCloseBox ? void(menu_->close()) : click(app::kEnd); });

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(execWithDeadline(), 0);
    // Elapsed time is checked as well as the return code.
    QVERIFY2(clock.elapsed() < 10'000, "the run went on after the program ended");
    QCOMPARE(visibleWindows(), QStringList());
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
