// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_json.h"

#include "json_writer.h"

namespace web {
namespace {

// Looked up by each enum's underlying value, so the order must match the enums' declared order;
// the names agree with the enum names in core_json.h.
constexpr const char* kKinds[] = {"points", "line", "curve", "band", "markers", "region", "guide"};
constexpr const char* kTones[] = {"ink", "accent", "contrast"};
constexpr const char* kShapes[] = {"circle", "square", "triangle", "diamond"};

// Each tick goes out as its place along the axis, 0 to 1, written to 7 digits and null when not
// finite, with its label and whether it falls on a decade.
void writeAxis(JsonWriter& json, const chart::Axis& axis)
{
    json.beginObject()
        .field("title", axis.title)
        .field("logarithmic", axis.scale == chart::Scale::Logarithmic)
        .key("ticks")
        .beginArray();
    for (const chart::Tick& tick : chart::ticks(axis)) {
        json.beginObject()
            .key("at")
            .place(chart::fraction(axis, tick.value))
            .field("label", tick.label)
            .field("decade", tick.decade)
            .endObject();
    }
    json.endArray().endObject();
}

// Each point becomes a two-element array of its x and y places along the chart's own axes; an
// empty vector gives an empty array.
void writePoints(JsonWriter& json, const chart::Chart& chart, const std::vector<chart::Point>& points)
{
    json.beginArray();
    for (const chart::Point& p : points)
        json.beginArray().place(chart::fraction(chart.x, p.x)).place(chart::fraction(chart.y, p.y)).endArray();
    json.endArray();
}

// The chart's object is left open while its axes and series are written into it, and only closed
// at the end.
void writeChart(JsonWriter& json, const chart::Chart& chart)
{
    json.beginObject()
        .field("title", chart.title)
        .field("heading", chart.heading)
        .field("figureName", chart.figure.name)
        .field("figure", chart.figure.value)
        .field("empty", chart.empty)
        .field("words", chart::describe(chart));
    // The key is written here and writeAxis writes the value object, so the comma handling in
    // JsonWriter sees the axis as that key's value.
    json.key("x");
    writeAxis(json, chart.x);
    json.key("y");
    writeAxis(json, chart.y);
    json.key("series").beginArray();
    for (const chart::Series& s : chart.series) {
        json.beginObject()
            .field("kind", kKinds[static_cast<int>(s.kind)])
            .field("name", s.name)
            .field("tone", kTones[static_cast<int>(s.tone)])
            .field("shape", kShapes[static_cast<int>(s.shape)])
            .field("dashed", s.dashed)
            .field("legend", chart::inLegend(s));
        // Both arrays are always written, even when empty, so the page can read points and lower
        // without checking for them.
        json.key("points");
        writePoints(json, chart, s.points);
        json.key("lower");
        writePoints(json, chart, s.lower);
        json.endObject();
    }
    json.endArray().endObject();
}

} // namespace

// Charts first, then the table's column names, then each row as an array of cell strings, in one
// top-level object.
std::string sheetJson(const chart::Sheet& sheet)
{
    JsonWriter json;
    json.beginObject().key("charts").beginArray();
    for (const chart::Chart& chart : sheet.charts)
        writeChart(json, chart);
    json.endArray().key("columns").beginArray();
    for (const std::string& column : sheet.table.columns)
        json.value(column);
    json.endArray().key("rows").beginArray();
    for (const std::vector<std::string>& row : sheet.table.rows) {
        json.beginArray();
        for (const std::string& cell : row)
            json.value(cell);
        json.endArray();
    }
    json.endArray().endObject();
    // The text only becomes valid JSON after the closing brace written just above.
    return json.text();
}

} // namespace web
