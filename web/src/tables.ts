// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The shapes of what the core hands the page: the program's tables, a click's changes and a
// companion's sheet.

export type Twips = [left: number, top: number, width: number, height: number];
export type Rgb = [number, number, number];

export interface Control {
  name: string;
  kind: 'Label'|'TextBox'|'CommandButton'|'OptionButton'|'RichTextBox';
  caption: string;
  rect: Twips;
  font: {family: string; points: number; italic: boolean};
  align: 'left'|'center'|'right';
  foreground: Rgb|null;
  background: Rgb|null;
}

export interface Description {
  name: string;
  displayName: string;
  accessibleName: string;
  toolTip: string;
  enterClicks: string;
  liveNote: boolean;
}

export interface WindowTable {
  name: string;
  caption: string;
  help: string;
  client: Twips;
  controls: Control[];
  descriptions: Description[];
}

export interface Handler {
  button: string;
  inSteps: boolean;
  mostRuns: number;
}

export interface Calculator {
  option: string;
  window: WindowTable;
  handlers: Handler[];
  companion: {caption: string; command: string; anchor: string};
}

export interface Tables {
  courseName: string;
  end: string;
  menu: WindowTable;
  calculators: Calculator[];
}

export interface Change {
  do: 'text'|'caption'|'line'|'clear'|'note'|'message'|'kept'|'run';
  control?: string;
  value?: string;
  run?: number;
}

// A place along an axis: 0 at its low end, 1 at its high end; null where it cannot be shown.
export type Place = number|null;

export interface Axis {
  title: string;
  logarithmic: boolean;
  ticks: {at: Place; label: string; decade: number}[];
}

export interface Series {
  kind: 'points'|'line'|'curve'|'band'|'markers'|'region'|'guide';
  name: string;
  tone: 'ink'|'accent'|'contrast';
  shape: 'circle'|'square'|'triangle'|'diamond';
  dashed: boolean;
  legend: boolean;
  points: [Place, Place][];
  lower: [Place, Place][];
}

export interface Chart {
  title: string;
  heading: string;
  figureName: string;
  figure: string;
  empty: string;
  words: string;
  x: Axis;
  y: Axis;
  series: Series[];
}

export interface Sheet {
  charts: Chart[];
  columns: string[];
  rows: string[][];
}

// The module built from the C++ core.
export interface PageWindow {
  type(textBox: string, text: string): void;
  click(button: string): string;
  step(run: number, steps: number): boolean;
  finish(run: number): string;
  stop(run: number): void;
  liveNote(control: string): string;
  sheet(): string;
  delete(): void;
}

export interface Core {
  tables(): string;
  shortenedTo(text: string, characters: number): string;
  PageWindow: {open(name: string): PageWindow|null};
}
