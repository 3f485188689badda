// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menu_window.h"
#include "calc/calculators.h"
#include "calc/feret/feret_chart.h"
#include "calc/feret/feret_window.h"
#include "calc/settling/settling_window.h"
#include "calc/sphere/sphere_window.h"
#include "scenes.h"
#include "support/window_test.h"
#include "ui/calculator_form.h"
#include "ui/companions/chart_companion.h"
#include "ui/companions/chart_view.h"
#include "ui/companions/help_window.h"
#include "ui/companions/sheet_view.h"
#include "ui/window/controls.h"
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

namespace {

// The window's companion, as Ctrl+G opens it.
ui::ChartCompanion& companionOf(ui::Form& form)
{
    // Looks the companion up among the form's children. A window without one stops the whole test
    // run, since no companion test can go on.
    auto* companion = form.findChild<ui::ChartCompanion*>();
    if (!companion)
        qFatal("%s has no companion", qPrintable(form.objectName()));
    return *companion;
}

} // namespace

// Lets QTest columns and QFETCH carry calculator pointers.
Q_DECLARE_METATYPE(const app::Calculator*)

// What the calculator windows offer around their results: Enter to calculate, tips that
// explain the fields and check the results, and results a screen reader can speak.
class TestWindowAids : public testing::WindowTest {
    Q_OBJECT

private slots:
    void enterPressesTheButtonThatReadsTheField_data();
    void enterPressesTheButtonThatReadsTheField();
    void fieldShowsItsStartOnceLeft_data();
    void fieldShowsItsStartOnceLeft();
    void editingGoesOnAfterAnotherWindow();
    void qtOwnTextsAreJapanese();
    void tipFollowsTheCurrentValues_data();
    void tipFollowsTheCurrentValues();
    void velocityCanBeCopiedAndIsReadOut_data();
    void velocityCanBeCopiedAndIsReadOut();
    void chartFollowsTheRuns_data();
    void chartFollowsTheRuns();
    void companionOpensFromItsResultBesideItsWindowAndGoesWithIt_data();
    void companionOpensFromItsResultBesideItsWindowAndGoesWithIt();
    void companionFollowsEachResult_data();
    void companionFollowsEachResult();
    void tableRowsCopyAsTabSeparatedLines();
    void helpShowsItsWindowsPage_data();
    void helpShowsItsWindowsPage();
    void helpLinksFillFieldsAsTyped_data();
    void helpLinksFillFieldsAsTyped();
    void oneHelpWindowAtATime();
    void companionKeysReachTheirCalculator();
};

void TestWindowAids::enterPressesTheButtonThatReadsTheField_data()
{
    QTest::addColumn<Factory>("create");
    QTest::addColumn<ui::ControlName>("field");
    QTest::addColumn<ui::ControlName>("button"); // none: Enter presses nothing
    // These Factory values are calculator definitions, which open() turns into windows.
    const Factory feret = &feret::kCalculator, settling = &settling::kCalculator, sphere = &sphere::kCalculator;
    // A focused button: Return and keypad Enter press it, as Space does.
    const std::tuple<const char*, Factory, ui::ControlName> buttons[]
        = {{"Feret", feret, feret::kRun}, {"Feret", feret, feret::kClearResults},
            {"settling", settling, settling::kCompute}, {"sphere", sphere, sphere::kComputeInitial},
            {"sphere", sphere, sphere::kDivide}, {"sphere", sphere, sphere::kClearAll}};
    // A focused button is its own target, so its row expects that very button to be clicked.
    for (const auto& [windowName, window, button] : buttons)
        QTest::addRow("%s %s", windowName, button.objectName().c_str()) << window << button << button;
    // clang-format off
    for (const ui::ControlName field : {feret::kLength, feret::kWidth, feret::kTrialCount})
        QTest::addRow("Feret %s", field.objectName().c_str()) << feret << field << feret::kRun;
    // Every input of the settling window is read by its single compute button.
    for (const ui::ControlName field : {settling::kDiameter, settling::kParticleDensity, settling::kLiquidDensity, settling::kViscosity, settling::kGravity})
        QTest::addRow("settling %s", field.objectName().c_str()) << settling << field << settling::kCompute;
    QTest::addRow("sphere diameter") << sphere << sphere::kInitialDiameter << sphere::kComputeInitial;
    // The initial volume is both a result of the first step and the input of the division, so
    // Enter there divides.
    QTest::addRow("sphere volume") << sphere << sphere::kInitialVolume << sphere::kDivide;
    QTest::addRow("sphere divisions") << sphere << sphere::kDivisionCount << sphere::kDivide;
    // No button reads these result fields, so Enter there must click nothing at all.
    for (const ui::ControlName field : {sphere::kInitialSurface, sphere::kPieceDiameter, sphere::kPieceSurface, sphere::kTotalSurface})
        QTest::addRow("sphere result %s", field.objectName().c_str()) << sphere << field << ui::ControlName();
    // clang-format on
}

