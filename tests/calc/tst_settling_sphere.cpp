// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/settling/settling.h"
#include "calc/settling/settling_chart.h"
#include "calc/sphere/sphere.h"
#include "calc/sphere/sphere_chart.h"
#include "numtext/numtext.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Values are compared as generalFormat writes them, for example "0.523333333333333". The checks
// therefore cover the shown text, not just the double.
QString text(double value) { return QString::fromStdString(numtext::generalFormat(value)); }

// 1e308 is close to the largest double. Multiplying it by anything above about 1.8 overflows.
const double kHuge = 1e308;

// The one series of that kind and shape in the chart.
const chart::Series& seriesOf(const chart::Chart& chart, chart::Kind kind, chart::Shape shape)
{
    // The first series with both the kind and the shape is returned. If none matches, qFatal ends
    // the whole test program.
    for (const chart::Series& series : chart.series) {
        if (series.kind == kind && series.shape == shape)
            return series;
    }
    qFatal("no such series in %s", chart.title.c_str());
}

} // namespace

// The two closed-form calculators, apart from their windows.
class TestSettlingAndSphere : public QObject {
    Q_OBJECT

private slots:
    void stokesVelocity_data();
    void stokesVelocity();
    void stokesVelocityWithoutAFiniteResult_data();
    void stokesVelocityWithoutAFiniteResult();
    void reynoldsNumber_data();
    void reynoldsNumber();
    void dragVelocity_data();
    void dragVelocity();
    void largestStokesDiameter_data();
    void largestStokesDiameter();
    void initialValues_data();
    void initialValues();
    void initialVolumeOverflows();
    void division_data();
    void division();
    void divisionWithoutAFiniteResult_data();
    void divisionWithoutAFiniteResult();
    void particleOnTheDragCurve_data();
    void particleOnTheDragCurve();
    void particleSaidWithoutEmptyFigures_data();
    void particleSaidWithoutEmptyFigures();
    void surfaceRows_data();
    void surfaceRows();
};

// The expected values follow v = d² (ρp − ρf) g / (18 μ). For the first row, 0.003² × 1 × 980 /
// 0.18 = 0.049 cm/s. For quartz, 1e-6 × 1.65 × 980 / 0.18 = 0.0089833….
void TestSettlingAndSphere::stokesVelocity_data()
{
    QTest::addColumn<double>("diameter"); // cm
    QTest::addColumn<double>("particleDensity");
    QTest::addColumn<double>("liquidDensity");
    QTest::addColumn<double>("viscosity");
    QTest::addColumn<double>("gravity");
    QTest::addColumn<double>("velocity");
    // clang-format off
    QTest::addRow("30 um particle in water") << 0.003 << 2.0 << 1.0 << 0.01 << 980.0 << 0.049;
    QTest::addRow("quartz, 10 um") << 0.001 << 2.65 << 1.0 << 0.01 << 980.0 << 0.0089833333333333333;
    QTest::addRow("lighter than the liquid rises") << 0.003 << 1.0 << 2.0 << 0.01 << 980.0 << -0.049;
    QTest::addRow("as dense as the liquid stays") << 0.003 << 1.5 << 1.5 << 0.01 << 980.0 << 0.0;
    QTest::addRow("no diameter") << 0.0 << 2.0 << 1.0 << 0.01 << 980.0 << 0.0;
    // clang-format on
}

void TestSettlingAndSphere::stokesVelocity()
{
    QFETCH(double, diameter);
    QFETCH(double, particleDensity);
    QFETCH(double, liquidDensity);
    QFETCH(double, viscosity);
    QFETCH(double, gravity);
    QFETCH(double, velocity);
    const double v = settling::stokesVelocity(diameter, particleDensity, liquidDensity, viscosity, gravity);
    // The tolerance is relative. For the rows expecting 0, the bound is 0, so the result must be
    // exactly zero.
    QVERIFY2(std::abs(v - velocity) <= 1e-15 * std::abs(velocity), qPrintable(QString::number(v, 'g', 17)));
}

