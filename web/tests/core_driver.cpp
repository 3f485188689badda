// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the same texts through a build of the core and prints what came of them, so that two
// builds (the desktop's and the browser's) can be compared line by line:
//   core-driver numbers   the text conversions of each text read on the standard input, and
//                         of a fixed sequence of doubles;
//   core-driver windows   each text typed into each field of every calculator, the other
//                         fields holding what its example types, and each button clicked: the
//                         changes, and a digest of the companion's sheet when it changed;
//   core-driver sheets    the same with each sheet in full, to find where two digests differ;
//   core-driver examples  each calculator's example as JSON: its steps and the changes they
//                         make;
//   core-driver play WINDOW CONTROL=TEXT... BUTTON
//                         the changes the click makes after those texts are typed.

#include "calc/calculators.h"
#include "calc/examples.h"
#include "core_json.h"
#include "numtext/numtext.h"
#include "page_window.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

void print(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Not std::bit_cast, which the browser build's library lacks.
template <class To, class From> To sameBits(From from)
{
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

std::string bits(double value)
{
    char hex[24];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sameBits<std::uint64_t>(value)));
    return hex;
}

std::string read(const numtext::Number& n) { return std::to_string(static_cast<int>(n.status)) + ":" + bits(n.value); }

void printNumber(double value)
{
    std::string line = bits(value) + " " + numtext::generalFormat(value);
    for (const char* pattern : {"0", "0.00000", "0.0000000"})
        line += " " + numtext::fixedDecimal(value, pattern);
    for (const int digits : {1, 3, 4, 7, 15})
        line += " " + numtext::significantFigures(value, digits);
    line += " " + read(numtext::strictCoerce(numtext::generalFormat(value)));
    print(line);
}

void numbers(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        std::string line = read(numtext::lenientParse(text)) + " " + read(numtext::strictCoerce(text));
        for (const std::size_t width : {1, 4, 9, 24})
            line += " " + numtext::shortenedTo(text, width);
        print(line);
        printNumber(numtext::lenientParse(text).value);
    }
    std::mt19937_64 engine; // the same sequence in every build
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t pattern = engine();
        printNumber(sameBits<double>(pattern));
        // Decimals near the rounding boundaries that texts and patterns meet.
        printNumber(static_cast<double>(pattern % 100000000) / 1e5);
        printNumber(static_cast<double>(pattern >> 40) * 1e-9);
    }
}

bool fullSheets = false;

// The most trials a typed count may ask for here: a larger run is stopped unfinished.
constexpr int kMostSteps = 20000;

// FNV-1a: the same digest of the same text in every build.
std::uint64_t digest(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return hash;
}

// Two lists of changes as one.
std::string joined(const std::string& first, const std::string& second)
{
    if (first == "[]")
        return second;
    if (second == "[]")
        return first;
    return first.substr(0, first.size() - 1) + "," + second.substr(1);
}

// A companion's sheet as its digest, unless sheets are printed in full.
std::string withDigests(const std::string& changes)
{
    if (fullSheets)
        return changes;
    nlohmann::json list = nlohmann::json::parse(changes);
    for (nlohmann::json& change : list) {
        if (change.contains("sheet"))
            change["sheet"] = std::to_string(digest(change["sheet"].dump()));
    }
    return list.dump();
}

// Clicks the button, taking the steps of a run it starts; what changed.
std::string click(web::PageWindow& window, const std::string& button)
{
    std::string changes = window.click(button);
    if (const int run = window.latestRun()) {
        if (window.step(run, kMostSteps))
            return withDigests(joined(changes, window.stopRuns())) + " unfinished";
        changes = joined(changes, window.finish(run));
    }
    return withDigests(changes);
}

// The example's texts typed into a window, its buttons not yet clicked.
void typeExample(web::PageWindow& window, const calculator_window::Definition& calculator)
{
    for (const examples::Step& step : examples::of(calculator).steps) {
        if (step.typed)
            window.type(step.control.objectName(), std::string(*step.typed));
    }
}

void windows(const std::vector<std::string>& texts)
{
    for (const app::Calculator& calculator : app::kCalculators) {
        const calculator_window::Definition& definition = *calculator.definition;
        for (const ui::Control& field : definition.window.controls) {
            if (field.kind != ui::Kind::TextBox)
                continue;
            for (const std::string& text : texts) {
                for (const ui::ClickHandler& handler : definition.handlers) {
                    web::PageWindow window(definition);
                    typeExample(window, definition);
                    window.type(field.name.objectName(), text);
                    print(click(window, handler.button.objectName()));
                }
            }
        }
    }
}

const ui::Control& controlOf(const calculator_window::Definition& calculator, ui::ControlName name)
{
    for (const ui::Control& c : calculator.window.controls) {
        if (c.name.objectName() == name.objectName())
            return c;
    }
    std::abort();
}

// Each example as the page's test plays it: the option that opens the calculator, its steps
// (a field's spoken name and the text typed, or a button's caption), the changes each click
// made (each call's list as the page receives it), and the described controls by name.
void examplesJson()
{
    nlohmann::json all = nlohmann::json::array();
    for (const app::Calculator& calculator : app::kCalculators) {
        const calculator_window::Definition& definition = *calculator.definition;
        web::PageWindow window(definition);
        nlohmann::json steps = nlohmann::json::array();
        for (const examples::Step& step : examples::of(definition).steps) {
            const std::string name = step.control.objectName();
            if (step.typed) {
                steps.push_back(
                    {{"field", window.model().description(step.control).accessibleName}, {"typed", *step.typed}});
                window.type(name, std::string(*step.typed));
                continue;
            }
            nlohmann::json changes = nlohmann::json::array({window.click(name)});
            if (const int run = window.latestRun()) {
                while (window.step(run, kMostSteps)) { }
                changes.push_back(window.finish(run));
            }
            steps.push_back({{"button", controlOf(definition, step.control).caption}, {"changes", changes}});
        }
        nlohmann::json described = nlohmann::json::object();
        for (const ui::Description& d : definition.window.descriptions)
            described[d.name.objectName()] = {{"name", d.accessibleName}, {"kind", controlOf(definition, d.name).kind}};
        all.push_back({{"option", calculator.option.caption}, {"picture", examples::of(definition).picture},
            {"steps", steps}, {"described", described}});
    }
    print(all.dump());
}

int play(std::string_view windowName, const std::vector<std::string>& typed, const std::string& button)
{
    const app::Calculator* calculator = app::calculatorNamed(windowName);
    if (!calculator)
        return 2;
    web::PageWindow window(*calculator->definition);
    for (const std::string& assignment : typed) {
        const auto equals = assignment.find('=');
        window.type(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    print(click(window, button));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "examples")
        return examplesJson(), 0;
    if (mode == "play" && argc >= 4)
        return play(argv[2], std::vector<std::string>(argv + 3, argv + argc - 1), argv[argc - 1]);
    std::vector<std::string> texts;
    for (std::string text; std::getline(std::cin, text);)
        texts.push_back(text);
    if (mode == "numbers")
        return numbers(texts), 0;
    fullSheets = mode == "sheets";
    if (mode == "windows" || mode == "sheets")
        return windows(texts), 0;
    std::fputs("usage: core-driver numbers|windows|sheets|examples|play\n", stderr);
    return 2;
}
