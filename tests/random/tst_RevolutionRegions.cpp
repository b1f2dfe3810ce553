// Tests of the regions of volume questions over seeded draws for every axis offset, washer flag, axis
// kind and shell flag: allowed codes, the two descriptions of one region, the outer curve first, the
// listed flags, and limits in order; a whole limit or constant curve written as a number.
#include "TestMain.h"
#include "SeededChecks.h"

#include "RevolutionRegions.h"

#include "MExpression.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

struct Region
{
    int code = 0;
    MExpression x1, x2, xLow, xHigh, y1, y2, yLow, yHigh;
    int xLowListed = -1, xHighListed = -1, yLowListed = -1, yHighListed = -1;
};

Region Draw(int a, int washer, int axisKind, int shells)
{
    Region r;
    const MExpression x(MTerm('x', 1)), y(MTerm('y', 1));
    r.code = SolidOfRevolutionRegion(a, washer, axisKind, x, y, r.x1, r.x2, r.xLow, r.xLowListed, r.xHigh,
                                     r.xHighListed, r.y1, r.y2, r.yLow, r.yLowListed, r.yHigh, r.yHighListed, shells);
    return r;
}

// The codes the selection rules allow for the options.
std::set<int> AllowedCodes(int a, bool washer, int axisKind, bool shells)
{
    const bool horizontal = axisKind <= 1;
    const bool readyMade = axisKind == 0 || axisKind == 2;
    std::set<int> codes;
    if (shells) {
        if (readyMade)
            codes = {201, 202, 204, 205, 206, 207, 208};
        for (int c : horizontal ? std::set<int>{1, 3, 5, 6, 8, 10, 12, 13} : std::set<int>{2, 4, 5, 7, 9, 11, 12, 13})
            codes.insert(c);
        return codes;
    }
    if (readyMade) {
        codes = {105, 106};
        if (a == 0 && !washer)
            codes.insert({101, 103});
        if (a == 0 && washer)
            codes.insert(102);
        if (washer)
            codes.insert({104, 107, 108});
    }
    if (horizontal) {
        codes.insert({1, 6, 10, 14});
        if (washer)
            codes.insert({3, 8});
        if (washer && a == 0)
            codes.insert({5, 13});
        if (!washer && a == 0)
            codes.insert(12);
    } else {
        codes.insert({2, 7, 11, 15});
        if (washer)
            codes.insert({4, 9});
        if (washer && a == 0)
            codes.insert({5, 12});
        if (!washer && a == 0)
            codes.insert(13);
    }
    return codes;
}

// How far inside (positive) or outside (negative) the point lies: between the limits in the first
// coordinate and between the two curves in the second.
double Margin(const MExpression& c1, const MExpression& c2, double low, double high, double along, double across)
{
    const double v1 = AtPoint(c1, along), v2 = AtPoint(c2, along);
    if (std::isnan(v1) || std::isnan(v2))
        return -INFINITY;
    return std::min({along - low, high - along, across - std::min(v1, v2), std::max(v1, v2) - across});
}

// Fixed listed flags of the codes whose limits never change: x low, x high, y low, y high.
bool FixedFlags(int code, int flags[4])
{
    static const int table[16][4] = {{0, 0, 0, 0}, {0, 1, 1, 1}, {1, 0, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0},
                                     {0, 1, 0, 1}, {1, 1, 1, 0}, {1, 1, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0},
                                     {0, 1, 1, 0}, {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 0, 0, 1}, {0, 0, 1, 0},
                                     {1, 0, 0, 0}};
    if (code >= 1 && code <= 15) {
        std::copy(table[code], table[code] + 4, flags);
        return true;
    }
    const int n = code % 100;
    if (n == 1 || n == 2 || n == 3 || n == 6) {
        std::fill(flags, flags + 4, 1);
        return true;
    }
    return false;
}

QString Describe(const Region& r)
{
    return QString("code %1: x [%2, %3] %4 | %5; y [%6, %7] %8 | %9")
        .arg(r.code)
        .arg(TextOf(r.xLow), TextOf(r.xHigh), TextOf(r.x1), TextOf(r.x2), TextOf(r.yLow), TextOf(r.yHigh), TextOf(r.y1),
             TextOf(r.y2));
}

