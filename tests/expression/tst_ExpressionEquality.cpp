// Tests of expression equality, the sub-expression search and the two hashes.
#include "TestMain.h"
#include "ExpressionShape.h"
#include "MExpression.h"
#include "MMatrix.h"
#include "MNumber.h"
#include "MTerm.h"
#include "VariableCodes.h"

#include <QtTest/QtTest>

#include <cstdint>

#include "ExpressionMetaType.h"

namespace EqualityTest {

// c times letter^exponent as one leaf.
MExpression Mono(int c, char letter, int exponent)
{
    // Calls inside this namespace find this function and not the global Mono of ExpressionShape.h.
    // Unlike that one it makes no Normalize() call of its own.
    return MExpression(MTerm(MNumber(c), MVariableEntry(uint8_t(letter), exponent)));
}

// c x^p y^q with the variables in the given order.
MExpression TwoVariables(int c, char first, int p, char second, int q)
{
    MTerm term(MNumber(c), MVariableEntry(uint8_t(first), p));
    term.MultiplyBy(MTerm(second, q));
    return MExpression(term);
}

MExpression Simplified(MExpression e)
{
    // The parameter is taken by value, so the state is set on a copy and the caller's expression
    // keeps its own.
    e.SetSimplifyState(SimplifyStateStandard, true);
    return e;
}

MExpression Unary(int32_t type, const MExpression& x)
{
    MExpression result;
    UnaryNode(result, type, x);
    return result;
}

MExpression Binary(int32_t type, const MExpression& a, const MExpression& b)
{
    // The node is given heap copies, so a and b stay separate from the new tree.
    MExpression result(type, new MExpression(a), new MExpression(b));
    // Marked dirty so that a comparison does not take the new node for a simplified one.
    result.MarkDirty();
    return result;
}

// The children are the order, the function and, if given, the point. Without a point the node has
// two children, not a null third.
MExpression Lagrange(int order, const MExpression& f, const MExpression* point)
{
    MExpression result;
    result.SetNodeType(NodeLagrange);
    result.Children().Add(new MExpression(order));
    result.Children().Add(new MExpression(f));
    if (point)
        result.Children().Add(new MExpression(*point));
    return result;
}

// The limit of f as x goes to 0; direction is -1 from the left, 1 from the right and 0 for both
// sides.
MExpression LimitOf(const MExpression& f, int direction)
{
    MExpression result;
    Limit(result, Var('x'), MExpression(0), f, direction);
    return result;
}

// Unsigned arithmetic wraps modulo 2^32, just as the expected hashes in hashRules() need.
uint32_t Cube(uint32_t p)
{
    return p * p * p;
}

// Covers three related promises of MExpression: equality by meaning, the search for a part within
// a tree, and hashes that agree with equality. Many operands pass through Simplified() first,
// while others are left dirty on purpose, because IsEqual() has to answer correctly for both and
// must not change what it compares.
class TestExpressionEquality : public QObject
{
    Q_OBJECT

private slots:
    void equality_data();
    void equality();
    void dirtyOperandIsNotChanged();
    void combinationsOfComplement();
    void combinationsNeedTheStandardPass();
    void containsSubexpression_data();
    void containsSubexpression();
    void hashOrderIndependence();
    void orderedHashKeepsTopOrder();
    void hashRules();
    void hashOfEmbeddedMatrices();
};

void TestExpressionEquality::equality_data()
{
    QTest::addColumn<MExpression>("a");
    QTest::addColumn<MExpression>("b");
    QTest::addColumn<bool>("equal");

    const MExpression x = Var('x');
    const MExpression n = Var('n');
    const MExpression one(1);
    const MExpression point(2);

    QTest::newRow("leaves 2xy and 2yx") << TwoVariables(2, 'x', 1, 'y', 1) << TwoVariables(2, 'y', 1, 'x', 1) << true;
    QTest::newRow("leaves 2x and 3x") << Mono(2, 'x', 1) << Mono(3, 'x', 1) << false;
    // Leaves of normalised terms with real integer coefficients are compared in place; the others not.
    const MExpression twoIX(MTerm(MNumber(2, 1), MVariableEntry('x', 1)));
    QTest::newRow("leaves 2x and 2ix") << Mono(2, 'x', 1) << twoIX << false;
    QTest::newRow("leaves 2ix and 2ix") << twoIX << MExpression(twoIX) << true;
    // An unreduced fraction equals the integer of the same value.
    QTest::newRow("leaves 2x and (4/2)x")
        << Mono(2, 'x', 1) << MExpression(MTerm(MNumber(4, 2, 0), MVariableEntry('x', 1))) << true;
    QTest::newRow("leaves 2x and 2.0000001x")
        << Mono(2, 'x', 1) << MExpression(MTerm(MNumber(2.0000001), MVariableEntry('x', 1))) << false;
    QTest::newRow("leaves 2x and 2x^2") << Mono(2, 'x', 1) << Mono(2, 'x', 2) << false;
    QTest::newRow("simplified x + 1 and 1 + x") << Simplified(x + one) << Simplified(one + x) << true;
    QTest::newRow("simplified x + 1 and x + 2") << Simplified(x + one) << Simplified(x + MExpression(2)) << false;
    QTest::newRow("simplified products in any order")
        << Simplified(Mono(2, 'x', 1) * Var('y') * Var('z')) << Simplified(Var('z') * (Var('y') * Mono(2, 'x', 1)))
        << true;
    // These product nodes are built directly, without operator*, so nothing the operator does can
    // bring the factors into the same order.
    QTest::newRow("simplified flat products in any order")
        << Simplified(MExpression(NodeProduct, new MExpression(x), new MExpression(Var('y'))))
        << Simplified(MExpression(NodeProduct, new MExpression(Var('y')), new MExpression(x))) << true;
    // Powers of numbers are compared by value: 4^(1/2) and 2^1 are both 2, although neither base
    // nor exponent agrees.
    QTest::newRow("powers 4^(1/2) and 2^1")
        << (MExpression(4) ^ (MExpression(1) / MExpression(2))) << (MExpression(2) ^ MExpression(1)) << true;
    // This row and the next enclose the tolerance for such values: a difference of 2e-13 is
    // unequal, one of 5e-14 is equal.
    QTest::newRow("powers 2^1 and (2 + 2e-13)^1")
        << (MExpression(2) ^ MExpression(1)) << (MExpression(2.0000000000002) ^ MExpression(1)) << false;
    QTest::newRow("powers 2^1 and (2 + 5e-14)^1")
        << (MExpression(2) ^ MExpression(1)) << (MExpression(2.00000000000005) ^ MExpression(1)) << true;
    QTest::newRow("e^2 by value") << (MExpression::E ^ MExpression(2))
                                  << (MExpression::E ^ (MExpression(1) + MExpression(1))) << true;
    // 0^0 has no value to compare, so the pair counts as unequal although 0 x 1 is also 0.
    QTest::newRow("powers with a value that fails") << (MExpression(0) ^ MExpression(0))
                                                    << (MExpression(0) ^ (MExpression(0) * MExpression(1)))
                                                    << false;
    // Permutations have no complement rule: perm(5, 2) = 20 but perm(5, 3) = 60. Combinations do
    // have one, see combinationsOfComplement().
    QTest::newRow("perm(n, 2) and perm(n, n - 2)")
        << Simplified(Binary(NodePermutations, n, MExpression(2)))
        << Simplified(Binary(NodePermutations, n, n - MExpression(2))) << false;
    // A point present on one side only does not count; when both sides have one, the points must
    // agree, as the row for 2 and 1 shows.
    QTest::newRow("f' at 2 and f'") << Simplified(Lagrange(1, Var('f'), &point)) << Simplified(Lagrange(1, Var('f'), nullptr))
                                   << true;
    QTest::newRow("f' and f''") << Simplified(Lagrange(1, Var('f'), nullptr)) << Simplified(Lagrange(2, Var('f'), nullptr))
                               << false;
    QTest::newRow("f' at 2 and f' at 1")
        << Simplified(Lagrange(1, Var('f'), &point)) << Simplified(Lagrange(1, Var('f'), &one)) << false;
    QTest::newRow("limit from the left and from the right")
        << Simplified(LimitOf(x, -1)) << Simplified(LimitOf(x, 1)) << false;
    QTest::newRow("the same one-sided limit") << Simplified(LimitOf(x, 1)) << Simplified(LimitOf(x, 1)) << true;
    QTest::newRow("two-sided and one-sided limits") << Simplified(LimitOf(x, 0)) << Simplified(LimitOf(x, 1)) << false;
    QTest::newRow("sin x and cos x") << Simplified(Unary(NodeSin, x)) << Simplified(Unary(NodeCos, x)) << false;
    // Only the left operand is marked simplified, so the two states differ while the meaning is
    // the same.
    QTest::newRow("sin x and sin x") << Simplified(Unary(NodeSin, x)) << Unary(NodeSin, x) << true;
    QTest::newRow("quotients in order") << Simplified(x / Var('y')) << Simplified(Var('y') / x) << false;
    // The constructor takes two operands, so the third term is added by hand; the row sets two
    // children against three.
    MExpression threeTerms(NodeSum, new MExpression(x), new MExpression(one));
    threeTerms.Children().Add(new MExpression(2));
    QTest::newRow("different child counts")
        << Simplified(MExpression(NodeSum, new MExpression(x), new MExpression(one))) << Simplified(threeTerms) << false;
}

void TestExpressionEquality::equality()
{
    QFETCH(MExpression, a);
    QFETCH(MExpression, b);
    QFETCH(bool, equal);
    QCOMPARE(a.IsEqual(b), equal);
    // Equality must hold in both directions, and IsNotEqual() must be its exact opposite.
    QCOMPARE(b.IsEqual(a), equal);
    QCOMPARE(a.IsNotEqual(b), !equal);
}

void TestExpressionEquality::dirtyOperandIsNotChanged()
{
    const MExpression dirty = Unary(NodeSin, Var('x') + MExpression(1));
    // A copy from before the comparison, against which the operand is checked afterwards.
    const MExpression before(dirty);
    QCOMPARE(dirty.GetState(), int32_t(SimplifyStateDirty));
    QVERIFY(dirty.IsEqual(Unary(NodeSin, Var('x') + MExpression(1))));
    QCOMPARE(dirty.GetState(), int32_t(SimplifyStateDirty));
    // The unchanged state alone would not show a rearranged tree, so the structure is compared as
    // well.
    QVERIFY(dirty.IsIdentical(before));

    MExpression illegal;
    illegal.Reset();
    MExpression other;
    other.Reset();
    QVERIFY(!illegal.IsEqual(other));
    // An illegal expression equals nothing, not even itself, much like NaN. Code that looks for
    // illegal results must test the node type.
    QVERIFY(!illegal.IsEqual(illegal));
    QCOMPARE(illegal.GetNodeType(), int32_t(NodeIllegal));
}

void TestExpressionEquality::combinationsOfComplement()
{
    // comb(n, n - 2) against comb(n, 2): n - 2 equals b's n minus b's 2 without any simplification.
    const MExpression n = Var('n');
    // The identity behind it is comb(n, k) = comb(n, n - k), for example comb(5, 2) = comb(5, 3) =
    // 10.
    const MExpression complement = Simplified(Binary(NodeCombinations, n, n - MExpression(2)));
    QVERIFY(complement.IsEqual(Simplified(Binary(NodeCombinations, n, MExpression(2)))));
    QVERIFY(!complement.IsEqual(Simplified(Binary(NodeCombinations, n, MExpression(3)))));
    // The upper numbers must agree too: n - 2 is no complement of 2 when the other side chooses
    // from m.
    QVERIFY(!complement.IsEqual(Simplified(Binary(NodeCombinations, Var('m'), MExpression(2)))));
}

void TestExpressionEquality::combinationsNeedTheStandardPass()
{
    const MExpression n = Var('n');
    // None of these operands passes through Simplified(), so IsEqual() has to reach its answers
    // from the trees as they were built.
    QVERIFY(Binary(NodeCombinations, n, MExpression(2)).IsEqual(Binary(NodeCombinations, n, n - MExpression(2))));
    QVERIFY(!Binary(NodePermutations, n, MExpression(2)).IsEqual(Binary(NodePermutations, n, n - MExpression(2))));
    QVERIFY((Var('x') + Var('x')).IsEqual(Mono(2, 'x', 1)));
}

void TestExpressionEquality::containsSubexpression_data()
{
    QTest::addColumn<MExpression>("tree");
    QTest::addColumn<MExpression>("part");
    QTest::addColumn<bool>("contains");

    const MExpression x = Var('x');
    const MExpression sinX = Unary(NodeSin, x);
    QTest::newRow("x in sin(x) + 1") << Simplified(sinX + MExpression(1)) << x << true;
    QTest::newRow("sin(x) in sin(x) + 1") << Simplified(sinX + MExpression(1)) << sinX << true;
    QTest::newRow("cos(x) not in sin(x) + 1") << Simplified(sinX + MExpression(1)) << Unary(NodeCos, x) << false;
    // A leaf can hold several variables, and the search looks inside it: x^2 is found in 3x^2y
    // although no node of its own stands for it.
    QTest::newRow("x^2 in the leaf 3x^2y") << TwoVariables(3, 'x', 2, 'y', 1) << Var('x', 2) << true;
    // The exponent has to be there: a plain x does not contain x^2.
    QTest::newRow("x^2 not in the leaf x") << x << Var('x', 2) << false;
    QTest::newRow("y not in x + 1") << Simplified(x + MExpression(1)) << Var('y') << false;
    // A constant matches only a term of the tree, so 5 is not found in x + 1 but is in x + 5.
    QTest::newRow("the constant 5 only where it occurs") << Simplified(x + MExpression(1)) << MExpression(5) << false;
    QTest::newRow("the constant 5 in x + 5") << Simplified(x + MExpression(5)) << MExpression(5) << true;
}

void TestExpressionEquality::containsSubexpression()
{
    QFETCH(MExpression, tree);
    QFETCH(MExpression, part);
    QFETCH(bool, contains);
    QCOMPARE(tree.ContainsSubexpression(part), contains);
}

void TestExpressionEquality::hashOrderIndependence()
{
    const MExpression a = Mono(3, 'x', 2);
    const MExpression b = Unary(NodeSin, Var('y'));
    const MExpression c = MExpression(7);
    // The reference value for the same three terms in other orders and groupings; nested sums must
    // hash like one flat sum.
    const int32_t flat = (a + b + c).HashCode();
    QCOMPARE((c + (b + a)).HashCode(), flat);
    QCOMPARE(((a + c) + b).HashCode(), flat);
    QCOMPARE((b * a).HashCode(), (a * b).HashCode());
    // The order of the variables within a single leaf does not count either.
    QCOMPARE(TwoVariables(2, 'x', 1, 'y', 1).HashCode(), TwoVariables(2, 'y', 1, 'x', 1).HashCode());
    // The order of children counts everywhere but in sums and products.
    QVERIFY((a / b).HashCode() != (b / a).HashCode());
    // The same operands under another node type must differ, so the type itself goes into the
    // hash.
    QVERIFY((a + b).HashCode() != (a * b).HashCode());
    QVERIFY(Unary(NodeSin, Var('x')).HashCode() != Unary(NodeCos, Var('x')).HashCode());

    // Equal simplified sums hash alike.
    const MExpression xPlusOne = Simplified(Var('x') + MExpression(1));
    const MExpression onePlusX = Simplified(MExpression(1) + Var('x'));
    QVERIFY(xPlusOne.IsEqual(onePlusX));
    // Expressions that compare equal need the same hash, or a lookup by hash would miss one of
    // them.
    QCOMPARE(xPlusOne.HashCode(), onePlusX.HashCode());
}

void TestExpressionEquality::orderedHashKeepsTopOrder()
{
    const MExpression x = Var('x');
    const MExpression one(1);
    QVERIFY((x + one).OrderedHashCode() != (one + x).OrderedHashCode());
    const MExpression sinY = Unary(NodeSin, Var('y'));
    QVERIFY((x * sinY).OrderedHashCode() != (sinY * x).OrderedHashCode());
    // The same pair hashes alike here, so the difference above comes from the top node's order
    // alone.
    QCOMPARE((x * sinY).HashCode(), (sinY * x).HashCode());
    // Below the top node the order does not count.
    QCOMPARE(((x + one) * Var('y')).OrderedHashCode(), ((one + x) * Var('y')).OrderedHashCode());
    // Both hashes agree on nodes that are neither sums nor products.
    const MExpression q = x / (x + one);
    QCOMPARE(q.OrderedHashCode(), q.HashCode());
}

void TestExpressionEquality::hashRules()
{
    MExpression illegal;
    illegal.Reset();
    // An illegal expression has one fixed hash, the same in both functions.
    QCOMPARE(illegal.HashCode(), int32_t(-252645136));
    QCOMPARE(illegal.OrderedHashCode(), int32_t(-252645136));

    // A product of one factor hashes its factor times the cube of the product's prime 19.
    const MExpression x = Mono(5, 'x', 3);
    MExpression single;
    single.SetNodeType(NodeProduct);
    single.Children().Add(new MExpression(x));
    // Here the factor counts with its bare term hash: 19 cubed = 6859 times that hash. The next
    // check shows that a leaf on its own is also multiplied by 31 cubed.
    QCOMPARE(uint32_t(single.HashCode()), Cube(19) * uint32_t(x.GetTerm().HashCode()));
    QCOMPARE(uint32_t(x.HashCode()), Cube(31) * uint32_t(x.GetTerm().HashCode()));

    // sin: rotate-and-xor of one child is the child's hash; 20 has the prime 59.
    const MExpression sinX = Unary(NodeSin, x);
    // Unlike the product above, a function takes the full hash of its child, so the leaf's 31
    // cubed is included and 59 cubed = 205379 comes on top.
    QCOMPARE(uint32_t(sinX.HashCode()), Cube(59) * uint32_t(x.HashCode()));
    // A quotient: h = rot(1 * h0) xor 2 * h1; 12 has the prime 23.
    const MExpression y = Var('y');
    const uint32_t h0 = uint32_t(x.HashCode());
    const uint32_t h1 = uint32_t(y.HashCode());
    // A rotation right by one bit, with the lowest bit moving to the top. For h0 = 3 and h1 = 5
    // this gives 0x80000001, and the xor with 10 makes 0x8000000B. Exchanging the two gives
    // 0x80000004, which is why the order of a quotient counts.
    const uint32_t rotated = (h0 >> 1) | (h0 << 31);
    QCOMPARE(uint32_t((x / y).HashCode()), Cube(23) * (rotated ^ (2u * h1)));

    // A code no node type has still hashes, deterministically.
    MExpression odd(Unary(NodeSin, x));
    odd.SetNodeType(99);
    // The copy lies at other addresses, so equal hashes show that only the contents are used.
    QCOMPARE(odd.HashCode(), MExpression(odd).HashCode());
    // Long sums wrap in 32 bits without complaint.
    MExpression sum = Mono(123456789, 'x', 7);
    // Forty more terms with large coefficients push the hash arithmetic well past 32 bits; the
    // check after the loop asks only for a repeatable result.
    for (int i = 0; i < 40; ++i)
        sum = sum + Mono(987654321 - i, 'y', i + 1);
    QCOMPARE(sum.HashCode(), MExpression(sum).HashCode());
}

void TestExpressionEquality::hashOfEmbeddedMatrices()
{
    // Cells are numbered from 1, so (2, 2) is the last one of this matrix.
    MMatrix m(2, 2);
    *m.At(1, 1) = Var('x');
    *m.At(2, 2) = MExpression(5);
    MMatrix same(m);
    // Copied before its last cell is changed to 6. If the copy shared cells with m, the change
    // would reach both and their hashes could not differ below.
    MMatrix other(m);
    *other.At(2, 2) = MExpression(6);
    // Two separate matrices with equal cells must hash alike, so the hash has to come from the
    // cells and not from the matrix object.
    QCOMPARE(MExpression(m).HashCode(), MExpression(same).HashCode());
    QVERIFY(MExpression(m).HashCode() != MExpression(other).HashCode());
    QVERIFY(MExpression(m).IsEqual(MExpression(same)));
}

} // namespace EqualityTest

WS_TEST_GUILESS_MAIN(EqualityTest::TestExpressionEquality)
#include "tst_ExpressionEquality.moc"
