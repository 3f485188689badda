// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/form.h"

#include <QTest>

// A log grows by whole lines and empties at once; handlers read back what the student sees.
class TestFormLog : public QObject {
    Q_OBJECT

private slots:
    void linesAddUpUntilCleared_data();
    void linesAddUpUntilCleared();

private:
    static constexpr ui::ControlName kLog{"Log"};
    // One rich text box fills the whole 3000x3000 layout; kLog names it for both the handler's
    // edits and logText.
    static constexpr ui::Control kControls[] = {{kLog, ui::Kind::RichTextBox, "", {0, 0, 3000, 3000}}};
    static constexpr ui::FormLayout kLayout{"Test", "Test", {0, 0, 3000, 3000}, kControls};
};

void TestFormLog::linesAddUpUntilCleared_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("cleared"); // after the lines before
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QByteArray>("log");
    // clang-format off
    QTest::addRow("first line") << QStringList() << false << QStringList{"4.4563384"} << QByteArray("4.4563384\r\n");
    // Lines come back in the order they were appended, each followed by CR LF, and a value such as
    // -0.0000001 stays exactly as given.
    QTest::addRow("lines in order") << QStringList{"1", "2"} << false << QStringList{"-0.0000001"} << QByteArray("1\r\n2\r\n-0.0000001\r\n");
    // Clearing after two lines leaves an empty log, not a lone line break.
    QTest::addRow("cleared") << QStringList{"1", "2"} << true << QStringList() << QByteArray();
    QTest::addRow("a line after clearing") << QStringList{"1"} << true << QStringList{"2"} << QByteArray("2\r\n");
    // The expected bytes are UTF-8, as toStdString gives, so kanji must reach the log unchanged.
    QTest::addRow("Japanese added") << QStringList{"1"} << false << QStringList{"計算結果"} << QByteArray("1\r\n計算結果\r\n");
    // clang-format on
}

void TestFormLog::linesAddUpUntilCleared()
{
    QFETCH(QStringList, before);
    QFETCH(bool, cleared);
    QFETCH(QStringList, after);
    QFETCH(QByteArray, log);
    ui::Form form(kLayout);
    // All edits run inside one act() call, in the order before, clear, after; the log is read only
    // after it returns.
    form.act([&](ui::Panel& window) {
        for (const QString& line : before)
            window.appendLine(kLog, line.toStdString());
        if (cleared)
            window.clear(kLog);
        for (const QString& line : after)
            window.appendLine(kLog, line.toStdString());
    });

    QCOMPARE(QByteArray::fromStdString(form.logText(kLog)), log);
}

QTEST_MAIN(TestFormLog)
#include "tst_form_log.moc"
