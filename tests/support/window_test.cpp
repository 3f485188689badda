// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_test.h"

#include "app/application.h"
#include "ui/companions/chart_view.h"
#include "ui/companions/help_window.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QUrlQuery>

#include <map>
#include <memory>

namespace testing {

void WindowTest::initTestCase() { app::setUpApplication(); }

void WindowTest::init()
{
    if (create_)
        open(create_);
}

void WindowTest::open(Factory create)
{
    form_ = calculator_window::create(*create);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
}

void WindowTest::cleanup()
{
    delete form_;
    QCOMPARE(messages_.takeTexts(), QStringList());
}

void WindowTest::verifyEnterPresses(ui::ControlName field, ui::ControlName button)
{
    std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
    for (auto* candidate : form_->findChildren<QAbstractButton*>())
        clicks[candidate->objectName()] = std::make_unique<QSignalSpy>(candidate, &QAbstractButton::clicked);
    QTest::keyClick(form_->control(field), Qt::Key_Return);
    QTest::keyClick(form_->control(field), Qt::Key_Enter);
    const QString pressed = QString::fromStdString(button.objectName());
    for (const auto& [name, spy] : clicks)
        QCOMPARE(qMakePair(name, spy->count()), qMakePair(name, qsizetype(name == pressed ? 2 : 0)));
    messages_.take(); // what a press says is for the window's own tests
}

void WindowTest::verifyTip(ui::ControlName control, const QString& says, const QString& doesNotSay)
{
    const QString tip = form_->control(control)->toolTip();
    QVERIFY2(tip.contains(says), qPrintable(tip));
    for (const QString& line : tip.split('\n'))
        QVERIFY2(line.size() <= 56, qPrintable(line));
    QVERIFY2(doesNotSay.isEmpty() || !tip.contains(doesNotSay), qPrintable(tip));
}

void WindowTest::addEnterColumns()
{
    QTest::addColumn<ui::ControlName>("field");
    QTest::addColumn<ui::ControlName>("button"); // none: Enter presses nothing
}

void WindowTest::verifyEnterRow()
{
    QFETCH(ui::ControlName, field);
    QFETCH(ui::ControlName, button);
    verifyEnterPresses(field, button);
}

void WindowTest::addTipColumns()
{
    QTest::addColumn<automation::Actions>("actions");
    QTest::addColumn<ui::ControlName>("control");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("doesNotSay");
}

void WindowTest::verifyTipRow()
{
    QFETCH(automation::Actions, actions);
    QFETCH(ui::ControlName, control);
    QFETCH(QString, says);
    QFETCH(QString, doesNotSay);
    act(actions);
    messages_.take();
    verifyTip(control, says, doesNotSay);
}

void WindowTest::verifyShowsItsStartOnceLeft(ui::ControlName field)
{
    auto* edit = qobject_cast<QLineEdit*>(form_->control(field));
    QVERIFY(QTest::qWaitForWindowActive(form_));
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(!edit->hasFocus());
    QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width(), qPrintable(edit->text()));
    QCOMPARE(edit->cursorPosition(), 0);
}

void WindowTest::verifyHelpPage(const QString& title, const QString& example, int pictures)
{
    QTest::keyClick(form_, Qt::Key_F1);
    const QPointer help = form_->findChild<ui::HelpWindow*>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), title);
    QVERIFY2(help->toPlainText().contains(example), qPrintable(help->toPlainText()));
    QString page;
    int drawn = 0;
    for (QTextBlock block = help->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) {
                const QUrl picture(format.toImageFormat().name());
                QVERIFY2(
                    !help->loadResource(QTextDocument::ImageResource, picture).isNull(), qPrintable(picture.path()));
                ++drawn;
            }
            if (!format.isAnchor())
                continue;
            const QUrl link(format.anchorHref());
            if (link.scheme() == "fill") {
                QCOMPARE(link.path(), form_->objectName());
                for (const auto& [field, value] : QUrlQuery(link).queryItems())
                    QVERIFY2(form_->findChild<QLineEdit*>(field), qPrintable(field));
            } else {
                QVERIFY2(QFile::exists(":/help/" + format.anchorHref()), qPrintable(format.anchorHref()));
                page = format.anchorHref();
            }
        }
    }
    QCOMPARE(drawn, pictures);
    QVERIFY(!page.isEmpty());    // every page leads back to the menu's, or on to the calculators'
    help->setSource(QUrl(page)); // as Enter on a link does
    QVERIFY(help->windowTitle() != title);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
}

ui::ChartCompanion& WindowTest::companion()
{
    auto* companion = form_->findChild<ui::ChartCompanion*>();
    if (!companion)
        qFatal("%s has no companion", qPrintable(form_->objectName()));
    if (!companion->window())
        QTest::keyClick(form_, ui::ChartCompanion::kOpenKey.key(), ui::ChartCompanion::kOpenKey.keyboardModifiers());
    return *companion;
}

QString WindowTest::companionHeading()
{
    const ui::ChartView* first = companion().window()->charts().front();
    return first->chart().series.empty() ? QString() : first->accessibleDescription().section('\n', 0, 0);
}

int WindowTest::companionRows() { return companion().window()->table()->rowCount(); }

} // namespace testing
