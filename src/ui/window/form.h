// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/window/control_tips.h"
#include "contract/layout.h"
#include "contract/panel.h"

#include <QWidget>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace ui {

// A top-level window built from its layout table. Click handlers reach its controls by
// name and use only the operations below. Closing the window deletes it. It tells what
// happens in it, so that the windows beside it can follow without its knowing them.
class Form : public QWidget, public Panel {
    Q_OBJECT

public:
    explicit Form(const FormLayout& layout);

    std::string text(ControlName textBox) const override;
    void setText(ControlName textBox, std::string_view text) override;
    void setCaption(ControlName label, std::string_view caption) override;

    // Adds one line at the log's end and scrolls it into view.
    void appendLine(ControlName log, std::string_view line) override;
    // The log's lines, each ended by "\r\n".
    std::string logText(ControlName log) const;

    // Empties a text box, a label or a log.
    void clear(ControlName control) override;

    // A line added to the control's tip about the value it shows now, such as how far that
    // value can be trusted. Writing the control again, or the user editing it, drops it.
    void setNote(ControlName control, std::string_view note) override;

    // A modal box with the message, one OK button, no icon and the application's name as
    // title; returns once it is dismissed.
    void showMessage(std::string_view message) override;

    // Lets the window system process pending events. Returns false once this window has
    // been closed meanwhile, or Esc has stopped its runs: the caller must then return
    // without writing any result (and, once closed, without touching the window again).
    bool yieldToEvents();

    // A handler that yields is under way, or has ended: while any is, the pointer shows the
    // window is busy (it still answers), and Esc stops them all.
    void runStarted();
    void runEnded();
    int runsUnderWay() const { return runs_; }

    void onClick(ControlName button, std::function<void()> handler);

    // For the menu and for tests: the widget standing for a control of the table.
    QWidget* control(ControlName name) const;
    // What the table says the control means; a control it does not describe is a mistake.
    const Description& description(ControlName name) const override;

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
    void keptChanged() override { emit recordChanged(); }
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <class Widget> Widget* find(ControlName name) const;
    void describe(const Description& description);

    std::map<std::string, QWidget*, std::less<>> controls_;
    const FormLayout& layout_;
    ControlTips tips_{*this};
    bool closed_ = false;
    int runs_ = 0;
    bool stopping_ = false; // until the last run has returned
};

} // namespace ui
