// Tests of polynomial factoring: the integer-polynomial method, the common term factor, the special forms,
// rational roots, grouping, the term orders and the factored simplification mode.
#include "TestMain.h"
#include "CubicFactoring.h"
#include "LeafForms.h"
#include "MExpression.h"
#include "MNumber.h"
#include "MSimplifyOptions.h"
#include "PassMemo.h"
#include "RulesAndSteps.h"
#include "SimplificationSteps.h"
#include "SimplifyNesting.h"
#include "StepCases.h"
#include "VariableCodes.h"

#include <QtTest/QtTest>

#include <cmath>
#include <functional>

namespace FactoringTest {

using Method = std::function<bool(MExpression&)>;

// Values of x and y at which factored and expanded forms are compared.
const double Points[][2] = {{0.5, -1.25}, {1.75, 0.3}, {-2.2, 1.1}, {3.1, -0.7}, {-0.45, 2.6}};

// Evaluates with x and y set, by substituting both letters.
bool ValueAt(const MExpression& e, double x, double y, double& out)
{
    // The letters are replaced in a copy, so the caller's expression keeps its variables for the
    // next point. Once they are numbers, the order of the substitutions does not matter.
    MExpression copy(e);
    copy.SubstituteVariable('x', MExpression(x), 0);
    copy.SubstituteVariable('y', MExpression(y), 0);
    // The letters a and b get values tied to x and y, so that inputs such as ax + ay + bx + by
    // become plain numbers as well. At the point (0.5, -1.25), a is 0.75 and b is -1.75.
    copy.SubstituteVariable('a', MExpression(x + 0.25), 0);
    copy.SubstituteVariable('b', MExpression(y - 0.5), 0);
    return copy.Evaluate(out, 0, 0.0);
}

// Factored and expanded agree at every point (relative 1e-9).
bool SameValues(const MExpression& factored, const MExpression& input)
{
    // A point at which either side cannot be evaluated counts as a difference, not as a point to
    // skip. An input for this helper must therefore have a value at all five points.
    for (const auto& p : Points) {
        double a = 0;
        double b = 0;
        if (!ValueAt(factored, p[0], p[1], a) || !ValueAt(input, p[0], p[1], b))
            return false;
        // The bound is relative to the input's value but does not shrink below 1e-9. Near a root,
        // where the value is close to 0, the comparison is thus absolute and rounding noise does
        // not fail it.
        if (std::fabs(a - b) > 1e-9 * std::max(1.0, std::fabs(b)))
            return false;
    }
    return true;
}

// A leaf for a multiple of a power of pi. MTerm takes the exponent before the coefficient, the
// reverse of this helper's order: PiLeaf(-9, 2) is -9pi^2.
MExpression PiLeaf(int coefficient, int exponent)
{
    return MExpression(MTerm(SymbolPi, exponent, coefficient));
}

// Puts the terms under a sum node by hand, with no parsing or simplification in between. Zero
// terms, like terms and pi leaves reach the tested method exactly as the test lists them.
MExpression Sum(std::initializer_list<MExpression> terms)
{
    MExpression sum;
    sum.SetNodeType(NodeSum);
    for (const MExpression& t : terms)
        sum.Children().Add(new MExpression(t));
    return sum;
}

// Counts the top level only: a product nested inside a factor is part of that one factor, and a
// node that is no product counts as a single factor.
int CountFactors(const MExpression& e)
{
    return e.GetNodeType() == NodeProduct ? e.GetChildCount() : 1;
}

} // namespace FactoringTest

// The macro specializes a Qt template and so has to stand in the global namespace, which is why
// FactoringTest is closed above and opened again below. It makes MNumber known to Qt's meta types
// for the columns of quadraticCoefficients.
Q_DECLARE_METATYPE(MNumber)