void TestWindowAids::enterPressesTheButtonThatReadsTheField()
{
    QFETCH(Factory, create);
    QFETCH(ui::ControlName, field);
    QFETCH(ui::ControlName, button);
    open(create);
    // One spy for each button of the window, keyed by object name, so a press of the wrong button
    // shows up as a count under its name.
    std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
    for (auto* candidate : form_->findChildren<QAbstractButton*>())
        clicks[candidate->objectName()] = std::make_unique<QSignalSpy>(candidate, &QAbstractButton::clicked);

    // Return, then keypad Enter: each presses the button once.
    QTest::keyClick(form_->control(field), Qt::Key_Return);
    QTest::keyClick(form_->control(field), Qt::Key_Enter);
    const QString pressed = QString::fromStdString(button.objectName());
    for (const auto& [name, spy] : clicks)
        QCOMPARE(qMakePair(name, spy->count()), qMakePair(name, qsizetype(name == pressed ? 2 : 0)));
    messages_.take(); // Feret's empty count: what a press says is the window tests' concern
}

void TestWindowAids::fieldShowsItsStartOnceLeft_data()
{
    QTest::addColumn<Factory>("create");
    QTest::addColumn<Actions>("actions");
    QTest::addColumn<ui::ControlName>("field");
    // Diameter 1 writes a volume of 0.523333333333333, which is wider than its box.
    QTest::addRow("initial volume") << &sphere::kCalculator
                                    << Actions{{sphere::kInitialDiameter, "1"}, sphere::kComputeInitial}
                                    << sphere::kInitialVolume;
    // A run would change nothing here, and takes minutes under Wine.
    QTest::addRow("long trial count") << &feret::kCalculator << Actions{{feret::kTrialCount, "1000000"}}
                                      << feret::kTrialCount;
    // Typed, as a help link types them: cut at the edge they would read as other numbers.
    QTest::addRow("viscosity 0.01002") << &settling::kCalculator << Actions{{settling::kViscosity, "0.01002"}}
                                       << settling::kViscosity;
    QTest::addRow("gravity 980.665") << &settling::kCalculator << Actions{{settling::kGravity, "980.665"}}
                                     << settling::kGravity;
    // Four hundred digits cannot fit in the field at any font size.
    QTest::addRow("400 nines") << &sphere::kCalculator << Actions{{sphere::kDivisionCount, QString(400, '9')}}
                               << sphere::kDivisionCount;
}

// Tab into a field selects its text and scrolls to its end; once focus moves on, the field
// shows its first characters again, not the tail of a long number.
void TestWindowAids::fieldShowsItsStartOnceLeft()
{
    QFETCH(Factory, create);
    QFETCH(Actions, actions);
    QFETCH(ui::ControlName, field);
    open(create);
    // The window must be active for setFocus and the Tab key to move real focus.
    QVERIFY(QTest::qWaitForWindowActive(form_));
    act(actions);
    auto* edit = qobject_cast<QLineEdit*>(form_->control(field));
    // Focus is given the way Tab gives it, so the field behaves as if tabbed into. The following
    // Tab then moves focus on.
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(!edit->hasFocus());
    // This first proves the text really is wider than the field; otherwise a cursor position of 0
    // would prove nothing.
    QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width(), qPrintable(edit->text()));
    QCOMPARE(edit->cursorPosition(), 0);
    // Drawn as its start and an ellipsis that says there is more, inside the field.
    const auto* fieldEdit = qobject_cast<const ui::FieldEdit*>(edit);
    const QString drawn = fieldEdit->shownText();
    // The drawn text without its ellipsis must be a prefix of the text, and at least one character
    // of it must be kept.
    QVERIFY2(drawn.endsWith(u'…') && edit->text().startsWith(drawn.chopped(1)) && drawn.size() > 1, qPrintable(drawn));
    QVERIFY(QFontMetrics(fieldEdit->shownFont()).horizontalAdvance(drawn) < edit->width());
}

