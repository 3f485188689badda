// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/form.h"

#include "ui/window/control_factory.h"
#include "ui/window/controls.h"
#include "ui/window/label_widening.h"
#include "ui/window/qt_conversions.h"
#include "ui/window/result_label.h"
#include "ui/window/result_log.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <variant>
#include <vector>

namespace ui {

// Builds in a fixed order: every widget, then label widening, then signal connections, then tab
// order. Widening needs every control's final box to test for overlap, and connecting looks other
// controls up by name, so neither may start before the last widget exists.
Form::Form(const FormLayout& layout, std::span<const ClickHandler> handlers)
    : layout_(layout),
      model_(layout, handlers)
{
    setObjectName(toQString(layout.name));
    setWindowTitle(toQString(layout.caption));
    // The window deletes itself once a close is accepted, so code that may outlive it holds it in
    // a QPointer, as applyChanges and stepThrough do.
    setAttribute(Qt::WA_DeleteOnClose);
    // A title bar with a close box, no minimize or maximize button, and on Windows a thin
    // frame that offers no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    // Without auto-fill, the palette's Window colour set below is not painted behind the controls.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    // The table's twips become pixels, and the fixed size keeps the window at exactly the table's
    // client size.
    const QRect client = toQRect(layout.client);
    setGeometry(client);
    setFixedSize(client.size());

    // The table order is kept in created for widening and tab order; the map serves only lookup by
    // name. A repeated name still gets a widget, but emplace leaves the first one in the map.
    std::vector<QWidget*> created;
    for (const Control& c : layout.controls) {
        QWidget* widget = createControl(c, showsResult(layout, c), this);
        widget->setObjectName(QString::fromStdString(c.name.objectName()));
        controls_.emplace(c.name.objectName(), widget);
        created.push_back(widget);
    }
    // Labels are widened in table order, so each label tests against the boxes already grown by
    // those before it.
    for (QWidget* widget : created) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            widenToFit(label, created, client.size());
    }
    // This comes after every widget exists because an Enter button is found by name, and find
    // stops the program if it is not there yet.
    for (const Control& c : layout.controls)
        connectControl(c, find<QWidget>(c.name));
    // The button name is copied into the lambda, so the lambda does not rely on the span of
    // handlers outliving the constructor.
    for (const ClickHandler& handler : handlers) {
        const std::string button = handler.button.objectName();
        onClick(handler.button, [this, button] {
            model_.click(button);
            applyChanges();
        });
    }
    // Rows are in tab order; the first control that takes focus has it when the window opens.
    QWidget* previous = nullptr;
    // This runs after connectControl, so described result labels, which connectControl gives
    // StrongFocus, join the tab order too.
    for (QWidget* widget : created) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            widget->setFocus();
        previous = widget;
    }
    applyChanges(); // the tips and spoken names
}

void Form::connectControl(const Control& c, QWidget* widget)
{
    const std::string name = c.name.objectName();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Every text change, whether typed or written by apply, goes to the model and may queue
        // changes that are applied at once.
        connect(edit, &QLineEdit::textChanged, this, [this, name, edit](const QString& text) {
            model_.type(name, text.toStdString());
            reportDrawn(edit);
            applyChanges();
        });
    }
    if (auto* result = qobject_cast<ResultLabel*>(widget)) {
        // A result label that becomes shortened or whole again, for instance after a resize,
        // reports it so that its tip can follow.
        connect(result, &ResultLabel::elisionChanged, this, [this, result] {
            reportDrawn(result);
            applyChanges();
        });
    }
    // Only controls the table describes get selection, focus and an Enter button.
    const Description* description = describedIn(layout_, name);
    if (!description)
        return;
    // A described label that shows a result becomes selectable by mouse and keyboard, and
    // focusable so that the keyboard can reach it to copy.
    if (auto* label = qobject_cast<QLabel*>(widget); label && showsResult(layout_, c)) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setFocusPolicy(Qt::StrongFocus);
    }
    // Return in the described field clicks the button named in enterClicks. Both must exist and be
    // of those kinds, or find stops the program.
    if (!description->enterClicks.empty()) {
        connect(find<QLineEdit>(description->name), &QLineEdit::returnPressed,
            find<QAbstractButton>(description->enterClicks), &QAbstractButton::click);
    }
}

// Tells the model whether the control draws its value shortened, for its tip.
void Form::reportDrawn(QWidget* widget)
{
    const std::string name = widget->objectName().toStdString();
    // Controls the table does not describe have no tip to update, so nothing is reported for them.
    if (!describedIn(layout_, name))
        return;
    if (auto* field = qobject_cast<FieldEdit*>(widget))
        model_.drawn(name, field->shortensText());
    else if (auto* result = qobject_cast<ResultLabel*>(widget))
        model_.drawn(name, result->isElided());
}

// The map's std::less<> comparator lets it look up a string_view without building a std::string. A
// missing name, or a widget of another kind, ends the program with qFatal, so callers never get
// null.
template <class Widget> Widget* Form::find(std::string_view name) const
{
    const auto it = controls_.find(name);
    auto* widget = it == controls_.end() ? nullptr : qobject_cast<Widget*>(it->second);
    if (!widget)
        qFatal("%s has no control %s of that kind", qPrintable(objectName()), std::string(name).c_str());
    return widget;
}

QWidget* Form::control(ControlName name) const { return find<QWidget>(name); }