namespace FactoringTest {

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table for the
// slot named without that ending, which then runs once per row. Most tests check two things: the
// shape, by comparing trees, and the value, through SameValues. A refusal must also leave the
// expression as it was.
class TestFactoring : public QObject
{
    Q_OBJECT

private slots:
    void integerPolynomial_data();
    void integerPolynomial();
    void integerPolynomialRefusals_data();
    void integerPolynomialRefusals();
    void middleTermSwitch();
    void symbolAndSubscriptVariables();
    void quadraticCoefficients_data();
    void quadraticCoefficients();
    void imaginaryCubicCoefficients();
    void specialForms_data();
    void specialForms();
    void specialFormsRefused_data();
    void specialFormsRefused();
    void laterArrangementWins();
    void cubicThreeRationalRoots();
    void commonTermFactor_data();
    void commonTermFactor();
    void commonFactorKeptAsItStands_data();
    void commonFactorKeptAsItStands();
    void commonNodeDivision_data();
    void commonNodeDivision();
    void grouping_data();
    void grouping();
    void rationalRoots();
    void rootCandidates();
    void termOrders();
    void factorPreparations();
    void hugeInput_data();
    void hugeInput();
    void factoredMode_data();
    void factoredMode();
    void keptSumPasses_data();
    void keptSumPasses();
};

// ---------------------------------------------------------------- integer polynomials

void TestFactoring::integerPolynomial_data()
{
    // The expected text fixes the order and the signs of the factors too, since the trees are
    // compared node by node. For 6 - x - x^2 the result is (2 - x)(3 + x), ascending like the
    // input, and not (x - 2)(-x - 3), although the two have the same value.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("2x^2 + 4x: common factor") << "2x^2 + 4x" << "2x*(x + 2)";
    QTest::newRow("x^2 - 1: positive root first") << "x^2 - 1" << "(x - 1)*(x + 1)";
    QTest::newRow("x^2 + 3x + 2: larger root first") << "x^2 + 3x + 2" << "(x + 2)*(x + 1)";
    QTest::newRow("4x^2 - 9") << "4x^2 - 9" << "(2x - 3)*(2x + 3)";
    QTest::newRow("6 - x - x^2 ascending, signs paired") << "6 - x - x^2" << "(2 - x)*(3 + x)";
    QTest::newRow("-x^2 - x + 6: one negative leading") << "-x^2 - x + 6" << "(x - 2)*(-x - 3)";
    QTest::newRow("x^3 - 3x + 2: repeated root") << "x^3 - 3x + 2" << "(x - 1)*(x - 1)*(x + 2)";
    // As t^2 - 5t + 4 with t = x^2 this is (t - 4)(t - 1), and both factors are again differences
    // of squares.
    QTest::newRow("x^4 - 5x^2 + 4 through x^2") << "x^4 - 5x^2 + 4" << "(x - 2)*(x + 2)*(x - 1)*(x + 1)";
    QTest::newRow("x^4 + x^2 + 1: quadratic factors") << "x^4 + x^2 + 1" << "(x^2 + x + 1)*(x^2 - x + 1)";
    // True means that the sum was accepted as an integer polynomial, not that factors were found.
    // A caller cannot take the return value as a sign of change.
    QTest::newRow("x^2 + 4 accepted, unchanged") << "x^2 + 4" << "x^2 + 4";
    // The content 20000 comes out first and leaves x^2 - 10000. Its constant has reached the bound
    // of 10000 passed by the test, so the roots 100 and -100 are not split off.
    QTest::newRow("large coefficient left: common factor only") << "20000x^2 - 200000000" << "20000*(x^2 - 10000)";
    QTest::newRow("99^2 is below the bound") << "x^2 - 9801" << "(x - 99)*(x + 99)";
    QTest::newRow("10000 is not") << "x^2 - 10000" << "x^2 - 10000";
    QTest::newRow("like terms add up") << "x^2 + x + 2x + 2" << "(x + 2)*(x + 1)";
}

// Null options leave the factors with middle terms allowed: the row x^4 + x^2 + 1 splits here,
// while middleTermSwitch shows it staying whole with the flag at 0.
void TestFactoring::integerPolynomial()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e = Leafy(input.toUtf8().constData());
    const MExpression original(e);
    QVERIFY(e.FactorIntegerPolynomial(10000, nullptr));
    const MExpression want = Leafy(expected.toUtf8().constData());
    QVERIFY2(e.IsIdentical(want), (Describe(e) + " but expected " + Describe(want)).constData());
    // The tree already matches the expected text at this point. The value check guards the table
    // itself, where a wrong expected product would otherwise go unnoticed.
    QVERIFY(SameValues(e, original));
}

// The rows break the method's conditions one at a time: a single variable, real integer
// coefficients, no negative exponents, no function nodes, and a sum rather than a lone leaf.
void TestFactoring::integerPolynomialRefusals_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("two variables") << "x^2 + y";
    QTest::newRow("imaginary coefficient") << "2ix^2 + 4";
    QTest::newRow("function node") << "x^2 + abs(x)";
    QTest::newRow("fraction coefficient") << "1/2x^2 + x";
    QTest::newRow("decimal coefficient") << "0.5x^2 + x";
    QTest::newRow("negative power") << "x^(-1) + 2";
    QTest::newRow("single leaf") << "4x^2";
}

void TestFactoring::integerPolynomialRefusals()
{
    QFETCH(QString, input);
    MExpression e = Leafy(input.toUtf8().constData());
    const MExpression original(e);
    QVERIFY(!e.FactorIntegerPolynomial(10000, nullptr));
    // A refused expression must come back untouched, because the other factoring methods can then
    // still be tried on the same tree.
    QVERIFY(e.IsIdentical(original));
}

// With factoringFlag at 0, x^4 + x^2 + 1 is still accepted but not split, as its factors x^2 + x +
// 1 and x^2 - x + 1 both have a middle term. The second polynomial is (x + 1)^2 (x^2 + 1); its
// only quadratic factor has none, so it is found in spite of the flag.
void TestFactoring::middleTermSwitch()
{
    MSimplifyOptions options;
    options.factoringFlag = 0;
    MExpression e = Leafy("x^4 + x^2 + 1");
    const MExpression original(e);
    QVERIFY(e.FactorIntegerPolynomial(10000, &options));
    QVERIFY(e.IsIdentical(original));
    // Without a middle term the search still finds quadratic factors.
    MExpression f = Leafy("x^4 + 2x^3 + 2x^2 + 2x + 1");
    QVERIFY(f.FactorIntegerPolynomial(10000, &options));
    VERIFY_IDENTICAL(f, Leafy("(x + 1)*(x + 1)*(x^2 + 1)"));
}

void TestFactoring::symbolAndSubscriptVariables()
{
    // pi^2 - 4 is a polynomial in pi: the factors keep the symbol.
    MExpression e = Sum({PiLeaf(1, 2), MExpression(-4)});
    // Were the factors written with a letter in place of the symbol, the shape could still look
    // right. The leaves are therefore compared with pi leaves, and the product is evaluated with
    // no variable set, which must give pi^2 - 4.
    QVERIFY(e.FactorIntegerPolynomial(10000, nullptr));
    QCOMPARE(e.GetNodeType(), int32_t(NodeProduct));
    QCOMPARE(e.GetChildCount(), 2);
    VERIFY_IDENTICAL(*e.GetChild(0), Sum({PiLeaf(1, 1), MExpression(-2)}));
    VERIFY_IDENTICAL(*e.GetChild(1), Sum({PiLeaf(1, 1), MExpression(2)}));
    double value = 0;
    QVERIFY(e.Evaluate(value, 0, 0.0));
    QVERIFY(std::fabs(value - (M_PI * M_PI - 4)) < 1e-12);

    // x_1^2 - 1 factors in x_1, not in x.
    const MExpression x1("x_1");
    // The next step uses the leaf's term directly, so the parser has to read x_1 as one variable
    // leaf and not as a larger tree.
    QCOMPARE(x1.GetNodeType(), int32_t(NodeTerm));
    // Multiplying the term by itself carries the subscript into the square, so the sum below is a
    // polynomial in x_1 and not in x.
    const MExpression x1Squared(x1.GetTerm().Multiply(x1.GetTerm()));
    MExpression s = Sum({x1Squared, MExpression(-1)});
    QVERIFY(s.FactorIntegerPolynomial(10000, nullptr));
    QCOMPARE(s.GetNodeType(), int32_t(NodeProduct));
    QCOMPARE(s.GetChildCount(), 2);
    VERIFY_IDENTICAL(*s.GetChild(0), Sum({x1, MExpression(-1)}));
    VERIFY_IDENTICAL(*s.GetChild(1), Sum({x1, MExpression(1)}));
}

