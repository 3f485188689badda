// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextBrowser>

#include <string_view>

namespace ui {

class Form;

// A window's help page, in a window of its own beside it: read-only, selectable and copyable
// with the mouse or the keyboard, its links followed within the program's pages. A link
// "fill:Form3?Text3=0.9982&Text4=0.01002" fills those fields of its window, named by their
// object names, as if the student typed the values; a page shown for another window fills
// nothing.
class HelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    HelpWindow(std::string_view page, QWidget* owner);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void fill(const QUrl& link);
};

// Shows owner's page in the one help window there is: one shown for another window closes.
void showHelp(QWidget& owner, std::string_view page);

// F1 in the window shows the help page its table names.
void offerHelp(Form& form);

} // namespace ui
