// Tests of the wrong answers made from a true answer and a seed: solution sets, interval lists, and
// numeric answers moved or scaled at random.
#include "TestMain.h"
#include "AnalysisChecks.h"

#include "Distractors.h"
#include "RandomShift.h"

#include "MMathList.h"
#include "MSolutionSet.h"

#include "MExpression.h"

#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// Builds the true answers from texts, so that exact values such as sqrt(2) can be written
// directly.
MSolutionSet SetOfTexts(std::initializer_list<const char*> values)
{
    MSolutionSet set;
    for (const char* v : values)
        set.AddSolution(Expr(v), 1);
    return set;
}

// Used for open ends of intervals. The expected texts show it as inf, and its negation as -inf.
MExpression Inf()
{
    return MExpression(MTerm(3, 1, 1));
}

// Each pair becomes one ordered pair, left end first, in the order given.
MMathList ListOf(std::initializer_list<std::pair<MExpression, MExpression>> intervals)
{
    MMathList list;
    for (const auto& in : intervals)
        list.Add(MMathObject(MOrderedPair(in.first, in.second)));
    return list;
}

// What the rules give for one end: 0 becomes 1, then times b for an even b, over b for an odd one.
double ScaledEnd(double v, int b)
{
    // Infinite ends are handed back before any scaling, so an unbounded interval stays unbounded.
    if (std::isinf(v))
        return v;
    // Zero would stay zero under any factor and the wrong answer would equal the true one, so it
    // is replaced by 1 first.
    if (v == 0)
        v = 1;
    // With b = 4 the end -1 becomes -4, with b = 3 it becomes -1/3. With b = 1 a nonzero end keeps
    // its value.
    return b % 2 == 0 ? v * b : v / b;
}

} // namespace

class TestDistractors : public QObject
{
    Q_OBJECT

private slots:
    void solutionSets_data()
    {
        QTest::addColumn<QStringList>("truth");
        QTest::addColumn<int>("seed");
        QTest::addColumn<QString>("wrong");
        // The factor is seed % 5 + 1. Seed 302 gives 3, which is odd and divides; 303 gives 4,
        // which is even and multiplies; 305 gives 1, which changes nothing but a zero.
        QTest::newRow("302 divides by 3") << QStringList{"-1", "2"} << 302 << "-0.333333 0.666667";
        QTest::newRow("303 multiplies by 4") << QStringList{"-1", "2"} << 303 << "-4 8";
        QTest::newRow("305 keeps the values") << QStringList{"-1", "2"} << 305 << "-1 2";
        QTest::newRow("0 scales from 1") << QStringList{"0", "3"} << 306 << "2 6";
        // Under seed 305 the zero becomes 1 and meets the 1 already there, so the set ends with
        // one value.
        QTest::newRow("equal results merge") << QStringList{"0", "1"} << 305 << "1";
        // Nothing can be scaled in an empty truth, so a single number k taken from the seed is
        // given: 4 for 304 and 0 for 306.
        QTest::newRow("empty truth, 304") << QStringList{} << 304 << "4";
        QTest::newRow("empty truth, 306: k = 0") << QStringList{} << 306 << "0";
        QTest::newRow("301 adds nothing") << QStringList{"-1", "2"} << 301 << "";
        QTest::newRow("301 adds nothing to an empty truth") << QStringList{} << 301 << "";
    }
    void solutionSets()
    {
        QFETCH(QStringList, truth);
        QFETCH(int, seed);
        QFETCH(QString, wrong);
        MSolutionSet set;
        for (const QString& v : truth)
            set.AddSolution(Expr(qPrintable(v)), 1);
        MSolutionSet out;
        DistractorSolutionSet(set, seed, &out);
        QCOMPARE(ValuesText(out), wrong);
        // A null output has to be accepted; there is no result to look at.
        DistractorSolutionSet(set, seed, nullptr);
    }

    // Every seed from 301 on follows the rules: 301 nothing, otherwise the values scaled by the seed's
    // factor, added to what out held.
    void solutionSetRulesForEverySeed()
    {
        const MSolutionSet truth = SetOfTexts({"-3", "0", "1/2", "sqrt(2)"});
        // The numeric twin of the texts above. The two lists must be changed together.
        const double values[] = {-3, 0, 0.5, std::sqrt(2.0)};
        for (int seed = 301; seed < 301 + PropertyCount(60); ++seed) {
            MSolutionSet out;
            // Shows that results are added to the set and do not replace it. No scaled value can
            // collide with 100, as the largest size reached is 3 * 4 = 12.
            out.AddSolution(MExpression(100), 1);
            DistractorSolutionSet(truth, seed, &out);
            const std::vector<double> got = ReadValues(out);
            QCOMPARE(got.front(), 100.0);
            if (seed == 301) {
                QCOMPARE(int(got.size()), 1);
                continue;
            }
            const int b = seed % 5 + 1;
            // Both sides are rounded to nine decimals, so that values differing only by
            // floating-point noise compare equal as set members.
            std::set<double> expected;
            for (double v : values)
                expected.insert(std::round(ScaledEnd(v, b) * 1e9) / 1e9);
            std::set<double> actual;
            // Starts at 1 to skip the 100 put in beforehand.
            for (size_t i = 1; i < got.size(); ++i)
                actual.insert(std::round(got[i] * 1e9) / 1e9);
            QCOMPARE(actual, expected);
            // The sets hide repeats, so the plain count is compared as well. The extra one is the
            // 100.
            QCOMPARE(got.size(), expected.size() + 1);
        }
    }

