// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contract/definition.h"
#include "model/window_model.h"

#include <nlohmann/json.hpp>

#include <string>

// A calculator's window as the page drives it: its model, with each call's changes handed
// over as a JSON array. A changed record carries the sheet its companion draws.
namespace web {

class PageWindow {
public:
    explicit PageWindow(const calculator_window::Definition& calculator);

    // The tips and spoken names the window opens with, and the sheet of its empty record.
    std::string opened();
    std::string type(const std::string& textBox, const std::string& text);
    std::string click(const std::string& button);
    int latestRun() const { return model_.latestRun(); }
    bool step(int run, int steps) { return model_.step(run, steps); }
    std::string finish(int run);
    std::string stopRuns();
    std::string drawn(const std::string& control, bool shortened);

    const model::WindowModel& model() const { return model_; }

private:
    // The changes made since the last call, a record's with the sheet it now describes.
    nlohmann::json taken();
    nlohmann::json recordChange() const;
    std::string changes();

    model::WindowModel model_;
};

} // namespace web
