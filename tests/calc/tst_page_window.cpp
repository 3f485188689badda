// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculators without Qt, as the web page drives them: what a window keeps for its
// companion, and runs taken in steps.

#include "calc/examples.h"
#include "calc/feret/feret_window.h"
#include "calc/settling/settling_window.h"
#include "calc/sphere/sphere_window.h"
#include "page_window.h"

#include <QTest>

#include <string>
#include <vector>

using Steps = std::vector<examples::Step>;
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(const calculator_window::Definition*)

namespace {

// Plays the steps; a run a click starts is taken to its end, or stopped half-way.
std::string play(web::PageWindow& window, const Steps& steps, bool stopRuns)
{
    std::string changes;
    for (const examples::Step& step : steps) {
        if (step.typed) {
            window.type(step.control.objectName(), std::string(*step.typed));
            continue;
        }
        changes += window.click(step.control.objectName());
        if (const auto at = changes.rfind("\"run\":"); at != std::string::npos) {
            const int run = std::stoi(changes.substr(at + 6));
            if (stopRuns) {
                window.step(run, 3);
                window.stop(run);
            } else {
                while (window.step(run, 1000)) { }
                changes += window.finish(run);
            }
        }
    }
    return changes;
}

bool keepsSomething(const web::PageWindow& window)
{
    return window.sheet().find("\"series\":[{") != std::string::npos
        || window.sheet().find("\"rows\":[[") != std::string::npos;
}

} // namespace

class TestPageWindow : public QObject {
    Q_OBJECT

private slots:
    void companionRecord_data();
    void companionRecord();
};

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
    Steps refused = particle;
    refused.insert(refused.end(), {{kViscosity, "0"}, {kCompute}});
    Steps retyped = particle;
    retyped.push_back({kDiameter, "300"});
    QTest::addRow("a velocity is kept") << &kCalculator << particle << false << true << 0;
    QTest::addRow("a refusal forgets it") << &kCalculator << refused << false << false << 0;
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
    QTest::addRow("each run adds its line") << &feret::kCalculator << twoRuns << false << true << 2;
    QTest::addRow("a stopped run adds nothing") << &feret::kCalculator << run << true << false << 0;
    QTest::addRow("計算結果クリア forgets the runs") << &feret::kCalculator << clearedRuns << false << false << 2;
}

void TestPageWindow::companionRecord()
{
    QFETCH(const calculator_window::Definition*, calculator);
    QFETCH(Steps, steps);
    QFETCH(bool, stopRuns);
    QFETCH(bool, kept);
    QFETCH(int, lines);

    web::PageWindow window(*calculator);
    const std::string changes = play(window, steps, stopRuns);
    QCOMPARE(keepsSomething(window), kept);
    int appended = 0;
    for (auto at = changes.find("\"do\":\"line\""); at != std::string::npos;
         at = changes.find("\"do\":\"line\"", at + 1))
        ++appended;
    QCOMPARE(appended, lines);
}

QTEST_APPLESS_MAIN(TestPageWindow)
#include "tst_page_window.moc"
