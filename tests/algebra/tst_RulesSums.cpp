// Tests of the rules for sums: like terms, vector terms, the zero rule and fractions over a common denominator.
#include "TestMain.h"
#include "LeafForms.h"
#include "StepCases.h"

#include "MExpVectorBase.h"
#include "MMatrix.h"
#include "MSimplifyOptions.h"

#include <QtTest/QtTest>

// Checks how sums are simplified, first through a whole standard pass and then one rule at a time.
// The single-rule tests compare the tree, mostly as a text from Describe, because the rules leave
// intermediate shapes that a full pass would tidy away. Such shapes matter between rules:
// collecting like terms may leave a 0 in the sum, which the zero rule then drops. Expressions are
// rewritten in place, so each test reads the return value first and the tree afterwards.
class TestRulesSums : public QObject
{
    Q_OBJECT

private slots:
    void standardPass_data();
    void standardPass();
    void collectLikeTerms_data();
    void collectLikeTerms();
    void zeroRule_data();
    void zeroRule();
    void zeroRuleKeepsMatrixProducts();
    void vectorTerms();
    void addFractions_data();
    void addFractions();
    void addFractionsNeedsAQuotient();
    void reduceDenominatorPair();
};

void TestRulesSums::standardPass_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("3x + 2y - 3x") << QByteArray("3x + 2y - 3x") << QByteArray("2y");
    QTest::newRow("real and imaginary stay apart") << QByteArray("2i + 3") << QByteArray("2i + 3");
    QTest::newRow("2i + 3i") << QByteArray("2i + 3i") << QByteArray("5i");
    // The merged term takes the place of the first x, so 3x comes before y.
    QTest::newRow("like terms keep the leftmost place") << QByteArray("x + y + 2x") << QByteArray("3x + y");
    QTest::newRow("xy + 2yx") << QByteArray("x*y + 2y*x") << QByteArray("3x*y");
    QTest::newRow("x + 0") << QByteArray("x + 0") << QByteArray("x");
    QTest::newRow("terms cancel to 0") << QByteArray("x - x") << QByteArray("0");
    // The numerators become (x - 1) + (x + 1) = 2x over the product of the denominators.
    QTest::newRow("1/(x+1) + 1/(x-1)") << QByteArray("1/(x+1) + 1/(x-1)") << QByteArray("(2x)/(x^2 - 1)");
    // The common denominator is 4x, not 8x^2: 2/(4x) + 1/(4x).
    QTest::newRow("1/(2x) + 1/(4x)") << QByteArray("1/(2x) + 1/(4x)") << QByteArray("3/(4x)");
    QTest::newRow("x + 1/x") << QByteArray("x + 1/x") << QByteArray("(x^2 + 1)/x");
    // 1/2 is widened to 2/4, so both terms fit over 4.
    QTest::newRow("fraction coefficients") << QByteArray("(3/4)x + 1/2") << QByteArray("(3x + 2)/4");
    QTest::newRow("constant fractions") << QByteArray("1/2 + 1/3") << QByteArray("5/6");
    QTest::newRow("halves add to a whole") << QByteArray("x/2 + x/2") << QByteArray("x");
    // The full pass merges equal function terms too; CollectLikeTerms alone handles only leaves
    // and vectors, as its own table shows.
    QTest::newRow("2 sin x + 3 sin x") << QByteArray("2sin(x) + 3sin(x)") << QByteArray("5sin(x)");
    QTest::newRow("0/x") << QByteArray("0/x") << QByteArray("0");
}

void TestRulesSums::standardPass()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    MExpression e(input.constData());
    e.Simplify(MSimplifyMode::Standard);
    VerifyResult(e, expected, Leafy);
}

