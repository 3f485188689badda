// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/calculators.h"
#include "chart/chart.h"
#include "contract/layout.h"
#include "model/changes.h"

#include <nlohmann/json.hpp>

// What the page reads of the core, as JSON: the program's tables, a window's changes and a
// companion's sheet. Enums go by name.
namespace ui {
NLOHMANN_JSON_SERIALIZE_ENUM(Kind,
    {{Kind::Label, "Label"}, {Kind::TextBox, "TextBox"}, {Kind::CommandButton, "CommandButton"},
        {Kind::OptionButton, "OptionButton"}, {Kind::RichTextBox, "RichTextBox"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Align, {{Align::Left, "left"}, {Align::Center, "center"}, {Align::Right, "right"}})

void to_json(nlohmann::json& json, const Twips& rect);
void to_json(nlohmann::json& json, const Control& control);
void to_json(nlohmann::json& json, const Description& description);
void to_json(nlohmann::json& json, const FormLayout& window);
void to_json(nlohmann::json& json, const ClickHandler& handler);
void to_json(nlohmann::json& json, const CompanionLayout& companion);
} // namespace ui

namespace chart {
NLOHMANN_JSON_SERIALIZE_ENUM(Kind,
    {{Kind::Points, "points"}, {Kind::Line, "line"}, {Kind::Curve, "curve"}, {Kind::Band, "band"},
        {Kind::Markers, "markers"}, {Kind::Region, "region"}, {Kind::Guide, "guide"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Tone, {{Tone::Ink, "ink"}, {Tone::Accent, "accent"}, {Tone::Contrast, "contrast"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Shape,
    {{Shape::Circle, "circle"}, {Shape::Square, "square"}, {Shape::Triangle, "triangle"}, {Shape::Diamond, "diamond"}})

void to_json(nlohmann::json& json, const Chart& chart);
void to_json(nlohmann::json& json, const Sheet& sheet);
} // namespace chart

namespace model {
void to_json(nlohmann::json& json, const Change& change);
} // namespace model

namespace app {
void to_json(nlohmann::json& json, const Calculator& calculator);
} // namespace app

namespace web {
// The menu's table and every calculator's.
nlohmann::json tables();
} // namespace web
