// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/feret/feret_chart.h"
#include "chart/style.h"
#include "ui/companions/chart_view.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

enum class Mark { Accent, Drawn, Shaded, Nothing };

// A drag curve on two logarithmic axes, the first stretch shaded, one particle marked.
chart::Chart dragCurve()
{
    chart::Chart drag{.title = "drag",
        .heading = "particle",
        .x = {"Re", chart::Scale::Logarithmic, 1e-3, 1e5},
        .y = {"C_D", chart::Scale::Logarithmic, 0.1, 1e5}};
    drag.series = {
        {chart::Kind::Region, "Stokes", {{1e-3, 0}, {2, 0}}},
        {chart::Kind::Curve, "24/Re", {{1e-3, 24e3}, {1e5, 24e-5}}},
        {chart::Kind::Markers, "particle", {{7.19, 3.34}}, {}, chart::Tone::Accent, chart::Shape::Square, false,
            {"Re = 7.19, C_D = 3.34"}},
    };
    return drag;
}

constexpr double kExact = 4.4563;
constexpr double kSigma = 1.0;

// Half the band's width at a count: two standard errors.
double band(double count) { return 2 * kSigma / std::sqrt(count); }

chart::Chart threeRuns()
{
    feret::RunRecord record;
    for (const feret::Run run : {feret::Run{10, 4.2}, {1000, 4.47}, {100000, 4.456}})
        record.add({"a = 5, b = 2", kExact, kSigma}, run);
    return feret::convergenceChart(record);
}

// Runs that all took the same count: the count axis still spans a decade about it.
chart::Chart runsAtOneCount()
{
    feret::RunRecord record;
    for (const double mean : {4.3, 4.6})
        record.add({"a = 5, b = 2", kExact, kSigma}, {100, mean});
    return feret::convergenceChart(record);
}

struct Drawn {
    QImage picture;
    QColor ground, accent;
};

Drawn draw(ui::ChartView& view, chart::Chart chart)
{
    view.resize(560, 400);
    view.setChart(std::move(chart));
    QImage picture(view.size(), QImage::Format_RGB32);
    view.render(&picture);
    return {picture, view.palette().color(QPalette::Base), view.palette().color(QPalette::Highlight)};
}

} // namespace

Q_DECLARE_METATYPE(Mark)
Q_DECLARE_METATYPE(chart::Chart)
Q_DECLARE_METATYPE(chart::Axis)

// Descriptions drawn into a picture: where their marks, curves, regions and bands fall, and
// where an axis is labelled.
class TestChartView : public QObject {
    Q_OBJECT

private slots:
    void marksFallWhereTheValuesAre_data();
    void marksFallWhereTheValuesAre();
    void decadesAreEvenlySpaced();
    void extremeValuesStillDraw_data();
    void extremeValuesStillDraw();
    void ticksNeverCrowd_data();
    void ticksNeverCrowd();
};

void TestChartView::marksFallWhereTheValuesAre_data()
{
    QTest::addColumn<chart::Chart>("chart");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<Mark>("mark");
    // clang-format off
    QTest::addRow("particle marked") << dragCurve() << 7.19 << 3.34 << Mark::Accent;
    QTest::addRow("on the curve") << dragCurve() << 0.05 << 480.0 << Mark::Drawn;
    QTest::addRow("Stokes region shaded") << dragCurve() << 0.01 << 1.0 << Mark::Shaded;
    QTest::addRow("beyond the region") << dragCurve() << 300.0 << 300.0 << Mark::Nothing;
    QTest::addRow("run at 10") << threeRuns() << 10.0 << 4.2 << Mark::Accent;
    QTest::addRow("inside the band above") << threeRuns() << 100.0 << kExact + 0.75 * band(100) << Mark::Shaded;
    // Beside the grid line at 100.
    QTest::addRow("just beyond the band") << threeRuns() << 150.0 << kExact + 1.25 * band(150) << Mark::Nothing;
    // The funnel: the same height is inside at a small count and outside at a large one.
    QTest::addRow("wide at 20") << threeRuns() << 20.0 << kExact + 0.75 * band(100) << Mark::Shaded;
    QTest::addRow("every run at one count") << runsAtOneCount() << 100.0 << 4.3 << Mark::Accent;
    QTest::addRow("narrow at 3000") << threeRuns() << 3000.0 << kExact + 0.75 * band(100) << Mark::Nothing;
    // clang-format on
}

