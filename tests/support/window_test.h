// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/calculator_window.h"
#include "support/message_box_watcher.h"
#include "ui/companions/chart_companion.h"
#include "user_actions.h"

#include <QObject>
#include <QPointer>

namespace testing {

using Factory = const calculator_window::Definition*; // the calculator whose window a test opens

// A test case with a fresh calculator window for each test function, shown and exposed.
// Every message box is recorded and dismissed; one the test did not take fails it.
class WindowTest : public QObject {
    Q_OBJECT

public:
    // The window each test function starts with; none where each opens its own with open().
    explicit WindowTest(Factory create = nullptr)
        : create_(create)
    {
    }

protected:
    void open(Factory create);
    void type(ui::ControlName textBox, const QString& text) { automation::typeInto(*form_, textBox, text); }
    void click(ui::ControlName button) { automation::click(*form_, button); }
    void act(const automation::Actions& actions) { automation::act(*form_, actions); }
    QString text(ui::ControlName textBox) const { return QString::fromStdString(form_->text(textBox)); }

    // Checks shared by the calculators' tests, each on the window open now.
    // Return, then keypad Enter, in the field: each presses the button once, and no other
    // button (none: Enter presses nothing).
    void verifyEnterPresses(ui::ControlName field, ui::ControlName button);
    // The control's tip says the one and not the other (empty: anything), in short lines: no
    // line wider than a 1366-pixel screen holds at 200 %.
    void verifyTip(ui::ControlName control, const QString& says, const QString& doesNotSay);
    // Tab into the field and on: a long text shows its start again, not its tail.
    void verifyShowsItsStartOnceLeft(ui::ControlName field);
    // F1 shows the window's page beside it: its title, an example in it, as many pictures
    // drawn, links that lead to the program's pages or fill fields this window has; Esc
    // closes it.
    void verifyHelpPage(const QString& title, const QString& example, int pictures);
    // The same two as data-driven tests: the columns for a test's _data(), the check of a row.
    static void addEnterColumns(); // field, button
    void verifyEnterRow();
    static void addTipColumns(); // actions (done first), control, says, doesNotSay
    void verifyTipRow();
    // The companion, opened as Ctrl+G opens it.
    ui::ChartCompanion& companion();
    // What it shows: the first line its first chart says (empty while it draws nothing), and
    // the rows of its table.
    QString companionHeading();
    int companionRows();

    QPointer<ui::Form> form_; // deletes itself if a test closes it
    MessageBoxWatcher messages_;

private slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    Factory create_;
};

} // namespace testing

Q_DECLARE_METATYPE(testing::Factory)
