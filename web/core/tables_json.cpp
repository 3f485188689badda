// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables_json.h"

#include "calc/calculators.h"
#include "calc/menu_table.h"
#include "json_writer.h"

namespace web {
namespace {

// Indexed by each enum's underlying value, so the order must match the enums' declared order; the
// names agree with the mappings in core_json.h.
constexpr const char* kKinds[] = {"Label", "TextBox", "CommandButton", "OptionButton", "RichTextBox"};
constexpr const char* kAligns[] = {"left", "center", "right"};

// Four integers in a fixed order: left, top, width, height.
void writeTwips(JsonWriter& json, const ui::Twips& r)
{
    json.beginArray().value(r.left).value(r.top).value(r.width).value(r.height).endArray();
}

// An unset colour is written as null and a set one as a red, green, blue array, so the key always
// has a value.
void writeColour(JsonWriter& json, const std::optional<ui::Rgb>& colour)
{
    if (!colour)
        json.null();
    else
        json.beginArray().value(colour->red).value(colour->green).value(colour->blue).endArray();
}

// Unlike the to_json in core_json.cpp, this writes no "result" flag.
void writeControl(JsonWriter& json, const ui::Control& c)
{
    json.beginObject()
        .field("name", c.name.objectName())
        .field("kind", kKinds[static_cast<int>(c.kind)])
        .field("caption", c.caption)
        .key("rect");
    writeTwips(json, c.rect);
    // The font is a nested object, closed before the next field is written into the control.
    json.key("font")
        .beginObject()
        .field("family", c.font.family)
        .field("points", c.font.points)
        .field("italic", c.font.italic)
        .endObject()
        .field("align", kAligns[static_cast<int>(c.align)])
        .key("foreground");
    writeColour(json, c.foreground);
    json.key("background");
    writeColour(json, c.background);
    json.endObject();
}

// "qrc:/help/feret.html" is "feret.html" beside the page.
std::string_view fileName(std::string_view resource) { return resource.substr(resource.rfind('/') + 1); }

// The help page is cut to its last path part, and every description carries liveNote, true when it
// has a note function.
void writeWindow(JsonWriter& json, const ui::FormLayout& w)
{
    json.beginObject().field("name", w.name).field("caption", w.caption).field("help", fileName(w.helpPage));
    json.key("client");
    writeTwips(json, w.client);
    json.key("controls").beginArray();
    for (const ui::Control& c : w.controls)
        writeControl(json, c);
    json.endArray().key("descriptions").beginArray();
    for (const ui::Description& d : w.descriptions) {
        json.beginObject()
            .field("name", d.name.objectName())
            .field("displayName", d.displayName)
            .field("accessibleName", d.accessibleName)
            .field("toolTip", d.toolTip)
            .field("enterClicks", d.enterClicks)
            .field("liveNote", d.liveNote != nullptr)
            .endObject();
    }
    json.endArray().endObject();
}

} // namespace

// Writes the same top-level keys as tables() in core_json.cpp except chartStyle, and adds handler
// run counts and description live-note flags.
std::string tablesJson()
{
    JsonWriter json;
    json.beginObject().field("courseName", app::kCourseName).field("end", app::kEnd.objectName()).key("menu");
    writeWindow(json, app::kMenuWindow);
    json.key("calculators").beginArray();
    for (const app::Calculator& calculator : app::kCalculators) {
        // Dereferenced without a check, so every calculator needs a definition.
        const calculator_window::Definition& d = *calculator.definition;
        json.beginObject().field("option", calculator.option.name.objectName()).key("window");
        writeWindow(json, d.window);
        json.key("handlers").beginArray();
        // Each handler gives its button's name, whether it has a start function, and its mostRuns
        // count.
        for (const ui::ClickHandler& h : d.handlers) {
            json.beginObject()
                .field("button", h.button.objectName())
                .field("inSteps", h.start != nullptr)
                .field("mostRuns", h.mostRuns)
                .endObject();
        }
        // Closes the handlers array, writes the companion as its own object, then closes the
        // calculator's object.
        json.endArray()
            .key("companion")
            .beginObject()
            .field("caption", d.companion.caption)
            .field("command", d.companion.command)
            .field("anchor", d.companion.anchor.objectName())
            .endObject()
            .endObject();
    }
    // Closes the calculators array and the top-level object, after which the text is complete
    // JSON.
    json.endArray().endObject();
    return json.text();
}

} // namespace web
