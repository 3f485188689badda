// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/calculator_window.h"
#include "json_writer.h"
#include "contract/panel.h"

#include <map>
#include <memory>
#include <string>

// A calculator's window as the page shows it: the page tells it what the student typed and
// clicked, and applies the changes its handlers made, which it hands over as JSON.
namespace web {

class PageWindow final : public ui::Panel {
public:
    explicit PageWindow(const calculator_window::Definition& calculator);

    // What the student typed: not a handler's result, so no record is forgotten.
    void type(const std::string& textBox, const std::string& text);

    // Clicks the button. A handler that runs in steps starts its run, whose number the
    // changes name ({"do":"run","run":n}); 0 when there is none.
    std::string click(const std::string& button);
    // Takes up to `steps` steps of the run; false once it has no more to take.
    bool step(int run, int steps);
    // Writes the run's results; the changes it made.
    std::string finish(int run);
    // Drops the run unfinished (Esc, or the window closed).
    void stop(int run);

    // The line the control's tip adds from the window's values now; empty for none.
    std::string liveNote(const std::string& control) const;
    // What the companion shows of the record now.
    std::string sheet() const;

    std::string text(ui::ControlName textBox) const override;
    const ui::Description& description(ui::ControlName name) const override;
    void setText(ui::ControlName textBox, std::string_view text) override;
    void setCaption(ui::ControlName label, std::string_view caption) override;
    void appendLine(ui::ControlName log, std::string_view line) override;
    void clear(ui::ControlName control) override;
    void setNote(ui::ControlName control, std::string_view note) override;
    void showMessage(std::string_view message) override;

protected:
    void keptChanged() override;

private:
    std::string takeChanges();
    void change(std::string_view what, const std::string& control, std::string_view value);
    const ui::Control& control(const std::string& name) const;

    const calculator_window::Definition& calculator_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<int, std::unique_ptr<ui::Run>> runs_;
    int lastRun_ = 0;
    JsonWriter changes_;
};

} // namespace web
