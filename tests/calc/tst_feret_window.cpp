// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/feret/feret_window.h"
#include "support/window_test.h"
#include "ui/window/qt_conversions.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <cmath>
#include <functional>

namespace {

// A result line is an optional minus sign, at least one digit, a point and exactly seven decimals.
// "4.4567890" matches, but "4.456789" and "inf" do not.
const QRegularExpression kResultLine(R"(^-?\d+\.\d{7}$)");

// The log's lines, each checked to have ended with "\r\n".
QStringList logLines(const ui::Form& form)
{
    // logText gives a std::string. It is converted so that the Qt string tools below can split it.
    QString text = QString::fromStdString(form.logText(feret::kResults));
    // An empty log gives no lines at all, rather than one empty line.
    if (text.isEmpty())
        return {};
    // A log without the final CR LF yields a single marker line. kResultLine never matches the
    // marker, so the per-line checks print it.
    if (!text.endsWith("\r\n"))
        return {"<log does not end with CR LF>"};
    // Dropping the last terminator keeps split from adding an empty last line. For example,
    // "2.1\r\n3.4\r\n" becomes "2.1\r\n3.4", which splits into two lines.
    text.chop(2);
    return text.split("\r\n");
}

bool isResultBetween(const QString& line, double low, double high)
{
    // The format is checked before the value. A line in another notation is therefore refused even
    // when it parses to a number in range.
    return kResultLine.match(line).hasMatch() && line.toDouble() >= low && line.toDouble() <= high;
}

const double kLongestWidth = std::sqrt(29.0); // the diagonal of the 5 x 2 rectangle

} // namespace

// Each slot works on form_, the window built from feret::kCalculator. Message boxes are recorded
// in messages_ rather than waiting for a person. The slots rely on the window's initial rectangle
// of 5 by 2.
class TestFeretWindow : public testing::WindowTest {
    Q_OBJECT

public:
    // The calculator definition is handed over by address, and the window under test is built from
    // it.
    TestFeretWindow()
        : WindowTest(&feret::kCalculator)
    {
    }

private slots:
    // QTest runs each slot as one test. A slot with a _data twin runs once for each row added
    // there.
    void opensWithInitialTexts();
    void rejectedRunAppendsNothing_data();
    void rejectedRunAppendsNothing();
    void messageBoxHasOkOnlyAndNoIcon();
    void runAppendsOneFormattedLine_data();
    void runAppendsOneFormattedLine();
    void logCollectsRunsUntilCleared();
    void newestLineIsScrolledIntoView();
    void logCanBeCopied();
    void clickDuringRunAppendsItsLineFirst();
    void closingDuringRunAbandonsIt();
    void closingWithAMessageOpen();
    void enterHeldDownNestsRunsOnlyUpToTheBound();
    void escStopsEveryRunAndKeepsTheLog();
    void longLineScrollsSideways();
};

// The count field starts empty, so a click made before typing is refused.
// messageBoxHasOkOnlyAndNoIcon and closingWithAMessageOpen depend on that.
void TestFeretWindow::opensWithInitialTexts()
{
    QCOMPARE(form_->windowTitle(), "定方向径計算");
    QCOMPARE(form_->text(feret::kLength), "5");
    QCOMPARE(form_->text(feret::kWidth), "2");
    QCOMPARE(form_->text(feret::kTrialCount), "");
    QCOMPARE(form_->logText(feret::kResults), "");
}

