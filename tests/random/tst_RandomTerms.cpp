// Tests of the random building blocks: letters and numbers of a kind, coefficients, exponents, power
// terms, outer functions, term sums and tests, question letters, fingerprints, numeric comparisons and
// derivative answer equations. Random results are checked as properties over fixed lists of seeds.
#include "TestMain.h"
#include "AnalysisChecks.h"
#include "SeededChecks.h"
#include "DerivativeAnswers.h"
#include "LettersAndFingerprints.h"
#include "NumericComparisons.h"
#include "RandomLettersAndNumbers.h"
#include "RandomTerms.h"
#include "TermLists.h"

#include "MEquation.h"
#include "MMathList.h"

#include "MEvaluation.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "NumberHelpers.h"

#include "CString.h"
#include "MLogFile.h"

#include "PropertyScale.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

// Runs body(seed) once per seed of a fixed list.
template <class Body>
void ForTermSeeds(int baseCount, Body body)
{
    const int n = PropertyCount(baseCount);
    for (int i = 0; i < n; ++i) {
        // The seeds are 17, 7936, 15855 and so on. Each one is set just before its body runs, so
        // the draws of one case cannot shift those of the next.
        const unsigned seed = 7919u * unsigned(i) + 17u;
        srand(seed);
        body(seed);
    }
}

// The integers of a quotient node of two integer leaves.
bool QuotientParts(const MExpression& e, int& numerator, int& denominator)
{
    // The node type is tested first, so the children are read only on a quotient. Both outputs are
    // meaningful only when the result is true; numerator may already be written when the
    // denominator turns out not to be an integer.
    return e.GetNodeType() == NodeQuotient && e.GetChild(0)->GetIntegerConstant(numerator)
           && e.GetChild(1)->GetIntegerConstant(denominator);
}

// The left side of the one equation of an answer row.
MExpression AnswerLeft(const MMathList& list)
{
    // Anything but a single equation gives the expression "?" instead of a null pointer, so the
    // node type checks of the caller fail with a readable message.
    const MEquation* equation = list.GetCount() == 1 ? list.GetSingleEquation() : nullptr;
    return equation ? equation->GetLeft() : MExpression(CString("?"));
}

} // namespace

// Most tests draw repeatedly and check what must hold for each draw, then use sets and counters
// gathered over the seeds to show that every expected outcome really occurs. Bounds that admit no
// fitting value get checks of their own, because the builders must return even then.
class tst_RandomTerms : public QObject
{
    Q_OBJECT

private slots:
    // ---- letters and numbers of a kind
    void variableLetters()
    {
        std::set<char> fromDefault, fromGiven;
        ForTermSeeds(200, [&](unsigned seed) {
            fromDefault.insert(RandomVariableLetter(seed % 2 ? "" : nullptr));
            fromGiven.insert(RandomVariableLetter("ab"));
        });
        // Comparing the whole set shows two things at once: no letter outside the given ones is
        // drawn, and each given one is drawn at some point.
        QCOMPARE(fromGiven, (std::set<char>{'a', 'b'}));
        for (char c : fromDefault)
            QVERIFY(CString("xnabmkvrp").FindChar(c) >= 0);
        // Not all nine default letters have to turn up in a limited number of draws, so only x, n
        // and a total of six different letters are required.
        QVERIFY(fromDefault.count('x') && fromDefault.count('n') && fromDefault.size() >= 6);
        srand(5);
        const MExpression v = RandomVariableExpression("q");
        QVERIFY(v.IsEqual(MExpression(MTerm('q', 1))));
    }

    void integersAndDecimals()
    {
        ForTermSeeds(300, [&](unsigned seed) {
            // After the bounds come the flag that rules out zero and a value to avoid. From 0 to 5
            // without 0 and 3, the possible results are 1, 2, 4 and 5.
            const double i = ValueOf(RandomNumberExpression(RandomNumberInteger, 0, 5, true, 3, 0, 0));
            QVERIFY2(IsWhole(i) && i >= 1 && i <= 5 && i != 3, qPrintable(QString::number(seed)));
            const double d = ValueOf(RandomNumberExpression(RandomNumberDecimal, -2, 3, true, 0, 0, 2));
            QVERIFY(d >= -2 && d <= 3 && d != 0 && IsWhole(d * 100));
            // The last argument is the number of decimals. With 2, a hundredfold value is whole;
            // with 0, up to three decimals may appear, so the check uses a factor of 1000.
            const double free = ValueOf(RandomNumberExpression(RandomNumberDecimal, 1, 2, true, 0, 0, 0));
            QVERIFY(free >= 1 && free <= 2 && IsWhole(free * 1000));
        });
        // An unknown kind is answered with the fixed value -99 and not with a random number.
        QCOMPARE(ValueOf(RandomNumberExpression(77, 1, 5, false, 0, 0, 0)), -99.0);
        // Bounds that leave only the excluded value still return.
        QCOMPARE(ValueOf(RandomNumberExpression(RandomNumberInteger, 4, 4, false, 4, 0, 0)), 4.0);
        // Here the only value in range is also the excluded one, so the test asks for nothing more
        // than that the call returns a finite number.
        QVERIFY(std::isfinite(ValueOf(RandomNumberExpression(RandomNumberDecimal, 1, 1, true, 1, 0, 1))));
    }

