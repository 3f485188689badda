// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/companions/chart_view.h"

#include "ui/desktop/fitting_text.h"
#include "ui/window/qt_conversions.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {
namespace {

constexpr double kDotRadius = 4.5;
constexpr double kMarkerRadius = 6.5;

// What a drawing needs to know of the widget: its palette's colours and where the plot is.
struct Canvas {
    QPainter& painter;
    const chart::Chart& chart;
    QRectF area;
    QColor ink, accent, contrast;

    // Far outside the widget at most, whatever the values: the painter converts to integers.
    // Nothing for a value the axis cannot show.
    std::optional<QPointF> at(chart::Point p) const
    {
        const double x = chart::fraction(chart.x, p.x);
        const double y = chart::fraction(chart.y, p.y);
        if (std::isnan(x) || std::isnan(y))
            return std::nullopt;
        const auto inReach = [](double pixels) { return std::clamp(pixels, -1e5, 1e5); };
        return QPointF(inReach(area.left() + x * area.width()), inReach(area.bottom() - y * area.height()));
    }
    double xAt(double x) const { return at({x, chart.y.low > 0 ? chart.y.low : 1}).value_or(QPointF()).x(); }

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

QFont scaled(const QFont& font, double scale)
{
    QFont small = font;
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * scale);
    else
        small.setPixelSize(std::max(1, static_cast<int>(small.pixelSize() * scale)));
    return small;
}

// "1", "10", else 10 with a raised exponent, drawn rather than written with superscript
// characters: faces that have ¹ ² ³ often lack the others.
struct DecadeLabel {
    QString base, power;

