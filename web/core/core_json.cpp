// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core_json.h"

#include "calc/menu_table.h"
#include "chart/style.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace ui {

namespace {

// Three-element array of red, green and blue, or JSON null when the control sets no colour.
nlohmann::json colour(const std::optional<Rgb>& rgb)
{
    return rgb ? nlohmann::json::array({rgb->red, rgb->green, rgb->blue}) : nlohmann::json();
}

// When there is no '/', rfind gives npos and npos + 1 wraps to 0, so the whole string is kept;
// "a/b.html" gives "b.html".
std::string_view fileName(std::string_view resource) { return resource.substr(resource.rfind('/') + 1); }

} // namespace

// Four numbers in a fixed order: left, top, width, height.
void to_json(nlohmann::json& json, const Twips& r) { json = {r.left, r.top, r.width, r.height}; }

// Kind and align go out by name through the enum mappings in core_json.h; missing colours become
// null.
void to_json(nlohmann::json& json, const Control& c)
{
    json = {{"name", c.name.objectName()}, {"kind", c.kind}, {"caption", c.caption}, {"rect", c.rect},
        {"font", {{"family", c.font.family}, {"points", c.font.points}, {"italic", c.font.italic}}}, {"align", c.align},
        {"foreground", colour(c.foreground)}, {"background", colour(c.background)}};
}

void to_json(nlohmann::json& json, const Description& d)
{
    json = {{"name", d.name.objectName()}, {"displayName", d.displayName}, {"accessibleName", d.accessibleName},
        {"toolTip", d.toolTip}, {"enterClicks", d.enterClicks}};
}

// Built by hand instead of by assigning w.controls, so each control can get one extra field.
void to_json(nlohmann::json& json, const FormLayout& w)
{
    nlohmann::json controls = nlohmann::json::array();
    for (const Control& c : w.controls) {
        controls.push_back(c);
        // push_back converts the control into an object through its to_json, and back() then adds
        // whether showsResult holds for it in this window.
        controls.back()["result"] = showsResult(w, c);
    }
    json = {{"name", w.name}, {"caption", w.caption}, {"help", fileName(w.helpPage)}, {"client", w.client},
        {"controls", controls}, {"descriptions", w.descriptions}};
}

void to_json(nlohmann::json& json, const ClickHandler& h)
{
    // True only when the handler has a start function.
    json = {{"button", h.button.objectName()}, {"inSteps", h.start != nullptr}};
}

void to_json(nlohmann::json& json, const CompanionLayout& c)
{
    json = {{"caption", c.caption}, {"command", c.command}, {"anchor", c.anchor.objectName()}};
}

} // namespace ui

namespace chart {

namespace {

// A place along an axis, to 7 digits: finer than any screen, and the same in every build even
// where their logarithms differ in the last bit. Null where it cannot be shown.
nlohmann::json place(const Axis& axis, double value)
{
    // Printing with %.7g and reading back rounds to 7 significant digits; a fraction of
    // 0.123456789 becomes "0.1234568" and then 0.1234568.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7g", fraction(axis, value));
    const double rounded = std::strtod(digits, nullptr);
    // Infinity or NaN, from an axis that cannot place the value, becomes JSON null.
    return std::isfinite(rounded) ? nlohmann::json(rounded) : nlohmann::json();
}

// Each tick's label is split by style::labelParts into a base and a power, so the page can raise
// the power.
nlohmann::json axisJson(const Axis& axis)
{
    nlohmann::json ticks = nlohmann::json::array();
    for (const Tick& tick : chart::ticks(axis)) {
        const style::LabelParts label = style::labelParts(axis, tick);
        ticks.push_back({{"at", place(axis, tick.value)}, {"base", label.base}, {"power", label.power}});
    }
    return {{"title", axis.title}, {"logarithmic", axis.scale == Scale::Logarithmic}, {"ticks", ticks}};
}

// One pair of x and y places per point, in the points' order.
nlohmann::json placesJson(const Chart& chart, const std::vector<Point>& points)
{
    nlohmann::json places = nlohmann::json::array();
    for (const Point& p : points)
        places.push_back({place(chart.x, p.x), place(chart.y, p.y)});
    return places;
}

} // namespace

// Series enums go by name through the mappings in core_json.h, and every series carries both point
// lists, empty or not.
void to_json(nlohmann::json& json, const Chart& chart)
{
    nlohmann::json series = nlohmann::json::array();
    for (const Series& s : chart.series) {
        series.push_back({{"kind", s.kind}, {"name", s.name}, {"tone", s.tone}, {"shape", s.shape},
            {"dashed", s.dashed}, {"legend", inLegend(s)}, {"points", placesJson(chart, s.points)},
            {"lower", placesJson(chart, s.lower)}});
    }
    json = {{"title", chart.title}, {"heading", chart.heading}, {"figureName", chart.figure.name},
        {"figure", chart.figure.value}, {"empty", chart.empty}, {"words", describe(chart)}, {"x", axisJson(chart.x)},
        {"y", axisJson(chart.y)}, {"series", series}};
}

// The charts go through the Chart to_json above, and the columns and rows as nlohmann's arrays of
// strings.
void to_json(nlohmann::json& json, const Sheet& sheet)
{
    json = {{"charts", sheet.charts}, {"columns", sheet.table.columns}, {"rows", sheet.table.rows}};
}

} // namespace chart