void TestSettlingAndSphere::stokesVelocityWithoutAFiniteResult_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("particleDensity");
    QTest::addColumn<double>("viscosity");
    QTest::addColumn<double>("gravity");
    // clang-format off
    QTest::addRow("viscosity 0") << 0.003 << 2.0 << 0.0 << 980.0;
    // The liquid density is fixed at 1 below, so this row is 0/0.
    QTest::addRow("viscosity 0, equal densities") << 0.003 << 1.0 << 0.0 << 980.0;
    // The density difference of 9 times 1e308 overflows.
    QTest::addRow("gravity times density overflows") << 0.003 << 10.0 << 0.01 << kHuge;
    // 1e-200 squared underflows to zero while the gravity term overflows. A non-finite result is
    // expected, not 0.
    QTest::addRow("squared diameter underflows beside an overflow") << 1e-200 << 10.0 << 0.01 << kHuge;
    // 18 × 1e-320 is subnormal, and 8.82e-3 divided by it overflows.
    QTest::addRow("tiny viscosity") << 0.003 << 2.0 << 1e-320 << 980.0;
    // clang-format on
}

void TestSettlingAndSphere::stokesVelocityWithoutAFiniteResult()
{
    QFETCH(double, diameter);
    QFETCH(double, particleDensity);
    QFETCH(double, viscosity);
    QFETCH(double, gravity);
    // The liquid density is fixed at 1 for every row.
    QVERIFY(!std::isfinite(settling::stokesVelocity(diameter, particleDensity, 1.0, viscosity, gravity)));
}

// The expected values follow Re = d |v| ρf / μ. For the first row, 0.003 × 0.049 × 1 / 0.01 =
// 0.0147. A rising particle gives the same positive Re.
void TestSettlingAndSphere::reynoldsNumber_data()
{
    QTest::addColumn<double>("diameter"); // cm
    QTest::addColumn<double>("velocity"); // cm/s
    QTest::addColumn<double>("liquidDensity");
    QTest::addColumn<double>("viscosity");
    QTest::addColumn<double>("reynolds");
    // clang-format off
    QTest::addRow("30 um particle in water") << 0.003 << 0.049 << 1.0 << 0.01 << 0.0147;
    QTest::addRow("rising particle, same size") << 0.003 << -0.049 << 1.0 << 0.01 << 0.0147;
    QTest::addRow("denser liquid") << 0.003 << 0.049 << 2.0 << 0.01 << 0.0294;
    QTest::addRow("at rest") << 0.003 << 0.0 << 1.0 << 0.01 << 0.0;
    // clang-format on
}

void TestSettlingAndSphere::reynoldsNumber()
{
    QFETCH(double, diameter);
    QFETCH(double, velocity);
    QFETCH(double, liquidDensity);
    QFETCH(double, viscosity);
    QFETCH(double, reynolds);
    const double re = settling::reynoldsNumber(diameter, velocity, liquidDensity, viscosity);
    // The bound is relative to the expected Re. In the at-rest row it is 0, so the result must be
    // exactly 0.
    QVERIFY2(std::abs(re - reynolds) <= 1e-15 * reynolds, qPrintable(QString::number(re, 'g', 17)));
}

