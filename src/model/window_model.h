// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contract/layout.h"
#include "contract/panel.h"
#include "model/changes.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A window's rules, whatever draws it: the texts it holds, each described control's tip and
// spoken name, the record it keeps for its companion and when that is forgotten, and the
// runs under way with their limit. A face forwards what the student does and applies the
// changes it is handed (takeChanges).
namespace model {

class WindowModel final : public ui::Panel {
public:
    using ControlName = ui::ControlName;

    WindowModel(const ui::FormLayout& table, std::span<const ui::ClickHandler> handlers);

    const ui::FormLayout& table() const { return table_; }

    // What the student typed: its note no longer applies, and lines worked out from the
    // fields follow. Not a handler's result, so no record is forgotten.
    void type(std::string_view textBox, std::string_view text);
    // Clicks the button: its handler runs, or starts a run unless the button's limit of runs
    // under way is reached.
    void click(std::string_view button);
    // Whether the run is still under way: false once it ended or was stopped.
    bool running(int run) const;
    // The latest run under way, which the others wait for; 0 for none.
    int latestRun() const { return runs_.empty() ? 0 : runs_.back().id; }
    // Takes up to `steps` steps of the run; false once it has no more to take.
    bool step(int run, int steps = 1);
    // Writes the run's results.
    void finish(int run);
    // Esc, or the window closed: every run stops, and none writes a result. False when none
    // was under way.
    bool stopRuns();
    // The face drew the control's value shortened, or whole: a shortened value is given whole
    // in the tip.
    void drawn(std::string_view control, bool shortened);

    Changes takeChanges();

    // The tip and spoken name of a described control now.
    std::string tip(ControlName control) const;
    std::string spokenName(ControlName control) const;

    std::string text(ControlName textBox) const override;
    const ui::Description& description(ControlName name) const override;
    void setText(ControlName textBox, std::string_view text) override;
    void setCaption(ControlName label, std::string_view caption) override;
    void appendLine(ControlName log, std::string_view line) override;
    void clear(ControlName control) override;
    void setNote(ControlName control, std::string_view note) override;
    void showMessage(std::string_view message) override;

private:
    struct Shown {
        const ui::Control* control;
        const ui::Description* description; // null for one the table does not describe
        std::string value;                  // a text box's text, a label's caption
        std::string note;
        bool shortened = false;
        std::string tip, spokenName; // as last handed over
    };
    struct UnderWay {
        int id;
        const ui::ClickHandler* handler;
        std::unique_ptr<ui::Run> run;
    };

    void keptChanged() override { changes_.push_back(RecordChanged{}); }
    Shown& shown(std::string_view objectName);
    const Shown& shown(std::string_view objectName) const;
    void write(ControlName control, std::string_view value);
    void dropNote(Shown& shown);
    void refreshTip(Shown& shown);
    void refreshLiveTips();
    std::string spoken(const Shown& shown, std::string_view value) const;
    int runsOf(const ui::ClickHandler& handler) const;
    void runsChanged(const ui::ClickHandler& handler, bool busyBefore);

    const ui::FormLayout& table_;
    std::span<const ui::ClickHandler> handlers_;
    std::map<std::string, Shown, std::less<>> shown_;
    std::vector<UnderWay> runs_;
    int lastRun_ = 0;
    Changes changes_;
};

} // namespace model
