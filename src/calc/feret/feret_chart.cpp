// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/feret/feret_chart.h"

#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace feret {
namespace {

// Two standard errors either side of the exact mean, so the band spans exact ± 2σ/√n.
constexpr double kStandardErrors = 2; // the band's half-width
// The band is drawn through kBandSteps + 1 = 65 counts, spaced evenly in log between the x axis's
// ends.
constexpr int kBandSteps = 64;

// Half the band's width at a count; 0 where sigma overflows.
double bandAt(const RunSeries& series, double count)
{
    // With sigma = 1.5 at count 100 this is 2 × 1.5 / 10 = 0.3. A NaN sigma also fails the finite
    // test and gives 0.
    const double half = kStandardErrors * series.sigma / std::sqrt(count);
    return std::isfinite(half) ? half : 0;
}

bool hasBand(const RunSeries& series)
{
    // A band needs a finite centre and a finite, positive half-width, so a sigma of 0 or NaN draws
    // none.
    const double half = kStandardErrors * series.sigma;
    return std::isfinite(series.exact) && std::isfinite(half) && half > 0;
}

// The means' axis: every run, the exact mean and the band at its widest, with a margin of a
// twentieth either side, kept within the doubles.
chart::Axis meanAxis(const RunRecord& record, double firstCount)
{
    // Infinite starting bounds give way to the first run's mean; convergenceChart calls this only
    // for a record with runs.
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const Run& run : record.runs) {
        low = std::min(low, run.mean);
        high = std::max(high, run.mean);
    }
    if (std::isfinite(record.series.exact)) {
        // The band narrows as the count grows, so its width at the axis's first count is the
        // widest the chart draws.
        const double band = bandAt(record.series, firstCount);
        low = std::min(low, record.series.exact - band);
        high = std::max(high, record.series.exact + band);
    }
    // Halving each end before subtracting keeps the span finite even for ends near ±max. span/10
    // is a twentieth of the full range, so ends 2 and 4 give a margin of 0.1.
    const double span = high / 2 - low / 2;
    // When low equals high, as for a single run at 4.5 with no exact mean shown, the margin is
    // max(0.45, 1) = 1 and the axis runs from 3.5 to 5.5.
    const double margin = span > 0 ? span / 10 : std::max(std::abs(high) / 10, 1.0);
    constexpr double kMost = std::numeric_limits<double>::max();
    return {"平均定方向径 (a, b の単位)", chart::Scale::Linear, std::max(low - margin, -kMost),
        std::min(high + margin, kMost)};
}

std::string mean(double value) { return numtext::fixedDecimal(value, kMeanPattern); }

} // namespace

bool RunSeries::operator==(const RunSeries& other) const
{
    // Sides too large for sigma give NaN, which must not start the chart afresh at each run.
    const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return heading == other.heading && same(exact, other.exact) && same(sigma, other.sigma);
}

// Only a change of inputs, or of the values derived from them, clears the runs, so the chart never
// mixes runs of different sides.
void RunRecord::add(const RunSeries& of, Run run)
{
    if (!(of == series)) {
        series = of;
        runs.clear();
    }
    runs.push_back(run);
}

chart::Chart convergenceChart(const RunRecord& record)
{
    chart::Chart chart{.title = "平均定方向径の収束",
        .x = {"試行回数 n (回)", chart::Scale::Logarithmic, 1, 10000},
        .y = {"平均定方向径 (a, b の単位)", chart::Scale::Linear, 0, 1},
        .empty = "まだ計算結果がありません。「計算実行」で点が加わります。"};
    if (record.runs.empty())
        return chart;
    double fewest = HUGE_VAL, most = 0;
    for (const Run& run : record.runs) {
        fewest = std::min(fewest, run.count);
        most = std::max(most, run.count);
    }
    chart.x = chart::decadesAround(chart.x.title, fewest, most);
    chart.y = meanAxis(record, chart.x.low);
    const RunSeries& series = record.series;
    chart.heading = series.heading;
    const std::string exactName = "厳密な平均 2(a+b)/π";
    chart.figure = {exactName, mean(series.exact)};

    if (hasBand(series)) {
        chart::Series band{chart::Kind::Band, "± 2σ/√n", {}, {}, chart::Tone::Accent};
        const double decades = std::log10(chart.x.high / chart.x.low);
        for (int i = 0; i <= kBandSteps; ++i) {
            // i = 0 gives the low end and i = 64 the high one. On an axis from 1 to 1000, i = 32
            // gives 10^1.5, about 31.6.
            const double count = chart.x.low * std::pow(10, decades * i / kBandSteps);
            band.points.push_back({count, series.exact + bandAt(series, count)});
            band.lower.push_back({count, series.exact - bandAt(series, count)});
        }
        chart.series.push_back(std::move(band));
    }
    if (std::isfinite(series.exact)) {
        chart.series.push_back(
            {chart::Kind::Line, exactName, {{chart.x.low, series.exact}, {chart.x.high, series.exact}}});
    }
    // Each dot also carries a spoken text giving its count and its mean in the log's seven-decimal
    // form.
    chart::Series runs{chart::Kind::Points, "各回の平均", {}, {}, chart::Tone::Accent};
    for (const Run& run : record.runs) {
        runs.points.push_back({run.count, run.mean});
        runs.spoken.push_back("n = " + numtext::generalFormat(run.count) + ": " + mean(run.mean));
    }
    chart.series.push_back(std::move(runs));
    return chart;
}

} // namespace feret
