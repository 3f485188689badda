// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <charconv>
#include <string>
#include <system_error>

// CHEMENG_PRINTF_DOUBLES takes C's way where <charconv> has both, so that the desktop's tests
// can prove it gives the same texts.
#if defined(__cpp_lib_to_chars) && !defined(CHEMENG_PRINTF_DOUBLES)
#define CHEMENG_CHARCONV_DOUBLES 1
#endif

#if !defined(CHEMENG_CHARCONV_DOUBLES)
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#endif

// Doubles to decimal text and back, correctly rounded and independent of any locale. Where the
// standard library lacks floating-point <charconv> (the browser build's), C's printf and strtod
// give the same texts and values: both round the exact binary value to nearest, and no locale
// but "C" is ever set.
namespace numtext::detail {

enum class Notation { Fixed, Scientific };

// The value with that many digits after the point, in either notation ("-1.25", "1.25e+03").
inline std::string printDouble(double value, Notation notation, int decimals)
{
#if defined(CHEMENG_CHARCONV_DOUBLES)
    // The largest double has 309 integer digits.
    std::array<char, 309 + 2 + 128> buffer{};
    const auto format = notation == Notation::Fixed ? std::chars_format::fixed : std::chars_format::scientific;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, decimals);
    return std::string(buffer.data(), result.ptr);
#else
    const char* format = notation == Notation::Fixed ? "%.*f" : "%.*e";
    const int length = std::snprintf(nullptr, 0, format, decimals, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, decimals, value);
    text.pop_back();
    return text;
#endif
}

// Reads "-ddd.ddde±dd" whole; result_out_of_range when the nearest double is infinite or a
// non-zero text would read as zero.
inline std::errc readDouble(const std::string& text, double& value)
{
#if defined(CHEMENG_CHARCONV_DOUBLES)
    return std::from_chars(text.data(), text.data() + text.size(), value).ec;
#else
    errno = 0;
    const double read = std::strtod(text.c_str(), nullptr);
    if (std::isinf(read) || (read == 0 && errno == ERANGE))
        return std::errc::result_out_of_range;
    value = read;
    return {};
#endif
}

} // namespace numtext::detail
