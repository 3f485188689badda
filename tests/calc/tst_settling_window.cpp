// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/settling/settling_window.h"
#include "support/window_test.h"
#include "ui/window/qt_conversions.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

using automation::Actions;
using namespace settling;

class TestSettlingWindow : public testing::WindowTest {
    Q_OBJECT

public:
    TestSettlingWindow()
        : WindowTest(&settling::kCalculator)
    {
    }

private slots:
    void opensWithInitialTexts();
    void calculate_data();
    void calculate();
    void enterPressesTheButtonThatReadsTheField_data();
    void enterPressesTheButtonThatReadsTheField();
    void tipFollowsTheCurrentValues_data();
    void tipFollowsTheCurrentValues();
    void helpExplainsTheWindow();
    void velocityCanBeCopiedAndIsReadOut_data();
    void velocityCanBeCopiedAndIsReadOut();
    void companionFollowsEachVelocity_data();
    void companionFollowsEachVelocity();

private:
    QString velocity() const { return qobject_cast<QLabel*>(form_->control(settling::kVelocity))->text(); }
};

void TestSettlingWindow::opensWithInitialTexts()
{
    QCOMPARE(form_->windowTitle(), "沈降速度");
    for (const ui::ControlName field :
        {settling::kDiameter, settling::kParticleDensity, settling::kLiquidDensity, settling::kViscosity})
        QCOMPARE(text(field), "");
    QCOMPARE(text(settling::kGravity), "980");
    QCOMPARE(velocity(), "");
}

void TestSettlingWindow::calculate_data()
{
    QTest::addColumn<QStringList>("fields"); // diameter, densities, viscosity, gravity
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("message");

    const QStringList example{"30", "2", "1", "0.01", "980"};
    const auto with = [&example](int field, const QString& text) {
        QStringList fields = example;
        fields[field] = text;
        return fields;
    };
    const QString zeroViscosity = ui::toQString(settling::message::kZeroViscosity);
    const QString tooLarge = ui::toQString(settling::message::kValuesTooLarge);
    // clang-format off
    QTest::addRow("30 um particle in water") << example << "0.04900" << "";
    QTest::addRow("lighter than the liquid") << with(2, "3") << "-0.04900" << "";
    QTest::addRow("as dense as the liquid") << with(2, "2") << "0.00000" << "";
    QTest::addRow("unit typed after the diameter") << with(0, "10um") << "0.00544" << "";
    QTest::addRow("full-width diameter") << with(0, "３０") << "0.04900" << "";
    QTest::addRow("diameter that is not a number reads as 0") << with(0, "abc") << "0.00000" << "";
    for (int field = 0; field < 5; ++field)
        QTest::addRow("field %d empty", field + 1) << with(field, "") << "0.01000" << "";
    QTest::addRow("viscosity 0") << with(3, "0") << "" << zeroViscosity;
    QTest::addRow("blank viscosity reads as 0") << with(3, " ") << "" << zeroViscosity;
    QTest::addRow("negative viscosity") << with(3, "-0.01") << "" << "粘度が負の値では計算できません。";
    QTest::addRow("negative diameter") << with(0, "-30") << "" << "紛体直径が負の値では計算できません。";
    QTest::addRow("diameter -0 is 0") << with(0, "-0") << "0.00000" << "";
    QTest::addRow("ideographic full stop") << with(3, "０。０１") << "0.04900" << "";
    QTest::addRow("liquid density too large") << with(2, "1e400") << "" << "液体密度が大きすぎます。";
    QTest::addRow("diameter too large") << with(0, "-1e400") << "" << "紛体直径が大きすぎます。";
    QTest::addRow("gravity times densities overflows") << with(1, "1e308") << "" << tooLarge;
    QTest::addRow("velocity overflows") << with(3, "1e-320") << "" << tooLarge;
    // clang-format on
}

