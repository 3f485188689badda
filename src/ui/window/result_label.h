// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>

namespace ui {

// A label that shows a computed value on one line. A label cannot scroll, so a value wider
// than the label is shown with fewer digits and its exponent ("5.4444…E+15"), rather than
// centred and clipped at both ends, which reads as another number. The whole value is still
// what Copy gives and what the window reads out. Its context menu offers Copy, then its
// actions(), such as the companion that explains the value.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    ResultLabel(const QString& value, QWidget* parent);

    void setValue(const QString& value);
    const QString& value() const { return value_; }
    bool isElided() const { return text() != value_; }

signals:
    // The value is now drawn shortened, or whole again.
    void elisionChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showFitting();
    void copyValue() const;

    QString value_;
};

} // namespace ui
