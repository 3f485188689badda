// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/chart.h"

#include <optional>
#include <vector>

// How the surface grows as a sphere is halved again and again.
namespace sphere {

// What 計算 divided: the initial volume and the number of divisions N.
struct Divided {
    double volume, divisions;
};

// At most this many rows: beyond it the steps between rows grow.
inline constexpr int kMostRows = 33;

// The steps from 0 to N (down to N when merging, N itself last when it is not whole), at
// most kMostRows of them.
std::vector<double> steps(double divisions);

// For each step: the pieces 2^n, the diameter, the surface of one, the total surface and the
// specific surface 6/d, as a table and as a chart of the two surfaces against n on a
// logarithmic axis. Only the empty text without a division.
chart::Sheet surfaceSheet(const std::optional<Divided>& divided);

} // namespace sphere
