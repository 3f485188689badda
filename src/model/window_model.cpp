// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/window_model.h"

#include "numtext/numtext.h"

#include <algorithm>
#include <stdexcept>

namespace model {

// Each control starts with its table caption as its value. Tips are worked out only in the second
// loop because a liveNote may read other fields through shown(), which throws for a control not
// yet added. Refreshing every entry hands the face a TipChanged for each described control.
WindowModel::WindowModel(const ui::FormLayout& table, std::span<const ui::ClickHandler> handlers)
    : table_(table),
      handlers_(handlers)
{
    for (const ui::Control& c : table.controls) {
        shown_.emplace(c.name.objectName(),
            Shown{&c, ui::describedIn(table, c.name.objectName()), std::string(c.caption), {}, false, {}, {}});
    }
    for (auto& [name, s] : shown_)
        refreshTip(s);
}

// Reuses the const lookup, so both overloads throw the same error for a name the table lacks.
WindowModel::Shown& WindowModel::shown(std::string_view objectName)
{
    return const_cast<Shown&>(std::as_const(*this).shown(objectName));
}

const WindowModel::Shown& WindowModel::shown(std::string_view objectName) const
{
    // shown_ compares with std::less<>, so a string_view is looked up without building a
    // std::string.
    const auto it = shown_.find(objectName);
    if (it == shown_.end())
        throw std::invalid_argument(std::string(table_.name) + " has no control " + std::string(objectName));
    return it->second;
}

// Typing is only accepted into a text box; a label or log named here is an error.
void WindowModel::type(std::string_view textBox, std::string_view text)
{
    Shown& s = shown(textBox);
    if (s.control->kind != ui::Kind::TextBox)
        throw std::invalid_argument(std::string(table_.name) + " cannot type into " + std::string(textBox));
    // A face also reports the texts it was told to write.
    if (s.value == text)
        return;
    // The note is dropped and every liveNote line is recomputed, since those lines may be worked
    // out from this field. Unlike write, an empty text does not call emptied, so the kept record
    // survives.
    s.value = text;
    dropNote(s);
    refreshLiveTips();
}

// An unknown button is ignored. A handler with run acts at once; otherwise its start is only
// called while fewer than mostRuns of its runs are under way. For example, with mostRuns 1 and one
// run going, the click does nothing.
void WindowModel::click(std::string_view button)
{
    const auto handler = std::find_if(handlers_.begin(), handlers_.end(),
        [button](const ui::ClickHandler& h) { return h.button.objectName() == button; });
    if (handler == handlers_.end())
        return;
    if (handler->run)
        return handler->run(*this);
    if (runsOf(*handler) >= handler->mostRuns)
        return;
    std::unique_ptr<ui::Run> run = handler->start(*this);
    // A null run means start refused. Whatever refuse pushed stands, and nothing is recorded.
    if (!run)
        return;
    // Taken before the push, so runsChanged can tell whether the window just became busy. Ids
    // start at 1, which keeps 0 free for latestRun's "none".
    const bool busyBefore = !runs_.empty();
    runs_.push_back({++lastRun_, &*handler, std::move(run)});
    runsChanged(*handler, busyBefore);
    // Last: a face may step the run before it takes the next change.
    changes_.push_back(RunStarted{lastRun_});
}

bool WindowModel::running(int run) const
{
    return std::any_of(runs_.begin(), runs_.end(), [run](const UnderWay& u) { return u.id == run; });
}

// An unknown or stopped run gives false. Stepping stops at the first false: with steps 5 and two
// steps left, the third call ends it.
bool WindowModel::step(int run, int steps)
{
    const auto it = std::find_if(runs_.begin(), runs_.end(), [run](const UnderWay& u) { return u.id == run; });
    if (it == runs_.end())
        return false;
    for (int i = 0; i < steps; ++i) {
        if (!it->run->step())
            return false;
    }
    return true;
}

void WindowModel::finish(int run)
{
    const auto it = std::find_if(runs_.begin(), runs_.end(), [run](const UnderWay& u) { return u.id == run; });
    if (it == runs_.end())
        return;
    // The entry leaves runs_ before finish writes results. That way runsOf no longer counts it and
    // the ButtonEnabled that follows re-enables the button. busyBefore is true because this run
    // was under way.
    UnderWay finishing = std::move(*it);
    runs_.erase(it);
    finishing.run->finish(*this);
    runsChanged(*finishing.handler, true);
}

// Runs are destroyed without finish, so none writes a result. Each handler is gathered once,
// giving one ButtonEnabled per button and a single BusyChanged{false}.
bool WindowModel::stopRuns()
{
    if (runs_.empty())
        return false;
    std::vector<const ui::ClickHandler*> stopped;
    for (const UnderWay& u : runs_) {
        if (std::find(stopped.begin(), stopped.end(), u.handler) == stopped.end())
            stopped.push_back(u.handler);
    }
    runs_.clear();
    for (const ui::ClickHandler* handler : stopped)
        runsChanged(*handler, true);
    return true;
}

int WindowModel::runsOf(const ui::ClickHandler& handler) const
{
    return static_cast<int>(
        std::count_if(runs_.begin(), runs_.end(), [&handler](const UnderWay& u) { return u.handler == &handler; }));
}

// ButtonEnabled is pushed every time, but BusyChanged only on a transition. When one of two runs
// finishes, busyBefore is true and runs remain, so no BusyChanged is pushed.
void WindowModel::runsChanged(const ui::ClickHandler& handler, bool busyBefore)
{
    changes_.push_back(ButtonEnabled{handler.button.objectName(), runsOf(handler) < handler.mostRuns});
    if (busyBefore != !runs_.empty())
        changes_.push_back(BusyChanged{!runs_.empty()});
}

void WindowModel::drawn(std::string_view control, bool shortened)
{
    Shown& s = shown(control);
    s.shortened = shortened;
    refreshTip(s);
}

Changes WindowModel::takeChanges() { return std::exchange(changes_, {}); }

// Lines are joined in order: the table's tip, the shortened value in full, the live note, then the
// handler's note. Empty lines are skipped. An undescribed control throws through description().
std::string WindowModel::tip(ControlName control) const
{
    const Shown& s = shown(control.objectName());
    const ui::Description& d = description(control);
    std::string tip(d.toolTip);
    const auto add = [&tip](const std::string& line) {
        if (!line.empty())
            tip += "\n" + line;
    };
    // A shortened value in full, unless it would run off the screen.
    if (s.shortened && !s.value.empty())
        add(numtext::shortenedTo(s.value, ui::kLongestFigure));
    if (d.liveNote)
        add(d.liveNote(*this));
    add(s.note);
    return tip;
}

std::string WindowModel::spokenName(ControlName control) const
{
    const Shown& s = shown(control.objectName());
    const std::string name(description(control).accessibleName);
    // A result is read out as its name and its whole value; a field's value is its own.
    if (!ui::showsResult(table_, *s.control) || s.value.empty())
        return name;
    return name + ": " + s.value;
}

// Empty for an undescribed control or an empty value, which the face takes as nothing to read out.
std::string WindowModel::spoken(const Shown& s, std::string_view value) const
{
    if (!s.description || value.empty())
        return "";
    return std::string(s.description->accessibleName) + ": " + std::string(value);
}

void WindowModel::refreshTip(Shown& s)
{
    if (!s.description)
        return;
    std::string tipNow = tip(s.description->name);
    std::string nameNow = spokenName(s.description->name);
    // The last tip and name handed over are cached, so a refresh that changes neither pushes
    // nothing.
    if (tipNow == s.tip && nameNow == s.spokenName)
        return;
    s.tip = std::move(tipNow);
    s.spokenName = std::move(nameNow);
    changes_.push_back(TipChanged{s.control->name.objectName(), s.tip, s.spokenName});
}

void WindowModel::refreshLiveTips()
{
    for (auto& [name, s] : shown_) {
        if (s.description && s.description->liveNote)
            refreshTip(s);
    }
}

void WindowModel::dropNote(Shown& s)
{
    s.note.clear();
    refreshTip(s);
}

std::string WindowModel::text(ControlName textBox) const
{
    const Shown& s = shown(textBox.objectName());
    if (s.control->kind != ui::Kind::TextBox)
        throw std::invalid_argument(std::string(table_.name) + " has no text box " + textBox.objectName());
    return s.value;
}

const ui::Description& WindowModel::description(ControlName name) const
{
    const Shown& s = shown(name.objectName());
    if (!s.description)
        throw std::invalid_argument(std::string(table_.name) + " does not describe " + name.objectName());
    return *s.description;
}

// Writing drops the control's note. Written is pushed before its TipChanged. Only a text box's
// write recomputes the live notes. An empty value reaches emptied, which forgets the kept record
// when this control is the one it explains.
void WindowModel::write(ControlName control, std::string_view value)
{
    Shown& s = shown(control.objectName());
    s.value = value;
    s.note.clear();
    changes_.push_back(Written{control.objectName(), std::string(value), spoken(s, value)});
    refreshTip(s);
    if (s.control->kind == ui::Kind::TextBox)
        refreshLiveTips();
    if (value.empty())
        emptied(control);
}

void WindowModel::setText(ControlName textBox, std::string_view text)
{
    if (shown(textBox.objectName()).control->kind != ui::Kind::TextBox)
        throw std::invalid_argument(std::string(table_.name) + " has no text box " + textBox.objectName());
    write(textBox, text);
}

void WindowModel::setCaption(ControlName label, std::string_view caption)
{
    if (shown(label.objectName()).control->kind != ui::Kind::Label)
        throw std::invalid_argument(std::string(table_.name) + " has no label " + label.objectName());
    write(label, caption);
}

// A log keeps no value, so only the line and its spoken form go to the face.
void WindowModel::appendLine(ControlName log, std::string_view line)
{
    Shown& s = shown(log.objectName());
    changes_.push_back(LineAdded{log.objectName(), std::string(line), spoken(s, line)});
    dropNote(s);
}

void WindowModel::clear(ControlName control)
{
    Shown& s = shown(control.objectName());
    // A text box or label is emptied through write, which already calls emptied. Any other control
    // is treated as a log and handled here.
    switch (s.control->kind) {
    case ui::Kind::TextBox: return setText(control, "");
    case ui::Kind::Label: return setCaption(control, "");
    default:
        changes_.push_back(LogCleared{control.objectName()});
        dropNote(s);
        emptied(control);
    }
}

void WindowModel::setNote(ControlName control, std::string_view note)
{
    // Called for its throw alone: a control the table does not describe has no tip to carry a
    // note.
    description(control); // only a described control has a tip to add to
    Shown& s = shown(control.objectName());
    s.note = note;
    refreshTip(s);
}

void WindowModel::showMessage(std::string_view message) { changes_.push_back(MessageShown{std::string(message)}); }

} // namespace model