// Worked independently with 40-digit arithmetic from the force balance on the velocity,
// 3 pi mu d v (1 + 0.15 Re^0.687) = pi/6 d^3 |rho_p - rho_f| g, and for the Newton regime
// from v^2 = 4 d |rho_p - rho_f| g / (3 * 0.44 rho_f). A NaN velocity: no figure at all.
void TestSettlingAndSphere::dragVelocity_data()
{
    QTest::addColumn<double>("diameter"); // cm
    QTest::addColumn<double>("particleDensity");
    QTest::addColumn<double>("liquidDensity");
    QTest::addColumn<double>("viscosity");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("reynolds");
    QTest::addColumn<bool>("approximate");
    const double none = std::numeric_limits<double>::quiet_NaN();
    // clang-format off
    QTest::addRow("100 um quartz, just past Stokes") << 0.01 << 2.65 << 1.0 << 0.01 << 0.79621002217204329427 << 0.79621002217204329427 << false;
    QTest::addRow("300 um quartz in water at 20 C") << 0.03 << 2.65 << 0.998 << 0.01002 << 4.3210165133745650203 << 12.911300839364718515 << false;
    QTest::addRow("lighter than the liquid rises") << 0.01 << 0.5 << 1.0 << 0.01 << -0.25705820242890793154 << 0.25705820242890793154 << false;
    // The Newton-regime formula gives v = √(4 × 0.5 × 6.87 × 980 / 1.32), about 101 cm/s. Then Re
    // = 0.5 × 101 / 0.01, about 5050, and the result is flagged approximate.
    QTest::addRow("5 mm iron, Newton regime") << 0.5 << 7.87 << 1.0 << 0.01 << 100.99954995399282009 << 5049.9774976996408995 << true;
    // The Stokes formula gives 0.049 cm/s for this particle. The balance with the drag correction
    // gives 0.0486, within about 1 %.
    QTest::addRow("30 um, where Stokes holds, agrees") << 0.003 << 2.0 << 1.0 << 0.01 << 0.048600754235549223804 << 0.014580226270664767141 << false;
    QTest::addRow("no liquid") << 0.01 << 2.65 << 0.0 << 0.01 << none << none << false;
    QTest::addRow("density not a number") << 0.01 << none << 1.0 << 0.01 << none << none << false;
    QTest::addRow("Archimedes number overflows") << 1e200 << 2.65 << 1.0 << 0.01 << none << none << false;
    // clang-format on
}

void TestSettlingAndSphere::dragVelocity()
{
    QFETCH(double, diameter);
    QFETCH(double, particleDensity);
    QFETCH(double, liquidDensity);
    QFETCH(double, viscosity);
    QFETCH(double, velocity);
    QFETCH(double, reynolds);
    QFETCH(bool, approximate);
    const auto drag = settling::dragVelocity(diameter, particleDensity, liquidDensity, viscosity, 980.0);
    // A result is expected exactly when the row's velocity is not NaN.
    QCOMPARE(drag.has_value(), !std::isnan(velocity));
    if (!drag)
        return;
    // The relative tolerance is 1e-13 for both the velocity and Re.
    QVERIFY2(std::abs(drag->velocity - velocity) <= 1e-13 * std::abs(velocity), qPrintable(text(drag->velocity)));
    QVERIFY2(std::abs(drag->reynolds - reynolds) <= 1e-13 * reynolds, qPrintable(text(drag->reynolds)));
    QCOMPARE(drag->approximate, approximate);
}

// In each row with a diameter, the Stokes Reynolds number at that size works out to 0.25. That
// number is d³ ρf (ρp − ρf) g / (18 μ²), and for density 2 in water it is 0.0077149³ × 980 /
// 0.0018.
void TestSettlingAndSphere::largestStokesDiameter_data()
{
    QTest::addColumn<double>("particleDensity");
    QTest::addColumn<double>("liquidDensity");
    QTest::addColumn<double>("viscosity");
    QTest::addColumn<double>("diameter"); // cm; 0 for none
    // clang-format off
    QTest::addRow("density 2 in water") << 2.0 << 1.0 << 0.01 << 0.0077148735589663627129;
    QTest::addRow("quartz in air") << 2.65 << 1.205e-3 << 1.81e-4 << 0.0036121801161899407977;
    QTest::addRow("no net weight") << 1.0 << 1.0 << 0.01 << 0.0;
    QTest::addRow("no viscosity") << 2.0 << 1.0 << 0.0 << 0.0;
    // clang-format on
}

