// Tests of the rules of the special nodes: absolute values, integer functions, norms, Leibniz derivatives, limits.
#include "TestMain.h"
#include "LeafForms.h"
#include "RulesAndSteps.h"
#include "MExpression.h"
#include "MNumber.h"

#include "CString.h"

#include <QtTest/QtTest>

#include <functional>

namespace SpecialNodeRulesTest {

// Gives failure messages a text of their own: fromUtf8 copies the characters, so the QString does
// not depend on the object that ToText returned.
QString TextOf(const MExpression& e)
{
    return QString::fromUtf8(e.ToText().GetString());
}

// Every node of the tree is in the state.
bool AllInState(const MExpression& e, int32_t state)
{
    // The node is compared before its children, and the first one in another state ends the walk.
    if (e.GetState() != state)
        return false;
    for (int i = 0; i < e.GetChildCount(); ++i) {
        // Each child is dereferenced, so the tree must have no empty child slots.
        if (!AllInState(*e.GetChild(i), state))
            return false;
    }
    return true;
}

// Checks rules that change a special node in place and predicates that only classify an
// expression. Most tests are table driven: a row gives the input text and the expected answer, and
// the test parses both and compares trees, so a refused rule must also leave its input as it was.
// Where simplify states matter, the expression is first put into the standard state, so that a
// change to dirty can be seen. Nothing is shared between the slots.
class TestSpecialNodeRules : public QObject
{
    Q_OBJECT

private slots:
    void rewrite_data();
    void rewrite();
    void knownNonNegative_data();
    void knownNonNegative();
    void integerValued_data();
    void integerValued();
    void removeAbsoluteValues();
    void resolveAt_data();
    void resolveAt();
    void limits_data();
    void limits();
    void reducedFactorialArgument();
    void norm();
};

// Each row: the rule, the input, whether it rewrites, and the result (the input when it does not).
void TestSpecialNodeRules::rewrite_data()
{
    // The rule is itself a column, so one test body serves all six rules. The lambdas below give
    // the member functions the common signature that Rule needs.
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("rewrites");
    QTest::addColumn<QString>("expected");

    const Rule flatten = [](MExpression& e) { return e.FlattenNestedAbs(); };
    const Rule greatest = [](MExpression& e) { return e.EvaluateGreatestInteger(); };
    const Rule factorial = [](MExpression& e) { return e.EvaluateFactorial(); };
    const Rule permutations = [](MExpression& e) { return e.EvaluatePermutations(); };
    const Rule combinations = [](MExpression& e) { return e.EvaluateCombinations(); };
    const Rule merge = [](MExpression& e) { return e.MergeNestedLeibniz(); };

    QTest::newRow("||x|| -> |x|") << flatten << "abs(abs(x))" << true << "abs(x)";
    // One call removes one pair of bars, so three pairs become two and not one.
    QTest::newRow("|||x+1||| loses one bar pair") << flatten << "abs(abs(abs(x+1)))" << true << "abs(abs(x+1))";
    QTest::newRow("|x| stays") << flatten << "abs(x)" << false << "abs(x)";
    // The child of the outer bars is a product here, not another absolute value, so the rule does
    // not look through the factor -1.
    QTest::newRow("|-|x|| stays") << flatten << "abs(-1*abs(x))" << false << "abs(-1*abs(x))";

    QTest::newRow("[2.7] = 2") << greatest << "int(2.7)" << true << "2";
    // The rounding is towards minus infinity: cutting off the decimals would give -2.
    QTest::newRow("[-2.5] = -3") << greatest << "int(-2.5)" << true << "-3";
    QTest::newRow("[7/2] = 3") << greatest << "int(7/2)" << true << "3";
    QTest::newRow("[5] = 5") << greatest << "int(5)" << true << "5";
    QTest::newRow("[x] stays") << greatest << "int(x)" << false << "int(x)";
    // The argument is already whole, but 10^12 is above 2147483647, the largest 32-bit integer, so
    // the node stays.
    QTest::newRow("[10^12] has no 32-bit leaf") << greatest << "int(10^12)" << false << "int(10^12)";
    QTest::newRow("abs is no greatest integer") << greatest << "abs(2.5)" << false << "abs(2.5)";

    QTest::newRow("5! = 120") << factorial << "factorial(5)" << true << "120";
    QTest::newRow("0! = 1") << factorial << "factorial(0)" << true << "1";
    // The last factorial that fits: 12! is 479001600, while 13! is 6227020800 and passes
    // 2147483647.
    QTest::newRow("12! = 479001600") << factorial << "factorial(12)" << true << "479001600";
    QTest::newRow("13! does not fit") << factorial << "factorial(13)" << false << "factorial(13)";
    QTest::newRow("a huge argument") << factorial << "factorial(2000000000)" << false << "factorial(2000000000)";
    QTest::newRow("(-1)! stays") << factorial << "factorial(-1)" << false << "factorial(-1)";
    QTest::newRow("2.5! stays") << factorial << "factorial(2.5)" << false << "factorial(2.5)";
    QTest::newRow("x! stays") << factorial << "factorial(x)" << false << "factorial(x)";

    QTest::newRow("5P2 = 20") << permutations << "perm(5,2)" << true << "20";
    // A product of no factors is 1, so choosing none is an answer and not a refusal. Choosing 6
    // from 5 in the next row is refused instead of giving 0.
    QTest::newRow("5P0 = 1") << permutations << "perm(5,0)" << true << "1";
    QTest::newRow("5P6 stays") << permutations << "perm(5,6)" << false << "perm(5,6)";
    // The product would be 100000 * 99999 * 99998, about 10^15.
    QTest::newRow("a product beyond 32 bits") << permutations << "perm(100000,3)" << false << "perm(100000,3)";
    QTest::newRow("nPr of a variable") << permutations << "perm(n,2)" << false << "perm(n,2)";
    QTest::newRow("5C2 = 10") << combinations << "comb(5,2)" << true << "10";
    QTest::newRow("5C5 = 1") << combinations << "comb(5,5)" << true << "1";
    // The answer, 155117520, would fit into 32 bits. The row fixes that the rule refuses all the
    // same when a product on the way to it does not.
    QTest::newRow("30C15 overflows on the way") << combinations << "comb(30,15)" << false << "comb(30,15)";
    QTest::newRow("2C3 stays") << combinations << "comb(2,3)" << false << "comb(2,3)";
    QTest::newRow("perm is no combination") << combinations << "perm(5,2)" << false << "perm(5,2)";

    // The orders add, 1 + 2 = 3, only when both derivatives are in the same variable. With x
    // outside and t inside, as in the next row, the nesting stays.
    QTest::newRow("d/dx(d2y/dx2) = d3y/dx3") << merge << "leibniz(1,leibniz(2,y,x),x)" << true << "leibniz(3,y,x)";
    QTest::newRow("d/dx(d/dt y) stays") << merge << "leibniz(1,leibniz(1,y,t),x)" << false
                                        << "leibniz(1,leibniz(1,y,t),x)";
    QTest::newRow("symbolic orders add as a sum") << merge << "leibniz(n,leibniz(2,y,x),x)" << true
                                                  << "leibniz(n+2,y,x)";
    QTest::newRow("a plain function stays") << merge << "leibniz(2,y,x)" << false << "leibniz(2,y,x)";
}

void TestSpecialNodeRules::rewrite()
{
    QFETCH(Rule, rule);
    QFETCH(QString, input);
    QFETCH(bool, rewrites);
    QFETCH(QString, expected);
    MExpression e = Leafy(input.toUtf8().constData());
    QVERIFY(e.IsLegal());
    // Starting from the standard state makes the last check meaningful: a rule that rewrites has
    // to change the state, and one that refuses has to leave it alone.
    e.SetSimplifyState(SimplifyStateStandard, false);
    QCOMPARE(rule(e), rewrites);
    const MExpression want = Leafy(expected.toUtf8().constData());
    QVERIFY2(e.IsIdentical(want), qPrintable(TextOf(e)));
    // A rewritten node is marked for the passes; an untouched one keeps its state.
    QCOMPARE(e.GetState(), rewrites ? int32_t(SimplifyStateDirty) : int32_t(SimplifyStateStandard));
}

// True means that the form proves the value is not negative. False only means that this is not
// known: x^2-1 and x/y are positive for many values and still give false.
void TestSpecialNodeRules::knownNonNegative_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("nonNegative");
    QTest::newRow("x^2") << "x^2" << true;
    QTest::newRow("(x+1)^2") << "(x+1)^2" << true;
    QTest::newRow("x^3") << "x^3" << false;
    // The even power does not help here, because the coefficient -1 turns the sign.
    QTest::newRow("-x^2") << "-x^2" << false;
    QTest::newRow("3x^2y^4") << "3*x^2*y^4" << true;
    QTest::newRow("(x-1)^-2: even negative exponent") << "(x-1)^(-2)" << true;
    QTest::newRow("(x-1)^3") << "(x-1)^3" << false;
    QTest::newRow("sqrt(x)") << "sqrt(x)" << true;
    // An even root is not negative wherever it is real, whatever the sign of x-5. An odd root
    // takes the sign of its radicand, so root(3,x) fails and root(3,x^2) passes.
    QTest::newRow("root(4, x-5)") << "root(4,x-5)" << true;
    QTest::newRow("cube root of x") << "root(3,x)" << false;
    QTest::newRow("cube root of x^2") << "root(3,x^2)" << true;
    QTest::newRow("|x|") << "abs(x)" << true;
    QTest::newRow("x^2 + |y|") << "x^2+abs(y)" << true;
    QTest::newRow("x^2 - 1") << "x^2-1" << false;
    QTest::newRow("2/x^2") << "2/x^2" << true;
    QTest::newRow("x/y") << "x/y" << false;
    // A logarithm is judged by its value: ln(5) is about 1.61 and ln(1/2) about -0.69. With a
    // variable inside there is no value to judge, so ln(x) gives false.
    QTest::newRow("ln 5") << "ln(5)" << true;
    QTest::newRow("ln(1/2)") << "ln(1/2)" << false;
    QTest::newRow("ln x does not evaluate") << "ln(x)" << false;
    // Rounding a value that is at least 0 down to an integer cannot take it below 0, so the answer
    // follows from the argument.
    QTest::newRow("[x^2]") << "int(x^2)" << true;
    QTest::newRow("[x]") << "int(x)" << false;
    QTest::newRow("x!") << "factorial(x)" << true;
    QTest::newRow("nCr") << "comb(n,r)" << true;
    QTest::newRow("a norm") << "norm(vector(x,-1))" << true;
    QTest::newRow("sin(x)^2") << "sin(x)^2" << true;
    QTest::newRow("sin x") << "sin(x)" << false;
}

