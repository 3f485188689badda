// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/companions/chart_view.h"

#include "ui/companions/chart_canvas.h"
#include "ui/desktop/fitting_text.h"
#include "ui/window/qt_conversions.h"

#include <QPainter>

#include <algorithm>

namespace ui {
namespace {

using namespace chart_painting;

// The legend's font: the widget's, or smaller so that it takes at most two rows.
QFont legendFont(const chart::Chart& chart, const QFont& font, double room)
{
    // largestFitting is asked for a font with which the entries take at most two rows in the room.
    return largestFitting(font, 0.7, [&](const QFont& f) { return legendRows(chart, QFontMetricsF(f), room) <= 2; });
}

// Computed from the chart, the font and the size alone, so position and paintEvent arrive at the
// same plot area for the same widget state.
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
    // The widest y tick label sets the left margin, so no label is cut.
    for (const chart::Tick& tick : chart::ticks(chart.y))
        labels = std::max(labels, labelWidth(chart.y, tick, font));
    // 1.5 lines, the widest label and 8 pixels; with a 15-pixel line and 40-pixel labels the plot
    // starts at 70.5.
    const double left = 1.5 * line + labels + 8;
    // Kept at least 1 so the fitting tests never work with a zero or negative width.
    const double room = std::max(1.0, size.width() - left - line / 2);
    const QFont legend = legendFont(chart, font, room);
    // An empty chart has no legend rows; the plot then holds only its message.
    const double rows = chart.series.empty() ? 0 : legendRows(chart, QFontMetricsF(legend), room);
    // 1.6 lines for the heading, the legend rows in the legend's own font, then 0.6 line of gap;
    // drawLegend is told the same 1.6-line top.
    const double top = 1.6 * line + rows * QFontMetricsF(legend).lineSpacing() + 0.6 * line;
    const double bottom = 2.6 * line;
    return {
        QRectF(left, top, std::max(1.0, size.width() - left - 2 * line), std::max(1.0, size.height() - top - bottom)),
        legend, room};
}

QColor contrastTone(const QPalette& palette)
{
    // A light base colour, lightness above 128, gets the darker orange; a dark one the lighter.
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
    // A screen reader gets the chart's title as its name and chart::describe's text as its
    // description.
    setAccessibleDescription(QString::fromStdString(chart::describe(chart_)));
    update();
}

QPointF ChartView::position(chart::Point value) const
{
    // The frame is recomputed, so the result matches what is drawn for the current font and size.
    const QRectF area = frameOf(chart_, font(), size()).area;
    const std::optional<double> x = pixelsAlong(chart_.x, value.x, area.left(), area.width());
    // y runs up from the plot's bottom, hence the negative length.
    const std::optional<double> y = pixelsAlong(chart_.y, value.y, area.bottom(), -area.height());
    return x && y ? QPointF(*x, *y) : QPointF(-1, -1);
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

    // With no series, the plot area's outline and the chart's empty text are drawn, and nothing
    // else.
    if (chart_.series.empty()) {
        painter.setPen(canvas.ink);
        painter.drawRect(frame.area);
        painter.drawText(
            frame.area.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, toQString(chart_.empty));
        return;
    }
    painter.save();
    // Series are clipped to the plot area; the restore lifts the clip before the axes and their
    // labels.
    painter.setClipRect(frame.area);
    int regions = 0;
    for (const chart::Series& series : chart_.series)
        drawSeries(canvas, series, series.kind == chart::Kind::Region ? regions++ : 0);
    painter.restore();
    drawAxes(canvas);
    // Marks come after the axes and outside the clip, so they sit on top and are not cut at the
    // plot's edge.
    for (const chart::Series& series : chart_.series) {
        if (series.kind == chart::Kind::Points || series.kind == chart::Kind::Markers)
            drawMarks(canvas, series);
    }
    drawHeading(canvas, frame.room);
    painter.setFont(frame.legend);
    // The legend's top uses the widget font's line spacing, the same 1.6 lines frameOf reserves
    // for the heading.
    drawLegend(canvas, 1.6 * QFontMetricsF(font()).lineSpacing(), frame.room);
}

} // namespace ui