// While another window is active the field shows its start; back in it, the student types on
// where the cursor was.
void TestWindowAids::editingGoesOnAfterAnotherWindow()
{
    open(&settling::kCalculator);
    QVERIFY(QTest::qWaitForWindowActive(form_));
    auto* field = qobject_cast<QLineEdit*>(form_->control(settling::kDiameter));
    QTest::keyClicks(field, "0.000000000000003");
    // Position 4 sits just after "0.00".
    field->setCursorPosition(4);

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(field->cursorPosition(), 0);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QTest::keyClicks(field, "1");
    // Typed at position 4, "1" lands between "0.00" and the rest. This proves the cursor came back
    // to 4 and not to 0.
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
    // Separators have empty text and are dropped.
    texts.removeAll(QString());
    QCOMPARE(texts,
        (QStringList{
            "元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "削除", "すべてを選択"}));
}

void TestWindowAids::tipFollowsTheCurrentValues_data()
{
    QTest::addColumn<Factory>("create");
    QTest::addColumn<Actions>("actions");
    QTest::addColumn<ui::ControlName>("control");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("doesNotSay");

    const Factory feret = &feret::kCalculator, settling = &settling::kCalculator, sphere = &sphere::kCalculator;
    using namespace settling;
    // The example water case gives v = 0.049 cm/s and Re = 1 × 0.049 × 0.003 / 0.01 = 0.0147,
    // below 0.25.
    const Actions water{
        {kDiameter, "30"}, {kParticleDensity, "2"}, {kLiquidDensity, "1"}, {kViscosity, "0.01"}, kCompute};
    // 300 μm sand gives v = 980 × 1.5 × 0.03² / 0.18 = 7.35 cm/s and Re = 7.35 × 0.03 / 0.01 =
    // 22.05, beyond 0.25.
    const Actions sand{
        {kDiameter, "300"}, {kParticleDensity, "2.5"}, {kLiquidDensity, "1"}, {kViscosity, "0.01"}, kCompute};
    // Diameter 1 divided three times, which makes a total surface twice the initial one.
    const Actions divided{
        {sphere::kInitialDiameter, "1"}, sphere::kComputeInitial, {sphere::kDivisionCount, "3"}, sphere::kDivide};
    // clang-format off
    QTest::addRow("diameter in cm") << settling << Actions{{kDiameter, "30"}} << kDiameter << "30 μm = 0.003 cm" << "";
    QTest::addRow("diameter retyped") << settling << Actions{{kDiameter, "30"}, {kDiameter, "10"}} << kDiameter << "10 μm = 0.001 cm" << "0.003";
    QTest::addRow("field says its unit") << settling << Actions{} << kViscosity << "(g/(cm·s)、ポアズ)" << "";
    QTest::addRow("Stokes' law holds") << settling << water << kVelocity << "ストークスの式の速度による粒子レイノルズ数\nRe = ρf·v·d/μ = 0.0147\nこの Re が 0.25 未満なので、ストークスの式が成り立つ範囲です\n(JIS Z 8820-1、ISO 13317-1" << "小さく";
    QTest::addRow("beyond Stokes' law") << settling << sand << kVelocity << "Re = ρf·v·d/μ = 22.05\nこの Re が 0.25 以上なので、ストークスの式の範囲外です" << "";
    // d = 1 cm, a density difference of 1, μ = 1 and g = 4.5 give v = 4.5 / 18 = 0.25 and Re =
    // 0.25 exactly. The tip counts that value as beyond the range.
    QTest::addRow("Re of exactly 0.25 is beyond") << settling << Actions{{kDiameter, "10000"}, {kParticleDensity, "2"}, {kLiquidDensity, "1"}, {kViscosity, "1"}, {kGravity, "4.5"}, kCompute} << kVelocity << "Re = ρf·v·d/μ = 0.25\nこの Re が 0.25 以上なので" << "";
    QTest::addRow("true velocity lower") << settling << sand << kVelocity << "実際の沈降速度はこの値より小さくなります。" << "";
    QTest::addRow("drag beyond Stokes' law") << settling << sand << kVelocity << "による\n沈降速度 v = 4.018 cm/s (そのときの粒子レイノルズ数 Re = 12.05)" << "ニュートン域";
    QTest::addRow("1 mm quartz: Stokes' Re and the real one") << settling << Actions{{kDiameter, "1000"}, {kParticleDensity, "2.65"}, {kLiquidDensity, "0.9982"}, {kViscosity, "0.01002"}, kCompute} << kVelocity << "Re = ρf·v·d/μ = 894.1\n" << "Re = 898";
    QTest::addRow("1 mm quartz: real Re") << settling << Actions{{kDiameter, "1000"}, {kParticleDensity, "2.65"}, {kLiquidDensity, "0.9982"}, {kViscosity, "0.01002"}, kCompute} << kVelocity << "沈降速度 v = 15.51 cm/s (そのときの粒子レイノルズ数 Re = 154.5)" << "";
    // Setting Re = 0.25 gives d³ = 18 × 0.25 × μ² / (ρf × Δρ × g) = 4.5e-4 / 1470, so d ≈ 0.00674
    // cm = 67.4 μm.
    QTest::addRow("largest Stokes diameter") << settling << sand << kVelocity << "ストークスの式が成り立つ最大の直径\n(ストークスの式の速度で Re = 0.25) は 67.4 μm" << "";
    QTest::addRow("no drag line where Stokes holds") << settling << water << kVelocity << "Re < 0.25)" << "シラー";
    QTest::addRow("Newton regime, approximate") << settling << Actions{{kDiameter, "5000"}, {kParticleDensity, "7.87"}, {kLiquidDensity, "1"}, {kViscosity, "0.01"}, kCompute} << kVelocity << "粒子レイノルズ数が約 800 を超え、シラー・ナウマンの式の範囲外です。\nニュートン域 (C_D ≈ 0.44) の概算値 v ≈ 101 cm/s (Re ≈ 5050)" << "";
    // d = 0.001 cm, Δρ = 1.6518 and μ = 0.01002 give v ≈ 0.008975 cm/s, so 10 cm takes 10 / v ≈
    // 1114 s.
    QTest::addRow("time to settle 10 cm") << settling << Actions{{kDiameter, "10"}, {kParticleDensity, "2.65"}, {kLiquidDensity, "0.9982"}, {kViscosity, "0.01002"}, kCompute} << kVelocity << "表示の速度で 10 cm 沈降する時間 t = h/v = 1114 s (約 18.6 分)" << "";
    QTest::addRow("lighter: time to rise") << settling << Actions{{kDiameter, "30"}, {kParticleDensity, "1"}, {kLiquidDensity, "2"}, {kViscosity, "0.01"}, kCompute} << kVelocity << "Re = ρf·v·d/μ = 0.0294\n" << "沈降する時間";
    // The lighter particle has v = −0.049 cm/s. The tip speaks of rising and uses the size of v:
    // 10 / 0.049 ≈ 204.1 s.
    QTest::addRow("lighter: rises 10 cm") << settling << Actions{{kDiameter, "30"}, {kParticleDensity, "1"}, {kLiquidDensity, "2"}, {kViscosity, "0.01"}, kCompute} << kVelocity << "10 cm 浮上する時間 t = h/v = 204.1 s (約 3.4 分)" << "";
    // With ρf = 2.5 the same formula gives d³ = 4.5e-4 / (2.5 × 1.5 × 980), so d ≈ 49.66 μm.
    QTest::addRow("lighter: largest Stokes diameter") << settling << Actions{{kDiameter, "300"}, {kParticleDensity, "1"}, {kLiquidDensity, "2.5"}, {kViscosity, "0.01"}, kCompute} << kVelocity << "(ストークスの式の速度で Re = 0.25) は 49.66 μm" << "";
    QTest::addRow("lighter beyond Stokes: drag velocity rises") << settling << Actions{{kDiameter, "300"}, {kParticleDensity, "1"}, {kLiquidDensity, "2.5"}, {kViscosity, "0.01"}, kCompute} << kVelocity << "による\n沈降速度 v = -" << "";
    QTest::addRow("no time where it does not move") << settling << Actions{{kDiameter, "30"}, {kParticleDensity, "1"}, {kLiquidDensity, "1"}, {kViscosity, "0.01"}, kCompute} << kVelocity << "沈降も浮上もしません" << "t = h/v";
    // μ = 1e-308 makes v = 0.00882 / 1.8e-307 ≈ 4.9e304. That velocity can be shown, but its Re,
    // 4.9e304 × 0.003 / 1e-308, overflows.
    QTest::addRow("Re too large to show") << settling << Actions{{kDiameter, "30"}, {kParticleDensity, "2"}, {kLiquidDensity, "1"}, {kViscosity, "1e-308"}, kCompute} << kVelocity << "粒子レイノルズ数\nRe = ρf·v·d/μ は、値が大きすぎて求められません。" << "";
    QTest::addRow("drag velocity too large to show") << settling << Actions{{kDiameter, "30"}, {kParticleDensity, "2"}, {kLiquidDensity, "1"}, {kViscosity, "1e-308"}, kCompute} << kVelocity << "シラー・ナウマンの式による沈降速度は、値が大きすぎて求められません。" << "";
    QTest::addRow("300-digit velocity shortened in the tip") << settling << Actions{{kDiameter, "30"}, {kParticleDensity, "2"}, {kLiquidDensity, "1"}, {kViscosity, "1e-308"}, kCompute} << kVelocity << "…E+304" << "00000000000000000000";
    // Computing with zero viscosity is refused and leaves no velocity, so the tip then gives no
    // Re.
    QTest::addRow("no Re without a velocity") << settling << water + Actions{{kViscosity, "0"}, kCompute} << kVelocity << "沈降速度 v" << "Re";
    // With the window's starting sides the tip gives 2 × (5 + 2)/π = 4.4563384. No run has been
    // made yet, so there is no standard error.
    QTest::addRow("exact mean") << feret << Actions{} << feret::kResults << "2(a+b)/π = 4.4563384" << "標準誤差";
    QTest::addRow("exact mean of new a, b") << feret << Actions{{feret::kLength, "1"}, {feret::kWidth, "1"}} << feret::kResults << "2(a+b)/π = 1.2732395" << "4.4563384";
    // A width of "x" leaves no b to compute from, so the exact mean is left out.
    QTest::addRow("no exact mean without b") << feret << Actions{{feret::kWidth, "x"}} << feret::kResults << "平均定方向径" << "2(a+b)/π";
    // 2 × 2e200 / π is shortened to its leading digits and its exponent.
    QTest::addRow("huge exact mean shortened") << feret << Actions{{feret::kLength, "1e200"}, {feret::kWidth, "1e200"}} << feret::kResults << "2(a+b)/π = 1.2732395447351627…E+200" << "";
    QTest::addRow("standard error of the run") << feret << Actions{{feret::kTrialCount, "1000"}, feret::kRun} << feret::kResults << "前回の計算 (n = 1000) の標準誤差 σ/√n = 0.0317371" << "";
    // Clearing the results log drops the standard error but keeps the exact mean.
    QTest::addRow("cleared log, no standard error") << feret << Actions{{feret::kTrialCount, "1000"}, feret::kRun, feret::kClearResults} << feret::kResults << "4.4563384" << "標準誤差";
    QTest::addRow("surface ratio") << sphere << divided << sphere::kTotalSurface << "初期表面積 S₀ の 2^(N/3) = 2 倍" << "";
    QTest::addRow("surface ratio of merging") << sphere << Actions{{sphere::kInitialDiameter, "1"}, sphere::kComputeInitial, {sphere::kDivisionCount, "-3"}, sphere::kDivide} << sphere::kTotalSurface << "2^(N/3) = 0.5 倍" << "";
    QTest::addRow("typed volume: against its own sphere") << sphere << divided + Actions{{sphere::kInitialVolume, "1"}, sphere::kDivide} << sphere::kTotalSurface << "体積 1 の球 1 個の表面積 4.835 の 2^(N/3) = 2 倍" << "初期表面積";
    // A volume read as 0 gives no surface to compare against, so no ratio is given.
    QTest::addRow("volume read as 0: no ratio") << sphere << divided + Actions{{sphere::kInitialVolume, "abc"}, sphere::kDivide} << sphere::kTotalSurface << "表面積の和" << "倍";
    QTest::addRow("no ratio after clearing") << sphere << divided + Actions{sphere::kClearAll} << sphere::kTotalSurface << "表面積の和" << "倍";
    QTest::addRow("no ratio once the total is edited") << sphere << divided + Actions{{sphere::kTotalSurface, "9"}} << sphere::kTotalSurface << "表面積の和" << "倍";
    // clang-format on
}

void TestWindowAids::tipFollowsTheCurrentValues()
{
    QFETCH(Factory, create);
    QFETCH(Actions, actions);
    QFETCH(ui::ControlName, control);
    QFETCH(QString, says);
    QFETCH(QString, doesNotSay);
    open(create);
    act(actions);
    // Messages from refused steps are dropped here; only the tip is checked.
    messages_.take();

    const QString tip = form_->control(control)->toolTip();
    QVERIFY2(tip.contains(says), qPrintable(tip));
    // Tips are written in short lines, and long figures shortened: no line wider than a
    // 1366-pixel screen holds at 200 %.
    for (const QString& line : tip.split('\n'))
        QVERIFY2(line.size() <= 56, qPrintable(line));
    // An empty doesNotSay means the row checks for nothing absent.
    QVERIFY2(doesNotSay.isEmpty() || !tip.contains(doesNotSay), qPrintable(tip));
}

void TestWindowAids::velocityCanBeCopiedAndIsReadOut_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<bool>("cut"); // wider than the label: shown up to "…"
    QTest::addRow("fits") << "30"
                          << "0.04900" << false;
    // 1e10 μm is 1e6 cm, so v = 980 × 1e12 / 0.18 ≈ 5.444e15, wider than the label.
    QTest::addRow("wider than the label") << "1e10"
                                          << "5444444444444445.00000" << true;
}

void TestWindowAids::velocityCanBeCopiedAndIsReadOut()
{
    QFETCH(QString, diameter);
    QFETCH(QString, velocity);
    QFETCH(bool, cut);
    open(&settling::kCalculator);
    auto* label = qobject_cast<QLabel*>(form_->control(settling::kVelocity));
    // A screen reader reads the accessible interface. Its name carries the caption, and after a
    // compute it also carries the whole velocity.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(spoken->text(QAccessible::Name), "沈降速度 (cm/s)");

    act({{settling::kDiameter, diameter}, {settling::kParticleDensity, "2"}, {settling::kLiquidDensity, "1"},
        {settling::kViscosity, "0.01"}, settling::kCompute});
    // Shortened, the value keeps its first digits and its size: "5.4444…E+15".
    const QString shown = label->text();
    // The label shows the whole velocity only when it fits. The tooltip carries the whole velocity
    // only when the label had to shorten it.
    QCOMPARE(shown == velocity, !cut);
    QVERIFY2(!cut || (shown.startsWith("5.444") && shown.endsWith("…E+15")), qPrintable(shown));
    QCOMPARE(label->toolTip().contains(velocity), cut);
    QCOMPARE(spoken->text(QAccessible::Name), "沈降速度 (cm/s): " + velocity);
    // The label takes Tab focus so the keyboard can reach it. Ctrl+A and Ctrl+C then copy the
    // whole velocity, not the shortened text.
    QVERIFY(label->focusPolicy() & Qt::TabFocus);
    label->setFocus();
    QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), velocity);

    if (!cut)
        return; // the label's own menu, as Qt makes it
    // Clearing the clipboard first proves that the menu's Copy writes it, not the earlier Ctrl+C.
    QGuiApplication::clipboard()->clear();
    QContextMenuEvent rightClick(
        QContextMenuEvent::Mouse, label->rect().center(), label->mapToGlobal(label->rect().center()));
    QCoreApplication::sendEvent(label, &rightClick);
    // The menu made by the right click is looked up as a child of the label.
    auto* menu = label->findChild<QMenu*>();
    QVERIFY(menu && menu->actions().size() == 3); // Copy, then the companion
    QCOMPARE(menu->actions().last()->shortcut(), QKeySequence(ui::ChartCompanion::kOpenKey));
    // The first action copies, and again it copies the whole velocity.
    menu->actions().first()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), velocity);
    menu->close();
}

