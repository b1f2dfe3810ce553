// Tests of region shading: over seeded curves, the runs break exactly where the region stops being
// drawable and the points midway between their boundaries lie in the region; the fixed cases; the cap on
// the samples of one call.
#include "TestMain.h"
#include "GeometryFixtures.h"
#include "ShadingChecks.h"

#include "MGeometryGraph.h"

#include "MExpression.h"
#include "PropertyScale.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <random>

namespace ShadingTest {

constexpr double Scale = 100; // page units per graph unit on the planes below
constexpr double Step = 0.01;
// Boundaries are thinned at 179.5 degrees, so between kept points they are chords of the curve.
constexpr double ChordTolerance = 0.02;

MGeometryGraph Plane(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax)
{
    MGeometryGraph g("G");
    g.SetWindow(xmin, xmax, ymin, ymax, Scale * (ymax - ymin), Scale * (xmax - xmin));
    return g;
}

// A seeded curve whose text keeps its domain under simplification.
QByteArray RandomCurve(std::mt19937& rng)
{
    auto coefficient = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const int a = coefficient(-3, 3);
    const int b = coefficient(-4, 4);
    const int c = coefficient(-4, 4);
    switch (coefficient(0, 4)) {
    case 0:
        return QByteArray::number(a) + "x^2/4+" + QByteArray::number(b) + "x/2+" + QByteArray::number(c);
    case 1:
        return QByteArray::number(a == 0 ? 1 : a) + "/(x-" + QByteArray::number(b) + ")";
    case 2:
        return "sqrt(x-" + QByteArray::number(b) + ")+" + QByteArray::number(c);
    case 3:
        return QByteArray::number(c) + "sin(x)";
    default:
        return "x^3/8-" + QByteArray::number(b) + "x/2";
    }
}

struct Region
{
    // The shading's own rule for one sample: drawable, and the clamped boundaries.
    virtual bool At(double t, double& upper, double& lower) const = 0;
    virtual ~Region() = default;
};

struct CurveRegion : Region
{
    MExpression f;
    int mode = 0;
    double vmin = 0;
    double vmax = 0;
    bool At(double t, double& upper, double& lower) const override
    {
        double v = 0;
        if (!f.Evaluate(v, 'x', t))
            return false;
        double hi = 0;
        double lo = 0;
        if (mode == 0) {
            if (!(v <= vmax))
                return false;
            hi = vmax;
            lo = v;
        } else if (mode == 1) {
            if (!(v >= vmin))
                return false;
            hi = v;
            lo = vmin;
        } else {
            hi = std::max(v, 0.0);
            lo = std::min(v, 0.0);
        }
        upper = std::min(hi, vmax);
        lower = std::max(lo, vmin);
        return true;
    }
};

struct BetweenRegion : Region
{
    MExpression f;
    MExpression g;
    double vmin = 0;
    double vmax = 0;
    bool At(double t, double& upper, double& lower) const override
    {
        double a = 0;
        double b = 0;
        if (!f.Evaluate(a, 'x', t) || !g.Evaluate(b, 'x', t))
            return false;
        const double lo = std::min(a, b);
        const double hi = std::max(a, b);
        if (!(lo < vmax && hi > vmin))
            return false;
        upper = std::min(hi, vmax);
        lower = std::max(lo, vmin);
        return true;
    }
};

// Every sample from start on is covered by a run exactly when it is drawable; at each covered sample the
// run's boundaries are the region's, so the point midway between them lies in the region.
void CheckRuns(const std::vector<ShadedRun>& runs, const Region& region, double start, double end, double vmin,
               double vmax, const QByteArray& what)
{
    for (const ShadedRun& run : runs) {
        QVERIFY2(run.filled && run.width == 0, what);
        for (const std::vector<MPoint>* chain : {&run.upper, &run.lower}) {
            for (const MPoint& p : *chain)
                QVERIFY2(p.y >= vmin - 1e-9 && p.y <= vmax + 1e-9 && p.x >= start - 1e-9 && p.x <= end + 1e-9, what);
        }
    }
    for (int64_t i = 0;; ++i) {
        const double t = start + double(i) * Step;
        if (t > end)
            break;
        double upper = 0;
        double lower = 0;
        const bool drawable = region.At(t, upper, lower);
        const ShadedRun* run = RunAt(runs, t);
        QVERIFY2(drawable == (run != nullptr), what + " at t = " + QByteArray::number(t));
        if (!run)
            continue;
        // A chord off the curve by d across it is off by d sqrt(1 + slope^2) along the value axis.
        const double u = ChainAt(run->upper, t);
        const double l = ChainAt(run->lower, t);
        const double du = ChordTolerance * std::hypot(1.0, ChainSlopeAt(run->upper, t));
        const double dl = ChordTolerance * std::hypot(1.0, ChainSlopeAt(run->lower, t));
        QVERIFY2(std::fabs(u - upper) < du && std::fabs(l - lower) < dl,
                 what + " boundaries at t = " + QByteArray::number(t));
        const double mid = (u + l) / 2;
        QVERIFY2(mid >= lower - (du + dl) / 2 && mid <= upper + (du + dl) / 2,
                 what + " midpoint at t = " + QByteArray::number(t));
    }
}

class TestShading : public QObject
{
    Q_OBJECT

private slots:
    void seededCurvesShadeTheirRegion();
    void fixedRegions_data();
    void fixedRegions();
    void reversedRangeShadesTheSame();
    void functionOfYFillsSideways();
    void refusedShading_data();
    void refusedShading();
    void hugeWindowIsCapped();
};

void TestShading::seededCurvesShadeTheirRegion()
{
    std::mt19937 rng(2718);
    const int cases = PropertyCount(120);
    for (int n = 0; n < cases; ++n) {
        MGeometryGraph g = Plane(-5, 5, -4, 6);
        const QByteArray first = RandomCurve(rng);
        const QByteArray second = RandomCurve(rng);
        double start = std::uniform_real_distribution<double>(-7, 5)(rng);
        double end = std::uniform_real_distribution<double>(-5, 7)(rng);
        const int mode = std::uniform_int_distribution<int>(0, 3)(rng);
        MShape* shading = nullptr;
        std::unique_ptr<Region> region;
        QByteArray what;
        if (mode == 3) {
            auto r = std::make_unique<BetweenRegion>();
            r->f = MExpression(first.constData());
            r->g = MExpression(second.constData());
            r->vmin = -4;
            r->vmax = 6;
            region = std::move(r);
            shading = g.ShadeBetweenRange(MExpression(first.constData()), MExpression(second.constData()), start, end,
                                          1, 0x00FF00, 80);
            what = "between " + first + " and " + second;
        } else {
            auto r = std::make_unique<CurveRegion>();
            r->f = MExpression(first.constData());
            r->mode = mode;
            r->vmin = -4;
            r->vmax = 6;
            region = std::move(r);
            shading = g.ShadeCurveRange(MExpression(first.constData()), mode, start, end, 1, 0x00FF00, 80);
            what = "mode " + QByteArray::number(mode) + " of " + first;
        }
        // The shading's own clamping and ordering.
        start = std::max(start, -5.0);
        end = std::min(end, 5.0);
        if (std::fabs(start - end) < 1e-13) {
            QVERIFY2(!shading, what);
            continue;
        }
        if (end < start)
            std::swap(start, end);
        const std::vector<ShadedRun> runs = ReadRuns(shading, Scale, Scale, true);
        if (shading) {
            QCOMPARE(g.GetAt(g.GetCount() - 1), static_cast<MGeometryElement*>(shading));
            QVERIFY2(!runs.empty(), what);
        } else {
            QCOMPARE(g.GetCount(), 0);
        }
        CheckRuns(runs, *region, start, end, -4, 6, what);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestShading::fixedRegions_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("ymin");
    QTest::addColumn<int>("runs");

    // Mode 2 needs 0 strictly inside the value range.
    QTest::newRow("to zero, ymin 0") << QByteArray("x") << QByteArray() << 2 << -3.0 << 3.0 << 0 << 0;
    QTest::newRow("to zero") << QByteArray("x") << QByteArray() << 2 << -3.0 << 3.0 << -5 << 1;
    // Undefined at 0: one run each side.
    QTest::newRow("1/x below") << QByteArray("1/x") << QByteArray() << 1 << -3.0 << 3.0 << -5 << 2;
    // The parabola leaves the top of the window twice: above it is shaded only in the middle.
    QTest::newRow("above x^2") << QByteArray("x^2") << QByteArray() << 0 << -5.0 << 5.0 << -5 << 1;
    // Below a parabola that dips under the window in the middle: a run each side, clamped at the top.
    QTest::newRow("below x^2 - 8") << QByteArray("x^2-8") << QByteArray() << 1 << -5.0 << 5.0 << -5 << 2;
    QTest::newRow("x and x^2") << QByteArray("x") << QByteArray("x^2") << -1 << 0.0 << 1.0 << -5 << 1;
    // Outside the window entirely.
    QTest::newRow("range past the window") << QByteArray("x") << QByteArray() << 2 << 6.0 << 9.0 << -5 << 0;
}

void TestShading::fixedRegions()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(int, mode);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, ymin);
    QFETCH(int, runs);
    MGeometryGraph g = Plane(-5, 5, ymin, 5);
    MShape* shading = mode < 0 ? g.ShadeBetweenRange(MExpression(first.constData()), MExpression(second.constData()),
                                                     start, end, 1, 0xFF, 64)
                               : g.ShadeCurveRange(MExpression(first.constData()), mode, start, end, 1, 0xFF, 64);
    const std::vector<ShadedRun> read = ReadRuns(shading, Scale, Scale, true);
    QCOMPARE(int(read.size()), runs);
    QCOMPARE(shading != nullptr, runs > 0);
    for (const ShadedRun& run : read)
        QCOMPARE(run.alpha, 64);
    if (mode < 0) {
        // Between x and x^2 on [0, 1]: x on top, x^2 below, thinned but through the sampled ends.
        const ShadedRun& run = read.front();
        QCOMPARE(run.first, 0.0);
        QVERIFY(std::fabs(run.last - 1.0) < 1e-9);
        QVERIFY(std::fabs(ChainAt(run.upper, 0.5) - 0.5) < 1e-9);
        QVERIFY(std::fabs(ChainAt(run.lower, 0.5) - 0.25) < ChordTolerance);
        QVERIFY(run.upper.size() < 101 || run.lower.size() < 101);
    }
    if (first == "1/x") {
        QVERIFY(read[0].last < 0 && read[1].first > 0);
    }
}