    void fractionsAndMixedNumbers()
    {
        int wholes = 0;
        ForTermSeeds(300, [&](unsigned seed) {
            const double f = ValueOf(RandomNumberExpression(RandomNumberFraction, 1, 9, true, 0, 4, 0));
            // A fraction over 4 with an odd numerator, or the rare plain integer.
            QVERIFY2(IsWhole(f) || (IsWhole(f * 4) && int(std::lround(f * 4)) % 2 != 0),
                     qPrintable(QString("%1: %2").arg(seed).arg(f)));
            // Counts the draws that came out as plain integers. They are allowed but must stay
            // below a quarter of all draws, which is fewer than 75 for 300 seeds.
            wholes += IsWhole(f);
            const MExpression m = RandomNumberExpression(RandomNumberMixed, 1, 9, true, 0, 0, 0);
            QVERIFY(std::isfinite(ValueOf(m)));
            const MExpression either = RandomNumberExpression(RandomNumberMixedOrFraction, -4, 8, true, 0, 0, 0);
            QVERIFY(std::isfinite(ValueOf(either)));
        });
        QVERIFY(wholes < PropertyCount(300) / 4);
    }

    // ---- coefficients
    void integerCoefficientsFavourPositives()
    {
        int positive = 0;
        const int n = PropertyCount(400);
        ForTermSeeds(400, [&](unsigned) {
            MExpression c;
            RandomCoefficientOfKind(1, -5, 5, &c);
            const double v = ValueOf(c);
            QVERIFY(IsWhole(v) && v != 0 && v >= -5 && v <= 5);
            positive += v > 0;
        });
        // The share of positives must lie between 66 and 84 percent. With 400 draws that is 265 to
        // 335, so an even choice of sign, with about 200 positives, would fail.
        QVERIFY2(positive > n * 0.66 && positive < n * 0.84, qPrintable(QString::number(positive)));
    }

    void fractionCoefficients()
    {
        ForTermSeeds(150, [&](unsigned) {
            MExpression c;
            RandomCoefficientOfKind(2, 1, 6, &c);
            QVERIFY2(!c.IsInteger() && std::isfinite(ValueOf(c)), c.ToText().GetString());
            // The range [1, 1] is a special case: the result is the value 1, whereas [1, 6] must
            // never give an integer.
            RandomCoefficientOfKind(2, 1, 1, &c);
            QCOMPARE(ValueOf(c), 1.0);
        });
        // [2, 2] admits no fraction that is not an integer: the call still returns a fraction.
        MExpression c;
        RandomCoefficientOfKind(2, 2, 2, &c);
        QVERIFY(!c.IsInteger() && std::isfinite(ValueOf(c)));
    }

    void decimalAndLetterCoefficients()
    {
        ForTermSeeds(100, [&](unsigned) {
            MExpression c;
            RandomCoefficientOfKind(3, -3, 3, &c);
            const double v = ValueOf(c);
            QVERIFY(v != 0 && v >= -3 && v <= 3 && IsWhole(v * 100));
            RandomCoefficientOfKind(5, 2, 4, &c);
            const char letter = c.SoleVariable();
            QVERIFY2(letter == 'a' || letter == 'b' || letter == 'c', c.ToText().GetString());
            // An unlisted kind behaves like the integer kind and still avoids zero.
            RandomCoefficientOfKind(99, -2, 2, &c);
            QVERIFY(IsWhole(ValueOf(c)) && ValueOf(c) != 0);
        });
    }

    void squareRootCoefficients()
    {
        std::set<int> radicands;
        ForTermSeeds(200, [&](unsigned) {
            MExpression c;
            RandomCoefficientOfKind(4, -9, 8, &c);
            int n = 0;
            QVERIFY(c.GetNodeType() == NodeRoot && c.GetChild(1)->GetIntegerConstant(n));
            radicands.insert(n);
        });
        // From the bounds -9 to 8 only 2, 3, 5, 6 and 7 may come out. The square 4 and the 8 with
        // its square factor 4 are left out, and so is every negative number.
        QCOMPARE(radicands, (std::set<int>{2, 3, 5, 6, 7}));
        MExpression c;
        // No usable radicand lies between 0 and 1, yet the result must still be a root node.
        RandomCoefficientOfKind(4, 0, 1, &c);
        QCOMPARE(c.GetNodeType(), int32_t(NodeRoot));
    }

