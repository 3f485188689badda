// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/companions/chart_canvas.h"

#include "ui/desktop/fitting_text.h"
#include "ui/window/qt_conversions.h"

namespace ui::chart_painting {
namespace {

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

// An axis's title centred along it: smaller where it is longer than the axis, and visibly
// shortened at the last, never cut at both ends.
void drawTitle(QPainter& painter, const QString& title, const QRectF& along)
{
    painter.save();
    painter.setFont(largestFitting(painter.font(), 0.7,
        [&](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(title) <= along.width(); }));
    painter.drawText(along, Qt::AlignHCenter | Qt::AlignTop,
        painter.fontMetrics().elidedText(title, Qt::ElideRight, static_cast<int>(along.width())));
    painter.restore();
}

} // namespace

double labelWidth(const chart::Axis& axis, const chart::Tick& tick, const QFont& font)
{
    if (isDecade(axis))
        return DecadeLabel(tick).width(font);
    return QFontMetricsF(font).horizontalAdvance(toQString(tick.label));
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
        const double x = canvas.xAt(tick.value).value_or(area.left());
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
        const std::optional<double> at = canvas.yAt(tick.value);
        if (!at)
            continue;
        const double y = *at;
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
    drawTitle(
        painter, toQString(canvas.chart.x.title), QRectF(area.left(), area.bottom() + 1.4 * line, area.width(), line));
    painter.save();
    painter.translate(0.2 * line, area.center().y());
    painter.rotate(-90);
    drawTitle(painter, toQString(canvas.chart.y.title), QRectF(-area.height() / 2, 0, area.height(), line));
    painter.restore();
}

} // namespace ui::chart_painting
