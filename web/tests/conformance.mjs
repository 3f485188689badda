// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the same texts (every string in the tests' tables) through the desktop's build of the
// core and the browser's, in each mode of core-driver, and fails on the first line where they
// differ. Usage: node conformance.mjs NATIVE_DRIVER WASM_DRIVER.js TEST_SOURCE...
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';

const [native, wasm, ...sources] = process.argv.slice(2);
const texts = new Set();
for (const source of sources) {
  for (const [, literal] of readFileSync(source, 'utf8').matchAll(/"((?:[^"\\\n]|\\[t"\\])*)"/g))
    texts.add(literal.replace(/\\t/g, '\t').replace(/\\"/g, '"').replace(/\\\\/g, '\\'));
}
const input = [...texts].join('\n') + '\n';
let failed = false;
for (const mode of ['numbers', 'windows']) {
  const options = {input, maxBuffer: 1 << 30, encoding: 'utf8'};
  const expected = execFileSync(native, [mode], options).split('\n');
  const actual = execFileSync(process.execPath, ['--no-experimental-fetch', wasm, mode], options).split('\n');
  const differing = expected.findIndex((line, i) => line !== actual[i]);
  if (differing >= 0 || expected.length !== actual.length) {
    const at = differing >= 0 ? differing : Math.min(expected.length, actual.length);
    console.error(`${mode}: line ${at + 1} differs\n  desktop: ${expected[at]}\n  browser: ${actual[at]}`);
    failed = true;
  } else {
    console.log(`${mode}: ${texts.size} texts, ${expected.length - 1} lines identical`);
  }
}
process.exit(failed ? 1 : 0);
