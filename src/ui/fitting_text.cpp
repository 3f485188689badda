// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fitting_text.h"

#include "numtext/numtext.h"
#include "ui/qt_conversions.h"

namespace ui {

QString fittingText(const QString& text, const QFontMetrics& metrics, int width)
{
    // Each candidate is measured with the caller's metrics, so the shortened number fits the width
    // as that font draws it.
    const auto fits = [&metrics, width](std::string_view candidate) {
        return metrics.horizontalAdvance(toQString(candidate)) <= width;
    };
    const QString shortened = QString::fromStdString(numtext::shortenedNumber(text.toStdString(), fits));
    // A changed text means a number was shortened. Otherwise elidedText returns a text that fits
    // as it is and cuts any other at its right end.
    if (shortened != text)
        return shortened;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

} // namespace ui
