// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/calculator_window.h"
#include "calc/feret/feret_window.h"
#include "calc/settling/settling_window.h"
#include "calc/sphere/sphere_window.h"
#include "contract/layout.h"

#include <string_view>

// The calculators the menu opens: a new one needs its folder under calc/ and a row here.
namespace app {

// Choosing a calculator shows its window and closes the others. Either way one calculator is
// left open; the order decides whether two are open for a moment, and each option keeps the
// order it has always had.
enum class Opening { CloseOthersFirst, ShowFirst };

struct Calculator {
    ui::Control option; // the menu's option that opens it, in the menu's tab order
    const calculator_window::Definition* definition;
    Opening opening;

    const ui::FormLayout& window() const { return definition->window; }
};

// The menu's options stand one under another, in the order of the rows below.
constexpr ui::Twips optionPlace(int row) { return {720, 1320 + 600 * row, 1575, 495}; }

inline constexpr ui::ControlName kSettlingVelocityOption{"Option1"};
inline constexpr ui::ControlName kFeretDiameterOption{"Option2"};
inline constexpr ui::ControlName kSphereDivisionOption{"Option3"};

// clang-format off
inline constexpr Calculator kCalculators[] = {
    // option: name         kind                    caption         place           calculator, opening
    {{kSettlingVelocityOption, ui::Kind::OptionButton, "沈降速度計算", optionPlace(0)}, &settling::kCalculator, Opening::CloseOthersFirst},
    {{kFeretDiameterOption,    ui::Kind::OptionButton, "定方向径計算", optionPlace(1)}, &feret::kCalculator,    Opening::ShowFirst},
    {{kSphereDivisionOption,   ui::Kind::OptionButton, "球の分割",     optionPlace(2)}, &sphere::kCalculator,   Opening::ShowFirst},
};
// clang-format on

// The row of the calculator with that window.
const Calculator& calculatorWith(const ui::FormLayout& window);
// The row of the calculator whose window has that object name ("Form3"); null for none.
const Calculator* calculatorNamed(std::string_view windowName);

} // namespace app