std::string Form::logText(ControlName log) const { return find<ResultLog>(log)->lines().toStdString(); }

void Form::act(const std::function<void(Panel& window)>& handler)
{
    // The model is handed over as the Panel the handler writes to; only afterwards are the queued
    // changes drawn.
    handler(model_);
    applyChanges();
}

void Form::applyChanges()
{
    const QPointer<Form> self(this);
    // Applying a change can run a nested event loop, such as a message box or a run's
    // processEvents, in which more changes are queued. The queue is therefore drained again until
    // takeChanges hands back none.
    for (model::Changes changes = model_.takeChanges(); !changes.empty(); changes = model_.takeChanges()) {
        for (const model::Change& change : changes) {
            apply(change);
            if (!self)
                return; // closed and deleted while a message or a run waited
        }
    }
}

void Form::apply(const model::Change& change)
{
    std::visit(model::Overloaded{
                   [this](const model::Written& written) {
                       QWidget* widget = find<QWidget>(written.control);
                       const QString value = QString::fromStdString(written.value);
                       // FieldEdit is tested before QLineEdit because it is one; setResult marks
                       // the text as the program's, so it may be drawn shortened.
                       if (auto* field = qobject_cast<FieldEdit*>(widget)) {
                           field->setResult(value);
                       } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                           edit->setText(value);
                       } else if (auto* result = qobject_cast<ResultLabel*>(widget)) {
                           result->setValue(value);
                       } else {
                           // Anything else must be a QLabel; otherwise find stops the program.
                           find<QLabel>(written.control)->setText(value);
                       }
                       // A long number reads from its first digits ("0.5233…"), not from its tail.
                       if (auto* edit = qobject_cast<QLineEdit*>(widget))
                           edit->setCursorPosition(0);
                       // New text can change whether the control draws it shortened, and with that
                       // its tip.
                       reportDrawn(widget);
                       emit resultWritten(widget);
                   },
                   [this](const model::LineAdded& added) {
                       auto* log = find<ResultLog>(added.control);
                       log->appendLine(QString::fromStdString(added.line));
                       emit lineAppended(log);
                   },
                   [this](const model::LogCleared& cleared) {
                       auto* log = find<ResultLog>(cleared.control);
                       log->clear();
                       emit logCleared(log);
                   },
                   [this](const model::TipChanged& tip) {
                       QWidget* widget = find<QWidget>(tip.control);
                       widget->setToolTip(QString::fromStdString(tip.tip));
                       // The spoken name is set together with the tip, so a screen reader hears
                       // what the tip shows.
                       widget->setAccessibleName(QString::fromStdString(tip.spokenName));
                   },
                   [this](const model::MessageShown& message) { showMessage(message.text); },
                   [this](const model::RecordChanged&) { emit recordChanged(); },
                   [this](const model::RunStarted& started) { stepThrough(started.run); },
                   [this](const model::ButtonEnabled& button) {
                       find<QAbstractButton>(button.control)->setEnabled(button.enabled);
                   },
                   [this](const model::BusyChanged& busy) {
                       if (busy.busy)
                           setCursor(Qt::BusyCursor);
                       else
                           unsetCursor();
                   },
               },
        change);
}

void Form::showMessage(const std::string& message)
{
    // On the heap: if this window is closed while the box waits, the window deletes it with
    // its other children, and exec() notices and returns.
    auto* box = new QMessageBox(
        QMessageBox::NoIcon, QApplication::applicationName(), QString::fromStdString(message), QMessageBox::Ok, this);
    // The box deletes itself when closed, so nothing here frees it after exec returns.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}

// One step per pass of Qt's events, until the run ends, Esc stops it or the window closes.
void Form::stepThrough(int run)
{
    // Events are processed before every step, the first included. The run is left unfinished,
    // without finish, if the window was deleted or closed, or if the model no longer runs it after
    // Esc or stopRuns.
    const QPointer<Form> self(this);
    do {
        QCoreApplication::processEvents();
        if (!self || closed_ || !model_.running(run))
            return;
    } while (model_.step(run));
    // This is reached only when step returns false, that is, when the run ended by itself.
    model_.finish(run);
    applyChanges();
}

void Form::onClick(ControlName button, std::function<void()> handler)
{
    // With this Form as context, the connection goes away when the Form is deleted; the handler is
    // moved into the lambda.
    connect(
        find<QAbstractButton>(button), &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
}

// Keys such as F1 reach whoever listens as keys the controls did not take. Not as window
// shortcuts: registering those for every window made each window the program opens slower.
void Form::keyPressEvent(QKeyEvent* event)
{
    // When stopRuns returns true, Esc is taken here and its changes are drawn; otherwise Esc goes
    // on like any other key.
    if (event->key() == Qt::Key_Escape && model_.stopRuns()) {
        applyChanges();
        return;
    }
    // The event is ignored first, so a listener claims the key by accepting it; a key nobody takes
    // goes to QWidget's default handling.
    event->ignore();
    emit keyLeft(event);
    if (!event->isAccepted())
        QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // QWidget's handler accepts the event, and closed_ records whatever acceptance it ends with.
    closed_ = event->isAccepted();
    if (closed_) {
        // Both stopping the runs and closed_ make a stepThrough still on the stack return after
        // its next processEvents.
        model_.stopRuns();
        model_.takeChanges(); // nothing is drawn any more
        emit closed();
    }
}

} // namespace ui
