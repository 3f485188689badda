// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace ui {

// Makes a widget made with a window as parent a window of its own that belongs to that one: it
// closes when its owner closes, Esc closes it, F1 in it shows the owner's help, and closing
// deletes it.
void makeCompanion(QWidget& window, const QString& title);

// Shows the companion in the free space beside its owner, fitted to it (see placeCompanion),
// or restores it where the desktop minimised it, and brings it forward.
void showBesideOwner(QWidget& window);

} // namespace ui
