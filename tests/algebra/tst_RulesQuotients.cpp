// Tests of the rules for quotients: nested numerators, leaf coefficients, common factors and powers across the bar.
#include "TestMain.h"
#include "LeafForms.h"
#include "StepCases.h"

#include "MSimplifyOptions.h"
#include "SimplificationSteps.h"

#include <QtTest/QtTest>

#include <memory>
#include <vector>

// Exercises the rules that cancel and rearrange across a fraction bar, both through Simplify and
// by calling a single rule on a parsed quotient. The direct calls change their operands in place
// and are checked on the tree from Describe, where unfinished pieces such as a factor 1 or the
// exponent sum(5,prod(-1,2)) are still visible. Slots ending in _data supply the rows for the slot
// named without that ending. The tests at the end cover the points at which radicands are tried:
// FoundSearchPoint stores a point that later SearchPointIndex calls read, so the order of calls
// matters there.
class TestRulesQuotients : public QObject
{
    Q_OBJECT

private slots:
    void standardPass_data();
    void standardPass();
    void flattenNumerator();
    void leafCoefficients();
    void cancelCommonFactors_data();
    void cancelCommonFactors();
    void cancelPassedSums_data();
    void cancelPassedSums();
    void cancelLeavesLeavesAndAlternateRules();
    void sumHoldingASum();
    void rootRadicandsDivide();
    void zeroFactorEndsTheList();
    void powersAcrossTheBar();
    void findPowerOfBase();
    void powersMayCombine_data();
    void powersMayCombine();
    void searchPointOrder();
    void negativeAtSearchPoints();
};

void TestRulesQuotients::standardPass_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    // The coefficients 6 and 4 share the factor 2, and x^2 over x leaves one x above the bar.
    QTest::newRow("6x²y/(4x)") << QByteArray("6x^2*y/(4x)") << QByteArray("(3x*y)/2");
    QTest::newRow("common sum factor") << QByteArray("((x+1)(x-2))/((x-2)(x+3))") << QByteArray("(x+1)/(x+3)");
    QTest::newRow("(x-2)/(2-x)") << QByteArray("(x-2)/(2-x)") << QByteArray("-1");
    QTest::newRow("(x+1)/(x+1)") << QByteArray("(x+1)/(x+1)") << QByteArray("1");
    // The radicands divide to 8/2 = 4, whose root 2 becomes the coefficient of x.
    QTest::newRow("√8·x/(√2·y)") << QByteArray("sqrt(8)*x/(sqrt(2)*y)") << QByteArray("(2x)/y");
    QTest::newRow("factored sums cancel") << QByteArray("(2x+2)/(4x+4)") << QByteArray("1/2");
    QTest::newRow("(x²-1)/(x+1)") << QByteArray("(x^2-1)/(x+1)") << QByteArray("x - 1");
    QTest::newRow("(a/b)/c") << QByteArray("(x/y)/z") << QByteArray("x/(y*z)");
    // Dividing by 2/(x+3) multiplies by (x+3)/2, and the standard pass then expands x(x+3) to x^2
    // + 3x.
    QTest::newRow("a/(b/c)") << QByteArray("x/(2/(x+3))") << QByteArray("(x^2 + 3x)/2");
    QTest::newRow("x/0") << QByteArray("x/0") << QByteArray("illegal");
    // Both sides are equal, but they are equal to 0, so the answer must be illegal and not 1.
    QTest::newRow("(x-x)/(y-y)") << QByteArray("(x-x)/(y-y)") << QByteArray("illegal");
}

void TestRulesQuotients::standardPass()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    MExpression e(input.constData());
    e.Simplify(MSimplifyMode::Standard);
    VerifyResult(e, expected, Leafy);
}

