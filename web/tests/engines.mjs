// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The three browser engines students meet, from Debian's packages, behind one small face:
// Chromium (Chrome, Edge, Chromebooks) and Firefox ESR driven by puppeteer-core, over the
// DevTools protocol and WebDriver BiDi; WebKitGTK (the engine of Safari on macOS and iPadOS)
// by selenium-webdriver through WebKitWebDriver, over W3C WebDriver, on an X display.
// ENGINES=chromium,firefox limits the run.
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';
import {Builder, By, Key} from 'selenium-webdriver';

const kAll = ['chromium', 'firefox', 'webkit'];
export const engineNames = (process.env.ENGINES ?? kAll.join(',')).split(',').filter((name) => kAll.includes(name));

// WebKitGTK's window is never narrower than this, and it emulates no touch screen.
export const kWebKitNarrowest = 447;

const kChromiumArgs = [
  '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run', '--disable-quic'
];

// A page's code as text, with its arguments, for a driver that sends scripts as text.
const script = (fn, args) => `return (${fn}).apply(null, ${JSON.stringify(args)});`;

function puppeteerPage(page, engine) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  return {
    engine,
    errors,
    goto: (url) => page.goto(url),
    eval: (fn, ...args) => page.evaluate(fn, ...args),
    click: (selector) => page.click(selector),
    tap: (selector) => page.tap(selector),
    type: async (selector, text) => {
      await page.focus(selector);
      await page.keyboard.type(text);
    },
    press: (key) => page.keyboard.press(key),
    clickAt: (x, y) => page.mouse.click(x, y),
    screenshot: (path) => page.screenshot({path}),
  };
}

const kSeleniumKeys = {
  Enter: Key.ENTER,
  Escape: Key.ESCAPE,
  Tab: Key.TAB,
  F1: Key.F1,
  ArrowDown: Key.ARROW_DOWN
};

function seleniumPage(driver) {
  const find = (selector) => driver.findElement(By.css(selector));
  return {
    engine: 'webkit',
    errors: [],
    goto: (url) => driver.get(url),
    eval: (fn, ...args) => driver.executeScript(script(fn, args)),
    click: async (selector) => (await find(selector)).click(),
    tap: async (selector) => (await find(selector)).click(),  // taps arrive as clicks
    type: async (selector, text) => text && (await find(selector)).sendKeys(text),
    press: async (key) => driver.actions().sendKeys(kSeleniumKeys[key] ?? key).perform(),
    clickAt: (x, y) => driver.actions().move({x, y}).click().perform(),
    screenshot: async (path) => {
      const {writeFile} = await import('node:fs/promises');
      await writeFile(path, await driver.takeScreenshot(), 'base64');
    },
  };
}

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const {port} = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// A driver of its own for each page: a WebKitWebDriver that lost its browser answers no more.
async function startWebKitDriver(env) {
  const port = await freePort();
  const driverProcess = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`], {env, stdio: 'ignore'});
  const url = `http://127.0.0.1:${port}`;
  for (let i = 0; i < 100; ++i) {
    if (await fetch(`${url}/status`).then((r) => r.ok, () => false)) break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return {url, stop: () => driverProcess.kill('SIGKILL')};
}

async function launchWebKit(env) {
  const open = new Set();
  return {
    name: 'webkit',
    touch: false,
    async newPage({width, height}) {
      const server = await startWebKitDriver(env);
      const driver = await new Builder()
                         .usingServer(server.url)
                         .withCapabilities({
                           browserName: 'MiniBrowser',
                           'webkitgtk:browserOptions': {
                             binary: process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
                             args: ['--automation'],
                           },
                         })
                         .build();
      const page = seleniumPage(driver);
      page.close = async () => {
        open.delete(page);
        await Promise.race([driver.quit().catch(() => {}), new Promise((resolve) => setTimeout(resolve, 5000))]);
        server.stop();
      };
      open.add(page);
      // The window's size is asked for; the page's viewport is what is left of it.
      const wide = Math.max(width, kWebKitNarrowest);
      await driver.manage().window().setRect({width: wide, height});
      const [innerWidth, innerHeight] = await driver.executeScript('return [innerWidth, innerHeight];');
      await driver.manage().window().setRect({width: 2 * wide - innerWidth, height: 2 * height - innerHeight});
      return page;
    },
    async close() {
      for (const page of [...open]) await page.close();
    },
  };
}

async function launchPuppeteer(name, env) {
  const profile = name === 'firefox' ? mkdtempSync(join(tmpdir(), 'firefox-')) : undefined;
  const browser = await puppeteer.launch({
    browser: name === 'firefox' ? 'firefox' : 'chrome',
    executablePath: name === 'firefox' ? '/usr/bin/firefox-esr' : (process.env.CHROMIUM ?? '/usr/bin/chromium'),
    headless: true,
    args: name === 'firefox' ? [] : kChromiumArgs,
    env,
    userDataDir: profile,
  });
  return {
    name,
    touch: true,
    async newPage({width, height, touch = false}) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      // Firefox ESR before 153 knows no screen orientation, which puppeteer sets beside the
      // viewport; the viewport is set all the same.
      await page.setViewport({width, height, hasTouch: touch, isMobile: touch}).catch((error) => {
        if (!String(error.message).includes('setScreenOrientationOverride')) throw error;
      });
      const driven = puppeteerPage(page, name);
      driven.close = () => context.close();
      return driven;
    },
    async close() {
      await browser.close();
      if (profile) rmSync(profile, {recursive: true, force: true});
    },
  };
}

// An engine, its browser started with the environment given (a font configuration, say).
export async function launch(name, env = process.env) {
  return name === 'webkit' ? launchWebKit(env) : launchPuppeteer(name, env);
}
