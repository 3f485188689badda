// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/chart.h"

#include <string>

// How every painter draws what a description does not say, in pixels of a chart about 560 by
// 360: the desktop's and the page's charts look alike because both read this.
namespace chart::style {

inline constexpr double kLineWidth = 2.5;  // a Line: the value the others are compared with
inline constexpr double kCurveWidth = 1.5; // a Curve, and a line in the legend
inline constexpr double kGuideWidth = 1.5;
inline constexpr double kEdgeWidth = 1;               // the frame, the ticks, a band's two edges
inline constexpr double kDash = 6;                    // a dashed line: so long a dash,
inline constexpr double kDashGap = 4;                 // so long a gap
inline constexpr double kBandFill = 0.2;              // a band: its tone at this opacity, its edges dashed in its tone
inline constexpr double kGridOpacity = 0.15;          // the ink across the plot at each labelled tick, both ways
inline constexpr double kRegionFill[] = {0.05, 0.11}; // the ink over regions, alternately
inline constexpr double kDotRadius = 4;
inline constexpr double kMarkerRadius = 6.5;
inline constexpr double kMarkOutline = 1; // dots and markers are outlined in the ink
// A guide's name stands beside it, on the side with room, on this line of the plot counted
// from its top: regions are named on the first.
inline constexpr int kGuideNameLine = 2;
// A decade's exponent: this size of the label's, raised by this part of its ascent.
inline constexpr double kPowerSize = 0.7;
inline constexpr double kPowerRise = 0.4;

// A tick's label as drawn: on a logarithmic axis "1", "10", else 10 with its decade raised, so
// that no face needs superscript digits; elsewhere the label as it is (empty for a minor tick).
struct LabelParts {
    std::string base;
    std::string power; // raised after the base; empty for none
};

inline LabelParts labelParts(const Axis& axis, const Tick& tick)
{
    if (axis.scale != Scale::Logarithmic || tick.label.empty() || tick.label == "1" || tick.label == "10")
        return {tick.label, ""};
    return {"10", std::to_string(tick.decade)};
}

} // namespace chart::style
