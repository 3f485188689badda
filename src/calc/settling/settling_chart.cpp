// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/settling/settling_chart.h"

#include "calc/settling/settling.h"
#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace settling {
namespace {

using chart::Kind;

// The course's regimes, by the particle Reynolds number.
constexpr double kStokesRegimeEnd = 2;
// The shaded regimes run from the axis's left end to Re 2 (Stokes), from 2 to 500 (Allen) and from
// 500 to the right end (Newton). They are separate from kStokesReynoldsLimit, which is drawn as a
// guide.
constexpr double kNewtonRegimeStart = 500;
// Each sampled curve has up to 97 points, for i from 0 to 96.
constexpr int kCurveSteps = 96;

std::string figure(double value) { return numtext::significantFigures(value, 3); }

// Log-spaced values from low to high.
template <class Y> std::vector<chart::Point> sampled(double low, double high, Y y)
{
    std::vector<chart::Point> points;
    // low must be positive for the log spacing. From 1 to 1e4 there are 4 decades, so i = 24 gives
    // x = 10.
    const double decades = std::log10(high / low);
    for (int i = 0; i <= kCurveSteps; ++i) {
        const double x = low * std::pow(10, decades * i / kCurveSteps);
        // Zero, negative and non-finite values cannot sit on a log axis and are left out, so the
        // result may hold fewer than 97 points or none.
        if (const double value = y(x); std::isfinite(value) && value > 0)
            points.push_back({x, value});
    }
    return points;
}

// The axis stretched to take in every positive, finite value, its ends rounded out to whole
// decades.
chart::Axis widened(chart::Axis axis, const std::vector<double>& values)
{
    // Starting from the axis's own ends keeps its default range inside the result, so a dropped
    // value such as a NaN Reynolds number leaves it unchanged.
    double low = axis.low, high = axis.high;
    for (const double value : values) {
        if (std::isfinite(value) && value > 0) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    return chart::decadesAround(std::move(axis.title), low, high);
}

// What the particle is: its inputs in the units the window shows.
std::string headingOf(const Inputs& in)
{
    // The diameter is stored in cm and shown in μm: 0.005 cm is 50 μm.
    return "d = " + numtext::generalFormat(in.diameter * kMicrometresPerCentimetre) + " μm, ρp = "
        + numtext::generalFormat(in.particleDensity) + ", ρf = " + numtext::generalFormat(in.liquidDensity)
        + ", μ = " + numtext::generalFormat(in.viscosity) + ", g = " + numtext::generalFormat(in.gravity);
}

// Worked out once per set of inputs and shared by both charts, so the markers and spoken texts of
// the two agree.
struct Particle {
    double stokesVelocity, stokesReynolds;
    std::optional<DragVelocity> drag;
    double dragCoefficient; // the real one, at the drag velocity's Re
};

Particle particleOf(const Inputs& in)
{
    const double v = stokesVelocity(in.diameter, in.particleDensity, in.liquidDensity, in.viscosity, in.gravity);
    const std::optional<DragVelocity> drag
        = dragVelocity(in.diameter, in.particleDensity, in.liquidDensity, in.viscosity, in.gravity);
    // The coefficient stays NaN without a drag velocity. Otherwise it matches the regime
    // dragVelocity used, and it is the Newton constant when the result is approximate.
    double coefficient = NAN;
    if (drag)
        coefficient = drag->approximate ? kNewtonDragCoefficient : schillerNaumannDrag(drag->reynolds);
    return {v, reynoldsNumber(in.diameter, v, in.liquidDensity, in.viscosity), drag, coefficient};
}

// The time to settle (or rise) the height the sedimentation method measures over.
std::string timeOf(double velocity)
{
    // A velocity of 0.5 cm/s gives 20 s. A velocity of 0, as for equal densities, gives an
    // infinite time and no text.
    const double seconds = kSettlingHeight / std::abs(velocity);
    if (!std::isfinite(seconds))
        return "";
    return ", " + figure(kSettlingHeight) + " cm に " + figure(seconds) + " s";
}

// ", Re = 7.19", or nothing for a figure too large to tell.
std::string told(const std::string& name, double value)
{
    return std::isfinite(value) ? ", " + name + " = " + figure(value) : "";
}

std::string stokesSaid(const Particle& p)
{
    // A particle at rest (d = 0) has no drag coefficient to tell.
    return "ストークスの式: v = " + figure(p.stokesVelocity) + " cm/s" + timeOf(p.stokesVelocity)
        + told("Re", p.stokesReynolds) + (p.stokesReynolds > 0 ? told("C_D = 24/Re", 24 / p.stokesReynolds) : "");
}

std::string realSaid(const Particle& p)
{
    if (!p.drag)
        return "実際の速度は求められません。";
    return std::string(p.drag->approximate ? "ニュートン域の概算" : "シラー・ナウマンの式")
        + ": v = " + figure(p.drag->velocity) + " cm/s" + timeOf(p.drag->velocity) + told("Re", p.drag->reynolds)
        + told("C_D", p.dragCoefficient);
}

chart::Chart dragChart(const Inputs& in, const Particle& p)
{
    chart::Chart chart{.title = "抵抗係数と粒子レイノルズ数",
        .heading = headingOf(in),
        .x = widened({"粒子レイノルズ数 Re", chart::Scale::Logarithmic, 1e-3, 1e5},
            {p.stokesReynolds, p.drag ? p.drag->reynolds : NAN}),
        .y = {"抵抗係数 C_D", chart::Scale::Logarithmic, 0.1, 1}};
    // The y axis takes in the Stokes line's top at the x axis's low end (Re = 1e-3 would give C_D
    // = 24000) and both markers' coefficients. A zero Re gives an infinite value, which widened
    // ignores.
    chart.y = widened(chart.y, {24 / chart.x.low, 24 / p.stokesReynolds, p.dragCoefficient});
    const double low = chart.x.low, high = chart.x.high;
    // The Stokes line needs only its two ends, since 24/Re is straight on log axes. The
    // Schiller–Naumann curve is sampled only up to its limit of 800, where the Newton line at 0.44
    // takes over to the right end.
    chart.series = {
        {Kind::Region, "ストークス域", {{low, 0}, {kStokesRegimeEnd, 0}}},
        {Kind::Region, "アレン域", {{kStokesRegimeEnd, 0}, {kNewtonRegimeStart, 0}}},
        {Kind::Region, "ニュートン域", {{kNewtonRegimeStart, 0}, {high, 0}}},
        {Kind::Guide, "Re = " + figure(kStokesReynoldsLimit), {{kStokesReynoldsLimit, 0}}},
        {Kind::Line, "ストークス 24/Re", {{low, 24 / low}, {high, 24 / high}}, {}, chart::Tone::Accent,
            chart::Shape::Circle, true},
        {Kind::Curve, "シラー・ナウマン", sampled(low, kSchillerNaumannReynoldsLimit, schillerNaumannDrag)},
        {Kind::Line, "ニュートン 0.44",
            {{kSchillerNaumannReynoldsLimit, kNewtonDragCoefficient}, {high, kNewtonDragCoefficient}}, {},
            chart::Tone::Contrast},
    };
    chart.series.push_back({Kind::Markers, "ストークスの式での位置", {{p.stokesReynolds, 24 / p.stokesReynolds}}, {},
        chart::Tone::Accent, chart::Shape::Square, false, {stokesSaid(p)}});
    // The real marker's series is added even without a drag velocity, so its spoken text still
    // says the velocity cannot be found; only its point is left out.
    chart::Series real{
        Kind::Markers, "実際の位置", {}, {}, chart::Tone::Contrast, chart::Shape::Diamond, false, {realSaid(p)}};
    if (p.drag)
        real.points.push_back({p.drag->reynolds, p.dragCoefficient});
    chart.series.push_back(std::move(real));
    return chart;
}

chart::Chart velocityChart(const Inputs& in, const Particle& p)
{
    const double d = in.diameter * kMicrometresPerCentimetre;
    // Absolute values are used because a rising particle has a negative velocity and the axis is
    // logarithmic.
    const auto stokes = [&in](double micrometres) {
        return std::abs(stokesVelocity(
            micrometres / kMicrometresPerCentimetre, in.particleDensity, in.liquidDensity, in.viscosity, in.gravity));
    };
    const auto real = [&in](double micrometres) {
        const std::optional<DragVelocity> drag = dragVelocity(
            micrometres / kMicrometresPerCentimetre, in.particleDensity, in.liquidDensity, in.viscosity, in.gravity);
        // NaN where no drag velocity settles, which sampled then drops.
        return drag ? std::abs(drag->velocity) : NAN;
    };
    chart::Chart chart{.title = "沈降速度と粒子径",
        .heading = headingOf(in),
        .x = widened({"粒子径 d (μm)", chart::Scale::Logarithmic, 1, 1e4}, {d}),
        .y = {"沈降速度 |v| (cm/s)", chart::Scale::Logarithmic, 1, 1}};
    const std::vector<chart::Point> stokesLine = sampled(chart.x.low, chart.x.high, stokes);
    const std::vector<chart::Point> realCurve = sampled(chart.x.low, chart.x.high, real);
    // By the formula, v grows with d^2 (ρp − ρf), so with equal densities every sample is 0 and is
    // dropped.
    if (stokesLine.empty()) {
        chart.empty = "粒子と液体の密度が等しいので、沈降も浮上もしません。";
        return chart;
    }
    // The particle's own Stokes velocity is included so its marker falls inside the axis. The axis
    // starts from the first Stokes sample rather than from a fixed range.
    std::vector<double> velocities{std::abs(p.stokesVelocity)};
    for (const auto* points : {&stokesLine, &realCurve}) {
        for (const chart::Point& point : *points)
            velocities.push_back(point.y);
    }
    chart.y
        = widened({chart.y.title, chart::Scale::Logarithmic, stokesLine.front().y, stokesLine.front().y}, velocities);
    // The first and last Stokes samples are enough, since v grows with d^2 and so draws a straight
    // line on log axes.
    chart.series.push_back({Kind::Line, "ストークスの式", {stokesLine.front(), stokesLine.back()}, {},
        chart::Tone::Accent, chart::Shape::Circle, true});
    chart.series.push_back({Kind::Curve, "抵抗を補正した速度", realCurve});
    if (const std::optional<double> largest
        = largestStokesDiameter(in.particleDensity, in.liquidDensity, in.viscosity, in.gravity)) {
        const double micrometres = *largest * kMicrometresPerCentimetre;
        chart.series.push_back(
            {Kind::Guide, "Re = " + figure(kStokesReynoldsLimit) + ": " + figure(micrometres) + " μm",
                {{micrometres, 0}}, {}, chart::Tone::Ink, chart::Shape::Circle, false,
                {"ストークスの式が成り立つ最大の直径 (Re = " + figure(kStokesReynoldsLimit) + ") は "
                    + figure(micrometres) + " μm"}});
    }
    // The name keeps the velocity's sign, while the marker is drawn at its absolute value.
    const std::string stokesName = "ストークス " + figure(p.stokesVelocity) + " cm/s" + timeOf(p.stokesVelocity);
    chart.series.push_back({Kind::Markers, stokesName, {{d, std::abs(p.stokesVelocity)}}, {}, chart::Tone::Accent,
        chart::Shape::Square, false, {"d = " + figure(d) + " μm の" + stokesName}});
    if (p.drag) {
        const std::string realName = "実際 " + figure(p.drag->velocity) + " cm/s" + timeOf(p.drag->velocity);
        chart.series.push_back({Kind::Markers, realName, {{d, std::abs(p.drag->velocity)}}, {}, chart::Tone::Contrast,
            chart::Shape::Diamond, false, {"d = " + figure(d) + " μm の" + realName}});
    }
    return chart;
}

} // namespace

// At Re = 1 this gives 24 × 1.15 = 27.6. At Re = 800 it gives about 0.474, just above the Newton
// value of 0.44.
double schillerNaumannDrag(double reynolds) { return 24 / reynolds * (1 + 0.15 * std::pow(reynolds, 0.687)); }

chart::Sheet settlingSheet(const std::optional<Inputs>& inputs)
{
    const std::string empty = "「計算」で沈降速度が出ると、ここにその粒子を描きます。";
    // Without inputs, both charts keep their titles and show only the waiting text.
    if (!inputs) {
        chart::Chart drag{.title = "抵抗係数と粒子レイノルズ数", .empty = empty};
        chart::Chart velocity{.title = "沈降速度と粒子径", .empty = empty};
        return {{drag, velocity}};
    }
    const Particle particle = particleOf(*inputs);
    return {{dragChart(*inputs, particle), velocityChart(*inputs, particle)}};
}

} // namespace settling
