// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contract/layout.h"

#include <string_view>

namespace app {

// The course's name: the menu's title, and the title of every message box.
inline constexpr std::string_view kCourseName = "化学工学概論";

// The menu's button that ends the program, besides its options (calculators.h). The string is
// its object name in the window's table.
inline constexpr ui::ControlName kEnd{"Command3"}; // 終了

// The menu's table: the course's name, an option per calculator and 終了.
extern const ui::FormLayout kMenuWindow;

} // namespace app
