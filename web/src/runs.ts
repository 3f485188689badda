// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The runs a window's clicks start, stepped in slices of time so that the page answers
// meanwhile. The model keeps them: the latest is stepped until it ends, then the one it
// interrupted goes on, as runs nest on the desktop.

import type {PageWindow} from './protocol.js';

// How long the page works at a run before it answers the student again.
const kSliceMilliseconds = 8;
const kStepsBetweenClockReads = 256;

export class RunDriver {
  private driving = false;
  private stopped = false;

  constructor(
      private readonly window: PageWindow,
      // Whether the runs must wait, as while a message box is open.
      private readonly waiting: () => boolean,
      // Applies the changes of a run that ended.
      private readonly finished: (changes: string) => void,
  ) {}

  // Steps the runs under way until none is left; again after a wait.
  drive(): void {
    if (this.driving || this.stopped) return;
    this.driving = true;
    setTimeout(() => this.slice(), 0);
  }

  // The window closed: nothing is stepped any more.
  close(): void {
    this.stopped = true;
  }

  private slice(): void {
    this.driving = false;
    if (this.stopped || this.waiting()) return;
    const run = this.window.latestRun();
    if (run === 0) return;
    const deadline = performance.now() + kSliceMilliseconds;
    let more = true;
    while (more && performance.now() < deadline) more = this.window.step(run, kStepsBetweenClockReads);
    if (!more) this.finished(this.window.finish(run));
    this.drive();
  }
}