// ---------------------------------------------------------------- coefficient splits

void TestFactoring::quadraticCoefficients_data()
{
    // The four numbers in column o stand for (o1 t + o2)(o3 t + o4). For 2t^2 - 8 they are 2, -4,
    // 1, 2: (2t - 4)(t + 2) = 2t^2 + 4t - 4t - 8, with the common 2 left in the first factor.
    QTest::addColumn<MNumber>("a");
    QTest::addColumn<MNumber>("b");
    QTest::addColumn<MNumber>("c");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QList<double>>("o");
    QTest::newRow("t^2 + 5t + 6") << MNumber(1) << MNumber(5) << MNumber(6) << true << QList<double>{1, 3, 1, 2};
    QTest::newRow("2t^2 - 8: content into the first") << MNumber(2) << MNumber(0) << MNumber(-8) << true
                                                        << QList<double>{2, -4, 1, 2};
    QTest::newRow("t^2 + 4: no real split") << MNumber(1) << MNumber(0) << MNumber(4) << false << QList<double>{};
    // A decimal leading coefficient can still split: (1.5t + 1)(t + 2) = 1.5t^2 + 3t + t + 2. With
    // C = 0 in the next row the split is refused, although t could be taken out.
    QTest::newRow("1.5t^2 + 4t + 2") << MNumber(1.5) << MNumber(4) << MNumber(2) << true << QList<double>{1.5, 1, 1, 2};
    QTest::newRow("decimal A, zero C") << MNumber(1.5) << MNumber(4) << MNumber(0) << false << QList<double>{};
    // Integer-kind numbers with i are not real integers: the integer polynomial would drop the i.
    QTest::newRow("imaginary A") << MNumber(4, 1) << MNumber(0) << MNumber(-9) << false << QList<double>{};
    // Integer A and C give integer middle coefficients only: a fractional B is refused without a search
    // over the divisors of two large numbers.
    QTest::newRow("integer A and C, decimal B") << MNumber(2095133040) << MNumber(0.5) << MNumber(2095133040)
                                                << false << QList<double>{};
}

void TestFactoring::quadraticCoefficients()
{
    QFETCH(MNumber, a);
    QFETCH(MNumber, b);
    QFETCH(MNumber, c);
    QFETCH(bool, found);
    QFETCH(QList<double>, o);
    MNumber o1;
    MNumber o2;
    MNumber o3;
    MNumber o4;
    QCOMPARE(FactorQuadraticCoefficients(a, b, c, o1, o2, o3, o4), found);
    // After a refusal the four outputs are not looked at, so nothing here lets a caller rely on
    // what they hold then.
    if (!found)
        return;
    QCOMPARE(o1.GetValue(), o[0]);
    QCOMPARE(o2.GetValue(), o[1]);
    QCOMPARE(o3.GetValue(), o[2]);
    QCOMPARE(o4.GetValue(), o[3]);
}

// A refusal passes, and so does a split that is correct with i kept. The five outputs mean (o0 t +
// o1)(o2 t^2 + o3 t + o4). The split of the real t^3 - 1, which is 1, -1, 1, 1, 1, would fail at
// the first check, since 1 * 1 is not i.
void TestFactoring::imaginaryCubicCoefficients()
{
    // i t^3 - i: integer-kind numbers with i must not be split as the real t^3 - 1.
    const MNumber a(1, 1);
    const MNumber zero(0, 0);
    const MNumber d(-1, 1);
    MNumber o[5];
    if (!FactorCubicCoefficients(a, zero, zero, d, o[0], o[1], o[2], o[3], o[4]))
        return;
    // Whatever split is given must multiply out to the cubic.
    MNumber b;
    MNumber c;
    QVERIFY(o[0] * o[2] == a);
    // The t^2 coefficient is o0 o3 + o1 o2 and the t coefficient is o0 o4 + o1 o3. Both must
    // vanish, and AddNumbers must also report that the sum could be formed.
    QVERIFY(AddNumbers(o[0] * o[3], o[1] * o[2], b) && b == zero);
    QVERIFY(AddNumbers(o[0] * o[4], o[1] * o[3], c) && c == zero);
    QVERIFY(o[1] * o[4] == d);
}

// ---------------------------------------------------------------- special forms

