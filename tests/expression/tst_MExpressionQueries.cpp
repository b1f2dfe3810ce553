// Tests of the structural queries: node kinds, limits, leaves, variables, comparisons and sizes.
#include "TestMain.h"
#include "ExpressionShape.h"
#include "SineNode.h"

#include "MMatrix.h"

#include <QtTest/QtTest>

namespace QueriesTest {

// Builds a limit node with three children and, given a direction, appends a heap copy of it as the
// fourth. A null pointer therefore gives a limit without a stated direction, which is a different
// tree from one whose fourth child is 0.
MExpression LimitWith(const MExpression* direction)
{
    MExpression r;
    Limit(r, Var('x'), MExpression(0), Var('x'), 0);
    if (direction)
        r.Children().Add(new MExpression(*direction));
    return r;
}

// Each slot builds its own expressions and the class has no fields, so the slots do not depend on
// one another. A slot ending in _data fills a table, and Qt Test then runs the slot of the same
// name once per row. Rows carry ints and bools; where a row needs an expression it carries an
// index into a local array in the test, so the two must be changed together.
class TestMExpressionQueries : public QObject
{
    Q_OBJECT

private slots:
    void nodeKinds();
    void limits_data();
    void limits();
    void leafTests();
    void singleVariable_data();
    void singleVariable();
    void parenthesesAsBase_data();
    void parenthesesAsBase();
    void variables();
    void comparisons();
    void functionNodes();
    void functionTypes_data();
    void functionTypes();
    void polynomialOrder();
    void sizes_data();
    void sizes();
};

void TestMExpressionQueries::nodeKinds()
{
    // The tree is sin(x) plus a root node with the children 2 and x, so child 0 is the sine and
    // the top node is a sum.
    const MExpression root = MExpression(NodeRoot, new MExpression(2), new MExpression(Var('x')));
    const MExpression tree = SinOf(Var('x')) + root;
    QVERIFY(tree.ContainsRoot());
    QVERIFY(tree.ContainsTrig());
    QVERIFY(tree.HasChildOfType(NodeSin));
    QVERIFY(!tree.HasChildOfType(NodeCos));
    // The sum is not a function node itself, while the Contains queries also look below the top
    // node.
    QVERIFY(!tree.IsFunctionNode());
    QVERIFY(tree.ContainsFunctionNode());
    QVERIFY(tree.GetChild(0)->IsFunctionNode());
    // With an argument IsTrigType judges the type code passed in, not the node: the tree is a sum,
    // yet NodeCot gives true. Without an argument it judges the node, and a sum gives false.
    QVERIFY(tree.IsTrigType(NodeCot));
    QVERIFY(!tree.IsTrigType());
    QVERIFY(tree.IsValid());

    // Only a child of the copy is reset. IsLegal still accepts the tree because its top node is
    // intact, whereas IsValid notices the broken child, so IsLegal is no substitute for a check of
    // the whole tree.
    MExpression illegal = tree;
    illegal.GetChild(0)->Reset();
    QVERIFY(illegal.IsLegal());
    QVERIFY(!illegal.IsValid());
    QVERIFY(!MExpression(MMatrix()).IsValid());
    QVERIFY(MExpression(MMatrix(1, 1)).IsValid());

    // A trig power needs a suitable exponent as well as a trig base: 2 qualifies, the letter n and
    // -1 do not.
    QVERIFY((SinOf(Var('x')) ^ MExpression(2)).IsTrigPower());
    QVERIFY(!(SinOf(Var('x')) ^ Var('n')).IsTrigPower());
    QVERIFY(!(SinOf(Var('x')) ^ MExpression(-1)).IsTrigPower());

    // sin(2) has no variable: a search that needs one passes over it and finds sin(x).
    const MExpression both = SinOf(MExpression(2)) + SinOf(Var('x'));
    QVERIFY(both.HasNodeOfType(NodeSin, true));
    QVERIFY(!SinOf(MExpression(2)).HasNodeOfType(NodeSin, true));

    // The tree is a + b(c + 1). The sum that counts is c + 1 below the product; the sum at the top
    // does not matter, as a + bc shows by giving false.
    const MExpression sumOfProductOfSum = Var('a') + Var('b') * (Var('c') + MExpression(1));
    QVERIFY(sumOfProductOfSum.HasSumInsideProduct());
    QVERIFY(!(Var('a') + Var('b') * Var('c')).HasSumInsideProduct());
}

void TestMExpressionQueries::limits_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("hasDirection");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("twoSided");
    // The direction 0 in this row is a filler. hasDirection is false, so the test passes null and
    // no fourth child is made.
    QTest::newRow("three children") << 0 << false << false << false << true;
    QTest::newRow("from the left") << -1 << true << true << false << false;
    QTest::newRow("from the right") << 1 << true << false << true << false;
    // A fourth child alone does not make a limit one-sided. Only -1 and 1 name a side in this
    // table, and 2 falls back to two-sided.
    QTest::newRow("fourth child 2") << 2 << true << false << false << true;
}

