// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A calculator's window on the page: what the student types and clicks goes to the core, and
// the changes its handlers make come back and are applied here, one by one.

import {announce} from './announcer.js';
import {Explanation} from './explanation.js';
import {messageOpen, showMessage} from './message.js';
import {draw, shortened} from './shortening.js';

import type {Calculator, Change, Core, Handler, PageWindow} from './tables.js';
import {PageForm, type Shown} from './window.js';

// How long the page works at a run before it answers the student again.
const kSliceMilliseconds = 8;
const kStepsBetweenClockReads = 256;
// The key code of a key an input method takes.
const kComposingKey = 229;
// How much of a shortened value its tip shows, as the desktop's.
const kTipCharacters = 24;

export class CalculatorWindow {
  readonly form: PageForm;
  private readonly core: PageWindow;
  private readonly explanation: Explanation;
  // Esc's button, for screens without keys, there while runs go.
  private readonly stopButton: HTMLButtonElement;
  // Runs under way, the latest on top: it is stepped until it ends, then the one it
  // interrupted goes on, as runs nest on the desktop.
  private readonly runs: {run: number; handler: Handler}[] = [];
  private driving = false;
  private closed = false;
  onKeptChanged: () => void = () => {};

  constructor(
      readonly calculator: Calculator,
      private readonly coreModule: Core,
      private readonly courseName: string,
  ) {
    const core = coreModule.PageWindow.open(calculator.window.name);
    if (!core) throw new Error(`no calculator ${calculator.window.name}`);
    this.core = core;
    this.form = new PageForm(calculator.window);
    this.stopButton = this.form.addTitleButton('計算を止める', '停止', 'Escape', () => this.stopRuns());
    this.stopButton.classList.add('stop');
    this.stopButton.hidden = true;
    this.explanation = new Explanation(this.form);
    for (const [name, shown] of this.form.controls) this.connect(name, shown);
    for (const shown of this.form.controls.values()) this.refreshTip(shown);
  }

  // Draws every field and result again, as once the window is on the page or a face has loaded.
  redraw(): void {
    for (const shown of this.form.controls.values()) {
      if (document.activeElement !== shown.element) draw(shown, this.coreModule);
      this.refreshTip(shown);
    }
  }

  close(): void {
    this.closed = true;
    for (const {run} of this.runs) this.core.stop(run);
    this.runs.length = 0;
    // Removed first: a field that had the focus loses it now, while the core still answers.
    this.form.element.remove();
    this.core.delete();
  }

  // Esc: every run of the window stops, and none writes a result.
  stopRuns(): boolean {
    if (this.runs.length === 0) return false;
    for (const {run} of this.runs) this.core.stop(run);
    this.runs.length = 0;
    this.updateBusy();
    return true;
  }

  sheet(): string {
    return this.core.sheet();
  }

  // Typed as the student would, as a help page's link fills a field.
  fill(name: string, value: string): void {
    const input = this.form.controls.get(name)?.element;
    if (!(input instanceof HTMLInputElement) || input.readOnly) return;
    input.value = value;
    this.typed(name, input);
  }

  private connect(name: string, shown: Shown): void {
    const {element, description} = shown;
    if (element instanceof HTMLInputElement) {
      element.addEventListener('input', () => this.typed(name, element));
      // Edited, a field shows its own whole text; left, its face draws it again, from its start.
      element.addEventListener('focus', () => {
        element.classList.remove('covered');
        if (shown.face) shown.face.box.hidden = true;
      });
      element.addEventListener('blur', () => {
        if (this.closed) return;
        element.setSelectionRange(0, 0);
        element.classList.add('covered');
        if (shown.face) shown.face.box.hidden = false;
        draw(shown, this.coreModule);
        this.refreshTip(shown);
      });
      if (description?.enterClicks) {
        element.addEventListener('keydown', (event) => {
          // Safari sends the Enter that confirms an input method's text after the
          // composition ends, as key 229: it is the composition's, not a click.
          if (event.key !== 'Enter' || event.isComposing || event.keyCode === kComposingKey) return;
          event.preventDefault();
          const button = this.form.control(description.enterClicks) as HTMLButtonElement;
          if (!button.disabled) button.click();
        });
      }
    }
    const handler = this.calculator.handlers.find((h) => h.button === name);
    if (handler) element.addEventListener('click', () => this.click(handler));
  }