void TestWindowAids::chartFollowsTheRuns_data()
{
    QTest::addColumn<Actions>("actions");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("counts"); // of the last runs the log shows, in order
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QStringList>("messages");
    using namespace feret;
    // Two runs, of 10 and 100 trials, with the window's starting a and b.
    const Actions tenAndHundred{{kTrialCount, "10"}, kRun, {kTrialCount, "100"}, kRun};
    const QString fiveByTwo = "厳密な平均 2(a+b)/π = 4.4563384";
    // clang-format off
    QTest::addRow("a point per run") << tenAndHundred << "a = 5, b = 2" << QStringList{"10", "100"} << fiveByTwo << QStringList{};
    QTest::addRow("cleared log, empty chart") << tenAndHundred + Actions{kClearResults} << "" << QStringList{} << "" << QStringList{};
    // A new b starts the chart afresh, so only the run just made is charted.
    QTest::addRow("other b starts afresh") << tenAndHundred + Actions{{kWidth, "3"}, kRun} << "a = 5, b = 3" << QStringList{"100"} << "厳密な平均 2(a+b)/π = 5.0929582" << QStringList{};
    QTest::addRow("a and b swapped start afresh") << tenAndHundred + Actions{{kLength, "2"}, {kWidth, "5"}, kRun} << "a = 2, b = 5" << QStringList{"100"} << fiveByTwo << QStringList{};
    // A refused run adds no point, so the chart stays as the two earlier runs left it.
    QTest::addRow("negative side refused, no point") << tenAndHundred + Actions{{kWidth, "-2"}, kRun} << "a = 5, b = 2" << QStringList{"10", "100"} << fiveByTwo << QStringList{"幅 b が負の値では計算できません。"};
    QTest::addRow("refused run, no point") << tenAndHundred + Actions{{kTrialCount, "2.5"}, kRun} << "a = 5, b = 2" << QStringList{"10", "100"} << fiveByTwo << QStringList{message::kTrialCountNotWhole.data()};
    // clang-format on
}