void TestFactoring::specialForms_data()
{
    // The lambdas let a row choose which member function it runs, so one test body serves all
    // three forms. They pass null options.
    QTest::addColumn<Method>("method");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const Method squares = [](MExpression& e) { return e.FactorTwoTermSquares(nullptr); };
    const Method trinomial = [](MExpression& e) { return e.FactorSquareTrinomial(nullptr); };
    const Method cubic = [](MExpression& e) { return e.FactorCubicForm(nullptr); };
    QTest::newRow("4x^2 - 9y^2") << squares << "4x^2 - 9y^2" << "(2x - 3y)*(2x + 3y)";
    QTest::newRow("x^4 - y^2") << squares << "x^4 - y^2" << "(x^2 - y)*(x^2 + y)";
    QTest::newRow("x^2y^2 - 1") << squares << "x^2*y^2 - 1" << "(xy - 1)*(xy + 1)";
    // With t standing for x/y this is t^2 + 5t + 6 = (t + 3)(t + 2), which gives (x + 3y)(x + 2y)
    // once the square roots x and y of the outer terms are put back.
    QTest::newRow("x^2 + 5xy + 6y^2") << trinomial << "x^2 + 5xy + 6y^2" << "(x + 3y)*(x + 2y)";
    QTest::newRow("x^2 + y^2 + 2xy: third arrangement") << trinomial << "x^2 + y^2 + 2xy" << "(x + y)*(x + y)";
    QTest::newRow("2xy + x^2 + y^2: second arrangement") << trinomial << "2xy + x^2 + y^2" << "(x + y)*(x + y)";
    QTest::newRow("x^2 - 4xy + 4y^2") << trinomial << "x^2 - 4xy + 4y^2" << "(x - 2y)*(x - 2y)";
    QTest::newRow("8x^3 - 27y^3") << cubic << "8x^3 - 27y^3" << "(2x - 3y)*(4x^2 + 6xy + 9y^2)";
    QTest::newRow("x^3 + y^3") << cubic << "x^3 + y^3" << "(x + y)*(x^2 - xy + y^2)";
    QTest::newRow("y^3 + x^3: the first term names the letter") << cubic << "y^3 + x^3" << "(y + x)*(y^2 - yx + x^2)";
    QTest::newRow("x^3 + x^2y + xy^2 + y^3") << cubic << "x^3 + x^2*y + x*y^2 + y^3" << "(x + y)*(x^2 + y^2)";
    // A missing middle term counts as coefficient 0. Here t^3 - t^2 - 4 has the root 2, and in (x
    // - 2y)(x^2 + xy + 2y^2) the terms 2xy^2 and -2xy^2 cancel. In the next row it is the x^2y
    // terms that cancel.
    QTest::newRow("x^3 - x^2y - 4y^3") << cubic << "x^3 - x^2*y - 4y^3" << "(x - 2y)*(x^2 + xy + 2y^2)";
    QTest::newRow("x^3 + xy^2 - 2y^3") << cubic << "x^3 + x*y^2 - 2y^3" << "(x - y)*(x^2 + xy + 2y^2)";
}

// The rewritten node equals its input at every point; its final shape needs the rules of the factored pass.
void TestFactoring::specialForms()
{
    QFETCH(Method, method);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e = Leafy(input.toUtf8().constData());
    const MExpression original(e);
    QVERIFY(method(e));
    // Value before shape: when a row fails, this tells a wrong factorization apart from a correct
    // one that is merely written differently.
    QVERIFY2(SameValues(e, original), Describe(e).constData());
    QCOMPARE(e.GetNodeType(), int32_t(NodeProduct));
    VERIFY_IDENTICAL(e, Leafy(expected.toUtf8().constData()));
}

void TestFactoring::specialFormsRefused_data()
{
    // These rows miss one of the three forms by a single condition. In x^2 + 5xy^2 + 6y^2 the
    // middle term is not a multiple of xy, the product of the outer roots; x^2 + xy + y^2 has the
    // right shape, but its discriminant 1 - 4 = -3 is negative.
    QTest::addColumn<Method>("method");
    QTest::addColumn<QString>("input");
    const Method squares = [](MExpression& e) { return e.FactorTwoTermSquares(nullptr); };
    const Method trinomial = [](MExpression& e) { return e.FactorSquareTrinomial(nullptr); };
    const Method cubic = [](MExpression& e) { return e.FactorCubicForm(nullptr); };
    QTest::newRow("x^2 + 4y^2: no real root") << squares << "x^2 + 4y^2";
    QTest::newRow("x^3 - y^2: no square root") << squares << "x^3 - y^2";
    QTest::newRow("three terms for squares") << squares << "x^2 - y^2 + 1";
    QTest::newRow("decimal coefficient") << squares << "x^2 - 0.5y^2";
    // Both numbers are squares, yet a sum without a variable is not split into (2 - 3)(2 + 3).
    QTest::newRow("constants only") << squares << "4 - 9";
    QTest::newRow("trinomial without a middle product") << trinomial << "x^2 + 5xy^2 + 6y^2";
    QTest::newRow("trinomial without rational roots") << trinomial << "x^2 + xy + y^2";
    QTest::newRow("cubic without cube roots") << cubic << "x^2 - y^3";
    QTest::newRow("cubic middle term of the wrong shape") << cubic << "x^3 + xy + y^3";
    // t^3 - 3t^2 + 4 = (t + 1)(t - 2)^2: three linear factors are not a linear times a quadratic.
    QTest::newRow("cubic with three rational roots") << cubic << "x^3 - 3x^2*y + 4y^3";
    QTest::newRow("five terms") << cubic << "x^3 + x^2*y + x*y^2 + y^3 + x";
}

void TestFactoring::specialFormsRefused()
{
    QFETCH(Method, method);
    QFETCH(QString, input);
    MExpression e = Leafy(input.toUtf8().constData());
    const MExpression original(e);
    QVERIFY(!method(e));
    QVERIFY(e.IsIdentical(original));
}

// The arrangements differ in which term is taken as the middle one. Middle 2 gives the
// discriminant 4 - 12 = -8 and middle 1 gives 1 - 24 = -23, so neither splits. Middle 3 gives 9 -
// 8 = 1 and hence (t + 2)(t + 1). Both outer roots are x here, so the product is (x + 2x)(x + x) =
// 6x^2, the value of the sum.
void TestFactoring::laterArrangementWins()
{
    // Uncollected like terms match all three arrangements. Only the third, (1, 3, 2), has rational
    // roots: t^2 + 3t + 2, so the last match is the one used.
    MExpression e = Sum({Leafy("x^2"), Leafy("2x^2"), Leafy("3x^2")});
    const MExpression original(e);
    QVERIFY(e.FactorSquareTrinomial(nullptr));
    QVERIFY(SameValues(e, original));
    // With pi the product would lose it: the sum is left.
    MExpression p = Sum({Leafy("x^2"), Leafy("5x"), PiLeaf(6, 1)});
    // Read without pi, this would be x^2 + 5x + 6 and split into (x + 3)(x + 2). The second sum is
    // refused too, although 9pi^2 is the square of 3pi.
    QVERIFY(!p.FactorSquareTrinomial(nullptr));
    MExpression q = Sum({Leafy("x^2"), PiLeaf(-9, 2)});
    QVERIFY(!q.FactorTwoTermSquares(nullptr));
}

