// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what the text conversions make of many texts and doubles, so that two builds (the
// desktop's and the browser's) can be compared line by line. Texts come one per line on the
// standard input; the doubles are drawn from a fixed sequence of bit patterns and decimals.

#include "numtext/numtext.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <random>
#include <string>

namespace {

void print(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Not std::bit_cast, which the browser build's library lacks.
template <class To, class From> To sameBits(From from)
{
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

std::string bits(double value)
{
    char hex[24];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sameBits<std::uint64_t>(value)));
    return hex;
}

std::string read(const numtext::Number& n) { return std::to_string(static_cast<int>(n.status)) + ":" + bits(n.value); }

void printNumber(double value)
{
    std::string line = bits(value) + " " + numtext::generalFormat(value);
    for (const char* pattern : {"0", "0.00000", "0.0000000"})
        line += " " + numtext::fixedDecimal(value, pattern);
    for (const int digits : {1, 3, 4, 7, 15})
        line += " " + numtext::significantFigures(value, digits);
    line += " " + read(numtext::strictCoerce(numtext::generalFormat(value)));
    print(line);
}

} // namespace

int main()
{
    for (std::string text; std::getline(std::cin, text);) {
        std::string line = read(numtext::lenientParse(text)) + " " + read(numtext::strictCoerce(text));
        for (const std::size_t width : {1, 4, 9, 24})
            line += " " + numtext::shortenedTo(text, width);
        print(line);
        printNumber(numtext::lenientParse(text).value);
    }
    std::mt19937_64 engine; // the same sequence in every build
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t pattern = engine();
        printNumber(sameBits<double>(pattern));
        // Decimals near the rounding boundaries that texts and patterns meet.
        printNumber(static_cast<double>(pattern % 100000000) / 1e5);
        printNumber(static_cast<double>(pattern >> 40) * 1e-9);
    }
}
