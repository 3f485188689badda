// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What is drawn is the number. A control keeps its whole text as its value, for Copy and for
// screen readers; what it draws is a face laid over it: the text where it fits; else a result
// with fewer digits, its exponent kept and an ellipsis where digits were dropped (the core's
// rule), first in a smaller size of its face, down to two thirds, to show three significant
// digits, as the desktop's fields do; any other text its start and an ellipsis. Never a cut
// glyph. The room is measured on the face, a plain box the same in every engine.

import type {Core} from './protocol.js';
import type {Face, Shown} from './window.js';

// The sizes tried, down to the core's smallest.
const kSteps = [1, 0.9, 0.8, 0.73];

// Whether the text, drawn at scale times the control's size, fits inside the face.
function fits(face: Face, text: string, scale: number): boolean {
  const {box, sample} = face;
  if (face.fontPixels) box.style.fontSize = `${face.fontPixels * scale}px`;
  sample.textContent = text;
  // The windows are scaled as a whole; what counts is the room in the table's own pixels.
  const zoom = box.getBoundingClientRect().width / box.offsetWidth;
  const style = getComputedStyle(box);
  const room = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  return sample.getBoundingClientRect().width / zoom <= room;
}

function shortenedAt(shown: Shown, face: Face, core: Core, scale: number): string {
  let text = shown.value;
  for (let characters = text.length - 1; characters >= 1 && !fits(face, text, scale); --characters) {
    const shorter = core.shortenedTo(shown.value, characters);
    if (shorter === shown.value) break;  // not a number
    text = shorter;
  }
  return text;
}

// Draws the control's value on its face; where the face cannot be measured yet (the window
// is not on the page), the whole text, until it is drawn again.
export function draw(shown: Shown, core: Core): void {
  const face = shown.face;
  if (!face) return;
  const {box, sample} = face;
  const value = shown.value;
  box.classList.remove('elided');
  let scale = 1;
  let text = value;
  if (box.offsetWidth > 0) face.fontPixels ||= parseFloat(getComputedStyle(shown.element).fontSize);
  if (box.offsetWidth > 0 && !fits(face, value, 1)) {
    if (shown.written) {
      text = shortenedAt(shown, face, core, 1);
      const sizes = [...kSteps.filter((size) => size > core.smallestScale), core.smallestScale];
      for (const smaller of sizes.slice(1)) {
        if (text === value || core.toldDigits(text) >= core.wantedDigits) break;
        scale = smaller;
        text = shortenedAt(shown, face, core, smaller);
      }
    }
    if (!fits(face, text, scale)) {
      // Typed, or no number: its start, and an ellipsis the engine draws where it cuts.
      text = value;
      scale = 1;
      box.classList.add('elided');
    }
  }
  if (face.fontPixels) box.style.fontSize = `${face.fontPixels * scale}px`;
  sample.textContent = text;
  shown.drawn = text;
}

// Whether the control draws less than its whole value.
export function shortened(shown: Shown): boolean {
  return shown.drawn !== shown.value || !!shown.face?.box.classList.contains('elided');
}
