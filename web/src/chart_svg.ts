// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's one painter: any chart the core describes, drawn as SVG. Every place along an
// axis comes from the core; the painter only scales them to the plot.

import type {Axis, Chart, Place, Series} from './protocol.js';

const SVG = 'http://www.w3.org/2000/svg';
const kWidth = 560;
const kHeight = 360;
const plot = {
  left: 70,
  top: 16,
  right: kWidth - 18,
  bottom: kHeight - 52
};
let charts = 0;  // for unique ids

function svg<K extends keyof SVGElementTagNameMap>(
    parent: Element|null, tag: K, attributes: Record<string, string|number> = {}): SVGElementTagNameMap[K] {
  const element = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, String(value));
  parent?.append(element);
  return element;
}

const xAt = (f: number): number => plot.left + f * (plot.right - plot.left);
const yAt = (f: number): number => plot.bottom - f * (plot.bottom - plot.top);
const tone = (t: Series['tone']): string => `var(--${t})`;

// A line through the points the axes can show; one they cannot show breaks it.
function pathThrough(points: [Place, Place][]): string {
  let d = '';
  let broken = true;
  for (const [x, y] of points) {
    if (x === null || y === null) {
      broken = true;
      continue;
    }
    d += `${broken ? 'M' : 'L'}${xAt(x).toFixed(2)},${yAt(y).toFixed(2)}`;
    broken = false;
  }
  return d;
}

function mark(shape: Series['shape'], x: number, y: number, r: number, colour: string, parent: Element): void {
  const common = {fill: colour, stroke: 'var(--paper)', 'stroke-width': 1};
  switch (shape) {
    case 'square':
      svg(parent, 'rect', {x: x - r, y: y - r, width: 2 * r, height: 2 * r, ...common});
      break;
    case 'triangle':
      svg(parent, 'polygon', {points: `${x},${y - r} ${x + r},${y + r} ${x - r},${y + r}`, ...common});
      break;
    case 'diamond':
      svg(parent, 'polygon', {points: `${x},${y - r} ${x + r},${y} ${x},${y + r} ${x - r},${y}`, ...common});
      break;
    default:
      svg(parent, 'circle', {cx: x, cy: y, r, ...common});
  }
}

function label(
    axis: Axis, tick: Axis['ticks'][number], at: {x: number; y: number; anchor: string}, parent: Element): void {
  const text = svg(parent, 'text', {x: at.x, y: at.y, 'text-anchor': at.anchor, class: 'tick'});
  // A decade is 10 with a raised exponent, as the desktop draws it.
  if (axis.logarithmic && tick.label !== '1' && tick.label !== '10') {
    text.append('10');
    const power = svg(text, 'tspan', {dy: -6, 'font-size': '75%'});
    power.textContent = String(tick.decade);
  } else {
    text.textContent = tick.label;
  }
}

function drawAxes(chart: Chart, parent: Element): void {
  svg(parent, 'rect',
      {x: plot.left, y: plot.top, width: plot.right - plot.left, height: plot.bottom - plot.top, class: 'frame'});
  for (const tick of chart.x.ticks) {
    if (tick.at === null || tick.at < -1e-9 || tick.at > 1 + 1e-9) continue;
    const x = xAt(tick.at);
    if (tick.label) svg(parent, 'line', {x1: x, y1: plot.top, x2: x, y2: plot.bottom, class: 'grid'});
    svg(parent, 'line', {x1: x, y1: plot.bottom, x2: x, y2: plot.bottom + (tick.label ? 6 : 3), class: 'axis'});
    if (tick.label) label(chart.x, tick, {x, y: plot.bottom + 20, anchor: 'middle'}, parent);
  }
  for (const tick of chart.y.ticks) {
    if (tick.at === null || tick.at < -1e-9 || tick.at > 1 + 1e-9) continue;
    const y = yAt(tick.at);
    if (tick.label) svg(parent, 'line', {x1: plot.left, y1: y, x2: plot.right, y2: y, class: 'grid'});
    svg(parent, 'line', {x1: plot.left - (tick.label ? 5 : 3), y1: y, x2: plot.left, y2: y, class: 'axis'});
    if (tick.label) label(chart.y, tick, {x: plot.left - 8, y: y + 4, anchor: 'end'}, parent);
  }
  const xTitle =
      svg(parent, 'text', {x: (plot.left + plot.right) / 2, y: kHeight - 12, 'text-anchor': 'middle', class: 'title'});
  xTitle.textContent = chart.x.title;
  const yTitle = svg(parent, 'text', {
    x: 0,
    y: 0,
    'text-anchor': 'middle',
    class: 'title',
    transform: `translate(16 ${(plot.top + plot.bottom) / 2}) rotate(-90)`,
  });
  yTitle.textContent = chart.y.title;
}

