// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/companions/companion_window.h"

#include "ui/desktop/placement.h"
#include "ui/window/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

namespace ui {
namespace {

constexpr char kCompanion[] = "companion";

// Esc closes the window, as it closes a dialog; F1 asks its owner for help, as in the owner
// itself. A key filter: as a window shortcut, Esc did not reach a help window's text browser.
class CompanionKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            window->close();
            return true;
        }
        if (key->matches(QKeySequence::HelpContents)) {
            QCoreApplication::sendEvent(window->parentWidget()->window(), key);
            return true;
        }
        return false;
    }
};

// What a companion of this owner must keep clear of, in screen coordinates.
Surroundings surroundingsOf(const QWidget& window, const QWidget& owner)
{
    Surroundings around{owner.frameGeometry(), {}, {}, {}};
    for (const QWidget* control : owner.findChildren<QWidget*>()) {
        if (control->window() == &owner
            && (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractButton*>(control)))
            around.ownerControls |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || other == &owner || !other->isVisible() || other->isMinimized())
            continue;
        (other->property(kCompanion).toBool() ? around.companions : around.otherWindows)
            .push_back(other->frameGeometry());
    }
    return around;
}

} // namespace

void makeCompanion(QWidget& window, const QString& title)
{
    window.setWindowFlags(Qt::Window);
    window.setProperty(kCompanion, true);
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setWindowTitle(title);
    window.installEventFilter(new CompanionKeys(&window));
    // Now rather than when the owner is deleted, which comes later.
    if (auto* owner = qobject_cast<Form*>(window.parentWidget()->window()))
        QObject::connect(owner, &Form::closed, &window, &QWidget::close);
}

void showBesideOwner(QWidget& window)
{
    if (!window.isVisible()) {
        const QWidget& owner = *window.parentWidget()->window();
        // The frame is not drawn yet: take the owner's for it.
        const QSize frameMargins = owner.frameGeometry().size() - owner.size();
        const QSize minimum = window.minimumSize().expandedTo(window.minimumSizeHint());
        const QRect frame = placeCompanion(surroundingsOf(window, owner), window.size() + frameMargins,
            minimum + frameMargins, owner.screen()->availableGeometry());
        window.resize(frame.size() - frameMargins);
        window.move(frame.topLeft());
        window.show();
    } else if (window.isMinimized()) {
        window.showNormal();
    }
    window.raise();
    window.activateWindow();
}

} // namespace ui
