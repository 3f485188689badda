// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/numtext.h"

#include <QTest>

#include <cmath>
#include <limits>

using numtext::Status;

// Makes Status known to Qt's meta-type system, which any QtTest data column or QVariant holding
// that enum needs.
Q_DECLARE_METATYPE(numtext::Status)

namespace {

// QCOMPARE on doubles forgives the last digits; a sign or a subnormal must match exactly.
void verifyExactly(double actual, double expected)
{
    // Plain == would pass 0.0 for an expected -0.0, since the two compare equal; the signbit check
    // makes "-1e-400" fail unless it really reads as negative zero.
    QVERIFY2(actual == expected && std::signbit(actual) == std::signbit(expected),
        qPrintable(QString("%1 instead of %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

} // namespace

// For each slot pair, QtTest calls the _data slot first and then runs the test slot once per row
// it added, with QFETCH reading that row's columns by name.
class TestNumtext : public QObject {
    Q_OBJECT

private slots:
    void lenientParse_data();
    void lenientParse();
    void lenientParseTooLarge_data();
    void lenientParseTooLarge();
    void strictCoerce_data();
    void strictCoerce();
    void strictCoerceRejects_data();
    void strictCoerceRejects();
    void fixedDecimal_data();
    void fixedDecimal();
    void generalFormat_data();
    void generalFormat();
    void generalFormatReadsBack_data();
    void generalFormatReadsBack();
    void significantFigures_data();
    void significantFigures();
    void shortenedNumber_data();
    void shortenedNumber();
    void toldDigits_data();
    void toldDigits();
};

// Every row here must come back with status Ok (checked in lenientParse), so text with no number
// reads as 0 rather than failing.
void TestNumtext::lenientParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Only the leading number is taken and the rest is ignored: "10um" gives 10, and "1e+" gives 1
    // because an exponent with no digits after it is not consumed.
    QTest::addRow("unit after the number") << "10um" << 10.0;
    QTest::addRow("no number at all") << "abc" << 0.0;
    QTest::addRow("decimal") << "2.5" << 2.5;
    QTest::addRow("negative") << "-3" << -3.0;
    QTest::addRow("empty") << "" << 0.0;
    QTest::addRow("leading blanks") << " \t 7" << 7.0;
    QTest::addRow("exponent") << "1.5e-3x" << 0.0015;
    QTest::addRow("capital exponent") << "2E3" << 2000.0;
    QTest::addRow("letter e without digits is not an exponent") << "1e" << 1.0;
    QTest::addRow("exponent sign without digits") << "1e+" << 1.0;
    QTest::addRow("lone point") << "." << 0.0;
    QTest::addRow("lone minus") << "-" << 0.0;
    QTest::addRow("plus and leading point") << "+.5" << 0.5;
    QTest::addRow("trailing point") << "5." << 5.0;
    QTest::addRow("hex prefix is not read") << "0x10" << 0.0;
    QTest::addRow("comma is not a decimal point") << "1,5" << 1.0;
    QTest::addRow("blank ends the number") << "1 2" << 1.0;
    QTest::addRow("stops at the first letter") << "12abc34" << 12.0;
    // toStdString hands the parser UTF-8, so full-width digits, points and minus signs arrive as
    // multi-byte sequences and must be recognised as such.
    QTest::addRow("full-width digits and point") << "１２．５" << 12.5;
    QTest::addRow("full-width minus") << "－３" << -3.0;
    QTest::addRow("ideographic full stop as the point") << "１。５" << 1.5;
    QTest::addRow("half-width ideographic full stop") << "1｡5" << 1.5;
    QTest::addRow("ideographic comma is not a point") << "1、5" << 1.0;
    QTest::addRow("full-width exponent") << "１ｅ２" << 100.0;
    QTest::addRow("minus sign U+2212") << "−3" << -3.0;
    QTest::addRow("ideographic space before") << "　４" << 4.0;
    QTest::addRow("inf is not a number") << "inf" << 0.0;
    QTest::addRow("nan is not a number") << "nan" << 0.0;
    // Underflow is not an error: it gives zero with status Ok, and the next row checks through
    // verifyExactly that the zero keeps a minus sign.
    QTest::addRow("too small reads as zero") << "1e-400" << 0.0;
    QTest::addRow("too small negative keeps its sign") << "-1e-400" << -0.0;
    QTest::addRow("smallest subnormal") << "5e-324" << 5e-324;
    QTest::addRow("largest double") << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::addRow("many digits") << QString(300, '1').prepend("0.") << 0.11111111111111111;
    // The text is 1 followed by 400 zeros, times 10^-400, so the result is exactly 1: the mantissa
    // must not overflow before the exponent brings it back.
    QTest::addRow("huge negative exponent of a long mantissa") << "1" + QString(400, '0') + "e-400" << 1.0;
    // An exponent is read up to 10^9, far beyond what a double needs beside a long mantissa.
    QTest::addRow("exponent of ten thousand") << "0." + QString(9999, '0') + "1e10000" << 1.0;
    // A number is only looked for at the start, after blanks, so an emoji in front of the digit
    // leaves nothing to read and gives 0.
    QTest::addRow("emoji") << "😀5" << 0.0;
}

void TestNumtext::lenientParse()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const numtext::Number n = numtext::lenientParse(text.toStdString());
    QCOMPARE(n.status, Status::Ok);
    verifyExactly(n.value, expected);
}

// These texts exceed the largest double, and both readers must report TooLarge rather than giving
// infinity or NotANumber.
void TestNumtext::lenientParseTooLarge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("1e400") << "1e400";
    QTest::addRow("-1e400") << "-1e400";
    QTest::addRow("400 nines") << QString(400, '9');
    // An exponent too long for any integer type must still end up as TooLarge and not wrap around
    // to a small or negative power.
    QTest::addRow("exponent beyond any integer") << "1e99999999999999999999999";
    QTest::addRow("just above the largest double") << "1.8e308";
}

void TestNumtext::lenientParseTooLarge()
{
    QFETCH(QString, text);
    QCOMPARE(numtext::lenientParse(text.toStdString()).status, Status::TooLarge);
    QCOMPARE(numtext::strictCoerce(text.toStdString()).status, Status::TooLarge);
}

// Unlike lenientParse, the whole text must be one number. Only blanks may surround it, including
// tabs, line breaks and the ideographic space.
void TestNumtext::strictCoerce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::addRow("whole number") << "5" << 5.0;
    QTest::addRow("blanks around") << "  2.5\t" << 2.5;
    QTest::addRow("negative") << "-3" << -3.0;
    QTest::addRow("plus and leading point") << "+.5" << 0.5;
    QTest::addRow("trailing point") << "5." << 5.0;
    QTest::addRow("exponent") << "1e3" << 1000.0;
    QTest::addRow("zero spelled 00") << "00" << 0.0;
    QTest::addRow("zero spelled 0.0") << "0.0" << 0.0;
    QTest::addRow("full-width") << "１２．５" << 12.5;
    QTest::addRow("ideographic full stop") << "－０。２５" << -0.25;
    QTest::addRow("ideographic spaces around") << "　３　" << 3.0;
    QTest::addRow("too small reads as zero") << "1e-400" << 0.0;
    QTest::addRow("line break after") << "5\r\n" << 5.0;
    QTest::addRow("line break before") << "\n5" << 5.0;
}

