// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/controls.h"

#include "numtext/numtext.h"

#include "ui/desktop/fitting_text.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace ui {

FieldEdit::FieldEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    // What the student types is shown as typed.
    connect(this, &QLineEdit::textEdited, this, [this] { isResult_ = false; });
}

void FieldEdit::setResult(const QString& text)
{
    setText(text);
    isResult_ = true;
}

// Where QLineEdit draws its text: the style's contents, less the text margins and the
// two pixels it keeps on each side.
QRect FieldEdit::textArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    constexpr int kSideMargin = 2;
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(kSideMargin, 0, -kSideMargin, 0);
}

FieldEdit::Drawn FieldEdit::drawn() const { return hasFocus() ? Drawn{text(), font()} : drawnWithoutFocus(); }

FieldEdit::Drawn FieldEdit::drawnWithoutFocus() const
{
    // What the student typed keeps its start; an ellipsis says there is more.
    if (!isResult_) {
        const int width = textArea().width();
        // More characters than pixels never fit: a text of 10^5 characters is not measured whole.
        const QString head = text().left(4 * qsizetype(std::max(width, 1)));
        const QString elided = fontMetrics().elidedText(head, Qt::ElideRight, width);
        return {elided == head ? text() : elided, font()};
    }
    // A narrow field may hold too few digits in its own size: a smaller size of the same face
    // then shows three, down to two thirds of the size, where it stays legible.
    const int width = textArea().width();
    const QFont face = largestFitting(font(), numtext::kSmallestScale, [this, width](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        const QString shown = fittingText(text(), metrics, width);
        return (shown == text() || numtext::toldDigits(shown.toStdString()) >= numtext::kWantedDigits)
            && metrics.horizontalAdvance(shown) <= width;
    });
    return {fittingText(text(), QFontMetrics(face), width), face};
}

QString FieldEdit::shownText() const { return drawn().text; }

void FieldEdit::paintEvent(QPaintEvent* event)
{
    // Editing, and what the student typed where it fits, are drawn as Qt draws them.
    const Drawn shown = drawn();
    if (hasFocus() || (!isResult_ && shown.text == text())) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setFont(shown.font);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(textArea(), Qt::AlignLeft | Qt::AlignVCenter, shown.text);
}

void FieldEdit::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason)
        whileAway_ = Caret{text(), cursorPosition(), selectionStart(), int(selectedText().size())};
    QLineEdit::focusOutEvent(event);
    // A context menu takes focus too; its Copy and Cut act on the selection.
    if (reason != Qt::PopupFocusReason)
        setCursorPosition(0);
}

void FieldEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const std::optional<Caret> caret = std::exchange(whileAway_, std::nullopt);
    if (event->reason() != Qt::ActiveWindowFocusReason || !caret || caret->text != text())
        return;
    if (caret->selectionLength > 0)
        setSelection(caret->selectionStart, caret->selectionLength);
    else
        setCursorPosition(caret->position);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // One press, one click: a held key would start a run for every repeat.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

namespace {

// Whether the caption is whole: a push button needs its text and a frame's margin, an
// option its circle and spacing too, as its size hint counts them.
bool captionFits(const QAbstractButton* button)
{
    const QFontMetrics metrics = button->fontMetrics();
    const int width = qobject_cast<const QRadioButton*>(button) ? button->sizeHint().width()
                                                                : metrics.horizontalAdvance(button->text()) + 8;
    return width <= button->width() && metrics.height() <= button->height();
}

} // namespace

void shrinkToFit(QAbstractButton* button)
{
    // Half-point steps, down to a size still legible on a projector.
    constexpr qreal kStep = 0.5, kSmallest = 6;
    QFont font = button->font();
    // A font set in pixels has no point size of its own: start from the one it is drawn at.
    qreal points = QFontInfo(font).pointSizeF();
    while (!captionFits(button) && points - kStep >= kSmallest) {
        points -= kStep;
        font.setPointSizeF(points);
        button->setFont(font);
    }
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    appendActions(*menu, *this);
    menu->exec(event->globalPos());
}

void appendActions(QMenu& menu, const QWidget& control)
{
    if (control.actions().isEmpty())
        return;
    menu.addSeparator();
    menu.addActions(control.actions());
}

} // namespace ui
