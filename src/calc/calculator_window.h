// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/window/layout.h"
#include "ui/window/panel.h"

#include <memory>

#include <span>
#include <string_view>

// What every calculator window has in common.
namespace calculator_window {

// Directly to the right of the menu, whose client area ends at 1995 + 3000 twips.
inline constexpr ui::Twips kClient{4995, 1005, 6000, 6000};

// The font of the input fields and of most captions.
inline constexpr ui::Font kFieldFont{"ＭＳ Ｐゴシック", 15.75};

namespace message {
// The result would not fit in a double.
inline constexpr std::string_view kValuesTooLarge = "値が大きすぎて計算できません。";
} // namespace message

// What a calculator's window is: its table, what its buttons do, and the companion that
// shows why its results are what they are, drawn from the record the window keeps.
struct Definition {
    const ui::FormLayout& window;
    std::span<const ui::ClickHandler> handlers;
    ui::CompanionLayout companion;
    std::unique_ptr<ui::Kept> (*keep)();
};

} // namespace calculator_window
