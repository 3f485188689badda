// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

// The Qt widgets that stand for the layout tables' kinds of control, where Qt's own behave
// otherwise than students expect.
class QMenu;

namespace ui {

// A text box. Without focus it shows its first characters, and an ellipsis where the rest does
// not fit: a long number scrolled to its tail ("333333" of "0.5233333"), or cut at the edge
// ("0.0100" of "0.01002"), reads as another number; and a result the program wrote
// that does not fit is drawn with fewer digits, its exponent kept ("9.2…E-11"), in a smaller
// size where that shows more of it, while its text stays whole for editing, Copy and a
// screen reader. Back from another window, editing goes on where it was.
class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    FieldEdit(const QString& text, QWidget* parent);

    // Text the program writes, rather than the student types.
    void setResult(const QString& text);
    // What the field draws now.
    QString shownText() const;
    QFont shownFont() const { return drawn().font; }
    // Whether the field, without focus, draws less than its whole text.
    bool shortensText() const { return drawnWithoutFocus().text != text(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Qt's editing menu, then the field's own actions, such as a companion that explains it.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Caret {
        QString text; // what it applies to
        int position, selectionStart, selectionLength;
    };
    QRect textArea() const;
    struct Drawn {
        QString text;
        QFont font;
    };
    Drawn drawn() const;
    Drawn drawnWithoutFocus() const;

    std::optional<Caret> whileAway_;
    bool isResult_ = false;
};

// A command button that Return and keypad Enter press when it has focus, as on Windows.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// An option button whose whole face is the control, not only its circle and caption.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Shrinks a button's font, keeping its family, to the largest size at which its caption fits
// the button's fixed rectangle; a caption that fits keeps the size it has.
void shrinkToFit(QAbstractButton* button);

// A control's context menu: after its own entries, the control's actions(), such as the
// companion that explains what it shows.
void appendActions(QMenu& menu, const QWidget& control);

} // namespace ui
