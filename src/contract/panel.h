// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/chart.h"
#include "contract/layout.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// What a click handler sees of a window, in standard C++: every face of the program (the Qt
// windows, the web page) implements it, so a calculator decides once what each click does.
namespace ui {

// What a window keeps of its results for the charts that explain them.
class Kept {
public:
    virtual ~Kept() = default;
    virtual chart::Sheet describe() const = 0;
    virtual void forget() = 0;
};

template <class Record> class KeptRecord final : public Kept {
public:
    using Describe = chart::Sheet (*)(const Record& record);
    explicit KeptRecord(Describe describe)
        : describe_(describe)
    {
    }
    chart::Sheet describe() const override { return describe_(record_); }
    void forget() override { record_ = {}; }
    Record& record() { return record_; }

private:
    Describe describe_;
    Record record_{};
};

class Panel {
public:
    virtual ~Panel() = default;

    virtual std::string text(ControlName textBox) const = 0;
    // What the table says the control means; a control it does not describe is a mistake.
    virtual const Description& description(ControlName name) const = 0;

    virtual void setText(ControlName textBox, std::string_view text) = 0;
    virtual void setCaption(ControlName label, std::string_view caption) = 0;
    // Adds one line at the log's end.
    virtual void appendLine(ControlName log, std::string_view line) = 0;
    // Empties a text box, a label or a log.
    virtual void clear(ControlName control) = 0;
    // A line added to the control's tip about the value it shows now, such as how far that
    // value can be trusted. Writing the control again, or the user editing it, drops it.
    virtual void setNote(ControlName control, std::string_view note) = 0;
    // A message with one OK button.
    virtual void showMessage(std::string_view message) = 0;

    // What a handler does when it cannot calculate: empties the results it would have
    // written, so that no old result stands beside new inputs, and shows the message.
    void refuse(std::string_view message, std::span<const ControlName> results = {})
    {
        for (const ControlName result : results)
            clear(result);
        showMessage(message);
    }

    // The window's one record for its companion, forgotten whenever a handler empties the
    // result it explains (a refusal, a clearing).
    void keep(std::unique_ptr<Kept> kept, ControlName explained)
    {
        kept_ = std::move(kept);
        explained_ = explained;
    }
    const Kept* kept() const { return kept_.get(); }
    // Changes the record in place; whoever shows it follows.
    template <class Record, class Change> void change(Change&& change)
    {
        std::forward<Change>(change)(static_cast<KeptRecord<Record>&>(*kept_).record());
        keptChanged();
    }

protected:
    // A face calls this when a handler has emptied a control.
    void emptied(ControlName control)
    {
        if (kept_ && control.objectName() == explained_.objectName()) {
            kept_->forget();
            keptChanged();
        }
    }
    virtual void keptChanged() { }

private:
    std::unique_ptr<Kept> kept_;
    ControlName explained_;
};

// Work a click started that goes on in steps, so that the window answers meanwhile: the face
// calls step() until it returns false, then finish(), unless the run was stopped (Esc) or
// its window closed.
class Run {
public:
    virtual ~Run() = default;
    virtual bool step() = 0;
    virtual void finish(Panel& panel) = 0;
};

// A button of a window's table and what clicking it does: all at once (run), or started as a
// Run (start), which returns nothing when it refused. mostRuns bounds how many runs may be
// under way at once in the window: while that many are, the button is disabled.
struct ClickHandler {
    ControlName button;
    void (*run)(Panel& panel) = nullptr;
    std::unique_ptr<Run> (*start)(Panel& panel) = nullptr;
    int mostRuns = 0;
};

} // namespace ui