void TestChartView::marksFallWhereTheValuesAre()
{
    QFETCH(chart::Chart, chart);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(Mark, mark);
    ui::ChartView view;
    const Drawn drawn = draw(view, chart);
    const QPoint where = view.position({x, y}).toPoint();
    QVERIFY(view.rect().contains(where));
    const QColor seen = drawn.picture.pixelColor(where);
    switch (mark) {
    case Mark::Accent: QCOMPARE(seen, drawn.accent); break;
    case Mark::Drawn: QVERIFY2(seen.lightness() < drawn.ground.lightness() - 60, qPrintable(seen.name())); break;
    case Mark::Shaded: QVERIFY2(seen != drawn.ground && seen != drawn.accent, qPrintable(seen.name())); break;
    case Mark::Nothing: QCOMPARE(seen, drawn.ground); break;
    }
}

// On a logarithmic axis each decade takes the same width; 0 has no place on it.
void TestChartView::decadesAreEvenlySpaced()
{
    ui::ChartView view;
    draw(view, dragCurve());
    const auto x = [&view](double re) { return view.position({re, 1}).x(); };
    QVERIFY(x(10) - x(1) > 40);
    QCOMPARE(x(1e5) - x(1e4), x(10) - x(1));
    QCOMPARE(view.position({0, 1}), QPointF(-1, -1));
}

// Inputs at the ends of the doubles still give a chart: the runs where they are, and no line
// or band that cannot be drawn. A NaN sigma must not start the record afresh at the second run,
// which would take the first run's dot away.
void TestChartView::extremeValuesStillDraw_data()
{
    QTest::addColumn<double>("exact");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<double>("mean"); // of the first of two runs; the second is its opposite
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // clang-format off
    QTest::addRow("sigma overflows") << 6.4e307 << HUGE_VAL << 6.3e307;
    QTest::addRow("exact overflows") << HUGE_VAL << nan << 1.2e308;
    QTest::addRow("span overflows") << 0.0 << nan << -1.6e308;
    QTest::addRow("subnormal") << 1e-320 << 1e-321 << 1e-320;
    // clang-format on
}

void TestChartView::extremeValuesStillDraw()
{
    QFETCH(double, exact);
    QFETCH(double, sigma);
    QFETCH(double, mean);
    feret::RunRecord record;
    record.add({"extreme", exact, sigma}, {10, mean});
    record.add({"extreme", exact, sigma}, {100, -mean});
    ui::ChartView view;
    const Drawn drawn = draw(view, feret::convergenceChart(record));
    const QPoint where = view.position({10, mean}).toPoint();
    QVERIFY2(view.rect().contains(where), qPrintable(QString("%1, %2").arg(where.x()).arg(where.y())));
    QCOMPARE(drawn.picture.pixelColor(where), drawn.accent);
}

void TestChartView::ticksNeverCrowd_data()
{
    QTest::addColumn<chart::Axis>("axis");
    QTest::addColumn<QStringList>("labels");
    // clang-format off
    QTest::addRow("drag curve: every decade") << chart::Axis{"Re", chart::Scale::Logarithmic, 1e-3, 1e5} << QStringList{"10^-3", "10^-2", "10^-1", "1", "10", "10^2", "10^3", "10^4", "10^5"};
    QTest::addRow("nine decades: every other") << chart::Axis{"v", chart::Scale::Logarithmic, 1e-5, 1e4} << QStringList{"10^-4", "10^-2", "1", "10^2", "10^4"};
    QTest::addRow("the doubles' span: a few") << chart::Axis{"v", chart::Scale::Logarithmic, 1e-300, 1e300} << QStringList{"10^-300", "10^-225", "10^-150", "10^-75", "1", "10^75", "10^150", "10^225", "10^300"};
    QTest::addRow("linear: 1, 2 or 5 apart") << chart::Axis{"mean", chart::Scale::Linear, 3.8, 5.1} << QStringList{"4.0", "4.5", "5.0"};
    QTest::addRow("linear, span beyond the doubles") << chart::Axis{"mean", chart::Scale::Linear, -1.2e308, 1.2e308} << QStringList{"-1E+308", "-5E+307", "0", "5E+307", "1E+308"};
    // clang-format on
}

void TestChartView::ticksNeverCrowd()
{
    QFETCH(chart::Axis, axis);
    QFETCH(QStringList, labels);
    QStringList shown;
    for (const chart::Tick& tick : chart::ticks(axis)) {
        // As every painter draws it: a base and a raised power; nothing at a minor tick.
        const chart::style::LabelParts drawn = chart::style::labelParts(axis, tick);
        if (tick.label.empty()) {
            QCOMPARE(drawn.base + drawn.power, "");
            continue;
        }
        QCOMPARE(drawn.base + (drawn.power.empty() ? "" : "^" + drawn.power), tick.label);
        shown << QString::fromStdString(tick.label);
    }
    QCOMPARE(shown, labels);
}

QTEST_MAIN(TestChartView)
#include "tst_chart_view.moc"