// The cubic is (x - y)(x - 2y)(x - 3y), with the roots 1, 2 and 3 for x/y. Unlike the refused row
// with three terms, all four terms are present here, so the refusal does not depend on a missing
// middle term.
void TestFactoring::cubicThreeRationalRoots()
{
    // The integer cubic splits into three linear factors: not a linear times a quadratic.
    MExpression e = Leafy("x^3 - 6x^2*y + 11x*y^2 - 6y^3");
    const MExpression original(e);
    QVERIFY(!e.FactorCubicForm(nullptr));
    QVERIFY(e.IsIdentical(original));
}

// ---------------------------------------------------------------- common factor, roots, grouping

void TestFactoring::commonTermFactor_data()
{
    // The whole common factor has to land in a single leaf: 6x^2y - 9xy^2 + 3xy becomes 3xy times
    // (2x - 3y + 1), two factors and not four.
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("factors");
    QTest::newRow("2xy + 4x") << "2xy + 4x" << 2;
    QTest::newRow("6x^2y - 9xy^2 + 3xy") << "6x^2*y - 9x*y^2 + 3xy" << 2;
    QTest::newRow("-2a - 4b") << "-2a - 4b" << 2;
}

void TestFactoring::commonTermFactor()
{
    QFETCH(QString, input);
    QFETCH(int, factors);
    MExpression e = Leafy(input.toUtf8().constData());
    const MExpression original(e);
    QVERIFY(e.ExtractCommonTermFactor(nullptr));
    QVERIFY2(SameValues(e, original), Describe(e).constData());
    QCOMPARE(CountFactors(e), factors);

    // Nothing common, or a term 1: unchanged.
    MExpression none = Leafy("2x + 3y");
    // These two refusals do not depend on the row. In 2x + 1 the term 1 shares no number above 1
    // and no letter with 2x, so nothing can be taken out.
    QVERIFY(!none.ExtractCommonTermFactor(nullptr));
    MExpression one = Leafy("2x + 1");
    QVERIFY(!one.ExtractCommonTermFactor(nullptr));
    QVERIFY(one.IsIdentical(Leafy("2x + 1")));
}

void TestFactoring::commonFactorKeptAsItStands_data()
{
    // The rows place the factor after, before and between other functions, since the common factor
    // has to be found wherever the pass has sorted it within the product.
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("term");
    QTest::newRow("root") << "sqrt(x^2 + 1)" << "3x*sqrt(x^2 + 1)";
    QTest::newRow("root after an absolute value") << "sqrt(x^2 + 1)" << "-2x^2*abs(x - 1)*sqrt(x^2 + 1)";
    QTest::newRow("absolute value before a root") << "abs(x - 1)" << "5*abs(x - 1)*sqrt(x)";
    QTest::newRow("sine among functions") << "sin(x)" << "x*cos(x)*sin(x)*ln(x)";
    QTest::newRow("root of a product") << "sqrt((x + 1)(2 - x))" << "7*sqrt((x + 1)(2 - x))*abs(x)";
}

void TestFactoring::commonFactorKeptAsItStands()
{
    // A factor through the factored pass and a product through it that holds the factor as it stands:
    // their common factor is the factor, field for field, which taking out a common factor relies on
    // when it leaves the factor as it is for such a term.
    QFETCH(QString, factor);
    QFETCH(QString, term);
    MExpression g(factor.toUtf8().constData());
    g.SimplifyNodeFactored(nullptr);
    MExpression t(term.toUtf8().constData());
    t.SimplifyNodeFactored(nullptr);
    // The kept form is only promised for nodes that went through the factored pass. The state
    // checks here and on t make sure that the test really sets up that case.
    QCOMPARE(g.GetState(), int(SimplifyStateFactored));
    // A product, a term or a power can be shared in part, as x^2 and x^3 share x^2. The other node
    // types are shared whole or not at all, which is the case under test.
    QVERIFY(g.GetNodeType() != NodeProduct && g.GetNodeType() != NodeTerm && g.GetNodeType() != NodePower);
    QCOMPARE(t.GetNodeType(), int(NodeProduct));
    QCOMPARE(t.GetState(), int(SimplifyStateFactored));
    bool holds = false;
    for (int32_t i = 0; i < t.GetChildCount(); ++i) {
        // With no power among the factors, the common factor cannot come from a base with an
        // exponent; g itself has to be one of the children.
        QVERIFY(t.GetChild(i)->GetNodeType() != NodePower);
        holds = holds || t.GetChild(i)->IsIdentical(g);
    }
    QVERIFY2(holds, Describe(t).constData());
    std::vector<uint64_t> fields;
    // The fields of g are recorded before the call, and the call works on the copy, so the result
    // is compared with what g was and not with something the call has changed.
    QVERIFY(PassMemo::Encode(g, fields));
    // As the extraction calls it: the factor's term is kept aside and put back before the result moves in.
    MExpression taken(g);
    const MTerm kept(taken.GetTerm());
    MExpression next;
    CommonFactorTaking(next, taken, t);
    taken.Term() = kept;
    taken = std::move(next);
    QVERIFY2(PassMemo::IsEncodingOf(fields, taken), (Describe(taken) + " from " + Describe(g)).constData());
}