void TestNumtext::strictCoerce()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const numtext::Number n = numtext::strictCoerce(text.toStdString());
    QCOMPARE(n.status, Status::Ok);
    verifyExactly(n.value, expected);
}

// With strictCoerce, any text left after the number, or no number at all, gives NotANumber.
// Compare "10um", which lenientParse reads as 10.
void TestNumtext::strictCoerceRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("empty") << "";
    QTest::addRow("blanks only") << "   ";
    QTest::addRow("word") << "abc";
    QTest::addRow("unit after the number") << "10um";
    QTest::addRow("letter e without digits") << "1e";
    QTest::addRow("exponent sign without digits") << "1e+";
    QTest::addRow("lone point") << ".";
    QTest::addRow("lone minus") << "-";
    QTest::addRow("double minus") << "--1";
    QTest::addRow("hex") << "0x10";
    QTest::addRow("comma") << "1,5";
    QTest::addRow("ideographic comma") << "1、5";
    QTest::addRow("two numbers") << "1 2";
    QTest::addRow("inf") << "inf";
    QTest::addRow("negative infinity") << "-inf";
    QTest::addRow("nan") << "NaN";
    QTest::addRow("control character") << QString("1\x01");
    // Digits from a right-to-left script are rejected, although full-width digits are accepted.
    QTest::addRow("right-to-left text") << "١٢";
}

