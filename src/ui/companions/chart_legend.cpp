// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/companions/chart_canvas.h"

#include "ui/desktop/fitting_text.h"
#include "ui/window/qt_conversions.h"

#include <vector>

namespace ui::chart_painting {
namespace {

// The legend names what is drawn on top first.
std::vector<chart::Series> legendOrder(const chart::Chart& chart)
{
    // Walked backwards because later series are drawn over earlier ones; only series for which
    // inLegend holds are kept.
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
    // A swatch two lines wide, a 4-pixel gap, then the name: with a 15-pixel line and a 60-pixel
    // name, 30 + 4 + 60 = 94.
    return 2 * metrics.lineSpacing() + 4 + metrics.horizontalAdvance(toQString(series.name));
}

void drawSwatch(const Canvas& canvas, const chart::Series& series, QRectF swatch)
{
    QPainter& painter = canvas.painter;
    const QPointF centre = swatch.center();
    // Each swatch imitates how that kind is drawn on the plot; regions and guides get none, as
    // they carry their names on the plot itself.
    switch (series.kind) {
    case chart::Kind::Band:
        painter.fillRect(swatch, withAlpha(canvas.tone(series.tone), chart::style::kBandFill));
        painter.setPen(dashedPen(canvas.tone(series.tone), chart::style::kEdgeWidth));
        painter.drawLine(swatch.topLeft(), swatch.topRight());
        painter.drawLine(swatch.bottomLeft(), swatch.bottomRight());
        break;
    case chart::Kind::Line:
    case chart::Kind::Curve:
        painter.setPen(linePen(canvas, series));
        painter.drawLine(QPointF(swatch.left(), centre.y()), QPointF(swatch.right(), centre.y()));
        break;
    case chart::Kind::Points:
    case chart::Kind::Markers:
        // The filled brush is reset to NoBrush afterwards so later outlines are not filled.
        painter.setBrush(canvas.tone(series.tone));
        painter.setPen(QPen(canvas.ink, chart::style::kMarkOutline));
        // No larger than the legend's line.
        drawShape(painter, centre, series.shape, std::min(swatch.height() * 0.6, chart::style::kMarkerRadius));
        painter.setBrush(Qt::NoBrush);
        break;
    case chart::Kind::Region:
    case chart::Kind::Guide: break;
    }
}

} // namespace

// The legend's entries flow in rows across the room; how many rows that takes.
int legendRows(const chart::Chart& chart, const QFontMetricsF& metrics, double room)
{
    int rows = 0;
    // Starting at room forces the first entry to open a row, so the count is zero only when no
    // entry is named; with room 200 and two 94-wide entries on a 15-pixel line, the first opens
    // row one and leaves x at 109, and 109 + 94 > 200 opens row two.
    double x = room;
    for (const chart::Series& series : legendOrder(chart)) {
        const double width = entryWidth(series, metrics);
        if (x + width > room) {
            ++rows;
            x = 0;
        }
        // One line of space separates entries; drawLegend must step exactly the same way so its
        // rows match this count.
        x += width + metrics.lineSpacing();
    }
    return rows;
}

void drawLegend(const Canvas& canvas, double top, double room)
{
    QPainter& painter = canvas.painter;
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.lineSpacing();
    double x = room;
    // One line above top, because the first entry always starts a row and moves y down by a line.
    double y = top - line;
    for (const chart::Series& series : legendOrder(canvas.chart)) {
        const double width = entryWidth(series, metrics);
        if (x + width > room) {
            x = 0;
            y += line;
        }
        const double left = canvas.area.left() + x;
        // The swatch is a line less 4 pixels wide plus a line, two thirds of a line tall and a
        // sixth of a line down, so it sits centred on the text line.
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
    // The figure is added only when it has a value; otherwise the heading is the inputs alone.
    if (!canvas.chart.figure.value.empty()) {
        const QString start = inputs + "    " + toQString(canvas.chart.figure.name) + " = ";
        // The value is shortened to the width left after the start, kept at no less than zero when
        // the start alone overflows.
        const QString value = fittingText(toQString(canvas.chart.figure.value), QFontMetrics(painter.font()),
            static_cast<int>(std::max(0.0, room - metrics.horizontalAdvance(start))));
        // Where even the shortened value does not fit, the heading stays the inputs alone.
        if (metrics.horizontalAdvance(start + value) <= room)
            heading = start + value;
    }
    painter.save();
    // largestFitting looks for a font with which the heading fits the room; elidedText below cuts
    // the end only if it still does not.
    painter.setFont(largestFitting(
        painter.font(), 0.7, [&](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(heading) <= room; }));
    painter.setPen(canvas.ink);
    // Placed with the widget font's line spacing, 0.3 of a line from the top, so the heading's
    // position does not move with its font.
    painter.drawText(QRectF(canvas.area.left(), 0.3 * metrics.lineSpacing(), room, metrics.lineSpacing()),
        Qt::AlignLeft, painter.fontMetrics().elidedText(heading, Qt::ElideRight, static_cast<int>(room)));
    // Restores the font so the shrinking does not carry over to what is drawn next.
    painter.restore();
}

} // namespace ui::chart_painting