// The properties every region has, whatever its template.
QString CheckRegion(const Region& r, int a, bool shells)
{
    const double xl = NumberOf(r.xLow), xh = NumberOf(r.xHigh), yl = NumberOf(r.yLow), yh = NumberOf(r.yHigh);
    if (!(xl < xh) || !(yl < yh))
        return "limits out of order";
    // A limit or a constant curve that is a whole number is written as one: the curves of 14, 15, 104
    // and 105 meet at ±√4 and ±√1.
    for (const MExpression* part : {&r.xLow, &r.xHigh, &r.yLow, &r.yHigh, &r.x1, &r.x2, &r.y1, &r.y2}) {
        int whole = 0;
        const double value = NumberOf(*part);
        if (value == std::round(value) && !part->GetIntegerConstant(whole))
            return "a whole number written " + TextOf(*part);
    }
    // The outer curve comes first, half a unit past the low limit.
    const auto outerFirst = [](const MExpression& c1, const MExpression& c2, double line, double at) {
        const double d1 = std::fabs(AtPoint(c1, at) - line), d2 = std::fabs(AtPoint(c2, at) - line);
        return !(d2 > d1 + 1e-12);
    };
    if (!outerFirst(r.x1, r.x2, shells ? 0 : a, xl + 0.5) || !outerFirst(r.y1, r.y2, a, yl + 0.5))
        return "inner curve first";
    // An unlisted limit is where the curves meet or end.
    const auto meet = [](const MExpression& c1, const MExpression& c2, double at) {
        return std::fabs(AtPoint(c1, at) - AtPoint(c2, at)) < 1e-9;
    };
    if ((!r.xLowListed && !meet(r.x1, r.x2, xl)) || (!r.xHighListed && !meet(r.x1, r.x2, xh))
        || (!r.yLowListed && !meet(r.y1, r.y2, yl)) || (!r.yHighListed && !meet(r.y1, r.y2, yh)))
        return "an unlisted limit where the curves do not meet";
    int flags[4];
    const int got[4] = {r.xLowListed, r.xHighListed, r.yLowListed, r.yHighListed};
    if (FixedFlags(r.code, flags)) {
        if (!std::equal(flags, flags + 4, got))
            return "listed flags";
    } else if (std::count(got, got + 4, got[0]) != 4) {
        return "listed flags of a changed interval";
    }

    if (r.code <= 15) {
        // Random points, inside and around the region, lie in both descriptions or in neither.
        for (int i = 0; i < 40; ++i) {
            const double px = xl - 0.5 + (xh - xl + 1) * (rand() / double(RAND_MAX));
            const double py = yl - 0.5 + (yh - yl + 1) * (rand() / double(RAND_MAX));
            const double mx = Margin(r.x1, r.x2, xl, xh, px, py);
            const double my = Margin(r.y1, r.y2, yl, yh, py, px);
            if (std::fabs(mx) > 1e-9 && std::fabs(my) > 1e-9 && (mx > 0) != (my > 0))
                return QString("(%1, %2) lies in one description only").arg(px).arg(py);
        }
        return QString();
    }
    // Ready-made regions: the y description is the same shape in y, over the same limits with the same
    // flags; each description draws the factor of 101 and 201 on its own.
    if (NumberOf(r.yLow) != xl || NumberOf(r.yHigh) != xh || r.yLowListed != r.xLowListed
        || r.yHighListed != r.xHighListed)
        return "y limits differ from x limits";
    const bool ownFactor = r.code % 100 == 1;
    for (int i = 0; i <= 10; ++i) {
        const double t = xl + (xh - xl) * i / 10;
        double a1 = AtPoint(r.x1, t), a2 = AtPoint(r.x2, t), b1 = AtPoint(r.y1, t), b2 = AtPoint(r.y2, t);
        if (a1 > a2)
            std::swap(a1, a2);
        if (b1 > b2)
            std::swap(b1, b2);
        const auto same = [ownFactor](double u, double v) {
            if (std::fabs(u - v) < 1e-9)
                return true;
            return ownFactor && (std::fabs(2 * u - v) < 1e-9 || std::fabs(u - 2 * v) < 1e-9);
        };
        if (!same(a1, b1) || !same(a2, b2))
            return QString("curves in y differ at %1").arg(t);
    }
    return QString();
}

} // namespace

class TestRevolutionRegions : public QObject
{
    Q_OBJECT

private slots:
    void regions_data();
    void regions();
};

void TestRevolutionRegions::regions_data()
{
    QTest::addColumn<int>("axisKind");
    QTest::addColumn<int>("shells");
    for (int axisKind = 0; axisKind <= 3; ++axisKind) {
        for (int shells = 0; shells <= 1; ++shells)
            QTest::newRow(qPrintable(QString("axis kind %1, shells %2").arg(axisKind).arg(shells))) << axisKind << shells;
    }
}

void TestRevolutionRegions::regions()
{
    QFETCH(int, axisKind);
    QFETCH(int, shells);
    for (int a = -2; a <= 2; ++a) {
        for (int washer = 0; washer <= 1; ++washer) {
            const std::set<int> allowed = AllowedCodes(a, washer, axisKind, shells);
            std::set<int> seen;
            const QString fault = FirstFaultOverSeeds(50, 100 + unsigned(a + 2) * 2 + unsigned(washer), [&]() -> QString {
                const Region r = Draw(a, washer, axisKind, shells);
                if (!allowed.count(r.code))
                    return QString("code %1 not allowed").arg(r.code);
                seen.insert(r.code);
                const QString bad = CheckRegion(r, a, shells);
                return bad.isEmpty() ? bad : bad + ": " + Describe(r);
            });
            QVERIFY2(fault.isEmpty(), qPrintable(QString("a %1, washer %2, ").arg(a).arg(washer) + fault));
        }
    }
}

WS_TEST_GUILESS_MAIN(TestRevolutionRegions)
#include "tst_RevolutionRegions.moc"