void TestNumtext::strictCoerceRejects()
{
    QFETCH(QString, text);
    QCOMPARE(numtext::strictCoerce(text.toStdString()).status, Status::NotANumber);
}

// The number of zeros after the point in the pattern sets the decimals, and the value is written
// without an exponent however large it is.
void TestNumtext::fixedDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    QTest::addRow("pads with zeros") << 0.049 << "0.00000"
                                     << "0.04900";
    QTest::addRow("two thirds rounds up") << 2.0 / 3.0 << "0.0000000"
                                          << "0.6666667";
    QTest::addRow("zero") << 0.0 << "0.00000"
                          << "0.00000";
    // Negative zero loses its sign, but a negative value that only rounds to zero keeps it: -1e-9
    // at five decimals gives "-0.00000".
    QTest::addRow("negative zero has no sign") << -0.0 << "0.0000000"
                                               << "0.0000000";
    QTest::addRow("negative keeps its sign") << -0.049 << "0.00000"
                                             << "-0.04900";
    QTest::addRow("negative rounded keeps its sign") << -2.0 / 3.0 << "0.0000000"
                                                     << "-0.6666667";
    QTest::addRow("tiny negative keeps its sign") << -1e-9 << "0.00000"
                                                  << "-0.00000";
    QTest::addRow("below half of the last place") << 0.000004 << "0.00000"
                                                  << "0.00000";
    QTest::addRow("whole number") << 12.5 << "0.0000000"
                                  << "12.5000000";
    QTest::addRow("no exponent for large values") << 1e20 << "0.00000"
                                                  << "100000000000000000000.00000";
    QTest::addRow("largest double")
        << std::numeric_limits<double>::max() << "0.00000"
        << "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154045"
           "89535143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551339423"
           "04583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368.00000";
    // At 64 decimals the exact binary value of 1/3 shows, digits beyond 17 included, and a longer
    // pattern is cut to those 64.
    QTest::addRow("64 decimals") << 1.0 / 3 << "0." + QString(64, '0')
                                 << "0.3333333333333333148296162562473909929394721984863281250000000000";
    QTest::addRow("no more than 64 decimals")
        << 1.0 / 3 << "0." + QString(70, '0') << "0.3333333333333333148296162562473909929394721984863281250000000000";
    // Infinity and NaN give an empty string rather than any spelling of them.
    QTest::addRow("infinity gives no text") << std::numeric_limits<double>::infinity() << "0.00000"
                                            << "";
    QTest::addRow("NaN gives no text") << std::numeric_limits<double>::quiet_NaN() << "0.00000"
                                       << "";
}

void TestNumtext::fixedDecimal()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(numtext::fixedDecimal(value, pattern.toStdString())), expected);
}

