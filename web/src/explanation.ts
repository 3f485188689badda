// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A control's tip in place, for touch screens, where nothing hovers: while the window's 説明
// button is pressed, the field or result tapped (or reached with Tab) shows its tip under it,
// and a screen reader hears it.

import {announce} from './announcer.js';
import type {PageForm, Shown} from './window.js';

export class Explanation {
  readonly button: HTMLButtonElement;
  private readonly bubble = document.createElement('div');
  private shown: Shown|null = null;

  constructor(private readonly form: PageForm) {
    this.bubble.className = 'explanation';
    this.bubble.id = `${form.table.name}-explanation`;
    this.bubble.setAttribute('role', 'note');
    this.bubble.hidden = true;
    form.element.append(this.bubble);
    this.button = form.addTitleButton('説明を表示', '説明', '', () => this.toggle());
    this.button.setAttribute('aria-pressed', 'false');
    form.client.addEventListener('focusin', (event) => this.follow(event.target));
    form.client.addEventListener('click', (event) => this.follow(event.target));
  }

  get on(): boolean {
    return this.button.getAttribute('aria-pressed') === 'true';
  }

  // The tip changed: the bubble showing it follows.
  refresh(shown: Shown): void {
    if (shown === this.shown) this.show(shown);
  }

  private toggle(): void {
    this.button.setAttribute('aria-pressed', String(!this.on));
    if (!this.on) this.hide();
  }

  private follow(target: EventTarget|null): void {
    if (!this.on || !(target instanceof Element)) return;
    const shown = [...this.form.controls.values()].find((s) => s.description && s.element.contains(target));
    if (shown) this.show(shown);
  }

  private show(shown: Shown): void {
    if (this.shown && this.shown !== shown) this.shown.element.removeAttribute('aria-describedby');
    this.shown = shown;
    const text = shown.element.title;
    if (this.bubble.textContent === text && !this.bubble.hidden) return;
    this.bubble.textContent = text;
    this.bubble.hidden = false;
    // Under the control, inside the window's width.
    const control = shown.element;
    const client = this.form.client;
    this.bubble.style.top = `${client.offsetTop + control.offsetTop + control.offsetHeight + 2}px`;
    this.bubble.style.left =
        `${Math.max(0, Math.min(control.offsetLeft, client.offsetWidth - this.bubble.offsetWidth))}px`;
    control.setAttribute('aria-describedby', this.bubble.id);
    announce(text);
  }

  private hide(): void {
    this.shown?.element.removeAttribute('aria-describedby');
    this.shown = null;
    this.bubble.hidden = true;
  }
}
