// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contract/layout.h"
#include "contract/panel.h"
#include "model/window_model.h"

#include <QWidget>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace ui {

// A top-level window built from its layout table: the Qt view of its model. It forwards
// typing and clicks to the model, applies the changes the model hands back, and steps the
// runs a click starts, letting Qt process events once before each step, so a click during a
// run starts another inside it. Closing the window deletes it. It tells what happens in it,
// so that the windows beside it can follow without its knowing them.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(const FormLayout& layout, std::span<const ClickHandler> handlers = {});

    // The field's text, as the handlers read it.
    std::string text(ControlName textBox) const { return model_.text(textBox); }
    // The log's lines, each ended by "\r\n".
    std::string logText(ControlName log) const;
    // What the table says the control means; a control it does not describe is a mistake.
    const Description& description(ControlName name) const { return model_.description(name); }
    const model::WindowModel& model() const { return model_; }

    // Does what a handler does, and shows it.
    void act(const std::function<void(Panel& window)>& handler);

    // Runs a button's handler that is not in the table, such as the menu's.
    void onClick(ControlName button, std::function<void()> handler);

    // For the menu and for tests: the widget standing for a control of the table.
    QWidget* control(ControlName name) const;

    bool isClosed() const { return closed_; }
    const FormLayout& layout() const { return layout_; }

signals:
    // A handler wrote a result into the control, or emptied it.
    void resultWritten(QWidget* control);
    void lineAppended(QWidget* log);
    void logCleared(QWidget* log);
    // A key none of its controls took; a listener that acts on it accepts it.
    void keyLeft(QKeyEvent* event);
    void closed();
    // The record the window keeps for its companion has changed.
    void recordChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <class Widget> Widget* find(std::string_view name) const;
    template <class Widget> Widget* find(ControlName name) const { return find<Widget>(name.objectName()); }
    void connectControl(const Control& control, QWidget* widget);
    void applyChanges();
    void apply(const model::Change& change);
    void showMessage(const std::string& message);
    void stepThrough(int run);
    void reportDrawn(QWidget* widget);

    std::map<std::string, QWidget*, std::less<>> controls_;
    const FormLayout& layout_;
    model::WindowModel model_;
    bool closed_ = false;
};

// A new window of the table with each of its handlers connected to its button.
inline Form* createForm(const FormLayout& layout, std::span<const ClickHandler> handlers)
{
    return new Form(layout, handlers);
}

} // namespace ui
