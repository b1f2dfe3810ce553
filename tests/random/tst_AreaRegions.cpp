// Tests of the area-between-curves catalogue (meeting points, which curve is on top, shifts and the
// reflection) and of the midpoint tests.
#include "TestMain.h"
#include "AnalysisChecks.h"
#include "SeededChecks.h"

#include "AreaRegions.h"

#include "MExpression.h"

#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// One catalogue row: the unshifted curves as texts (one or two variants), meeting points and range.
struct Row {
    // Selects the region in AreaBetweenCurvesRegion and is also mixed into the seed of the draws.
    int code;
    // The first text of a pair belongs to c1 and the second to c2. Their order matters, because
    // the side checks below rely on the sign of c1 - c2.
    std::vector<std::pair<const char*, const char*>> variants;
    // Parallel to variants: meetings[v] holds the x values for variants[v], in ascending order. A
    // new variant needs its own entry here, as the test indexes both lists with the same v.
    std::vector<std::vector<double>> meetings; // per variant
    // Both bounds are inclusive, and the test demands that each whole number between them turns up
    // in some draw. The same k is added to both curves.
    int low, high;                             // shift range with shift set
    int fixedLow, fixedHigh;                   // with shift 0
};

// The rows are built on the first call and live until the program ends, so references into them
// stay valid. The data function stores positions in this vector, not codes.
const std::vector<Row>& Catalogue()
{
    // The meeting points are the roots of first minus second. For code 3, x^3 - x^2 - 5x - x = x(x
    // + 2)(x - 3) gives -2, 0 and 3, and the mirrored variant gives -3, 0 and 2. Codes 200 and 201
    // have a nonzero fixed range, so even shift 0 moves their curves, for instance by -5.
    static const std::vector<Row> rows = {
        {0, {{"x^3 - 3x", "x"}}, {{-2, 0, 2}}, -2, 2, 0, 0},
        {1, {{"x^3 - 2x", "2x"}}, {{-2, 0, 2}}, -2, 2, 0, 0},
        {2, {{"x^3/2 - 4x", "x/2"}}, {{-3, 0, 3}}, -1, 1, 0, 0},
        {3, {{"x^3 - x^2 - 5x", "x"}, {"x^3 + x^2 - 5x", "x"}}, {{-2, 0, 3}, {-3, 0, 2}}, -1, 1, 0, 0},
        {4, {{"4x^3 - 4x", "0"}}, {{-1, 0, 1}}, -3, 3, 0, 0},
        {5, {{"8x^3 - 8x", "0"}}, {{-1, 0, 1}}, -2, 2, 0, 0},
        {6, {{"x^3 - 4x", "0"}}, {{-2, 0, 2}}, -2, 2, 0, 0},
        {7, {{"2x^3 - 8x", "0"}}, {{-2, 0, 2}}, -1, 1, 0, 0},
        {8, {{"x^3/3 - 3x", "0"}}, {{-3, 0, 3}}, -2, 2, 0, 0},
        {101, {{"x^3 - 7x^2 + 11x", "x^2 - 4x"}}, {{0, 3, 5}}, -1, 1, 0, 0},
        {102, {{"x^3 + x^2 - 4x", "x^2"}}, {{-2, 0, 2}}, -4, 2, 0, 0},
        {103, {{"x^3 - 6x", "x^2"}}, {{-2, 0, 3}}, -2, -1, 0, 0},
        {104, {{"2x^3 + 3x^2 - 4x", "x^2"}}, {{-2, 0, 1}}, -3, 1, 0, 0},
        {105, {{"x^2/2", "5x^2/2 - 2x"}}, {{0, 1}}, -3, 3, 0, 0},
        {106, {{"x^3/2 - 2x^2", "x^2 - 4x"}}, {{0, 2, 4}}, -2, 6, 0, 0},
        {107, {{"x^3/2 - 3x", "x^2/2"}}, {{-2, 0, 3}}, -4, 3, 0, 0},
        {108, {{"x^3/2 + x^2/2 - 2x", "x^2/2"}}, {{-2, 0, 2}}, -4, 3, 0, 0},
        {200, {{"x^2/2", "x^2/2 + 4x + 8"}, {"x^2/2", "x^2/2 - 4x + 8"}}, {{-2}, {2}}, -7, -5, -7, -5},
        {201, {{"x^2", "x^2 - 4x + 4"}, {"x^2", "x^2 + 4x + 4"}}, {{1}, {-1}}, -7, -3, -5, -5},
        {300, {{"x^3 + x^2 - 4x", "2x"}}, {{-3, 0, 2}}, 0, 0, 0, 0},
        {301, {{"x^3/2 + x^2/2 - 2x", "x"}}, {{-3, 0, 2}}, 0, 0, 0, 0},
        {302, {{"x^3 + x^2 - 5x", "x"}}, {{-3, 0, 2}}, 0, 0, 0, 0},
        {303, {{"x^3/2 + x^2/2 - 5x/2", "x/2"}}, {{-3, 0, 2}}, 0, 0, 0, 0},
        {304, {{"x^3/2 - x^2 - 7x/2", "x/2"}}, {{-2, 0, 4}}, 0, 0, 0, 0},
        {305, {{"x^3/2 - x^2 - 3x", "x"}}, {{-2, 0, 4}}, 0, 0, 0, 0},
        {306, {{"x^3/2 + x^2/2 - 3x", "0"}}, {{-3, 0, 2}}, 0, 0, 0, 0},
    };
    return rows;
}