// The expectations round to 15 significant digits, write plainly from 1e-4 up to below 1e15, and
// otherwise use E with a sign and at least two exponent digits.
void TestNumtext::generalFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::addRow("3.14") << 3.14 << "3.14";
    QTest::addRow("one") << 1.0 << "1";
    QTest::addRow("half") << 0.5 << "0.5";
    QTest::addRow("just below a half") << std::nextafter(0.5, 0.0) << "0.5";
    QTest::addRow("3.14 / 6 to 15 digits") << 3.14 / 6 << "0.523333333333333";
    QTest::addRow("6.28 with a rounding error below it") << std::nextafter(6.28, 0.0) << "6.28";
    // 0.1 + 0.2 is 0.30000000000000004 as a double, and rounding it to 15 figures leaves 0.3.
    QTest::addRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
    QTest::addRow("zero") << 0.0 << "0";
    QTest::addRow("negative zero") << -0.0 << "0";
    QTest::addRow("negative") << -2.5 << "-2.5";
    QTest::addRow("hundred") << 100.0 << "100";
    QTest::addRow("15 digits stay plain") << 123456789012345.0 << "123456789012345";
    // 1e15 has 16 integer digits, one more than the 15 kept, so it turns scientific, while
    // 123456789012345 still fits plainly.
    QTest::addRow("1e15 is scientific") << 1e15 << "1E+15";
    QTest::addRow("large with fraction") << 1.5e20 << "1.5E+20";
    QTest::addRow("1e-4 stays plain") << 0.0001 << "0.0001";
    QTest::addRow("below 1e-4 is scientific") << 0.00002 << "2E-05";
    QTest::addRow("negative small") << -1.25e-7 << "-1.25E-07";
    QTest::addRow("two-digit exponent") << 1e-10 << "1E-10";
    QTest::addRow("three-digit exponent") << 1e-300 << "1E-300";
    // Rounding to nearest would give 1.79769313486232E+308, which reads back above the largest
    // double. The expected text is the one below, so the read-back test on this value stays
    // finite.
    QTest::addRow("largest double, rounded down") << std::numeric_limits<double>::max() << "1.79769313486231E+308";
    QTest::addRow("infinity gives no text") << std::numeric_limits<double>::infinity() << "";
    QTest::addRow("NaN gives no text") << std::numeric_limits<double>::quiet_NaN() << "";
}

void TestNumtext::generalFormat()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(numtext::generalFormat(value)), expected);
}

void TestNumtext::generalFormatReadsBack_data()
{
    QTest::addColumn<double>("value");
    QTest::addRow("pi") << 3.141592653589793;
    QTest::addRow("large") << 6.02214076e23;
    QTest::addRow("small") << 1.602176634e-19;
    QTest::addRow("negative") << -987654.321;
    QTest::addRow("subnormal") << 4.9406564584124654e-324;
    QTest::addRow("largest double") << std::numeric_limits<double>::max();
    QTest::addRow("most negative double") << -std::numeric_limits<double>::max();
}

// The general format keeps 15 significant digits, so reading it back agrees to that many.
void TestNumtext::generalFormatReadsBack()
{
    QFETCH(double, value);
    const std::string text = numtext::generalFormat(value);
    const numtext::Number back = numtext::lenientParse(text);
    QCOMPARE(back.status, Status::Ok);
    // Half a unit in the 15th significant figure is at most 5e-15 of the value, so this is the
    // widest error the rounding can leave.
    QVERIFY2(std::abs(back.value - value) <= std::abs(value) * 5e-15, text.c_str());
    // Both readers must agree on every text the general format writes.
    QCOMPARE(numtext::strictCoerce(text).value, back.value);
}

// Rounds to the given number of figures and drops trailing zeros. When the integer part would need
// more digits than the figures kept, it goes scientific: 99999 to 3 figures is 100000, hence
// "1E+05".
void TestNumtext::significantFigures_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::addRow("Reynolds number") << 898.333333333333 << 4 << "898.3";
    QTest::addRow("small, scientific") << 1.11764316842031e-07 << 4 << "1.118E-07";
    QTest::addRow("no zeros for dropped digits") << 10822639409.6809 << 4 << "1.082E+10";
    QTest::addRow("as many integer digits as figures") << 1113.8 << 4 << "1114";
    QTest::addRow("trailing zeros dropped") << 0.0089799 << 3 << "0.00898";
    QTest::addRow("exact stays short") << 2.0 << 4 << "2";
    QTest::addRow("rounding up a decade") << 99999.0 << 3 << "1E+05";
    QTest::addRow("negative") << -0.36994837 << 4 << "-0.3699";
    // A request above 15 figures is treated as 15.
    QTest::addRow("digits beyond 15 are 15") << 1.0 / 3 << 40 << "0.333333333333333";
    QTest::addRow("infinity gives no text") << std::numeric_limits<double>::infinity() << 4 << "";
    // clang-format on
}

void TestNumtext::significantFigures()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(numtext::significantFigures(value, digits)), expected);
}