// The rows fix the order of the checks. An empty count is reported first, then problems with a, b
// and the count's form, then size, then sign or wholeness.
void TestFeretWindow::rejectedRunAppendsNothing_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("message");
    const QString noCount = ui::toQString(feret::message::kNoTrialCount);
    const QString zeroTrials = ui::toQString(feret::message::kZeroTrials);
    const QString notWhole = ui::toQString(feret::message::kTrialCountNotWhole);

    // clang-format off
    QTest::addRow("empty count")                   << "5"     << "2"     << ""    << noCount;
    // Here the length is not a number and the width is empty. Only the missing count is reported,
    // so emptiness of the count comes before either side.
    QTest::addRow("empty count is checked first")  << "x"     << ""      << ""    << noCount;
    QTest::addRow("count 0")                       << "5"     << "2"     << "0"   << zeroTrials;
    // "00", "0.0", " 0" and "-0" all parse to zero. Each gets the zero-trials message, not the
    // not-a-number one.
    QTest::addRow("count 00")                      << "5"     << "2"     << "00"  << zeroTrials;
    QTest::addRow("count 0.0")                     << "5"     << "2"     << "0.0" << zeroTrials;
    QTest::addRow("count blank 0")                 << "5"     << "2"     << " 0"  << zeroTrials;
    QTest::addRow("count -0")                      << "5"     << "2"     << "-0"  << zeroTrials;
    QTest::addRow("empty a")                       << ""      << "2"     << "10"  << "長さ a が入力されていません。";
    QTest::addRow("empty b")                       << "5"     << ""      << "10"  << "幅 b が入力されていません。";
    QTest::addRow("a is a word")                   << "five"  << "2"     << "10"  << "長さ a が数値ではありません。";
    QTest::addRow("b with a unit")                 << "5"     << "2cm"   << "10"  << "幅 b が数値ではありません。";
    QTest::addRow("count is not a number")         << "5"     << "2"     << "1e"  << "n が数値ではありません。";
    // "inf" as the length is refused as not a number. It is reported before the count "abc".
    QTest::addRow("a is checked before the count") << "inf"   << "2"     << "abc" << "長さ a が数値ではありません。";
    // 1e400 lies beyond the double range. It is reported as too large, not as unreadable.
    QTest::addRow("a too large")                   << "1e400" << "2"     << "10"  << "長さ a が大きすぎます。";
    QTest::addRow("negative a")                    << "-5"    << "2"     << "10"  << "長さ a が負の値では計算できません。";
    // Even a negative width as small as -1e-300 is refused as negative. It is not rounded to zero.
    QTest::addRow("negative b, tiny")              << "5"     << "-1e-300" << "10" << "幅 b が負の値では計算できません。";
    // A count beyond the double range is reported as too large before its sign is looked at.
    QTest::addRow("count too large")               << "5"     << "2"     << "-1e400" << "n が大きすぎます。";
    // A full-width "－３" reaches the wholeness check, so full-width minus signs and digits are read
    // as a number.
    for (const char* count : {"-3", "2.5", "0.5", "1e-3", "－３"})
        QTest::addRow("count %s", count)           << "5"     << "2"     << count << notWhole;
    // 9007199254740994 is 2^53 + 2. Counts past 2^53 are refused as too large, not run.
    QTest::addRow("count above 2^53")              << "5"     << "2"     << "9007199254740994" << "n が大きすぎます。";
    // The sides are finite but near the double limit. The test expects kSidesTooLarge rather than
    // a log line.
    QTest::addRow("mean overflows")                << "1e308" << "1e308" << "3"   << ui::toQString(feret::message::kSidesTooLarge);
    // clang-format on
}

void TestFeretWindow::rejectedRunAppendsNothing()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, n);
    QFETCH(QString, message);
    // The log is seeded with one line. A rejected run must then leave it exactly as it was:
    // nothing appended and nothing cleared.
    form_->act([](ui::Panel& window) { window.appendLine(feret::kResults, "4.4567890"); });
    type(feret::kLength, a);
    type(feret::kWidth, b);
    type(feret::kTrialCount, n);

    click(feret::kRun);

    // Exactly one box appears, with the expected text.
    QCOMPARE(messages_.takeTexts(), QStringList{message});
    QCOMPARE(form_->logText(feret::kResults), "4.4567890\r\n");
    // The input fields keep what was typed. They are neither trimmed nor cleared after a refusal.
    QCOMPARE(text(feret::kLength), a);
    QCOMPARE(text(feret::kWidth), b);
    QCOMPARE(text(feret::kTrialCount), n);
}

void TestFeretWindow::messageBoxHasOkOnlyAndNoIcon()
{
    // The count field is still empty, so this click is refused and raises the box inspected below.
    click(feret::kRun);
    const auto boxes = messages_.take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QApplication::applicationName());
    QCOMPARE(boxes[0].buttons, QStringList{"OK"});
    QVERIFY(!boxes[0].hasIcon);
}

void TestFeretWindow::runAppendsOneFormattedLine_data()
{
    QTest::addColumn<QString>("n");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // The low bound 2 is the short side of the 5 by 2 rectangle. A single trial is one width
    // between that side and the diagonal.
    QTest::addRow("one trial") << "1" << 2.0 << kLongestWidth;
    // With 2000 trials the mean is expected to fall in the narrower band from 4.2 to 4.7.
    QTest::addRow("many trials") << "2000" << 4.2 << 4.7;
    // Full-width digits are read as the count 100.
    QTest::addRow("full-width count") << "１００" << 2.0 << kLongestWidth;
    QTest::addRow("count with blanks") << " 10 " << 2.0 << kLongestWidth;
    // "3.0" and "1e2" are whole values, so they are accepted even though they are not written as
    // integers.
    QTest::addRow("whole count written as a decimal") << "3.0" << 2.0 << kLongestWidth;
    QTest::addRow("whole count with an exponent") << "1e2" << 2.0 << kLongestWidth;
}

void TestFeretWindow::runAppendsOneFormattedLine()
{
    QFETCH(QString, n);
    QFETCH(double, low);
    QFETCH(double, high);
    type(feret::kTrialCount, n);

    click(feret::kRun);

    const QStringList lines = logLines(*form_);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(isResultBetween(lines[0], low, high), qPrintable(lines[0]));
}