void TestSpecialNodeRules::knownNonNegative()
{
    QFETCH(QString, input);
    QFETCH(bool, nonNegative);
    const MExpression e = Leafy(input.toUtf8().constData());
    QVERIFY(e.IsLegal());
    QCOMPARE(IsKnownNonNegative(e), nonNegative);
}

// Integers stay integers under sums, products, absolute values and powers with a non-negative
// whole exponent. Division and roots can leave them, so those rows depend on the value: 4/2 and
// sqrt(4) pass, 1/2 and sqrt(2) do not.
void TestSpecialNodeRules::integerValued_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("integer");
    QTest::newRow("3[x]") << "3*int(x)" << true;
    QTest::newRow("[x] + y!") << "int(x)+factorial(y)" << true;
    QTest::newRow("[x]^2") << "int(x)^2" << true;
    QTest::newRow("|[x] - 4|") << "abs(int(x)-4)" << true;
    QTest::newRow("nPr") << "perm(n,2)" << true;
    QTest::newRow("5") << "5" << true;
    QTest::newRow("x") << "x" << false;
    QTest::newRow("e") << "e" << false;
    QTest::newRow("2.5") << "2.5" << false;
    QTest::newRow("2^3") << "2^3" << true;
    QTest::newRow("2^-1 is one half") << "2^(-1)" << false;
    // An integer base is not enough: with [x] = 2 the value would be 1/2.
    QTest::newRow("[x]^-1") << "int(x)^(-1)" << false;
    QTest::newRow("4/2 evaluates to 2") << "4/2" << true;
    QTest::newRow("1/2") << "1/2" << false;
    QTest::newRow("sqrt(4)") << "sqrt(4)" << true;
    QTest::newRow("sqrt(2)") << "sqrt(2)" << false;
    // There is no value to check while x is free, and [x] = 3 would give 1.5.
    QTest::newRow("[x]/2") << "int(x)/2" << false;
}

