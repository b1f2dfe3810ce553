// Tests of the expression queries, substitution, replacement, shifts, rounding, degree and antiderivatives.
#include "TestMain.h"
#include "ExpressionShape.h"
#include "MExpression.h"
#include "MNumber.h"
#include "MTerm.h"
#include "MVariableList.h"
#include "VariableCodes.h"

#include "CString.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdint>

#include "ExpressionMetaType.h"

namespace SubstitutionTest {

// These tests build small expression trees, run one query or rewrite on them, and check either the
// shape of the result or its numeric value. Shape checks pin node types, child order and simplify
// state. Value checks go through ValueAt, so a rewrite may change its form as long as the number
// stays the same. A slot ending in _data fills a table, and the slot of the same name fetches one
// row of it per run. The tests share no state: each one builds its own trees, often reusing one
// output expression to see whether a call overwrites it.
MExpression Mono(const MNumber& c, char letter, int exponent)
{
    // The letter becomes the variable's code by a plain cast, and the result is a single leaf c
    // x^n, not a product node.
    return MExpression(MTerm(c, MVariableEntry(uint8_t(letter), exponent)));
}

MExpression Mono(int c, char letter, int exponent)
{
    // The explicit MNumber picks the overload above; passing c on as an int would make this
    // function call itself.
    return Mono(MNumber(c), letter, exponent);
}

MExpression Unary(int32_t type, const MExpression& x)
{
    MExpression result;
    UnaryNode(result, type, x);
    return result;
}

MExpression Fraction(int p, int q)
{
    // With 0 as the third argument p/q is a plain fraction. Tests that want the mixed form pass 1
    // there.
    return MExpression(MNumber(p, q, 0));
}

double ValueAt(const MExpression& e, char letter, double x)
{
    // The start value is NaN as well, so an Evaluate that reports success without writing a value
    // cannot pass for a number. NaN differs from every number, so a failed evaluation also fails
    // the comparison that uses it.
    double value = std::nan("");
    if (!e.Evaluate(value, letter, x))
        return std::nan("");
    return value;
}

// Qt Test finds the private slots through the meta-object and runs them in this order. A _data
// slot is called before its partner and is not counted as a test.
class TestExpressionSubstitution : public QObject
{
    Q_OBJECT

private slots:
    void splitFractionCoefficients();
    void removeUnitFactors();
    void numeratorAndDenominator();
    void makeDenominatorPositive();
    void findExponent();
    void leadingIntegerCoefficient();
    void findNodes();
    void numericMagnitude();
    void variableQueries();
    void isPolynomial_data();
    void isPolynomial();
    void degree_data();
    void degree();
    void substitution();
    void replaceSubexpression();
    void replacementEnds_data();
    void replacementEnds();
    void translated();
    void shiftedCopy_data();
    void shiftedCopy();
    void evaluateAndRound();
    void antiderivative();
    void lagrangeBuilders();
};

void TestExpressionSubstitution::splitFractionCoefficients()
{
    MExpression threeQuartersX = Mono(MNumber(3, 4, 0), 'x', 1);
    // The variable stays in the numerator: (3/4)x becomes 3x over 4. The leaf turns into a
    // quotient in place, and its new form is marked dirty.
    QVERIFY(threeQuartersX.SplitFractionCoefficients());
    QCOMPARE(threeQuartersX.GetNodeType(), int32_t(NodeQuotient));
    QCOMPARE(threeQuartersX.GetState(), int32_t(SimplifyStateDirty));
    QVERIFY(threeQuartersX.GetChild(0)->GetTerm().IsEqual(Mono(3, 'x', 1).GetTerm()));
    QVERIFY(threeQuartersX.GetChild(1)->EqualsInteger(4));

    MNumber imaginary(3, 4, 0);
    // An imaginary fraction keeps i as a factor of its own: (3/4)i x becomes (3x times i) over 4,
    // so the numerator is a product here and not a leaf.
    imaginary.MakeImaginary();
    MExpression imaginaryX = Mono(imaginary, 'x', 1);
    QVERIFY(imaginaryX.SplitFractionCoefficients());
    const MExpression* numerator = imaginaryX.GetChild(0);
    QCOMPARE(numerator->GetNodeType(), int32_t(NodeProduct));
    QVERIFY(numerator->GetChild(0)->GetTerm().IsEqual(Mono(3, 'x', 1).GetTerm()));
    QVERIFY(numerator->GetChild(1)->GetTerm().IsEqual(MTerm::I));

    MExpression mixed(MNumber(3, 2, 1));
    // The mixed form is split as an improper fraction: 1 1/2 gives 3 over 2, with no separate
    // whole part.
    QVERIFY(mixed.SplitFractionCoefficients());
    QVERIFY(mixed.GetChild(0)->EqualsInteger(3));
    QVERIFY(mixed.GetChild(1)->EqualsInteger(2));

    MExpression twoX = Mono(2, 'x', 1);
    // An integer coefficient has nothing to split, so the call returns false and the node stays a
    // leaf.
    QVERIFY(!twoX.SplitFractionCoefficients());
    QCOMPARE(twoX.GetNodeType(), int32_t(NodeTerm));

    // A parent keeps its state and loses its cached layout.
    MExpression sum = Mono(MNumber(1, 2, 0), 'x', 1) + MExpression(1);
    sum.SetSimplifyState(SimplifyStateStandard, false);
    // Storing an extent gives the split a cached layout to drop. Without it the check of
    // IsLayoutCached() could hold from the start and prove nothing.
    sum.SetCachedExtent(MPrintExtent());
    QVERIFY(sum.SplitFractionCoefficients());
    QCOMPARE(sum.GetState(), int32_t(SimplifyStateStandard));
    QVERIFY(!sum.IsLayoutCached());
    QCOMPARE(sum.GetChild(0)->GetNodeType(), int32_t(NodeQuotient));
    // At x = 4 the split child gives 4/2 = 2, and with the constant 1 the sum is still 3.
    QCOMPARE(ValueAt(sum, 'x', 4), 3.0);
}

void TestExpressionSubstitution::removeUnitFactors()
{
    // The product is put together child by child, so that it holds exactly the factors 1, x and 1
    // before the first call.
    MExpression product;
    product.SetNodeType(NodeProduct);
    product.Children().Add(new MExpression(1));
    product.Children().Add(new MExpression(Var('x')));
    product.Children().Add(new MExpression(1));
    const MExpression* firstOne = product.GetChild(0);
    // One call removes one unit, and the last one goes first: 1 * x * 1 becomes 1 * x. The pointer
    // comparison shows that the surviving 1 is the original first child.
    QVERIFY(product.RemoveUnitFactors());
    QCOMPARE(product.GetChildCount(), 2);
    QCOMPARE(product.GetChild(0), firstOne);
    // The second call takes the remaining 1 and leaves a product with the single child x. The node
    // is not collapsed into that child, and a third call finds nothing more to do.
    QVERIFY(product.RemoveUnitFactors());
    QCOMPARE(product.GetChildCount(), 1);
    QVERIFY(product.GetChild(0)->IsEqual(Var('x')));
    QVERIFY(!product.RemoveUnitFactors());

    MExpression overOne = Var('x') / MExpression(1);
    // For a quotient the rule is one-sided. x / 1 collapses into the leaf x, but 1 / x must stay,
    // because dropping a unit numerator would change the value.
    QVERIFY(overOne.RemoveUnitFactors());
    QCOMPARE(overOne.GetNodeType(), int32_t(NodeTerm));
    QVERIFY(overOne.IsEqual(Var('x')));

    MExpression oneOver = MExpression(1) / Var('x');
    QVERIFY(!oneOver.RemoveUnitFactors());
    QCOMPARE(oneOver.GetNodeType(), int32_t(NodeQuotient));
}

void TestExpressionSubstitution::numeratorAndDenominator()
{
    // The 7 is a marker. Both getters must return false for a sum and leave the output as it was.
    MExpression out(7);
    QVERIFY(!(Var('x') + MExpression(1)).GetNumerator(out));
    QVERIFY(!(Var('x') + MExpression(1)).GetDenominator(out));
    QVERIFY(out.EqualsInteger(7));

    const MExpression q = Var('x') / Var('y');
    QVERIFY(q.GetNumerator(out));
    QVERIFY(out.IsEqual(Var('x')));
    QVERIFY(q.GetDenominator(out));
    QVERIFY(out.IsEqual(Var('y')));

    MExpression n;
    MExpression d;
    q.SplitFraction(n, d);
    QVERIFY(n.IsEqual(Var('x')) && d.IsEqual(Var('y')));
    const MExpression s = Var('x') + MExpression(1);
    // Where the getters refuse a sum, SplitFraction still fills both outputs: the whole expression
    // as numerator and 1 as denominator.
    s.SplitFraction(n, d);
    QVERIFY(n.IsIdentical(s));
    QVERIFY(d.EqualsInteger(1));

    // The outputs may be parts of the tree itself.
    MExpression self = Var('x') / Var('y');
    // The numerator is written over the denominator of the same quotient, so x / y ends as x / x.
    // The copy must not depend on the child it replaces.
    self.GetNumerator(*self.GetChild(1));
    QVERIFY(self.GetChild(1)->IsEqual(Var('x')));
}

void TestExpressionSubstitution::makeDenominatorPositive()
{
    MExpression q = Var('x') / MExpression(-2);
    // Both parts are negated, so x / -2 becomes -x / 2. At x = 3 the numerator is -3, the
    // denominator 2 and the quotient -1.5, as before. The parts are checked by value, so the
    // numerator's exact form is left open.
    QVERIFY(q.MakeDenominatorPositive(nullptr));
    QCOMPARE(q.GetChild(1)->GetState(), int32_t(SimplifyStateStandard));
    QCOMPARE(ValueAt(*q.GetChild(1), 0, 0), 2.0);
    QCOMPARE(ValueAt(*q.GetChild(0), 'x', 3), -3.0);
    QCOMPARE(ValueAt(q, 'x', 3), -1.5);

    MExpression positive = Var('x') / MExpression(2);
    // A denominator that is already positive is left alone, and so is a sum, even when one of its
    // terms is negative.
    QVERIFY(!positive.MakeDenominatorPositive(nullptr));
    QVERIFY(positive.GetChild(1)->EqualsInteger(2));
    QVERIFY(!(Var('x') + MExpression(-2)).MakeDenominatorPositive(nullptr));
}

void TestExpressionSubstitution::findExponent()
{
    const MExpression half = Fraction(1, 2);
    MExpression product = MExpression(3) * (Var('x') ^ half);
    MExpression out;
    // The search goes below the top node: in 3 * x^(1/2) the exponent sits in the second factor.
    // It comes back as an expression, so a fraction survives unrounded.
    product.FindExponent(out);
    QVERIFY(out.IsIdentical(half));

    MExpression unchanged(9);
    // A bare constant has no exponent to report, so the output keeps its 9. A caller has to give
    // the output a sensible value beforehand.
    MExpression(5).FindExponent(unchanged);
    QVERIFY(unchanged.EqualsInteger(9));

    // The exponent stored inside a leaf counts like that of a power node, so 3x^2 gives 2.
    Mono(3, 'x', 2).FindExponent(out);
    QVERIFY(out.EqualsInteger(2));
    // The last child that sets it wins.
    (Mono(1, 'x', 3) + Mono(1, 'x', 5)).FindExponent(out);
    QVERIFY(out.EqualsInteger(5));
}

void TestExpressionSubstitution::leadingIntegerCoefficient()
{
    int out = 0;
    // For a leaf the result is its own coefficient, and for a product it comes from the leading
    // factor: 6x gives 6 and -3 * x gives -3.
    QVERIFY(Mono(6, 'x', 1).LeadingIntegerCoefficient(out));
    QCOMPARE(out, 6);
    QVERIFY((MExpression(-3) * Var('x')).LeadingIntegerCoefficient(out));
    QCOMPARE(out, -3);
    // In (4x)^2 the 4 belongs to the base and does not stand in front of the power, so the result
    // is 1.
    QVERIFY((Mono(4, 'x', 1) ^ MExpression(2)).LeadingIntegerCoefficient(out));
    QCOMPARE(out, 1);
    // A true return does not mean that the output was written. For x + 2 and for (1/2)x the call
    // returns true and leaves the 42 in place.
    out = 42;
    QVERIFY((Var('x') + MExpression(2)).LeadingIntegerCoefficient(out));
    QVERIFY(Mono(MNumber(1, 2, 0), 'x', 1).LeadingIntegerCoefficient(out));
    QCOMPARE(out, 42);

    // IsInteger asks for a whole number without a variable, so 1/2 and x both fail.
    QVERIFY(MExpression(4).IsInteger());
    QVERIFY(!Fraction(1, 2).IsInteger());
    QVERIFY(!Var('x').IsInteger());
}

void TestExpressionSubstitution::findNodes()
{
    const MExpression sin2 = Unary(NodeSin, MExpression(2));
    const MExpression sinX = Unary(NodeSin, Var('x'));
    MExpression out;
    // With true as the last argument a match must contain a variable, so sin 2 is passed over and
    // sin x is found. With false the first sine wins, which is sin 2.
    QVERIFY((sin2 + sinX).FindNodeOfType(NodeSin, out, true));
    QVERIFY(out.IsIdentical(sinX));
    QVERIFY((sin2 + sinX).FindNodeOfType(NodeSin, out, false));
    QVERIFY(out.IsIdentical(sin2));
    // The first match in depth-first order is the outer node; a failed search leaves out alone.
    const MExpression nested = Unary(NodeSin, Var('x') + Unary(NodeSin, Var('y')));
    QVERIFY(nested.FindNodeOfType(NodeSin, out, true));
    QVERIFY(out.IsIdentical(nested));
    MExpression kept(5);
    QVERIFY(!(Var('x') + MExpression(1)).FindNodeOfType(NodeCos, kept, false));
    // The tree does hold a sine, but sin 2 has no variable in it, so with the flag set the search
    // fails and the 5 is kept.
    QVERIFY(!(sin2 * MExpression(3)).FindNodeOfType(NodeSin, kept, true));
    QVERIFY(kept.EqualsInteger(5));

    const MExpression sinSquared = sinX ^ MExpression(2);
    // A power of the wanted type is returned whole: in cos x + (sin x)^2 the result is the squared
    // node, not the sine inside it. x^2 is no match, because its base is not a sine.
    QVERIFY((Unary(NodeCos, Var('x')) + sinSquared).FindNodeOrPowerOfType(NodeSin, out));
    QVERIFY(out.IsIdentical(sinSquared));
    QVERIFY(!(Var('x') ^ MExpression(2)).FindNodeOrPowerOfType(NodeSin, out));
}

void TestExpressionSubstitution::numericMagnitude()
{
    double out = -1;
    // The result is the largest absolute number in the tree, exponents included: 3x^2 + 50 gives
    // 50, 2x^7 gives 7, and the -12 inside the sine counts as 12.
    QVERIFY((Mono(3, 'x', 2) + MExpression(50)).NumericMagnitude(out));
    QCOMPARE(out, 50.0);
    QVERIFY(Mono(2, 'x', 7).NumericMagnitude(out));
    QCOMPARE(out, 7.0);
    QVERIFY((Unary(NodeSin, MExpression(-12)) * Var('x')).NumericMagnitude(out));
    QCOMPARE(out, 12.0);
    MExpression illegal;
    // Reset() leaves an illegal node. One such child is enough to make the query fail for the
    // whole sum.
    illegal.Reset();
    QVERIFY(!illegal.NumericMagnitude(out));
    QVERIFY(!(Var('x') + illegal).NumericMagnitude(out));
}

void TestExpressionSubstitution::variableQueries()
{
    const MExpression e = Mono(2, 'x', 2) * MExpression(MTerm(SymbolPi, 1, 1)) + Var('y') + MExpression::E;
    CString letters;
    // The flag decides about e only: with true the letters are x and y, with false e is added at
    // the end. Pi is listed in neither case, although the tree contains it.
    e.VariableLetters(letters, true);
    QCOMPARE(QString(letters.GetString()), QString("xy"));
    e.VariableLetters(letters, false);
    QCOMPARE(QString(letters.GetString()), QString("xye"));

    // There are three outcomes: 0 for more than one variable, the fallback when there is none, and
    // otherwise the letter itself. The constant e does not count, so z^3 + e gives z.
    QCOMPARE(e.SoleVariableOr('t'), char(0));
    QCOMPARE(MExpression(5).SoleVariableOr('t'), 't');
    QCOMPARE((Var('z', 3) + MExpression::E).SoleVariableOr('t'), 'z');

    MVariableEntry entry;
    QVERIFY((Var('z', 3) + MExpression(1)).SoleVariableEntry(entry, true, true, true));
    QCOMPARE(int(entry.GetCode()), int('z'));
    // The entry names the variable and not its power: the tree holds z^3, but the exponent comes
    // back as 1.
    QCOMPARE(entry.GetExponent(), 1);
    QVERIFY(!e.SoleVariableEntry(entry, true, true, true));

    // The argument is a fallback and not a preference. x occurs in w^4 + x, yet the result is w,
    // stripped of its power. The fallback x is returned for the constant 3, which has no variable.
    const MExpression main = (Var('w', 4) + Var('x')).MainVariableTerm(MVariableEntry('x', 1));
    QVERIFY(main.IsEqual(Var('w')));
    const MExpression fallback = MExpression(3).MainVariableTerm(MVariableEntry('x', 1));
    QVERIFY(fallback.IsEqual(Var('x')));
}

void TestExpressionSubstitution::isPolynomial_data()
{
    // A test column can hold this type only if Qt's meta-type system knows it; QFETCH reads it
    // back under the same type and name.
    QTest::addColumn<MExpression>("expression");
    QTest::addColumn<bool>("polynomial");

    const MExpression x = Var('x');
    MExpression root2;
    SquareRoot(root2, MExpression(2));
    MExpression rootX;
    SquareRoot(rootX, x);
    // sin(x)/x at 0 is 0/0, so the limit is not evaluated away.
    MExpression sine;
    Sin(sine, x);
    MExpression limit;
    Limit(limit, x, MExpression(0), sine / x, 0);
    // The coefficients may be irrational and a denominator may be a constant. A variable in an
    // exponent, under a root or in a denominator rules a polynomial out, and so does an exponent
    // that is negative or fractional.
    QTest::newRow("x^2 + 1") << Var('x', 2) + MExpression(1) << true;
    QTest::newRow("(x + 1)^2 / 3") << ((x + MExpression(1)) ^ MExpression(2)) / MExpression(3) << true;
    QTest::newRow("2^x") << (MExpression(2) ^ x) << false;
    QTest::newRow("sqrt x") << rootX << false;
    QTest::newRow("1 / x") << MExpression(1) / x << false;
    QTest::newRow("sqrt2 x + 1") << root2 * x + MExpression(1) << true;
    QTest::newRow("x^(1/2)") << (x ^ Fraction(1, 2)) << false;
    QTest::newRow("x^-1 as a power") << (x ^ MExpression(-1)) << false;
    QTest::newRow("a limit") << limit << false;
}

void TestExpressionSubstitution::isPolynomial()
{
    QFETCH(MExpression, expression);
    QFETCH(bool, polynomial);
    QCOMPARE(expression.IsPolynomial(), polynomial);
}

void TestExpressionSubstitution::degree_data()
{
    QTest::addColumn<MExpression>("expression");
    QTest::addColumn<bool>("piAsOne");
    QTest::addColumn<int>("degree");

    const MExpression x = Var('x');
    const MExpression pi(MTerm(SymbolPi, 1, 1));
    QTest::newRow("3x^2 + x") << Mono(3, 'x', 2) + x << false << 2;
    QTest::newRow("x^2 / 2") << Var('x', 2) / MExpression(2) << false << 2;
    // -1 means that there is no polynomial degree. It is the result for a variable denominator, a
    // function of x or a fractional exponent, and one such factor spoils a whole product.
    QTest::newRow("x^2 / (x + 1)") << Var('x', 2) / (x + MExpression(1)) << false << -1;
    QTest::newRow("sin x") << Unary(NodeSin, x) << false << -1;
    QTest::newRow("7") << MExpression(7) << false << 0;
    // This is the total degree over all letters: 2 + 3 = 5.
    QTest::newRow("x^2 y^3 as a product") << Var('x', 2) * Var('y', 3) << false << 5;
    QTest::newRow("(x + 1) sin x") << (x + MExpression(1)) * Unary(NodeSin, x) << false << -1;
    // Pi is stored like a variable with exponent 1, so it adds to the degree unless piAsOne is
    // set: 1 + 2 = 3 here, 2 in the next row.
    QTest::newRow("pi x^2 with pi a variable") << pi * Var('x', 2) << false << 3;
    QTest::newRow("pi x^2 with pi as 1") << pi * Var('x', 2) << true << 2;
    QTest::newRow("x^(1/2)") << (x ^ Fraction(1, 2)) << false << -1;
    // SquareRoot writes to an output argument, so a lambda called on the spot turns it into a
    // value for the row. The root of a constant adds nothing to the degree: 0 + 1 = 1.
    QTest::newRow("the square root of 2 times x") << ([] {
        MExpression root;
        SquareRoot(root, MExpression(2));
        return root;
    }() * Var('x')) << false << 1;
}

void TestExpressionSubstitution::degree()
{
    QFETCH(MExpression, expression);
    QFETCH(bool, piAsOne);
    QFETCH(int, degree);
    QCOMPARE(expression.Degree(piAsOne, false), degree);
}

void TestExpressionSubstitution::substitution()
{
    MExpression e = Mono(3, 'x', 2) + Unary(NodeSin, Var('x'));
    // The tree is set to standard first, so that a dirty state afterwards can be put down to the
    // substitution. The root is checked as well as the sine whose argument changed.
    e.SetSimplifyState(SimplifyStateStandard, false);
    e.SubstituteVariable('x', Var('y') + MExpression(1), 0);
    QCOMPARE(e.GetState(), int32_t(SimplifyStateDirty));
    QCOMPARE(e.GetChild(1)->GetState(), int32_t(SimplifyStateDirty));
    QVERIFY(!e.ContainsVariable('x'));
    // At y = 1 the old x stands for 2, so the first term is 3 * 4 = 12. The sine takes its
    // argument in degrees, hence the factor pi / 180.
    QVERIFY(std::fabs(ValueAt(e, 'y', 1) - (12 + std::sin(2 * M_PI / 180))) < 1e-12);

    MExpression out(5);
    (Var('x', 2) + Var('y')).SubstituteSoleVariable(out, MExpression(3));
    // Two variables leave no sole one to replace. The output is then set to 0, so the earlier 5 is
    // lost.
    QVERIFY(out.EqualsInteger(0));
    // The replacement may contain the variable it replaces. x^2 becomes (x + 1)^2, which is 9 at x
    // = 2; the x that came in is not substituted again.
    Var('x', 2).SubstituteSoleVariable(out, Var('x') + MExpression(1));
    QCOMPARE(ValueAt(out, 'x', 2), 9.0);
    (Var('x', 2) + MExpression::E).SubstituteSoleVariable(out, MExpression(2));
    // e does not count as a second variable, so x^2 + e still has the sole variable x. The letter
    // 0 is passed because the result has no variable left.
    QVERIFY(std::fabs(ValueAt(out, 0, 0) - (4 + std::exp(1.0))) < 1e-12);
    MExpression(7).SubstituteSoleVariable(out, Var('x'));
    QVERIFY(out.EqualsInteger(7));
}

void TestExpressionSubstitution::replaceSubexpression()
{
    const MExpression x = Var('x');
    const MExpression r = Var('r');

    MExpression negated = Mono(-1, 'x', 1);
    // A leaf is divided by the target: -x over x leaves -1, so the leaf becomes the product -1 * r
    // with the remaining factor first.
    QVERIFY(negated.ReplaceSubexpression(x, r));
    QCOMPARE(negated.GetNodeType(), int32_t(NodeProduct));
    QVERIFY(negated.GetChild(0)->EqualsInteger(-1));
    QVERIFY(negated.GetChild(1)->IsEqual(r));

    // The replacement holds the target and is not searched again.
    MExpression shifted = Var('x', 2) + x;
    QVERIFY(shifted.ReplaceSubexpression(x, x + MExpression(1)));
    // At x = 2 each x is replaced by 3, which gives 9 + 3 = 12. Searching the replacement again
    // would give (x + 2)^2 + x + 2, which is 20.
    QCOMPARE(ValueAt(shifted, 'x', 2), 12.0);

    MExpression sine = Unary(NodeSin, x) + MExpression(1);
    QVERIFY(sine.ReplaceSubexpression(Unary(NodeSin, x), Unary(NodeSin, x) + x));
    QCOMPARE(sine.GetState(), int32_t(SimplifyStateDirty));
    // In degrees sin 30 is 0.5, and with the added x and the constant this makes 0.5 + 30 + 1 =
    // 31.5.
    QVERIFY(std::fabs(ValueAt(sine, 'x', 30) - 31.5) < 1e-12);

    // The target and the replacement may lie inside the tree.
    MExpression self = x + Var('y');
    // Both arguments are children of the tree being rewritten. x + y must become y + y, so neither
    // may be read after it has been changed.
    QVERIFY(self.ReplaceSubexpression(*self.GetChild(0), *self.GetChild(1)));
    QVERIFY(self.GetChild(0)->IsEqual(Var('y')));
    QVERIFY(self.GetChild(1)->IsEqual(Var('y')));

    // The units and zero are never divided out of a leaf.
    MExpression leaf = Mono(6, 'x', 1);
    // 6x divided by 1 or -1 is a whole multiple again each time, so the division could be repeated
    // without end. Zero cannot be a divisor at all, and y does not occur in the leaf.
    QVERIFY(!leaf.ReplaceSubexpression(MExpression(1), r));
    QVERIFY(!leaf.ReplaceSubexpression(MExpression(-1), r));
    QVERIFY(!leaf.ReplaceSubexpression(MExpression(0), r));
    QVERIFY(!leaf.ReplaceSubexpression(Var('y'), r));
    QCOMPARE(leaf.GetNodeType(), int32_t(NodeTerm));
}

void TestExpressionSubstitution::replacementEnds_data()
{
    QTest::addColumn<MExpression>("tree");
    QTest::addColumn<MExpression>("target");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<double>("x");

    QTest::newRow("x^5 by x") << Var('x', 5) << Var('x') << true << 1.01;
    QTest::newRow("8x by 2") << Mono(8, 'x', 1) << MExpression(2) << true << 1.01;
    QTest::newRow("6x^2 by 3x") << Mono(6, 'x', 2) << Mono(3, 'x', 1) << true << 1.01;
    // Dividing x by x^-1 gives x^2, then x^3 and so on, so the exponent would grow without end.
    // Dividing by 1/2 in the next row doubles the coefficient each time.
    QTest::newRow("x by x^-1") << Var('x') << Var('x', -1) << false << 1.01;
    QTest::newRow("x by 1/2") << Var('x') << Fraction(1, 2) << false << 1.01;
    QTest::newRow("0.3x by 0.7") << Mono(MNumber(0.3), 'x', 1) << MExpression(0.7) << true << 1.01;
    QTest::newRow("4.5 by 1.5") << MExpression(4.5) << MExpression(1.5) << true << 1.01;
    // Zero divided by 2 is zero again, so the leaf must be refused and not divided repeatedly.
    QTest::newRow("0 by 2") << MExpression(0) << MExpression(2) << false << 1.01;
    QTest::newRow("x^1000 by x, at most 64 factors") << Var('x', 1000) << Var('x') << true << 1.01;
    // This row is evaluated at 1, because 1.01^1000000 overflows a double. The row before it stays
    // finite, at about 2.1e4.
    QTest::newRow("x^1000000 by x") << Var('x', 1000000) << Var('x') << true << 1.0;
    QTest::newRow("x + 2x^2 by x") << Var('x') + Mono(2, 'x', 2) << Var('x') << true << 1.01;
}

// Replacing a target by itself must end and keep the value, however often the ratio test holds.
void TestExpressionSubstitution::replacementEnds()
{
    QFETCH(MExpression, tree);
    QFETCH(MExpression, target);
    QFETCH(bool, replaced);
    QFETCH(double, x);
    const double before = ValueAt(tree, 'x', x);
    QCOMPARE(tree.ReplaceSubexpression(target, target), replaced);
    // The limit on nodes catches a rewrite that splits off one factor per power; x^1000 would then
    // give about a thousand nodes.
    QVERIFY(tree.NodeCount() < 200);
    const double after = ValueAt(tree, 'x', x);
    QVERIFY(std::isfinite(after));
    // The tolerance is relative for large values and absolute below 1, so one bound serves x^1000
    // and 0.3x alike.
    QVERIFY(std::fabs(after - before) <= 1e-9 * std::fmax(1.0, std::fabs(before)));
}

void TestExpressionSubstitution::translated()
{
    const MExpression f = Var('x', 2);
    // The first argument moves the graph right and the second moves it up: (x - 2)^2 + 3, which is
    // 9 + 3 = 12 at x = 5. A zero shift must return the same tree, with no + 0 added.
    const MExpression g = f.Translated(2, 3);
    QCOMPARE(g.GetNodeType(), int32_t(NodeSum));
    QVERIFY(g.GetChild(1)->EqualsInteger(3));
    QCOMPARE(ValueAt(g, 'x', 5), 12.0);
    QVERIFY(f.Translated(0, 0).IsIdentical(f));
    QCOMPARE(ValueAt(f.Translated(-1, 0), 'x', 1), 4.0);
    // Without a single variable there is nothing to shift.
    const MExpression constant(4);
    // The horizontal part has no effect, but the vertical one still applies: 4 + 1 = 5.
    QCOMPARE(ValueAt(constant.Translated(2, 1), 0, 0), 5.0);
}

void TestExpressionSubstitution::shiftedCopy_data()
{
    QTest::addColumn<MExpression>("f");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("k");
    const MExpression x = Var('x');
    MExpression root;
    Root(root, MExpression(2), x + MExpression(5));
    QTest::newRow("cubic right and up") << (Var('x', 3) - MExpression(2) * Var('x', 2)) << 2 << 3;
    QTest::newRow("parabola left and down") << Var('x', 2) / MExpression(2) << -4 << -6;
    QTest::newRow("only up") << Var('x', 4) - MExpression(3) * Var('x', 2) << 0 << 5;
    QTest::newRow("only right") << Var('x', 2) * (x - MExpression(4)) << 3 << 0;
    QTest::newRow("square root") << root << -1 << 2;
    QTest::newRow("sine in t") << Unary(NodeSin, Var('t')) << 1 << -1;
}

void TestExpressionSubstitution::shiftedCopy()
{
    QFETCH(MExpression, f);
    QFETCH(int, h);
    QFETCH(int, k);
    const MExpression g = f.ShiftedCopy(h, k);
    // The letter is read from f and not taken to be x, since one row uses t.
    const char letter = f.SoleVariable();
    for (double x : {-3.5, -1.0, 0.0, 0.25, 2.0, 4.75}) {
        // Moving right by h means reading f at x - h. For the cubic with h = 2 and k = 3, the
        // sample x = 2 reads f(0) = 0 and expects 3.
        const double expected = ValueAt(f, letter, x - h) + k;
        const double got = ValueAt(g, letter, x);
        // Where f has no value at x - h, the shifted copy must have none at x. NaN needs this
        // branch, because it would fail the difference check below.
        if (std::isnan(expected)) {
            QVERIFY(std::isnan(got));
            continue;
        }
        QVERIFY2(std::fabs(got - expected) <= 1e-12 * std::fmax(1.0, std::fabs(expected)),
                 qPrintable(QString("at %1: %2, expected %3").arg(x).arg(got).arg(expected)));
    }
    QVERIFY(f.ShiftedCopy(0, 0).IsIdentical(f));
}

void TestExpressionSubstitution::evaluateAndRound()
{
    MExpression third = MExpression(1) / MExpression(3);
    // The argument is the number of steps per unit, not of decimals: 1/3 * 4 is about 1.33, which
    // rounds to 1 step, so the result is 0.25.
    QVERIFY(third.EvaluateAndRound(4));
    QCOMPARE(third.GetNodeType(), int32_t(NodeTerm));
    QCOMPARE(third.GetState(), int32_t(SimplifyStateStandard));
    QCOMPARE(third.GetTerm().GetCoefficient().GetValue(), 0.25);

    MExpression reciprocal = MExpression(1) / Var('x');
    // 1 / x has no numeric value, so the call fails. The copy taken first shows that a failed call
    // leaves the tree as it was.
    const MExpression before(reciprocal);
    QVERIFY(!reciprocal.EvaluateAndRound(4));
    QVERIFY(reciprocal.IsIdentical(before));

    MExpression whole = MExpression(7) / MExpression(4);
    // With one step per unit 7/4 = 1.75 rounds to 2, and the result counts as an integer.
    QVERIFY(whole.EvaluateAndRound(1));
    QVERIFY(whole.EqualsInteger(2));
}

void TestExpressionSubstitution::antiderivative()
{
    const MExpression f = Mono(3, 'x', 2) + MExpression(2) / Var('x');
    MExpression F;
    QVERIFY(f.Antiderivative('x', F));
    // The antiderivative is x^3 + 2 ln|x|, with no constant of integration. At 2 it gives 8 + 2 ln
    // 2. The check at -3 needs the absolute value, since ln has no real value there.
    QVERIFY(std::fabs(ValueAt(F, 'x', 2) - (8 + 2 * std::log(2.0))) < 1e-12);
    QVERIFY(std::fabs(ValueAt(F, 'x', -3) - (-27 + 2 * std::log(3.0))) < 1e-12);
    QVERIFY(MExpression(0).Antiderivative('x', F));
    QVERIFY(F.EqualsInteger(0));
    QVERIFY(MExpression(5).Antiderivative('x', F));
    QCOMPARE(ValueAt(F, 'x', 3), 15.0);
    // A leaf c x^-1 (no quotient) integrates to c ln|x| as well, not to 0.
    QVERIFY(Mono(2, 'x', -1).Antiderivative('x', F));
    QVERIFY(std::fabs(ValueAt(F, 'x', 2) - 2 * std::log(2.0)) < 1e-12);
    // And 3 / (2x) to 3/2 ln|x|.
    QVERIFY((MExpression(3) / Mono(2, 'x', 1)).Antiderivative('x', F));
    QVERIFY(std::fabs(ValueAt(F, 'x', 2) - 1.5 * std::log(2.0)) < 1e-12);
}

void TestExpressionSubstitution::lagrangeBuilders()
{
    const MExpression f = Var('f');
    MExpression d;
    // Child 0 holds the order, child 1 the function and child 2 the point. This call with the
    // point 0 makes no third child.
    LagrangeDerivativeAt(d, f, MExpression(0), 1);
    QCOMPARE(d.GetNodeType(), int32_t(NodeLagrange));
    QCOMPARE(d.GetChildCount(), 2);
    QCOMPARE(d.GetState(), int32_t(SimplifyStateDirty));
    QVERIFY(d.GetChild(0)->EqualsInteger(1));

    LagrangeDerivativeAt(d, f, MExpression(3), 2);
    QCOMPARE(d.GetChildCount(), 3);
    QVERIFY(d.GetChild(2)->EqualsInteger(3));

    // The same output is used again and again, so a builder must drop the old children; going from
    // three back to two shows that it does.
    LagrangeDerivative(d, f, 2);
    QCOMPARE(d.GetChildCount(), 2);
    QVERIFY(d.GetChild(0)->EqualsInteger(2));

    // The point is passed before the order, but the tree has them the other way round: n becomes
    // child 0 and a child 2.
    LagrangeDerivativeOfOrder(d, f, Var('a'), Var('n'));
    QCOMPARE(d.GetChildCount(), 3);
    QVERIFY(d.GetChild(0)->IsEqual(Var('n')));
    QVERIFY(d.GetChild(2)->IsEqual(Var('a')));
}

} // namespace SubstitutionTest

// Nothing here draws or needs a font, so no GUI application is asked for. The moc include must
// stay below, because the Q_OBJECT class is declared in this source file and not in a header.
WS_TEST_GUILESS_MAIN(SubstitutionTest::TestExpressionSubstitution)
#include "tst_ExpressionSubstitution.moc"
