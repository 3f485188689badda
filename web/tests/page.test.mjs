// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in Debian's Chromium with Playwright, driven as a student would, finding controls by role and name.
// What the page must show comes from the desktop's build of the core (CORE_DRIVER), so every
// number is compared with the desktop's. Usage:
//   CORE_DRIVER=build-test/web/core/core-driver DIST=dist/web node --test web/tests/page.test.mjs
// SCREENSHOTS=folder also saves what the page looked like.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {after, before, describe, test} from 'node:test';
import {chromium} from 'playwright-core';

import {desktopChanges} from './desktop_core.mjs';
import {serve} from './serve.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const viewports = {
  desktop: {width: 1366, height: 768},
  phone: {width: 390, height: 844}
};
let browser;
let server;

before(async () => {
  server = await serve(process.env.DIST ?? 'dist/web');
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', '--disable-quic'
    ],
  });
});
after(async () => {
  await browser?.close();
  server?.close();
});

async function openPage(viewport = viewports.desktop, options = {}) {
  const context = await browser.newContext({viewport, locale: 'ja-JP', ...options});
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(server.url);
  await page.locator('body.ready').waitFor();
  return {page, context, errors};
}

async function screenshot(page, name) {
  if (process.env.SCREENSHOTS) await page.screenshot({path: `${process.env.SCREENSHOTS}/${name}.png`});
}

// The whole text a control shows: a field's when it has the focus, a label's from its name.
async function valueOf(page, described) {
  if (described.kind === 'TextBox') {
    const field = page.getByRole('textbox', {name: described.name, exact: true});
    await field.focus();
    return field.inputValue();
  }
  if (described.kind === 'RichTextBox')
    return (await page.getByRole('log', {name: described.name}).locator('div').allTextContents()).join('\n');
  const label = await page.getByRole('status', {name: described.name}).first().getAttribute('aria-label');
  return label === described.name ? '' : label.slice(described.name.length + 2);
}

async function runsEnded(page) {
  await page.locator('.window[aria-busy="true"]').waitFor({state: 'detached', timeout: 60000}).catch(() => {});
  await page.waitForFunction(() => !document.querySelector('.window.busy'), null, {timeout: 60000});
}

// The README's examples and what each engine draws are tested in every engine (engines.test.mjs).
for (const [, viewport] of Object.entries(viewports)) {
  describe(`at ${viewport.width}x${viewport.height}`, () => {
    test('keyboard only: an option, the fields, Enter', async () => {
      const {page, context} = await openPage(viewport);
      await page.keyboard.press('ArrowDown');  // the first option has the focus; the next one opens
      await page.getByRole('textbox', {name: '長さ a'}).waitFor();
      await page.keyboard.press('Tab');
      await page.keyboard.press('Tab');
      await page.keyboard.type('１０');  // full-width, as an input method types
      await page.keyboard.press('Enter');
      await runsEnded(page);
      const expected = desktopChanges('Form1', {Text3: '１０'}, 'Command1').find((c) => c.do === 'line').value;
      assert.equal(await page.getByRole('log', {name: '計算結果'}).textContent(), expected);
      await context.close();
    });
  });
}