void TestSpecialNodeRules::integerValued()
{
    QFETCH(QString, input);
    QFETCH(bool, integer);
    const MExpression e = Leafy(input.toUtf8().constData());
    QVERIFY(e.IsLegal());
    QCOMPARE(IsIntegerValued(e), integer);
}

// The bars are dropped at every depth whatever the sign inside: abs(abs(y)-1) becomes y-1. The
// value may therefore change, unlike in resolveAt, where the sign at a point decides.
void TestSpecialNodeRules::removeAbsoluteValues()
{
    MExpression e = Leafy("abs(x)+abs(abs(y)-1)");
    e.SetSimplifyState(SimplifyStateStandard, false);
    QVERIFY(e.RemoveAbsoluteValues());
    QVERIFY2(e.IsIdentical(Leafy("x") + Leafy("y-1")), qPrintable(TextOf(e)));
    QVERIFY(AllInState(e, SimplifyStateDirty));

    // Here the root of the tree is itself an absolute value, so the expression has to be replaced
    // by what is inside both pairs of bars.
    MExpression bare = Leafy("abs(abs(x))");
    QVERIFY(bare.RemoveAbsoluteValues());
    QVERIFY(bare.IsIdentical(Leafy("x")));

    MExpression none = Leafy("x^2+1");
    none.SetSimplifyState(SimplifyStateStandard, false);
    QVERIFY(!none.RemoveAbsoluteValues());
    QVERIFY(none.IsIdentical(Leafy("x^2+1")));
    // Although nothing was removed and the call returned false, every node is now dirty. This
    // differs from the rules in rewrite, which leave the state alone when they refuse.
    QVERIFY(AllInState(none, SimplifyStateDirty));
}