void TestWindowAids::chartFollowsTheRuns()
{
    QFETCH(Actions, actions);
    QFETCH(QString, heading);
    QFETCH(QStringList, counts);
    QFETCH(QString, exact);
    QFETCH(QStringList, messages);
    open(&feret::kCalculator);
    // Ctrl+G opens the companion before the runs, so the chart must follow them as they happen.
    QTest::keyClick(form_, Qt::Key_G, Qt::ControlModifier);
    ui::SheetView* sheet = companionOf(*form_).window();
    QVERIFY(sheet && sheet->isVisible());
    act(actions);
    QCOMPARE(messages_.takeTexts(), messages);

    // The results log has one line per run, separated by CRLF. Its last lines are the ones the
    // chart describes.
    const QStringList log = QString::fromStdString(form_->logText(feret::kResults)).split("\r\n", Qt::SkipEmptyParts);
    // With no runs, the chart's description is the empty text of a chart built from no data.
    QStringList expected{QString::fromStdString(feret::convergenceChart({}).empty)};
    if (!counts.isEmpty()) {
        expected = QStringList{heading, exact};
        // The k-th of the last counts.size() log lines is paired with the k-th count, so chart
        // points and log lines keep the same order.
        for (qsizetype i = 0; i < counts.size(); ++i)
            expected << "n = " + counts[i] + ": " + log[log.size() - counts.size() + i];
    }
    // Only the first chart's accessible description is compared, line by line.
    QCOMPARE(sheet->charts().front()->accessibleDescription().split('\n'), expected);
}