void TestRulesQuotients::flattenNumerator()
{
    // The inner denominator moves below the bar: (a/b)/c becomes a/(b*c). With no quotient in the
    // numerator the rule reports false.
    MExpression e("(a/b)/c");
    QVERIFY(e.FlattenQuotientNumerator(0, nullptr));
    QCOMPARE(Describe(e), QByteArray("quot(a,prod(b,c))"));
    MExpression plain("a/b");
    QVERIFY(!plain.FlattenQuotientNumerator(0, nullptr));
}

void TestRulesQuotients::leafCoefficients()
{
    // Leafy supplies both sides as single leaves. 6 and 4 reduce to 3 and 2, and the x below
    // cancels one x of x^2, which leaves 3xy over 2.
    MExpression e = Leafy("(6x^2*y)/(4x)");
    QVERIFY(e.ReduceLeafCoefficients());
    QCOMPARE(Describe(e), QByteArray("quot(3xy,2)"));
    // The first leaf factor of a product side takes part.
    MExpression product("(4x*(x+1))/(6*(x-1))");
    QVERIFY(product.ReduceLeafCoefficients());
    QCOMPARE(Describe(product), QByteArray("quot(prod(2x,sum(x,1)),prod(3,sum(x,-1)))"));
    // Neither side offers a leaf of its own, since both are sums, so nothing is reduced.
    MExpression sums("(x+1)/(x+2)");
    QVERIFY(!sums.ReduceLeafCoefficients());
}

void TestRulesQuotients::cancelCommonFactors_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("identical factors") << QByteArray("((x+1)(x-2))/((x-2)(x+3))")
                                       << QByteArray("quot(sum(x,1),sum(x,3))");
    QTest::newRow("everything below cancels") << QByteArray("((x+1)(x-2))/(x-2)") << QByteArray("sum(x,1)");
    QTest::newRow("opposite single factors") << QByteArray("(x-2)/(2-x)") << QByteArray("-1");
    QTest::newRow("equal single factors") << QByteArray("(x+1)/(1+x)") << QByteArray("1");
    // The factors x + 1 and 1 + x differ as trees, so they cancel only because they are compared
    // in simplified form.
    QTest::newRow("equal up to simplification") << QByteArray("((x+1)*y)/((1+x)*z)") << QByteArray("quot(y,z)");
    // The ratio of x - 2 to 2 - x is -1, which stays as a factor in the numerator where x - 2
    // stood.
    QTest::newRow("opposite among several") << QByteArray("((x+1)(x-2))/((2-x)(x+3))")
                                            << QByteArray("quot(prod(sum(x,1),-1),sum(x,3))");
    // The exponents are subtracted to n - m and the power stays above the bar; the emptied
    // denominator is 1, and the quotient is kept.
    QTest::newRow("symbolic powers, numerator keeps the rest") << QByteArray("(x+1)^n/(x+1)^m")
                                                               << QByteArray("quot(pow(sum(x,1),sum(n,-m)),1)");
    // Here 2n - 5n = -3n, so the power goes below the bar with the exponent 3n instead of staying
    // above with a negative one.
    QTest::newRow("symbolic powers, denominator keeps the rest") << QByteArray("(x+1)^(2n)/(x+1)^(5n)")
                                                                 << QByteArray("quot(1,pow(sum(x,1),3n))");
    QTest::newRow("unrelated single factors") << QByteArray("(x+1)/(x+2)") << QByteArray("quot(sum(x,1),sum(x,2))");
    QTest::newRow("equal zero factors") << QByteArray("(x-x)/(y-y)") << QByteArray("illegal");
    // The root has values only for x in (-1.5, -1) and nowhere: the factors still meet.
    QTest::newRow("equal beside a root on a short interval")
        << QByteArray("((1+x)*sqrt(-4x^2-10x-6))/((x+1)(x+5))")
        << QByteArray("quot(root(2,sum(prod(-4,pow(x,2)),-10x,-6)),sum(x,5))");
    // The radicand is at most -1 for real x, so a comparison by real values of the whole numerator
    // would have nothing to go on.
    QTest::newRow("equal beside a root without values")
        << QByteArray("((1+x)*sqrt(-x^2-1))/((x+1)(x+5))") << QByteArray("quot(root(2,sum(prod(-1,pow(x,2)),-1)),sum(x,5))");
    // The counterpart of the two rows above: a root with few real values must not make the
    // different sums x + 2 and x + 1 count as equal.
    QTest::newRow("unrelated beside a root on a short interval")
        << QByteArray("((2+x)*sqrt(-4x^2-10x-6))/((x+1)(x+5))")
        << QByteArray("quot(prod(sum(2,x),root(2,sum(prod(-4,pow(x,2)),-10x,-6))),prod(sum(x,1),sum(x,5)))");
}