function drawSeries(series: Series, regionIndex: number, parent: Element): void {
  const colour = tone(series.tone);
  const dash = series.dashed ? '6 4' : 'none';
  switch (series.kind) {
    case 'region': {
      const [from, to] = series.points;
      if (!from || !to) return;
      const left = Math.max(plot.left, from[0] === null ? plot.left : xAt(from[0]));
      const right = Math.min(plot.right, to[0] === null ? plot.left : xAt(to[0]));
      if (!(right > left)) return;
      svg(parent, 'rect', {
        x: left,
        y: plot.top,
        width: right - left,
        height: plot.bottom - plot.top,
        fill: 'var(--ink)',
        'fill-opacity': regionIndex % 2 === 0 ? 0.05 : 0.11
      });
      const name =
          svg(parent, 'text', {x: (left + right) / 2, y: plot.top + 14, 'text-anchor': 'middle', class: 'region'});
      name.textContent = series.name;
      return;
    }
    case 'guide': {
      const x = series.points[0]?.[0];
      if (x === null || x === undefined) return;
      svg(parent, 'line', {
        x1: xAt(x),
        y1: plot.top,
        x2: xAt(x),
        y2: plot.bottom,
        stroke: colour,
        'stroke-width': 1.5,
        'stroke-dasharray': '6 4'
      });
      const name = svg(parent, 'text', {x: xAt(x) + 4, y: plot.top + 28, class: 'guide'});
      name.textContent = series.name;
      return;
    }
    case 'band': {
      const upper = pathThrough(series.points);
      const lower = pathThrough([...series.lower].reverse()).replace(/^M/, 'L');
      if (upper && lower) svg(parent, 'path', {d: `${upper}${lower}Z`, fill: colour, 'fill-opacity': 0.15});
      for (const edge of [series.points, series.lower])
        svg(parent, 'path',
            {d: pathThrough(edge), fill: 'none', stroke: colour, 'stroke-width': 1, 'stroke-dasharray': '4 3'});
      return;
    }
    case 'line':
    case 'curve':
      svg(parent, 'path', {
        d: pathThrough(series.points),
        fill: 'none',
        stroke: colour,
        'stroke-width': series.kind === 'line' ? 2.5 : 1.5,
        'stroke-dasharray': dash
      });
      return;
    default:
      for (const [x, y] of series.points) {
        if (x === null || y === null || x < 0 || x > 1 || y < 0 || y > 1) continue;
        mark(series.shape, xAt(x), yAt(y), series.kind === 'markers' ? 6 : 3, colour, parent);
      }
  }
}

function legend(chart: Chart): HTMLElement {
  const list = document.createElement('ul');
  list.className = 'legend';
  for (const series of chart.series.filter((s) => s.legend)) {
    const item = document.createElement('li');
    const key = svg(item, 'svg', {width: 26, height: 14, 'aria-hidden': 'true'});
    if (series.kind === 'points' || series.kind === 'markers')
      mark(series.shape, 13, 7, series.kind === 'markers' ? 6 : 3, tone(series.tone), key);
    else
      svg(key, 'line', {
        x1: 1,
        y1: 7,
        x2: 25,
        y2: 7,
        stroke: tone(series.tone),
        'stroke-width': series.kind === 'line' ? 2.5 : 1.5,
        'stroke-dasharray': series.dashed || series.kind === 'band' ? '6 4' : 'none'
      });
    item.append(series.name);
    list.append(item);
  }
  return list;
}

// The chart as a figure: the SVG, named and described for a screen reader, and its legend.
export function drawChart(chart: Chart): HTMLElement {
  const id = `chart-${++charts}`;
  const figure = document.createElement('figure');
  figure.className = 'chart';
  const picture = svg(null, 'svg', {
    viewBox: `0 0 ${kWidth} ${kHeight}`,
    role: 'img',
    'aria-labelledby': `${id}-title ${id}-words`,
  });
  svg(picture, 'title', {id: `${id}-title`}).textContent = chart.title;
  svg(picture, 'desc', {id: `${id}-words`}).textContent = chart.words;
  const clip = svg(picture, 'clipPath', {id: `${id}-clip`});
  svg(clip, 'rect', {x: plot.left, y: plot.top, width: plot.right - plot.left, height: plot.bottom - plot.top});
  drawAxes(chart, picture);
  const inside = svg(picture, 'g', {'clip-path': `url(#${id}-clip)`});
  let regions = 0;
  for (const series of chart.series) drawSeries(series, series.kind === 'region' ? regions++ : 0, inside);
  if (chart.series.length === 0 && chart.empty) {
    const empty = svg(
        picture, 'text',
        {x: (plot.left + plot.right) / 2, y: (plot.top + plot.bottom) / 2, 'text-anchor': 'middle', class: 'empty'});
    empty.textContent = chart.empty;
  }
  // The heading in HTML, where a long one wraps rather than being cut.
  const heading = document.createElement('figcaption');
  heading.textContent = chart.figure ? `${chart.heading}　${chart.figureName} = ${chart.figure}` : chart.heading;
  figure.append(heading, picture, legend(chart));
  return figure;
}
