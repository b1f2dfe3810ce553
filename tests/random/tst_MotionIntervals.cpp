// Tests of speeding-up and slowing-down intervals, the product sign around a point, and point lists.
#include "TestMain.h"
#include "AnalysisChecks.h"
#include "SeededChecks.h"

#include "MotionIntervals.h"

#include "MMathList.h"

#include "MExpression.h"

#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>

namespace {

MExpression T()
{
    return MExpression(MTerm('t', 1));
}

} // namespace

// The slots share no state: each builds its own expressions and lists. Results are mostly compared
// as text, where a pair is an interval's two ends in the speed tests and a point's x and y in the
// others.
class TestMotionIntervals : public QObject
{
    Q_OBJECT

private slots:
    // The codes tell the product's sign left and right of the point: 0 positive on both sides, 1
    // negative on both, 2 positive then negative, 3 negative then positive. (t - 1)(1 - t) is -(t
    // - 1)^2, hence 1. A zero product and a failed evaluation also give 3, so 3 alone doesn't
    // prove a change of sign.
    void productSign_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("g");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("code");
        QTest::newRow("negative then positive") << "t - 1" << "1" << 1 << 3;
        QTest::newRow("square") << "t - 1" << "t - 1" << 1 << 0;
        QTest::newRow("negative on both sides") << "t - 1" << "1 - t" << 1 << 1;
        QTest::newRow("positive then negative") << "1 - t" << "1" << 1 << 2;
        QTest::newRow("zero product") << "0" << "t" << 1 << 3;
        QTest::newRow("failed evaluation") << "1/(t - 1.1)" << "1" << 1 << 3;
    }
    void productSign()
    {
        QFETCH(QString, f);
        QFETCH(QString, g);
        QFETCH(int, t);
        QFETCH(int, code);
        QCOMPARE(ProductSignAroundPoint(Expr(qPrintable(f)), Expr(qPrintable(g)), MExpression(t)), code);
    }

    // For t^2 - 4t + 3 = (t - 1)(t - 3) and 2t - 4 the signs change at 1, 2 and 3: they are
    // opposite on (0, 1), equal on (1, 2), opposite on (2, 3) and equal after that. Changes are
    // looked for up to 16. One at 20 goes unseen, so the last interval runs to inf, while one at
    // exactly 16 closes its interval there and opens no other.
    void speedChanges_data()
    {
        QTest::addColumn<QString>("velocity");
        QTest::addColumn<QString>("acceleration");
        QTest::addColumn<QString>("speedingUp");
        QTest::addColumn<QString>("slowingDown");
        QTest::newRow("quadratic velocity") << "t^2 - 4t + 3" << "2t - 4" << "(1, 2) (3, inf)" << "(0, 1) (2, 3)";
        QTest::newRow("critical values beyond 16") << "t - 20" << "1" << "" << "(0, inf)";
        QTest::newRow("sign change at 16") << "t - 16" << "1" << "" << "(0, 16)";
        QTest::newRow("speeding up throughout") << "t + 1" << "1" << "(0, inf)" << "";
    }
    void speedChanges()
    {
        QFETCH(QString, velocity);
        QFETCH(QString, acceleration);
        QFETCH(QString, speedingUp);
        QFETCH(QString, slowingDown);
        MExpression v = Expr(qPrintable(velocity)), a = Expr(qPrintable(acceleration));
        MMathList up, down;
        // The leftover 7 shows that SpeedChangeIntervals empties the lists it is given; otherwise
        // it would turn up in the compared text.
        up.Add(MMathObject(Expr("7")));
        SpeedChangeIntervals(&v, &a, &up, &down);
        QCOMPARE(PairsText(up), speedingUp);
        QCOMPARE(PairsText(down), slowingDown);
    }

    // No interval comes from a test that failed: the velocity has no value right of 1, so neither the
    // test at 1 nor the one at the horizon gives a sign.
    void failedTestsReportNothing()
    {
        // Where both have values, left of 1, the product is -1/2. Even so, (0, 1) may not be
        // reported as slowing down, because the test at its end fails.
        MExpression v = Expr("sqrt(1 - t)"), a = Expr("-1/(2sqrt(1 - t))");
        MMathList up, down;
        SpeedChangeIntervals(&v, &a, &up, &down);
        QCOMPARE(up.GetCount() + down.GetCount(), 0);

        // Text that is no valid expression has to leave both lists empty as well. The lists are
        // reused, which works because the check above found them empty.
        MExpression bad = Expr("t+)");
        SpeedChangeIntervals(&bad, &a, &up, &down);
        QCOMPARE(up.GetCount() + down.GetCount(), 0);
        // A null velocity and a null result list just have to be survived, so nothing is compared
        // afterwards.
        SpeedChangeIntervals(nullptr, &a, &up, nullptr);
    }

    // Seeded cubic positions: the velocity times the acceleration has each interval's sign at its middle.
    void intervalsAgreeWithTheProduct()
    {
        const int n = PropertyCount(40);
        for (int i = 0; i < n; ++i) {
            // Each round has its own seed, and the failure messages name it, so one bad case can
            // be replayed alone.
            const unsigned seed = 6151u * unsigned(i) + 5u;
            srand(seed);
            // Velocity c (t - a)(t - b), a < b integers in 0..20, acceleration its derivative.
            const int a = rand() % 20, b = a + 1 + rand() % 4;
            // The factor is one of ±1, ±2 and ±3. It can't be 0, which would make the product zero
            // everywhere and leave no sign to compare.
            const int c = (1 + rand() % 3) * (rand() % 2 ? 1 : -1);
            MExpression v = MExpression(c) * (T() - MExpression(a)) * (T() - MExpression(b));
            // From c(t^2 - (a + b)t + ab) the derivative is 2ct - c(a + b); with c = 1, a = 2 and
            // b = 3 that is 2t - 5.
            MExpression acc = MExpression(2 * c) * T() - MExpression(c * (a + b));
            MMathList up, down;
            SpeedChangeIntervals(&v, &acc, &up, &down);
            double covered = 0;
            for (int sign : {1, -1}) {
                for (const auto& p : ReadPairs(sign > 0 ? up : down)) {
                    // An open end is cut at 16, the horizon of the search, so that it has a middle
                    // and a finite length.
                    const double right = std::isinf(p.second) ? 16 : p.second;
                    QVERIFY(p.first >= 0 && p.first < right && right <= 16);
                    // The product changes sign at a, (a + b)/2 and b alone. Between two
                    // neighbouring changes one sample therefore speaks for the whole interval.
                    const double mid = (p.first + right) / 2;
                    const double product = At(v, mid) * At(acc, mid);
                    QVERIFY2(product * sign > 0, qPrintable(QString("seed %1 at %2").arg(seed).arg(mid)));
                    covered += right - p.first;
                }
            }
            // The lengths have to add up to the full 16, so a dropped interval fails even if the
            // reported ones are right. With a = 2 and b = 3 they are 2, 0.5, 0.5 and 13.
            QVERIFY2(std::fabs(covered - 16) < 1e-9, qPrintable(QString("seed %1 covers %2").arg(seed).arg(covered)));
        }
    }

    void appendPoints()
    {
        MMathList a, b;
        // The point goes to the second list when the first flag is 0 and the second is not; the
        // other two combinations tried here go to the first list.
        AppendPointByFlags(MExpression(1), MExpression(2), &a, &b, 1, 5);
        AppendPointByFlags(MExpression(1), MExpression(3), &a, &b, 0, 0);
        AppendPointByFlags(MExpression(1), MExpression(4), &a, &b, 0, 3);
        QCOMPARE(PairsText(a), QString("(1, 2) (1, 3)"));
        QCOMPARE(PairsText(b), QString("(1, 4)"));
        // Here one number chooses: nonzero means the second list, 0 the first.
        AppendPointToChosenList(MExpression(5), MExpression(6), &a, &b, 7);
        AppendPointToChosenList(MExpression(5), MExpression(7), &a, &b, 0);
        QCOMPARE(PairsText(a), QString("(1, 2) (1, 3) (5, 7)"));
        QCOMPARE(PairsText(b), QString("(1, 4) (5, 6)"));

        MMathList list;
        // Coordinates given as unfinished arithmetic have to compare equal to their reduced
        // values: 2/4 to 1/2 and 3 + 4 to 7.
        AppendPointToList(MExpression(2) / MExpression(4), MExpression(3) + MExpression(4), &list);
        QVERIFY(PairAt(list, 0)->GetX().IsEqual(Expr("1/2")));
        QVERIFY(PairAt(list, 0)->GetY().IsEqual(MExpression(7)));
        AppendPointToList(MExpression(1), MExpression(1), nullptr);
    }

    // Each point is a real zero of g with the value of f there: 2x - 4 is zero at 2, where x^2 is
    // 4. A zero at which f has no value is left out, as 0 is for 1/x, and the rest come in
    // ascending order.
    void pointsAtSolutions_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("g");
        QTest::addColumn<QString>("points");
        QTest::newRow("one solution") << "x^2" << "2x - 4" << "(2, 4)";
        QTest::newRow("sorted") << "x^3" << "x^2 - 1" << "(-1, -1) (1, 1)";
        QTest::newRow("f undefined at a solution") << "1/x" << "x^2 - x" << "(1, 1)";
        QTest::newRow("no real solution") << "x^2" << "x^2 + 1" << "";
    }
    void pointsAtSolutions()
    {
        QFETCH(QString, f);
        QFETCH(QString, g);
        QFETCH(QString, points);
        MExpression ef = Expr(qPrintable(f)), eg = Expr(qPrintable(g));
        MMathList list;
        PointsAtSolutions(&ef, &eg, &list, 0);
        QCOMPARE(PairsText(list), points);
    }

    // Wrong-answer points lie on the graph at integer offsets from the first solution.
    void offsetPointsLieOnTheGraph_data()
    {
        // The low and high columns bound x over all the solutions of g. For x^2 - 9 the zeros are
        // -3 and 3, so offsets of at most 3 stay within -6 to 6. With no solution a point near 0
        // is still expected.
        QTest::addColumn<QString>("g");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("count");
        QTest::newRow("code 303") << "2x - 4" << 303 << 0 << 4 << 1;
        QTest::newRow("code 309: c at most 5") << "2x - 4" << 309 << -3 << 7 << 1;
        QTest::newRow("code 300: always +1") << "2x - 4" << 300 << 3 << 3 << 1;
        QTest::newRow("two solutions") << "x^2 - 9" << 304 << -6 << 6 << 2;
        QTest::newRow("no solution") << "x^2 + 1" << 302 << -1 << 1 << 1;
    }
    void offsetPointsLieOnTheGraph()
    {
        QFETCH(QString, g);
        QFETCH(int, code);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, count);
        for (unsigned seed = 1; seed <= 30; ++seed) {
            srand(seed);
            MExpression f = Expr("x^2"), eg = Expr(qPrintable(g));
            MMathList list;
            PointsAtSolutions(&f, &eg, &list, code);
            // The count column is an upper limit, because offset points may coincide: -3 + 3 and 3
            // - 3 are both 0.
            QVERIFY(list.GetCount() >= 1 && list.GetCount() <= count);
            double last = -INFINITY;
            for (const auto& p : ReadPairs(list)) {
                QVERIFY(p.first >= low && p.first <= high && p.first == std::round(p.first));
                QCOMPARE(p.second, p.first * p.first);
                // Strictly rising x means the points are sorted and hold no duplicate. Starting
                // from minus infinity lets any finite first point pass.
                QVERIFY(p.first > last);
                last = p.first;
            }
        }
    }
};

WS_TEST_GUILESS_MAIN(TestMotionIntervals)
#include "tst_MotionIntervals.moc"