void TestRulesQuotients::cancelCommonFactors()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    MExpression e(input.constData());
    // The returned flag is not checked here, because the rows include quotients that change and
    // others that do not; the tree decides.
    e.CancelCommonFactors(nullptr);
    QCOMPARE(Describe(e), expected);
}

void TestRulesQuotients::cancelPassedSums_data()
{
    // Children already through the standard pass: a sum meets only a sum of as many terms.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("a sum over its opposite") << QByteArray("(x^2+3x+1)/(-x^2-3x-1)") << QByteArray("-1");
    QTest::newRow("a sum over an equal sum") << QByteArray("(x^2+3x+1)/(1+3x+x^2)") << QByteArray("1");
    // The standard pass has expanded (x+1)*y to two terms, printed as sum(yx,y). Three terms above
    // meet two below, so the quotient stays as it is.
    QTest::newRow("a sum over a shorter sum") << QByteArray("(x^2+3x+1)/((x+1)*y)")
                                              << QByteArray("quot(sum(xx,3x,1),sum(yx,y))");
}

void TestRulesQuotients::cancelPassedSums()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    MExpression e(input.constData());
    // Only the two sides go through the pass, not the quotient itself; otherwise the cancelling
    // would be done before the call under test.
    e.GetChild(0)->SimplifyNode(nullptr);
    e.GetChild(1)->SimplifyNode(nullptr);
    // The rows rely on sides that are marked as passed, so this premise is checked before the rule
    // runs.
    QCOMPARE(e.GetChild(0)->GetState(), int32_t(SimplifyStateStandard));
    e.CancelCommonFactors(nullptr);
    QCOMPARE(Describe(e), expected);
}

void TestRulesQuotients::cancelLeavesLeavesAndAlternateRules()
{
    // A single variable below the bar is no factor this rule handles, so it reports false.
    MExpression leafBelow("(x+1)/x");
    QVERIFY(!leafBelow.CancelCommonFactors(nullptr));
    MSimplifyOptions alternate;
    // The same quotient cancels x - 2 under null options, as in the row "identical factors". With
    // this option set, the rule must return false and leave the tree untouched.
    alternate.alternateQuotientRules = 1;
    MExpression e("((x+1)(x-2))/((x-2)(x+3))");
    QVERIFY(!e.CancelCommonFactors(&alternate));
    VERIFY_IDENTICAL(e, "((x+1)(x-2))/((x-2)(x+3))");
}

void TestRulesQuotients::sumHoldingASum()
{
    // The trial pass of a sum holding a sum is not kept; its copy still meets the denominator's.
    const MExpression inner = MExpression("x") + MExpression("y+1");
    QCOMPARE(Describe(inner), QByteArray("sum(x,sum(y,1))"));
    // The factor 1+y+x equals the nested sum in another order and shape, so the two have to cancel
    // and leave x - 2 over x + 3.
    MExpression e = (inner * MExpression("x-2")) / MExpression("(1+y+x)(x+3)");
    QVERIFY(e.CancelCommonFactors(nullptr));
    QCOMPARE(Describe(e), QByteArray("quot(sum(x,-2),sum(x,3))"));
}

