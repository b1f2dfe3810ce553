// Tests of the rules for products: powers of one base, absolute values, roots, distribution, quotient factors,
// factors of -1 and scaled vectors.
#include "TestMain.h"
#include "LeafForms.h"
#include "StepCases.h"

#include "MExpVectorBase.h"
#include "MMatrix.h"
#include "MSimplifyOptions.h"
#include "SimplifyNesting.h"

#include <QtTest/QtTest>

// Exercises the product rules in two ways: through whole passes such as Simplify and SimplifyNode,
// and by calling one rule directly on a parsed product. The rules change the expression in place,
// so the direct tests check the returned count or flag and then the exact tree printed by
// Describe, while the pass tests compare with an expected expression. Qt runs a slot once for each
// row of the _data slot with the same name, so column names and types have to agree between the
// two. A direct call shows the raw result of its rule, such as a product with a single factor,
// which a whole pass tidies further.
class TestRulesProducts : public QObject
{
    Q_OBJECT

private slots:
    void standardPass_data();
    void standardPass();
    void powersOfOneBase();
    void leafPowersAreNotMerged();
    void absoluteValues_data();
    void absoluteValues();
    void keptArgumentComparisons_data();
    void keptArgumentComparisons();
    void rootFactors();
    void distributeOnlyTheFirstSum();
    void quotientFactors();
    void negativeOnes_data();
    void negativeOnes();
    void scaledVector();
    void arrayFactorsInPasses_data();
    void arrayFactorsInPasses();
};

void TestRulesProducts::standardPass_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("|x|·|x|") << QByteArray("abs(x)*abs(x)") << QByteArray("x^2");
    // One pair of bars becomes x^2 and the third factor keeps its bars, since x^3 would have the
    // wrong sign for negative x.
    QTest::newRow("|x|^3") << QByteArray("abs(x)*abs(x)*abs(x)") << QByteArray("x^2*abs(x)");
    QTest::newRow("√2·√3") << QByteArray("sqrt(2)*sqrt(3)") << QByteArray("sqrt(6)");
    // The exponents add up to 1/2 + 1/3 = 5/6, which gives the sixth root of x^5.
    QTest::newRow("√x·∛x") << QByteArray("sqrt(x)*root(3, x)") << QByteArray("root(6, x^5)");
    // Both roots are real only for x >= 0, where abs(x) and x agree.
    QTest::newRow("√x·√x") << QByteArray("sqrt(x)*sqrt(x)") << QByteArray("abs(x)");
    QTest::newRow("2(x + 3)") << QByteArray("2*(x + 3)") << QByteArray("2x + 6");
    QTest::newRow("(x + 1)(x - 1)") << QByteArray("(x + 1)(x - 1)") << QByteArray("x^2 - 1");
    QTest::newRow("(-1)(-1)x") << QByteArray("(-1)*(-1)*x") << QByteArray("x");
    QTest::newRow("(a/b)(c/d)(e/f)") << QByteArray("(a/b)*(c/d)*(e/f)") << QByteArray("(a*c*e)/(b*d*f)");
    QTest::newRow("x·0") << QByteArray("x*0") << QByteArray("0");
}

void TestRulesProducts::standardPass()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    MExpression e(input.constData());
    e.Simplify(MSimplifyMode::Standard);
    VerifyResult(e, expected, Leafy);
}

void TestRulesProducts::powersOfOneBase()
{
    // With powers of sums kept, (x+1)^2·(x+1)^3 is the one power (x+1)^5.
    MSimplifyOptions options;
    options.expandPowersOfSums = 0;
    MExpression e("(x + 1)^2*(x + 1)^3*y");
    // The result counts merges, not factors: two powers joined into one give 1.
    QCOMPARE(e.CombinePowersOfSameBase(&options), 1);
    QCOMPARE(Describe(e), QByteArray("prod(pow(sum(x,1),5),y)"));

    MExpression three("(x + 1)^n*y*(x + 1)^2*(x + 1)^m");
    // Three powers of x + 1 take two merges, and the y between them is no obstacle. The merged
    // power takes the place of the first one, which leaves two children.
    QCOMPARE(three.CombinePowersOfSameBase(&options), 2);
    QCOMPARE(three.GetChildCount(), 2);
    // The exponents occur in the order n, 2, m, but the expected text has n + m + 2, so IsEqual is
    // used here instead of a comparison of printed trees.
    QVERIFY(three.GetChild(0)->IsEqual(MExpression("(x + 1)^(n + m + 2)")));
}

