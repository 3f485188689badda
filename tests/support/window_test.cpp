// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window_test.h"

#include "app/application.h"

#include <QTest>

namespace testing {

void WindowTest::initTestCase() { app::setUpApplication(); }

void WindowTest::init()
{
    // A null factory leaves each test function to call open() itself, so form_ stays null until it
    // does.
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
    // The window is deleted before the messages are checked, so a box shown while it is deleted is
    // counted too.
    QCOMPARE(messages_.takeTexts(), QStringList());
}

} // namespace testing
