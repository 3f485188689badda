// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/numtext.h"

#include "numtext/decimal_digits.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace numtext {
namespace {

using detail::DecimalDigits;

// The mark of dropped digits.
constexpr std::string_view kEllipsis = "…";

// A number's text as its digits, and whether it was written with an exponent. Trailing zeros
// the text wrote are kept: they are digits it claims.
struct Digits : DecimalDigits {
    bool scientific = false;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Only the shapes the formats write: [-]digits[.digits][E(+|-)digits].
std::optional<Digits> digitsOf(std::string_view text)
{
    Digits d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    std::string all;
    std::optional<std::size_t> point;
    for (; i < text.size() && (isDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] != '.')
            all += text[i];
        else if (point)
            return std::nullopt;
        else
            point = all.size();
    }
    if (all.empty())
        return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]) && i - start < 5)
            exponent = exponent * 10 + (text[i++] - '0');
        if (i == start)
            return std::nullopt;
        exponent = negativeExponent ? -exponent : exponent;
        d.scientific = true;
    }
    if (i != text.size())
        return std::nullopt;
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos)
        return d; // zero
    d.digits = all.substr(first);
    d.exponent = static_cast<int>(point.value_or(all.size())) - static_cast<int>(first) - 1 + exponent;
    return d;
}

// The first `count` digits, rounded half up, trailing zeros dropped; a carry out of the first
// digit raises the exponent.
Digits rounded(const Digits& d, std::size_t count)
{
    Digits r = d;
    r.digits = d.digits.substr(0, count);
    if (count < d.digits.size() && d.digits[count] >= '5') {
        std::size_t i = r.digits.size();
        while (i > 0 && r.digits[i - 1] == '9')
            r.digits[--i] = '0';
        if (i == 0) {
            r.digits.insert(r.digits.begin(), '1');
            r.digits.pop_back();
            ++r.exponent;
        } else {
            ++r.digits[i - 1];
        }
    }
    r.digits.erase(r.digits.find_last_not_of('0') + 1);
    return r;
}

// The candidate with the most digits that fits: more digits never make a text narrower.
// Counts grow by doubling from the fewest, then the last step is halved, so no candidate
// tried is much longer than the answer: a text of 10^5 digits is not measured whole.
std::optional<std::string> mostDigitsThatFit(std::size_t fewest, std::size_t most,
    const std::function<std::optional<std::string>(std::size_t)>& candidate,
    const std::function<bool(std::string_view)>& fits)
{
    std::optional<std::string> best;
    const auto tryCount = [&](std::size_t count) {
        std::optional<std::string> text = candidate(count);
        if (!text || !fits(*text))
            return false;
        best = std::move(text);
        return true;
    };
    std::size_t low = fewest, high = most;
    for (std::size_t step = 1; low <= high; step *= 2) {
        const std::size_t count = std::min(low + step - 1, high);
        if (!tryCount(count)) {
            high = count - 1;
            break;
        }
        low = count + 1;
    }
    while (low <= high) {
        const std::size_t count = low + (high - low) / 2;
        if (tryCount(count))
            low = count + 1;
        else
            high = count - 1;
    }
    return best;
}

} // namespace

std::string shortenedNumber(std::string_view text, const std::function<bool(std::string_view)>& fits)
{
    if (fits(text))
        return std::string(text);
    const std::optional<Digits> number = digitsOf(text);
    if (!number || number->digits.empty())
        return std::string(text);
    const std::size_t all = number->digits.size();
    const auto mark = [all](std::size_t count) { return count < all ? kEllipsis : std::string_view(); };

    // Plain text stays plain while every integer digit can be shown: dropping one would
    // change the number's size, not its precision.
    if (!number->scientific && all > 1) {
        const auto plainWith = [&](std::size_t count) -> std::optional<std::string> {
            const Digits r = rounded(*number, count);
            if (r.exponent >= static_cast<int>(count))
                return std::nullopt;
            return detail::plainText(r, mark(count));
        };
        // Fewer digits than the integer has are never plain; one more where rounding carries.
        std::size_t fewest = static_cast<std::size_t>(std::max(number->exponent, 0)) + 1;
        if (fewest < all && !plainWith(fewest))
            ++fewest;
        if (auto shown = mostDigitsThatFit(fewest, all - 1, plainWith, fits))
            return *shown;
    }
    const std::size_t most = number->scientific ? all - 1 : all;
    const auto scientificWith = [&](std::size_t count) -> std::optional<std::string> {
        return detail::scientificText(rounded(*number, count), mark(count));
    };
    if (most >= 1) {
        if (auto shown = mostDigitsThatFit(1, most, scientificWith, fits))
            return *shown;
    }
    return *scientificWith(1); // the shortest there is
}

std::string shortenedTo(std::string_view text, std::size_t characters)
{
    return shortenedNumber(text, [characters](std::string_view candidate) {
        // Code points: every byte but the continuation bytes of UTF-8 starts one.
        const auto count = std::count_if(
            candidate.begin(), candidate.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        return static_cast<std::size_t>(count) <= characters;
    });
}

std::size_t toldDigits(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text.substr(0, text.find_first_of("Ee"))) {
        if (c >= '0' && c <= '9' && (count > 0 || c != '0'))
            ++count;
    }
    return count;
}

} // namespace numtext
