// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_writer.h"

#include <cmath>
#include <cstdio>

namespace web {

// Adds a comma before every element except the first in the current container, which the top of
// first_ tracks; a value right after a key takes no comma, so that case only clears afterKey_.
void JsonWriter::separate()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.back())
        text_ += ',';
    first_.back() = false;
}

JsonWriter& JsonWriter::open(char bracket)
{
    // Separating first treats a new container as an element of its parent, so sibling objects get
    // commas between them.
    separate();
    text_ += bracket;
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::close(char bracket)
{
    // No separate here: a closing bracket never takes a comma, and popping gives the parent's flag
    // back.
    first_.pop_back();
    text_ += bracket;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    // The name is written as a string value so that separate puts the comma before a key, and
    // afterKey_ then keeps the comma off the value that follows.
    value(name);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    separate();
    text_ += '"';
    for (const char c : text) {
        switch (c) {
        case '"': text_ += "\\\""; break;
        case '\\': text_ += "\\\\"; break;
        case '\n': text_ += "\\n"; break;
        case '\r': text_ += "\\r"; break;
        case '\t': text_ += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                text_ += escaped;
            } else {
                text_ += c; // UTF-8 passes through
            }
        }
    }
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::number(double value, const char* format)
{
    // JSON has no infinity or NaN, so these are written as null.
    if (!std::isfinite(value))
        return null();
    separate();
    char digits[32];
    std::snprintf(digits, sizeof digits, format, value);
    text_ += digits;
    return *this;
}

// 17 significant digits are enough for the value to read back as the same double.
JsonWriter& JsonWriter::value(double number) { return this->number(number, "%.17g"); }

JsonWriter& JsonWriter::place(double fraction) { return number(fraction, "%.7g"); }

// Written with std::to_string, so it never needs a null case.
JsonWriter& JsonWriter::value(int number)
{
    separate();
    text_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag)
{
    separate();
    text_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null()
{
    separate();
    text_ += "null";
    return *this;
}

} // namespace web