  private typed(name: string, input: HTMLInputElement): void {
    const shown = this.form.controls.get(name)!;
    shown.value = input.value;
    shown.written = false;
    if (document.activeElement !== input) draw(shown, this.coreModule);
    shown.note = '';  // the value it explained is gone
    this.core.type(name, input.value);
    this.refreshTips();
  }

  private click(handler: Handler): void {
    if (this.closed || messageOpen()) return;
    this.apply(this.core.click(handler.button), handler);
  }

  private apply(changes: string, handler?: Handler): void {
    for (const change of JSON.parse(changes) as Change[]) {
      const shown = change.control ? this.form.controls.get(change.control) : undefined;
      switch (change.do) {
        case 'text':
        case 'caption':
          this.write(shown!, change.value!);
          break;
        case 'line':
          this.appendLine(shown!, change.value!);
          break;
        case 'clear':
          shown!.element.replaceChildren();
          shown!.value = '';
          shown!.drawn = '';
          shown!.note = '';
          this.refreshTip(shown!);
          break;
        case 'note':
          shown!.note = change.value!;
          this.refreshTip(shown!);
          break;
        case 'message':
          showMessage(this.courseName, change.value!, () => this.drive());
          break;
        case 'kept':
          this.onKeptChanged();
          break;
        case 'run':
          this.runs.push({run: change.run!, handler: handler!});
          this.updateBusy();
          this.drive();
          break;
      }
    }
    this.refreshTips();
  }

  private write(shown: Shown, value: string): void {
    shown.value = value;
    shown.written = true;
    shown.note = '';
    if (shown.element instanceof HTMLInputElement)
      shown.element.value = value;
    else
      shown.element.textContent = value;
    if (document.activeElement !== shown.element) draw(shown, this.coreModule);
    this.refreshTip(shown);
    if (shown.description && value) announce(`${shown.description.accessibleName}: ${value}`);
  }

  private appendLine(shown: Shown, line: string): void {
    const row = document.createElement('div');
    row.textContent = line;
    shown.element.append(row);
    shown.element.scrollTop = shown.element.scrollHeight;
    shown.note = '';
    if (shown.description) announce(`${shown.description.accessibleName}: ${line}`);
  }

  // The tip as the desktop's: what the control means, a shortened value in full, the line
  // worked out from the window's values now, and the note about the value it shows.
  private refreshTip(shown: Shown): void {
    const d = shown.description;
    if (!d) return;
    const lines = [d.toolTip];
    if (shown.value && shortened(shown)) lines.push(this.coreModule.shortenedTo(shown.value, kTipCharacters));
    if (d.liveNote) lines.push(this.core.liveNote(d.name));
    lines.push(shown.note);
    shown.element.title = lines.filter((line) => line !== '').join('\n');
    if (shown.element.tagName === 'OUTPUT')
      shown.element.setAttribute('aria-label', shown.value ? `${d.accessibleName}: ${shown.value}` : d.accessibleName);
    this.explanation.refresh(shown);
  }

  private refreshTips(): void {
    for (const shown of this.form.controls.values())
      if (shown.description?.liveNote) this.refreshTip(shown);
  }

  private updateBusy(): void {
    this.stopButton.hidden = this.runs.length === 0;
    this.form.element.classList.toggle('busy', this.runs.length > 0);
    this.form.element.setAttribute('aria-busy', String(this.runs.length > 0));
    for (const handler of this.calculator.handlers) {
      if (!handler.inSteps) continue;
      const under = this.runs.filter((r) => r.handler === handler).length;
      (this.form.control(handler.button) as HTMLButtonElement).disabled = under >= handler.mostRuns;
    }
  }

  // Steps the top run for a slice of time, then lets the browser answer clicks and keys.
  private drive(): void {
    if (this.driving || this.closed) return;
    this.driving = true;
    const slice = (): void => {
      this.driving = false;
      if (this.closed || messageOpen() || this.runs.length === 0) return;
      const deadline = performance.now() + kSliceMilliseconds;
      const top = this.runs[this.runs.length - 1];
      let more = true;
      while (more && performance.now() < deadline) more = this.core.step(top.run, kStepsBetweenClockReads);
      if (!more) {
        this.runs.pop();
        this.updateBusy();
        this.apply(this.core.finish(top.run));
      }
      if (this.runs.length > 0) {
        this.driving = true;
        setTimeout(slice, 0);
      }
    };
    setTimeout(slice, 0);
  }
}
