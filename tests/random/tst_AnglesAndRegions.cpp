// Tests of special angles in a range, conditions on time from an interval, and trigonometric disc and
// washer regions (radii ordered, antiderivatives against the squared radii).
#include "TestMain.h"
#include "SeededChecks.h"

#include "PiMultiples.h"
#include "TimeConditions.h"
#include "WasherRegions.h"

#include "MMathList.h"
#include "MOrderedPair.h"

#include "MExpression.h"

#include "CString.h"

#include <QtTest/QtTest>

#include <cmath>
#include <set>

// Draws random special angles and trigonometric regions over many seeds and checks each draw, and
// compares the text of time conditions with fixed rows. Each _data function fills the rows that
// the slot of the same name fetches. The random tests pass a lambda to FirstFaultOverSeeds, which
// seeds rand() before each call and stops at the first non-empty text. Sets captured by reference
// collect what was drawn, so that coverage can be checked after the loop. ReadSpecialAngle turns
// angles into whole twelfths of π, which makes their order an integer comparison. The declaration
// below lets MExpression serve as a test column.
Q_DECLARE_METATYPE(MExpression)

namespace {

// n·π/d.
MExpression PiTimes(int n, int d)
{
    return MExpression(n) * Pi() / MExpression(d);
}

// The same term that ReadEnd in AnalysisChecks.h reads as infinity.
MExpression Infinity()
{
    return MExpression(MTerm(3, 1, 1));
}

// The angle in twelfths of π when it is a special angle written exactly, else a fault.
QString ReadSpecialAngle(const MExpression& angle, int& twelfths)
{
    const double v = NumberOf(angle);
    const double t = v * 12 / M_PI;
    twelfths = int(std::lround(t));
    // Even twelfths are multiples of π/6 and multiples of three are multiples of π/4, so 10 (5π/6)
    // and 9 (3π/4) pass while 1, 5, 7 and 11 fail. The limit of 12 keeps the angle within ±π.
    if (!std::isfinite(v) || std::fabs(t - twelfths) > 1e-9 || std::abs(twelfths) > 12
        || (twelfths % 2 != 0 && twelfths % 3 != 0))
        return "not a special angle: " + TextOf(angle);
    // A decimal approximation can pass the numeric test above; its decimal point gives it away.
    if (TextOf(angle).contains('.'))
        return "not exact: " + TextOf(angle);
    // Compares with the simplified form of n·π/12, so the angle must match as an expression and
    // not just in value.
    MExpression exact = PiTimes(twelfths, 12);
    exact.Simplify(MSimplifyMode::Standard);
    if (!angle.IsEqual(exact))
        return "not equal to its value: " + TextOf(angle);
    return QString();
}

} // namespace

// Q_OBJECT in a source file needs the .moc include at the end of the file; without it the class
// does not link.
class TestAnglesAndRegions : public QObject
{
    Q_OBJECT

private slots:
    void anglesInRange_data();
    void anglesInRange();
    void timeConditions_data();
    void timeConditions();
    void washerRegions_data();
    void washerRegions();
};

void TestAnglesAndRegions::anglesInRange_data()
{
    QTest::addColumn<MExpression>("low");
    QTest::addColumn<MExpression>("high");
    QTest::addColumn<int>("angles"); // how many special angles the closed range holds
    // Counted in twelfths: 0, 2, 3, 4, 6, 8, 9, 10 and 12 make nine. Mirrored to [-pi, pi] they
    // share the 0, hence 17.
    QTest::newRow("[0, pi]") << MExpression(0) << Pi() << 9;
    QTest::newRow("[-pi/2, pi/2]") << -(Pi() / MExpression(2)) << Pi() / MExpression(2) << 9;
    QTest::newRow("[-pi, pi]") << -Pi() << Pi() << 17;
    QTest::newRow("[pi/6, 5pi/6]") << PiTimes(1, 6) << PiTimes(5, 6) << 7;
    QTest::newRow("[pi/4, pi/3] two angles") << PiTimes(1, 4) << PiTimes(1, 3) << 2;
    // The ends are about 3.8 and 7.6 twelfths, so only 4 (π/3) and 6 (π/2) lie between them.
    QTest::newRow("[1, 2] decimal ends") << MExpression(1) << MExpression(2) << 2;
}