// Each absolute value becomes its argument or the negated argument, by the sign the argument has
// at the given x. The value only decides the sign and is not substituted, so x remains in the
// result.
void TestSpecialNodeRules::resolveAt_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("expected");
    // An argument of exactly 0 counts as not negative, so the bars go without a minus sign. The
    // quotient x/x is not cancelled.
    QTest::newRow("|x|/x at 0") << "abs(x)/x" << 0.0 << true << "x/x";
    QTest::newRow("|x|/x left of 0") << "abs(x)/x" << -1e-6 << true << "(-x)/x";
    QTest::newRow("|x - 2| at 0") << "abs(x-2)" << 0.0 << true << "-(x-2)";
    // At x = 1 the inner argument is 1 - 3 = -2, so it turns into -(x-3), worth 2. The outer
    // argument is then 1 + 2 = 3, and its bars go without a sign.
    QTest::newRow("nested: the inner sign too") << "abs(x+abs(x-3))" << 1.0 << true << "x-(x-3)";
    // The logarithm has no real value at -1, so there is no sign to choose by, and the bars stay.
    QTest::newRow("|ln x| at -1 fails") << "abs(ln(x))" << -1.0 << false << "abs(ln(x))";
    // The sign of y is unknown when only x has a value, so abs(y) stays. One replacement is enough
    // for the call to return true.
    QTest::newRow("|y| with x set") << "abs(y)+abs(x)" << 2.0 << true << "abs(y)+x";
    QTest::newRow("no absolute value") << "x+1" << 3.0 << false << "x+1";
}

void TestSpecialNodeRules::resolveAt()
{
    QFETCH(QString, input);
    QFETCH(double, value);
    QFETCH(bool, replaced);
    QFETCH(QString, expected);
    MExpression e = Leafy(input.toUtf8().constData());
    QCOMPARE(ResolveAbsoluteValuesAt(e, 'x', value), replaced);
    QVERIFY2(e.IsIdentical(Leafy(expected.toUtf8().constData())), qPrintable(TextOf(e)));
    if (replaced)
        QCOMPARE(e.GetState(), int32_t(SimplifyStateDirty));
}

