// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculators without Qt, as the web page drives them: what a window keeps for its
// companion, and runs taken in steps.

#include "calc/examples.h"
#include "calc/feret/feret_window.h"
#include "calc/settling/settling_window.h"
#include "calc/sphere/sphere_window.h"
#include "core_json.h"
#include "page_window.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <algorithm>

#include <string>
#include <vector>

using Steps = std::vector<examples::Step>;
// Both types are registered as metatypes so that QTest::addColumn and QFETCH can carry them
// between a _data slot and its test.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(const calculator_window::Definition*)

namespace {

// Plays the steps; a run a click starts is taken to its end, or stopped half-way. Every
// change made, as the page reads them.
nlohmann::json play(web::PageWindow& window, const Steps& steps, bool stopRuns)
{
    // Changes from every step are gathered into one flat array, in the order they were made.
    nlohmann::json changes = nlohmann::json::array();
    // Each window call returns its changes as a JSON array in text. Each element is parsed and
    // appended separately, so nothing ends up nested.
    const auto add = [&changes](const std::string& json) {
        for (const nlohmann::json& change : nlohmann::json::parse(json))
            changes.push_back(change);
    };
    for (const examples::Step& step : steps) {
        // A step with typed text types into its control. Any other step is a click.
        if (step.typed) {
            add(window.type(step.control.objectName(), std::string(*step.typed)));
            continue;
        }
        add(window.click(step.control.objectName()));
        // A nonzero latestRun means this click started a run. Zero means it did not, and there is
        // nothing to drive.
        if (const int run = window.latestRun()) {
            if (stopRuns) {
                // The run is advanced by a single step call before stopRuns, so it is stopped
                // part-way rather than before it begins.
                window.step(run, 3);
                add(window.stopRuns());
            } else {
                // The loop repeats step calls until one returns false. Only then does finish hand
                // over the run's changes.
                while (window.step(run, 1000)) { }
                add(window.finish(run));
            }
        }
    }
    return changes;
}

// Whether the last sheet handed over shows anything.
bool keepsSomething(const nlohmann::json& changes)
{
    // The scan goes from the newest change back, and only the last "record" decides. With no
    // record at all, the result is false.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        if ((*change)["do"] != "record")
            continue;
        const nlohmann::json& sheet = (*change)["sheet"];
        const bool anySeries = std::any_of(sheet["charts"].begin(), sheet["charts"].end(),
            [](const nlohmann::json& chart) { return !chart["series"].empty(); });
        // A sheet shows something if any chart has a series or its table has rows.
        return anySeries || !sheet["rows"].empty();
    }
    return false;
}

} // namespace

// Only the plain-C++ page window is used, with no widgets, so QTEST_APPLESS_MAIN is enough.
class TestPageWindow : public QObject {
    Q_OBJECT

private slots:
    void companionRecord_data();
    void companionRecord();
    void tablesAsThePageReadsThem_data();
    void tablesAsThePageReadsThem();
};