void TestRulesProducts::leafPowersAreNotMerged()
{
    // The product is put together from two leaves with operator*. Its count of 0 and its two
    // children show that this rule leaves powers of a bare variable alone.
    MExpression leaves = Var('x') * Var('x', 2);
    QCOMPARE(leaves.CombinePowersOfSameBase(nullptr), 0);
    QCOMPARE(leaves.GetChildCount(), 2);
    // With null options even x + 1 and its square stay apart, whereas powersOfOneBase merges such
    // powers once expandPowersOfSums is 0.
    MExpression product("x*(x + 1)*(x + 1)^2");
    QCOMPARE(product.CombinePowersOfSameBase(nullptr), 0);
    QCOMPARE(Describe(product), QByteArray("prod(x,sum(x,1),pow(sum(x,1),2))"));
}

void TestRulesProducts::absoluteValues_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    // The rule does not unwrap its result, so a product with the single factor x^2 remains; the
    // standard pass turns the same input into plain x^2.
    QTest::newRow("even count") << QByteArray("abs(x)*abs(x)") << QByteArray("prod(pow(x,2))");
    // The square and the bars left over form a nested product at the place of the first absolute
    // value, ahead of y.
    QTest::newRow("odd count") << QByteArray("abs(x)*y*abs(x)*abs(x)") << QByteArray("prod(prod(pow(x,2),abs(x)),y)");
    // Dropping the bars would be wrong here: abs(2i*x)^2 is 4x^2 for real x, but (2i*x)^2 is
    // -4x^2. The pair therefore becomes a square of the absolute value.
    QTest::newRow("imaginary argument keeps the bars") << QByteArray("abs(2i*x)*abs(2i*x)")
                                                        << QByteArray("prod(pow(abs(prod(2i,x)),2))");
    QTest::newRow("different arguments") << QByteArray("abs(x)*abs(y)") << QByteArray("prod(abs(x),abs(y))");
}

void TestRulesProducts::absoluteValues()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    MExpression e(input.constData());
    e.CombineAbsoluteValueFactors(0, nullptr);
    QCOMPARE(Describe(e), expected);
}

void TestRulesProducts::keptArgumentComparisons_data()
{
    // The first product's comparison is kept; the second's arguments match it in one of its two trees at
    // most, or in both.
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("joined");
    QTest::newRow("the same arguments apart") << QByteArray("abs(x + 1)*abs(x - 1)") << QByteArray("abs(x + 1)*abs(x - 1)")
                                              << false;
    QTest::newRow("the same arguments equal") << QByteArray("abs(x + 1)*abs(1 + x)") << QByteArray("abs(x + 1)*abs(1 + x)")
                                              << true;
    // The first product ends in "not equal", and its second argument x - 1 occurs again here.
    // Reusing that answer on the strength of one matching argument would miss that these two are
    // equal.
    QTest::newRow("the second argument differs") << QByteArray("abs(x + 1)*abs(x - 1)")
                                                 << QByteArray("abs(x - 1)*abs(x - 1)") << true;
    QTest::newRow("the first argument differs") << QByteArray("abs(x + 1)*abs(x - 1)")
                                                << QByteArray("abs(x + 1)*abs(1 + x)") << true;
    // This is the reverse danger: the first product ends in "equal", and a reuse after matching x
    // + 1 alone would join abs(x + 1) with abs(x + 2).
    QTest::newRow("an equality does not carry over") << QByteArray("abs(x + 1)*abs(1 + x)")
                                                     << QByteArray("abs(x + 1)*abs(x + 2)") << false;
    // The two products differ in nothing but 2x against 3x, so a match that ignored coefficients
    // would join unequal arguments.
    QTest::newRow("a coefficient differs") << QByteArray("abs(2x + 1)*abs(1 + 2x)")
                                           << QByteArray("abs(3x + 1)*abs(1 + 2x)") << false;
}

