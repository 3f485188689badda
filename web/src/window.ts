// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A window built from its table: each control a real HTML element at its table's place, named
// as the desktop names it for screen readers.

import {fontFamily, pointsToPixels} from './fonts.js';
import type {Control, Description, Rgb, Twips, WindowTable} from './tables.js';

// 15 twips to a CSS pixel, as 15 twips are a device-independent pixel on the desktop.
export const twipsToPixels = (twips: number): number => twips / 15;

const rgb = (c: Rgb): string => `rgb(${c[0]}, ${c[1]}, ${c[2]})`;

function place(element: HTMLElement, rect: Twips): void {
  element.style.left = `${twipsToPixels(rect[0])}px`;
  element.style.top = `${twipsToPixels(rect[1])}px`;
  element.style.width = `${twipsToPixels(rect[2])}px`;
  element.style.height = `${twipsToPixels(rect[3])}px`;
}

function style(element: HTMLElement, control: Control): void {
  place(element, control.rect);
  element.style.fontFamily = fontFamily(control.font.family);
  if (control.font.points > 0) element.style.fontSize = `${pointsToPixels(control.font.points)}px`;
  if (control.font.italic) element.style.fontStyle = 'italic';
  if (control.kind === 'Label' || control.kind === 'TextBox') element.style.textAlign = control.align;
  if (control.foreground) element.style.color = rgb(control.foreground);
  if (control.background) element.style.backgroundColor = rgb(control.background);
}

// A window's size on the page, its title bar and frame included.
export const kTitleBarPixels = 26;
export const kFramePixels = 2;
export function outerSize(table: WindowTable): {width: number; height: number} {
  return {
    width: twipsToPixels(table.client[2]) + 2 * kFramePixels,
    height: twipsToPixels(table.client[3]) + kTitleBarPixels + 2 * kFramePixels,
  };
}

// What a described control shows and adds to its tip.
export interface Shown {
  element: HTMLElement;
  description?: Description;
  value: string;     // the whole text, also where the control shows it shortened
  written: boolean;  // by a handler, not typed
  note: string;
}

export class PageForm {
  readonly element: HTMLElement;
  readonly client: HTMLElement;
  readonly titleBar: HTMLElement;
  readonly controls = new Map<string, Shown>();

  constructor(readonly table: WindowTable) {
    this.element = document.createElement('section');
    this.element.className = 'window';
    this.element.dataset.name = table.name;
    this.element.setAttribute('aria-label', table.caption);
    this.titleBar = document.createElement('div');
    this.titleBar.className = 'title-bar';
    const title = document.createElement('h2');
    title.textContent = table.caption;
    this.titleBar.append(title);
    this.client = document.createElement('div');
    this.client.className = 'client';
    this.client.style.width = `${twipsToPixels(table.client[2])}px`;
    this.client.style.height = `${twipsToPixels(table.client[3])}px`;
    this.element.append(this.titleBar, this.client);
    for (const control of table.controls) this.add(control);
  }

  // A small button in the title bar, for what a key does on the desktop (F1, Ctrl+G).
  addTitleButton(label: string, symbol: string, keys: string, action: () => void): HTMLButtonElement {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'title-button';
    button.textContent = symbol;
    button.setAttribute('aria-label', label);
    button.setAttribute('aria-keyshortcuts', keys);
    button.title = `${label} (${keys})`;
    button.addEventListener('click', action);
    this.titleBar.append(button);
    return button;
  }

  description(name: string): Description|undefined {
    return this.table.descriptions.find((d) => d.name === name);
  }

  control(name: string): HTMLElement {
    const shown = this.controls.get(name);
    if (!shown) throw new Error(`${this.table.name} has no control ${name}`);
    return shown.element;
  }

  private add(control: Control): void {
    const description = this.description(control.name);
    let element: HTMLElement;
    switch (control.kind) {
      case 'TextBox': {
        const input = document.createElement('input');
        input.type = 'text';
        input.value = control.caption;
        input.autocomplete = 'off';
        input.spellcheck = false;
        element = input;
        break;
      }
      case 'CommandButton':
        element = document.createElement('button');
        (element as HTMLButtonElement).type = 'button';
        element.textContent = control.caption;
        break;
      case 'OptionButton': {
        element = document.createElement('label');
        const radio = document.createElement('input');
        radio.type = 'radio';
        radio.name = `${this.table.name}-options`;
        element.append(radio, control.caption);
        break;
      }
      case 'RichTextBox':
        element = document.createElement('div');
        element.setAttribute('role', 'log');
        element.tabIndex = 0;
        break;
      default:
        // A described label shows a result: it can be reached with Tab and is read out.
        element = document.createElement(description ? 'output' : 'div');
        element.textContent = control.caption;
        if (description) element.tabIndex = 0;
    }
    element.classList.add('control', control.kind);
    element.dataset.name = control.name;
    style(element, control);
    if (description) element.setAttribute('aria-label', description.accessibleName);
    this.client.append(element);
    this.controls.set(control.name, {element, description, value: control.caption, written: false, note: ''});
  }
}