void TestMExpressionQueries::limits()
{
    QFETCH(int, direction);
    QFETCH(bool, hasDirection);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(bool, twoSided);
    const MExpression d(direction);
    const MExpression limit = LimitWith(hasDirection ? &d : nullptr);
    QCOMPARE(limit.IsLimitFromLeft(), left);
    QCOMPARE(limit.IsLimitFromRight(), right);
    QCOMPARE(limit.IsTwoSidedLimit(), twoSided);
    QVERIFY(MExpression::SameLimitDirection(limit, limit));
    // An x is no limit, so it has no direction to share, whichever direction the other argument
    // has.
    QVERIFY(!MExpression::SameLimitDirection(Var('x'), limit));
}

void TestMExpressionQueries::leafTests()
{
    int n = 0;
    // 4/2 stays a fraction until reduced.
    const MExpression unreduced{MTerm(MNumber(4, 2, 0))};
    // GetReducedInteger refuses 4/2 as it stands, while LeafIntegerValue works out the quotient
    // and delivers 2.
    QVERIFY(!unreduced.GetReducedInteger(n));
    QVERIFY(unreduced.LeafIntegerValue(n));
    QCOMPARE(n, 2);
    // LeafIntegerValue reads the coefficient and ignores the letter, so 3x yields 3. A caller that
    // needs a true constant has to use GetIntegerConstant or EqualsInteger, which refuses 5x for 5
    // below.
    QVERIFY(Mono(3, 'x', 1).LeafIntegerValue(n));
    QCOMPARE(n, 3);
    QVERIFY(MExpression(-7).GetIntegerConstant(n));
    QCOMPARE(n, -7);
    QVERIFY(!MExpression(MExpression::I).GetIntegerConstant(n));

    QVERIFY(MExpression(5).EqualsInteger(5));
    QVERIFY(!Mono(5, 'x', 1).EqualsInteger(5));
    // A term with pi passes as a constant term with these flags and as a positive constant, but
    // not as a real constant. The three queries are not interchangeable.
    QVERIFY(MExpression(MTerm(SymbolPi, 1, 2)).IsConstantTerm(false, true));
    QVERIFY(!MExpression(MTerm(SymbolPi, 1, 2)).IsRealConstant());
    QVERIFY(MExpression(MTerm(SymbolPi, 1, 2)).IsPositiveConstant());
    QVERIFY(MExpression(-3).IsNegativeConstant());
    QVERIFY(!MExpression(MExpression::I).IsPositiveConstant());

    QVERIFY(Var('x').HasUnitLeadingCoefficient());
    // The leading coefficient is that of the first factor, so x * 2 has a unit one despite the 2
    // behind it. A bare 1 is refused although its value is 1.
    QVERIFY((Var('x') * MExpression(2)).HasUnitLeadingCoefficient());
    QVERIFY(!MExpression(1).HasUnitLeadingCoefficient());
    // The product keeps the order in which it was written: x * 2 ends with a number and 2 * x does
    // not.
    QVERIFY((Var('x') * MExpression(2)).EndsWithRealConstant());
    QVERIFY(!(MExpression(2) * Var('x')).EndsWithRealConstant());
    // The sign is followed into the numerator of -2x / y but not into the sum -2x + y. For the sum
    // there is the separate query HasNegativeFirstTerm.
    QVERIFY((Mono(-2, 'x', 1) / Var('y')).HasNegativeLeadingCoefficient());
    QVERIFY(!(Mono(-2, 'x', 1) + Var('y')).HasNegativeLeadingCoefficient());
    QVERIFY((Mono(-2, 'x', 1) + Var('y')).HasNegativeFirstTerm());

    QVERIFY((MExpression(1) / MExpression(3)).IsConstantQuotient());
    // The only factor tried here that counts as a sign is -1: -1 * (1/3) is a signed quotient, 2 *
    // (1/3) is an ordinary product.
    QVERIFY((MExpression(-1) * (MExpression(1) / MExpression(3))).IsSignedConstantQuotient());
    QVERIFY(!(MExpression(2) * (MExpression(1) / MExpression(3))).IsSignedConstantQuotient());
    QVERIFY((MExpression(1) / MExpression(3)).IsRealConstantQuotient());
    QVERIFY(!(MExpression(MTerm(SymbolPi, 1, 1)) / MExpression(3)).IsRealConstantQuotient());
    // For x the second flag decides: with the first flag unchanged, turning the second off turns
    // the answer to false.
    QVERIFY(Var('x').IsFactorLike(true, true));
    QVERIFY(!Var('x').IsFactorLike(true, false));
}

