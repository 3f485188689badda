// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <functional>

namespace ui {

// What a control draws of a text in `width` pixels: all of it where it fits; else a number
// with as many significant digits as fit, its exponent kept ("9.24…E-11"), and any other
// text cut with "…" at its end. Never its start or its exponent cut off.
QString fittingText(const QString& text, const QFontMetrics& metrics, int width);

// The largest size of the font, from its own down to smallestScale of it in steps of 8 %, for
// which fits holds; the smallest of them where none does. Same family and style throughout.
QFont largestFitting(const QFont& font, qreal smallestScale, const std::function<bool(const QFont&)>& fits);

} // namespace ui
