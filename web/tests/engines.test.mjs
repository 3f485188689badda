// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in each engine students meet (engines.mjs), as they use it: the README's examples
// at a desktop's and a phone's size with the desktop's numbers, results drawn as their
// numbers with the digits that fit, the whole value for Copy and screen readers, Safari's
// input method, taps only, message boxes, a failed load, the app manifest, a random student,
// and a system without any Japanese face. Usage, on an X display (WebKitGTK needs one):
//   CORE_DRIVER=build-test/web/core/core-driver DIST=dist/web xvfb-run -a node --test web/tests/
import assert from 'node:assert/strict';
import {mkdtempSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {desktopChanges, examples, shownAfter, tipsAfter} from './desktop_core.mjs';
import {engineNames, kWebKitNarrowest, launch} from './engines.mjs';
import {drawnState, japaneseWithoutCarriedFace, randomStudent} from './in_page.mjs';
import {serve} from './serve.mjs';

const dist = process.env.DIST ?? 'dist/web';
const sizes = {
  desktop: {width: 1366, height: 768},
  phone: {width: 390, height: 844}
};
const kRandomActions = Number(process.env.RANDOM_ACTIONS ?? 3000);
// A test that hangs fails rather than holding the run.
const kTestTimeout = {
  timeout: 180000
};
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What each README example must show, worked out by hand rather than by either build of the
// core, by a control's spoken name. The course takes π as 3.14.
const kWorkedOut = {
  // v = g d² (ρp − ρf) / (18 μ) = 980 × 0.02² × 1.65 / 0.18 = 3.593333… cm/s
  '沈降速度計算': {'沈降速度 (cm/s)': '3.59333'},
  // V = 3.14 × 1³ / 6, to 15 significant figures; S₀ = 3.14 × 1²; six halvings: dn = 1 / 2^(6/3) = 0.25,
  // Sn = 3.14 × 0.25² = 0.19625, S = 2⁶ × 0.19625 = 12.56
  '球の分割': {
    '初期体積': '0.523333333333333',
    '初期表面積': '3.14',
    '分割後直径 dn': '0.25',
    '1個当たりの表面積 Sn': '0.19625',
    '総表面積 S': '12.56'
  },
  // Nine runs, each a mean width of a 5 × 2 rectangle: between 2 and √29, near 2(5 + 2)/π.
  '定方向径計算': {}
};
const kFeretRuns = 9;

async function until(page, condition, what, ms = 30000) {
  for (const start = Date.now(); Date.now() - start < ms; await pause(50))
    if (await page.eval(condition)) return;
  assert.fail(`waited ${ms} ms for ${what}`);
}

async function openPage(engine, server, size = sizes.desktop, touch = false) {
  const page = await engine.newPage({...size, touch});
  await page.goto(server.url);
  await until(page, () => document.body.classList.contains('ready'), 'the page');
  return page;
}

// The name of the control among those the selector finds whose text is the caption.
async function nameOf(page, selector, caption) {
  const name = await page.eval(
      (selector, caption) => [...document.querySelectorAll(selector)]
                                 .find((control) => control.textContent === caption)
                                 ?.dataset.name,
      selector, caption);
  assert.ok(name, caption);
  return name;
}

// Chooses a calculator by the menu's caption, as a click on its option.
async function choose(page, caption, how = 'click') {
  const name = await nameOf(page, '#desktop > .window:first-of-type label.OptionButton', caption);
  await page[how](`#desktop > .window:first-of-type [data-name="${name}"] input`);
  await until(page, () => document.querySelectorAll('#desktop .window').length === 2, 'the calculator');
}

// Types as a student does into a field, over what it held.
async function fill(page, name, text) {
  await page.eval((selector) => document.querySelector(selector).select(), calculatorControl(name));
  await page.type(calculatorControl(name), text);
}

const calculatorControl = (name) => `#desktop .window:last-child [data-name="${name}"]`;

// A control of the calculator by what a screen reader calls it: a field's name, a button's caption.
const namedIn = (example, spoken) =>
    Object.entries(example.described).find(([, d]) => d.name === spoken)?.[0] ?? spoken;
const buttonNamed = (page, caption) => nameOf(page, '#desktop .window:last-child button.control', caption);

async function runsEnded(page) {
  await until(page, () => !document.querySelector('.window.busy'), 'the runs', 60000);
}

// Chromium's pictures are the README's; the other engines' are named for them.
async function screenshot(page, name) {
  const engine = page.engine === 'chromium' ? '' : `${page.engine}-`;
  if (process.env.SCREENSHOTS) await page.screenshot(`${process.env.SCREENSHOTS}/${engine}${name}.png`);
}

// A configuration that leaves the browser no Japanese face of the system's.
function fontlessEnvironment() {
  const folder = mkdtempSync(join(tmpdir(), 'fontless-'));
  const file = join(folder, 'fonts.conf');
  writeFileSync(file, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <cachedir>${folder}/cache</cachedir>
  <selectfont><rejectfont><pattern><patelt name="lang"><string>ja</string></patelt></pattern></rejectfont></selectfont>
</fontconfig>
`);
  return {...process.env, FONTCONFIG_FILE: file};
}

for (const name of engineNames) {
  describe(name, () => {
    let engine;
    let server;
    before(async () => {
      server = await serve(dist);
      engine = await launch(name);
    });
    after(async () => {
      await engine?.close();
      server?.close();
    });

    for (const [size, viewport] of Object.entries(sizes)) {
      for (const example of examples) {
        test(
            `${size}: ${example.option}, the README's example, shows the desktop's numbers as they fit`, kTestTimeout,
            async () => {
              const page = await openPage(engine, server, viewport);
              await choose(page, example.option);
              for (const step of example.steps) {
                if (step.typed !== undefined) {
                  await fill(page, namedIn(example, step.field), step.typed);
                } else {
                  await page.click(calculatorControl(await buttonNamed(page, step.button)));
                  await runsEnded(page);
                }
              }
              await page.eval(() => document.activeElement?.blur());
              const expected = shownAfter(example.steps.flatMap((step) => step.changes ?? []));
              assert.ok(expected.size > 0);
              const shown = new Map((await page.eval(drawnState)).map((state) => [state.name, state]));
              const logs = await page.eval(
                  () => Object.fromEntries([...document.querySelectorAll('[role=log]')].map(
                      (log) => [log.dataset.name, [...log.children].map((line) => line.textContent).join('\n')])));
              for (const [name, text] of expected) {
                if (name in logs) {
                  assert.equal(logs[name], text, name);
                  continue;
                }
                const state = shown.get(name);
                // The whole number is the control's, whatever it draws.
                assert.equal(state.value, text, name);
                assert.ok(state.faceHidden, name);
                if (state.output)
                  assert.equal(
                      state.spoken, text ? `${example.described[name].name}: ${text}` : example.described[name].name);
                assert.ok(state.inside, `${name} draws ${state.drawn} beyond its edge`);
                // Shortened, it shows as many digits as fit: one more would not.
                if (state.drawn !== state.value && !state.elided)
                  assert.ok(state.roomLeftInDigits < 1, `${name} draws ${state.drawn} with room for more`);
              }
              // A result's tip, with the notes about its value, is the desktop's; the value is its own text.
              const tips = tipsAfter(example.steps.flatMap((step) => step.changes ?? []));
              const logTips = await page.eval(
                  () => Object.fromEntries(
                      [...document.querySelectorAll('[role=log]')].map((log) => [log.dataset.name, log.title])));
              for (const [name, tip] of tips) {
                if (name in logTips)
                  assert.equal(logTips[name], tip, name);
                else if (shown.get(name)?.output)
                  assert.equal(shown.get(name).tip, tip, name);
              }
              for (const [spoken, value] of Object.entries(kWorkedOut[example.option]))
                assert.equal(shown.get(namedIn(example, spoken))?.value, value, spoken);
              if (example.option === '定方向径計算') {
                const means = Object.values(logs)[0].split('\n').map(Number);
                assert.equal(means.length, kFeretRuns);
                for (const mean of means) assert.ok(mean >= 2 && mean <= Math.sqrt(29), String(mean));
                assert.ok(Math.abs(means[kFeretRuns - 1] - 2 * 7 / Math.PI) < 0.02, String(means[kFeretRuns - 1]));
              }
              assert.deepEqual((await page.eval(randomStudent, 1, 0)).problems, []);
              await screenshot(page, `${size}-${example.picture.replace(/\.png$/, '')}`);
              assert.deepEqual(page.errors, []);
              await page.close();
            });
      }
    }

    test('Safari\'s input method: the Enter that confirms a conversion presses nothing', kTestTimeout, async () => {
      const page = await openPage(engine, server);
      await choose(page, '定方向径計算');
      await fill(page, 'Text3', '10');
      const lines = () => document.querySelectorAll('[role=log] div').length;
      // Safari's order: the composition ends, then Enter comes as key 229.
      await page.eval((selector) => {
        const field = document.querySelector(selector);
        field.dispatchEvent(new CompositionEvent('compositionstart', {bubbles: true}));
        field.dispatchEvent(new CompositionEvent('compositionend', {bubbles: true, data: '１０'}));
        field.dispatchEvent(
            new KeyboardEvent('keydown', {key: 'Enter', keyCode: 229, bubbles: true, cancelable: true}));
      }, calculatorControl('Text3'));
      await pause(300);
      assert.equal(await page.eval(lines), 0);
      await page.press('Enter');  // the student's own Enter runs it, once
      await until(page, () => document.querySelectorAll('[role=log] div').length === 1, 'one line');
      await runsEnded(page);
      assert.equal(await page.eval(lines), 1);
      await page.close();
    });

    test('taps only: 停止 stops a run, 説明 shows and speaks a tip in place', kTestTimeout, async () => {
      const page = await openPage(engine, server, sizes.phone, engine.touch);
      await choose(page, '定方向径計算', 'tap');
      const stop = '#desktop .window:last-child .title-button.stop';
      assert.equal(await page.eval((s) => document.querySelector(s).hidden, stop), true);
      await fill(page, 'Text3', '100000000');
      await page.tap(calculatorControl('Command1'));
      await until(
          page, () => !document.querySelector('#desktop .window:last-child .title-button.stop').hidden, '停止', 10000);
      await page.tap(stop);
      await runsEnded(page);
      assert.equal(
          await page.eval(() => document.querySelectorAll('[role=log] div').length), 0, 'a stopped run adds no line');

      await choose(page, '沈降速度計算', 'tap');
      await fill(page, 'Text1', '200');
      await page.tap('#desktop .window:last-child .title-button[aria-pressed]');
      await page.tap(calculatorControl('Text1'));
      const shown = await page.eval((selector) => {
        const field = document.querySelector(selector);
        const bubble = document.getElementById(field.getAttribute('aria-describedby'));
        return {
          bubble: bubble?.textContent,
          hidden: bubble?.hidden,
          tip: field.title,
          spoken: document.getElementById('announcer').textContent
        };
      }, calculatorControl('Text1'));
      assert.equal(shown.hidden, false);
      assert.equal(shown.bubble, shown.tip);
      assert.match(shown.bubble, /200 μm = 0\.02 cm/);
      assert.equal(shown.spoken, shown.tip);
      await screenshot(page, 'phone-explanation');
      await page.close();
    });

    test('a shortened result: Copy and a screen reader get the whole number', kTestTimeout, async () => {
      const page = await openPage(engine, server);
      await choose(page, '球の分割');
      await fill(page, 'Text1', '1');
      await page.click(calculatorControl('Command1'));
      const whole = desktopChanges('Form4', {Text1: '1'}, 'Command1').find((c) => c.control === 'Text2').value;
      const state = (await page.eval(drawnState)).find((s) => s.name === 'Text2');
      assert.notEqual(state.drawn, whole, 'drawn shortened');
      // What Copy takes: the field's text, all of it selected.
      const copied = await page.eval((selector) => {
        const field = document.querySelector(selector);
        field.focus();
        field.select();
        return field.value.substring(field.selectionStart, field.selectionEnd);
      }, calculatorControl('Text2'));
      assert.equal(copied, whole);
      assert.equal(state.value, whole);  // a text box's accessible value is its value
      assert.ok(state.faceHidden);
      await page.close();
    });

    test('a message box keeps Enter after a click beside it', kTestTimeout, async () => {
      const page = await openPage(engine, server);
      await choose(page, '定方向径計算');
      await fill(page, 'Text3', '');
      await page.click(calculatorControl('Command1'));  // no count: refused
      await until(page, () => document.getElementById('message').open, 'the box');
      await page.clickAt(5, 5);
      await page.press('Enter');
      await until(page, () => !document.getElementById('message').open, 'the box to close', 5000);
      await page.close();
    });

    test(
        'installable: the manifest names the app, its icons load; no script but its own runs', kTestTimeout,
        async () => {
          const page = await openPage(engine, server);
          const manifest = await page.eval(async () => {
            const link = document.querySelector('link[rel=manifest]');
            const json = await (await fetch(link.href)).json();
            const icons = [];
            for (const icon of json.icons) {
              const image = new Image();
              const loaded = await new Promise((resolve) => {
                image.onload = () => resolve(true);
                image.onerror = () => resolve(false);
                image.src = new URL(icon.src, link.href).href;
              });
              icons.push({sizes: icon.sizes, loaded, width: image.naturalWidth});
            }
            return {...json, icons, title: document.title};
          });
          assert.equal(manifest.name, manifest.title);
          assert.equal(manifest.short_name, '化学工学概論');
          assert.equal(manifest.lang, 'ja');
          assert.equal(manifest.display, 'standalone');
          assert.equal(manifest.start_url, './');
          assert.ok(manifest.icons.every((icon) => icon.loaded), JSON.stringify(manifest.icons));
          for (const icon of manifest.icons.filter((i) => i.sizes !== 'any'))
            assert.equal(`${icon.width}x${icon.width}`, icon.sizes);
          // A script written into the page, as an injected one would be, is refused.
          const ran = await page.eval(async () => {
            const script = document.createElement('script');
            script.textContent = 'window.injected = true;';
            document.head.append(script);
            await new Promise((resolve) => setTimeout(resolve, 100));
            return window.injected === true;
          });
          assert.equal(ran, false);
          await page.close();
        });

    test(
        `a random student: ${kRandomActions} actions, every result well formed and drawn as its number`, kTestTimeout,
        async () => {
          const page = await openPage(engine, server);
          const {problems, errors} = await page.eval(randomStudent, 20261213, kRandomActions);
          assert.deepEqual(problems, []);
          assert.deepEqual(errors, []);
          assert.deepEqual(page.errors, []);
          await page.close();
        });

    test('without its module the page says it cannot run', kTestTimeout, async () => {
      const broken = await serve(dist, {missing: ['/js/chemeng-core.wasm']});
      try {
        const page = await engine.newPage(sizes.desktop);
        await page.goto(broken.url);
        await until(page, () => document.getElementById('status-line').textContent !== '読み込み中…', 'a word', 15000);
        assert.equal(
            await page.eval(() => document.getElementById('status-line').textContent),
            'このブラウザでは計算プログラムを動かせません。');
        await page.close();
      } finally {
        broken.close();
      }
    });
  });

  describe(`${name} on a system without Japanese faces`, () => {
    test('every Japanese text is drawn in the carried face: windows, a box, charts, help', kTestTimeout, async () => {
      const server = await serve(dist);
      const engine = await launch(name, fontlessEnvironment());
      try {
        await drawnInTheCarriedFace(engine, server);
      } finally {
        await engine.close();
        server.close();
      }
    });
  });
}

async function drawnInTheCarriedFace(engine, server) {
  const page = await openPage(engine, server);
  await choose(page, '定方向径計算');
  const carried =
      () => [...document.fonts].filter((f) => f.family.replace(/"/g, '') === 'Carried Gothic').map((f) => f.status);
  await until(
      page,
      () => [...document.fonts].some((f) => f.family.replace(/"/g, '') === 'Carried Gothic' && f.status === 'loaded'),
      'the carried gothic');
  await fill(page, 'Text3', '');
  await page.click(calculatorControl('Command1'));  // no count: a message box
  await until(page, () => document.getElementById('message').open, 'the box');
  await screenshot(page, 'fontless-message');
  assert.deepEqual(await page.eval(japaneseWithoutCarriedFace), []);
  await page.press('Enter');
  await page.click('#desktop .window:last-child .title-button:last-child');  // グラフ
  await pause(500);
  await screenshot(page, 'fontless-charts');
  assert.deepEqual(await page.eval(japaneseWithoutCarriedFace), []);
  await page.click('.companion .title-button');
  await page.click('#desktop .window:last-child .title-button:nth-last-child(2)');  // ?
  await until(
      page,
      () => document.querySelector('.help iframe')?.contentDocument?.readyState === 'complete' &&
          [...document.querySelector('.help iframe').contentDocument.fonts].some((f) => f.status === 'loaded'),
      'the help in the carried gothic');
  await screenshot(page, 'fontless-help');
  assert.deepEqual(await page.eval(japaneseWithoutCarriedFace), []);
  assert.deepEqual(await page.eval(carried), ['loaded']);
  assert.ok(await page.eval(() => document.fonts.check('16px "Carried Gothic"', '化学工学概論')));
  assert.deepEqual(server.failed, []);
  assert.ok(server.requests.includes('/fonts/ipagp.ttf'), 'the carried gothic was fetched');
  await page.close();
}
