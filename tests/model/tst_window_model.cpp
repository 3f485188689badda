// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's rules without any face: what each control's tip and spoken name say after what
// the student did, and how many runs may be under way.

#include "model/window_model.h"

#include <QTest>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

using enum ui::Kind;

constexpr ui::ControlName kField{"Text1"};
constexpr ui::ControlName kResult{"Label1"};
constexpr ui::ControlName kLog{"RTB1"};
constexpr ui::ControlName kShow{"Command1"};
constexpr ui::ControlName kRun{"Command2"};
constexpr ui::ControlName kClear{"Command3"};

constexpr ui::Control kControls[] = {
    {kField, TextBox, "", {0, 0, 900, 300}},
    {kResult, Label, "", {0, 300, 900, 300}},
    {kLog, RichTextBox, "", {0, 600, 900, 900}},
    {kShow, CommandButton, "show", {0, 1500, 900, 300}},
    {kRun, CommandButton, "run", {0, 1800, 900, 300}},
    {kClear, CommandButton, "clear", {0, 2100, 900, 300}},
};

std::string typedNote(const ui::Panel& window)
{
    return window.text(kField).empty() ? "" : "typed " + window.text(kField);
}

constexpr ui::Description kDescriptions[] = {
    {kField, "field", "Field", "what to type", kShow.name, typedNote},
    {kResult, {}, "Result", "what it shows"},
    {kLog, {}, "Log", "a line a run"},
};

void show(ui::Panel& window)
{
    window.setCaption(kResult, window.text(kField));
    window.setNote(kResult, "shown");
    window.setNote(kField, "checked");
}

class ThreeSteps final : public ui::Run {
public:
    bool step() override { return ++steps_ < 3; }
    void finish(ui::Panel& window) override
    {
        window.appendLine(kLog, "done");
        window.setNote(kLog, "three steps");
    }

private:
    int steps_ = 0;
};

std::unique_ptr<ui::Run> startRun(ui::Panel&) { return std::make_unique<ThreeSteps>(); }
void clearResult(ui::Panel& window) { window.clear(kResult); }

constexpr ui::ClickHandler kHandlers[] = {
    {kShow, show},
    {kRun, nullptr, startRun, 2},
    {kClear, clearResult},
};

const ui::FormLayout kTable{"Form9", "rules", {0, 0, 3000, 3000}, kControls, kDescriptions};

// "type:TEXT", "click:NAME", "finish" (the latest run, taken to its end), "drawn:NAME"
// (shortened) or "whole:NAME".
void play(model::WindowModel& window, const QStringList& steps)
{
    for (const QString& step : steps) {
        // section(':', 1) keeps only the text between the first and second colon, so "type:12"
        // gives "12" and "finish" gives an empty string.
        const std::string what = step.section(':', 1).toStdString();
        if (step.startsWith("type:"))
            window.type(kField.objectName(), what);
        else if (step.startsWith("click:"))
            window.click(what);
        else if (step == "finish") {
            // Only the most recently started run is driven here; any earlier run stays under way.
            const int run = window.latestRun();
            // step() is called until it returns false, so with ThreeSteps the loop body runs three
            // times before finish() writes the log line and note.
            while (window.step(run)) { }
            window.finish(run);
        } else
            window.drawn(what, step.startsWith("drawn:"));
    }
}

} // namespace

class TestWindowModel : public QObject {
    Q_OBJECT

private slots:
    void tipsAndSpokenNames_data();
    void tipsAndSpokenNames();
    void runsUpToTheirLimit();
};

