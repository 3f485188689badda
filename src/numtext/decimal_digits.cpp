// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/decimal_digits.h"

#include <cstdlib>

namespace numtext::detail {

// Example: exponent -4 with digits "125" gives "0.", three zeros, then "125"; exponent 3 with "15"
// gives "15" padded to "1500"; exponent 1 with "125" gives "12.5".
std::string plainText(const DecimalDigits& number, std::string_view mark)
{
    const std::string& digits = number.digits;
    std::string out = number.negative ? "-" : "";
    if (number.exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-number.exponent - 1), '0') + digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(number.exponent) + 1;
        out += digits.substr(0, integerDigits);
        // Integer digits the digit string lacks come back here as zeros, placed before any mark.
        if (digits.size() < integerDigits)
            out += std::string(integerDigits - digits.size(), '0');
        else if (digits.size() > integerDigits)
            out += '.' + digits.substr(integerDigits);
    }
    return out + std::string(mark);
}

std::string scientificText(const DecimalDigits& number, std::string_view mark)
{
    const std::string& digits = number.digits;
    std::string out = number.negative ? "-" : "";
    // Digits must not be empty here; the callers handle zero before they call.
    out += digits.front();
    if (digits.size() > 1)
        out += '.' + digits.substr(1);
    out += mark;
    out += number.exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(number.exponent);
    // At least two exponent digits are written: 7 gives "E-07", 20 "E+20", 308 "E+308".
    if (magnitude < 10)
        out += '0';
    return out + std::to_string(magnitude);
}

} // namespace numtext::detail
