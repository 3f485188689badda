// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/result_log.h"

#include "ui/window/controls.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextCursor>

#include <memory>

namespace ui {

ResultLog::ResultLog(const QString& text, QWidget* parent)
    : QPlainTextEdit(text, parent)
{
    setReadOnly(true);
    // A line is one result: a long number scrolls sideways rather than wrapping into lines
    // that read as results of their own.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void ResultLog::appendLine(const QString& line)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(line + '\n');
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

QString ResultLog::lines() const { return toPlainText().replace('\n', QStringLiteral("\r\n")); }

void ResultLog::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    appendActions(*menu, *this);
    menu->exec(event->globalPos());
}

} // namespace ui