void TestAnglesAndRegions::anglesInRange()
{
    QFETCH(MExpression, low);
    QFETCH(MExpression, high);
    QFETCH(int, angles);
    // Widened slightly so that rounding does not push an angle equal to an end out of the range.
    const double lo = NumberOf(low) - 1e-12, hi = NumberOf(high) + 1e-12;
    std::set<int> seen, pairs;
    const QString fault = FirstFaultOverSeeds(200, 5, [&]() -> QString {
        MExpression angle;
        if (!RandomMultipleOfPiInRange(low, high, angle))
            return "reported failure";
        int t = 0;
        QString bad = ReadSpecialAngle(angle, t);
        if (!bad.isEmpty())
            return bad;
        if (NumberOf(angle) < lo || NumberOf(angle) > hi)
            return "outside the range: " + TextOf(angle);
        seen.insert(t);
        MExpression a, b;
        if (!RandomPiIntervalInRange(low, high, a, b))
            return "interval reported failure";
        int ta = 0, tb = 0;
        // Both calls run, so ta and tb are both set, and the joined text is empty only if both
        // angles are good.
        bad = ReadSpecialAngle(a, ta) + ReadSpecialAngle(b, tb);
        if (!bad.isEmpty())
            return bad;
        if (!(ta < tb) || NumberOf(a) < lo || NumberOf(b) > hi)
            return "interval " + TextOf(a) + ", " + TextOf(b);
        // One integer per pair: 3 and 4 give 304. Since tb stays within ±12, different pairs
        // cannot share a key.
        pairs.insert(ta * 100 + tb);
        return QString();
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Every angle of the range comes out, both ends included.
    QCOMPARE(int(seen.size()), angles);
    // Two angles allow just one ordered pair, so each seed must give the same interval.
    if (angles == 2)
        QCOMPARE(int(pairs.size()), 1);
}

void TestAnglesAndRegions::timeConditions_data()
{
    QTest::addColumn<MExpression>("a");
    QTest::addColumn<MExpression>("b");
    QTest::addColumn<int>("closedAtZero");
    QTest::addColumn<QString>("text");
    QTest::newRow("from 0 on, closed") << MExpression(0) << Infinity() << 1 << "t >= 0";
    QTest::newRow("from 0 on, open") << MExpression(0) << Infinity() << 0 << "t > 0";
    QTest::newRow("from 0 to 3, closed") << MExpression(0) << MExpression(3) << 1 << "0 <= t < 3";
    QTest::newRow("from 0 to 3, open") << MExpression(0) << MExpression(3) << 0 << "0 < t < 3";
    // The flag matters only when the interval starts at 0: from 2 on, the text stays strict even
    // with the flag set. A finite right end is strict in each row, and an infinite one drops out
    // of the text.
    QTest::newRow("from 2 on, closed flag") << MExpression(2) << Infinity() << 1 << "t > 2";
    QTest::newRow("from 2 on") << MExpression(2) << Infinity() << 0 << "t > 2";
    QTest::newRow("from 1 to 4, closed flag") << MExpression(1) << MExpression(4) << 1 << "1 < t < 4";
    QTest::newRow("from 1/2 to pi") << MExpression(1) / MExpression(2) << Pi() << 0 << "1 / 2 < t < PI";
}

void TestAnglesAndRegions::timeConditions()
{
    QFETCH(MExpression, a);
    QFETCH(MExpression, b);
    QFETCH(int, closedAtZero);
    QFETCH(QString, text);
    MMathList row;
    // An entry already in the row shows that the call appends: the count must become 2, with the
    // condition at index 1.
    row.Add(MMathObject("earlier"));
    IntervalAsTimeCondition(MOrderedPair(a, b), row, closedAtZero);
    QCOMPARE(row.GetCount(), 2);
    // The condition is copied into a list of its own so that the plain text does not include the
    // earlier entry.
    MMathList added;
    added.Add(*row.GetAt(1));
    QCOMPARE(QString::fromLatin1(added.ToPlainText().GetString()), text);
}

void TestAnglesAndRegions::washerRegions_data()
{
    QTest::addColumn<int>("washers");
    QTest::newRow("discs") << 0;
    QTest::newRow("washers") << 1;
}

void TestAnglesAndRegions::washerRegions()
{
    QFETCH(int, washers);
    // The codes 300 to 311 are split between the two kinds, four for washers and eight for discs,
    // so a region of the wrong kind is caught by its code.
    const std::set<int> allowed = washers ? std::set<int>{302, 305, 308, 309}
                                          : std::set<int>{300, 301, 303, 304, 306, 307, 310, 311};
    std::set<int> codes;
    const QString fault = FirstFaultOverSeeds(150, 17, [&]() -> QString {
        MExpression R, r, a, b, F, G;
        const int code = TrigRegionForWashers(washers, X(), R, r, a, b, F, G);
        if (!allowed.count(code))
            return QString("code %1").arg(code);
        codes.insert(code);
        const int index = code - 300;
        // The template's range of the limits, in twelfths of π.
        const int rangeLow = index <= 2 ? -4 : index <= 5 ? 2 : index <= 9 ? -6 : 0;
        // Code 308 has index 8, which gives -6 to 6, that is -π/2 to π/2.
        const int rangeHigh = index <= 2 ? 4 : index <= 5 ? 10 : index <= 9 ? 6 : 12;
        int ta = 0, tb = 0;
        const QString angle = ReadSpecialAngle(a, ta) + ReadSpecialAngle(b, tb);
        if (!angle.isEmpty())
            return angle;
        if (!(rangeLow <= ta && ta < tb && tb <= rangeHigh))
            return QString("limits %1, %2 twelfths for code %3").arg(ta).arg(tb).arg(code);
        // NumberOf gives NaN for anything that is not a finite constant, and NaN != 0 is true, so
        // r and G must be constant zeros.
        if (!washers && (NumberOf(r) != 0 || NumberOf(G) != 0))
            return "a disc with an inner radius";
        // Antiderivatives keep their angle unit; read them in radians as the radii are.
        MExpression Fr(F), Gr(G);
        Fr.SetDisplayOption(AngleRadians);
        Gr.SetDisplayOption(AngleRadians);
        const double lo = NumberOf(a), hi = NumberOf(b);
        for (int i = 0; i <= 20; ++i) {
            const double x = lo + (hi - lo) * i / 20;
            const double outer = AtPoint(R, x), inner = AtPoint(r, x);
            // Written as a negated condition so that a NaN radius fails too.
            if (!(outer >= inner - 1e-12 && inner >= -1e-12))
                return QString("R = %1, r = %2 at %3 for code %4").arg(outer).arg(inner).arg(x).arg(code);
            // The radii are checked at the limits, but the differences are not, as they would step
            // outside the interval.
            if (i == 0 || i == 20)
                continue;
            const double h = 1e-5;
            const double dF = (AtPoint(Fr, x + h) - AtPoint(Fr, x - h)) / (2 * h);
            const double dG = (AtPoint(Gr, x + h) - AtPoint(Gr, x - h)) / (2 * h);
            // F must differentiate to R² and G to r², with no factor π. The tolerance is 1e-5 up
            // to a square of 1 and grows with it beyond: a radius of 2 allows 4e-5.
            if (std::fabs(dF - outer * outer) > 1e-5 * std::fmax(1.0, outer * outer)
                || std::fabs(dG - inner * inner) > 1e-5 * std::fmax(1.0, inner * inner))
                return QString("derivatives %1, %2 against %3, %4 at %5 for code %6")
                    .arg(dF).arg(dG).arg(outer * outer).arg(inner * inner).arg(x).arg(code);
        }
        return QString();
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Each allowed code must have come up at least once, so lowering the number of seeds can make
    // this fail without any wrong region.
    QCOMPARE(codes, allowed);
}

WS_TEST_GUILESS_MAIN(TestAnglesAndRegions)
#include "tst_AnglesAndRegions.moc"
