// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/chart.h"

#include <string>

namespace web {

// The sheet as the page's painter draws it: every point and tick already placed along its
// axes (0 at the low end, 1 at the high end; null where an axis cannot show it), with the
// words a screen reader hears of each chart.
std::string sheetJson(const chart::Sheet& sheet);

} // namespace web
