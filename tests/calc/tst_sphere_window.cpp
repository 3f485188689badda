// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/sphere/sphere_window.h"
#include "support/window_test.h"
#include "ui/window/controls.h"
#include "ui/window/qt_conversions.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

// All seven fields, inputs and results alike: they start empty, and clearing must empty every one.
const ui::ControlName kAllFields[] = {sphere::kInitialDiameter, sphere::kInitialVolume, sphere::kInitialSurface,
    sphere::kDivisionCount, sphere::kPieceDiameter, sphere::kPieceSurface, sphere::kTotalSurface};

} // namespace

class TestSphereWindow : public testing::WindowTest {
    Q_OBJECT

public:
    TestSphereWindow()
        : WindowTest(&sphere::kCalculator)
    {
    }

private slots:
    void opensWithInitialTexts();
    void stepTwoReadsWhatStepOneWrote();
    void initialValues_data();
    void initialValues();
    void division_data();
    void division();
    void clearEmptiesEveryField();
    void resultDrawnShortenedOnlyWithoutFocus_data();
    void resultDrawnShortenedOnlyWithoutFocus();
    void resultDrawnWholeInASmallerSize_data();
    void resultDrawnWholeInASmallerSize();

private:
    // Collects the texts of the given fields in the order given, so one comparison checks them
    // all.
    QStringList texts(std::initializer_list<ui::ControlName> fields)
    {
        QStringList result;
        for (const ui::ControlName field : fields)
            result << text(field);
        return result;
    }
};

void TestSphereWindow::opensWithInitialTexts()
{
    QCOMPARE(form_->windowTitle(), "Form4");
    for (const ui::ControlName field : kAllFields)
        QCOMPARE(text(field), "");
}

// Step 2 reads the volume back from the text step 1 wrote.
void TestSphereWindow::stepTwoReadsWhatStepOneWrote()
{
    type(sphere::kInitialDiameter, "1");
    click(sphere::kComputeInitial);
    // The window takes π as 3.14, so the volume is 3.14 × 1³ / 6 = 0.523333333333333 and the
    // surface is 3.14 × 1² = 3.14.
    QCOMPARE(texts({sphere::kInitialVolume, sphere::kInitialSurface}), (QStringList{"0.523333333333333", "3.14"}));
    // Shown from its first digits although it is wider than its box.
    QCOMPARE(qobject_cast<QLineEdit*>(form_->control(sphere::kInitialVolume))->cursorPosition(), 0);

    // Three divisions make 2³ = 8 pieces of diameter 1 / 2^(3/3) = 0.5, each of surface 3.14 ×
    // 0.25 = 0.785, together 8 × 0.785 = 6.28.
    type(sphere::kDivisionCount, "3");
    click(sphere::kDivide);
    QCOMPARE(texts({sphere::kPieceDiameter, sphere::kPieceSurface, sphere::kTotalSurface}),
        (QStringList{"0.5", "0.785", "6.28"}));

    // Zero divisions leave the single sphere, so its own diameter and surface come back.
    type(sphere::kDivisionCount, "0");
    click(sphere::kDivide);
    QCOMPARE(texts({sphere::kPieceDiameter, sphere::kPieceSurface, sphere::kTotalSurface}),
        (QStringList{"1", "3.14", "3.14"}));
}

void TestSphereWindow::initialValues_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QStringList>("results"); // initial volume and surface; the division's three
    QTest::addColumn<QString>("message");
    // The five "9"s stand for results of an earlier step. A success leaves the three division
    // results at "9", a refusal empties all five, and an empty diameter changes none.
    const QStringList earlier{"9", "9", "9", "9", "9"};
    const QStringList none{"", "", "", "", ""};
    // clang-format off
    QTest::addRow("diameter 2") << "2" << QStringList{"4.18666666666667", "12.56", "9", "9", "9"} << "";
    QTest::addRow("negative diameter") << "-1" << none << "初期直径が負の値では計算できません。";
    QTest::addRow("not a number reads as 0") << "abc" << QStringList{"0", "0", "9", "9", "9"} << "";
    QTest::addRow("empty") << "" << earlier << "";
    // 1e400 is past the range of double and cannot be read. 1e103 can be read, but its volume,
    // about 0.52 × 1e309, cannot be held.
    QTest::addRow("too large to read") << "1e400" << none << "初期直径が大きすぎます。";
    QTest::addRow("volume overflows") << "1e103" << none << ui::toQString(sphere::message::kDiameterTooLarge);
    // clang-format on
}