void TestShading::reversedRangeShadesTheSame()
{
    MGeometryGraph a = Plane(-5, 5, -5, 5);
    MGeometryGraph b = Plane(-5, 5, -5, 5);
    MShape* forward = a.ShadeCurveRange(MExpression("x^2-2"), 1, -1, 3, 1, 0xFF, 50);
    MShape* backward = b.ShadeCurveRange(MExpression("x^2-2"), 1, 3, -1, 1, 0xFF, 50);
    QVERIFY(forward && backward);
    QVERIFY(forward->IsEqual(*backward));
    // The start is clamped to the window before the order is looked at.
    MShape* clamped = a.ShadeCurveRange(MExpression("x"), 2, 3, -20, 1, 0xFF, 50);
    QVERIFY(clamped);
    const std::vector<ShadedRun> runs = ReadRuns(clamped, Scale, Scale, true);
    QCOMPARE(runs.front().first, -5.0);
}

void TestShading::functionOfYFillsSideways()
{
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    // To the left of x = y^2 - 4, over the whole y range of the window.
    const MExpression boundary("y^2-4");
    MShape* shading = g.ShadeCurveOverWindow(&boundary, 1, 0, 0xFF, 50);
    QVERIFY(shading);
    const std::vector<ShadedRun> runs = ReadRuns(shading, Scale, Scale, false);
    QCOMPARE(int(runs.size()), 1);
    CurveRegion region;
    // The same rule with the parameter written as x.
    region.f = MExpression("x^2-4");
    region.mode = 1;
    region.vmin = -5;
    region.vmax = 5;
    CheckRuns(runs, region, -5, 5, -5, 5, "left of y^2 - 4");
}

