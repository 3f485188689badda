// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A window of its own beside the calculator, for its help or its charts: named, closed with
// its button or Esc, giving focus back to where it was opened from.

export class SideFrame {
  readonly element: HTMLElement;
  readonly body: HTMLElement;
  private readonly heading: HTMLElement;
  private openedFrom: Element|null = null;

  constructor(className: string) {
    this.element = document.createElement('section');
    this.element.className = `side-panel ${className}`;
    this.element.setAttribute('role', 'dialog');
    this.element.hidden = true;
    const bar = document.createElement('div');
    bar.className = 'title-bar';
    this.heading = document.createElement('h2');
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'title-button';
    close.textContent = '×';
    close.setAttribute('aria-label', '閉じる');
    close.addEventListener('click', () => this.close());
    bar.append(this.heading, close);
    this.body = document.createElement('div');
    this.body.className = 'panel-body';
    this.body.tabIndex = 0;  // scrolled with the keyboard too
    this.element.append(bar, this.body);
    this.element.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.stopPropagation();
        this.close();
      }
    });
    document.body.append(this.element);
  }

  get isOpen(): boolean {
    return !this.element.hidden;
  }

  setTitle(title: string): void {
    this.heading.textContent = title;
    this.element.setAttribute('aria-label', title);
  }

  open(): void {
    if (!this.isOpen) this.openedFrom = document.activeElement;
    this.element.hidden = false;
    this.element.tabIndex = -1;
    this.element.focus();
  }

  close(): void {
    if (!this.isOpen) return;
    this.element.hidden = true;
    if (this.openedFrom instanceof HTMLElement && this.openedFrom.isConnected) this.openedFrom.focus();
  }
}
