// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/companions/chart_canvas.h"

#include "ui/desktop/fitting_text.h"
#include "ui/window/qt_conversions.h"

#include <QPainterPath>

namespace ui::chart_painting {
namespace {

namespace style = chart::style;

// A polyline through the points the axes can show; one it cannot show breaks it.
QPainterPath pathThrough(const Canvas& canvas, const std::vector<chart::Point>& points)
{
    QPainterPath path;
    // Starting broken makes the first showable point a moveTo, not a line from the path's origin.
    bool broken = true;
    for (const chart::Point& p : points) {
        const std::optional<QPointF> at = canvas.at(p);
        // A point the axes cannot show breaks the line, so a gap is left instead of a jump across
        // it.
        if (!at) {
            broken = true;
            continue;
        }
        broken ? path.moveTo(*at) : path.lineTo(*at);
        broken = false;
    }
    return path;
}

void drawRegion(const Canvas& canvas, const chart::Series& region, int index)
{
    // A region is spanned by its first two points' x values; fewer means nothing to draw.
    if (region.points.size() < 2)
        return;
    // Both ends are clamped to the plot area; an end the axes cannot show falls back to the left
    // edge, so an unshowable right end makes the width zero and the region is skipped.
    const double left = std::max(canvas.area.left(), canvas.xAt(region.points[0].x).value_or(canvas.area.left()));
    const double right = std::min(canvas.area.right(), canvas.xAt(region.points[1].x).value_or(canvas.area.left()));
    if (!(right > left))
        return;
    const QRectF stretch(left, canvas.area.top(), right - left, canvas.area.height());
    // The index counts regions only, so neighbouring regions alternate between two fills.
    canvas.painter.fillRect(stretch, withAlpha(canvas.ink, style::kRegionFill[index % 2]));
    // Its name at the top where it fits, smaller where it would not: never cut.
    const QString name = toQString(region.name);
    const QFont font = largestFitting(scaled(canvas.painter.font(), 0.85), 0.6,
        [&](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(name) <= stretch.width() - 4; });
    // If even the smallest font tried leaves the name wider than the stretch less its 2-pixel
    // margins, the name is left out rather than clipped.
    if (QFontMetricsF(font).horizontalAdvance(name) > stretch.width() - 4)
        return;
    canvas.painter.save();
    canvas.painter.setFont(font);
    canvas.painter.setPen(canvas.ink);
    canvas.painter.drawText(stretch.adjusted(2, 2, -2, 0), Qt::AlignHCenter | Qt::AlignTop, name);
    canvas.painter.restore();
}

void drawGuide(const Canvas& canvas, const chart::Series& guide)
{
    // A guide is a vertical line at its first point's x; with no points, or an x the axes cannot
    // show, nothing is drawn.
    const std::optional<double> at = guide.points.empty() ? std::nullopt : canvas.xAt(guide.points[0].x);
    if (!at)
        return;
    const double x = *at;
    canvas.painter.setPen(dashedPen(canvas.tone(guide.tone), style::kGuideWidth));
    canvas.painter.drawLine(QPointF(x, canvas.area.top()), QPointF(x, canvas.area.bottom()));
    canvas.painter.save();
    canvas.painter.setFont(scaled(canvas.painter.font(), 0.8));
    const QFontMetricsF metrics(canvas.painter.font());
    const QString name = toQString(guide.name);
    // Beside the line, on the side with room.
    const double width = metrics.horizontalAdvance(name);
    // With x at 400, a 50-wide name and the area ending at 440, 403 + 50 overflows, so the name
    // goes left, starting at 347.
    const double left = x + 3 + width <= canvas.area.right() ? x + 3 : x - 3 - width;
    // The name's baseline sits kGuideNameLine lines below the plot top plus 2 pixels, raised by
    // the descent so the text ends on that line.
    const double baseline = canvas.area.top() + 2 + style::kGuideNameLine * metrics.lineSpacing() - metrics.descent();
    canvas.painter.drawText(QPointF(left, baseline), name);
    canvas.painter.restore();
}

void drawBand(const Canvas& canvas, const chart::Series& band)
{
    QPainterPath funnel = pathThrough(canvas, band.points);
    // The lower edge is walked backwards so the upper edge and it form one ring; lower points the
    // axes cannot show are skipped.
    std::vector<chart::Point> lower(band.lower.rbegin(), band.lower.rend());
    for (const chart::Point& p : lower) {
        if (const std::optional<QPointF> at = canvas.at(p))
            funnel.lineTo(*at);
    }
    // Closing joins the first lower point back to the start of the current subpath.
    funnel.closeSubpath();
    canvas.painter.fillPath(funnel, withAlpha(canvas.tone(band.tone), style::kBandFill));
    // The two edges are stroked on their own, so the closing sides of the funnel get no dashed
    // outline.
    for (const std::vector<chart::Point>* edge : {&band.points, &band.lower})
        canvas.painter.strokePath(pathThrough(canvas, *edge), dashedPen(canvas.tone(band.tone), style::kEdgeWidth));
}

} // namespace

void drawShape(QPainter& painter, QPointF centre, chart::Shape shape, double r)
{
    switch (shape) {
    case chart::Shape::Circle: painter.drawEllipse(centre, r, r); break;
    case chart::Shape::Square: painter.drawRect(QRectF(centre - QPointF(r, r) * 0.85, QSizeF(r, r) * 1.7)); break;
    case chart::Shape::Triangle:
        painter.drawPolygon(
            QPolygonF{centre + QPointF(0, -r * 1.15), centre + QPointF(r, r * 0.75), centre + QPointF(-r, r * 0.75)});
        break;
    case chart::Shape::Diamond:
        painter.drawPolygon(QPolygonF{centre + QPointF(0, -r * 1.2), centre + QPointF(r, 0),
            centre + QPointF(0, r * 1.2), centre + QPointF(-r, 0)});
        break;
    }
}

QPen linePen(const Canvas& canvas, const chart::Series& line)
{
    // Only Line gets kLineWidth; every other kind asking for a pen, Curve included, gets
    // kCurveWidth.
    const double width = line.kind == chart::Kind::Line ? chart::style::kLineWidth : chart::style::kCurveWidth;
    return line.dashed ? dashedPen(canvas.tone(line.tone), width) : QPen(canvas.tone(line.tone), width);
}

void drawMarks(const Canvas& canvas, const chart::Series& series)
{
    // Markers use kMarkerRadius and Points kDotRadius, in the series' tone with an ink outline.
    const bool marker = series.kind == chart::Kind::Markers;
    canvas.painter.setBrush(canvas.tone(series.tone));
    canvas.painter.setPen(QPen(canvas.ink, chart::style::kMarkOutline));
    for (const chart::Point& p : series.points) {
        if (const std::optional<QPointF> at = canvas.at(p))
            drawShape(
                canvas.painter, *at, series.shape, marker ? chart::style::kMarkerRadius : chart::style::kDotRadius);
    }
    // The brush is reset so outlines drawn later are not filled.
    canvas.painter.setBrush(Qt::NoBrush);
}

void drawSeries(const Canvas& canvas, const chart::Series& series, int regionIndex)
{
    switch (series.kind) {
    case chart::Kind::Region: drawRegion(canvas, series, regionIndex); break;
    case chart::Kind::Guide: drawGuide(canvas, series); break;
    case chart::Kind::Band: drawBand(canvas, series); break;
    case chart::Kind::Line:
    case chart::Kind::Curve:
        canvas.painter.strokePath(pathThrough(canvas, series.points), linePen(canvas, series));
        break;
    case chart::Kind::Points:
    // paintEvent draws these with drawMarks once the axes are on, so marks lie over them.
    case chart::Kind::Markers: break; // over the axes, drawn last
    }
}

} // namespace ui::chart_painting
