// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contract/panel.h"
#include "numtext/numtext.h"

#include <optional>
#include <string>
#include <string_view>

namespace calculator_window {

// Why a field gave no number, or none the calculation can use.
enum class FieldProblem { Empty, NotANumber, TooLarge, Negative };
inline constexpr FieldProblem kFieldProblems[]
    = {FieldProblem::Empty, FieldProblem::NotANumber, FieldProblem::TooLarge, FieldProblem::Negative};

// The message about a field: "長さ a が数値ではありません。", for the field's display name.
std::string problemMessage(std::string_view displayName, FieldProblem problem);

// Reads a window's fields as numbers, one call per field, and keeps the message about the
// first field that could not be read, so a handler can read everything and check once.
class FieldReader {
public:
    using Parse = numtext::Number (*)(std::string_view text);

    FieldReader(const ui::Panel& form, Parse parse);

    // The field's number, or 0 when it has a problem; its description names it in the message.
    double operator()(ui::ControlName field);
    // The same for a quantity that cannot be below 0, such as a length: a negative one is a
    // problem, not a result with the wrong sign. -0 is 0.
    double nonNegative(ui::ControlName field);

    // The first problem met, if any.
    const std::optional<std::string>& problem() const { return problem_; }

private:
    void note(ui::ControlName field, FieldProblem problem);

    const ui::Panel& form_;
    Parse parse_;
    std::optional<std::string> problem_;
};

} // namespace calculator_window