    explicit DecadeLabel(const chart::Tick& tick)
        : base(tick.label == "1" || tick.label == "10" ? toQString(tick.label) : QStringLiteral("10")),
          power(tick.label == "1" || tick.label == "10" ? QString() : QString::number(tick.decade))
    {
    }
    double width(const QFont& font) const
    {
        return QFontMetricsF(font).horizontalAdvance(base) + QFontMetricsF(scaled(font, 0.7)).horizontalAdvance(power);
    }
    void draw(QPainter& painter, QPointF baselineLeft) const
    {
        const QFontMetricsF metrics(painter.font());
        painter.drawText(baselineLeft, base);
        painter.save();
        painter.setFont(scaled(painter.font(), 0.7));
        painter.drawText(baselineLeft + QPointF(metrics.horizontalAdvance(base), -0.4 * metrics.ascent()), power);
        painter.restore();
    }
};

bool isDecade(const chart::Axis& axis) { return axis.scale == chart::Scale::Logarithmic; }

double labelWidth(const chart::Axis& axis, const chart::Tick& tick, const QFont& font)
{
    if (isDecade(axis))
        return DecadeLabel(tick).width(font);
    return QFontMetricsF(font).horizontalAdvance(toQString(tick.label));
}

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

QColor withAlpha(QColor colour, float alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

// A polyline through the points the axes can show; one it cannot show breaks it.
QPainterPath pathThrough(const Canvas& canvas, const std::vector<chart::Point>& points)
{
    QPainterPath path;
    bool broken = true;
    for (const chart::Point& p : points) {
        const std::optional<QPointF> at = canvas.at(p);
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
    if (region.points.size() < 2)
        return;
    const double left = std::max(canvas.area.left(), canvas.xAt(region.points[0].x));
    const double right = std::min(canvas.area.right(), canvas.xAt(region.points[1].x));
    if (!(right > left))
        return;
    const QRectF stretch(left, canvas.area.top(), right - left, canvas.area.height());
    canvas.painter.fillRect(stretch, withAlpha(canvas.ink, index % 2 == 0 ? 0.05f : 0.11f));
    // Its name at the top where it fits, smaller where it would not: never cut.
    const QString name = toQString(region.name);
    const QFont font = largestFitting(scaled(canvas.painter.font(), 0.85), 0.6,
        [&](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(name) <= stretch.width() - 4; });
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
    if (guide.points.empty())
        return;
    const double x = canvas.xAt(guide.points[0].x);
    canvas.painter.setPen(QPen(canvas.tone(guide.tone), 1.5, Qt::DashLine));
    canvas.painter.drawLine(QPointF(x, canvas.area.top()), QPointF(x, canvas.area.bottom()));
    canvas.painter.save();
    canvas.painter.setFont(scaled(canvas.painter.font(), 0.8));
    const QFontMetricsF metrics(canvas.painter.font());
    const QString name = toQString(guide.name);
    // Beside the line, on the side with room.
    const double width = metrics.horizontalAdvance(name);
    const double left = x + 3 + width <= canvas.area.right() ? x + 3 : x - 3 - width;
    canvas.painter.drawText(QPointF(left, canvas.area.bottom() - metrics.descent() - 2), name);
    canvas.painter.restore();
}

void drawBand(const Canvas& canvas, const chart::Series& band)
{
    QPainterPath funnel = pathThrough(canvas, band.points);
    std::vector<chart::Point> lower(band.lower.rbegin(), band.lower.rend());
    for (const chart::Point& p : lower) {
        if (const std::optional<QPointF> at = canvas.at(p))
            funnel.lineTo(*at);
    }
    funnel.closeSubpath();
    canvas.painter.fillPath(funnel, withAlpha(canvas.tone(band.tone), 0.3f));
    canvas.painter.strokePath(funnel, QPen(canvas.ink, 1, Qt::DashLine));
}

QPen linePen(const Canvas& canvas, const chart::Series& line)
{
    return QPen(
        canvas.tone(line.tone), line.kind == chart::Kind::Line ? 2 : 1.5, line.dashed ? Qt::DashLine : Qt::SolidLine);
}

void drawMarks(const Canvas& canvas, const chart::Series& series)
{
    const bool marker = series.kind == chart::Kind::Markers;
    canvas.painter.setBrush(canvas.tone(series.tone));
    canvas.painter.setPen(QPen(canvas.ink, 1.5));
    for (const chart::Point& p : series.points) {
        if (const std::optional<QPointF> at = canvas.at(p))
            drawShape(canvas.painter, *at, series.shape, marker ? kMarkerRadius : kDotRadius);
    }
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
    case chart::Kind::Markers: break; // over the axes, drawn last
    }
}

void drawAxes(const Canvas& canvas)
{
    QPainter& painter = canvas.painter;
    const QRectF& area = canvas.area;
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.lineSpacing();
    painter.setPen(QPen(canvas.ink, 1));
    painter.drawRect(area);
    for (const chart::Tick& tick : chart::ticks(canvas.chart.x)) {
        const double x = canvas.xAt(tick.value);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + (tick.label.empty() ? 3 : 6)));
        if (tick.label.empty())
            continue;
        const double width = labelWidth(canvas.chart.x, tick, painter.font());
        const QPointF baseline(x - width / 2, area.bottom() + 6 + metrics.ascent());
        if (isDecade(canvas.chart.x))
            DecadeLabel(tick).draw(painter, baseline);
        else
            painter.drawText(baseline, toQString(tick.label));
    }
    for (const chart::Tick& tick : chart::ticks(canvas.chart.y)) {
        const std::optional<QPointF> at = canvas.at({canvas.chart.x.low, tick.value});
        if (!at)
            continue;
        const double y = at->y();
        if (!tick.label.empty()) {
            painter.setPen(QPen(withAlpha(canvas.ink, 0.15f), 1));
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            painter.setPen(QPen(canvas.ink, 1));
        }
        painter.drawLine(QPointF(area.left() - (tick.label.empty() ? 3 : 5), y), QPointF(area.left(), y));
        if (tick.label.empty())
            continue;
        const double width = labelWidth(canvas.chart.y, tick, painter.font());
        const QPointF baseline(area.left() - 8 - width, y + metrics.ascent() / 2 - 1);
        if (isDecade(canvas.chart.y))
            DecadeLabel(tick).draw(painter, baseline);
        else
            painter.drawText(baseline, toQString(tick.label));
    }
    painter.drawText(QRectF(area.left(), area.bottom() + 1.4 * line, area.width(), line), Qt::AlignHCenter,
        toQString(canvas.chart.x.title));
    painter.save();
    painter.translate(0.2 * line, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, 0, area.height(), line), Qt::AlignHCenter | Qt::AlignTop,
        toQString(canvas.chart.y.title));
    painter.restore();
}