void TestRulesQuotients::rootRadicandsDivide()
{
    MExpression e("(sqrt(8)*x)/(sqrt(2)*y)");
    QVERIFY(e.CancelCommonFactors(nullptr));
    // The radicands are divided in place, 8/2 = 4 over 1, while both roots remain. Taking the root
    // of 4 is not part of this rule.
    QCOMPARE(Describe(e), QByteArray("quot(prod(root(2,4),x),prod(root(2,1),y))"));
    MExpression ratio("(sqrt(2)*x)/(sqrt(6)*y)");
    QVERIFY(ratio.CancelCommonFactors(nullptr));
    // The ratio 2/6 is reduced to 1/3, so 1 is left under the upper root and 3 under the lower
    // one.
    QCOMPARE(Describe(ratio), QByteArray("quot(prod(root(2,1),x),prod(root(2,3),y))"));
}

void TestRulesQuotients::zeroFactorEndsTheList()
{
    // The numerator's first copy is 0, so nothing of the numerator takes part in the equal-factor steps.
    MExpression e("((x-x)*(x+1))/((1+x)*(x+2))");
    // The factors x+1 and 1+x would cancel if the numerator took part, so false and an unchanged
    // tree show that the zero stopped it.
    QVERIFY(!e.CancelCommonFactors(nullptr));
    VERIFY_IDENTICAL(e, "((x-x)*(x+1))/((1+x)*(x+2))");
}

void TestRulesQuotients::powersAcrossTheBar()
{
    MExpression part = Leafy("5x^4*y");
    MExpression denominator = Leafy("3x^3");
    // Both arguments are changed: the denominator loses x^3 and keeps 3, while the numerator part
    // receives the difference of exponents, 4 - 3, still unreduced as sum(4,prod(-1,3)).
    QVERIFY(CancelPowersAcrossQuotient(part, denominator));
    VERIFY_IDENTICAL(denominator, "3");
    QCOMPARE(Describe(part), QByteArray("prod(5y,pow(x,sum(4,prod(-1,3))))"));

    MExpression root("x^(1/2)");
    MExpression square = Leafy("x^2");
    // An exponent of 1/2 over 2 is the pair that PowersMayCombine refuses. The denominator must
    // come out of a refusal unchanged.
    QVERIFY(!CancelPowersAcrossQuotient(root, square));
    QVERIFY(square.IsIdentical(Leafy("x^2")));

    MExpression power("(x+1)^5");
    MExpression product("y*(x+1)^2");
    QVERIFY(CancelPowersAcrossQuotient(power, product));
    QCOMPARE(Describe(power), QByteArray("pow(sum(x,1),sum(5,prod(-1,2)))"));
    // The matched power is replaced by 1 at its place, so the product below still has two factors.
    QCOMPARE(Describe(product), QByteArray("prod(y,1)"));

    MExpression sine("sin(x)");
    MExpression sines("sin(x)^3");
    // A function without an exponent counts as a first power, which gives 1 - 3. A negative
    // difference is accepted and stays in the numerator part.
    QVERIFY(CancelPowersAcrossQuotient(sine, sines));
    QCOMPARE(Describe(sine), QByteArray("pow(sin(x),sum(1,prod(-1,3)))"));
}

void TestRulesQuotients::findPowerOfBase()
{
    MExpression leaf = Leafy("4x^2");
    const MExpression base("2x");
    // The caller owns the returned power, and a null pointer means that none was found.
    std::unique_ptr<MExpression> found(leaf.FindPowerOfBase(base, MExpression(3)));
    QVERIFY(found);
    // Dividing 4x^2 by 2x gives 2x, and once more gives 1. Two divisions succeed, so the result is
    // (2x)^2, and the leaf itself is reduced to 1.
    QCOMPARE(Describe(*found), QByteArray("pow(2x,2)"));
    VERIFY_IDENTICAL(leaf, "1");

    // A decimal constant stops the divisions at once.
    MExpression decimal("2.5");
    std::unique_ptr<MExpression> none(decimal.FindPowerOfBase(MExpression("x"), MExpression(1)));
    QVERIFY(!none);
    VERIFY_IDENTICAL(decimal, "2.5");
}

