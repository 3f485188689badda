// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/chart.h"

#include <string>
#include <vector>

// How the runs' means close in on the exact mean as the trial count grows.
namespace feret {

// Runs of the same inputs: what they estimate and how far one trial strays.
struct RunSeries {
    std::string heading; // the inputs, such as "a = 5, b = 2"
    double exact = 0;    // the mean the runs estimate
    double sigma = 0;    // the standard deviation of one trial

    bool operator==(const RunSeries& other) const;
};

struct Run {
    double count;
    double mean;
};

// The runs since the log was last emptied or the inputs last changed.
struct RunRecord {
    RunSeries series;
    std::vector<Run> runs;

    // Other inputs start the record afresh.
    void add(const RunSeries& of, Run run);
};

// A mean as the log shows it.
inline constexpr char kMeanPattern[] = "0.0000000";

// Each run as a dot at its count (logarithmic) and mean, the exact mean as a line, and the
// band exact +- 2 sigma/sqrt(count), which narrows as the count grows. No line or band
// where they overflow.
chart::Chart convergenceChart(const RunRecord& record);

} // namespace feret
