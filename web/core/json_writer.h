// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// Just enough JSON to hand the page the program's tables, a window's changes and its charts.
namespace web {

class JsonWriter {
public:
    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    // Every double exactly (17 significant digits); null for one JSON has no number for.
    JsonWriter& value(double number);
    JsonWriter& value(int number);
    // A place along a chart's axis, to 7 digits: finer than any screen, and the same in every
    // build even where their logarithms differ in the last bit.
    JsonWriter& place(double fraction);
    JsonWriter& value(bool flag);
    JsonWriter& null();

    template <class T> JsonWriter& field(std::string_view name, const T& v) { return key(name).value(v); }

    const std::string& text() const { return text_; }

private:
    void separate();
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);
    JsonWriter& number(double value, const char* format);

    std::string text_;
    std::vector<bool> first_{true};
    bool afterKey_ = false;
};

} // namespace web
