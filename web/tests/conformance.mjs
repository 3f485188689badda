// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the text conversions of the desktop build and of the browser build on the same texts
// (every string in the tests' tables) and the same doubles, and fails on the first line where
// they differ. Usage: node conformance.mjs NATIVE_PROGRAM WASM_PROGRAM.js TEST_SOURCE...
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

const [native, wasm, ...sources] = process.argv.slice(2);
const texts = new Set();
for (const source of sources) {
  for (const [, literal] of readFileSync(source, 'utf8').matchAll(/"((?:[^"\\\n]|\\[nt"\\])*)"/g)) {
    const text = literal.replace(/\\t/g, '\t').replace(/\\"/g, '"').replace(/\\\\/g, '\\');
    if (!text.includes('\\n')) texts.add(text);
  }
}
const input = [...texts].join('\n') + '\n';
const options = { input, maxBuffer: 1 << 30, encoding: 'utf8' };
const expected = execFileSync(native, [], options).split('\n');
const actual = execFileSync(process.execPath, ['--no-experimental-fetch', wasm], options).split('\n');
const differing = expected.findIndex((line, i) => line !== actual[i]);
if (differing >= 0 || expected.length !== actual.length) {
  console.error(`line ${differing + 1} differs:\n  desktop: ${expected[differing]}\n  browser: ${actual[differing]}`);
  process.exit(1);
}
console.log(`${texts.size} texts and ${expected.length - 1} lines of conversions identical`);
