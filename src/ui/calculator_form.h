// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/calculator_window.h"
#include "ui/window/form.h"

namespace calculator_window {

// A new window of the calculator with its initial texts, its handlers connected, its help on
// F1 and its companion on Ctrl+G.
ui::Form* create(const Definition& calculator);

} // namespace calculator_window
