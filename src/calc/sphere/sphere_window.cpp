// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/sphere/sphere_window.h"

#include "calc/calculator_window.h"
#include "calc/field_reader.h"
#include "calc/sphere/sphere.h"
#include "calc/sphere/sphere_chart.h"
#include "contract/panel.h"
#include "numtext/numtext.h"

#include <cmath>
#include <memory>
#include <string>

namespace sphere {
namespace {

using enum ui::Kind;
using calculator_window::FieldReader;
using calculator_window::kFieldFont;
using ui::Align;

// Serif fonts for the symbol labels d and S; the smaller one draws the subscript n just below and
// right of them.
constexpr ui::Font kSymbolFont{"Times New Roman", 18, true, ui::Charset::Western};
constexpr ui::Font kSubscriptFont{"Times New Roman", 14.25, true, ui::Charset::Western};
constexpr ui::Font kSmallButtonFont{"ＭＳ Ｐゴシック", 8.25};

// clang-format off
constexpr ui::Control kControls[] = {
    // name            kind           caption              {left   top  width height}  font        align
    {{"Label1", 0},    Label,         "初期直径",          {1560,  240, 1335,  375},   kFieldFont},
    {kInitialDiameter, TextBox,       "",                  {3240,  240, 1215,  375},   kFieldFont},
    {kComputeInitial,  CommandButton, "初期値計算(設定)",  {1560,  720, 2895,  495}},
    {kDivide,          CommandButton, "計算",              {2280, 3000, 1575,  495}},
    {{"Label2", 0},    Label,         "d",                 {2880,  240,  375,  375},   kSymbolFont},
    {{"Label1", 1},    Label,         "初期表面積",        {2880, 1680, 1575,  375},   kFieldFont},
    {{"Label1", 2},    Label,         "初期体積",          { 120, 1680, 1335,  375},   kFieldFont},
    {kInitialVolume,   TextBox,       "",                  {1560, 1680, 1215,  375},   kFieldFont},
    {kInitialSurface,  TextBox,       "",                  {4560, 1680, 1215,  375},   kFieldFont},
    {{"Label1", 3},    Label,         "↓",                 {2280, 1200, 1575,  375},   kFieldFont, Align::Center},
    {{"Label1", 4},    Label,         "↓",                 {2280, 2160, 1575,  375},   kFieldFont, Align::Center},
    {kDivisionCount,   TextBox,       "",                  {2280, 2520,  615,  375},   kFieldFont},
    {{"Label1", 5},    Label,         "回分割",            {2880, 2520,  975,  375},   kFieldFont},
    {{"Label1", 6},    Label,         "↓",                 {2280, 3480, 1575,  375},   kFieldFont, Align::Center},
    {{"Label1", 7},    Label,         "分割後直径",        {1200, 3840, 1695,  375},   kFieldFont, Align::Right},
    {{"Label1", 8},    Label,         "1個当たりの表面積", { 240, 4320, 2655,  375},   kFieldFont, Align::Right},
    {{"Label1", 9},    Label,         "総表面積",          {1200, 4800, 1695,  375},   kFieldFont, Align::Right},
    {kPieceDiameter,   TextBox,       "",                  {3480, 3840, 1215,  375},   kFieldFont},
    {kPieceSurface,    TextBox,       "",                  {3480, 4320, 1215,  375},   kFieldFont},
    {kTotalSurface,    TextBox,       "",                  {3480, 4800, 1215,  375},   kFieldFont},
    {{"Label2", 1},    Label,         "d",                 {3000, 3840,  375,  375},   kSymbolFont},
    {{"Label2", 2},    Label,         "S",                 {3000, 4320,  375,  375},   kSymbolFont},
    {{"Label2", 3},    Label,         "S",                 {3000, 4800,  375,  375},   kSymbolFont},
    {{"Label2", 4},    Label,         "n",                 {3220, 3960,  375,  375},   kSubscriptFont},
    {{"Label2", 5},    Label,         "n",                 {3220, 4440,  375,  375},   kSubscriptFont},
    {kClearAll,        CommandButton, "数値クリア",        {2640, 5520,  975,  255},   kSmallButtonFont},
};

// Enter in the diameter runs the initial step, while Enter in the volume or the count runs the
// division.
constexpr ui::Description kDescriptions[] = {
    // name            in messages  spoken name             tip                                                 Enter presses
    {kInitialDiameter, "初期直径",  "初期直径 d",           "分割する前の球の直径 d (長さの単位は自由)",        kComputeInitial.name},
    {kInitialVolume,   "初期体積",  "初期体積",             "分割する前の球の体積 3.14·d³/6 (d の単位の 3 乗)", kDivide.name},
    {kInitialSurface,  {},          "初期表面積",           "分割する前の球の表面積 3.14·d² (d の単位の 2 乗)"},
    {kDivisionCount,   "分割回数",  "分割回数 (回)",        "球を半分の体積に分ける回数 N。N 回で 2^N 個",      kDivide.name},
    {kPieceDiameter,   {},          "分割後直径 dn",        "分割後の球 1 個の直径 (d と同じ単位)"},
    {kPieceSurface,    {},          "1個当たりの表面積 Sn", "分割後の球 1 個の表面積 (d の単位の 2 乗)"},
    {kTotalSurface,    {},          "総表面積 S",           "分割後の球すべての表面積の和 (d の単位の 2 乗)"},
};
// clang-format on

// A failed step shows none of its results rather than some, nor any result worked out from
// the values it would have replaced.
constexpr ui::ControlName kDivisionResults[] = {kPieceDiameter, kPieceSurface, kTotalSurface};
// The initial step clears the division results as well, since they came from the volume it would
// replace.
constexpr ui::ControlName kEveryResult[]
    = {kInitialVolume, kInitialSurface, kPieceDiameter, kPieceSurface, kTotalSurface};

// Initial volume and surface from the diameter.
void computeInitialValues(ui::Panel& form)
{
    // An empty diameter does nothing and shows no message.
    if (form.text(kInitialDiameter).empty())
        return;
    FieldReader read(form, numtext::lenientParse);
    // Its volume would be negative, and step 2 would refuse it only later.
    const double diameter = read.nonNegative(kInitialDiameter);
    if (read.problem())
        return form.refuse(*read.problem(), kEveryResult);

    // A diameter too large leaves an infinite volume or surface; both are refused together so
    // neither field is left half updated.
    const InitialValues initial = initialValues(diameter);
    if (!std::isfinite(initial.volume) || !std::isfinite(initial.surface))
        return form.refuse(message::kDiameterTooLarge, kEveryResult);
    form.setText(kInitialVolume, numtext::generalFormat(initial.volume));
    form.setText(kInitialSurface, numtext::generalFormat(initial.surface));
}

// The total surface against one sphere of the volume divided: the initial surface where the
// window shows that sphere's, else named by its volume, since the volume may have been typed.
std::string surfaceGrowthNote(const ui::Panel& form, double volume, double divisions)
{
    // The surface of one sphere of the whole volume (zero divisions); a zero volume makes it 0 and
    // leaves no note.
    const double whole = divide(volume, 0).pieceSurface;
    if (!(whole > 0) || !std::isfinite(whole))
        return ""; // nothing to compare with
    // The ratio of total to that surface, printed to four figures after the formula 2^(N/3).
    const std::string growth = " の 2^(N/3) = " + numtext::significantFigures(surfaceRatio(divisions), 4) + " 倍";
    const numtext::Number shown = numtext::lenientParse(form.text(kInitialSurface));
    constexpr double kSameToFifteenDigits = 1e-14;
    // The shown initial surface counts as this sphere's only when it matches to about fifteen
    // digits: for a whole of 314.159, within about 3.1e-12. An empty field is checked first so it
    // never matches.
    if (!form.text(kInitialSurface).empty() && std::abs(shown.value - whole) <= kSameToFifteenDigits * whole)
        return "初期表面積 S₀" + growth;
    // Otherwise the note names the sphere by its volume, since the volume field may have been
    // typed or edited after the initial step.
    return "体積 " + numtext::significantFigures(volume, 4) + " の球 1 個の表面積 "
        + numtext::significantFigures(whole, 4) + growth;
}

// The pieces after dividing the sphere of the initial volume N times.
void divideSphere(ui::Panel& form)
{
    // Either field empty: nothing happens and the old results stay.
    if (form.text(kInitialVolume).empty() || form.text(kDivisionCount).empty())
        return;
    FieldReader read(form, numtext::lenientParse);
    // The volume may not be negative, but the count may, to merge pieces, and it need not be
    // whole.
    const double volume = read.nonNegative(kInitialVolume);
    const double divisions = read(kDivisionCount);
    if (read.problem())
        return form.refuse(*read.problem(), kDivisionResults);
    // Checked before dividing: an infinite 2^N means too many divisions, and 2^N reaching 0 for a
    // very negative N means too few.
    const double pieces = pieceCount(divisions);
    if (std::isinf(pieces))
        return form.refuse(message::kTooManyDivisions, kDivisionResults);
    if (pieces == 0)
        return form.refuse(message::kTooFewDivisions, kDivisionResults);

    // A finite count can still overflow the sizes, so each result is checked and all three are
    // refused together.
    const Division division = divide(volume, divisions);
    if (!std::isfinite(division.pieceDiameter) || !std::isfinite(division.pieceSurface)
        || !std::isfinite(division.totalSurface))
        return form.refuse(message::kValuesTooLarge, kDivisionResults);
    form.setText(kPieceDiameter, numtext::generalFormat(division.pieceDiameter));
    form.setText(kPieceSurface, numtext::generalFormat(division.pieceSurface));
    form.setText(kTotalSurface, numtext::generalFormat(division.totalSurface));
    // The note is set after the three results, from the same volume and count, so it never
    // describes another division.
    form.setNote(kTotalSurface, surfaceGrowthNote(form, volume, divisions));
    // Recording the division last means the table and chart change only after a division that
    // succeeded.
    form.change<std::optional<Divided>>([&](std::optional<Divided>& shown) { shown = Divided{volume, divisions}; });
}

// All seven text boxes are cleared, inputs and results alike; the recorded division and its chart
// are left as they were.
void clearAll(ui::Panel& form)
{
    for (const ui::ControlName field : {kInitialDiameter, kInitialVolume, kInitialSurface, kDivisionCount,
             kPieceDiameter, kPieceSurface, kTotalSurface})
        form.clear(field);
}

constexpr ui::ClickHandler kHandlers[] = {
    {kComputeInitial, computeInitialValues},
    {kDivide, divideSphere},
    {kClearAll, clearAll},
};

// The record holds the last successful division; divideSphere sets it and surfaceSheet draws from
// it.
std::unique_ptr<ui::Kept> keepDivision()
{
    return std::make_unique<ui::KeptRecord<std::optional<Divided>>>(surfaceSheet);
}

} // namespace

const ui::FormLayout kWindow{
    "Form4", "Form4", calculator_window::kClient, kControls, kDescriptions, "qrc:/help/sphere.html"};

// Every step of the division, as a table and a chart beside the window; it follows each 計算.
const calculator_window::Definition kCalculator{
    kWindow, kHandlers, {"表面積の増え方", "表とグラフを表示", kTotalSurface}, keepDivision};

} // namespace sphere