void TestSettlingAndSphere::largestStokesDiameter()
{
    QFETCH(double, particleDensity);
    QFETCH(double, liquidDensity);
    QFETCH(double, viscosity);
    QFETCH(double, diameter);
    const auto largest = settling::largestStokesDiameter(particleDensity, liquidDensity, viscosity, 980.0);
    // No diameter is expected when either the density difference or the viscosity is zero.
    QCOMPARE(largest.has_value(), diameter > 0);
    if (largest)
        QVERIFY2(std::abs(*largest - diameter) <= 1e-14 * diameter, qPrintable(text(*largest)));
}

// The expected values use π = 3.14: V = 3.14 D³ / 6 and S = 3.14 D². D = 2 gives 4.18666… and
// 12.56.
void TestSettlingAndSphere::initialValues_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("surface");
    // clang-format off
    QTest::addRow("unit sphere") << 1.0 << "0.523333333333333" << "3.14";
    QTest::addRow("diameter 2") << 2.0 << "4.18666666666667" << "12.56";
    QTest::addRow("point") << 0.0 << "0" << "0";
    // Cubing keeps the sign of a negative diameter, so the volume is negative; squaring makes the
    // surface positive.
    QTest::addRow("negative diameter") << -1.0 << "-0.523333333333333" << "3.14";
    // clang-format on
}

void TestSettlingAndSphere::initialValues()
{
    QFETCH(double, diameter);
    QFETCH(QString, volume);
    QFETCH(QString, surface);
    const sphere::InitialValues initial = sphere::initialValues(diameter);
    QCOMPARE(text(initial.volume), volume);
    QCOMPARE(text(initial.surface), surface);
}

// (1e103)³ = 1e309 lies past the double range, so the volume is infinite.
void TestSettlingAndSphere::initialVolumeOverflows() { QVERIFY(std::isinf(sphere::initialValues(1e103).volume)); }

void TestSettlingAndSphere::division_data()
{
    QTest::addColumn<QString>("volume"); // as the first step shows it
    QTest::addColumn<double>("divisions");
    QTest::addColumn<QString>("pieceDiameter");
    QTest::addColumn<QString>("pieceSurface");
    QTest::addColumn<QString>("totalSurface");
    // Halving the diameter doubles the total surface.
    // clang-format off
    QTest::addRow("three divisions") << "0.523333333333333" << 3.0 << "0.5" << "0.785" << "6.28";
    QTest::addRow("no division") << "0.523333333333333" << 0.0 << "1" << "3.14" << "3.14";
    // 2^(1/3), 3.14 * 2^(2/3) and half of that.
    QTest::addRow("merged with another") << "0.523333333333333" << -1.0 << "1.25992104989487" << "4.98443930318014"
                                         << "2.49221965159007";
    // 2^(-10/3), 3.14 * 2^(-20/3) and 3.14 * 2^(10/3).
    QTest::addRow("ten divisions") << "0.523333333333333" << 10.0 << "0.0992125657480125" << "0.0309074382552336"
                                   << "31.6492167733592";
    // A zero volume gives zero for every figure.
    QTest::addRow("no volume") << "0" << 3.0 << "0" << "0" << "0";
    // clang-format on
}

void TestSettlingAndSphere::division()
{
    QFETCH(QString, volume);
    QFETCH(double, divisions);
    QFETCH(QString, pieceDiameter);
    QFETCH(QString, pieceSurface);
    QFETCH(QString, totalSurface);
    // The volume is fed in as the rounded text the first step shows, not as the exact product.
    const sphere::Division pieces = sphere::divide(volume.toDouble(), divisions);
    QCOMPARE(text(pieces.pieceDiameter), pieceDiameter);
    QCOMPARE(text(pieces.pieceSurface), pieceSurface);
    QCOMPARE(text(pieces.totalSurface), totalSurface);
}