    void boundedRedrawsWarnInTheLog()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("debug.log");
        MLogFile log(CString(path.toUtf8().constData()), 1, 0);
        // The log object is local while the current log is global, so it has to be reset to null
        // before this function ends; otherwise later warnings would go to a destroyed object.
        MLogFile::SetCurrent(&log);
        MExpression c, e;
        RandomCoefficientOfKind(2, 2, 2, &c);
        RandomExponentOfKind(8, 0, 0, &e, nullptr);
        MLogFile::SetCurrent(nullptr);
        // The file is read while log is still in scope, so the warning has to be on disk without
        // waiting for the log object to be destroyed.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("(W) RandomCoefficientOfKind: no fitting value"), text.constData());
        QVERIFY(std::isfinite(ValueOf(c)) && std::isfinite(ValueOf(e)));
    }

    // ---- exponents
    void fixedExponents_data()
    {
        // Each row uses bounds or a kind that leaves no choice, so the exponent is the same for
        // every seed: the bounds 7 and 7 give 2/3, and kind 6 gives 0 whatever the bounds are.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<double>("value");
        QTest::newRow("fraction 7 7") << 4 << 7 << 7 << 2.0 / 3;
        QTest::newRow("fraction 9 9") << 4 << 9 << 9 << 0.5;
        QTest::newRow("fraction 5 5") << 4 << 5 << 5 << 0.2;
        QTest::newRow("one and a half") << 9 << 0 << 2 << 1.5;
        QTest::newRow("zero") << 6 << 3 << 9 << 0.0;
        QTest::newRow("no coprime pair") << 4 << -1 << 1 << 0.5;
        QTest::newRow("radical power, high 1") << 9 << 0 << 1 << 1.5;
    }
    void fixedExponents()
    {
        QFETCH(int, kind);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(double, value);
        ForTermSeeds(20, [&](unsigned) {
            // Both outputs start at 99. The exponent must be overwritten, while r must still be 99
            // afterwards, because these kinds do not use the second output.
            MExpression e(99), r(99);
            RandomExponentOfKind(kind, low, high, &e, &r);
            QVERIFY(std::fabs(ValueOf(e) - value) < 1e-12);
            QVERIFY(r.IsEqual(MExpression(99)));
        });
    }

    void fractionExponentsAreCoprime()
    {
        ForTermSeeds(200, [&](unsigned) {
            MExpression e;
            RandomExponentOfKind(4, 1, 6, &e, nullptr);
            int n = 0, d = 0;
            QVERIFY(QuotientParts(e, n, d));
            // The fraction must be in lowest terms and not an integer: 2/3 passes, while 4/6 fails
            // on its common divisor 2 and 3/1 on its denominator.
            QVERIFY(d != 1 && d != -1 && n != d && Gcd(n, d) == 1);
            // Kind 2 turns positive bounds into negative exponents: 1 to 4 means -4 to -1.
            RandomExponentOfKind(2, 1, 4, &e, nullptr);
            QVERIFY(ValueOf(e) <= -1 && ValueOf(e) >= -4);
            RandomExponentOfKind(8, 0, 7, &e, nullptr);
            QVERIFY(ValueOf(e) > 1 && !IsWhole(ValueOf(e)));
            // Kind 9 stays strictly between 1 and 2, while kind 8 above may be any non-integer
            // above 1. Neither needs the second output, so null is passed.
            RandomExponentOfKind(9, 0, 7, &e, nullptr);
            QVERIFY(ValueOf(e) > 1 && ValueOf(e) < 2);
            RandomExponentOfKind(7, 1, 3, &e, nullptr);
            QVERIFY(e.SoleVariable() >= 'a' && e.SoleVariable() <= 'c');
        });
    }

    void radicalExponents()
    {
        // The pairs are the power m and the root index n of a radical. With bounds 2 to 6 the
        // index is 4, 5 or 6, and the equality after the loop demands exactly these six pairs, so
        // 4/5 or 5/6 would fail the test.
        const std::set<std::pair<int, int>> allowed{{1, 4}, {3, 4}, {1, 5}, {2, 5}, {3, 5}, {1, 6}};
        std::set<std::pair<int, int>> seen;
        ForTermSeeds(300, [&](unsigned) {
            MExpression m, n;
            RandomExponentOfKind(5, 2, 6, &m, &n);
            int a = 0, b = 0;
            QVERIFY(m.GetIntegerConstant(a) && n.GetIntegerConstant(b));
            seen.insert({a, b});
        });
        QCOMPARE(seen, allowed);
        MExpression m, n;
        RandomExponentOfKind(5, 4, 4, &m, &n);
        QCOMPARE(ValueOf(n), 4.0);
        // Bounds below the smallest root index give the index 2, so the result is still a proper
        // root.
        RandomExponentOfKind(5, 0, 1, &m, &n);
        QCOMPARE(ValueOf(n), 2.0);
        // m is preset so that the next call can show that kind 10 leaves it untouched.
        m = MExpression(7);
        RandomExponentOfKind(10, 1, 5, &m, &n);
        QCOMPARE(ValueOf(m), 7.0);
    }

    // ---- power terms
    void powerTermForms()
    {
        ForTermSeeds(60, [&](unsigned) {
            MExpression t;
            // After the kinds come the bounds 1 to 5 for the exponent and 2 to 9 for the
            // coefficient. Kind 6 ignores the exponent, so the term has no variable and its value
            // is the coefficient, at least 2.
            RandomPowerTerm(6, 1, 1, 5, 2, 9, X(), &t, nullptr);
            QVERIFY(t.GetNodeType() == NodeTerm && t.SoleVariable() == 0 && ValueOf(t) >= 2);

            // C / x^2: a quotient whose value at 2 is C / 4.
            RandomPowerTerm(3, 1, 2, 2, 2, 9, X(), &t, nullptr);
            QVERIFY2(t.GetNodeType() == NodeQuotient, t.ToText().GetString());
            double at2 = 0, at1 = 0;
            QVERIFY(t.Evaluate(at2, 'x', 2) && t.Evaluate(at1, 'x', 1));
            // For C/x^2 the value at 1 is C and at 2 it is C/4, so four times the second value
            // must equal the first. This fixes the exponent without knowing C.
            QVERIFY(std::fabs(at2 * 4 - at1) < 1e-9);

            // C times the cube root of x, no power inside the root.
            RandomPowerTerm(5, 1, 3, 3, 2, 9, X(), &t, nullptr);
            MExpression root;
            QVERIFY(t.FindNodeOfType(NodeRoot, root, true));
            // Child 0 of a root is its index and child 1 the radicand. The bounds 3 and 3
            // therefore fix the index, and the radicand must be the bare x.
            QVERIFY(root.GetChild(0)->EqualsInteger(3) && root.GetChild(1)->IsEqual(X()));

            RandomPowerTerm(1, 1, 2, 4, 1, 5, X(), &t, nullptr);
            double v = 0;
            // At x = 1 every power of x is 1, so the value is the coefficient itself and must lie
            // in its bounds 1 to 5.
            QVERIFY(t.Evaluate(v, 'x', 1) && v >= 1 && v <= 5);

            MExpression y(MTerm('y', 1));
            RandomPowerTerm(1, 1, 1, 3, 1, 5, X(), &t, &y);
            QVERIFY(t.HasVariable('x') && t.HasVariable('y'));
        });
    }

    // ---- outer functions
    void outerFunctions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::newRow("reciprocal") << 3 << int(NodeQuotient);
        QTest::newRow("root") << 5 << int(NodeRoot);
        QTest::newRow("sin") << 6 << int(NodeSin);
        QTest::newRow("cot") << 11 << int(NodeCot);
        QTest::newRow("ln") << 12 << int(NodeLog);
        QTest::newRow("e to") << 13 << int(NodePower);
        QTest::newRow("log") << 14 << int(NodeLog);
        QTest::newRow("base to") << 15 << int(NodePower);
        QTest::newRow("arcsin") << 16 << int(NodeArcSin);
        QTest::newRow("arccot") << 21 << int(NodeArcCot);
        QTest::newRow("power 0") << 22 << int(NodePower);
    }
    void outerFunctions()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        srand(11);
        MExpression inner = Expr("x+1");
        MExpression base(2);
        // The expression is wrapped in place: inner is the argument on entry and the whole
        // function on return. That is why the checks below build x+1 afresh to compare with.
        WrapInOuterFunction(kind, 2, 4, &inner, &base);
        QCOMPARE(inner.GetNodeType(), int32_t(type));
        double v = 0;
        if (kind == 3) {
            QVERIFY(inner.GetChild(0)->EqualsInteger(1) && inner.GetChild(1)->IsEqual(Expr("x+1")));
        } else if (kind == 22) {
            QVERIFY(inner.GetChild(1)->EqualsInteger(0));
        } else if (kind == 15) {
            // With base 2 the result is 2^(x+1), which is 4 at x = 1.
            QVERIFY(inner.Evaluate(v, 'x', 1) && std::fabs(v - 4) < 1e-12);
        }
    }

    void outerPowersAvoidTheFirstPower()
    {
        MExpression same = Expr("x+1");
        // An exponent that can only be 1 leaves the expression as it was, with no power node
        // around it.
        WrapInOuterFunction(1, 1, 1, &same, nullptr);
        QVERIFY(same.IsIdentical(Expr("x+1")));
        ForTermSeeds(100, [&](unsigned) {
            MExpression inner = X();
            // The bounds 1 and 2 leave only 2, since an exponent of 1 is skipped; each seed must
            // therefore give x squared.
            WrapInOuterFunction(1, 1, 2, &inner, nullptr);
            QVERIFY(inner.GetNodeType() == NodePower && inner.GetChild(1)->EqualsInteger(2));
            inner = X();
            WrapInOuterFunction(4, 1, 3, &inner, nullptr);
            QVERIFY(inner.GetNodeType() == NodePower && !IsWhole(ValueOf(*inner.GetChild(1))));
        });
        // Bounds that only give the exponent 1 still return a power other than 1.
        MExpression inner = X();
        WrapInOuterFunction(2, -1, -1, &inner, nullptr);
        QVERIFY(inner.GetNodeType() == NodePower && !inner.GetChild(1)->EqualsInteger(1));
        // The base may be the inner expression itself.
        inner = X();
        WrapInOuterFunction(15, 0, 0, &inner, &inner);
        double v = 0;
        // Inner and base are the same object, so the result has to be x^x, which is 2^2 = 4 at x =
        // 2. Overwriting the inner expression before reading the base would break this.
        QVERIFY(inner.Evaluate(v, 'x', 2) && std::fabs(v - 4) < 1e-12);
    }

    // ---- term sums and tests
    void sumsInFallingDegree()
    {
        MExpression terms[3] = {MExpression(3), Expr("x^3"), Expr("5x")};
        MExpression sum;
        int count = 3;
        // The array is reordered in place and count is both input and output, so count has to be
        // set again before each call.
        SumTermsByDegree(terms, &sum, &count, 0, 0, 0);
        QCOMPARE(count, 3);
        QVERIFY(terms[0].IsEqual(Expr("x^3")) && terms[1].IsEqual(Expr("5x")) && terms[2].IsEqual(MExpression(3)));
        QVERIFY(sum.IsIdentical((Expr("x^3") + Expr("5x")) + MExpression(3)));

        MExpression like[4] = {Expr("x^2"), MExpression(4), MExpression(-2), Expr("1/x")};
        count = 4;
        SumTermsByDegree(like, &sum, &count, 0, 0, 0);
        QCOMPARE(count, 3);
        double v = 0;
        // The value 6 is 1 + 4 + 1: of the two constants only the 4 is kept and the -2 is dropped.
        // Adding like terms together would give 4.
        QVERIFY(sum.Evaluate(v, 'x', 1) && std::fabs(v - 6) < 1e-12);

        MExpression zero[3] = {Expr("x"), MExpression(0), MExpression(2)};
        count = 3;
        SumTermsByDegree(zero, &sum, &count, 0, 1, 0);
        // The count stays 3 although the zero does not appear in the written sum x + 2.
        QCOMPARE(count, 3);
        QVERIFY(sum.IsIdentical(Expr("x") + MExpression(2)));

        MExpression negative[2] = {MExpression(1), Expr("-3x^2")};
        count = 2;
        SumTermsByDegree(negative, &sum, &count, 1, 0, 0);
        // With the fourth argument 1 the minus sign of -3x^2 does not reduce the sum: at x = 1 the
        // result is 3 + 1 = 4, where a plain sum would give -2.
        QVERIFY(sum.Evaluate(v, 'x', 1) && std::fabs(v - 4) < 1e-12);
    }

    void likeTermsByDegree()
    {
        const MExpression a = Expr("3x^2"), b = Expr("x"), c = Expr("5y"), d = Expr("7x^2");
        QCOMPARE(AnyTwoOfFourHaveSameDegrees(a, b, c, d, '0', '0'), 1);
        // With the letters x and y the degree in each letter must match, so 3x^2 and 7x^2 are
        // alike. With '0' the total degree decides, which is why x and 5y match in one call below
        // and not in the other.
        QCOMPARE(AnyTwoOfFourHaveSameDegrees(b, a, c, d, 'x', 'y'), 1);
        QCOMPARE(AnyTwoOfFourHaveSameDegrees(a, b, c, Expr("x^3"), 'x', 'y'), 0);
        QCOMPARE(AnyTwoOfThreeHaveSameDegrees(a, b, c, '0', '0'), 1); // x and 5y: degree 1 both
        QCOMPARE(AnyTwoOfThreeHaveSameDegrees(a, b, c, 'x', 'y'), 0);
        QCOMPARE(HaveSameDegrees(Expr("2xy"), Expr("5xy"), 'x', 'y'), 1);
        QCOMPARE(HaveSameDegrees(Expr("2xy"), Expr("5x^2"), 'x', 'y'), 0);
        // The total degree is 2 for both 2xy and 5x^2, so they match here; letter by letter they
        // are (1, 1) and (2, 0) and do not.
        QCOMPARE(HaveSameDegrees(Expr("2xy"), Expr("5x^2"), '0', 'y'), 1);
    }

    // Candidates are drawn into the next free slot; one whose degree repeats a kept term's is drawn over.
    void termsOfDistinctDegrees()
    {
        const MExpression candidates[] = {Expr("3x^2"), Expr("x^2"), Expr("5"), Expr("-x^2"), Expr("2"), Expr("x")};
        MExpression terms[3];
        std::vector<int> drawnInto;
        int next = 0;
        // The draw hands out the candidates in order and records the slot it was asked to fill, so
        // both the number of draws and the slots can be checked afterwards.
        auto draw = [&](int slot, MExpression& term) {
            drawnInto.push_back(slot);
            term = candidates[next++];
            return true;
        };
        QCOMPARE(DrawTermsOfDistinctDegrees(terms, 3, 100, draw), 3);
        QCOMPARE(next, 6);
        // 3x^2 fills slot 0; x^2 repeats its degree, so slot 1 is drawn again and takes 5; -x^2
        // and 2 repeat degrees 2 and 0, so slot 2 is drawn three times until x fits.
        QCOMPARE(drawnInto, (std::vector<int>{0, 1, 1, 2, 2, 2}));
        QVERIFY(terms[0].IsEqual(Expr("3x^2")) && terms[1].IsEqual(Expr("5")) && terms[2].IsEqual(Expr("x")));

        // The attempts run out, and a draw that fails ends the draws.
        next = 0;
        // Two attempts give 3x^2 and the repeated x^2, so only one term is kept. The result is the
        // number of kept terms, not of draws.
        QCOMPARE(DrawTermsOfDistinctDegrees(terms, 3, 2, draw), 1);
        QCOMPARE(next, 2);
        next = 0;
        // draw runs before the limit is tested, so the failing third draw is still counted in
        // next. Its candidate 5 would have fitted, but it is not kept because the draw reported
        // failure.
        auto failing = [&](int slot, MExpression& term) { return draw(slot, term) && next < 3; };
        QCOMPARE(DrawTermsOfDistinctDegrees(terms, 3, 100, failing), 1);
        QCOMPARE(next, 3);
    }

    void drawnTermCounts()
    {
        QCOMPARE(DrawnTermCount(0), 1);
        QCOMPARE(DrawnTermCount(2), 3);
        // Large arguments are cut to 3 terms, and 0 gives one term. The argument 3 is different:
        // it asks for a random count from 1 to 3.
        QCOMPARE(DrawnTermCount(7), 3);
        std::set<int> drawn;
        ForTermSeeds(60, [&](unsigned) { drawn.insert(DrawnTermCount(3)); });
        QCOMPARE(drawn, (std::set<int>{1, 2, 3}));
    }

    void sharedFactors_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("shares");
        QTest::newRow("4 and 6") << "4" << "6" << 1;
        QTest::newRow("3 and 4") << "3" << "4" << 0;
        // A term of 1 or -1 counts as sharing a factor, although its greatest common divisor with
        // the other number is only 1. Callers that redraw on a shared factor will thus redraw for
        // these as well.
        QTest::newRow("5 and 1") << "5" << "1" << 1;
        QTest::newRow("7 and 7") << "7" << "7" << 1;
        QTest::newRow("3 and -1") << "3" << "-1" << 1;
        QTest::newRow("6x and 9x^2") << "6x" << "9x^2" << 1;
        QTest::newRow("6x and 5") << "6x" << "5" << 0;
    }
    void sharedFactors()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, shares);
        QCOMPARE(TermsShareFactor(Expr(a.toLatin1().constData()), Expr(b.toLatin1().constData())), shares);
    }

    void sharedFactorsOfLists()
    {
        const MExpression numerator[2] = {Expr("4x"), MExpression(6)};
        const MExpression denominator[2] = {Expr("2x"), MExpression(8)};
        const MExpression coprime[2] = {Expr("2x"), MExpression(3)};
        QCOMPARE(TermListsShareFactor(numerator, 2, denominator, 2), 1);
        // One matching pair is not enough: 2x shares the factor 2 with both 4x and 6, but the 3
        // breaks it for the lists as a whole. In the first call 2 divides all four terms.
        QCOMPARE(TermListsShareFactor(numerator, 2, coprime, 2), 0);
        QCOMPARE(TermListsShareFactor(numerator, 0, coprime, 2), 0);
    }

    // ---- letters, fingerprints, comparisons
    void questionLetters()
    {
        MExpression v;
        CString name;
        // The first argument chooses between function names such as f and a plain letter such as
        // y; the second switches from fixed to random letters.
        PickVariableAndFunctionLetters(1, 0, &v, &name);
        QVERIFY(v.IsEqual(X()) && name == "f");
        PickVariableAndFunctionLetters(0, 0, &v, &name);
        QVERIFY(v.IsEqual(X()) && name == "y");
        std::set<char> names;
        ForTermSeeds(200, [&](unsigned) {
            PickVariableAndFunctionLetters(1, 1, &v, &name);
            QVERIFY(CString("rstwx").FindChar(v.SoleVariable()) >= 0 && CString("fgh").FindChar(name.GetAt(0)) >= 0);
            PickVariableAndFunctionLetters(0, 1, &v, &name);
            QVERIFY(CString("rstx").FindChar(v.SoleVariable()) >= 0);
            QVERIFY(CString("fghrsty").FindChar(name.GetAt(0)) >= 0);
            // In this form the two letter lists overlap in r, s and t, so a clash is possible and
            // has to be ruled out. In the other form the lists have no letter in common.
            QVERIFY(name.GetAt(0) != v.SoleVariable());
            names.insert(name.GetAt(0));
        });
        QVERIFY(names.count('t') && names.count('f'));
    }

    void fingerprints_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("fingerprint");
        // The rows all fit 11 times the value at 2, cut towards zero: x^2+1 is 5 and gives 55,
        // -8.5 becomes -8 and gives -88, and 2/3 becomes 0. At the pole the value -999 is used,
        // which gives -10989.
        QTest::newRow("x^2 + 1") << "x^2+1" << 55;
        QTest::newRow("constant") << "4" << 44;
        QTest::newRow("pole at 2") << "1/(x-2)" << -10989;
        QTest::newRow("truncated") << "t/3" << 0;
        QTest::newRow("negative") << "-x^3-0.5" << -88;
    }
    void fingerprints()
    {
        QFETCH(QString, function);
        QFETCH(int, fingerprint);
        QCOMPARE(SampleValueFingerprint(Expr(function.toLatin1().constData())), fingerprint);
    }

    void numericComparisons()
    {
        // An exact fraction and a decimal of the same value must compare as equal, so the two
        // strict comparisons are false and the two with equality are true.
        const MExpression half(MNumber(1, 2, 0));
        const MExpression decimal(0.5);
        QVERIFY(IsNumericallyLessOrEqual(half, decimal));
        QVERIFY(IsNumericallyGreaterOrEqual(half, decimal));
        QVERIFY(!IsNumericallyLess(half, decimal));
        QVERIFY(!IsNumericallyGreater(half, decimal));
        QVERIFY(IsNumericallyLess(half, MExpression(1)));
        QVERIFY(IsNumericallyGreater(Expr("sqrt(2)"), half));
        // An operand without a number, such as 1/0 or a bare x, makes the comparison false. A
        // false result therefore does not imply that the opposite relation holds.
        QVERIFY(!IsNumericallyLess(MExpression(1) / MExpression(0), MExpression(5)));
        QVERIFY(!IsNumericallyLessOrEqual(X(), MExpression(5)));
        // The two bounds come first and the tested value last. The bounds themselves are excluded,
        // as the value 1 shows.
        QVERIFY(IsStrictlyBetween(MExpression(1), MExpression(3), Expr("sqrt(2)")));
        QVERIFY(!IsStrictlyBetween(MExpression(1), MExpression(3), MExpression(1)));
        QVERIFY(!IsStrictlyBetween(MExpression(1), MExpression(3), MExpression(4)));
    }

    // ---- derivative answers
    void derivativeLeftSides_data()
    {
        // The tens of the code give the order: 20 means second, 30 and 35 both mean third. Code 0
        // means first, and 12 the first derivative of the inverse function.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("prime");
        QTest::addColumn<int>("order");
        QTest::newRow("first, prime") << 0 << 1 << 1;
        QTest::newRow("third, prime") << 30 << 1 << 3;
        QTest::newRow("35 as 30, prime") << 35 << 1 << 3;
        QTest::newRow("second, Leibniz") << 20 << 0 << 2;
        QTest::newRow("third, Leibniz") << 30 << 0 << 3;
        QTest::newRow("inverse, prime") << 12 << 1 << 1;
        QTest::newRow("inverse, Leibniz") << 12 << 0 << 1;
    }
    void derivativeLeftSides()
    {
        QFETCH(int, code);
        QFETCH(int, prime);
        QFETCH(int, order);
        MMathList list;
        // The old entry has to be gone after the call: a listed code replaces the contents of the
        // list, despite the name of the function.
        list.Add(MMathObject("old"));
        AppendDerivativeEquation(code, prime, "f", X(), Expr("2x"), MExpression(0), &list);
        QCOMPARE(list.GetCount(), 1);
        const MExpression left = AnswerLeft(list);
        QVERIFY(list.GetSingleEquation()->GetRight().IsEqual(Expr("2x")));
        const MExpression* derivative = &left;
        if (prime) {
            // Prime notation puts an evaluation node around the derivative, so the Lagrange node
            // has to be unwrapped first. The pointer leads into the local copy left, which
            // outlives all the checks below.
            QCOMPARE(left.GetNodeType(), int32_t(NodeEvaluation));
            QCOMPARE(left.GetEvaluation()->GetKind(), 1);
            derivative = left.GetEvaluation()->GetExpression();
            QCOMPARE(derivative->GetNodeType(), int32_t(NodeLagrange));
        } else {
            QCOMPARE(left.GetNodeType(), int32_t(NodeLeibniz));
        }
        // Both notations share one layout: child 0 is the order and child 1 the function, so the
        // same checks serve for either.
        QVERIFY(derivative->GetChild(0)->EqualsInteger(order));
        const MExpression* function = derivative->GetChild(1);
        if (code == 12)
            QVERIFY(function->GetNodeType() == NodePower && function->GetChild(1)->EqualsInteger(-1));
        else
            QVERIFY(function->IsEqual(MExpression(MTerm('f', 1))));
    }

    void derivativeAtAPoint()
    {
        MMathList list;
        AppendDerivativeEquation(8001, 1, "g", X(), MExpression(6), MExpression(3), &list);
        MExpression left = AnswerLeft(list);
        QCOMPARE(left.GetNodeType(), int32_t(NodeEvaluation));
        QCOMPARE(left.GetEvaluation()->GetKind(), 1);
        QVERIFY(left.GetEvaluation()->GetExpression()->GetNodeType() == NodeLagrange);

        // The list still holds the answer of the first call. The count of 1 afterwards shows that
        // it was replaced and not extended.
        AppendDerivativeEquation(8001, 0, "y", X(), MExpression(6), MExpression(3), &list);
        QCOMPARE(list.GetCount(), 1);
        left = AnswerLeft(list);
        QCOMPARE(left.GetNodeType(), int32_t(NodeEvaluation));
        const MEvaluation* evaluation = left.GetEvaluation();
        QCOMPARE(evaluation->GetKind(), 2);
        QCOMPARE(evaluation->GetExpression()->GetNodeType(), int32_t(NodeLeibniz));
        // The condition x = 3 may stand in the lower or the upper row of the evaluation, so the
        // upper row is tried when the lower is missing, empty or of another type.
        const auto* row = dynamic_cast<const MMathList*>(evaluation->GetLowerRow());
        if (!row || row->GetCount() == 0)
            row = dynamic_cast<const MMathList*>(evaluation->GetUpperRow());
        QVERIFY(row && row->GetCount() == 1 && row->GetSingleEquation());
        QVERIFY(row->GetSingleEquation()->IsEqual(MEquation(X(), MExpression(3))));
    }

    void unlistedCodesWriteNothing()
    {
        MMathList list;
        list.Add(MMathObject("kept"));
        // Unlisted codes must leave the list entirely alone: they add nothing and, unlike listed
        // codes, do not clear it first.
        AppendDerivativeEquation(7, 1, "f", X(), Expr("2x"), MExpression(0), &list);
        AppendDerivativeEquation(150, 0, "f", X(), Expr("2x"), MExpression(0), &list);
        QCOMPARE(list.GetCount(), 1);
        QVERIFY(list.GetAt(0)->TextEquals("kept", true));
    }

    void equationSidesFromTerms()
    {
        std::set<std::pair<int, int>> fourSplits;
        int swapped = 0;
        ForTermSeeds(150, [&](unsigned) {
            // With powers of ten each term leaves its own trace in the value, so the number on a
            // side shows which terms it holds and with which sign.
            MExpression terms[4] = {MExpression(1), MExpression(10), MExpression(100), MExpression(1000)};
            MExpression left, right;
            SplitTermsIntoEquationSides(terms, &left, &right, 4);
            int l = int(std::lround(ValueOf(left))), r = int(std::lround(ValueOf(right)));
            // The two sides may come out exchanged, so they are put in order before they are
            // recorded, and the exchanges are counted for the check after the loop.
            if (l > r) {
                std::swap(l, r);
                ++swapped;
            }
            fourSplits.insert({l, r});

            MExpression three[3] = {MExpression(1), MExpression(10), MExpression(100)};
            SplitTermsIntoEquationSides(three, &left, &right, 3);
            const int sum = int(std::lround(ValueOf(left) + ValueOf(right)));
            // With three terms, 1 = -10 + 100 gives sides that add up to 91, and 1 + 10 = 100
            // gives 111. The total does not depend on which side is which.
            QVERIFY(sum == 111 || sum == 91);
        });
        // s = 1: 1 = (-10 + -100) + 1000; s = 2: 1 + 10 = -100 + 1000; s = 3: 1 + 10 + 100 = 1000.
        QCOMPARE(fourSplits, (std::set<std::pair<int, int>>{{1, 890}, {11, 900}, {111, 1000}}));
        QVERIFY(swapped > 0 && swapped < PropertyCount(150));

        MExpression one[1] = {MExpression(5)};
        MExpression left, right;
        SplitTermsIntoEquationSides(one, &left, &right, 1);
        // A single term may land on either side, so only the total is fixed.
        QCOMPARE(ValueOf(left) + ValueOf(right), 5.0);
    }

    void termGroups()
    {
        const MExpression four[4] = {MExpression(1), MExpression(10), MExpression(100), MExpression(1000)};
        MExpression a, b, c;
        GroupTermsAroundSecond(four, &a, &b, 4);
        QCOMPARE(ValueOf(a), 10.0);
        // The second term stands alone and the others are added: 1 + 100 + 1000 = 1101. With a
        // count of 3 the fourth entry is ignored, which gives 101.
        QCOMPARE(ValueOf(b), 1101.0);
        GroupTermsAroundSecond(four, &a, &b, 3);
        QCOMPARE(ValueOf(b), 101.0);
        GroupTermsOuterInner(four, &a, &b, 4);
        // The outer group is the first and last of four terms, 1 + 1000, and the inner group is 10
        // + 100. With three terms the outer group is the first one alone.
        QCOMPARE(ValueOf(a), 1001.0);
        QCOMPARE(ValueOf(b), 110.0);
        GroupTermsOuterInner(four, &a, &b, 3);
        QCOMPARE(ValueOf(a), 1.0);
        QCOMPARE(ValueOf(b), 110.0);
        int swaps = 0;
        ForTermSeeds(60, [&](unsigned) {
            GroupTermsFirstSecondRest(four, &a, &b, &c, 4);
            QVERIFY(ValueOf(a) == 1 && ValueOf(b) == 10 && ValueOf(c) == 1100);
            GroupTermsFirstSecondRest(four, &a, &b, &c, 3);
            QCOMPARE(ValueOf(a), 1.0);
            // With four terms the grouping is fixed, but with three the second and third may
            // change places. The counter shows that both orders occur.
            swaps += ValueOf(b) == 100;
        });
        QVERIFY(swaps > 0 && swaps < PropertyCount(60));
    }
};

WS_TEST_MAIN(tst_RandomTerms)
#include "tst_RandomTerms.moc"
