// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/calculator_window.h"

#include <optional>
#include <span>
#include <string_view>

// What a student might type into each calculator, for the pictures of the README and the
// tools that drive the windows. Not part of the program.
namespace examples {

// A text typed into a field, or a button clicked.
struct Step {
    ui::ControlName control;
    std::optional<std::string_view> typed = std::nullopt;
};

struct Example {
    const calculator_window::Definition* calculator;
    std::string_view picture;      // the menu beside the calculator
    std::string_view chartPicture; // the calculator beside its companion
    std::span<const Step> steps;
};

// The example of the calculator; every calculator has one.
const Example& of(const calculator_window::Definition& calculator);

} // namespace examples
