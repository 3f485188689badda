// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/chart.h"
#include "chart/style.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

// The painter of chart descriptions, in parts: what every part needs to know, and the parts.
namespace ui::chart_painting {

// Where a value falls between start and start + length pixels along the axis: far outside the
// widget at most, whatever the value, since the painter converts to integers; nothing for a
// value the axis cannot show.
inline std::optional<double> pixelsAlong(const chart::Axis& axis, double value, double start, double length)
{
    const double fraction = chart::fraction(axis, value);
    if (std::isnan(fraction))
        return std::nullopt;
    return std::clamp(start + fraction * length, -1e5, 1e5);
}

// What a drawing needs to know of the widget: its palette's colours and where the plot is.
struct Canvas {
    QPainter& painter;
    const chart::Chart& chart;
    QRectF area;
    QColor ink, accent, contrast;

    std::optional<double> xAt(double x) const { return pixelsAlong(chart.x, x, area.left(), area.width()); }
    std::optional<double> yAt(double y) const { return pixelsAlong(chart.y, y, area.bottom(), -area.height()); }
    std::optional<QPointF> at(chart::Point p) const
    {
        const std::optional<double> x = xAt(p.x), y = yAt(p.y);
        if (!x || !y)
            return std::nullopt;
        return QPointF(*x, *y);
    }

    QColor tone(chart::Tone tone) const
    {
        switch (tone) {
        case chart::Tone::Ink: return ink;
        case chart::Tone::Accent: return accent;
        case chart::Tone::Contrast: return contrast;
        }
        return ink;
    }
};

inline QFont scaled(const QFont& font, double scale)
{
    QFont small = font;
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * scale);
    else
        small.setPixelSize(std::max(1, static_cast<int>(small.pixelSize() * scale)));
    return small;
}

inline QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// A pen dashed as every chart dashes: the pattern is in pixels, Qt's in widths of the pen.
inline QPen dashedPen(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setDashPattern({chart::style::kDash / width, chart::style::kDashGap / width});
    return pen;
}

// The series (chart_series.cpp): regions, guides, bands and lines under the axes, points and
// markers over them.
void drawShape(QPainter& painter, QPointF centre, chart::Shape shape, double r);
QPen linePen(const Canvas& canvas, const chart::Series& line);
void drawSeries(const Canvas& canvas, const chart::Series& series, int regionIndex);
void drawMarks(const Canvas& canvas, const chart::Series& series);

// The axes (chart_axes.cpp): frame, ticks, labels and titles.
double labelWidth(const chart::Axis& axis, const chart::Tick& tick, const QFont& font);
void drawAxes(const Canvas& canvas);

// Above the plot (chart_legend.cpp): the heading, and the legend in rows.
int legendRows(const chart::Chart& chart, const QFontMetricsF& metrics, double room);
void drawLegend(const Canvas& canvas, double top, double room);
void drawHeading(const Canvas& canvas, double room);

} // namespace ui::chart_painting
