#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 chemeng-calc contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page (build-web.sh), then tests it: the core built for the browser must print
# what the desktop's build prints for every text of the tests' tables (numbers and windows);
# the page, served on the loopback, is driven in Debian's Chromium, Firefox ESR and WebKitGTK
# (engines.test.mjs: the desktop's numbers, drawn as they fit, taps, input methods, a random
# student, a system without Japanese faces) and in Chromium by Playwright (page.test.mjs:
# keys, a long run, axe-core, offline). WebKitGTK needs an X display: Xvfb gives one.
# Needs the desktop's test build (build-test/) for its core-driver: scripts/test.sh makes it.
set -euo pipefail
source "$(dirname "$0")/common.sh"

scripts/build-web.sh
install_packages chromium firefox-esr webkit2gtk-driver xvfb xauth

export NODE_PATH=/usr/share/nodejs
cmake --build build-web --target core-driver
cmake --build build-test --target core-driver

echo "== The browser's core against the desktop's"
node web/tests/conformance.mjs build-test/web/core/core-driver build-web/web/core/core-driver.js \
    tests/numtext/tst_numtext.cpp tests/calc/*.cpp tests/stress/tst_stress.cpp

echo "== The page in Chromium, Firefox ESR and WebKitGTK"
(cd web && CORE_DRIVER=../build-test/web/core/core-driver DIST=../dist/web xvfb-run -a node --test tests/)