// Computes the input once outside a simplification as the reference, then again inside one after
// other comparisons have been made. Both trees must agree, whatever was compared before.
void TestRulesProducts::keptArgumentComparisons()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, input);
    QFETCH(bool, joined);
    // Outside a simplification every comparison passes its copies.
    MExpression general(input.constData());
    general.CombineAbsoluteValueFactors(0, nullptr);
    // Joined bars leave the single factor pow(...), so the child count alone tells whether the two
    // arguments were found equal.
    QCOMPARE(general.GetChildCount(), joined ? 1 : 2);
    // The object lives to the end of the test, which puts the three calls below inside one nesting
    // level. The reference has to be computed before it.
    const SimplifyNesting level;
    // Arguments of no row first: each row starts from the comparison of its own first product.
    MExpression other("abs(y + 7)*abs(y + 5)");
    other.CombineAbsoluteValueFactors(0, nullptr);
    MExpression earlier(first.constData());
    earlier.CombineAbsoluteValueFactors(0, nullptr);
    MExpression kept(input.constData());
    kept.CombineAbsoluteValueFactors(0, nullptr);
    QCOMPARE(Describe(kept), Describe(general));
}

void TestRulesProducts::rootFactors()
{
    MExpression e("sqrt(2)*x*sqrt(3)");
    QVERIFY(e.CombineRootFactors(0, nullptr));
    // Both roots have index 2, so they share one root at the place of the first. The radicands are
    // only collected as prod(2,3), not multiplied to 6.
    QCOMPARE(Describe(e), QByteArray("prod(root(2,prod(2,3)),x)"));
    MExpression other("x*y");
    // A true result does not mean that anything changed: x*y holds no root and still gives true,
    // while the sum gives false.
    QVERIFY(other.CombineRootFactors(0, nullptr));
    MExpression sum("x + 1");
    QVERIFY(!sum.CombineRootFactors(0, nullptr));
}

void TestRulesProducts::distributeOnlyTheFirstSum()
{
    MExpression e("2*(x + 3)*(y + 1)");
    QVERIFY(e.DistributeOverSum(0, nullptr, false));
    // The factors other than x + 3 are gathered into prod(2,sum(y,1)), and a copy goes in front of
    // both terms. The sum y + 1 stays whole inside each copy.
    QCOMPARE(Describe(e), QByteArray("sum(prod(prod(2,sum(y,1)),x),prod(prod(2,sum(y,1)),3))"));
    MExpression none("2*x");
    QVERIFY(!none.DistributeOverSum(RulePassStandard, nullptr, true));
    VERIFY_IDENTICAL(none, "2*x");
}

void TestRulesProducts::quotientFactors()
{
    MExpression e("(a/b)*(c/d)*x*(e/f)");
    // A call joins one pair of quotients: the first gives ac/(bd), the second ace/(bdf), and the
    // third finds a single quotient and returns false. The factor x stays outside the quotient.
    QVERIFY(e.MergeQuotientFactors());
    QVERIFY(e.MergeQuotientFactors());
    QVERIFY(!e.MergeQuotientFactors());
    QCOMPARE(Describe(e), QByteArray("prod(quot(ace,bdf),x)"));
}

