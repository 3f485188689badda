// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What is drawn is the number: a value too long for its control shows fewer digits, its
// exponent kept and an ellipsis where digits were dropped (the core's rule), never cut off.

import type { Core } from './tables.js';
import type { Shown } from './window.js';

const measuring = document.createElement('canvas').getContext('2d')!;

// Whether the text fits inside the control, its padding and border aside.
export function fits(element: HTMLElement, text: string): boolean {
  const style = getComputedStyle(element);
  measuring.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
  const room =
    element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 1;
  return measuring.measureText(text).width <= room;
}

export function showShortened(shown: Shown, core: Core): void {
  let text = shown.value;
  for (let characters = text.length - 1; characters >= 1 && !fits(shown.element, text); --characters) {
    const shorter = core.shortenedTo(shown.value, characters);
    if (shorter === shown.value) break; // not a number: shown as it is
    text = shorter;
  }
  if (shown.element instanceof HTMLInputElement) shown.element.value = text;
  else shown.element.textContent = text;
}