// The legend names what is drawn on top first.
std::vector<chart::Series> legendOrder(const chart::Chart& chart)
{
    std::vector<chart::Series> named;
    for (auto series = chart.series.rbegin(); series != chart.series.rend(); ++series) {
        if (chart::inLegend(*series))
            named.push_back(*series);
    }
    return named;
}

// A legend entry's width: its swatch and its name.
double entryWidth(const chart::Series& series, const QFontMetricsF& metrics)
{
    return 2 * metrics.lineSpacing() + 4 + metrics.horizontalAdvance(toQString(series.name));
}

// The legend's entries flow in rows across the room; how many rows that takes.
int legendRows(const chart::Chart& chart, const QFontMetricsF& metrics, double room)
{
    int rows = 0;
    double x = room;
    for (const chart::Series& series : legendOrder(chart)) {
        const double width = entryWidth(series, metrics);
        if (x + width > room) {
            ++rows;
            x = 0;
        }
        x += width + metrics.lineSpacing();
    }
    return rows;
}

void drawSwatch(const Canvas& canvas, const chart::Series& series, QRectF swatch)
{
    QPainter& painter = canvas.painter;
    const QPointF centre = swatch.center();
    switch (series.kind) {
    case chart::Kind::Band:
        painter.fillRect(swatch, withAlpha(canvas.tone(series.tone), 0.3f));
        painter.setPen(QPen(canvas.ink, 1, Qt::DashLine));
        painter.drawRect(swatch);
        break;
    case chart::Kind::Line:
    case chart::Kind::Curve:
        painter.setPen(linePen(canvas, series));
        painter.drawLine(QPointF(swatch.left(), centre.y()), QPointF(swatch.right(), centre.y()));
        break;
    case chart::Kind::Points:
    case chart::Kind::Markers:
        painter.setBrush(canvas.tone(series.tone));
        painter.setPen(QPen(canvas.ink, 1.5));
        // No larger than the legend's line.
        drawShape(painter, centre, series.shape, std::min(swatch.height() * 0.6, kMarkerRadius));
        painter.setBrush(Qt::NoBrush);
        break;
    case chart::Kind::Region:
    case chart::Kind::Guide: break;
    }
}

void drawLegend(const Canvas& canvas, double top, double room)
{
    QPainter& painter = canvas.painter;
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.lineSpacing();
    double x = room;
    double y = top - line;
    for (const chart::Series& series : legendOrder(canvas.chart)) {
        const double width = entryWidth(series, metrics);
        if (x + width > room) {
            x = 0;
            y += line;
        }
        const double left = canvas.area.left() + x;
        drawSwatch(canvas, series, QRectF(left, y + line / 6, 2 * line - 4, 2 * line / 3));
        painter.setPen(QPen(canvas.ink, 1));
        painter.drawText(QPointF(left + 2 * line + 4, y + metrics.ascent()), toQString(series.name));
        x += width + line;
    }
}

