// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_window.h"

#include "chart_json.h"

#include <algorithm>
#include <stdexcept>

namespace web {

PageWindow::PageWindow(const calculator_window::Definition& calculator)
    : calculator_(calculator)
{
    for (const ui::Control& c : calculator.window.controls) {
        if (c.kind == ui::Kind::TextBox)
            texts_[c.name.objectName()] = std::string(c.caption);
    }
    keep(calculator.keep(), calculator.companion.anchor);
    changes_.beginArray();
}

const ui::Control& PageWindow::control(const std::string& name) const
{
    for (const ui::Control& c : calculator_.window.controls) {
        if (c.name.objectName() == name)
            return c;
    }
    throw std::invalid_argument(std::string(calculator_.window.name) + " has no control " + name);
}

void PageWindow::type(const std::string& textBox, const std::string& text) { texts_[textBox] = text; }

std::string PageWindow::click(const std::string& button)
{
    for (const ui::ClickHandler& handler : calculator_.handlers) {
        if (handler.button.objectName() != button)
            continue;
        if (handler.run) {
            handler.run(*this);
        } else if (std::unique_ptr<ui::Run> run = handler.start(*this)) {
            runs_[++lastRun_] = std::move(run);
            changes_.beginObject().field("do", "run").field("run", lastRun_).endObject();
        }
    }
    return takeChanges();
}

bool PageWindow::step(int run, int steps)
{
    const auto it = runs_.find(run);
    if (it == runs_.end())
        return false;
    for (int i = 0; i < steps; ++i) {
        if (!it->second->step())
            return false;
    }
    return true;
}

std::string PageWindow::finish(int run)
{
    if (const auto it = runs_.find(run); it != runs_.end()) {
        const std::unique_ptr<ui::Run> finishing = std::move(it->second);
        runs_.erase(it);
        finishing->finish(*this);
    }
    return takeChanges();
}

void PageWindow::stop(int run) { runs_.erase(run); }

std::string PageWindow::liveNote(const std::string& name) const
{
    const ui::Description& d = description({name, -1});
    return d.liveNote ? d.liveNote(*this) : "";
}

std::string PageWindow::sheet() const { return sheetJson(kept()->describe()); }

std::string PageWindow::text(ui::ControlName textBox) const
{
    const auto it = texts_.find(textBox.objectName());
    if (it == texts_.end())
        throw std::invalid_argument(std::string(calculator_.window.name) + " has no text box " + textBox.objectName());
    return it->second;
}

const ui::Description& PageWindow::description(ui::ControlName name) const
{
    for (const ui::Description& d : calculator_.window.descriptions) {
        if (d.name.objectName() == name.objectName())
            return d;
    }
    throw std::invalid_argument(std::string(calculator_.window.name) + " does not describe " + name.objectName());
}

void PageWindow::change(std::string_view what, const std::string& name, std::string_view value)
{
    changes_.beginObject().field("do", what).field("control", name).field("value", value).endObject();
}

void PageWindow::setText(ui::ControlName textBox, std::string_view text)
{
    texts_[textBox.objectName()] = std::string(text);
    change("text", textBox.objectName(), text);
    if (text.empty())
        emptied(textBox);
}

void PageWindow::setCaption(ui::ControlName label, std::string_view caption)
{
    change("caption", label.objectName(), caption);
    if (caption.empty())
        emptied(label);
}

void PageWindow::appendLine(ui::ControlName log, std::string_view line) { change("line", log.objectName(), line); }

void PageWindow::clear(ui::ControlName name)
{
    switch (control(name.objectName()).kind) {
    case ui::Kind::TextBox: return setText(name, "");
    case ui::Kind::Label: return setCaption(name, "");
    default: change("clear", name.objectName(), ""); emptied(name);
    }
}

void PageWindow::setNote(ui::ControlName name, std::string_view note) { change("note", name.objectName(), note); }

void PageWindow::showMessage(std::string_view message) { change("message", "", message); }

void PageWindow::keptChanged() { changes_.beginObject().field("do", "kept").endObject(); }

std::string PageWindow::takeChanges()
{
    changes_.endArray();
    std::string taken = changes_.text();
    changes_ = JsonWriter();
    changes_.beginArray();
    return taken;
}

} // namespace web