void TestFactoring::commonNodeDivision_data()
{
    // Both columns hold terms separated by semicolons. Those of the first go through the factored
    // pass and those of the second through the standard one. The row with sqrt(x^2 + x) needs
    // both, since the passes may write the same radicand differently.
    QTest::addColumn<QString>("factored");
    QTest::addColumn<QString>("standard");
    QTest::newRow("root") << "3x^2*sqrt(x^2 + 1); -2*sqrt(x^2 + 1)" << "";
    QTest::newRow("absolute values before the root")
        << "3x*abs(x - 1)*sqrt(x^2 + 1); -x^2*abs(x - 1)*sqrt(x^2 + 1); 2*sqrt(x^2 + 1)" << "";
    QTest::newRow("root of the expanded radicand") << "3x*sqrt(x^2 + x)" << "2*sqrt(x^2 + x); -x^2*sqrt(x^2 + x)";
    QTest::newRow("power beside the root") << "3*(x + 2)^3*sqrt(x^2 + 1); 2*sqrt(x^2 + 1)" << "";
    QTest::newRow("absolute value") << "2x*abs(x - 1); -3*abs(x - 1)*sqrt(x)" << "";
}

void TestFactoring::commonNodeDivision()
{
    // A common factor of one node divides each term without the quotient the general division makes:
    // the extraction must give what the general division gives, field for field.
    QFETCH(QString, factored);
    QFETCH(QString, standard);
    MExpression sum;
    sum.SetNodeType(NodeSum);
    for (const QString& text : factored.split(';', Qt::SkipEmptyParts)) {
        MExpression* term = new MExpression(text.trimmed().toUtf8().constData());
        term->SimplifyNodeFactored(nullptr);
        sum.Children().Add(term);
    }
    for (const QString& text : standard.split(';', Qt::SkipEmptyParts)) {
        MExpression* term = new MExpression(text.trimmed().toUtf8().constData());
        term->SimplifyNode(nullptr);
        sum.Children().Add(term);
    }
    // The extraction's steps with the general division.
    MExpression g;
    // The loop below folds the common factor over the terms: the first step takes terms 0 and 1,
    // later steps the factor so far and the next term. The term data of child 0 is copied
    // beforehand because the final comparison looks at the fields as well.
    g.Term() = sum.GetChild(0)->GetTerm();
    for (int32_t i = 1; i < sum.GetChildCount(); ++i) {
        MExpression next;
        CommonFactor(next, i == 1 ? *sum.GetChild(0) : g, *sum.GetChild(i));
        g = std::move(next);
    }
    // The row must lead to a common factor of one undivided node. With another kind of factor the
    // test would no longer cover the division it is about.
    QVERIFY2(g.GetNodeType() != NodeTerm && g.GetNodeType() != NodeProduct && g.GetNodeType() != NodePower,
             Describe(g).constData());
    MExpression reduced;
    reduced.SetNodeType(NodeSum);
    for (int32_t i = 0; i < sum.GetChildCount(); ++i) {
        // The general way: form the quotient, then cancel it down. For 3x^2 sqrt(x^2 + 1) - 2
        // sqrt(x^2 + 1) the common factor is the root, and the terms reduce to 3x^2 and -2.
        MExpression* term = new MExpression(*sum.GetChild(i) / g);
        term->ReduceLeafCoefficients();
        term->CancelQuotientFactors(MSimplifyMode::Standard, 1, nullptr);
        term->CancelCommonFactors(nullptr);
        term->ReduceLeafCoefficients();
        // Called again until it returns false; the work is done in the condition, so the body is
        // empty.
        while (term->RemoveUnitFactors()) {
        }
        reduced.Children().Add(term);
    }
    MExpression product(NodeProduct, new MExpression(std::move(g)), new MExpression(std::move(reduced)));
    MExpression expected(sum);
    const MExpression input(std::move(expected));
    expected = std::move(product);
    expected.MarkDirty();
    expected.NormalizeStructure();
    expected.SimplifyNodeFactored(nullptr);
    QVERIFY(expected.NodeCount() <= sum.NodeCount() + 4);

    MExpression actual(sum);
    QVERIFY(actual.ExtractCommonTermFactor(nullptr));
    std::vector<uint64_t> fields;
    // The encoding is compared rather than the printed text, so a difference in a stored field
    // fails the test even if both results read the same.
    QVERIFY(PassMemo::Encode(expected, fields));
    QVERIFY2(PassMemo::IsEncodingOf(fields, actual), (Describe(actual) + " against " + Describe(expected)).constData());
}

void TestFactoring::grouping_data()
{
    // In ax + ay + bx + by the neighbours pair up: a(x + y) + b(x + y). In the second row ax + by
    // share nothing, and the terms have to be paired across, for example ax with ay and by with
    // bx. The polynomial x^3 + x^2 + x + 1 is refused although it equals (x + 1)(x^2 + 1), because
    // it has one variable only.
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("grouped");
    QTest::newRow("ax + ay + bx + by: first pairing") << "ax + ay + bx + by" << true;
    QTest::newRow("ax + bx + ay + by: second pairing") << "ax + by + ay + bx" << true;
    QTest::newRow("six terms") << "ax + ay + 2a + bx + by + 2b" << true;
    QTest::newRow("one variable") << "x^3 + x^2 + x + 1" << false;
    QTest::newRow("five terms") << "ax + ay + bx + by + 1" << false;
}

void TestFactoring::grouping()
{
    QFETCH(QString, input);
    QFETCH(bool, grouped);
    MExpression e = Leafy(input.toUtf8().constData());
    const MExpression original(e);
    QCOMPARE(e.FactorByGrouping(), grouped);
    // Checked for refused rows as well as grouped ones, before the shape is looked at.
    QVERIFY2(SameValues(e, original), Describe(e).constData());
    if (grouped)
        QCOMPARE(e.GetNodeType(), int32_t(NodeProduct));
    else
        QVERIFY(e.IsIdentical(original));
}

