// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/window/form.h"
#include "contract/layout.h"
#include "contract/panel.h"

#include <span>

namespace ui {

// A new window with the initial texts of its table and each handler connected to its button.
// A run in steps lets the window system process events before each step, so a click or Enter
// during a run starts another inside it, each run ending before the one it interrupted; Esc
// in the window stops them all, and so does closing it.
Form* createForm(const FormLayout& layout, std::span<const ClickHandler> handlers);

} // namespace ui
