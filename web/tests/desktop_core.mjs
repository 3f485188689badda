// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop's build of the core (CORE_DRIVER) says the windows show: the page's tests
// compare every number the page shows with it.
import {execFileSync} from 'node:child_process';

const driver = process.env.CORE_DRIVER;

// Each calculator's README example: its steps, the changes each makes, its described controls.
export const examples = JSON.parse(execFileSync(driver, ['examples'], {encoding: 'utf8', maxBuffer: 1 << 26}));

// What the desktop's core says a click shows, after those texts are typed.
export function desktopChanges(window, typed, button) {
  const args = ['play', window, ...Object.entries(typed).map(([k, v]) => `${k}=${v}`), button];
  return JSON.parse(execFileSync(driver, args, {encoding: 'utf8'}));
}

// The texts the changes leave in each control, as the page must show them.
export function shownAfter(changeLists) {
  const shown = new Map();
  for (const changes of changeLists) {
    for (const change of JSON.parse(changes)) {
      if (change.do === 'written')
        shown.set(change.control, change.value);
      else if (change.do === 'line')
        shown.set(change.control, [shown.get(change.control), change.value].filter(Boolean).join('\n'));
      else if (change.do === 'cleared')
        shown.set(change.control, '');
    }
  }
  return shown;
}

// The tips the changes leave on each control, as the page must show them.
export function tipsAfter(changeLists) {
  const tips = new Map();
  for (const changes of changeLists)
    for (const change of JSON.parse(changes))
      if (change.do === 'tip') tips.set(change.control, change.tip);
  return tips;
}