void TestFactoring::rationalRoots()
{
    // (x - 1)(x^3 + 2x^2 + 1/2x + 1): the fractions keep the integer method away; the root 1 is found.
    MExpression e = Sum({Leafy("x^4"), Leafy("x^3"), MExpression(Frac(-3, 2)) * Leafy("x^2"),
                         MExpression(Frac(1, 2)) * Leafy("x"), MExpression(-1)});
    // The terms with fractions were built as products of a number and a leaf. Folding turns them
    // into single leaves, the form in which the factoring methods get their terms.
    FoldLeaves(e);
    const MExpression original(e);
    // Tried on a temporary copy, so that e stays as it is for the call under test.
    QVERIFY(!MExpression(e).FactorIntegerPolynomial(10000, nullptr));
    QVERIFY(e.FactorByRationalRoots(4, nullptr));
    QVERIFY2(SameValues(e, original), Describe(e).constData());
    QVERIFY(!e.IsIdentical(original));
    // Dividing by x - 1 leaves x^3 + 2x^2 + 1/2x + 1, which has the further root -2 and equals (x
    // + 2)(x^2 + 1/2). The fraction is cleared by writing (2x^2 + 1)/2, which puts the whole
    // product over 2.
    VERIFY_IDENTICAL(e, Leafy("((x + 2)*(2x^2 + 1)*(x - 1))/2"));
    // Degree below 4 and several variables are refused.
    MExpression low = Leafy("x^3 - x");
    QVERIFY(!low.FactorByRationalRoots(3, nullptr));
    MExpression two = Leafy("x^4 - y^4");
    QVERIFY(!two.FactorByRationalRoots(4, nullptr));
}

void TestFactoring::rootCandidates()
{
    const MExpression p = Leafy("x^4 - 1");
    const char x[] = "x";
    QVERIFY(p.IsRootAt(MNumber(1), x, 1));
    QVERIFY(p.IsRootAt(MNumber(-1), x, 1));
    QVERIFY(!p.IsRootAt(MNumber(2), x, 1));
    // i is a root of x^4 - 1, but evaluation refuses imaginary numbers.
    QVERIFY(!p.IsRootAt(MNumber(1, 1), x, 1));
    // Only for one letter.
    QVERIFY(!p.IsRootAt(MNumber(1), "xy", 2));
    // A root need not be an integer: MNumber(1, 2, 0) is the fraction 1/2, and 2 * 1/2 - 1 = 0.
    const MExpression q = Leafy("2x - 1");
    QVERIFY(q.IsRootAt(MNumber(1, 2, 0), x, 1));
}

// Code 501 sorts by falling exponent and 500 by rising exponent; a constant counts as exponent 0.
// Another code, or 0 for the letter, is refused with false.
void TestFactoring::termOrders()
{
    MExpression e = Leafy("3 + x^2 - x + 2x^3");
    QVERIFY(e.SortTermsByExponent('x', 501));
    VERIFY_IDENTICAL(e, Leafy("2x^3 + x^2 - x + 3"));
    QVERIFY(e.SortTermsByExponent('x', 500));
    VERIFY_IDENTICAL(e, Leafy("3 - x + x^2 + 2x^3"));
    QVERIFY(!e.SortTermsByExponent('x', 502));
    QVERIFY(!e.SortTermsByExponent(0, 501));

    // The first term's main variable decides; equal exponents keep their order.
    MExpression f = Leafy("y^3 + x^2*y + x*y^2 + x^3");
    // The first term y^3 makes y the sorting letter. The exponents of y are 3, 1, 2 and 0, so only
    // the two middle terms change places.
    QVERIFY(f.SortTermsByLeadingVariable(501));
    VERIFY_IDENTICAL(f, Leafy("y^3 + x*y^2 + x^2*y + x^3"));
    // A first term without variables hands over to the last.
    MExpression g = Leafy("1 + x + x^2");
    QVERIFY(g.SortTermsByLeadingVariable(501));
    VERIFY_IDENTICAL(g, Leafy("x^2 + x + 1"));
    MExpression h = Leafy("1 + 2");
    // With no variable in the first or the last term there is nothing to sort by, and the method
    // says so with false.
    QVERIFY(!h.SortTermsByLeadingVariable(501));
}

// Factor settles zeros before it looks for factors. The nodes are built by hand, so the zeros are
// still in place when Factor is called.
void TestFactoring::factorPreparations()
{
    // A zero term is removed before factoring.
    MExpression s = Sum({Leafy("x^2"), MExpression(0), MExpression(-1)});
    QVERIFY(s.Factor(nullptr));
    VERIFY_IDENTICAL(s, Leafy("(x - 1)*(x + 1)"));
    // A zero factor makes the product 0; a zero denominator the illegal node.
    MExpression p(NodeProduct, new MExpression(Leafy("x + 1")), new MExpression(0));
    QVERIFY(p.Factor(nullptr));
    QVERIFY(p.IsIdentical(MExpression(0)));
    MExpression q(NodeQuotient, new MExpression(Leafy("x + 1")), new MExpression(0));
    QVERIFY(q.Factor(nullptr));
    // A quotient by zero is not reported through the return value, which is true. A caller has to
    // ask IsLegal.
    QVERIFY(!q.IsLegal());
    MExpression n(NodeQuotient, new MExpression(0), new MExpression(Leafy("x + 1")));
    QVERIFY(n.Factor(nullptr));
    QVERIFY(n.IsIdentical(MExpression(0)));
}

// ---------------------------------------------------------------- bad input

void TestFactoring::hugeInput_data()
{
    // The coefficients lie at or just below 2147483647, the largest 32-bit signed integer, so
    // twice such a number already leaves that range. In the second of these rows the 4ac of the
    // discriminant is about 1.8e19, which does not fit a signed 64-bit integer either.
    QTest::addColumn<QString>("input");
    QTest::newRow("huge exponent") << "x^100000 - 1";
    QTest::newRow("huge exponents, two variables") << "x^200000 - y^200000";
    QTest::newRow("huge coefficient") << "2147483647x^2 - 2147483647";
    QTest::newRow("huge coefficients, two variables") << "2147483640x^2 + 2147483647xy + 2147483646y^2";
    QTest::newRow("huge cubic") << "2147483647x^3 + 2147483647y^3";
    QTest::newRow("prime coefficients near the range") << "2147483629x^4 + 2147483587x + 2147483579";
}