namespace model {

void to_json(nlohmann::json& json, const Change& change)
{
    // Overloaded gives one lambda per alternative, and each result carries a "do" tag naming the
    // change; a LineAdded's line goes under "value", the same key a Written uses.
    json = std::visit(
        Overloaded{
            [](const Written& c) -> nlohmann::json {
                return {{"do", "written"}, {"control", c.control}, {"value", c.value}, {"spoken", c.spoken}};
            },
            [](const LineAdded& c) -> nlohmann::json {
                return {{"do", "line"}, {"control", c.control}, {"value", c.line}, {"spoken", c.spoken}};
            },
            [](const LogCleared& c) -> nlohmann::json {
                return {{"do", "cleared"}, {"control", c.control}};
            },
            [](const TipChanged& c) -> nlohmann::json {
                return {{"do", "tip"}, {"control", c.control}, {"tip", c.tip}, {"spokenName", c.spokenName}};
            },
            [](const MessageShown& c) -> nlohmann::json {
                return {{"do", "message"}, {"value", c.text}};
            },
            [](const RecordChanged&) -> nlohmann::json {
                // Only the tag; PageWindow adds the sheet.
                return {{"do", "record"}};
            },
            [](const RunStarted& c) -> nlohmann::json {
                return {{"do", "run"}, {"run", c.run}};
            },
            [](const ButtonEnabled& c) -> nlohmann::json {
                return {{"do", "enabled"}, {"control", c.control}, {"enabled", c.enabled}};
            },
            [](const BusyChanged& c) -> nlohmann::json {
                return {{"do", "busy"}, {"busy", c.busy}};
            },
        },
        change);
}

} // namespace model

namespace app {

void to_json(nlohmann::json& json, const Calculator& calculator)
{
    // Dereferenced without a check, so every calculator in the tables needs a definition.
    const calculator_window::Definition& d = *calculator.definition;
    json = {{"option", calculator.option.name.objectName()}, {"window", d.window}, {"handlers", d.handlers},
        {"companion", d.companion}};
}

} // namespace app

namespace web {

namespace {

nlohmann::json chartStyle()
{
    using namespace chart::style;
    // The drawing constants from chart::style, with the dash length and its gap sent together as
    // one pair.
    return {{"lineWidth", kLineWidth}, {"curveWidth", kCurveWidth}, {"guideWidth", kGuideWidth},
        {"edgeWidth", kEdgeWidth}, {"dash", {kDash, kDashGap}}, {"bandFill", kBandFill}, {"gridOpacity", kGridOpacity},
        {"regionFill", kRegionFill}, {"dotRadius", kDotRadius}, {"markerRadius", kMarkerRadius},
        {"markOutline", kMarkOutline}, {"guideNameLine", kGuideNameLine}, {"powerSize", kPowerSize},
        {"powerRise", kPowerRise}};
}

} // namespace

nlohmann::json tables()
{
    // The menu window and every calculator go out through the ui and app to_json overloads above,
    // beside the shared chart style.
    return {{"courseName", app::kCourseName}, {"end", app::kEnd.objectName()}, {"menu", app::kMenuWindow},
        {"calculators", app::kCalculators}, {"chartStyle", chartStyle()}};
}

} // namespace web
