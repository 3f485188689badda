// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page calls: the tables, and a window per calculator opened.

#include "calc/calculators.h"
#include "core_json.h"
#include "numtext/numtext.h"
#include "page_window.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <memory>
#include <string>

namespace web {
namespace {

// Returns an empty pointer when no calculator has that name, so the page must check what it gets
// before calling any window method; otherwise the window is built from the found calculator's
// definition.
std::unique_ptr<PageWindow> openWindow(const std::string& name)
{
    const app::Calculator* calculator = app::calculatorNamed(name);
    return calculator ? std::make_unique<PageWindow>(*calculator->definition) : nullptr;
}

} // namespace

// Everything the page can call: the JSON tables, the number-text helpers and their constants, and
// the window class with its methods.
EMSCRIPTEN_BINDINGS(chemeng_calc)
{
    emscripten::function(
        "tables", +[] { return tables().dump(); });
    emscripten::function(
        "shortenedTo", +[](const std::string& text, int characters) {
            // Counts below 1 are raised to 1 before the cast to size_t, so a zero or negative
            // count from the page never wraps to a huge size; for example -3 and 0 both become 1.
            return numtext::shortenedTo(text, static_cast<std::size_t>(std::max(characters, 1)));
        });
    emscripten::function(
        "toldDigits", +[](const std::string& text) { return static_cast<int>(numtext::toldDigits(text)); });
    emscripten::constant("wantedDigits", static_cast<int>(numtext::kWantedDigits));
    emscripten::constant("smallestScale", numtext::kSmallestScale);
    // The page gets a window only through the static open, which may give null for an unknown
    // name; each method then returns the JSON text of that call's changes, except latestRun and
    // step.
    emscripten::class_<PageWindow>("PageWindow")
        .class_function("open", &openWindow)
        .function("opened", &PageWindow::opened)
        .function("type", &PageWindow::type)
        .function("click", &PageWindow::click)
        .function("latestRun", &PageWindow::latestRun)
        .function("step", &PageWindow::step)
        .function("finish", &PageWindow::finish)
        .function("stopRuns", &PageWindow::stopRuns)
        .function("drawn", &PageWindow::drawn);
}

} // namespace web
