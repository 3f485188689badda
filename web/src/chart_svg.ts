// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's one painter: any chart the core describes, drawn as SVG. Every place along an
// axis comes from the core; the painter only scales them to the plot.

import type {Axis, Chart, ChartStyle, Place, Series} from './protocol.js';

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

function mark(
    shape: Series['shape'], x: number, y: number, r: number, colour: string, style: ChartStyle, parent: Element): void {
  const common = {fill: colour, stroke: 'var(--ink)', 'stroke-width': style.markOutline};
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

// The label's base, then its power raised (an exponent, as the desktop draws it).
function label(
    tick: Axis['ticks'][number], at: {x: number; y: number; anchor: string}, style: ChartStyle, parent: Element): void {
  const text = svg(parent, 'text', {x: at.x, y: at.y, 'text-anchor': at.anchor, class: 'tick'});
  text.append(tick.base);
  if (!tick.power) return;
  // The ascent of the chart's 12-pixel text is about 0.8 of its size.
  const power = svg(text, 'tspan', {dy: -style.powerRise * 0.8 * 12, 'font-size': `${style.powerSize * 100}%`});
  power.textContent = tick.power;
}

const dashes = (style: ChartStyle): string => style.dash.join(' ');

// A text's width in the chart's 12-pixel text, before it is on the page to be measured: wide
// for Japanese, narrower for Latin.
const roughWidth = (text: string): number => [...text].reduce((w, c) => w + (c.charCodeAt(0) > 0x2000 ? 12 : 7), 0);

function drawAxes(chart: Chart, style: ChartStyle, parent: Element): void {
  const grid = {class: 'grid', 'stroke-opacity': style.gridOpacity, 'stroke-width': style.edgeWidth};
  svg(parent, 'rect',
      {x: plot.left, y: plot.top, width: plot.right - plot.left, height: plot.bottom - plot.top, class: 'frame'});
  for (const tick of chart.x.ticks) {
    if (tick.at === null || tick.at < -1e-9 || tick.at > 1 + 1e-9) continue;
    const x = xAt(tick.at);
    if (tick.base) svg(parent, 'line', {x1: x, y1: plot.top, x2: x, y2: plot.bottom, ...grid});
    svg(parent, 'line', {x1: x, y1: plot.bottom, x2: x, y2: plot.bottom + (tick.base ? 6 : 3), class: 'axis'});
    if (tick.base) label(tick, {x, y: plot.bottom + 20, anchor: 'middle'}, style, parent);
  }
  for (const tick of chart.y.ticks) {
    if (tick.at === null || tick.at < -1e-9 || tick.at > 1 + 1e-9) continue;
    const y = yAt(tick.at);
    if (tick.base) svg(parent, 'line', {x1: plot.left, y1: y, x2: plot.right, y2: y, ...grid});
    svg(parent, 'line', {x1: plot.left - (tick.base ? 5 : 3), y1: y, x2: plot.left, y2: y, class: 'axis'});
    if (tick.base) label(tick, {x: plot.left - 8, y: y + 4, anchor: 'end'}, style, parent);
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

function drawSeries(series: Series, regionIndex: number, style: ChartStyle, parent: Element): void {
  const colour = tone(series.tone);
  const dash = series.dashed ? dashes(style) : 'none';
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
        'fill-opacity': style.regionFill[regionIndex % 2]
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
        'stroke-width': style.guideWidth,
        'stroke-dasharray': dashes(style)
      });
      // Beside the line, on the side with room, on the plot's guideNameLine-th line of 14 pixels.
      const name = svg(parent, 'text', {x: xAt(x) + 4, y: plot.top + 14 * style.guideNameLine, class: 'guide'});
      name.textContent = series.name;
      if (xAt(x) + 4 + roughWidth(series.name) > plot.right) {
        name.setAttribute('x', String(xAt(x) - 4));
        name.setAttribute('text-anchor', 'end');
      }
      return;
    }
    case 'band': {
      const upper = pathThrough(series.points);
      const lower = pathThrough([...series.lower].reverse()).replace(/^M/, 'L');
      if (upper && lower) svg(parent, 'path', {d: `${upper}${lower}Z`, fill: colour, 'fill-opacity': style.bandFill});
      for (const edge of [series.points, series.lower]) {
        svg(parent, 'path', {
          d: pathThrough(edge),
          fill: 'none',
          stroke: colour,
          'stroke-width': style.edgeWidth,
          'stroke-dasharray': dashes(style)
        });
      }
      return;
    }
    case 'line':
    case 'curve':
      svg(parent, 'path', {
        d: pathThrough(series.points),
        fill: 'none',
        stroke: colour,
        'stroke-width': series.kind === 'line' ? style.lineWidth : style.curveWidth,
        'stroke-dasharray': dash
      });
      return;
    default:
      for (const [x, y] of series.points) {
        if (x === null || y === null || x < 0 || x > 1 || y < 0 || y > 1) continue;
        mark(
            series.shape, xAt(x), yAt(y), series.kind === 'markers' ? style.markerRadius : style.dotRadius, colour,
            style, parent);
      }
  }
}

function legend(chart: Chart, style: ChartStyle): HTMLElement {
  const list = document.createElement('ul');
  list.className = 'legend';
  for (const series of chart.series.filter((s) => s.legend)) {
    const item = document.createElement('li');
    const key = svg(item, 'svg', {width: 26, height: 14, 'aria-hidden': 'true'});
    if (series.kind === 'points' || series.kind === 'markers') {
      mark(
          series.shape, 13, 7, Math.min(14 * 0.6, series.kind === 'markers' ? style.markerRadius : style.dotRadius),
          tone(series.tone), style, key);
    } else if (series.kind === 'band') {
      svg(key, 'rect', {x: 1, y: 1, width: 24, height: 12, fill: tone(series.tone), 'fill-opacity': style.bandFill});
      for (const y of [1, 13]) {
        svg(key, 'line', {
          x1: 1,
          y1: y,
          x2: 25,
          y2: y,
          stroke: tone(series.tone),
          'stroke-width': style.edgeWidth,
          'stroke-dasharray': dashes(style)
        });
      }
    } else {
      svg(key, 'line', {
        x1: 1,
        y1: 7,
        x2: 25,
        y2: 7,
        stroke: tone(series.tone),
        'stroke-width': series.kind === 'line' ? style.lineWidth : style.curveWidth,
        'stroke-dasharray': series.dashed ? dashes(style) : 'none'
      });
    }
    item.append(series.name);
    list.append(item);
  }
  return list;
}

// The chart as a figure: the SVG, named and described for a screen reader, and its legend.
export function drawChart(chart: Chart, style: ChartStyle): HTMLElement {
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
  drawAxes(chart, style, picture);
  const inside = svg(picture, 'g', {'clip-path': `url(#${id}-clip)`});
  let regions = 0;
  for (const series of chart.series) drawSeries(series, series.kind === 'region' ? regions++ : 0, style, inside);
  if (chart.series.length === 0 && chart.empty) {
    const empty = svg(
        picture, 'text',
        {x: (plot.left + plot.right) / 2, y: (plot.top + plot.bottom) / 2, 'text-anchor': 'middle', class: 'empty'});
    empty.textContent = chart.empty;
  }
  // The heading in HTML, where a long one wraps rather than being cut.
  const heading = document.createElement('figcaption');
  heading.textContent = chart.figure ? `${chart.heading}　${chart.figureName} = ${chart.figure}` : chart.heading;
  figure.append(heading, picture, legend(chart, style));
  return figure;
}
