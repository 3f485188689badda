// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contract/layout.h"
#include "contract/panel.h"

#include <memory>
#include <span>

namespace calculator_window {

// What a calculator's window is: its table, what its buttons do, and the companion that
// shows why its results are what they are, drawn from the record the window keeps.
struct Definition {
    const ui::FormLayout& window;
    std::span<const ui::ClickHandler> handlers;
    ui::CompanionLayout companion;
    std::unique_ptr<ui::Kept> (*keep)();
};

} // namespace calculator_window
