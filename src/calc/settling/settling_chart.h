// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/chart.h"

#include <optional>

// Where a particle stands on the standard drag curve, and how its velocity grows with size.
namespace settling {

// What 計算 read, in the units of stokesVelocity (the diameter in cm).
struct Inputs {
    double diameter, particleDensity, liquidDensity, viscosity, gravity;
};

// The drag coefficient C_D = 24/Re (1 + 0.15 Re^0.687) of Schiller and Naumann.
double schillerNaumannDrag(double reynolds);

// Where the particle stands by Stokes' law and where it really is (by the drag above), on the
// drag coefficient against the particle Reynolds number; and the velocity against the
// diameter for these densities, viscosity and gravity. Nothing drawn but the empty text
// without inputs.
chart::Sheet settlingSheet(const std::optional<Inputs>& inputs);

} // namespace settling
