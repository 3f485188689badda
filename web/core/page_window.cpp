// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_window.h"

#include "core_json.h"

#include <variant>

namespace web {

// The model is built from the window's layout and its click handlers, then told which record to
// keep and which control of the companion is its anchor.
PageWindow::PageWindow(const calculator_window::Definition& calculator)
    : model_(calculator.window, calculator.handlers)
{
    model_.keep(calculator.keep(), calculator.companion.anchor);
}

std::string PageWindow::opened()
{
    // Any changes queued while the model was built come first, then one more record change, so the
    // page always gets the empty record's sheet on opening.
    nlohmann::json list = taken();
    list.push_back(recordChange());
    return list.dump();
}

std::string PageWindow::type(const std::string& textBox, const std::string& text)
{
    model_.type(textBox, text);
    return changes();
}

std::string PageWindow::click(const std::string& button)
{
    model_.click(button);
    return changes();
}

std::string PageWindow::finish(int run)
{
    model_.finish(run);
    return changes();
}

std::string PageWindow::stopRuns()
{
    model_.stopRuns();
    return changes();
}

std::string PageWindow::drawn(const std::string& control, bool shortened)
{
    model_.drawn(control, shortened);
    return changes();
}

// A RecordChanged goes out as just its tag, so the sheet the kept record describes at this moment
// is added under "sheet".
nlohmann::json PageWindow::recordChange() const
{
    nlohmann::json change = model::Change{model::RecordChanged{}};
    change["sheet"] = model_.kept()->describe();
    return change;
}

// takeChanges hands over the queued changes; each record change is swapped for one carrying its
// sheet, and every other change goes out through model::to_json.
nlohmann::json PageWindow::taken()
{
    nlohmann::json list = nlohmann::json::array();
    for (const model::Change& change : model_.takeChanges())
        list.push_back(std::holds_alternative<model::RecordChanged>(change) ? recordChange() : nlohmann::json(change));
    return list;
}

// Each public call that changes the model ends here, so the page gets only that call's changes.
std::string PageWindow::changes() { return taken().dump(); }

} // namespace web