// Runs append to the log, one line each, and clearing empties it. The run after the clear starts a
// fresh single-line log.
void TestFeretWindow::logCollectsRunsUntilCleared()
{
    type(feret::kTrialCount, "10");
    for (int run = 1; run <= 3; ++run)
        click(feret::kRun);
    QStringList lines = logLines(*form_);
    QCOMPARE(lines.size(), 3);
    for (const QString& line : lines)
        QVERIFY2(isResultBetween(line, 2.0, kLongestWidth), qPrintable(line));

    click(feret::kClearResults);
    QCOMPARE(form_->logText(feret::kResults), "");

    click(feret::kRun);
    lines = logLines(*form_);
    QCOMPARE(lines.size(), 1);
    QVERIFY(isResultBetween(lines[0], 2.0, kLongestWidth));
}

// Forty one-trial runs overflow the visible area. maximum() > 0 shows there is something to
// scroll, and value == maximum shows the view follows the newest line.
void TestFeretWindow::newestLineIsScrolledIntoView()
{
    auto* log = qobject_cast<QPlainTextEdit*>(form_->control(feret::kResults));
    type(feret::kTrialCount, "1");
    for (int run = 0; run < 40; ++run)
        click(feret::kRun);
    QScrollBar* bar = log->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
}

void TestFeretWindow::logCanBeCopied()
{
    // The log is reached as its QPlainTextEdit, so that real key events can be sent to it.
    auto* log = qobject_cast<QPlainTextEdit*>(form_->control(feret::kResults));
    type(feret::kTrialCount, "3");
    click(feret::kRun);
    click(feret::kRun);
    log->setFocus();
    QTest::keyClick(log, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
    // The clipboard holds LF line ends where the log's own text uses CR LF, so the expected text
    // is converted before comparing.
    QCOMPARE(QApplication::clipboard()->text(),
        QString::fromStdString(form_->logText(feret::kResults)).replace("\r\n", "\n"));
    // A key typed into the log is expected not to change it. The line count stays at the two runs.
    QTest::keyClicks(log, "9");
    QCOMPARE(logLines(*form_).size(), 2); // typing does not change the results
}

// A second click while a run yields runs to its end inside the first, so its line comes
// first; the first run keeps the values it captured, whatever is typed meanwhile.
void TestFeretWindow::clickDuringRunAppendsItsLineFirst()
{
    // Fifty trials give the first run something to work through while the queued click arrives.
    type(feret::kTrialCount, "50");
    // A zero-delay timer only fires when an event loop runs again. Here that happens inside the
    // first run, which retypes a 1 by 1 square with one trial and clicks again.
    QTimer::singleShot(0, form_, [this] {
        type(feret::kLength, "1");
        type(feret::kWidth, "1");
        type(feret::kTrialCount, "1");
        click(feret::kRun);
    });

    click(feret::kRun);

    const QStringList lines = logLines(*form_);
    // One line per click: the nested run's line first, then the outer run's, as the bounds on the
    // next two lines show.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(isResultBetween(lines[0], 1.0, std::sqrt(2.0)), qPrintable(lines[0])); // the 1 x 1 square
    QVERIFY2(isResultBetween(lines[1], 4.0, 5.0), qPrintable(lines[1]));            // 50 trials of 5 x 2
}

void TestFeretWindow::closingDuringRunAbandonsIt()
{
    // The spy counts every change to the log's text from here on, whether an append or a clear.
    QSignalSpy logChanges(qobject_cast<QPlainTextEdit*>(form_->control(feret::kResults)), &QPlainTextEdit::textChanged);
    // One hundred million trials would run far longer than the 10-second limit below. Finishing
    // quickly therefore shows the close ended the run.
    type(feret::kTrialCount, "100000000");
    // The close arrives 50 ms into the run, delivered by whatever event loop the run lets through.
    QTimer::singleShot(50, form_, &QWidget::close);

    QElapsedTimer clock;
    clock.start();
    click(feret::kRun);

    QVERIFY2(clock.elapsed() < 10'000, "the run went on after its window closed");
    // No textChanged signal fired, so the abandoned run wrote nothing to the log.
    QCOMPARE(logChanges.count(), 0);
    QTRY_VERIFY(form_.isNull()); // deleted once control is back in the event loop
}

// Closed from code while its box waits, the window is deleted at the next flush of
// deletions, the box with it; nothing is deleted twice.
void TestFeretWindow::closingWithAMessageOpen()
{
    QTimer::singleShot(0, form_, [this] { // inside the box's own event loop
        form_->close();
        // The pending deleteLater deletions are flushed immediately, still inside the box's event
        // loop, rather than when control returns to the main loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    click(feret::kRun);
    // click returns after the window it was sent to has been deleted. The box's text was still
    // recorded.
    QVERIFY(form_.isNull());
    QCOMPARE(messages_.takeTexts(), QStringList{ui::toQString(feret::message::kNoTrialCount)});
}

// Key repeat on Enter during a run: each repeat starts a run inside the one before, until
// eight are under way; the repeats beyond that do nothing. Every run adds its one line.
void TestFeretWindow::enterHeldDownNestsRunsOnlyUpToTheBound()
{
    // One hundred trials per run, so each run lasts while the next repeat is delivered.
    type(feret::kTrialCount, "100");
    QWidget* count = form_->control(feret::kTrialCount);
    // Each repeat comes while the one before is handled, as a key held down repeats during a run.
    constexpr int kRepeats = 40;
    int repeats = 0;
    // press queues the next repeat before sending its own key. The queued call is then delivered
    // by the event loop that the run started by this key spins, and so it nests. After 40 presses,
    // no more are queued.
    std::function<void()> press = [&] {
        if (++repeats < kRepeats)
            QMetaObject::invokeMethod(count, press, Qt::QueuedConnection);
        // The last constructor argument marks the event as an auto-repeat. "\r" is the text that
        // Return produces.
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QCoreApplication::sendEvent(count, &event);
    };
    QMetaObject::invokeMethod(count, press, Qt::QueuedConnection);
    // This waits until all 40 presses have been delivered.
    QTRY_COMPARE(repeats, kRepeats);
    // This waits for the run button to be enabled again, which the test takes as every run having
    // ended.
    QTRY_VERIFY(form_->control(feret::kRun)->isEnabled());

    const QStringList lines = logLines(*form_);
    // Eight lines for forty presses: the repeats past the bound added nothing.
    QCOMPARE(lines.size(), 8);
    for (const QString& line : lines)
        QVERIFY2(isResultBetween(line, 2.0, kLongestWidth), qPrintable(line));
    QVERIFY(form_->control(feret::kRun)->isEnabled());
}

// A mistaken huge run, and one started inside it: Esc stops both, neither adds a line, the
// log keeps its line, and the next run adds its own. Meanwhile the pointer says "busy".
void TestFeretWindow::escStopsEveryRunAndKeepsTheLog()
{
    // One short run first, so the log has a line that Esc must not remove.
    type(feret::kTrialCount, "1");
    click(feret::kRun);
    type(feret::kTrialCount, "1000000000");
    Qt::CursorShape during = Qt::ArrowCursor;
    // This second click is queued with no delay, so it starts another huge run inside the first
    // one.
    QTimer::singleShot(0, form_, [this] { click(feret::kRun); }); // inside the first run
    // Fifty milliseconds in, while both runs are under way, the pointer shape is recorded and Esc
    // is pressed in the count field. during is captured by reference, and the timer fires before
    // click returns.
    QTimer::singleShot(50, form_, [this, &during] {
        during = form_->cursor().shape();
        QTest::keyClick(form_->control(feret::kTrialCount), Qt::Key_Escape);
    });

    QElapsedTimer clock;
    clock.start();
    click(feret::kRun);

    // A billion trials could not finish within 10 s. Returning in time shows that Esc stopped both
    // the inner and the outer run.
    QVERIFY2(clock.elapsed() < 10'000, "Esc did not stop the runs");
    QCOMPARE(during, Qt::BusyCursor);
    // Once the runs are stopped, the pointer is back to the arrow.
    QCOMPARE(form_->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(logLines(*form_).size(), 1);
    // A run after Esc works normally and appends its line after the kept one.
    type(feret::kTrialCount, "10");
    click(feret::kRun);
    QCOMPARE(logLines(*form_).size(), 2);
}

// A mean of 201 digits is one line that scrolls sideways, not twenty that read as results.
void TestFeretWindow::longLineScrollsSideways()
{
    // Sides of 1e200 give a mean of about 1e200. Written with seven decimals, that is a very long
    // single line.
    act({{feret::kLength, "1e200"}, {feret::kWidth, "1e200"}, {feret::kTrialCount, "2"}, feret::kRun});
    auto* log = qobject_cast<QPlainTextEdit*>(form_->control(feret::kResults));
    QCOMPARE(logLines(*form_).size(), 1);
    // The first block is laid out as one visual line, so the log does not wrap.
    QCOMPARE(log->document()->firstBlock().layout()->lineCount(), 1);
    // The overflow is reached by a horizontal scroll bar instead.
    QVERIFY(log->horizontalScrollBar()->maximum() > 0);
}

// QTEST_MAIN creates a QApplication, which the widgets, the clipboard and the key events need.
QTEST_MAIN(TestFeretWindow)
#include "tst_feret_window.moc"