// Each row starts from an earlier velocity of 0.01000, which a failed click must not leave.
void TestSettlingWindow::calculate()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, velocity);
    QFETCH(QString, message);
    const ui::ControlName names[] = {settling::kDiameter, settling::kParticleDensity, settling::kLiquidDensity,
        settling::kViscosity, settling::kGravity};
    const QStringList earlier{"30", "2", "1", "0.049", "980"};
    for (int i = 0; i < 5; ++i)
        type(names[i], earlier[i]);
    click(settling::kCompute);
    QCOMPARE(this->velocity(), "0.01000");

    for (int i = 0; i < 5; ++i)
        type(names[i], fields[i]);
    click(settling::kCompute);

    QCOMPARE(this->velocity(), velocity);
    QCOMPARE(messages_.takeTexts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TestSettlingWindow::enterPressesTheButtonThatReadsTheField_data()
{
    addEnterColumns();
    // A focused button: Return and keypad Enter press it, as Space does.
    QTest::addRow("button") << kCompute << kCompute;
    for (const ui::ControlName field : {kDiameter, kParticleDensity, kLiquidDensity, kViscosity, kGravity})
        QTest::addRow("%s", field.objectName().c_str()) << field << kCompute;
}

void TestSettlingWindow::enterPressesTheButtonThatReadsTheField() { verifyEnterRow(); }

void TestSettlingWindow::tipFollowsTheCurrentValues_data()
{
    addTipColumns();
    const Actions water{
        {kDiameter, "30"}, {kParticleDensity, "2"}, {kLiquidDensity, "1"}, {kViscosity, "0.01"}, kCompute};
    const Actions sand{
        {kDiameter, "300"}, {kParticleDensity, "2.5"}, {kLiquidDensity, "1"}, {kViscosity, "0.01"}, kCompute};
    // clang-format off
    QTest::addRow("diameter in cm") << Actions{{kDiameter, "30"}} << kDiameter << "30 μm = 0.003 cm" << "";
    QTest::addRow("diameter retyped") << Actions{{kDiameter, "30"}, {kDiameter, "10"}} << kDiameter << "10 μm = 0.001 cm" << "0.003";
    QTest::addRow("field says its unit") << Actions{} << kViscosity << "(g/(cm·s)、ポアズ)" << "";
    QTest::addRow("Stokes' law holds") << water << kVelocity << "ストークスの式の速度による粒子レイノルズ数\nRe = ρf·v·d/μ = 0.0147\nこの Re が 0.25 未満なので、ストークスの式が成り立つ範囲です\n(JIS Z 8820-1、ISO 13317-1" << "小さく";
    QTest::addRow("beyond Stokes' law") << sand << kVelocity << "Re = ρf·v·d/μ = 22.05\nこの Re が 0.25 以上なので、ストークスの式の範囲外です" << "";
    QTest::addRow("Re of exactly 0.25 is beyond") << Actions{{kDiameter, "10000"}, {kParticleDensity, "2"}, {kLiquidDensity, "1"}, {kViscosity, "1"}, {kGravity, "4.5"}, kCompute} << kVelocity << "Re = ρf·v·d/μ = 0.25\nこの Re が 0.25 以上なので" << "";
    QTest::addRow("true velocity lower") << sand << kVelocity << "実際の沈降速度はこの値より小さくなります。" << "";
    QTest::addRow("drag beyond Stokes' law") << sand << kVelocity << "による\n沈降速度 v = 4.018 cm/s (そのときの粒子レイノルズ数 Re = 12.05)" << "ニュートン域";
    QTest::addRow("1 mm quartz: Stokes' Re and the real one") << Actions{{kDiameter, "1000"}, {kParticleDensity, "2.65"}, {kLiquidDensity, "0.9982"}, {kViscosity, "0.01002"}, kCompute} << kVelocity << "Re = ρf·v·d/μ = 894.1\n" << "Re = 898";
    QTest::addRow("1 mm quartz: real Re") << Actions{{kDiameter, "1000"}, {kParticleDensity, "2.65"}, {kLiquidDensity, "0.9982"}, {kViscosity, "0.01002"}, kCompute} << kVelocity << "沈降速度 v = 15.51 cm/s (そのときの粒子レイノルズ数 Re = 154.5)" << "";
    QTest::addRow("largest Stokes diameter") << sand << kVelocity << "ストークスの式が成り立つ最大の直径\n(ストークスの式の速度で Re = 0.25) は 67.4 μm" << "";
    QTest::addRow("no drag line where Stokes holds") << water << kVelocity << "Re < 0.25)" << "シラー";
    QTest::addRow("Newton regime, approximate") << Actions{{kDiameter, "5000"}, {kParticleDensity, "7.87"}, {kLiquidDensity, "1"}, {kViscosity, "0.01"}, kCompute} << kVelocity << "粒子レイノルズ数が約 800 を超え、シラー・ナウマンの式の範囲外です。\nニュートン域 (C_D ≈ 0.44) の概算値 v ≈ 101 cm/s (Re ≈ 5050)" << "";
    QTest::addRow("time to settle 10 cm") << Actions{{kDiameter, "10"}, {kParticleDensity, "2.65"}, {kLiquidDensity, "0.9982"}, {kViscosity, "0.01002"}, kCompute} << kVelocity << "表示の速度で 10 cm 沈降する時間 t = h/v = 1114 s (約 18.6 分)" << "";
    QTest::addRow("lighter: time to rise") << Actions{{kDiameter, "30"}, {kParticleDensity, "1"}, {kLiquidDensity, "2"}, {kViscosity, "0.01"}, kCompute} << kVelocity << "Re = ρf·v·d/μ = 0.0294\n" << "沈降する時間";
    QTest::addRow("lighter: rises 10 cm") << Actions{{kDiameter, "30"}, {kParticleDensity, "1"}, {kLiquidDensity, "2"}, {kViscosity, "0.01"}, kCompute} << kVelocity << "10 cm 浮上する時間 t = h/v = 204.1 s (約 3.4 分)" << "";
    QTest::addRow("lighter beyond Stokes: drag velocity rises") << Actions{{kDiameter, "300"}, {kParticleDensity, "1"}, {kLiquidDensity, "2.5"}, {kViscosity, "0.01"}, kCompute} << kVelocity << "による\n沈降速度 v = -" << "";
    QTest::addRow("no time where it does not move") << Actions{{kDiameter, "30"}, {kParticleDensity, "1"}, {kLiquidDensity, "1"}, {kViscosity, "0.01"}, kCompute} << kVelocity << "沈降も浮上もしません" << "t = h/v";
    QTest::addRow("Re too large to show") << Actions{{kDiameter, "30"}, {kParticleDensity, "2"}, {kLiquidDensity, "1"}, {kViscosity, "1e-308"}, kCompute} << kVelocity << "粒子レイノルズ数\nRe = ρf·v·d/μ は、値が大きすぎて求められません。" << "";
    QTest::addRow("drag velocity too large to show") << Actions{{kDiameter, "30"}, {kParticleDensity, "2"}, {kLiquidDensity, "1"}, {kViscosity, "1e-308"}, kCompute} << kVelocity << "シラー・ナウマンの式による沈降速度は、値が大きすぎて求められません。" << "";
    QTest::addRow("300-digit velocity shortened in the tip") << Actions{{kDiameter, "30"}, {kParticleDensity, "2"}, {kLiquidDensity, "1"}, {kViscosity, "1e-308"}, kCompute} << kVelocity << "…E+304" << "00000000000000000000";
    QTest::addRow("no Re without a velocity") << water + Actions{{kViscosity, "0"}, kCompute} << kVelocity << "沈降速度 v" << "Re";
    // clang-format on
}

void TestSettlingWindow::tipFollowsTheCurrentValues() { verifyTipRow(); }

void TestSettlingWindow::velocityCanBeCopiedAndIsReadOut_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<bool>("cut"); // wider than the label: shown up to "…"
    QTest::addRow("fits") << "30"
                          << "0.04900" << false;
    QTest::addRow("wider than the label") << "1e10"
                                          << "5444444444444445.00000" << true;
}

