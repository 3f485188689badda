// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace web {

// The program's windows as their tables declare them: the menu, and for each calculator its
// option, its window, its buttons' handlers, its companion and its help page.
std::string tablesJson();

} // namespace web