void TestMExpressionQueries::singleVariable_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("acceptI");
    QTest::addColumn<bool>("countE");
    QTest::addColumn<bool>("single");
    QTest::newRow("x") << 0 << false << false << true;
    QTest::newRow("2x") << 1 << false << false << false;
    QTest::newRow("x^2") << 2 << false << false << false;
    QTest::newRow("pi") << 3 << false << false << false;
    QTest::newRow("e without countE") << 4 << false << false << false;
    // The same index appears in two rows with different flags, so the flag alone changes the
    // verdict for e, and likewise for i below.
    QTest::newRow("e with countE") << 4 << false << true << true;
    QTest::newRow("i accepted") << 5 << true << false << true;
    QTest::newRow("i refused") << 5 << false << false << false;
}

void TestMExpressionQueries::singleVariable()
{
    QFETCH(int, which);
    QFETCH(bool, acceptI);
    QFETCH(bool, countE);
    QFETCH(bool, single);
    // The position in this array is the index used by the data rows: 0 is x, 1 is 2x, 2 is x^2, 3
    // is pi, 4 is e and 5 is i. Add new cases at the end, or every later row points to the wrong
    // expression.
    const MExpression cases[] = {Var('x'), Mono(2, 'x', 1), Var('x', 2), MExpression(MTerm(SymbolPi, 1, 1)),
                                 MExpression::E, MExpression::I};
    QCOMPARE(cases[which].IsSingleVariable(acceptI, countE), single);
}

void TestMExpressionQueries::parenthesesAsBase_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("needs");
    // A base needs parentheses when an exponent written after it would bind to just a part of it:
    // -3^2 reads as -(3^2), and 2x^2 squares only the x. A single letter, an unsigned number and a
    // pair of bars are closed units.
    QTest::newRow("-3") << 0 << true;
    QTest::newRow("3") << 1 << false;
    QTest::newRow("x") << 2 << false;
    QTest::newRow("2x") << 3 << true;
    QTest::newRow("|x|") << 4 << false;
    QTest::newRow("x + 1") << 5 << true;
    QTest::newRow("i") << 6 << false;
    QTest::newRow("xy") << 7 << true;
}