void TestSettlingAndSphere::divisionWithoutAFiniteResult_data()
{
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("divisions");
    QTest::addColumn<double>("pieceCount");
    // clang-format off
    QTest::addRow("negative volume") << -1.0 << 3.0 << 8.0;
    // 2^1024 is past the largest double, so the piece count is infinite.
    QTest::addRow("2^N overflows") << 1.0 << 1024.0 << std::numeric_limits<double>::infinity();
    // 2^-1100 is smaller than the smallest subnormal, 2^-1074, so the piece count is exactly 0.
    QTest::addRow("2^N underflows to 0") << 1.0 << -1100.0 << 0.0;
    // 6 × 1e308 overflows, even with a single piece.
    QTest::addRow("6V overflows") << kHuge << 0.0 << 1.0;
    // clang-format on
}

void TestSettlingAndSphere::divisionWithoutAFiniteResult()
{
    QFETCH(double, volume);
    QFETCH(double, divisions);
    QFETCH(double, pieceCount);
    // The piece count is compared exactly, including infinity and zero.
    QCOMPARE(sphere::pieceCount(divisions), pieceCount);
    const sphere::Division pieces = sphere::divide(volume, divisions);
    // At least one of the three figures must be non-finite.
    QVERIFY(!std::isfinite(pieces.pieceDiameter) || !std::isfinite(pieces.pieceSurface)
        || !std::isfinite(pieces.totalSurface));
}

// Where the companion draws the particle, against values worked out apart (bisection of the
// force balance in a separate script). The real point also satisfies the balance itself:
// C_D Re^2 = 4/3 Ar, Ar = rho_f |rho_p - rho_f| g d^3 / mu^2.
void TestSettlingAndSphere::particleOnTheDragCurve_data()
{
    QTest::addColumn<double>("micrometres");
    QTest::addColumn<double>("particleDensity");
    QTest::addColumn<double>("liquidDensity");
    QTest::addColumn<double>("viscosity");
    QTest::addColumn<double>("stokesReynolds");
    QTest::addColumn<double>("realReynolds");
    QTest::addColumn<double>("largest"); // μm
    // clang-format off
    QTest::addRow("200 μm, beyond Stokes") << 200.0 << 2.65 << 1.0 << 0.01 << 7.186666666666667 << 4.954998292218946 << 65.28812023124252;
    QTest::addRow("10 μm quartz in water") << 10.0 << 2.65 << 0.9982 << 0.01002 << 0.0008941145347362493 << 0.0008930375526507082 << 65.39064451365103;
    QTest::addRow("1 mm quartz, Allen region") << 1000.0 << 2.65 << 0.9982 << 0.01002 << 894.1145347362495 << 154.53599829365956 << 65.39064451365103;
    QTest::addRow("polystyrene") << 100.0 << 1.05 << 0.9982 << 0.01002 << 0.028039189308232102 << 0.027685859304668308 << 207.35993686310354;
    // clang-format on
}

