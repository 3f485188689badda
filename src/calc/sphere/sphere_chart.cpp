// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/sphere/sphere_chart.h"

#include "calc/sphere/sphere.h"
#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>

namespace sphere {
namespace {

constexpr char kTitle[] = "表面積と分割回数";

std::string shown(double value) { return numtext::generalFormat(value); }

} // namespace

std::vector<double> steps(double divisions)
{
    std::vector<double> n;
    if (!std::isfinite(divisions))
        return n;
    const double whole = std::trunc(divisions);
    const double direction = divisions < 0 ? -1 : 1;
    // Rows come from whole steps of at least 1, with stride = ceil(|whole| / 31), so at most 32
    // whole steps plus a fractional N makes kMostRows; for N = 100, stride = ceil(3.23) = 4 and
    // the rows are 0, 4, …, 100.
    const double stride = std::max(1.0, std::ceil(std::abs(whole) / (kMostRows - 2)));
    // Step 0 is always pushed, so back() below is never taken on an empty vector; a negative N
    // walks down with the same stride.
    for (double step = 0; std::abs(step) <= std::abs(whole); step += direction * stride)
        n.push_back(step);
    // Keeps N as the last row when the stride skips it or N is not whole: N = 101 ends 100, 101; N
    // = 2.5 gives 0, 1, 2, 2.5.
    if (n.back() != divisions)
        n.push_back(divisions);
    return n;
}

chart::Sheet surfaceSheet(const std::optional<Divided>& divided)
{
    chart::Chart chart{.title = kTitle, .empty = "「計算」で分割すると、ここに分割ごとの表面積を描きます。"};
    if (!divided)
        return {{chart}};
    chart::Table table{{"N", "個数 2^N", "直径 dn", "1個の表面積 Sn", "総表面積 S", "比表面積 6/dn"}, {}};
    chart::Series total{chart::Kind::Points, "総表面積 S", {}, {}, chart::Tone::Accent, chart::Shape::Circle};
    chart::Series specific{
        chart::Kind::Points, "比表面積 Sv = 6/dn", {}, {}, chart::Tone::Contrast, chart::Shape::Square};
    std::vector<double> values;
    for (const double n : steps(divided->divisions)) {
        const Division piece = divide(divided->volume, n);
        // A zero volume gives a zero diameter and an infinite 6/dn here; the range below skips
        // such values.
        const double sv = 6 / piece.pieceDiameter;
        table.rows.push_back({shown(n), shown(pieceCount(n)), shown(piece.pieceDiameter), shown(piece.pieceSurface),
            shown(piece.totalSurface), shown(sv)});
        total.points.push_back({n, piece.totalSurface});
        specific.points.push_back({n, sv});
        total.spoken.push_back("N = " + shown(n) + ": " + shown(pieceCount(n))
            + " 個, dn = " + shown(piece.pieceDiameter) + ", Sn = " + shown(piece.pieceSurface)
            + ", S = " + shown(piece.totalSurface) + ", 6/dn = " + shown(sv));
        // Both surfaces go into the pool the logarithmic axis is fitted to, so the two series
        // share one y scale.
        values.insert(values.end(), {piece.totalSurface, sv});
    }
    // Only finite positive values count, since zero or infinity has no place on a log axis.
    double low = HUGE_VAL, high = 0;
    for (const double value : values) {
        if (std::isfinite(value) && value > 0) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    if (!(high > 0))
        return {{chart}, table}; // a volume of 0: nothing on a logarithmic axis
    // The x range always spans 0 and N with 5% padding, at least 0.05 each side: N = 10 gives −0.5
    // to 10.5, and N = 0 gives −0.05 to 0.05.
    const double first = std::min(0.0, divided->divisions), last = std::max(0.0, divided->divisions);
    chart.heading = "V = " + shown(divided->volume) + ", N = " + shown(divided->divisions);
    chart.x = {"分割回数 N (回)", chart::Scale::Linear, first - 0.05 * std::max(1.0, last - first),
        last + 0.05 * std::max(1.0, last - first)};
    chart.y = chart::decadesAround("表面積 (log)", low, high);
    // The unnamed curves stay out of the legend and carry no spoken lines; they are listed before
    // the points so the markers lie over them.
    chart::Series totalLine{chart::Kind::Curve, {}, total.points, {}, chart::Tone::Accent};
    chart::Series specificLine{chart::Kind::Curve, {}, specific.points, {}, chart::Tone::Contrast};
    specificLine.dashed = true;
    chart.series = {totalLine, specificLine, total, specific};
    return {{chart}, table};
}

} // namespace sphere
