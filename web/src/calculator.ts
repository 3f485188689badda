// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A calculator's window on the page: a view of its model in the core. What the student types
// and clicks goes to the model; the changes it hands back are applied (changes.ts), and the
// runs it starts are stepped (runs.ts).

import {ChangeApplier} from './changes.js';
import {Explanation} from './explanation.js';
import {messageOpen, showMessage} from './message.js';
import type {Calculator, Core, PageWindow, Sheet} from './protocol.js';
import {RunDriver} from './runs.js';
import {PageForm, type Shown} from './window.js';

// The key code of a key an input method takes.
const kComposingKey = 229;

export class CalculatorWindow {
  readonly form: PageForm;
  // What the companion draws: the record's sheet as the model last handed it.
  sheet: Sheet = {charts: [], columns: [], rows: []};
  onRecordChanged: () => void = () => {};
  private readonly core: PageWindow;
  private readonly changes: ChangeApplier;
  private readonly runs: RunDriver;
  private readonly explanation: Explanation;
  // Esc's button, for screens without keys, there while runs go.
  private readonly stopButton: HTMLButtonElement;
  private closed = false;

  constructor(readonly calculator: Calculator, coreModule: Core, courseName: string) {
    const core = coreModule.PageWindow.open(calculator.window.name);
    if (!core) throw new Error(`no calculator ${calculator.window.name}`);
    this.core = core;
    this.form = new PageForm(calculator.window);
    this.stopButton = this.form.addTitleButton('計算を止める', '停止', 'Escape', () => this.stopRuns());
    this.stopButton.classList.add('stop');
    this.stopButton.hidden = true;
    this.explanation = new Explanation(this.form);
    this.runs = new RunDriver(core, messageOpen, (changes) => this.changes.apply(changes));
    this.changes = new ChangeApplier(this.form, core, coreModule, {
      message: (text) => showMessage(courseName, text, () => this.runs.drive()),
      record: (sheet) => {
        this.sheet = sheet;
        this.onRecordChanged();
      },
      run: () => this.runs.drive(),
      busy: (busy) => this.showBusy(busy),
      tip: (shown) => this.explanation.refresh(shown),
    });
    for (const [name, shown] of this.form.controls) this.connect(name, shown);
    this.changes.apply(core.opened());
  }

  // Draws every field and result again, as once the window is on the page or a face has loaded.
  redraw(): void {
    for (const shown of this.form.controls.values()) {
      if (document.activeElement !== shown.element) this.changes.redraw(shown);
    }
  }

  close(): void {
    this.closed = true;
    this.runs.close();
    this.core.stopRuns();
    // Removed first: a field that had the focus loses it now, while the core still answers.
    this.form.element.remove();
    this.core.delete();
  }

  // Esc: every run of the window stops, and none writes a result. False when none went.
  stopRuns(): boolean {
    if (this.closed || this.core.latestRun() === 0) return false;
    this.changes.apply(this.core.stopRuns());
    return true;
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
        this.changes.redraw(shown);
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
    if (this.calculator.handlers.some((h) => h.button === name))
      element.addEventListener('click', () => this.click(name));
  }

  private typed(name: string, input: HTMLInputElement): void {
    const shown = this.form.controls.get(name)!;
    shown.value = input.value;
    shown.written = false;
    this.changes.apply(this.core.type(name, input.value));
    if (document.activeElement !== input) this.changes.redraw(shown);
  }

  private click(button: string): void {
    if (this.closed || messageOpen()) return;
    this.changes.apply(this.core.click(button));
  }

  private showBusy(busy: boolean): void {
    this.stopButton.hidden = !busy;
    this.form.element.classList.toggle('busy', busy);
    this.form.element.setAttribute('aria-busy', String(busy));
  }
}
