// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <string_view>

// The two ways a field's text becomes a number and the two ways a number becomes text.
// Independent of the user's locale: the full stop is the decimal point everywhere.
// Full-width digits, signs, full stop and blanks, as a Japanese input method types them,
// read like their ASCII counterparts; so does the ideographic full stop "。" ("１。５" is 1.5).
// The ideographic comma "、" is a comma, not a decimal point.
namespace numtext {

enum class Status {
    Ok,
    NotANumber, // only strict coercion reports this
    TooLarge,   // the number does not fit in a double
};

struct Number {
    Status status = Status::Ok;
    double value = 0.0;

    bool ok() const { return status == Status::Ok; }
};

// Reads the number at the start of the text (after blanks) and ignores whatever follows;
// a text that does not start with a number reads as 0. "10um" is 10, "abc" is 0.
Number lenientParse(std::string_view text);

// The whole text must be one number, with blanks allowed around it. The empty text,
// "inf", "nan", "0x10" and "1,5" are not numbers.
Number strictCoerce(std::string_view text);

// A pattern such as "0.00000": at least one digit before the point, as many decimals as
// the pattern has zeros after its point, rounded to nearest; no exponent, no separators.
// Exact zero shows without a sign. Returns "" for a value that is not finite.
std::string fixedDecimal(double value, std::string_view pattern);

// Rounded to 15 significant digits with trailing zeros dropped ("3.14", "0.5", "1");
// scientific ("1.5E+20", "2E-07") outside 1e-4 <= |value| < 1e15.
// Returns "" for a value that is not finite.
std::string generalFormat(double value);

// A figure quoted beside a result, such as a Reynolds number in a tip: the general format
// with fewer significant digits (1 to 15), trailing zeros dropped. Plain only where every
// digit shown is significant: 898.3, 1.118E-07, 1.082E+10 (not 10820000000).
std::string significantFigures(double value, int digits);

// What a number's text shows where the whole text does not fit (fits says what does): the
// same number with as many significant digits as fit, rounded half up from the text's own
// digits, in the text's notation while all of its integer digits fit, else with an
// exponent; an ellipsis marks dropped digits: "0.52333…", "9.24…E-11", "3.398…E+10".
// A text that fits, or is not a plain number, comes back as it is.
std::string shortenedNumber(std::string_view text, const std::function<bool(std::string_view)>& fits);

// The same rule for a number quoted in a sentence, such as a tip: at most `characters`
// characters (code points), so that a 300-digit value does not run off the screen.
std::string shortenedTo(std::string_view text, std::size_t characters);

// The significant digits a text still tells before any exponent: "0.52…" two, "9.24…E-11"
// three. A shortened number is drawn in a smaller size, down to kSmallestScale of its own,
// where that lets it tell kWantedDigits, as long as it is still legible.
std::size_t toldDigits(std::string_view text);
inline constexpr std::size_t kWantedDigits = 3;
inline constexpr double kSmallestScale = 0.66;

} // namespace numtext
