// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: the menu beside one calculator, their help and charts, as on the desktop.

import {CalculatorWindow} from './calculator.js';
import {Companion} from './companion.js';
import {Help} from './help.js';
import {messageOpen} from './message.js';
import type {Calculator, Core, Tables} from './protocol.js';
import {PageForm, outerSize} from './window.js';

// @ts-ignore: built by emscripten beside this file
import loadCore from './chemeng-core.js';

// A browser that cannot run the calculators says so rather than show an empty page, whether
// it reports the failed load as an error or as a rejected promise.
function cannotRun(): void {
  document.getElementById('status-line')!.textContent = 'このブラウザでは計算プログラムを動かせません。';
}
window.addEventListener('error', cannotRun);
window.addEventListener('unhandledrejection', cannotRun);
const core = (await (loadCore() as Promise<Core>).catch((error: unknown) => {
  cannotRun();
  throw error;
}));
const tables = JSON.parse(core.tables()) as Tables;
const desktop = document.getElementById('desktop')!;
const menu = new PageForm(tables.menu);
const companion = new Companion(tables.chartStyle);
let calculator: CalculatorWindow|null = null;
const help = new Help((window, field, value) => {
  if (calculator?.form.table.name === window) calculator.fill(field, value);
});

function open(row: Calculator): void {
  calculator?.close();
  calculator = new CalculatorWindow(row, core, tables.courseName);
  const opened = calculator;
  opened.form.addTitleButton('ヘルプ', '?', 'F1', () => help.show(row.window.help));
  opened.form.addTitleButton(row.companion.command, 'グラフ', 'Control+G', () => companion.open());
  desktop.append(opened.form.element);
  opened.redraw();  // measured now that it is on the page
  companion.follow(opened);
  help.close();
  fitToViewport();
  // The first field that takes focus has it, as when a window opens.
  (opened.form.client.querySelector('input, button, [tabindex="0"]') as HTMLElement | null)?.focus();
}

// 終了: a page cannot end itself; it closes the calculator, and the menu is left.
function end(): void {
  calculator?.close();
  calculator = null;
  companion.follow(null);
  help.close();
  for (const radio of menu.client.querySelectorAll<HTMLInputElement>('input[type=radio]')) radio.checked = false;
  fitToViewport();
}

menu.addTitleButton('ヘルプ', '?', 'F1', () => help.show(tables.menu.help));
for (const row of tables.calculators) {
  const radio = menu.control(row.option).querySelector('input')!;
  radio.addEventListener('change', () => radio.checked && open(row));
}
menu.control(tables.end).addEventListener('click', end);
desktop.append(menu.element);

// The window the key was pressed in: the one holding the focus, else the calculator.
function activeHelp(): string {
  const inMenu = menu.element.contains(document.activeElement);
  return !calculator || inMenu ? tables.menu.help : calculator.form.table.help;
}

document.addEventListener('keydown', (event) => {
  if (messageOpen()) return;  // the box answers first, as a modal one does
  if (event.key === 'F1') {
    event.preventDefault();
    help.show(activeHelp());
  } else if (event.key.toLowerCase() === 'g' && event.ctrlKey && calculator) {
    event.preventDefault();
    companion.open();
  } else if (event.key === 'Escape' && calculator?.stopRuns()) {
    event.preventDefault();
  }
});

// The windows at their size, scaled to fill the screen: side by side where it is wide, the
// calculator under the menu where it is tall. The room is the largest calculator's, so the
// scale stays as calculators are opened and closed.
const kGap = 8;
function fitToViewport(): void {
  const portrait = window.innerWidth < window.innerHeight;
  desktop.classList.toggle('stacked', portrait);
  const menuSize = outerSize(tables.menu);
  const sizes = tables.calculators.map((row) => outerSize(row.window));
  const calculatorWidth = Math.max(...sizes.map((size) => size.width));
  const calculatorHeight = Math.max(...sizes.map((size) => size.height));
  const width = portrait ? Math.max(menuSize.width, calculatorWidth) : menuSize.width + kGap + calculatorWidth;
  const height = portrait ? menuSize.height + kGap + calculatorHeight : Math.max(menuSize.height, calculatorHeight);
  // Beside an open help or chart panel where the screen is wide enough for both.
  const panel = document.querySelector<HTMLElement>('.side-panel:not([hidden])');
  const room =
      panel && window.innerWidth >= 2 * panel.offsetWidth ? window.innerWidth - panel.offsetWidth : window.innerWidth;
  const scale = Math.min((room - 2 * kGap) / width, (window.innerHeight - 2 * kGap) / height, 2.5);
  desktop.style.width = `${width}px`;
  desktop.style.height = `${height}px`;
  desktop.style.left = `${Math.max(kGap, (room - width * scale) / 2)}px`;
  desktop.style.top = `${kGap}px`;
  desktop.style.transform = `scale(${scale})`;
  // Message boxes at the windows' scale, readable where the page is projected.
  document.documentElement.style.setProperty('--desktop-scale', String(Math.max(scale, 1)));
  // Tips shown in place no smaller than the page's own text where the windows are shrunk.
  document.documentElement.style.setProperty('--shrunk-by', String(Math.min(scale, 1)));
}
window.addEventListener('resize', fitToViewport);
// A face that arrives late draws its texts at other widths.
document.fonts?.addEventListener('loadingdone', () => calculator?.redraw());
new MutationObserver(fitToViewport).observe(document.body, {subtree: true, attributeFilter: ['hidden']});
fitToViewport();
document.body.classList.add('ready');
(menu.client.querySelector('input') as HTMLElement).focus();

// Offline once loaded: the service worker keeps the page's files.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
