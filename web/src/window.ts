// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A window built from its table: each control a real HTML element at its table's place, named
// as the desktop names it for screen readers.

import {fontFamily, pointsToPixels} from './fonts.js';
import type {Control, Description, Rgb, Twips, WindowTable} from './protocol.js';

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

// What a field or result draws, laid over it: the control keeps its whole text.
export interface Face {
  box: HTMLElement;
  sample: HTMLElement;  // the text drawn
  fontPixels: number;   // the control's own size, once it is on the page
}

// What a described control shows and adds to its tip.
export interface Shown {
  element: HTMLElement;
  description?: Description;
  face?: Face;
  value: string;     // the whole text: the control's own, whatever its face draws
  drawn: string;     // what its face draws
  written: boolean;  // by a handler, not typed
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
    if (keys) button.setAttribute('aria-keyshortcuts', keys);
    button.title = keys ? `${label} (${keys})` : label;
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
        // A result: it can be reached with Tab and is read out.
        element = document.createElement(control.result ? 'output' : 'div');
        element.textContent = control.caption;
        if (control.result) element.tabIndex = 0;
    }
    element.classList.add('control', control.kind);
    element.dataset.name = control.name;
    style(element, control);
    if (description) element.setAttribute('aria-label', description.accessibleName);
    this.client.append(element);
    const face =
        control.kind === 'TextBox' || element.tagName === 'OUTPUT' ? this.addFace(control, element) : undefined;
    const value = control.caption;
    this.controls.set(control.name, {element, description, face, value, drawn: value, written: false});
  }

  // A box at the control's place, in its face and colour, that draws its text; the control's
  // own text is then not seen, but stays whole for Copy and screen readers.
  private addFace(control: Control, element: HTMLElement): Face {
    const box = document.createElement('div');
    box.className = `face ${control.kind}`;
    box.setAttribute('aria-hidden', 'true');
    style(box, control);
    box.style.backgroundColor = '';
    // A field's text stands in the middle of its height, inside its two-pixel frame.
    if (control.kind === 'TextBox') box.style.lineHeight = `${twipsToPixels(control.rect[3]) - 4}px`;
    const sample = document.createElement('span');
    box.append(sample);
    element.classList.add('covered');
    this.client.append(box);
    return {box, sample, fontPixels: 0};
  }
}
