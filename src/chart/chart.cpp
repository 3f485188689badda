// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chart.h"

#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {
namespace {

constexpr double kMostLabels = 8; // labelled decades on a logarithmic axis, at most about

std::vector<Tick> decadeTicks(const Axis& axis)
{
    std::vector<Tick> marks;
    const double first = std::floor(std::log10(axis.low));
    const double last = std::ceil(std::log10(axis.high));
    if (!std::isfinite(first) || !std::isfinite(last) || last - first > 650)
        return marks;
    // Labels at most every so many decades, so that they never crowd; minor ticks only while
    // there is room for them.
    const int every = std::max(1, static_cast<int>(std::ceil((last - first) / kMostLabels)));
    const int multiples = last - first > 2 * kMostLabels ? 1 : 9;
    for (int decade = static_cast<int>(first); decade <= static_cast<int>(last); ++decade) {
        for (int multiple = 1; multiple <= multiples; ++multiple) {
            const double value = multiple * std::pow(10.0, decade);
            if (value < axis.low * (1 - 1e-12) || value > axis.high * (1 + 1e-12))
                continue;
            const bool labelled = multiple == 1 && decade % every == 0;
            marks.push_back({value,
                labelled ? (decade == 0 ? "1"
                        : decade == 1   ? "10"
                                        : "10^" + std::to_string(decade))
                         : "",
                decade});
        }
    }
    return marks;
}

// About five ticks 1, 2 or 5 times a power of ten apart.
std::vector<Tick> linearTicks(const Axis& axis)
{
    std::vector<Tick> marks;
    const double rough = (axis.high / 2 - axis.low / 2) / 2.5; // halves: the span itself may overflow
    const double power = std::pow(10, std::floor(std::log10(rough)));
    if (!(power > 0) || !std::isfinite(power))
        return marks; // a span too narrow for ticks, or no span at all
    double step = 10 * power;
    for (const double multiple : {1, 2, 5}) {
        if (multiple * power >= rough) {
            step = multiple * power;
            break;
        }
    }
    const double first = std::ceil(axis.low / step) * step;
    // Counted, not stepped to the end: near a huge value a tiny step would not advance. In
    // halves: the span from -1e308 to 1e308 overflows.
    const double count = std::floor((axis.high / 2 - first / 2) / (step / 2)) + 1;
    const int decimals = static_cast<int>(std::clamp(-std::floor(std::log10(step)), 0.0, 400.0));
    const std::string pattern = decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    for (int i = 0; std::isfinite(count) && i < std::min(count, 20.0); ++i) {
        double value = 2 * (first / 2 + i * (step / 2)); // in halves, as above
        if (std::abs(value) < step / 2)
            value = 0; // no "-0.0" from rounding
        const bool plain = std::abs(value) < 1e7 && decimals <= 7;
        marks.push_back({value, plain ? numtext::fixedDecimal(value, pattern) : numtext::significantFigures(value, 6)});
    }
    return marks;
}

} // namespace

double fraction(const Axis& axis, double value)
{
    if (axis.scale == Scale::Logarithmic) {
        if (!(value > 0))
            return std::numeric_limits<double>::quiet_NaN();
        return (std::log10(value) - std::log10(axis.low)) / (std::log10(axis.high) - std::log10(axis.low));
    }
    return (value / 2 - axis.low / 2) / (axis.high / 2 - axis.low / 2);
}

std::vector<Tick> ticks(const Axis& axis)
{
    return axis.scale == Scale::Logarithmic ? decadeTicks(axis) : linearTicks(axis);
}

bool inLegend(const Series& series)
{
    return !series.name.empty() && series.kind != Kind::Region && series.kind != Kind::Guide;
}

std::string describe(const Chart& chart)
{
    if (chart.series.empty())
        return chart.empty;
    std::string lines = chart.heading;
    if (!chart.figure.value.empty())
        lines += "\n" + chart.figure.name + " = " + chart.figure.value;
    for (const Series& series : chart.series) {
        for (const std::string& line : series.spoken)
            lines += "\n" + line;
    }
    return lines;
}

Axis decadesAround(std::string title, double low, double high)
{
    const double first = std::floor(std::log10(low));
    const double last = std::max(std::ceil(std::log10(high)), first + 1);
    return {std::move(title), Scale::Logarithmic, std::pow(10.0, first), std::pow(10.0, last)};
}

} // namespace chart
