// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/settling/settling_window.h"

#include "calc/calculator_window.h"
#include "calc/field_reader.h"
#include "calc/settling/settling.h"
#include "calc/settling/settling_chart.h"
#include "contract/panel.h"
#include "numtext/numtext.h"

#include <cmath>
#include <memory>
#include <optional>

namespace settling {
namespace {

using enum ui::Kind;
using calculator_window::FieldReader;
using calculator_window::kFieldFont;
using ui::Align;

constexpr ui::Font kVelocityFont{"ＭＳ Ｐゴシック", 21.75};
constexpr ui::Rgb kLightRed{255, 128, 128};

// clang-format off
constexpr ui::Control kControls[] = {
    // name            kind           caption       {left   top  width height}  font           align          colour
    {kDiameter,        TextBox,       "",           {2880,  240, 1215,  450},   kFieldFont},
    {kParticleDensity, TextBox,       "",           {2880,  720, 1215,  450},   kFieldFont},
    {kLiquidDensity,   TextBox,       "",           {2880, 1200, 1215,  450},   kFieldFont},
    {kViscosity,       TextBox,       "",           {2880, 1680, 1215,  450},   kFieldFont},
    {kGravity,         TextBox,       "980",        {2880, 2160, 1215,  450},   kFieldFont},
    {{"Label1", 0},    Label,         "紛体直径",   { 960,  240, 1455,  375},   kFieldFont,    Align::Right},
    {{"Label1", 1},    Label,         "紛体密度",   { 960,  720, 1455,  375},   kFieldFont,    Align::Right},
    {{"Label1", 2},    Label,         "液体密度",   { 960, 1200, 1455,  375},   kFieldFont,    Align::Right},
    {{"Label1", 3},    Label,         "粘度",       { 960, 1680, 1455,  375},   kFieldFont,    Align::Right},
    {{"Label1", 4},    Label,         "重力加速度", { 600, 2160, 1815,  375},   kFieldFont,    Align::Right},
    {{"Label1", 5},    Label,         "μm",         {4200,  360,  735,  375},   kFieldFont},
    {kCompute,         CommandButton, "計算",       { 960, 3120, 3855,  735}},
    {kVelocity,        Label,         "",           { 960, 4080, 3855,  615},   kVelocityFont, Align::Center, kLightRed},
    {{"Label1", 6},    Label,         "g/cm",       {4200,  840,  735,  375},   kFieldFont},
    {{"Label3", 0},    Label,         "3",          {4920,  840,  255,  375}},
    {{"Label1", 7},    Label,         "g/cm",       {4200, 1320,  735,  375},   kFieldFont},
    {{"Label3", 1},    Label,         "3",          {4920, 1320,  255,  375}},
    {{"Label1", 8},    Label,         "g/cm･s",     {4200, 1800,  735,  375},   kFieldFont},
    {{"Label1", 9},    Label,         "cm/s",       {4200, 2280,  735,  375},   kFieldFont},
    {{"Label3", 2},    Label,         "2",          {4920, 2280,  255,  375}},
};
// clang-format on

// The typed diameter in the unit the formula uses.
std::string centimetresNote(const ui::Panel& form)
{
    const numtext::Number diameter = numtext::lenientParse(form.text(kDiameter));
    if (form.text(kDiameter).empty() || !diameter.ok())
        return "";
    return numtext::generalFormat(diameter.value)
        + " μm = " + numtext::significantFigures(diameter.value / kMicrometresPerCentimetre, 4) + " cm";
}

// clang-format off
constexpr ui::Description kDescriptions[] = {
    // name            in messages   spoken name           tip                                                  Enter presses  live line
    {kDiameter,        "紛体直径",   "紛体直径 (μm)",      "粒子の直径 d (μm)",                                 kCompute.name, centimetresNote},
    {kParticleDensity, "紛体密度",   "紛体密度 (g/cm³)",   "粒子の密度 ρp (g/cm³)",                             kCompute.name},
    {kLiquidDensity,   "液体密度",   "液体密度 (g/cm³)",   "液体の密度 ρf (g/cm³)",                             kCompute.name},
    {kViscosity,       "粘度",       "粘度 (g/cm･s)",      "液体の粘度 μ (g/(cm·s)、ポアズ)。20 ℃ の水で約 0.01", kCompute.name},
    {kGravity,         "重力加速度", "重力加速度 (cm/s²)", "重力加速度 g (cm/s²)",                              kCompute.name},
    {kVelocity,        {},           "沈降速度 (cm/s)",    "ストークスの式による沈降速度 v (cm/s)。負は浮上"},
};
// clang-format on

// Figures in the tip beside the label's own: enough to compare, few enough to read.
std::string figure(double value) { return numtext::significantFigures(value, 4); }

// What the velocity would be with the drag of a particle too large for Stokes' law, and up to
// which size that law holds in this liquid.
std::string beyondStokesLines(
    double diameter, double particleDensity, double liquidDensity, double viscosity, double gravity)
{
    std::string lines;
    const std::optional<DragVelocity> drag = dragVelocity(diameter, particleDensity, liquidDensity, viscosity, gravity);
    if (!drag) {
        lines += "\nシラー・ナウマンの式による沈降速度は、値が大きすぎて求められません。";
    } else if (drag->approximate) {
        lines += "\n粒子レイノルズ数が約 " + figure(kSchillerNaumannReynoldsLimit)
            + " を超え、シラー・ナウマンの式の範囲外です。\nニュートン域 (C_D ≈ " + figure(kNewtonDragCoefficient)
            + ") の概算値 v ≈ " + figure(drag->velocity) + " cm/s (Re ≈ " + figure(drag->reynolds) + ")";
    } else {
        lines += "\nシラー・ナウマンの抵抗係数 C_D = (24/Re)(1 + 0.15 Re^0.687) による\n沈降速度 v = "
            + figure(drag->velocity) + " cm/s (そのときの粒子レイノルズ数 Re = " + figure(drag->reynolds) + ")";
    }
    if (const std::optional<double> largest
        = largestStokesDiameter(particleDensity, liquidDensity, viscosity, gravity)) {
        lines += "\nこの液体でストークスの式が成り立つ最大の直径\n(ストークスの式の速度で Re = "
            + figure(kStokesReynoldsLimit) + ") は " + figure(*largest * kMicrometresPerCentimetre) + " μm";
    }
    return lines;
}

// The time the sedimentation method measures: how long the particle takes over a fixed height.
std::string settlingTimeLine(double velocity)
{
    if (velocity == 0)
        return "\nこの粒子は沈降も浮上もしません。";
    const std::string way = velocity > 0 ? "沈降" : "浮上";
    const std::string what = "\n表示の速度で " + figure(kSettlingHeight) + " cm " + way + "する時間";
    const double seconds = kSettlingHeight / std::abs(velocity);
    if (!std::isfinite(seconds))
        return what + "は、値が大きすぎて求められません。";
    struct Unit {
        double seconds;
        std::string_view name;
    };
    constexpr Unit kUnits[] = {{86400, "日"}, {3600, "時間"}, {60, "分"}};
    std::string line = what + " t = h/v = " + figure(seconds) + " s";
    for (const Unit& unit : kUnits) {
        if (seconds >= unit.seconds)
            return line + " (約 " + numtext::significantFigures(seconds / unit.seconds, 3) + " "
                + std::string(unit.name) + ")";
    }
    return line;
}

// Whether Stokes' law holds for the velocity just found, and if not, what holds instead; and
// how long the particle takes to settle.
std::string reynoldsNote(
    double diameter, double particleDensity, double liquidDensity, double viscosity, double gravity, double velocity)
{
    const double re = reynoldsNumber(diameter, velocity, liquidDensity, viscosity);
    const std::string name = "ストークスの式の速度による粒子レイノルズ数\nRe = ρf·v·d/μ";
    const std::string source
        = "\n(JIS Z 8820-1、ISO 13317-1 の沈降法の適用範囲 Re < " + figure(kStokesReynoldsLimit) + ")";
    // Re is never NaN here: the velocity is finite, so a zero diameter gives Re = 0.
    std::string note;
    if (re < kStokesReynoldsLimit) {
        note = name + " = " + figure(re) + "\nこの Re が " + figure(kStokesReynoldsLimit)
            + " 未満なので、ストークスの式が成り立つ範囲です" + source;
    } else {
        note = std::isinf(re) ? name + " は、値が大きすぎて求められません。" : name + " = " + figure(re);
        note += "\nこの Re が " + figure(kStokesReynoldsLimit) + " 以上なので、ストークスの式の範囲外です" + source
            + "。\n実際の沈降速度はこの値より小さくなります。"
            + beyondStokesLines(diameter, particleDensity, liquidDensity, viscosity, gravity);
    }
    return note + settlingTimeLine(velocity);
}

// No velocity is better than an old one beside new inputs.
constexpr ui::ControlName kResults[] = {kVelocity};

void computeVelocity(ui::Panel& form)
{
    for (const ui::ControlName field : {kDiameter, kParticleDensity, kLiquidDensity, kViscosity, kGravity}) {
        if (form.text(field).empty())
            return;
    }
    FieldReader read(form, numtext::lenientParse);
    const double particleDensity = read(kParticleDensity);
    const double liquidDensity = read(kLiquidDensity);
    // A negative viscosity or diameter would turn a settling particle round.
    const double viscosity = read.nonNegative(kViscosity);
    const double gravity = read(kGravity);
    const double diameter = read.nonNegative(kDiameter) / kMicrometresPerCentimetre;
    if (read.problem())
        return form.refuse(*read.problem(), kResults);
    if (viscosity == 0)
        return form.refuse(message::kZeroViscosity, kResults);

    const double velocity = stokesVelocity(diameter, particleDensity, liquidDensity, viscosity, gravity);
    if (!std::isfinite(velocity))
        return form.refuse(message::kValuesTooLarge, kResults);
    form.setCaption(kVelocity, numtext::fixedDecimal(velocity, "0.00000"));
    form.setNote(kVelocity, reynoldsNote(diameter, particleDensity, liquidDensity, viscosity, gravity, velocity));
    form.change<std::optional<Inputs>>([&](std::optional<Inputs>& shown) {
        shown = Inputs{diameter, particleDensity, liquidDensity, viscosity, gravity};
    });
}

constexpr ui::ClickHandler kHandlers[] = {
    {kCompute, computeVelocity},
};

std::unique_ptr<ui::Kept> keepInputs()
{
    return std::make_unique<ui::KeptRecord<std::optional<Inputs>>>(settlingSheet);
}

} // namespace

const ui::FormLayout kWindow{
    "Form3", "沈降速度", calculator_window::kClient, kControls, kDescriptions, "qrc:/help/settling.html"};

// The particle on the drag curve, beside the velocity; it follows each velocity computed.
const calculator_window::Definition kCalculator{
    kWindow, kHandlers, {"沈降の様子", "グラフを表示", kVelocity}, keepInputs};

} // namespace settling