void TestRulesProducts::negativeOnes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("changed");
    QTest::newRow("(-1)(-1)x") << QByteArray("(-1)*(-1)*x") << QByteArray("x") << true;
    // Two pairs cancel and nothing remains, so the whole product becomes the number 1.
    QTest::newRow("pairs only") << QByteArray("(-1)*(-1)*(-1)*(-1)") << QByteArray("1") << true;
    QTest::newRow("x·(-1)") << QByteArray("x*(-1)") << QByteArray("prod(-1,x)") << true;
    // The flag is false because a single -1 in front is already the wanted form; this keeps it
    // apart from the row above with the same tree.
    QTest::newRow("already in front") << QByteArray("(-1)*x") << QByteArray("prod(-1,x)") << false;
    // A lone -1 beside a sum is multiplied into its terms: -1 times x and -1 times -2 give -x and
    // 2.
    QTest::newRow("(-1)(x - 2)") << QByteArray("(-1)*(x - 2)") << QByteArray("sum(-x,2)") << true;
    QTest::newRow("moved to the front") << QByteArray("x*y*(-1)") << QByteArray("prod(-1,x,y)") << true;
    // One pair of the three cancels and the remaining -1 moves to the front.
    QTest::newRow("odd count") << QByteArray("(-1)*x*(-1)*(-1)") << QByteArray("prod(-1,x)") << true;
    QTest::newRow("no product") << QByteArray("-1") << QByteArray("-1") << false;
}

void TestRulesProducts::negativeOnes()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(bool, changed);
    MExpression e(input.constData());
    QCOMPARE(CancelNegativeOneFactors(e, nullptr), changed);
    QCOMPARE(Describe(e), expected);
}

void TestRulesProducts::scaledVector()
{
    MExpression e("vector(1, x)*2x");
    QVERIFY(e.ScaleVectorByTerm(RulePassStandard));
    QCOMPARE(e.GetChildCount(), 1);
    // The scaled vector is still wrapped in a product with one child. The reference points into e,
    // so e must outlive it.
    const MMatrix& c = e.GetChild(0)->GetVectorObject()->GetComponents();
    VERIFY_IDENTICAL(*c.At(1, 1), "2x");
    // Components are stored as a column and counted from 1, so At(2, 1) is the second one: 2x
    // times x is 2x^2.
    QVERIFY(c.At(2, 1)->IsIdentical(Leafy("2x^2")));
    // The vector has two other factors here, and the rule refuses the product instead of scaling
    // by one of them.
    MExpression three("2*vector(1, x)*y");
    QVERIFY(!three.ScaleVectorByTerm(RulePassStandard));
}

void TestRulesProducts::arrayFactorsInPasses_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("factored");
    QTest::addColumn<QByteArray>("expected");
    // Both product passes multiply matrices and scale vectors only where a factor is one.
    for (const bool factored : {false, true}) {
        // The prefix keeps the row names of the two rounds distinct, so a failure tells which pass
        // it came from.
        const char* pass = factored ? "factored: " : "standard: ";
        QTest::newRow((QByteArray(pass) + "leaf times a matrix").constData())
            << QByteArray("2*[[1, 2], [3, 4]]") << factored << QByteArray("[[2, 4], [6, 8]]");
        // A row times a column gives 1*3 + 2*4 = 11, which stays a matrix of one element and does
        // not become a plain number.
        QTest::newRow((QByteArray(pass) + "two matrices").constData())
            << QByteArray("[[1, 2]]*[[3], [4]]") << factored << QByteArray("[[11]]");
        QTest::newRow((QByteArray(pass) + "vector times a leaf").constData())
            << QByteArray("vector(1, x)*2x") << factored << QByteArray("vector(2x, 2x^2)");
    }
}

void TestRulesProducts::arrayFactorsInPasses()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, factored);
    QFETCH(QByteArray, expected);
    MExpression e(input.constData());
    if (factored)
        e.SimplifyNodeFactored(nullptr);
    else
        e.SimplifyNode(nullptr);
    const MExpression want(expected.constData());
    // The comparison is by IsEqual, so the two passes may differ in the exact tree; the message
    // prints both trees when they are not equal.
    QVERIFY2(e.IsEqual(want), (Describe(e) + " but expected " + Describe(want)).constData());
}

WS_TEST_GUILESS_MAIN(TestRulesProducts)
#include "tst_RulesProducts.moc"
