// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's changes, as its model hands them over, applied to the page one by one.

import {announce} from './announcer.js';
import type {Change, Core, PageWindow, Sheet} from './protocol.js';
import {draw, shortened} from './shortening.js';
import type {PageForm, Shown} from './window.js';

// What a window does with the changes that reach beyond its controls.
export interface ChangeListener {
  message(text: string): void;
  record(sheet: Sheet): void;
  run(run: number): void;
  busy(busy: boolean): void;
  tip(shown: Shown): void;
}

export class ChangeApplier {
  constructor(
      private readonly form: PageForm,
      private readonly window: PageWindow,
      private readonly core: Core,
      private readonly listener: ChangeListener,
  ) {}

  // Applies a call's changes; a control drawn anew tells the model whether it is shortened,
  // which may change its tip.
  apply(json: string): void {
    const redrawn: Shown[] = [];
    for (const change of JSON.parse(json) as Change[]) {
      switch (change.do) {
        case 'written': {
          const shown = this.shown(change.control);
          if (this.write(shown, change.value)) redrawn.push(shown);
          if (change.spoken) announce(change.spoken);
          break;
        }
        case 'line':
          this.appendLine(this.shown(change.control), change.value);
          if (change.spoken) announce(change.spoken);
          break;
        case 'cleared': {
          const shown = this.shown(change.control);
          shown.element.replaceChildren();
          shown.value = '';
          shown.drawn = '';
          break;
        }
        case 'tip': {
          const shown = this.shown(change.control);
          shown.element.title = change.tip;
          if (shown.element.tagName === 'OUTPUT') shown.element.setAttribute('aria-label', change.spokenName);
          this.listener.tip(shown);
          break;
        }
        case 'message':
          this.listener.message(change.value);
          break;
        case 'record':
          this.listener.record(change.sheet);
          break;
        case 'run':
          this.listener.run(change.run);
          break;
        case 'enabled':
          (this.shown(change.control).element as HTMLButtonElement).disabled = !change.enabled;
          break;
        case 'busy':
          this.listener.busy(change.busy);
          break;
      }
    }
    for (const shown of redrawn) this.drawn(shown);
  }

  // Draws the control's value again, and tells the model whether it fits.
  redraw(shown: Shown): void {
    draw(shown, this.core);
    this.drawn(shown);
  }

  private drawn(shown: Shown): void {
    if (shown.description) this.apply(this.window.drawn(shown.description.name, shortened(shown)));
  }

  private shown(name: string): Shown {
    const shown = this.form.controls.get(name);
    if (!shown) throw new Error(`${this.form.table.name} has no control ${name}`);
    return shown;
  }

  // Whether the face was drawn anew: not while the student edits the control.
  private write(shown: Shown, value: string): boolean {
    shown.value = value;
    shown.written = true;
    if (shown.element instanceof HTMLInputElement)
      shown.element.value = value;
    else
      shown.element.textContent = value;
    if (document.activeElement === shown.element) return false;
    draw(shown, this.core);
    return true;
  }

  private appendLine(shown: Shown, line: string): void {
    const row = document.createElement('div');
    row.textContent = line;
    shown.element.append(row);
    shown.element.scrollTop = shown.element.scrollHeight;
  }
}