// The inputs, and the figure after them where it fits, shortened rather than cut; where even
// that leaves no room, the inputs alone.
void drawHeading(const Canvas& canvas, double room)
{
    QPainter& painter = canvas.painter;
    const QFontMetricsF metrics(painter.font());
    const QString inputs = toQString(canvas.chart.heading);
    QString heading = inputs;
    if (!canvas.chart.figure.value.empty()) {
        const QString start = inputs + "    " + toQString(canvas.chart.figure.name) + " = ";
        const QString value = fittingText(toQString(canvas.chart.figure.value), QFontMetrics(painter.font()),
            static_cast<int>(std::max(0.0, room - metrics.horizontalAdvance(start))));
        if (metrics.horizontalAdvance(start + value) <= room)
            heading = start + value;
    }
    painter.save();
    painter.setFont(largestFitting(
        painter.font(), 0.7, [&](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(heading) <= room; }));
    painter.setPen(canvas.ink);
    painter.drawText(QRectF(canvas.area.left(), 0.3 * metrics.lineSpacing(), room, metrics.lineSpacing()),
        Qt::AlignLeft, painter.fontMetrics().elidedText(heading, Qt::ElideRight, static_cast<int>(room)));
    painter.restore();
}

// The legend's font: the widget's, or smaller so that it takes at most two rows.
QFont legendFont(const chart::Chart& chart, const QFont& font, double room)
{
    return largestFitting(font, 0.7, [&](const QFont& f) { return legendRows(chart, QFontMetricsF(f), room) <= 2; });
}

struct Frame {
    QRectF area;
    QFont legend;
    double room; // the heading's and legend's width, from the plot's left edge
};

Frame frameOf(const chart::Chart& chart, const QFont& font, QSizeF size)
{
    const QFontMetricsF metrics(font);
    const double line = metrics.lineSpacing();
    double labels = 0;
    for (const chart::Tick& tick : chart::ticks(chart.y))
        labels = std::max(labels, labelWidth(chart.y, tick, font));
    const double left = 1.5 * line + labels + 8;
    const double room = std::max(1.0, size.width() - left - line / 2);
    const QFont legend = legendFont(chart, font, room);
    const double rows = chart.series.empty() ? 0 : legendRows(chart, QFontMetricsF(legend), room);
    const double top = 1.6 * line + rows * QFontMetricsF(legend).lineSpacing() + 0.6 * line;
    const double bottom = 2.6 * line;
    return {
        QRectF(left, top, std::max(1.0, size.width() - left - 2 * line), std::max(1.0, size.height() - top - bottom)),
        legend, room};
}

QColor contrastTone(const QPalette& palette)
{
    return palette.color(QPalette::Base).lightness() > 128 ? QColor(196, 64, 0) : QColor(255, 150, 90);
}

} // namespace

ChartView::ChartView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Chart"));
    setFocusPolicy(Qt::StrongFocus); // so that a screen reader's user can reach it by keyboard
    setMinimumSize(220, 180);        // still readable where a small screen leaves little room
}

void ChartView::setChart(chart::Chart chart)
{
    chart_ = std::move(chart);
    setAccessibleName(QString::fromStdString(chart_.title));
    setAccessibleDescription(QString::fromStdString(chart::describe(chart_)));
    update();
}

QPointF ChartView::position(chart::Point value) const
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    const Canvas canvas{painter, chart_, frameOf(chart_, font(), size()).area, {}, {}, {}};
    return canvas.at(value).value_or(QPointF(-1, -1));
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    const Frame frame = frameOf(chart_, font(), size());
    const Canvas canvas{painter, chart_, frame.area, colours.color(QPalette::Text), colours.color(QPalette::Highlight),
        contrastTone(colours)};

    if (chart_.series.empty()) {
        painter.setPen(canvas.ink);
        painter.drawRect(frame.area);
        painter.drawText(
            frame.area.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, toQString(chart_.empty));
        return;
    }
    painter.save();
    painter.setClipRect(frame.area);
    int regions = 0;
    for (const chart::Series& series : chart_.series)
        drawSeries(canvas, series, series.kind == chart::Kind::Region ? regions++ : 0);
    painter.restore();
    drawAxes(canvas);
    for (const chart::Series& series : chart_.series) {
        if (series.kind == chart::Kind::Points || series.kind == chart::Kind::Markers)
            drawMarks(canvas, series);
    }
    drawHeading(canvas, frame.room);
    painter.setFont(frame.legend);
    drawLegend(canvas, 1.6 * QFontMetricsF(font()).lineSpacing(), frame.room);
}

} // namespace ui