void TestRulesQuotients::powersMayCombine_data()
{
    QTest::addColumn<QByteArray>("numerator");
    QTest::addColumn<QByteArray>("denominator");
    QTest::addColumn<bool>("allowed");
    // The one refused pair of the table. The rows below show that a whole number 1 over 2, a
    // fraction over a fraction and a negative fraction over 2 are each allowed.
    QTest::newRow("1/2 over 2") << QByteArray("1/2") << QByteArray("2") << false;
    QTest::newRow("3 over 2") << QByteArray("3") << QByteArray("2") << true;
    QTest::newRow("1 over 2") << QByteArray("1") << QByteArray("2") << true;
    QTest::newRow("1/2 over 3/2") << QByteArray("1/2") << QByteArray("3/2") << true;
    QTest::newRow("variable exponent") << QByteArray("n") << QByteArray("2") << true;
    QTest::newRow("negative exponent") << QByteArray("-1/2") << QByteArray("2") << true;
}

void TestRulesQuotients::powersMayCombine()
{
    QFETCH(QByteArray, numerator);
    QFETCH(QByteArray, denominator);
    QFETCH(bool, allowed);
    QCOMPARE(MExpression::PowersMayCombine(MExpression(numerator.constData()), MExpression(denominator.constData())),
             allowed);
}

// Whatever point was found last, each search tries every point once, that one first.
void TestRulesQuotients::searchPointOrder()
{
    const size_t all = SearchPoints().size();
    // Searches run over either the fixed points alone or the whole list, and the order must hold
    // for both lengths.
    for (const size_t count : {FixedSearchPoints, all}) {
        // The found points sit at the borders: the first point, one inside, the last fixed one,
        // the first beyond the fixed ones and the last of the list.
        for (const size_t found : {size_t(0), size_t(3), FixedSearchPoints - 1, FixedSearchPoints, all - 1}) {
            FoundSearchPoint(found);
            std::vector<bool> seen(count, false);
            for (size_t k = 0; k < count; ++k) {
                const size_t at = SearchPointIndex(k, count);
                // With count steps, indices below count and no repeats, each point is met exactly
                // once, so no later look at the flags is needed.
                QVERIFY(at < count && !seen[at]);
                seen[at] = true;
            }
            // A point found beyond the fixed ones cannot lead a search of the fixed ones only;
            // such a search starts at index 0.
            QCOMPARE(SearchPointIndex(0, count), found < count ? found : size_t(0));
        }
    }
    // The stored point outlives this test, so it is set back to 0 for the searches that follow.
    FoundSearchPoint(0);
}

// The answers kept for recent radicands are those of the radicands asked about.
void TestRulesQuotients::negativeAtSearchPoints()
{
    // The quartic comes close to zero without reaching it at x = -0.57, where it is about -0.0027,
    // so it tests the sign more sharply than -x^2-1 does.
    const char* negative[] = {"-x^2-1", "-7x^4-3x^3-6x^2-9x-3"};
    // The first entry is positive only between -1.5 and -1, so the search needs a point in or at
    // the ends of that short interval to answer false.
    const char* somewhere[] = {"-4x^2-10x-6", "x+1", "2"};
    // The second round asks about the same radicands after the others have been asked about, so an
    // answer kept under the wrong radicand would show up here.
    for (int round = 0; round < 2; ++round) {
        for (const char* text : negative)
            QVERIFY2(NegativeAtSearchPoints(MExpression(text)), text);
        for (const char* text : somewhere)
            QVERIFY2(!NegativeAtSearchPoints(MExpression(text)), text);
    }
}

WS_TEST_GUILESS_MAIN(TestRulesQuotients)
#include "tst_RulesQuotients.moc"
