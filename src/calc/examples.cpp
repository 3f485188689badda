// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/examples.h"

#include "calc/feret/feret_window.h"
#include "calc/settling/settling_window.h"
#include "calc/sphere/sphere_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace examples {
namespace {

// 200 μm quartz in water: beyond Stokes' law, between its two points on the drag curve.
constexpr Step kSettling[] = {{settling::kDiameter, "200"}, {settling::kParticleDensity, "2.65"},
    {settling::kLiquidDensity, "1"}, {settling::kViscosity, "0.01"}, {settling::kCompute}};

// Runs of growing counts, closing in on the exact mean.
constexpr Step kFeret[] = {{feret::kTrialCount, "10"}, {feret::kRun}, {feret::kTrialCount, "30"}, {feret::kRun},
    {feret::kTrialCount, "100"}, {feret::kRun}, {feret::kTrialCount, "300"}, {feret::kRun},
    {feret::kTrialCount, "1000"}, {feret::kRun}, {feret::kTrialCount, "3000"}, {feret::kRun},
    {feret::kTrialCount, "10000"}, {feret::kRun}, {feret::kTrialCount, "30000"}, {feret::kRun},
    {feret::kTrialCount, "100000"}, {feret::kRun}};

// Steps run in order: the initial diameter of 1 is computed before the division into 6.
constexpr Step kSphere[]
    = {{sphere::kInitialDiameter, "1"}, {sphere::kComputeInitial}, {sphere::kDivisionCount, "6"}, {sphere::kDivide}};

// One row per calculator, found by the address of its definition; the two pictures are file names
// for the menu scene and the companion scene.
const Example kExamples[] = {
    {&settling::kCalculator, "settling-velocity.png", "settling-chart.png", kSettling},
    {&feret::kCalculator, "menu-and-feret.png", "feret-convergence.png", kFeret},
    {&sphere::kCalculator, "sphere-division.png", "sphere-chart.png", kSphere},
};

} // namespace

const Example& of(const calculator_window::Definition& calculator)
{
    // Matched by address, so each row must point at the very definition object the menu's rows
    // use, not a copy.
    const auto* example = std::find_if(std::begin(kExamples), std::end(kExamples),
        [&calculator](const Example& e) { return e.calculator == &calculator; });
    if (example == std::end(kExamples)) {
        // The name goes through a std::string because a string_view need not end in a null; the
        // run then aborts, as no reference can be returned.
        std::fprintf(stderr, "%s has no example\n", std::string(calculator.window.name).c_str());
        std::abort();
    }
    return *example;
}

} // namespace examples