void TestMExpressionQueries::parenthesesAsBase()
{
    QFETCH(int, which);
    QFETCH(bool, needs);
    MExpression bars;
    Abs(bars, Var('x'));
    // Here xy is one term holding two letters, made with MultiplyBy, rather than a product node
    // with two children.
    MTerm xy('x', 1);
    xy.MultiplyBy(MTerm('y', 1));
    const MExpression cases[] = {MExpression(-3), MExpression(3), Var('x'), Mono(2, 'x', 1), bars,
                                 Var('x') + MExpression(1), MExpression::I, MExpression(xy)};
    QCOMPARE(cases[which].NeedsParenthesesAsBase(), needs);
}

void TestMExpressionQueries::variables()
{
    // The tree is x * y^2 + pi + e. Of its symbols only x and y count as variables below; pi and e
    // are left out.
    const MExpression tree = Var('x') * Var('y', 2) + MExpression(MTerm(SymbolPi, 1, 1)) + MExpression::E;
    QVERIFY(tree.ContainsVariable('y'));
    QVERIFY(!tree.ContainsVariable('z'));
    QCOMPARE(tree.CountVariableOccurrences('x'), 1);
    QVERIFY(tree.IsNonConstant(false));
    // The argument decides whether i counts as something that is not constant.
    QVERIFY(!MExpression(MExpression::I).IsNonConstant(false));
    QVERIFY(MExpression(MExpression::I).IsNonConstant(true));
    QVERIFY(MExpression(MExpression::I).ContainsImaginary());
    QVERIFY(tree.HasVariable('x'));
    QVERIFY(!tree.HasVariable('e'));
    QCOMPARE(tree.CountVariables(true, true), 2);
    // With two variables there is no sole one, and the answer is the zero character. In t + e the
    // e is ignored, which leaves t.
    QCOMPARE(tree.SoleVariable(), char(0));
    QCOMPARE((Var('t') + MExpression::E).SoleVariable(), 't');

    // The variable part multiplies the children's parts, so repeated variables add their exponents.
    const MTerm part = (Var('x') * Var('x', 2) + MExpression(0)).VariablePart(true, true);
    // The exponents 1 and 2 add up to 3, and the added 0 contributes no letter.
    QVERIFY(part.IsEqual(MTerm('x', 3)));
    int count = 0;
    // The buffer starts zeroed and has room for more than two letters, so the text is still
    // terminated when QByteArray reads it up to the first zero.
    char letters[4] = {};
    tree.ListVariables(count, letters, true, true);
    QCOMPARE(count, 2);
    QCOMPARE(QByteArray(letters), QByteArray("xy"));

    QVERIFY((MExpression(2) ^ (Var('x') + MExpression(1))).HasVariableExponent());
    // Only the exponent of the top power is looked at. In (2^x)^2 that is 2, and the x further
    // down does not count. In x^pi the exponent is a constant.
    QVERIFY(!((MExpression(2) ^ Var('x')) ^ MExpression(2)).HasVariableExponent());
    QVERIFY(!(Var('x') ^ MExpression(MTerm(SymbolPi, 1, 1))).HasVariableExponent());

    MExpression angle(MTerm(SymbolPi, 1, 1));
    // A pi term is not an angle by its value; the display option set next makes it one.
    QVERIFY(!angle.IsAngleConstant());
    angle.SetDisplayOption(AngleRadians);
    QVERIFY(angle.IsAngleConstant());

    MExpression sinNx;
    Sin(sinNx, Var('n') * Var('x'));
    // The candidates are tried in the order given: n occurs inside the sine and m in the sum, so a
    // is the first free one. When every candidate is taken the result is char(2), which callers
    // must not mistake for a letter.
    QCOMPARE((sinNx + Var('m')).FirstUnusedLetter("nmabdhrck"), 'a');
    QCOMPARE(Var('n').FirstUnusedLetter("n"), char(2));
}

