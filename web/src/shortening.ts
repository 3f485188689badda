// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What is drawn is the number: a value too long for its control shows fewer digits, its
// exponent kept and an ellipsis where digits were dropped (the core's rule), never cut off.
// A narrow control first takes a smaller size of its face, down to two thirds, to show three
// significant digits, as the desktop's fields do.

import type {Core} from './tables.js';
import type {Shown} from './window.js';

const measuring = document.createElement('canvas').getContext('2d')!;
const kDigitsWanted = 3;
const kSizes = [1, 0.9, 0.8, 0.73, 0.66];

// Whether the text fits inside the control, its padding and border aside.
export function fits(element: HTMLElement, text: string, scale = 1): boolean {
  const style = getComputedStyle(element);
  const size = parseFloat(element.dataset.fontSize ?? style.fontSize) * scale;
  measuring.font = `${style.fontStyle} ${style.fontWeight} ${size}px ${style.fontFamily}`;
  const room = element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 1;
  return measuring.measureText(text).width <= room;
}

// The significant digits a shortened text still shows: "0.52…" two, "9.24…E-11" three.
function significantDigits(text: string): number {
  const mantissa = text.split(/[Ee]/)[0];
  return mantissa.replace(/\D/g, '').replace(/^0+/, '').length;
}

function shortenedAt(shown: Shown, core: Core, scale: number): string {
  let text = shown.value;
  for (let characters = text.length - 1; characters >= 1 && !fits(shown.element, text, scale); --characters) {
    const shorter = core.shortenedTo(shown.value, characters);
    if (shorter === shown.value) break;  // not a number: shown as it is
    text = shorter;
  }
  return text;
}

export function showShortened(shown: Shown, core: Core): void {
  const element = shown.element;
  element.dataset.fontSize ??= getComputedStyle(element).fontSize;
  let scale = 1;
  let text = shortenedAt(shown, core, 1);
  for (const smaller of kSizes.slice(1)) {
    if (text === shown.value || significantDigits(text) >= kDigitsWanted) break;
    scale = smaller;
    text = shortenedAt(shown, core, smaller);
  }
  element.style.fontSize = `${parseFloat(element.dataset.fontSize) * scale}px`;
  if (element instanceof HTMLInputElement)
    element.value = text;
  else
    element.textContent = text;
}

// The whole text at the control's own size, as while it is edited.
export function showWhole(shown: Shown): void {
  if (shown.element.dataset.fontSize) shown.element.style.fontSize = shown.element.dataset.fontSize;
  // Only where it differs: writing a field's value moves its caret.
  if (shown.element instanceof HTMLInputElement) {
    if (shown.element.value !== shown.value) shown.element.value = shown.value;
  } else {
    shown.element.textContent = shown.value;
  }
}
