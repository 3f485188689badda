// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The charts (and table) that show why a calculator's results are what they are; they follow
// the record the window keeps while they are open.

import type {CalculatorWindow} from './calculator.js';
import {drawChart} from './chart_svg.js';
import {SideFrame} from './side_frame.js';
import type {ChartStyle, Sheet} from './protocol.js';

export class Companion {
  constructor(private readonly style: ChartStyle) {}

  private readonly side = new SideFrame('companion');
  private window: CalculatorWindow|null = null;

  follow(window: CalculatorWindow|null): void {
    this.window = window;
    if (!window) return this.side.close();
    this.side.setTitle(window.calculator.companion.caption);
    window.onRecordChanged = () => this.refresh();
    this.refresh();
  }

  open(): void {
    if (!this.window) return;
    this.side.open();
    this.refresh();
  }

  private refresh(): void {
    if (!this.window || !this.side.isOpen) return;  // described anew only while it is shown
    const sheet = this.window.sheet;
    const parts: HTMLElement[] = sheet.charts.map((chart) => drawChart(chart, this.style));
    if (sheet.columns.length > 0) parts.push(table(sheet));
    this.side.body.replaceChildren(...parts);
  }
}

function table(sheet: Sheet): HTMLElement {
  const element = document.createElement('table');
  const head = element.createTHead().insertRow();
  for (const column of sheet.columns) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = column;
    head.append(cell);
  }
  const body = element.createTBody();
  for (const row of sheet.rows) {
    const line = body.insertRow();
    for (const value of row) line.insertCell().textContent = value;
  }
  const wrapper = document.createElement('div');
  wrapper.className = 'sheet-table';
  wrapper.tabIndex = 0;
  wrapper.setAttribute('role', 'region');
  wrapper.setAttribute('aria-label', '表');
  wrapper.append(element);
  return wrapper;
}