void TestSettlingWindow::velocityCanBeCopiedAndIsReadOut()
{
    QFETCH(QString, diameter);
    QFETCH(QString, velocity);
    QFETCH(bool, cut);
    auto* label = qobject_cast<QLabel*>(form_->control(settling::kVelocity));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(spoken->text(QAccessible::Name), "沈降速度 (cm/s)");

    act({{settling::kDiameter, diameter}, {settling::kParticleDensity, "2"}, {settling::kLiquidDensity, "1"},
        {settling::kViscosity, "0.01"}, settling::kCompute});
    // Shortened, the value keeps its first digits and its size: "5.4444…E+15".
    const QString shown = label->text();
    QCOMPARE(shown == velocity, !cut);
    QVERIFY2(!cut || (shown.startsWith("5.444") && shown.endsWith("…E+15")), qPrintable(shown));
    QCOMPARE(label->toolTip().contains(velocity), cut);
    QCOMPARE(spoken->text(QAccessible::Name), "沈降速度 (cm/s): " + velocity);
    QVERIFY(label->focusPolicy() & Qt::TabFocus);
    label->setFocus();
    QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), velocity);

    if (!cut)
        return; // the label's own menu, as Qt makes it
    QGuiApplication::clipboard()->clear();
    QContextMenuEvent rightClick(
        QContextMenuEvent::Mouse, label->rect().center(), label->mapToGlobal(label->rect().center()));
    QCoreApplication::sendEvent(label, &rightClick);
    auto* menu = label->findChild<QMenu*>();
    QVERIFY(menu && menu->actions().size() == 3); // Copy, then the companion
    QCOMPARE(menu->actions().last()->shortcut(), QKeySequence(ui::ChartCompanion::kOpenKey));
    menu->actions().first()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), velocity);
    menu->close();
}

void TestSettlingWindow::companionFollowsEachVelocity_data()
{
    QTest::addColumn<Actions>("actions"); // after 200 μm quartz in water, the companion open
    QTest::addColumn<QString>("heading"); // empty: nothing drawn
    const QString particle = "d = 200 μm, ρp = 2.65, ρf = 1, μ = 0.01, g = 980";
    // clang-format off
    QTest::addRow("the particle") << Actions{} << particle;
    QTest::addRow("a new diameter") << Actions{{kDiameter, "20"}, kCompute} << "d = 20 μm, ρp = 2.65, ρf = 1, μ = 0.01, g = 980";
    QTest::addRow("refused: taken off") << Actions{{kViscosity, "0"}, kCompute} << "";
    QTest::addRow("typed, not computed: kept") << Actions{{kDiameter, "20"}} << particle;
    // clang-format on
}

// The companion draws the particle whose velocity the window shows, and none once it is gone.
void TestSettlingWindow::companionFollowsEachVelocity()
{
    QFETCH(Actions, actions);
    QFETCH(QString, heading);
    act({{kDiameter, "200"}, {kParticleDensity, "2.65"}, {kLiquidDensity, "1"}, {kViscosity, "0.01"}, kCompute});
    companion();
    act(actions);
    messages_.take();
    QCOMPARE(companionHeading(), heading);
}

void TestSettlingWindow::helpExplainsTheWindow() { verifyHelpPage("ヘルプ: 沈降速度", "→ 0.04900 cm/s", 0); }

QTEST_MAIN(TestSettlingWindow)
#include "tst_settling_window.moc"
