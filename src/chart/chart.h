// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// A chart described as data: what it shows, not how a toolkit draws it. Each face of the
// program has one painter that draws any description; the words a screen reader hears are
// made from the same description.
namespace chart {

enum class Scale { Linear, Logarithmic };

struct Axis {
    std::string title; // with its unit: "粒子レイノルズ数 Re"
    Scale scale = Scale::Linear;
    double low = 0, high = 1; // the values at the ends; positive on a logarithmic axis
};

struct Point {
    double x, y;
};

// What a series is. Each is told apart by its shape as well as by its tone.
enum class Kind {
    Points,  // a dot at each point
    Line,    // a thick line through the points: a value the others are compared with
    Curve,   // a thinner line through finely sampled points
    Band,    // the area between the points (its upper edge) and `lower`, with dashed edges
    Markers, // a larger mark at each point, for a value singled out
    Region,  // a shaded stretch of the horizontal axis, from points[0].x to points[1].x, named inside
    Guide,   // a dashed line across the plot at points[0].x, named at its top
};

enum class Tone { Ink, Accent, Contrast }; // the text's colour, the highlight, a third
enum class Shape { Circle, Square, Triangle, Diamond };

struct Series {
    Kind kind;
    std::string name; // in the legend, or for a region or guide beside it; empty: not named
    std::vector<Point> points;
    std::vector<Point> lower = {}; // a band's lower edge
    Tone tone = Tone::Ink;
    Shape shape = Shape::Circle;          // of points and markers
    bool dashed = false;                  // of a line or curve
    std::vector<std::string> spoken = {}; // what a screen reader hears of it, a line each
};

// A figure beside the heading that may be too long to show whole, such as an exact mean.
struct Figure {
    std::string name;  // "厳密な平均 2(a+b)/π"
    std::string value; // "4.4563384"
};

struct Chart {
    std::string title = {};   // what it is, as a screen reader names it: "平均定方向径の収束"
    std::string heading = {}; // the inputs it shows: "a = 5, b = 2"
    Figure figure = {};       // drawn after the heading where it fits; value empty for none
    Axis x = {}, y = {};
    std::vector<Series> series = {}; // drawn in order, the first underneath
    std::string empty = {};          // said and drawn while there are no series
};

// A table beside the charts, for reading exact values and copying them into a report.
struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// Everything a companion window shows: its charts, one under the other, then its table.
struct Sheet {
    std::vector<Chart> charts;
    Table table = {};
};

// Where a value falls along an axis: 0 at its low end, 1 at its high end, beyond for values
// outside it; NaN for a value a logarithmic axis cannot show.
double fraction(const Axis& axis, double value);

struct Tick {
    double value;
    std::string label; // empty for a minor tick
    int decade = 0;    // on a logarithmic axis: the label is 10 raised to this
};

// Where an axis is marked and labelled: at each decade of a logarithmic axis (with minor
// ticks between), at 1, 2 or 5 times a power of ten on a linear one.
std::vector<Tick> ticks(const Axis& axis);

// The legend: the named series that are drawn in it (not regions or guides).
bool inLegend(const Series& series);

// The chart in words, a line each: the heading and figure, then what each series says; the
// empty text while there is nothing to show.
std::string describe(const Chart& chart);

// A logarithmic axis showing low to high (positive), its ends rounded out to whole decades,
// at least one decade long.
Axis decadesAround(std::string title, double low, double high);

} // namespace chart