// The expected texts name the nodes, so a sum that still holds a 0 differs from the bare term 2y.
void TestRulesSums::collectLikeTerms_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("the 0 leaf stays for the zero rule") << QByteArray("3x + 2y + -3x") << QByteArray("sum(0,2y)");
    // A real and an imaginary number are not like terms, so the sum keeps two children.
    QTest::newRow("2i + 3 untouched") << QByteArray("2i + 3") << QByteArray("sum(2i,3)");
    QTest::newRow("three like terms") << QByteArray("x + 1 + x + 2 + x") << QByteArray("sum(3x,3)");
    // The two x merge across the function term between them, while the equal sin(x) terms stay
    // apart.
    QTest::newRow("non-leaves are skipped") << QByteArray("sin(x) + x + sin(x) + x") << QByteArray("sum(sin(x),2x,sin(x))");
    // From four leaves they are compared only where the hashes of their classes agree.
    QTest::newRow("a target that cancels meets a constant") << QByteArray("x + y - x + 3") << QByteArray("sum(3,y)");
    // Each kind collects at its first place: 2i + 4i = 6i, then 3 + 5 = 8, then x.
    QTest::newRow("imaginary and real leaves") << QByteArray("2i + 3 + 4i + x + 5") << QByteArray("sum(6i,8,x)");
    // yxy and xyy hold the same letters, so the coefficients 1 and 2 add to 3.
    QTest::newRow("letters in another order") << QByteArray("xyy + 1 + 2yxy + y") << QByteArray("sum(3xyy,1,y)");
    // The leaves of a long sum are listed off the stack.
    QTest::newRow("leaves among seventeen terms")
        << QByteArray("x + sin(x) + 1 + cos(x) + tan(x) + sin(2x) + cos(2x) + tan(2x) + sin(3x) + cos(3x) + tan(3x) + sin(4x) + cos(4x) + tan(4x) + 2 + 3x + sin(5x)")
        << QByteArray("sum(4x,sin(x),3,cos(x),tan(x),sin(2x),cos(2x),tan(2x),sin(3x),cos(3x),tan(3x),sin(4x),cos(4x),tan(4x),sin(5x))");
    // Vectors and leaves are collected separately in one call: the two vectors become one, and x +
    // 2x becomes 3x.
    QTest::newRow("vectors among leaves") << QByteArray("vector(1, x) + x + vector(3, x) + 2x") << QByteArray("sum(vec2,3x)");
}

void TestRulesSums::collectLikeTerms()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    MExpression e(input.constData());
    e.CollectLikeTerms();
    QCOMPARE(Describe(e), expected);
}

// The changed column holds the return value. A caller that repeats the rule until it returns false
// relies on it, so rows that change nothing must give false.
void TestRulesSums::zeroRule_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("changed");
    // One call removes one zero, starting from the end, so the leading 0 needs another call.
    QTest::newRow("sum loses its last zero only") << QByteArray("0 + x + 0") << QByteArray("sum(0,x)") << true;
    QTest::newRow("a lone zero term stays") << QByteArray("0") << QByteArray("0") << false;
    QTest::newRow("x·0") << QByteArray("x*0") << QByteArray("0") << true;
    QTest::newRow("0/x") << QByteArray("0/x") << QByteArray("0") << true;
    QTest::newRow("x/0") << QByteArray("x/0") << QByteArray("illegal") << true;
    // The denominator decides before the numerator does; otherwise 0/0 would become 0 like the row
    // 0/x.
    QTest::newRow("0/0") << QByteArray("0/0") << QByteArray("illegal") << true;
    QTest::newRow("no zero") << QByteArray("x + 1") << QByteArray("sum(x,1)") << false;
    // The 0 is an argument here, not a term or factor, so the rule leaves it for others.
    QTest::newRow("other node types") << QByteArray("sin(0)") << QByteArray("sin(0)") << false;
}

void TestRulesSums::zeroRule()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(bool, changed);
    MExpression e(input.constData());
    QCOMPARE(e.ApplyZeroRule(), changed);
    QCOMPARE(Describe(e), expected);
}

// Zero times a matrix is a zero matrix, not the number 0. Replacing the product by 0 would lose
// its dimensions.
void TestRulesSums::zeroRuleKeepsMatrixProducts()
{
    MExpression e("0*[[1, 2], [3, 4]]");
    // Makes sure the text was parsed as a product; on another node the false below would prove
    // nothing. The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(e.GetNodeType(), int(NodeProduct));
    QVERIFY(!e.ApplyZeroRule());
    QCOMPARE(e.GetNodeType(), int(NodeProduct));
    QCOMPARE(e.GetChildCount(), 2);
}