void TestWindowAids::companionOpensFromItsResultBesideItsWindowAndGoesWithIt_data()
{
    QTest::addColumn<const app::Calculator*>("calculator");
    // One row for each calculator the program has, named after its window.
    for (const app::Calculator& calculator : app::kCalculators)
        QTest::addRow("%s", calculator.window().name.data()) << &calculator;
}

// From the context menu of the result it explains, which names Ctrl+G; then it follows the
// example's results, reads them out, and closes with its window.
void TestWindowAids::companionOpensFromItsResultBesideItsWindowAndGoesWithIt()
{
    QFETCH(const app::Calculator*, calculator);
    open(calculator->definition);
    // The calculator's example is entered and run, so the companion has results to draw.
    act(automation::actionsOf(examples::of(*calculator->definition)));
    ui::ChartCompanion& companion = companionOf(*form_);
    // The anchor is the result the companion belongs to, and its context menu must offer the
    // companion.
    QWidget* result = form_->control(companion.layout().anchor);
    // The timer is queued before the event, so it also runs inside the menu's own event loop if
    // the menu waits for a choice. It triggers each item whose shortcut is the companion's key.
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
    // The companion is placed beside its window, never over it.
    QVERIFY(!sheet->frameGeometry().intersects(form_->frameGeometry()));
    form_->close();
    QVERIFY(!sheet->isVisible());
    // Deferred deletes are flushed so the QPointer shows whether closing the window also deleted
    // the companion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!sheet);
}

void TestWindowAids::companionFollowsEachResult_data()
{
    QTest::addColumn<Factory>("create");
    QTest::addColumn<Actions>("actions"); // after the calculator's example, the companion open
    QTest::addColumn<QString>("heading"); // the first line its first chart says; empty: nothing drawn
    QTest::addColumn<int>("rows");        // of its table
    const Factory settling = &settling::kCalculator, sphere = &sphere::kCalculator;
    // The settling example's values, as the chart heading writes them.
    const QString particle = "d = 200 μm, ρp = 2.65, ρf = 1, μ = 0.01, g = 980";
    // The sphere example: a unit-sphere volume and six divisions.
    const QString divided = "V = 0.523333333333333, N = 6";
    // clang-format off
    QTest::addRow("settling: the example") << settling << Actions{} << particle << 0;
    QTest::addRow("settling: a new diameter") << settling << Actions{{settling::kDiameter, "20"}, settling::kCompute} << "d = 20 μm, ρp = 2.65, ρf = 1, μ = 0.01, g = 980" << 0;
    QTest::addRow("settling: refused, taken off") << settling << Actions{{settling::kViscosity, "0"}, settling::kCompute} << "" << 0;
    // Typing without computing leaves the chart on the last computed values.
    QTest::addRow("settling: typed, not computed") << settling << Actions{{settling::kDiameter, "20"}} << particle << 0;
    // The table has one row for each N from 0 up to the count, so N = 6 gives seven rows and N =
    // −2 gives three.
    QTest::addRow("sphere: the example") << sphere << Actions{} << divided << 7;
    QTest::addRow("sphere: merged") << sphere << Actions{{sphere::kDivisionCount, "-2"}, sphere::kDivide} << "V = 0.523333333333333, N = -2" << 3;
    QTest::addRow("sphere: refused, taken off") << sphere << Actions{{sphere::kDivisionCount, "-2000"}, sphere::kDivide} << "" << 0;
    QTest::addRow("sphere: cleared, taken off") << sphere << Actions{sphere::kClearAll} << "" << 0;
    // A new first step leaves the division and its chart as they were.
    QTest::addRow("sphere: new initial values, division kept") << sphere << Actions{{sphere::kInitialDiameter, "2"}, sphere::kComputeInitial} << divided << 7;
    // clang-format on
}