// The width column is turned into a predicate in shortenedNumber, and the function picks the
// longest rounding it accepts. Integer digits are never cut: when they do not fit, the text goes
// scientific, with "…" marking the dropped figures.
void TestNumtext::shortenedNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width"); // characters that fit
    QTest::addColumn<QString>("expected");
    const QString velocity = "5444444444444445.00000";
    // clang-format off
    QTest::addRow("fits as it is") << "0.04900" << 7 << "0.04900";
    QTest::addRow("plain: fewer decimals") << "0.523333333333333" << 8 << "0.52333…";
    QTest::addRow("scientific: exponent kept") << "9.23989021666465E-11" << 9 << "9.24…E-11";
    QTest::addRow("scientific, narrower") << "2.68079293618287E-20" << 8 << "2.7…E-20";
    // Plain, 33983087746 plus "…" is 12 characters, more than 10, so the scientific "3.398…E+10"
    // is used. At width 14, "33983087746.4…" fits exactly.
    QTest::addRow("integer digits never dropped") << "33983087746.3982" << 10 << "3.398…E+10";
    QTest::addRow("integer digits kept while they fit") << "33983087746.3982" << 14 << "33983087746.4…";
    QTest::addRow("15 integer digits: an exponent") << "123456789012345" << 14 << "1.2345679…E+14";
    // The digit 5 is rounded half up from the text itself, and "-3…E-07" is 7 characters, so this
    // is the shortest form given when nothing fits 6.
    QTest::addRow("rounded half up from the text") << "-2.5E-07" << 6 << "-3…E-07";
    QTest::addRow("rounding carries into a new digit") << "0.999999" << 5 << "1…";
    QTest::addRow("a fixed-decimal velocity") << velocity << 12 << "5.44444…E+15";
    QTest::addRow("decimals dropped, integer kept") << velocity << 17 << "5444444444444445…";
    QTest::addRow("nothing fits: the shortest") << "9.23989021666465E-11" << 2 << "9…E-11";
    // The exponent gets five digits here, more than the general format's three, because it comes
    // from the text's length.
    QTest::addRow("a text of 10^5 digits") << QString(100'000, '7') << 13 << "7.778…E+99999";
    // Text that is not a number, or is zero, comes back unchanged whatever the width.
    QTest::addRow("not a number: as it is") << "abc" << 1 << "abc";
    QTest::addRow("zero: as it is") << "0.00000" << 3 << "0.00000";
    // clang-format on
}

void TestNumtext::shortenedNumber()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    // Width counts UTF-16 units after decoding, so "…" counts as one character although it takes
    // three bytes in UTF-8.
    const auto fits = [width](std::string_view candidate) {
        return QString::fromUtf8(candidate.data(), qsizetype(candidate.size())).size() <= width;
    };
    QCOMPARE(QString::fromStdString(numtext::shortenedNumber(text.toStdString(), fits)), expected);
}

// How much of the number a shortened text still tells: what decides a smaller size.
void TestNumtext::toldDigits_data()
{
    // Counts ASCII digits from the first nonzero one up to an E or e: "0.0010…" tells 1 and 0, so
    // 2.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits");
    // clang-format off
    QTest::addRow("leading zeros tell nothing") << "0.52…" << 2;
    QTest::addRow("the exponent is not counted") << "9.24…E-11" << 3;
    QTest::addRow("nor a lower-case one") << "3.398…e+10" << 4;
    QTest::addRow("a zero after a digit counts") << "0.0010…" << 2;
    QTest::addRow("a sign is no digit") << "-0.5" << 1;
    QTest::addRow("only zeros") << "0.000" << 0;
    QTest::addRow("full-width digits are not the program's") << "１２３" << 0;
    // clang-format on
}

void TestNumtext::toldDigits()
{
    QFETCH(QString, text);
    QFETCH(int, digits);
    QCOMPARE(numtext::toldDigits(text.toStdString()), std::size_t(digits));
}

// The tests create no QApplication, since none of them needs widgets or an event loop.
QTEST_APPLESS_MAIN(TestNumtext)
#include "tst_numtext.moc"