    void intervalLists_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Seed 301 only exchanges the lists. Its factor would be 2, but the ends stay as they are.
        QTest::newRow("301 exchanges") << 301 << "(-1, 1)" << "(-inf, -1) (1, inf)";
        // 302 is even, so the lists change places, and its factor 3 divides: the -1 and 1 of the
        // second list turn up in the first output as -1/3 and 1/3. 303 is odd, so the lists stay
        // put, and its factor 4 multiplies.
        QTest::newRow("302 exchanges and divides") << 302 << "(-0.333333, 0.333333)" << "(-inf, -0.333333) (0.333333, inf)";
        QTest::newRow("303 multiplies") << 303 << "(-inf, -4) (4, inf)" << "(-4, 4)";
    }
    void intervalLists()
    {
        QFETCH(int, seed);
        QFETCH(QString, a);
        QFETCH(QString, b);
        const MMathList up = ListOf({{-Inf(), MExpression(-1)}, {MExpression(1), Inf()}});
        const MMathList down = ListOf({{MExpression(-1), MExpression(1)}});
        MMathList trueA(up), trueB(down), outA, outB;
        DistractorIntervalLists(&trueA, &trueB, &outA, &outB, seed);
        QCOMPARE(PairsText(outA), a);
        QCOMPARE(PairsText(outB), b);
    }

    void singleIntervalIsSplitAtK()
    {
        // One interval over the whole line cannot be told from its exchanged or scaled form by its
        // ends, so it is cut at k, which is 4 for this seed.
        MMathList trueA = ListOf({{-Inf(), Inf()}}), trueB, outA, outB;
        DistractorIntervalLists(&trueA, &trueB, &outA, &outB, 304);
        QCOMPARE(PairsText(outA), QString("(-inf, 4)"));
        QCOMPARE(PairsText(outB), QString("(4, inf)"));
        // The single interval may be in either list.
        MMathList outC, outD;
        // The left part goes to the first output here too, although the interval now comes from
        // the second list.
        DistractorIntervalLists(&trueB, &trueA, &outC, &outD, 305);
        QCOMPARE(PairsText(outC), QString("(-inf, 5)"));
        QCOMPARE(PairsText(outD), QString("(5, inf)"));
    }

    void endZeroScalesFromOne()
    {
        // Two intervals, so the split at k does not apply. Seed 306 gives the factor 2: 0 becomes
        // 1 and then 2, the 2 becomes 4, and infinity stays.
        MMathList trueA = ListOf({{MExpression(0), MExpression(2)}, {MExpression(2), Inf()}}), trueB, outA, outB;
        DistractorIntervalLists(&trueA, &trueB, &outA, &outB, 306);
        // Seed 306 is even: the lists exchange.
        QCOMPARE(PairsText(outB), QString("(2, 4) (4, inf)"));
        // The empty second list is exchanged into the first output, which therefore stays empty.
        QCOMPARE(outA.GetCount(), 0);
    }

    // 301 exchanges; otherwise every interval is scaled end by end into the list the seed's parity says.
    void intervalRulesForEverySeed()
    {
        // The ends cover what the scaling treats differently: infinity, zero, a negative number
        // and a fraction.
        const MMathList up = ListOf({{-Inf(), MExpression(-2)}, {MExpression(0), Expr("3/2")}});
        const MMathList down = ListOf({{MExpression(-2), MExpression(0)}, {Expr("3/2"), Inf()}});
        for (int seed = 301; seed < 301 + PropertyCount(60); ++seed) {
            MMathList a(up), b(down), outA, outB;
            DistractorIntervalLists(&a, &b, &outA, &outB, seed);
            if (seed == 301) {
                QCOMPARE(PairsText(outA), PairsText(down));
                QCOMPARE(PairsText(outB), PairsText(up));
                continue;
            }
            // Two separate parities are at work. The factor's decides between multiplying and
            // dividing, the seed's decides which output a list goes to. Seed 302 divides by 3 and
            // exchanges, seed 303 multiplies by 4 and does not.
            const int factor = seed % 5 + 1;
            const bool exchange = seed % 2 == 0;
            // Builds the expected text in the format of PairsText: pairs in brackets, separated by
            // one space.
            auto expect = [&](const MMathList& from) {
                QStringList parts;
                for (const auto& p : ReadPairs(from))
                    parts << QString("(%1, %2)").arg(NumberText(ScaledEnd(p.first, factor)),
                                                     NumberText(ScaledEnd(p.second, factor)));
                return parts.join(' ');
            };
            QCOMPARE(PairsText(exchange ? outB : outA), expect(up));
            QCOMPARE(PairsText(exchange ? outA : outB), expect(down));
            // The true lists are untouched.
            QCOMPARE(PairsText(a), PairsText(up));
        }
    }

    void intervalListsWithOddInput()
    {
        MMathList a = ListOf({{MExpression(1), MExpression(2)}}), b;
        // An element that is no ordered pair is not counted as an interval. The list still holds a
        // single interval and is split, here at 3, so the ends 1 and 2 do not appear.
        a.Add(MMathObject(Expr("x")));
        MMathList outA, outB;
        DistractorIntervalLists(&a, &b, &outA, &outB, 303);
        QCOMPARE(PairsText(outA), QString("(-inf, 3)"));
        // The output may be the input itself.
        MMathList c = ListOf({{MExpression(1), MExpression(2)}}), d = ListOf({{MExpression(2), MExpression(3)}});
        // With outputs that are also the inputs, the routine must have read both lists before it
        // writes either. Otherwise the exchange would lose one of them.
        DistractorIntervalLists(&c, &d, &c, &d, 301);
        QCOMPARE(PairsText(c), QString("(2, 3)"));
        QCOMPARE(PairsText(d), QString("(1, 2)"));
        // A null first list has to be accepted without a result to check.
        DistractorIntervalLists(nullptr, &d, &c, &d, 302);
    }

    void shiftOrScaleOutcomes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("outcomes");
        // In pairs the outcomes are 5 less and plus 1, 2 and 1/2, then 5 times 2 and 3, then 5
        // plus and less 1/3.
        QTest::newRow("5") << "5" << QStringList{"4", "6", "3", "7", "9/2", "11/2", "10", "15", "16/3", "14/3"};
        // Negative results appear without their sign: 1/2 - 2 = -3/2 is listed as 3/2. Several
        // outcomes then coincide, which the test allows for.
        QTest::newRow("1/2") << "1/2" << QStringList{"1/2", "3/2", "3/2", "5/2", "0", "1", "1", "3/2", "5/6", "1/6"};
        QTest::newRow("0") << "0" << QStringList{"1", "1", "2", "2", "1/2", "1/2", "0", "0", "1/3", "1/3"};
        QTest::newRow("-4") << "-4" << QStringList{"5", "3", "6", "2", "9/2", "7/2", "8", "12", "11/3", "13/3"};
    }
    void shiftOrScaleOutcomes()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, outcomes);
        std::vector<double> allowed;
        for (const QString& o : outcomes)
            allowed.push_back(ReadEnd(Expr(qPrintable(o))));
        std::set<double> seen;
        const int n = PropertyCount(400);
        for (int i = 0; i < n; ++i) {
            // A separate seed for each draw, so a failing one can be repeated without those before
            // it.
            srand(unsigned(i) * 2654435761u + 1u);
            MExpression v = Expr(qPrintable(value));
            RandomShiftOrScale(&v, 0);
            const double got = ReadEnd(v);
            QVERIFY2(got >= 0, v.ToText().GetString());
            bool found = false;
            // The exact fractions are compared with a small tolerance, because both sides are read
            // as floating-point numbers.
            for (double a : allowed)
                found = found || std::fabs(a - got) < 1e-12;
            QVERIFY2(found, v.ToText().GetString());
            seen.insert(std::round(got * 1e9) / 1e9);
        }
        // Removes coinciding outcomes: for the value 0 the ten entries shrink to 0, 1/3, 1/2, 1
        // and 2.
        std::set<double> distinct;
        for (double a : allowed)
            distinct.insert(std::round(a * 1e9) / 1e9);
        // Equality asks for more than allowed results: every outcome must also have been drawn at
        // least once. Far fewer draws could fail here without any wrong value.
        QCOMPARE(seen, distinct);
        RandomShiftOrScale(nullptr, 0);
    }

    void shiftOrScaleKeepsSymbols()
    {
        srand(3);
        // A multiple of pi is not a plain number, so this checks that the change still leaves
        // something that evaluates. None of the shifts listed above is as large as 2pi, so the
        // result has to be positive.
        MExpression v = Expr("2pi");
        RandomShiftOrScale(&v, 0);
        double got = 0;
        QVERIFY(v.Evaluate(got, 0, 0) && got > 0);
    }
};

WS_TEST_GUILESS_MAIN(TestDistractors)
#include "tst_Distractors.moc"
