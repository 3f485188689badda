// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/menu_table.h"

#include "calc/calculators.h"

#include <algorithm>
#include <array>
#include <utility>

namespace app {
namespace {

using enum ui::Kind;
using ui::Align;

constexpr ui::Font kTitle{"HGP行書体", 21.75};
constexpr ui::Font kSubtitle{"ＭＳ ゴシック", 12};

// 終了 keeps its place under the options until they reach down to it, then follows them.
constexpr int kEndTop = std::max(3840, optionPlace(static_cast<int>(std::size(kCalculators)) - 1).top + 720);

// The title, the subtitle and 終了, then each calculator's option.
constexpr ui::Control kFixedControls[] = {
    // clang-format off
    // name    kind           caption               {left  top  width height}  font       align
    {"Label1", Label,         kCourseName,          {120,  120, 2775, 495},    kTitle,    Align::Center},
    {"Label2", Label,         "数値計算プログラム", {120,  720, 2775, 375},    kSubtitle, Align::Center},
    {kEnd,     CommandButton, "終了",               {720, kEndTop, 1575, 495}},
    // clang-format on
};

template <std::size_t... Fixed, std::size_t... Option>
constexpr auto withOptions(std::index_sequence<Fixed...>, std::index_sequence<Option...>)
{
    return std::array{kFixedControls[Fixed]..., kCalculators[Option].option...};
}
constexpr auto kControls = withOptions(
    std::make_index_sequence<std::size(kFixedControls)>(), std::make_index_sequence<std::size(kCalculators)>());

} // namespace

const Calculator* calculatorNamed(std::string_view windowName)
{
    for (const Calculator& calculator : kCalculators) {
        if (calculator.window().name == windowName)
            return &calculator;
    }
    return nullptr;
}

const ui::FormLayout kMenuWindow{"Form2", "Form2", {1995, 1005, 3000, 6000}, kControls, {}, "qrc:/help/menu.html"};

} // namespace app