// The companion draws the results the window shows, and nothing once they are gone.
void TestWindowAids::companionFollowsEachResult()
{
    QFETCH(Factory, create);
    QFETCH(Actions, actions);
    QFETCH(QString, heading);
    QFETCH(int, rows);
    open(create);
    act(automation::actionsOf(examples::of(*create)));
    QTest::keyClick(form_, Qt::Key_G, Qt::ControlModifier);
    act(actions);
    messages_.take(); // what a refusal says is the window tests' concern
    const ui::SheetView* sheet = companionOf(*form_).window();
    const ui::ChartView* first = sheet->charts().front();
    // An empty heading means nothing must be drawn.
    if (heading.isEmpty())
        QVERIFY(first->chart().series.empty());
    else
        QCOMPARE(first->accessibleDescription().section('\n', 0, 0), heading);
    QCOMPARE(sheet->table()->rowCount(), rows);
}

// Selected rows, or every row when none is, under the column heads.
void TestWindowAids::tableRowsCopyAsTabSeparatedLines()
{
    open(&sphere::kCalculator);
    act({{sphere::kInitialDiameter, "1"}, sphere::kComputeInitial, {sphere::kDivisionCount, "2"}, sphere::kDivide});
    QTest::keyClick(form_, Qt::Key_G, Qt::ControlModifier);
    QTableWidget* table = companionOf(*form_).window()->table();
    const QString heads = "N\t個数 2^N\t直径 dn\t1個の表面積 Sn\t総表面積 S\t比表面積 6/dn\n";
    // 3.14 · 2^(1/3) and 6 · 2^(1/3) to 15 digits.
    const QString two = "1\t2\t0.7937005259841\t1.97807604833495\t3.9561520966699\t7.55952629936924\n";
    // With no row selected, copiedRows gives the heads and the rows for N = 0, 1 and 2, four lines
    // in all.
    QCOMPARE(companionOf(*form_).window()->copiedRows().count('\n'), 4);
    table->selectRow(1);
    // Row 1 is N = 1: two pieces of diameter 2^(−1/3), each of surface 3.14 × 2^(−2/3), with 6 /
    // dn as the specific surface.
    QTest::keySequence(table, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), heads + two);
}

void TestWindowAids::helpShowsItsWindowsPage_data()
{
    QTest::addColumn<Factory>("create"); // none: the menu
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("pictures");
    // clang-format off
    QTest::addRow("menu") << Factory() << "ヘルプ: 化学工学概論 数値計算プログラム" << "いまのウィンドウのヘルプを開く" << 0;
    QTest::addRow("settling") << &settling::kCalculator << "ヘルプ: 沈降速度" << "→ 0.04900 cm/s" << 0;
    QTest::addRow("Feret") << &feret::kCalculator << "ヘルプ: 定方向径計算" << "2 × (5 + 2)/π = 4.4563" << 1;
    QTest::addRow("sphere") << &sphere::kCalculator << "ヘルプ: 球の分割" << "総表面積 6.28" << 0;
    // clang-format on
}