// Factor gets the leaf form, while Simplify gets the text parsed afresh, so both entries meet the
// raw input. Rows with an exponent of 100000 or 200000 skip the value comparison, because a power
// such as 3.1^100000 is far beyond what a double can hold. For them the test asks only for a legal
// result.
void TestFactoring::hugeInput()
{
    QFETCH(QString, input);
    MExpression e = Leafy(input.toUtf8().constData());
    const MExpression original(e);
    QVERIFY(e.Factor(nullptr));
    QVERIFY(e.IsLegal());
    // Whatever was taken out, the value is kept.
    if (!input.contains("100000") && !input.contains("200000"))
        QVERIFY2(SameValues(e, original), Describe(e).constData());
    MExpression s(input.toUtf8().constData());
    s.Simplify(MSimplifyMode::Factored);
    QVERIFY(s.IsLegal());
}

// ---------------------------------------------------------------- mode 601

void TestFactoring::factoredMode_data()
{
    // The row with abs(x) must stay a sum although its part x^2 - 1 would factor alone. In the
    // last row sin(x) comes out first, and the remaining x^2 - 1 is then factored in turn.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("x^2 - 1") << "x^2 - 1" << "(x - 1)(x + 1)";
    QTest::newRow("x^2 + 1 stays") << "x^2 + 1" << "x^2 + 1";
    QTest::newRow("2x^2 + 4x") << "2x^2 + 4x" << "2x(x + 2)";
    QTest::newRow("x^3 - 3x + 2") << "x^3 - 3x + 2" << "(x - 1)(x - 1)(x + 2)";
    QTest::newRow("4x^2 - 9y^2") << "4x^2 - 9y^2" << "(2x - 3y)(2x + 3y)";
    QTest::newRow("x^2 + 5xy + 6y^2") << "x^2 + 5xy + 6y^2" << "(x + 3y)(x + 2y)";
    QTest::newRow("8x^3 - 27y^3") << "8x^3 - 27y^3" << "(2x - 3y)(4x^2 + 6xy + 9y^2)";
    QTest::newRow("2xy + 4x") << "2xy + 4x" << "2x(y + 2)";
    QTest::newRow("ax + ay + bx + by") << "ax + ay + bx + by" << "(x + y)(a + b)";
    QTest::newRow("an absolute value keeps the sum") << "abs(x) + x^2 - 1" << "abs(x) + x^2 - 1";
    QTest::newRow("a function factor, then a polynomial") << "x^2*sin(x) - sin(x)" << "sin(x)(x - 1)(x + 1)";
}

void TestFactoring::factoredMode()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    const MExpression original(e);
    e.Simplify(MSimplifyMode::Factored);
    QVERIFY(e.IsLegal());
    QVERIFY2(SameValues(e, original), Describe(e).constData());
    VERIFY_EQUAL(e, expected.toUtf8().constData());
    MExpression want(expected.toUtf8().constData());
    // The expected text goes through the same mode before the trees are compared. The comparison
    // thus ignores differences of parsing, and it also shows that simplifying the factored form
    // again ends in the same tree.
    want.Simplify(MSimplifyMode::Factored);
    QVERIFY2(e.IsIdentical(want), (Describe(e) + " but expected " + Describe(want)).constData());
}

void TestFactoring::keptSumPasses_data()
{
    // The first row is (x^2 + x + 1)(x^2 + x + 2), whose factors both have a middle term, so the
    // two option sets have to give different results. It is the row that would expose a kept
    // result handed out without regard to the options.
    QTest::addColumn<QString>("input");
    // Small sums whose factored pass is kept: one that factors only with middle terms, so that the
    // factoring option decides, and ones that factor either way.
    QTest::newRow("quadratic factors with middle terms") << "x^4 + 2x^3 + 4x^2 + 3x + 2";
    QTest::newRow("biquadratic") << "x^4 - 5x^2 + 4";
    QTest::newRow("common factor") << "2x^3 + 4x";
    QTest::newRow("two letters") << "x^2 + 5xy + 6y^2";
    QTest::newRow("common function factor") << "x*sin(x) + 2sin(x)";
}

void TestFactoring::keptSumPasses()
{
    QFETCH(QString, input);
    const MExpression sum = Leafy(input.toUtf8().constData());
    MSimplifyOptions withMiddle;
    MSimplifyOptions withoutMiddle;
    withoutMiddle.factoringFlag = 0;
    // The option sets alternate, so passes 0 and 1 meet the sum for the first time under their
    // options, and passes 2 and 3 repeat them. If the options were left out of the lookup, pass 1
    // would be handed the result of pass 0.
    MSimplifyOptions* const options[] = {&withMiddle, &withoutMiddle, &withMiddle, &withoutMiddle};
    // Each pass alone, outside a simplification, where nothing is kept.
    QByteArray fresh[2];
    for (int k = 0; k < 2; ++k) {
        // The pass rewrites its expression in place, so it gets a new copy of the unchanged sum.
        MExpression e(sum);
        e.SimplifyNodeFactored(options[k]);
        fresh[k] = Describe(e);
    }
    // Inside one, the later passes on equal sums are handed the kept results.
    const SimplifyNesting level;
    // The nesting object is declared outside the loop and lives through all four passes, which
    // lets a later pass meet what an earlier one has kept.
    for (int k = 0; k < 4; ++k) {
        MExpression e(sum);
        e.SimplifyNodeFactored(options[k]);
        QCOMPARE(Describe(e), fresh[k % 2]);
    }
}

} // namespace FactoringTest

// The macro stands outside the namespace and therefore needs the qualified class name. As the
// class with Q_OBJECT is declared in a source file, its moc output has to be included after the
// declaration.
WS_TEST_GUILESS_MAIN(FactoringTest::TestFactoring)
#include "tst_Factoring.moc"