describe('at 1366x768', () => {
  test('a refusal: the message box, the emptied result, the focus back', async () => {
    const {page, context} = await openPage();
    await page.getByRole('radio', {name: '沈降速度計算'}).check();
    const typed = {Text1: '200', Text2: '2.65', Text3: '1', Text4: '0.01'};
    const names = ['紛体直径 (μm)', '紛体密度 (g/cm³)', '液体密度 (g/cm³)', '粘度 (g/cm･s)'];
    for (const [i, value] of Object.values(typed).entries())
      await page.getByRole('textbox', {name: names[i], exact: true}).fill(value);
    await page.getByRole('button', {name: '計算'}).click();
    await page.getByRole('textbox', {name: '粘度 (g/cm･s)'}).fill('0');
    const compute = page.getByRole('button', {name: '計算'});
    await compute.click();
    const box = page.getByRole('alertdialog', {name: '化学工学概論'});
    const message = desktopChanges('Form3', {...typed, Text4: '0'}, 'Command1').find((c) => c.do === 'message').value;
    await assert.doesNotReject(box.getByText(message, {exact: true}).waitFor());
    assert.equal(await page.getByRole('status', {name: '沈降速度 (cm/s)', exact: true}).textContent(), '');
    await screenshot(page, 'message-box');
    await page.keyboard.press('Enter');
    await box.waitFor({state: 'hidden'});
    assert.ok(await compute.evaluate((button) => button === document.activeElement));
    await context.close();
  });

  test('a long run: the page answers within 100 ms, a click starts another, Esc stops them', async () => {
    const {page, context} = await openPage();
    await page.getByRole('radio', {name: '定方向径計算'}).check();
    const log = page.getByRole('log', {name: '計算結果'});
    await page.getByRole('textbox', {name: '試行回数 n'}).fill('2000');
    await page.getByRole('button', {name: '計算実行'}).click();
    await runsEnded(page);
    assert.equal(await log.locator('div').count(), 1);
    await page.getByRole('textbox', {name: '試行回数 n'}).fill('100000000');
    await page.getByRole('button', {name: '計算実行'}).click();
    await page.locator('.window.busy').waitFor();
    // How long a task waits for the page: the longest of several tries.
    const waits = [];
    for (let i = 0; i < 10; ++i) {
      waits.push(await page.evaluate(() => new Promise((resolve) => {
                                       const queued = performance.now();
                                       setTimeout(() => resolve(performance.now() - queued), 0);
                                     })));
    }
    assert.ok(Math.max(...waits) < 100, `waits ${waits.map((w) => w.toFixed(1)).join(', ')} ms`);
    await page.getByRole('textbox', {name: '試行回数 n'}).fill('1000');
    await page.getByRole('button', {name: '計算実行'}).click();  // during the run: a run inside it
    await page.waitForFunction(() => document.querySelectorAll('[role=log] div').length === 2);
    assert.ok(await page.locator('.window.busy').isVisible(), 'the long run goes on after the short one');
    await page.keyboard.press('Escape');
    await runsEnded(page);
    await page.waitForTimeout(100);
    assert.equal(await log.locator('div').count(), 2, 'a stopped run adds no line');
    await context.close();
  });

  test('F1 shows the help; its links fill fields as typed, computing nothing', async () => {
    const {page, context} = await openPage();
    await page.getByRole('radio', {name: '沈降速度計算'}).check();
    await page.getByRole('textbox', {name: '紛体直径 (μm)'}).press('F1');
    const help = page.frameLocator('.help iframe');
    await help.getByRole('link', {name: '水 20 ℃'}).click();
    assert.equal(await page.getByRole('textbox', {name: '液体密度 (g/cm³)'}).inputValue(), '0.9982');
    assert.equal(await page.getByRole('textbox', {name: '粘度 (g/cm･s)'}).inputValue(), '0.01002');
    assert.equal(await page.getByRole('status', {name: '沈降速度 (cm/s)', exact: true}).textContent(), '');
    await screenshot(page, 'help');
    await context.close();
  });

  test('Ctrl+G shows the charts, which follow each result', async () => {
    const {page, context} = await openPage();
    await page.getByRole('radio', {name: '球の分割'}).check();
    await page.getByRole('textbox', {name: '初期直径 d'}).fill('1');
    await page.getByRole('button', {name: '初期値計算(設定)'}).click();
    await page.getByRole('textbox', {name: '分割回数 (回)'}).fill('3');
    await page.keyboard.press('Control+g');
    const companion = page.getByRole('dialog', {name: '表面積の増え方'});
    await page.getByRole('button', {name: '計算', exact: true}).click();
    assert.equal(await companion.getByRole('row').count(), 5);  // the heads, N = 0 to 3
    await page.getByRole('textbox', {name: '分割回数 (回)'}).fill('6');
    await page.getByRole('button', {name: '計算', exact: true}).click();
    assert.equal(await companion.getByRole('row').count(), 8);
    assert.ok((await companion.getByRole('img').count()) >= 1);
    await screenshot(page, 'charts');
    await context.close();
  });

  test('axe-core finds no violation: menu, calculator, message box, charts, help', async () => {
    // axe-core comes as a script of the test's, which the page's policy would refuse.
    const {page, context} = await openPage(viewports.desktop, {bypassCSP: true});
    const check = async (state, frame = page) => {
      await frame.addScriptTag({path: axeSource});
      const {violations} = await frame.evaluate(() => window.axe.run());
      assert.deepEqual(violations.map((v) => `${state}: ${v.id} ${v.nodes.map((n) => n.target).join(' ')}`), []);
    };
    await check('menu');
    await page.getByRole('radio', {name: '沈降速度計算'}).check();
    await check('calculator');
    await page.keyboard.press('Control+g');
    await check('charts');
    await page.getByRole('button', {name: '閉じる'}).click();
    await page.getByRole('radio', {name: '定方向径計算'}).check();
    await page.getByRole('button', {name: '計算実行'}).click();  // no n: refused
    await page.getByRole('alertdialog').waitFor();
    await check('message box');
    await page.keyboard.press('Enter');
    await page.keyboard.press('F1');
    await page.frameLocator('.help iframe').getByRole('heading').first().waitFor();
    await check('help', page.frames().find((frame) => frame.url().includes('/help/')));
    await context.close();
  });

  test('offline after a reload, once loaded', async () => {
    const {page, context} = await openPage();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await page.locator('body.ready').waitFor();
    await page.getByRole('radio', {name: '球の分割'}).check();
    await page.getByRole('textbox', {name: '初期直径 d'}).fill('2');
    await page.getByRole('button', {name: '初期値計算(設定)'}).click();
    const expected = desktopChanges('Form4', {Text1: '2'}, 'Command1').find((c) => c.control === 'Text2').value;
    assert.equal(await valueOf(page, {kind: 'TextBox', name: '初期体積'}), expected);
    await context.close();
  });
});