// Every picture of the page is drawn, every link leads to a page of the program or fills a
// field its window has, and the page can be left by a link and closed with Esc.
void TestWindowAids::helpShowsItsWindowsPage()
{
    QFETCH(Factory, create);
    QFETCH(QString, title);
    QFETCH(QString, example);
    QFETCH(int, pictures);
    if (create) {
        open(create);
    } else {
        // A null factory stands for the menu window, which is made directly since it is not a
        // calculator.
        form_ = new app::Menu;
        form_->show();
    }
    QTest::keyClick(form_, Qt::Key_F1);
    // The QPointer turns null if the help window is deleted, so later checks never touch a freed
    // window.
    const QPointer help = form_->findChild<ui::HelpWindow*>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), title);
    QVERIFY2(help->toPlainText().contains(example), qPrintable(help->toPlainText()));
    QString page;
    int drawn = 0;
    for (QTextBlock block = help->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) {
                const QUrl picture(format.toImageFormat().name());
                // Each image the page shows must load as a resource, or it would be drawn blank.
                QVERIFY2(
                    !help->loadResource(QTextDocument::ImageResource, picture).isNull(), qPrintable(picture.path()));
                ++drawn;
            }
            if (!format.isAnchor())
                continue;
            const QUrl link(format.anchorHref());
            // A fill: link names the window it fills in its path, and one field object name in
            // each query key.
            if (link.scheme() == "fill") {
                QCOMPARE(link.path(), form_->objectName());
                for (const auto& [field, value] : QUrlQuery(link).queryItems())
                    QVERIFY2(form_->findChild<QLineEdit*>(field), qPrintable(field));
            } else {
                // Any other link must be a page among the program's help resources. The last one
                // seen is kept and followed below.
                QVERIFY2(QFile::exists(":/help/" + format.anchorHref()), qPrintable(format.anchorHref()));
                page = format.anchorHref();
            }
        }
    }
    QCOMPARE(drawn, pictures);
    QVERIFY(!page.isEmpty());    // every page leads back to the menu's, or on to the calculators'
    help->setSource(QUrl(page)); // as Enter on a link does
    // A different title proves the help window moved to the other page.
    QVERIFY(help->windowTitle() != title);
    QVERIFY(QTest::qWaitForWindowActive(help));
    // Esc closes the help window once it is active.
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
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
    // The settling window gets a computed velocity to compare with later. The Feret window gets a
    // trial count of 200, which the settling page's links must leave alone.
    act(settlingWindow ? Actions{{settling::kDiameter, "200"}, {settling::kParticleDensity, "2.65"},
            {settling::kLiquidDensity, "1"}, {settling::kViscosity, "0.01"}, settling::kCompute}
                       : Actions{{feret::kTrialCount, "200"}});
    // The Feret window has no velocity, so its value stays empty.
    const auto velocity = [this, settlingWindow] {
        return settlingWindow ? qobject_cast<QLabel*>(form_->control(settling::kVelocity))->text() : QString();
    };
    const QString computed = velocity();
    QTest::keyClick(form_, Qt::Key_F1);
    auto* help = form_->findChild<ui::HelpWindow*>();
    // The settling page is opened directly, whichever window the help belongs to.
    help->setSource(QUrl("settling.html"));
    QString href;
    for (QTextBlock block = help->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // The link is found by its visible text. If two links share that text, the last one
            // wins.
            if (fragment.fragment().charFormat().isAnchor() && fragment.fragment().text() == link)
                href = fragment.fragment().charFormat().anchorHref();
        }
    }
    QVERIFY2(href.startsWith("fill:"), qPrintable(href));
    help->setSource(QUrl(href));                       // as Enter on a link does
    QCOMPARE(help->windowTitle(), "ヘルプ: 沈降速度"); // the page stays
    QStringList shown;
    // The fields are collected in the order findChildren returns them, and each expected list
    // follows that order.
    for (QLineEdit* field : form_->findChildren<QLineEdit*>())
        shown << field->text();
    QCOMPARE(shown, fields);
    if (settlingWindow) {
        // Filled, a field shows its start, not its tail: "0.01002", not ".01002".
        for (const auto& [name, value] : QUrlQuery(QUrl(href)).queryItems())
            QCOMPARE(form_->findChild<QLineEdit*>(name)->cursorPosition(), 0);
    }
    // Filling fields does not compute, so the velocity is still the earlier one.
    QCOMPARE(velocity(), computed);
}

void TestWindowAids::oneHelpWindowAtATime()
{
    open(&feret::kCalculator);
    // A second calculator window, made apart from the form_ that WindowTest opens.
    const automation::Owned other(calculator_window::create(settling::kCalculator));
    other->show();
    QTest::keyClick(form_, Qt::Key_F1);
    const QPointer first = form_->findChild<ui::HelpWindow*>();
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other.get()));
    // Two F1 presses in the other window must still leave it with a single help window.
    QTest::keyClick(other.get(), Qt::Key_F1);
    QTest::keyClick(other.get(), Qt::Key_F1);
    QCOMPARE(other->findChildren<ui::HelpWindow*>().size(), 1);
    const QPointer second = other->findChild<ui::HelpWindow*>();
    // Opening help from the other window hides the first window's help.
    QVERIFY(first && !first->isVisible());
    QVERIFY(second && second->isVisible());
    other->close();
    // Closing a window also hides its help.
    QVERIFY(!second->isVisible());
}

// Ctrl+G restores a minimised chart; F1 in the chart opens its calculator's help, clear of
// the chart.
void TestWindowAids::companionKeysReachTheirCalculator()
{
    open(&feret::kCalculator);
    QTest::keyClick(form_, Qt::Key_G, Qt::ControlModifier);
    QWidget* chart = companionOf(*form_).window();
    QVERIFY(chart && chart->isVisible());
    // Minimising first checks that Ctrl+G brings the chart back, not only that it opens it.
    chart->showMinimized();
    QTest::keyClick(form_, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(chart->isVisible() && !chart->isMinimized());

    // F1 pressed in the chart reaches its calculator's help.
    QTest::keyClick(chart, Qt::Key_F1);
    const auto* help = form_->findChild<ui::HelpWindow*>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), "ヘルプ: 定方向径計算");
    // The help opens where it covers neither the chart nor the calculator window.
    QVERIFY(!help->frameGeometry().intersects(chart->frameGeometry()));
    QVERIFY(!help->frameGeometry().intersects(form_->frameGeometry()));
}

QTEST_MAIN(TestWindowAids)
#include "tst_window_aids.moc"