void TestSettlingAndSphere::particleOnTheDragCurve()
{
    QFETCH(double, micrometres);
    QFETCH(double, particleDensity);
    QFETCH(double, liquidDensity);
    QFETCH(double, viscosity);
    QFETCH(double, stokesReynolds);
    QFETCH(double, realReynolds);
    QFETCH(double, largest);
    // The sheet works in centimetres, so micrometres are converted first.
    const double d = micrometres / settling::kMicrometresPerCentimetre;
    const chart::Sheet sheet
        = settling::settlingSheet(settling::Inputs{d, particleDensity, liquidDensity, viscosity, 980});
    QCOMPARE(sheet.charts.size(), 2u);
    const chart::Chart& drag = sheet.charts[0];
    // The square marker is the Stokes point and the diamond is the balanced one. at(0) throws if a
    // series has no points.
    const chart::Point stokes = seriesOf(drag, chart::Kind::Markers, chart::Shape::Square).points.at(0);
    const chart::Point real = seriesOf(drag, chart::Kind::Markers, chart::Shape::Diamond).points.at(0);
    QCOMPARE(stokes.x, stokesReynolds);
    // The Stokes point lies on the line C_D = 24 / Re. QCOMPARE on doubles is a fuzzy relative
    // comparison, so these equalities allow last-digit differences.
    QCOMPARE(stokes.y, 24 / stokesReynolds);
    QCOMPARE(real.x, realReynolds);
    const double archimedes
        = liquidDensity * (particleDensity - liquidDensity) * 980 * std::pow(d, 3) / std::pow(viscosity, 2);
    QCOMPARE(real.y * real.x * real.x, 4.0 / 3 * archimedes);
    // The drag axis spans at least the course's range (its ends are powers of ten as the
    // platform's pow gives them, a last bit apart); the sampled curve reaches the end of its own.
    QVERIFY(drag.x.low <= 1e-3 * (1 + 1e-12) && drag.x.high >= 1e5 * (1 - 1e-12));
    // The sampled drag curve ends at Re = 800.
    QCOMPARE(seriesOf(drag, chart::Kind::Curve, chart::Shape::Circle).points.back().x, 800.0);
    // Both on the axes, whichever regime.
    for (const chart::Point p : {stokes, real}) {
        QVERIFY(drag.x.low <= p.x && p.x <= drag.x.high);
        QVERIFY(drag.y.low <= p.y && p.y <= drag.y.high);
    }
    const chart::Chart& velocity = sheet.charts[1];
    // On the velocity chart, the guide stands at the largest Stokes diameter and the square at the
    // particle's own size, both in μm.
    QCOMPARE(seriesOf(velocity, chart::Kind::Guide, chart::Shape::Circle).points.at(0).x, largest);
    QCOMPARE(seriesOf(velocity, chart::Kind::Markers, chart::Shape::Square).points.at(0).x, micrometres);
    // The description gives both Reynolds numbers to three significant figures.
    const QString words = QString::fromStdString(chart::describe(drag));
    QVERIFY2(words.contains("Re = " + QString::fromStdString(numtext::significantFigures(stokesReynolds, 3))),
        qPrintable(words));
    QVERIFY2(words.contains("Re = " + QString::fromStdString(numtext::significantFigures(realReynolds, 3))),
        qPrintable(words));
}

// What cannot be told is left out, never shown as "C_D = " with nothing after it.
void TestSettlingAndSphere::particleSaidWithoutEmptyFigures_data()
{
    QTest::addColumn<double>("micrometres");
    QTest::addColumn<double>("viscosity");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("doesNotSay");
    // clang-format off
    QTest::addRow("at rest: no drag coefficient") << 0.0 << 0.01 << "ストークスの式: v = 0 cm/s, Re = 0\n" << "C_D = 24/Re";
    QTest::addRow("Re too large to tell") << 30.0 << 1e-308 << "ストークスの式: v = " << "Re = ,";
    // 24 / 7.187 = 3.34, so every figure of the example is stated.
    QTest::addRow("the example, every figure") << 200.0 << 0.01 << "Re = 7.19, C_D = 24/Re = 3.34" << "= ,";
    // clang-format on
}

void TestSettlingAndSphere::particleSaidWithoutEmptyFigures()
{
    QFETCH(double, micrometres);
    QFETCH(double, viscosity);
    QFETCH(QString, says);
    QFETCH(QString, doesNotSay);
    const settling::Inputs in{micrometres / settling::kMicrometresPerCentimetre, 2.65, 1, viscosity, 980};
    const QString words = QString::fromStdString(chart::describe(settling::settlingSheet(in).charts.at(0)));
    QVERIFY2(words.contains(says), qPrintable(words));
    QVERIFY2(!words.contains(doesNotSay), qPrintable(words));
    // No "= " is followed by a comma or by the end of a line, anywhere in the text.
    QVERIFY2(!words.contains(QRegularExpression("= (,|$)", QRegularExpression::MultilineOption)), qPrintable(words));
}