// A refused step also empties the division worked out from the volume it would replace.
void TestSphereWindow::initialValues()
{
    QFETCH(QString, diameter);
    QFETCH(QStringList, results);
    QFETCH(QString, message);
    const auto written = {sphere::kInitialVolume, sphere::kInitialSurface, sphere::kPieceDiameter,
        sphere::kPieceSurface, sphere::kTotalSurface};
    for (const ui::ControlName field : written)
        type(field, "9");
    type(sphere::kInitialDiameter, diameter);

    click(sphere::kComputeInitial);

    QCOMPARE(texts(written), results);
    QCOMPARE(messages_.takeTexts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TestSphereWindow::division_data()
{
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("divisions");
    QTest::addColumn<QStringList>("results"); // piece diameter, piece surface, total surface
    QTest::addColumn<QString>("message");
    const QStringList earlier{"9", "9", "9"};
    const QStringList none{"", "", ""};
    // The volume of a unit sphere at π = 3.14, so 6V/π is 1 and the piece diameter is 2^(−N/3).
    const QString unit = "0.523333333333333";
    // clang-format off
    QTest::addRow("merged, N = -1") << unit << "-1" << QStringList{"1.25992104989487", "4.98443930318014", "2.49221965159007"}
                                    << "";
    QTest::addRow("no volume") << "0" << "3" << QStringList{"0", "0", "0"} << "";
    // An empty volume or an empty count leaves the earlier results as they are, and no message is
    // shown.
    QTest::addRow("volume empty") << "" << "3" << earlier << "";
    QTest::addRow("count empty") << unit << "" << earlier << "";
    QTest::addRow("negative volume") << "-1" << "3" << none << "初期体積が負の値では計算できません。";
    QTest::addRow("volume too large to read") << "1e400" << "3" << none << "初期体積が大きすぎます。";
    QTest::addRow("count too large to read") << unit << "1e400" << none << "分割回数が大きすぎます。";
    // 2^1024 exceeds the largest double, and 2^−1100 is below the smallest subnormal, 2^−1074.
    QTest::addRow("2^N overflows") << unit << "1024" << none << ui::toQString(sphere::message::kTooManyDivisions);
    QTest::addRow("2^N underflows") << unit << "-1100" << none << ui::toQString(sphere::message::kTooFewDivisions);
    // With N = 0 no division is involved; the volume alone is large enough that a result
    // overflows.
    QTest::addRow("result overflows") << "1e308" << "0" << none << ui::toQString(sphere::message::kValuesTooLarge);
    // clang-format on
}

void TestSphereWindow::division()
{
    QFETCH(QString, volume);
    QFETCH(QString, divisions);
    QFETCH(QStringList, results);
    QFETCH(QString, message);
    // Results start as "9" so that a row can tell a kept result from an emptied one.
    for (const ui::ControlName output : {sphere::kPieceDiameter, sphere::kPieceSurface, sphere::kTotalSurface})
        type(output, "9");
    type(sphere::kInitialVolume, volume);
    type(sphere::kDivisionCount, divisions);

    click(sphere::kDivide);

    QCOMPARE(texts({sphere::kPieceDiameter, sphere::kPieceSurface, sphere::kTotalSurface}), results);
    QCOMPARE(messages_.takeTexts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TestSphereWindow::clearEmptiesEveryField()
{
    for (const ui::ControlName field : kAllFields)
        type(field, "1");
    click(sphere::kClearAll);
    for (const ui::ControlName field : kAllFields)
        QCOMPARE(text(field), "");
}

void TestSphereWindow::resultDrawnShortenedOnlyWithoutFocus_data()
{
    QTest::addColumn<ui::ControlName>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawn"); // a pattern: the first digits that fit, the exponent
    // A unit sphere divided 100 times: results far wider than their fields.
    // clang-format off
    QTest::addRow("volume") << sphere::kInitialVolume << "0.523333333333333" << R"(^0\.52\d*…$)";
    QTest::addRow("surface fits") << sphere::kInitialSurface << "3.14" << R"(^3\.14$)";
    QTest::addRow("piece diameter") << sphere::kPieceDiameter << "9.23989021666465E-11" << R"(^9\.\d+…E-11$)";
    QTest::addRow("piece surface") << sphere::kPieceSurface << "2.68079293618287E-20" << R"(^2\.\d+…E-20$)";
    // 3.14 × 2^(100/3) ≈ 3.4E+10. When shortened, a plain number is drawn in exponent form so that
    // its size still shows.
    QTest::addRow("total surface") << sphere::kTotalSurface << "33983087746.3982" << R"(^3\.\d+…E\+10$)";
    // clang-format on
}

// Its text stays whole: focused, the field shows and edits all of it.
void TestSphereWindow::resultDrawnShortenedOnlyWithoutFocus()
{
    QFETCH(ui::ControlName, field);
    QFETCH(QString, text);
    QFETCH(QString, drawn);
    // act performs the typing and the clicks in the order given, as the student would.
    act({{sphere::kInitialDiameter, "1"}, sphere::kComputeInitial, {sphere::kDivisionCount, "100"}, sphere::kDivide});
    auto* edit = qobject_cast<ui::FieldEdit*>(form_->control(field));
    QCOMPARE(edit->text(), text);
    QVERIFY2(QRegularExpression(drawn).match(edit->shownText()).hasMatch(), qPrintable(edit->shownText()));
    // shownText and shownFont are what the field draws. The width check proves that nothing of the
    // shortened text is clipped.
    QVERIFY(QFontMetrics(edit->shownFont()).horizontalAdvance(edit->shownText()) < edit->width()); // never cut

    edit->setFocus();
    // Waiting for the window to be active lets the focus change take effect before shownText is
    // read.
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QCOMPARE(edit->shownText(), text);
    edit->clearFocus();
    // What the student types keeps its start, and an ellipsis where it does not fit.
    type(field, "1234567890.123456789");
    // Typed input has no exponent, so it is shortened at its end only.
    QVERIFY2(edit->shownText().startsWith("1234") && edit->shownText().endsWith(u'…'), qPrintable(edit->shownText()));
}

void TestSphereWindow::resultDrawnWholeInASmallerSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("smaller");
    // "12345" fits at the field's own size, while "1234567" fits only at a smaller size.
    QTest::addRow("fits") << "12345" << false;
    QTest::addRow("fits a size smaller") << "1234567" << true;
}

// A result a little too wide is drawn whole in a smaller size of its face rather than with
// fewer digits; drawn, it is always inside the field.
void TestSphereWindow::resultDrawnWholeInASmallerSize()
{
    QFETCH(QString, text);
    QFETCH(bool, smaller);
    // The text is written through the window's Panel, as a calculation writes a result, and is not
    // typed.
    form_->act([&text](ui::Panel& window) { window.setText(sphere::kPieceDiameter, text.toStdString()); });
    const auto* edit = qobject_cast<ui::FieldEdit*>(form_->control(sphere::kPieceDiameter));
    QCOMPARE(edit->shownText(), text);
    // QFontInfo compares the sizes the fonts actually resolve to, not the requested ones.
    QCOMPARE(QFontInfo(edit->shownFont()).pointSizeF() < QFontInfo(edit->font()).pointSizeF(), smaller);
    QVERIFY(QFontMetrics(edit->shownFont()).horizontalAdvance(text) < edit->width());
}

QTEST_MAIN(TestSphereWindow)
#include "tst_sphere_window.moc"
