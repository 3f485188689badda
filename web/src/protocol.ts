// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page and the core say to each other: the program's tables, the changes a window's
// model hands over, a companion's sheet, and the calls the core's module offers.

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
  result: boolean;  // a label that shows a result, not a caption
}

export interface Description {
  name: string;
  displayName: string;
  accessibleName: string;
  toolTip: string;
  enterClicks: string;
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
}

export interface Calculator {
  option: string;
  window: WindowTable;
  handlers: Handler[];
  companion: {caption: string; command: string; anchor: string};
}

// How every chart is drawn where its description does not say, as the desktop draws it: widths
// and radii in the chart's pixels, opacities, a dash's pattern, the plot's line a guide is
// named on, an exponent's size and rise.
export interface ChartStyle {
  lineWidth: number;
  curveWidth: number;
  guideWidth: number;
  edgeWidth: number;
  dash: [number, number];
  bandFill: number;
  gridOpacity: number;
  regionFill: [number, number];
  dotRadius: number;
  markerRadius: number;
  markOutline: number;
  guideNameLine: number;
  powerSize: number;
  powerRise: number;
}

export interface Tables {
  courseName: string;
  end: string;
  menu: WindowTable;
  calculators: Calculator[];
  chartStyle: ChartStyle;
}

// A place along an axis: 0 at its low end, 1 at its high end; null where it cannot be shown.
export type Place = number|null;

export interface Axis {
  title: string;
  logarithmic: boolean;
  // A label is its base, then a raised power where it has one ("10", "-3").
  ticks: {at: Place; base: string; power: string}[];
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

// What a window's model tells the page, in the order it happened. spoken is what a screen
// reader says of a value written (empty for none); spokenName a control's name now.
export type Change = {
  do: 'written'; control: string; value: string; spoken: string
}|{
  do: 'line';
  control: string;
  value: string;
  spoken: string
}
|{
  do: 'cleared';
  control: string
}
|{
  do: 'tip';
  control: string;
  tip: string;
  spokenName: string
}
|{
  do: 'message';
  value: string
}
|{
  do: 'record';
  sheet: Sheet
}
|{
  do: 'run';
  run: number
}
|{
  do: 'enabled';
  control: string;
  enabled: boolean
}
|{
  do: 'busy';
  busy: boolean
};

// A window's model in the core's module. Each call that changes it returns its changes as a
// JSON array of Change.
export interface PageWindow {
  opened(): string;
  type(textBox: string, text: string): string;
  click(button: string): string;
  latestRun(): number;
  step(run: number, steps: number): boolean;
  finish(run: number): string;
  stopRuns(): string;
  drawn(control: string, shortened: boolean): string;
  delete(): void;
}

export interface Core {
  tables(): string;
  shortenedTo(text: string, characters: number): string;
  // The significant digits a text tells before any exponent; a shortened number is drawn
  // smaller, down to smallestScale of its size, to tell wantedDigits.
  toldDigits(text: string): number;
  wantedDigits: number;
  smallestScale: number;
  PageWindow: {open(name: string): PageWindow|null};
}
