// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Results are read out as they change, as the desktop's screen reader hears them.
export function announce(text: string): void {
  document.getElementById('announcer')!.textContent = text;
}