// The optional fourth argument gives the side, -1 for the left and 1 for the right, and is kept in
// the result. Just left of 3, x-3 is slightly negative, so its bars turn into -(x-3).
void TestSpecialNodeRules::limits_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("resolved");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two-sided at 0") << "lim(x,0,abs(x)/x)" << true << "lim(x,0,x/x)";
    QTest::newRow("from the left") << "lim(x,0,abs(x)/x,-1)" << true << "lim(x,0,(-x)/x,-1)";
    QTest::newRow("from the right") << "lim(x,0,abs(x)/x,1)" << true << "lim(x,0,x/x,1)";
    QTest::newRow("from the left of 3") << "lim(x,3,abs(x-3),-1)" << true << "lim(x,3,-(x-3),-1)";
    QTest::newRow("no absolute value") << "lim(x,0,x^2)" << false << "lim(x,0,x^2)";
    QTest::newRow("an approach that does not evaluate") << "lim(x,y,abs(x))" << false << "lim(x,y,abs(x))";
    // The first child has to supply exactly one letter to set: 2 has none and x*y has two, so both
    // limits are left as they were.
    QTest::newRow("a variable child without a letter") << "lim(2,0,abs(x))" << false << "lim(2,0,abs(x))";
    QTest::newRow("a variable child with two letters") << "lim(x*y,0,abs(x))" << false << "lim(x*y,0,abs(x))";
    QTest::newRow("not a limit") << "abs(x)" << false << "abs(x)";
}

void TestSpecialNodeRules::limits()
{
    QFETCH(QString, input);
    QFETCH(bool, resolved);
    QFETCH(QString, expected);
    MExpression e = Leafy(input.toUtf8().constData());
    QVERIFY(e.IsLegal());
    QCOMPARE(e.ResolveAbsInLimit(), resolved);
    QVERIFY2(e.IsIdentical(Leafy(expected.toUtf8().constData())), qPrintable(TextOf(e)));
}

void TestSpecialNodeRules::reducedFactorialArgument()
{
    // Fractions that reduce to integers count: 6/2 as one leaf number.
    MExpression factorial;
    // Builds the factorial over a single leaf holding the fraction 6/2. The rule has to reduce it
    // to 3 first; the expected 6 is 3!, not the numerator.
    UnaryNode(factorial, NodeFactorial, MExpression(MNumber(6, 2, 0)));
    QVERIFY(factorial.EvaluateFactorial());
    QVERIFY(factorial.IsIdentical(MExpression(6)));

    MExpression combination = Leafy("comb(5,2)");
    // Replaces the 5 of the parsed node with the fraction 10/2 in one leaf. It reduces to 5 again,
    // so the answer is still 5C2 = 10.
    combination.GetChild(0)->SetTerm(MTerm(MNumber(10, 2, 0)));
    QVERIFY(combination.EvaluateCombinations());
    QVERIFY(combination.IsIdentical(MExpression(10)));
}

void TestSpecialNodeRules::norm()
{
    MExpression e("norm(vector(3,4))");
    QVERIFY(e.EvaluateNorm());
    // The rule builds the square root of 3^2 + 4^2 and leaves it as a root; the 5 comes only from
    // Evaluate below. The casts are there because QCOMPARE wants both sides to have the same type.
    QCOMPARE(e.GetNodeType(), int32_t(NodeRoot));
    QCOMPARE(e.GetState(), int32_t(SimplifyStateDirty));
    double value = 0;
    QVERIFY(e.Evaluate(value, 0, 0));
    QCOMPARE(value, 5.0);

    // Three components show that the rule is not limited to pairs: 1 + 4 + 4 = 9, and the root is
    // 3.
    MExpression three("norm(vector(1,2,2))");
    QVERIFY(three.EvaluateNorm());
    QVERIFY(three.Evaluate(value, 0, 0));
    QCOMPARE(value, 3.0);

    // Without a vector inside there are no components to square, so the node is refused and stays
    // as it was.
    MExpression plain("norm(x)");
    QVERIFY(!plain.EvaluateNorm());
    QVERIFY(plain.IsIdentical(MExpression("norm(x)")));
}

} // namespace SpecialNodeRulesTest

WS_TEST_GUILESS_MAIN(SpecialNodeRulesTest::TestSpecialNodeRules)
#include "tst_SpecialNodeRules.moc"