// The companion's table against the surfaces worked out apart: S_N = pi D^2 2^(N/3) and
// S_v = 6 2^(N/3) / D for a sphere of diameter D (pi = 3.14).
void TestSettlingAndSphere::surfaceRows_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("divisions");
    QTest::addColumn<QList<double>>("steps");
    // clang-format off
    QTest::addRow("D = 1, N = 3") << 1.0 << 3.0 << QList<double>{0, 1, 2, 3};
    QTest::addRow("merging") << 2.0 << -2.0 << QList<double>{0, -1, -2};
    // When N is not whole, the whole steps are followed by N itself.
    QTest::addRow("N not whole") << 1.0 << 2.5 << QList<double>{0, 1, 2, 2.5};
    QTest::addRow("N = 0") << 1.0 << 0.0 << QList<double>{0};
    // N = 100 taken every fourth step gives 26 rows, from 0 to 100.
    QTest::addRow("many, every fourth") << 1.0 << 100.0 << [] { QList<double> n; for (int i = 0; i <= 100; i += 4) n << i; return n; }();
    QTest::addRow("31: every one") << 1.0 << 31.0 << [] { QList<double> n; for (int i = 0; i <= 31; ++i) n << i; return n; }();
    // Every step of N = 32 would give 33 rows. Every second step gives 17.
    QTest::addRow("32: every second") << 1.0 << 32.0 << [] { QList<double> n; for (int i = 0; i <= 32; i += 2) n << i; return n; }();
    // Every third step reaches 63, and the end value 64 is added as the last row, for 23 rows in
    // all.
    QTest::addRow("64: every third, then 64") << 1.0 << 64.0 << [] { QList<double> n; for (int i = 0; i <= 63; i += 3) n << i; return n << 64; }();
    // Merging is taken in negative steps, 0 down to -62 every second step, for 32 rows.
    QTest::addRow("merging 62: every second") << 1.0 << -62.0 << [] { QList<double> n; for (int i = 0; i >= -62; i -= 2) n << i; return n; }();
    // clang-format on
}

void TestSettlingAndSphere::surfaceRows()
{
    QFETCH(double, diameter);
    QFETCH(double, divisions);
    QFETCH(QList<double>, steps);
    // The volume is rebuilt from D with the calculators' own π, so the expected surfaces match
    // exactly.
    const double volume = sphere::kPi * std::pow(diameter, 3) / 6;
    const chart::Sheet sheet = sphere::surfaceSheet(sphere::Divided{volume, divisions});
    QCOMPARE(sheet.table.rows.size(), std::size_t(steps.size()));
    QVERIFY(steps.size() <= sphere::kMostRows);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const std::vector<std::string>& row = sheet.table.rows[std::size_t(i)];
        // Each step multiplies the surface by 2^(1/3). Step 3, for example, doubles it.
        const double growth = std::pow(2, steps[i] / 3);
        // Columns 0, 1, 4 and 5 hold N, the piece count 2^N, the total surface and the specific
        // surface. Columns 2 and 3 are not checked here.
        QCOMPARE(std::stod(row[0]), steps[i]);
        QCOMPARE(std::stod(row[1]), std::pow(2, steps[i]));
        QCOMPARE(std::stod(row[4]), sphere::kPi * diameter * diameter * growth);
        QCOMPARE(std::stod(row[5]), 6 * growth / diameter);
    }
    QCOMPARE(sheet.charts.at(0).series.size(), 4u); // the two surfaces, as lines and as points
}

// These calculators need no Qt application object.
QTEST_APPLESS_MAIN(TestSettlingAndSphere)
#include "tst_settling_sphere.moc"