// stopRuns chooses whether a started run is stopped part-way. kept is whether the last record
// shows anything. lines counts the "line" changes.
void TestPageWindow::companionRecord_data()
{
    QTest::addColumn<const calculator_window::Definition*>("calculator");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<bool>("stopRuns");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("lines");

    using namespace settling;
    const Steps particle{
        {kDiameter, "200"}, {kParticleDensity, "2.65"}, {kLiquidDensity, "1"}, {kViscosity, "0.01"}, {kCompute}};
    // Viscosity 0 makes the second compute refused.
    Steps refused = particle;
    refused.insert(refused.end(), {{kViscosity, "0"}, {kCompute}});
    Steps retyped = particle;
    retyped.push_back({kDiameter, "300"});
    QTest::addRow("a velocity is kept") << &kCalculator << particle << false << true << 0;
    QTest::addRow("a refusal forgets it") << &kCalculator << refused << false << false << 0;
    // Typing a new diameter after computing leaves the earlier record standing.
    QTest::addRow("typing keeps it until the next click") << &kCalculator << retyped << false << true << 0;

    const Steps divided{
        {sphere::kInitialDiameter, "1"}, {sphere::kComputeInitial}, {sphere::kDivisionCount, "3"}, {sphere::kDivide}};
    Steps cleared = divided;
    cleared.push_back({sphere::kClearAll});
    QTest::addRow("a division is kept") << &sphere::kCalculator << divided << false << true << 0;
    QTest::addRow("数値クリア forgets it") << &sphere::kCalculator << cleared << false << false << 0;

    const Steps run{{feret::kTrialCount, "10"}, {feret::kRun}};
    Steps twoRuns = run;
    twoRuns.push_back({feret::kRun});
    Steps clearedRuns = twoRuns;
    clearedRuns.push_back({feret::kClearResults});
    // Each finished run sends one "line" change.
    QTest::addRow("each run adds its line") << &feret::kCalculator << twoRuns << false << true << 2;
    // A stopped run sends no line and leaves nothing kept.
    QTest::addRow("a stopped run adds nothing") << &feret::kCalculator << run << true << false << 0;
    // The two lines were already sent before the clear. The count stays 2 while the last record is
    // empty.
    QTest::addRow("計算結果クリア forgets the runs") << &feret::kCalculator << clearedRuns << false << false << 2;
}

void TestPageWindow::companionRecord()
{
    QFETCH(const calculator_window::Definition*, calculator);
    QFETCH(Steps, steps);
    QFETCH(bool, stopRuns);
    QFETCH(bool, kept);
    QFETCH(int, lines);

    // The window is built straight from the calculator's definition, without any QApplication.
    web::PageWindow window(*calculator);
    const nlohmann::json changes = play(window, steps, stopRuns);
    QCOMPARE(keepsSomething(changes), kept);
    // Only changes whose "do" is "line" are counted as appended log lines.
    const auto appended = std::count_if(
        changes.begin(), changes.end(), [](const nlohmann::json& change) { return change["do"] == "line"; });
    QCOMPARE(appended, lines);
}

// What the page reads of a control in the tables: its kind by name, and whether it shows a
// result (a described label) rather than a caption.
void TestPageWindow::tablesAsThePageReadsThem_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("result");
    // clang-format off
    QTest::addRow("the velocity") << "Form3" << "Label2" << "Label" << true;
    QTest::addRow("a caption") << "Form3" << "Label1(0)" << "Label" << false;
    QTest::addRow("a field") << "Form3" << "Text1" << "TextBox" << false;
    QTest::addRow("the runs' log") << "Form1" << "RTB1" << "RichTextBox" << false;
    QTest::addRow("a button") << "Form1" << "Command3" << "CommandButton" << false;
    QTest::addRow("the menu's option") << "Form2" << "Option3" << "OptionButton" << false;
    // clang-format on
}

void TestPageWindow::tablesAsThePageReadsThem()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, kind);
    QFETCH(bool, result);
    // The tables are serialized and parsed back, so the test reads exactly the text the page
    // receives.
    const nlohmann::json tables = nlohmann::json::parse(web::tables().dump());
    // The menu's window is searched first, then each calculator's window.
    std::vector<nlohmann::json> windows{tables["menu"]};
    for (const nlohmann::json& calculator : tables["calculators"])
        windows.push_back(calculator["window"]);
    for (const nlohmann::json& table : windows) {
        if (table["name"] != window.toStdString())
            continue;
        for (const nlohmann::json& c : table["controls"]) {
            if (c["name"] == control.toStdString()) {
                QCOMPARE(QString::fromStdString(c["kind"].get<std::string>()), kind);
                QCOMPARE(c["result"].get<bool>(), result);
                return;
            }
        }
    }
    // This is reached only when neither the window nor the control was found.
    QFAIL("no such control in the tables");
}

// QTEST_APPLESS_MAIN runs the slots without creating any Qt application object.
QTEST_APPLESS_MAIN(TestPageWindow)
#include "tst_page_window.moc"