void TestRulesSums::vectorTerms()
{
    MExpression two("vector(1, x) + vector(3, x)");
    QVERIFY(two.AddVectorTerms(RulePassStandard));
    // The rule leaves a sum with a single child and does not unwrap it, so the vector is read as
    // child 0.
    QCOMPARE(two.GetChildCount(), 1);
    const MExpression* v = two.GetChild(0);
    QVERIFY(v && v->GetNodeType() == NodeVector2D);
    // The components form one column and are addressed by row and column from 1. The sums are 1 +
    // 3 = 4 and x + x = 2x.
    const MMatrix& c = v->GetVectorObject()->GetComponents();
    VERIFY_IDENTICAL(*c.At(1, 1), "4");
    VERIFY_IDENTICAL(*c.At(2, 1), "2x");

    // A plane and a space vector have no sum, so the rule must refuse and keep both terms.
    MExpression mixed("vector(1, 2) + vector(1, 2, 3)");
    QVERIFY(!mixed.AddVectorTerms(RulePassStandard));
    QCOMPARE(mixed.GetChildCount(), 2);
}

// For 2x and 4x the common factor is 2x, which leaves 1 and 2. Each numerator is multiplied by
// what is left of the other denominator, giving 1*2 + 1*1 over 2x*2.
void TestRulesSums::addFractions_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    // Without a pass the merged quotient keeps the shape the rule builds.
    QTest::newRow("common factor 2x") << QByteArray("1/(2x) + 1/(4x)")
                                      << QByteArray("quot(sum(prod(1,2),prod(1,1)),prod(2x,2))");
    // Without a common factor each numerator takes the whole other denominator.
    QTest::newRow("coprime denominators") << QByteArray("1/(x+1) + 1/(x-1)")
                                          << QByteArray("quot(sum(prod(1,sum(x,-1)),prod(1,sum(x,1))),"
                                                        "prod(sum(x,1),sum(x,-1)))");
    // Terms that are no quotient are multiplied by the denominator: x becomes x*x over x.
    QTest::newRow("one quotient and the rest") << QByteArray("x + 1/x") << QByteArray("quot(sum(prod(x,x),1),x)");
}

void TestRulesSums::addFractions()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    MExpression e(input.constData());
    QVERIFY(e.AddFractions(0, nullptr));
    QCOMPARE(Describe(e), expected);
}

// The rule needs a sum with at least one quotient in it; a sum without one and a quotient alone
// are both refused.
void TestRulesSums::addFractionsNeedsAQuotient()
{
    MExpression sum("x + 1");
    QVERIFY(!sum.AddFractions(RulePassStandard, nullptr));
    VERIFY_IDENTICAL(sum, "x + 1");
    MExpression quotient("1/x");
    QVERIFY(!quotient.AddFractions(RulePassStandard, nullptr));
}

// The common factor is divided out of both arguments in place. What remains of one denominator is
// the factor that the other fraction needs: 2x and 4x leave 1 and 2, so 1/(2x) has to be widened
// by 2.
void TestRulesSums::reduceDenominatorPair()
{
    MExpression a("2x");
    MExpression b("4x");
    ReduceDenominatorPair(a, b);
    VERIFY_IDENTICAL(a, "1");
    VERIFY_IDENTICAL(b, "2");

    MExpression p("(x+1)(x-1)");
    MExpression q("(x+1)(x+2)");
    ReduceDenominatorPair(p, q);
    VERIFY_IDENTICAL(p, "x - 1");
    VERIFY_IDENTICAL(q, "x + 2");

    // Without a common factor both arguments must come back unchanged.
    MExpression u("x + 1");
    MExpression w("x + 2");
    ReduceDenominatorPair(u, w);
    VERIFY_IDENTICAL(u, "x + 1");
    VERIFY_IDENTICAL(w, "x + 2");
}

WS_TEST_GUILESS_MAIN(TestRulesSums)
#include "tst_RulesSums.moc"