void TestShading::refusedShading_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("two variables") << 0;
    QTest::newRow("empty range") << 1;
    QTest::newRow("bound not a number") << 2;
    QTest::newRow("nowhere drawable") << 3;
    QTest::newRow("unknown mode") << 4;
}

void TestShading::refusedShading()
{
    QFETCH(int, which);
    MGeometryGraph g = Plane(-5, 5, -5, 5);
    const MExpression x("x");
    MShape* shading = nullptr;
    switch (which) {
    case 0:
        shading = g.ShadeBetweenRange(MExpression("x+a"), x, -1, 1, 1, 0, 50);
        break;
    case 1:
        shading = g.ShadeCurveRange(x, 0, 2, 2, 1, 0, 50);
        break;
    case 2:
        shading = g.ShadeCurveBetween(&x, 2, MExpression("t"), MExpression(1), 1, 0, 50);
        break;
    case 3:
        shading = g.ShadeCurveRange(MExpression("sqrt(x-20)"), 1, -5, 5, 1, 0, 50);
        break;
    default:
        shading = g.ShadeCurveRange(x, 7, -5, 5, 1, 0, 50);
        break;
    }
    QVERIFY(!shading);
    QCOMPARE(g.GetCount(), 0);
}

void TestShading::hugeWindowIsCapped()
{
    // A stored window of the whole int32 range would take about 10^11 samples.
    MGeometryGraph g("G");
    g.SetWindow(INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, 2880, 2880);
    QElapsedTimer timer;
    timer.start();
    const MExpression x("x");
    MShape* shading = g.ShadeCurveOverWindow(&x, 2, 1, 0, 50);
    QVERIFY(timer.elapsed() < 15000);
    QVERIFY(shading);
    const double sx = 2880 / (double(INT32_MAX) - double(INT32_MIN));
    const std::vector<ShadedRun> runs = ReadRuns(shading, sx, sx, true);
    QCOMPARE(int(runs.size()), 1);
    QVERIFY(runs[0].last - runs[0].first <= (MGeometryGraph::MaxShadeSamples - 1) * Step + 1e-3);
}

} // namespace ShadingTest

WS_TEST_MAIN(ShadingTest::TestShading)

#include "tst_Shading.moc"
