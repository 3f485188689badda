// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/companions/help_window.h"

#include "ui/companions/companion_window.h"
#include "ui/window/form.h"
#include "ui/window/qt_conversions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUrlQuery>

namespace ui {

HelpWindow::HelpWindow(std::string_view page, QWidget* owner)
    : QTextBrowser(owner)
{
    setObjectName(QStringLiteral("Help"));
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    zoomIn(2); // read across a classroom too; Ctrl and the wheel zoom further
    makeCompanion(*this, {});
    // The title names the page shown, also once a link has led to another window's page.
    connect(this, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(documentTitle());
        setAccessibleName(documentTitle());
    });
    setSource(QUrl(toQString(page)));
    resize(600, 640);
    setMinimumSize(220, 180); // still readable where a small screen leaves little room
}

void HelpWindow::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    if (name.scheme() == QLatin1String("fill"))
        fill(name); // the page stays
    else
        QTextBrowser::doSetSource(name, type);
}

void HelpWindow::fill(const QUrl& link)
{
    QWidget* owner = parentWidget();
    if (!owner || owner->objectName() != link.path())
        return;
    for (const auto& [name, value] : QUrlQuery(link).queryItems(QUrl::FullyDecoded)) {
        auto* field = owner->findChild<QLineEdit*>(name);
        if (!field || field->isReadOnly())
            continue;
        // Through the editing path, so the window treats it as typed; shown from its start,
        // as a field is once the student has left it.
        field->selectAll();
        field->insert(value);
        if (!field->hasFocus())
            field->setCursorPosition(0);
    }
}

void showHelp(QWidget& owner, std::string_view page)
{
    HelpWindow* shown = nullptr;
    for (HelpWindow* help : owner.findChildren<HelpWindow*>(Qt::FindDirectChildrenOnly))
        shown = help;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* other = qobject_cast<HelpWindow*>(window);
        if (other && other != shown)
            other->close();
    }
    showBesideOwner(shown ? *shown : *new HelpWindow(page, &owner));
}

void offerHelp(Form& form)
{
    if (form.layout().helpPage.empty())
        return;
    QObject::connect(&form, &Form::keyLeft, &form, [&form](QKeyEvent* event) {
        if (event->matches(QKeySequence::HelpContents)) {
            event->accept();
            showHelp(form, form.layout().helpPage);
        }
    });
}

} // namespace ui