void TestMExpressionQueries::comparisons()
{
    MExpression illegal;
    illegal.Reset();
    // An illegal expression is not identical even to itself, so IsIdentical cannot be used to
    // recognise one.
    QVERIFY(!illegal.IsIdentical(illegal));
    QVERIFY(MExpression::IsIdentical(Var('x') + MExpression(1), Var('x') + MExpression(1)));
    QVERIFY(!MExpression::IsIdentical(Var('x') + MExpression(1), MExpression(1) + Var('x')));
    // 2x and 2.0x are the same term.
    const MExpression decimal{MTerm(MNumber(2.0), MVariableEntry('x', 1))};
    QVERIFY(Mono(2, 'x', 1).IsIdentical(decimal));

    QVERIFY(MExpression::ChildrenEqualUnordered(Var('x') + MExpression(1), MExpression(1) + Var('x')));
    // Each child may be matched once. A check that merely looked up every left child on the right
    // would find x twice in x + 1 and wrongly accept x + x.
    QVERIFY(!MExpression::ChildrenEqualUnordered(Var('x') + Var('x'), Var('x') + MExpression(1)));
    QVERIFY(MExpression::ChildrenEqualInOrder(Var('x') + MExpression(1), Var('x') + MExpression(1)));
    QVERIFY(!MExpression::ChildrenEqualInOrder(Var('x') + MExpression(1), MExpression(1) + Var('x')));

    MMatrix m(1, 2);
    MMatrix det(1, 2);
    // Both matrices have the same size, and no entries are set. Only the determinant flag tells
    // them apart, and it must count in the comparison.
    det.SetDeterminant(true);
    QVERIFY(!MExpression(m).IsIdentical(MExpression(det)));
    QVERIFY(MExpression(m).IsIdentical(MExpression(m)));
}

void TestMExpressionQueries::functionNodes()
{
    const MExpression a = SinOf(Var('x')) + SinOf(Var('x'));
    const MExpression b = SinOf(Var('x')) * MExpression(3);
    // How often a function occurs does not matter: a holds sin(x) twice and b once, yet they do
    // not differ. A cosine present in just one of them does make a difference.
    QVERIFY(!MExpression::HaveDifferentFunctionNodes(a, b));
    MExpression cosine;
    Cos(cosine, Var('x'));
    QVERIFY(MExpression::HaveDifferentFunctionNodes(a, cosine));
    QVERIFY(MExpression::HaveDifferentFunctionNodes(b + cosine, a));

    MExpressionArray list;
    (SinOf(SinOf(Var('x'))) + Var('y')).CollectFunctionNodes(list);
    // The nested sin(sin(x)) yields a single entry, so the inner sine is not listed separately.
    QCOMPARE(list.GetCount(), 1);
}

void TestMExpressionQueries::functionTypes_data()
{
    QTest::addColumn<int>("type");
    // A function node itself, and a node that counts for ContainsFunctionNode (vectors too).
    QTest::addColumn<bool>("function");
    QTest::addColumn<bool>("contained");
    QTest::newRow("sum") << int(NodeSum) << false << false;
    QTest::newRow("power") << int(NodePower) << false << false;
    QTest::newRow("leaf") << int(NodeTerm) << false << false;
    QTest::newRow("abs") << int(NodeAbs) << true << true;
    QTest::newRow("root") << int(NodeRoot) << true << true;
    QTest::newRow("log") << int(NodeLog) << true << true;
    QTest::newRow("summation") << int(NodeSummation) << false << false;
    QTest::newRow("sin") << int(NodeSin) << true << true;
    QTest::newRow("arctan") << int(NodeArcTan) << true << true;
    QTest::newRow("limit") << int(NodeLimit) << false << false;
    QTest::newRow("leibniz") << int(NodeLeibniz) << false << false;
    QTest::newRow("arcsec") << int(NodeArcSec) << true << true;
    QTest::newRow("arccot") << int(NodeArcCot) << true << true;
    QTest::newRow("integral") << int(NodeIntegral) << false << false;
    QTest::newRow("greatest integer") << int(NodeGreatestInteger) << true << true;
    QTest::newRow("combinations") << int(NodeCombinations) << true << true;
    QTest::newRow("vector variable") << int(NodeVectorVar) << false << true;
    QTest::newRow("3-D vector") << int(NodeVector3D) << false << true;
    QTest::newRow("norm") << int(NodeNorm) << true << true;
    QTest::newRow("illegal") << int(NodeIllegal) << false << false;
}

