// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/companions/chart_canvas.h"

#include "ui/desktop/fitting_text.h"
#include "ui/window/qt_conversions.h"

namespace ui::chart_painting {
namespace {

namespace style = chart::style;

// A tick's label, its exponent drawn raised rather than written with superscript characters.
struct TickLabel {
    // The base is drawn in the current font; the power, when it is not empty, in that font scaled
    // by kPowerSize and raised.
    QString base, power;

    TickLabel(const chart::Axis& axis, const chart::Tick& tick)
    {
        const style::LabelParts parts = style::labelParts(axis, tick);
        base = toQString(parts.base);
        power = toQString(parts.power);
    }
    // Each part is measured in the font it is drawn in, so callers can centre the whole label or
    // align it right.
    double width(const QFont& font) const
    {
        return QFontMetricsF(font).horizontalAdvance(base)
            + QFontMetricsF(scaled(font, style::kPowerSize)).horizontalAdvance(power);
    }
    void draw(QPainter& painter, QPointF baselineLeft) const
    {
        // These metrics are taken before the font shrinks: the power starts at the base's advance
        // and rises by kPowerRise times the base font's ascent.
        const QFontMetricsF metrics(painter.font());
        painter.drawText(baselineLeft, base);
        if (power.isEmpty())
            return;
        // Saving and restoring gives the caller's font back for the next label.
        painter.save();
        painter.setFont(scaled(painter.font(), style::kPowerSize));
        painter.drawText(
            baselineLeft + QPointF(metrics.horizontalAdvance(base), -style::kPowerRise * metrics.ascent()), power);
        painter.restore();
    }
};

// An axis's title centred along it: smaller where it is longer than the axis, and visibly
// shortened at the last, never cut at both ends.
void drawTitle(QPainter& painter, const QString& title, const QRectF& along)
{
    painter.save();
    // The title's full width is the test passed to largestFitting, with 0.7 as its limit.
    painter.setFont(largestFitting(painter.font(), 0.7,
        [&](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(title) <= along.width(); }));
    // Where even the chosen font is too wide, the title is cut on the right, so its start stays
    // readable.
    painter.drawText(along, Qt::AlignHCenter | Qt::AlignTop,
        painter.fontMetrics().elidedText(title, Qt::ElideRight, static_cast<int>(along.width())));
    painter.restore();
}

} // namespace

double labelWidth(const chart::Axis& axis, const chart::Tick& tick, const QFont& font)
{
    return TickLabel(axis, tick).width(font);
}

void drawAxes(const Canvas& canvas)
{
    QPainter& painter = canvas.painter;
    const QRectF& area = canvas.area;
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.lineSpacing();
    const QPen axisPen(canvas.ink, style::kEdgeWidth);
    const QPen gridPen(withAlpha(canvas.ink, style::kGridOpacity), style::kEdgeWidth);
    painter.setPen(axisPen);
    painter.drawRect(area);
    // An x tick the axis cannot place is drawn at the frame's left edge; y ticks like that are
    // skipped instead.
    for (const chart::Tick& tick : chart::ticks(canvas.chart.x)) {
        const double x = canvas.xAt(tick.value).value_or(area.left());
        // A labelled tick gets a faint grid line and a 6-pixel mark, an unlabelled one only a
        // 3-pixel mark; the axis pen is restored before the mark.
        if (!tick.label.empty()) {
            painter.setPen(gridPen);
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            painter.setPen(axisPen);
        }
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + (tick.label.empty() ? 3 : 6)));
        if (tick.label.empty())
            continue;
        const double width = labelWidth(canvas.chart.x, tick, painter.font());
        // The label is centred under its tick: width 20 at x 100 starts at 90, with its baseline
        // one ascent below the mark's end.
        TickLabel(canvas.chart.x, tick).draw(painter, QPointF(x - width / 2, area.bottom() + 6 + metrics.ascent()));
    }
    for (const chart::Tick& tick : chart::ticks(canvas.chart.y)) {
        const std::optional<double> at = canvas.yAt(tick.value);
        if (!at)
            continue;
        const double y = *at;
        if (!tick.label.empty()) {
            painter.setPen(gridPen);
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            painter.setPen(axisPen);
        }
        painter.drawLine(QPointF(area.left() - (tick.label.empty() ? 3 : 5), y), QPointF(area.left(), y));
        if (tick.label.empty())
            continue;
        const double width = labelWidth(canvas.chart.y, tick, painter.font());
        // The label ends 8 pixels left of the frame, its baseline half an ascent below the tick.
        TickLabel(canvas.chart.y, tick).draw(painter, QPointF(area.left() - 8 - width, y + metrics.ascent() / 2 - 1));
    }
    // The x title gets a band one line tall, 1.4 lines below the frame, under the tick labels.
    drawTitle(
        painter, toQString(canvas.chart.x.title), QRectF(area.left(), area.bottom() + 1.4 * line, area.width(), line));
    painter.save();
    // The origin moves near the left edge at the plot's middle height; after rotating, the title
    // reads upwards, centred along the plot's height.
    painter.translate(0.2 * line, area.center().y());
    painter.rotate(-90);
    drawTitle(painter, toQString(canvas.chart.y.title), QRectF(-area.height() / 2, 0, area.height(), line));
    painter.restore();
}

} // namespace ui::chart_painting
