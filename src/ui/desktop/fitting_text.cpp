// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/fitting_text.h"

#include "numtext/numtext.h"
#include "ui/window/qt_conversions.h"

#include <QFontInfo>

namespace ui {

QString fittingText(const QString& text, const QFontMetrics& metrics, int width)
{
    // More characters than pixels never fit (a character of UTF-8 takes at most four bytes):
    // a text of 10^5 digits is not measured whole.
    const auto fits = [&metrics, width](std::string_view candidate) {
        return std::ssize(candidate) <= 4 * qsizetype(width)
            && metrics.horizontalAdvance(toQString(candidate)) <= width;
    };
    const QString shortened = QString::fromStdString(numtext::shortenedNumber(text.toStdString(), fits));
    if (shortened != text)
        return shortened;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

QFont largestFitting(const QFont& font, qreal smallestScale, const std::function<bool(const QFont&)>& fits)
{
    constexpr qreal kStep = 0.92;
    // A font set in pixels has no point size of its own: start from the one it is drawn at.
    const qreal points = QFontInfo(font).pointSizeF();
    QFont candidate = font;
    for (qreal scale = 1; !fits(candidate) && scale * kStep >= smallestScale;) {
        scale *= kStep;
        candidate.setPointSizeF(points * scale);
    }
    return candidate;
}

} // namespace ui