void TestWindowModel::tipsAndSpokenNames_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("spoken");
    // clang-format off
    QTest::addRow("a result opens with its meaning") << QStringList{} << "Label1" << "what it shows" << "Result";
    QTest::addRow("a result is read with its value") << QStringList{"type:12", "click:Command1"} << "Label1" << "what it shows\nshown" << "Result: 12";
    QTest::addRow("a field's line follows the typing") << QStringList{"type:12"} << "Text1" << "what to type\ntyped 12" << "Field";
    QTest::addRow("a field's note stands after the click") << QStringList{"type:12", "click:Command1"} << "Text1" << "what to type\ntyped 12\nchecked" << "Field";
    QTest::addRow("typing drops the field's note") << QStringList{"type:12", "click:Command1", "type:13"} << "Text1" << "what to type\ntyped 13" << "Field";
    QTest::addRow("typing keeps the result's note") << QStringList{"type:12", "click:Command1", "type:13"} << "Label1" << "what it shows\nshown" << "Result: 12";
    QTest::addRow("a shortened result whole in its tip") << QStringList{"type:3.14159", "click:Command1", "drawn:Label1"} << "Label1" << "what it shows\n3.14159\nshown" << "Result: 3.14159";
    QTest::addRow("a shortened field whole in its tip") << QStringList{"type:0.01002", "drawn:Text1"} << "Text1" << "what to type\n0.01002\ntyped 0.01002" << "Field";
    QTest::addRow("drawn whole again, the value's line goes") << QStringList{"type:3.14159", "click:Command1", "drawn:Label1", "whole:Label1"} << "Label1" << "what it shows\nshown" << "Result: 3.14159";
    QTest::addRow("cleared, a result is read by its name") << QStringList{"type:12", "click:Command1", "click:Command3"} << "Label1" << "what it shows" << "Result";
    QTest::addRow("a run's note after its line") << QStringList{"click:Command2", "finish"} << "RTB1" << "a line a run\nthree steps" << "Log";
    // clang-format on
}

void TestWindowModel::tipsAndSpokenNames()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, control);
    QFETCH(QString, tip);
    QFETCH(QString, spoken);
    // Each data row gets a fresh model, so no notes or runs carry over from an earlier row.
    model::WindowModel window(kTable, kHandlers);
    play(window, steps);
    QCOMPARE(QString::fromStdString(window.tip({control.toStdString(), -1})), tip);
    QCOMPARE(QString::fromStdString(window.spokenName({control.toStdString(), -1})), spoken);
    // What the view was handed last says the same.
    QString handedTip, handedName;
    // Only the last TipChanged aimed at this control is kept, because that is what the view would
    // be showing after the steps.
    for (const model::Change& change : window.takeChanges()) {
        if (const auto* t = std::get_if<model::TipChanged>(&change); t && t->control == control.toStdString()) {
            handedTip = QString::fromStdString(t->tip);
            handedName = QString::fromStdString(t->spokenName);
        }
    }
    // Rows whose steps never hand this control a non-empty tip skip this check; the model's own
    // answers above are still compared.
    if (!handedTip.isEmpty()) {
        QCOMPARE(handedTip, tip);
        QCOMPARE(handedName, spoken);
    }
}

// Two runs may be under way: a third click starts none while its button is disabled; Esc stops
// them all, and Esc with none under way does nothing.
void TestWindowModel::runsUpToTheirLimit()
{
    model::WindowModel window(kTable, kHandlers);
    // Changes produced by construction are discarded so the checks below see only what these calls
    // add.
    window.takeChanges();
    // With no run under way, stopRuns reports false and, as the next line checks, hands the view
    // nothing.
    QCOMPARE(window.stopRuns(), false);
    QVERIFY(window.takeChanges().empty());
    // Three clicks on the run button, one more than its limit of two set in kHandlers.
    for (int click = 0; click < 3; ++click)
        window.click(kRun.objectName());
    int started = 0;
    std::vector<bool> enabled;
    for (const model::Change& change : window.takeChanges()) {
        // A bool adds as 0 or 1, so this counts the RunStarted changes.
        started += std::holds_alternative<model::RunStarted>(change);
        if (const auto* e = std::get_if<model::ButtonEnabled>(&change))
            enabled.push_back(e->enabled);
    }
    QCOMPARE(started, 2);
    // The button's enabled state is expected to be reported twice, first true and then false once
    // the second run fills the limit, so the third click meets a disabled button and starts
    // nothing.
    QCOMPARE(enabled, (std::vector<bool>{true, false}));
    QCOMPARE(window.stopRuns(), true);
    // After every run is stopped, latestRun is expected to return 0.
    QCOMPARE(window.latestRun(), 0);
    // A second stop finds nothing under way and reports false.
    QCOMPARE(window.stopRuns(), false);
}

QTEST_APPLESS_MAIN(TestWindowModel)
#include "tst_window_model.moc"