// Two cubics that agree at four points are identical, so five samples settle a match between
// curves of the catalogue's degrees.
const double Samples[] = {-3.7, -1.3, 0.4, 1.9, 4.6};

// r (base + k) equals the curve at every sample.
bool Matches(const MExpression& curve, const MExpression& base, int r, int k)
{
    // The shift is applied before the reflection: base x with k = 2 and r = -1 must give -(x + 2),
    // which is -2.4 at x = 0.4.
    for (double x : Samples) {
        if (std::fabs(At(curve, x) - r * (At(base, x) + k)) > 1e-9)
            return false;
    }
    return true;
}

} // namespace

// The class is declared in a .cpp file, so the moc output included at the end is needed for its
// slots to be found. Qt Test pairs a slot with the _data slot of the same name and runs it once
// per row of that table.
class TestAreaRegions : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shift");
        for (size_t i = 0; i < Catalogue().size(); ++i) {
            // Rows 300 to 306 have the range 0 to 0 in both cases, so for them the two settings
            // expect the same curves.
            for (int shift : {0, 1})
                QTest::newRow(qPrintable(QString("code %1 shift %2").arg(Catalogue()[i].code).arg(shift)))
                    << int(i) << shift;
        }
    }
    // Every draw is one variant, moved by k within its range and maybe reflected (r = -1); the curves
    // meet at the row's points and lie on the row's sides of each other between them.
    void catalogue()
    {
        QFETCH(int, index);
        QFETCH(int, shift);
        const Row& row = Catalogue()[size_t(index)];
        const int low = shift ? row.low : row.fixedLow;
        const int high = shift ? row.high : row.fixedHigh;
        // Indexed by r < 0: element 0 records an upright draw, element 1 a reflected one.
        bool reflected[2] = {false, false};
        // One flag per allowed shift, indexed by k - low. The range -4 to 2 gives 7 flags, and k =
        // -4 sits at index 0.
        std::vector<bool> shifts(size_t(high - low + 1), false);
        const int n = PropertyCount(40);
        for (int i = 0; i < n; ++i) {
            // The seed depends only on the draw number and the code, so a failing draw can be
            // repeated alone. The arithmetic is unsigned, where overflow wraps in a defined way.
            srand(unsigned(i) * 2654435761u + unsigned(row.code) * 40503u);
            MExpression x(MTerm('x', 1)), c1, c2;
            AreaBetweenCurvesRegion(row.code, &x, &c1, &c2, shift);
            // Built before the checks, so that a failure names the draw and the curves it
            // produced.
            const QString where = QString("draw %1: %2 and %3").arg(i).arg(c1.ToText().GetString(), c2.ToText().GetString());
            bool matched = false;
            // The draw does not say which variant, reflection and shift it used, so the test
            // recovers them by trying each combination until one fits both curves.
            for (size_t v = 0; v < row.variants.size() && !matched; ++v) {
                const MExpression b1 = Expr(row.variants[v].first), b2 = Expr(row.variants[v].second);
                // This loop does not test matched itself. After a match with r = 1 the inner
                // loop's condition already fails for r = -1, so a draw is counted once.
                for (int r : {1, -1}) {
                    for (int k = low; k <= high && !matched; ++k) {
                        // Both curves must fit with the same r and k. A shift or reflection
                        // applied to just one of them would change the region and is rejected
                        // here.
                        if (!Matches(c1, b1, r, k) || !Matches(c2, b2, r, k))
                            continue;
                        matched = true;
                        reflected[r < 0] = true;
                        shifts[size_t(k - low)] = true;
                        // The shift cancels in c1 - c2 and the reflection only changes its sign,
                        // so the meeting points of the unmoved curves still hold.
                        const std::vector<double>& meet = row.meetings[v];
                        for (double m : meet)
                            QVERIFY2(std::fabs(At(c1, m) - At(c2, m)) < 1e-9, qPrintable(where));
                        // Three meeting points enclose two regions, and c1 must be on top in the
                        // left one and below in the right one. For code 0 the differences at -1
                        // and 1 are 2 - (-1) = 3 and -2 - 1 = -3. Multiplying by r undoes the swap
                        // of sides that a reflection causes.
                        if (meet.size() == 3) {
                            const double d1 = At(c1, (meet[0] + meet[1]) / 2) - At(c2, (meet[0] + meet[1]) / 2);
                            const double d2 = At(c1, (meet[1] + meet[2]) / 2) - At(c2, (meet[1] + meet[2]) / 2);
                            QVERIFY2(d1 * r > 0 && d2 * r < 0, qPrintable(where));
                        }
                        // This row has two meeting points, 0 and 1, and so skips the check above.
                        // At 0.5 the curves are 0.125 and -0.375, so c1 is on top before a
                        // reflection.
                        if (row.code == 105)
                            QVERIFY2((At(c1, 0.5) - At(c2, 0.5)) * r > 0, qPrintable(where));
                    }
                }
            }
            QVERIFY2(matched, qPrintable(where));
        }
        // These checks need enough draws: code 106 alone has nine shifts, -2 to 6, and each must
        // appear. A smaller count or another seed formula can make them fail although every single
        // draw matched.
        QVERIFY(reflected[0] && reflected[1]);
        for (bool seen : shifts)
            QVERIFY(seen);
    }

    void otherCodesKeepTheCallersCurves()
    {
        // Code 9 is not in the catalogue. The given curves must come back without a shift even
        // though the shift argument is 1, but they may still be reflected.
        for (unsigned seed = 1; seed <= 20; ++seed) {
            srand(seed);
            MExpression x(MTerm('x', 1)), c1 = Expr("x^2 + 1"), c2 = Expr("3");
            AreaBetweenCurvesRegion(9, &x, &c1, &c2, 1);
            // c2 is the constant 3, so its sign at 0 tells whether this draw was reflected. Both
            // curves must then agree with that r.
            const int r = At(c2, 0) > 0 ? 1 : -1;
            QVERIFY(Matches(c1, Expr("x^2 + 1"), r, 0));
            QVERIFY(Matches(c2, Expr("3"), r, 0));
        }
        // Null pointers with a catalogue code: there is nothing to compare, the call just has to
        // return.
        AreaBetweenCurvesRegion(0, nullptr, nullptr, nullptr, 0);
    }

    void curvesTakeTheVariable()
    {
        srand(1);
        // The letter must come from the second argument. The other tests pass x, so a fixed x in
        // the curves would go unnoticed there.
        MExpression t(MTerm('t', 1)), c1, c2;
        AreaBetweenCurvesRegion(0, &t, &c1, &c2, 0);
        QCOMPARE(c1.SoleVariable(), 't');
        QCOMPARE(c2.SoleVariable(), 't');
    }

    void midpointTests_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("g");
        QTest::addColumn<QString>("axis");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("above");
        QTest::addColumn<bool>("farther");
        // The midpoint is 0.5, where x gives 0.5 and x^2 gives 0.25. On [1, 2] it is 1.5 against
        // 2.25, and both answers turn around.
        QTest::newRow("x over x^2 on [0, 1]") << "x" << "x^2" << "0" << 0 << 1 << true << true;
        QTest::newRow("x under x^2 on [1, 2]") << "x" << "x^2" << "0" << 1 << 2 << false << false;
        // At the midpoint 1 the curves are 2 and 1. Their distances from axis 0 are 2 and 1, but
        // from axis 3 they are 1 and 2, so the upper curve is not the farther one.
        QTest::newRow("axis 0") << "x^2 + 1" << "1" << "0" << 0 << 2 << true << true;
        QTest::newRow("axis 3") << "x^2 + 1" << "1" << "3" << 0 << 2 << true << false;
        // Both curves are 1 at the midpoint, so both comparisons are strict: a tie counts as
        // false.
        QTest::newRow("equal at the midpoint") << "x" << "2 - x" << "0" << 0 << 2 << false << false;
        QTest::newRow("no value at the midpoint") << "1/(x - 1)" << "0" << "0" << 0 << 2 << false << false;
    }
    void midpointTests()
    {
        QFETCH(QString, f);
        QFETCH(QString, g);
        QFETCH(QString, axis);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, above);
        QFETCH(bool, farther);
        MExpression ef = Expr(qPrintable(f)), eg = Expr(qPrintable(g)), ea = Expr(qPrintable(axis));
        // ea0 and eb0 are the ends of the interval, while ea is the axis of rotation.
        MExpression ea0(a), eb0(b);
        QCOMPARE(IsAboveAtMidpoint(&ef, &eg, &ea0, &eb0), above);
        QCOMPARE(IsFartherFromAxisAtMidpoint(&ef, &eg, &ea, &ea0, &eb0), farther);
    }
};

WS_TEST_GUILESS_MAIN(TestAreaRegions)
#include "tst_AreaRegions.moc"
