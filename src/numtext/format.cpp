// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/numtext.h"

#include "numtext/decimal_digits.h"
#include "numtext/float_chars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace numtext {

std::string fixedDecimal(double value, std::string_view pattern)
{
    if (!std::isfinite(value))
        return {};
    const auto point = pattern.find('.');
    const int decimals = point == std::string_view::npos
        ? 0
        : static_cast<int>(std::count(pattern.begin() + static_cast<std::ptrdiff_t>(point), pattern.end(), '0'));
    if (value == 0.0)
        value = 0.0; // -0 shows as 0

    return detail::printDouble(value, detail::Notation::Fixed, std::min(decimals, 64));
}

namespace {

// The general format's rule for any number of significant digits: plain while every digit
// shown is one of the value's own (no zeros standing in for dropped digits), scientific
// below 1e-4.
std::string generalWithDigits(double value, int significantDigits)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return "0";

    // "-d.dddddddddddddde+ddd": the value rounded to the significant digits.
    const std::string printed = detail::printDouble(value, detail::Notation::Scientific, significantDigits - 1);
    const std::string_view text(printed);

    const bool negative = text.front() == '-';
    const auto e = text.find('e');
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    detail::DecimalDigits number{negative, {}, exponent};
    for (char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.')
            number.digits += c;
    }
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    const bool scientific = exponent >= significantDigits || exponent < -4;
    return scientific ? detail::scientificText(number) : detail::plainText(number);
}

} // namespace

std::string generalFormat(double value)
{
    if (!std::isfinite(value))
        return {};
    // The largest doubles would round up past the largest double, to a text that reads back
    // as too large; they show rounded down instead.
    constexpr double kLargestShown = 1.79769313486231e308;
    if (std::abs(value) > kLargestShown)
        value = std::copysign(kLargestShown, value);
    return generalWithDigits(value, 15);
}

std::string significantFigures(double value, int digits) { return generalWithDigits(value, std::clamp(digits, 1, 15)); }

} // namespace numtext