void TestMExpressionQueries::functionTypes()
{
    QFETCH(int, type);
    QFETCH(bool, function);
    QFETCH(bool, contained);
    MExpression node;
    // The node gets nothing but its type code and has no children, so the answers of this slot
    // must rest on the code alone.
    node.SetNodeType(type);
    QCOMPARE(node.IsFunctionNode(), function);
    QCOMPARE(node.ContainsFunctionNode(), contained);
    // As a leaf-like child, which the walks read in place, and one level further down.
    MExpression* child = new MExpression();
    child->SetNodeType(type);
    MExpression parent;
    parent.SetNodeType(NodeProduct);
    parent.Children().Add(new MExpression(Var('x')));
    // The list takes the raw pointer and nothing here deletes it, so child must stay a heap object
    // that no other tree holds.
    parent.Children().Add(child);
    QCOMPARE(parent.ContainsFunctionNode(), contained);
    QVERIFY(parent.ContainsNodeType(type));
    // Product, x and child make 3 nodes. With a limit of 2 the count stops at 2, so a result equal
    // to the limit means at least that many.
    QCOMPARE(parent.NodeCountUpTo(10), 3);
    QCOMPARE(parent.NodeCountUpTo(2), 2);
    MExpression grand;
    grand.SetNodeType(NodeSum);
    grand.Children().Add(new MExpression(Var('y')));
    // A copy of parent goes in. The total is the sum, y and the three copied nodes, that is 5.
    grand.Children().Add(new MExpression(parent));
    QCOMPARE(grand.ContainsFunctionNode(), contained);
    QVERIFY(grand.ContainsNodeType(type));
    QCOMPARE(grand.NodeCountUpTo(10), 5);
}

void TestMExpressionQueries::polynomialOrder()
{
    const MExpression ascending = MExpression(1) + Mono(2, 'x', 1) + Mono(3, 'x', 1);
    // Adding in steps nests the sums as (1 + 2x) + 3x. FlattenTree makes one list of terms of it,
    // in which the degrees run 0, 1, 1.
    MExpression flat = ascending;
    flat.FlattenTree();
    QVERIFY(flat.IsAscendingIntegerPolynomial());
    QVERIFY(!flat.IsDescendingIntegerPolynomial());
    MExpression two = Var('x') + Var('y');
    // Two different letters rule out a polynomial in one variable, and 0.5 below fails because
    // coefficients must be integers.
    QVERIFY(!two.IsAscendingIntegerPolynomial());
    MExpression decimal = Var('x') + MExpression(0.5);
    QVERIFY(!decimal.IsAscendingIntegerPolynomial());
}

void TestMExpressionQueries::sizes_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("nodes");
    // Size and NodeCount measure different things: 5xy is one node of size 3, and sin(x) is two
    // nodes of size 1. A matrix answers -1 for its size but still counts as one node.
    QTest::newRow("x + 1") << 0 << 3 << 3;
    QTest::newRow("5xy") << 1 << 3 << 1;
    QTest::newRow("matrix") << 2 << -1 << 1;
    QTest::newRow("sin(x)") << 3 << 1 << 2;
}

void TestMExpressionQueries::sizes()
{
    QFETCH(int, which);
    QFETCH(int, size);
    QFETCH(int, nodes);
    MTerm xy('x', 1);
    xy.MultiplyBy(MTerm('y', 1));
    xy.SetCoefficient(MNumber(5));
    // The order must follow the index column of the data rows.
    const MExpression cases[] = {Var('x') + MExpression(1), MExpression(xy), MExpression(MMatrix(2, 2)), SinOf(Var('x'))};
    QCOMPARE(cases[which].Size(), size);
    QCOMPARE(cases[which].NodeCount(), nodes);
}

} // namespace QueriesTest

WS_TEST_GUILESS_MAIN(QueriesTest::TestMExpressionQueries)
#include "tst_MExpressionQueries.moc"
