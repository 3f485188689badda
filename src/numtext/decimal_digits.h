// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// How the formats write a number once its digits are chosen; shared by the general format
// and the shortened display, so both write the same notation.
namespace numtext::detail {

// A number as its significant digits: value = d.ddd... x 10^exponent, the first digit not 0.
struct DecimalDigits {
    bool negative = false;
    std::string digits; // empty for zero
    int exponent = 0;   // of the first digit
};

// "0.000125", "1500", "12.5": without an exponent, zeros filling the integer part; the mark
// (an ellipsis, or nothing) after the last digit.
std::string plainText(const DecimalDigits& number, std::string_view mark = {});

// "1.5E+20", "2E-07": one digit before the point and at least two in the exponent; the mark
// after the last digit, before the exponent.
std::string scientificText(const DecimalDigits& number, std::string_view mark = {});

} // namespace numtext::detail
