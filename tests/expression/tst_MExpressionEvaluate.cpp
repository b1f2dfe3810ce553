// Tests of numeric evaluation: node values and failures, angle units, Newton's method and jump markers.
#include "TestMain.h"
#include "ExpressionMetaType.h"
#include "ExpressionShape.h"

#include "MExpVector2D.h"
#include "MMatrix.h"

#include <QtTest/QtTest>

#include <cmath>

namespace EvaluateTest {

// The angle unit is stored per node, so it goes on the new node and not on its operand. A nested
// function needs its own call with its own unit.
MExpression Unary(int32_t type, const MExpression& x, int angleUnit = AngleDegrees)
{
    MExpression r;
    UnaryNode(r, type, x);
    r.SetDisplayOption(angleUnit);
    return r;
}

// The node deletes the children it is given, so both arguments are copied to the heap. Order
// matters: a root takes its index first and a log its base first, so root(3, -27) is the cube root
// of -27.
MExpression Binary(int32_t type, const MExpression& a, const MExpression& b)
{
    return MExpression(type, new MExpression(a), new MExpression(b));
}

MExpression Pi()
{
    return MExpression(MTerm(SymbolPi, 1, 1));
}

// Checks that numeric evaluation returns the right number or refuses with false. Qt Test runs the
// private slots as tests and feeds values() one row at a time from values_data(). The trees come
// from the helpers above and from operators that do not simplify, so a row exercises the very node
// it names. After a failure Evaluate must leave its output alone, while NewtonIterate may leave x
// at a later iterate.
class TestMExpressionEvaluate : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void valuesAtLetter();
    void writesOnlyOnSuccess();
    void evaluateAt();
    void newton();
    void jumpMarkers();
};

// Where ok is false the 0.0 is only a filler: values() ignores it and checks that nothing was
// written.
void TestMExpressionEvaluate::values_data()
{
    QTest::addColumn<MExpression>("expression");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    const MExpression x = Var('x');
    // With an odd denominator a negative base has a real root: the cube root of -8 is -2, and its
    // square is the 4 of the next row.
    QTest::newRow("(-8)^(1/3)") << (MExpression(-8) ^ Frac(1, 3)) << true << -2.0;
    QTest::newRow("(-8)^(2/3)") << (MExpression(-8) ^ Frac(2, 3)) << true << 4.0;
    // Not a fraction with an odd denominator: the platform power is not a number, which fails.
    QTest::newRow("(-8)^(1/2) fails") << (MExpression(-8) ^ Frac(1, 2)) << false << 0.0;
    QTest::newRow("(-8)^0.3 fails") << (MExpression(-8) ^ MExpression(0.3)) << false << 0.0;
    QTest::newRow("(-2)^3") << (MExpression(-2) ^ MExpression(3)) << true << -8.0;
    // The C library's pow(0, 0) returns 1, so this row holds only if 0^0 is rejected before or
    // apart from that call.
    QTest::newRow("0^0 fails") << (MExpression(0) ^ MExpression(0)) << false << 0.0;
    QTest::newRow("0^-1 fails") << (MExpression(0) ^ MExpression(-1)) << false << 0.0;
    QTest::newRow("2^-2") << (MExpression(2) ^ MExpression(-2)) << true << 0.25;
    // The largest double is about 1.8e308, so the result is infinite, which counts as a failure.
    QTest::newRow("10^400 overflows") << (MExpression(10) ^ MExpression(400)) << false << 0.0;
    QTest::newRow("root(3, -27)") << Binary(NodeRoot, MExpression(3), MExpression(-27)) << true << -3.0;
    QTest::newRow("root(2, -4) fails") << Binary(NodeRoot, MExpression(2), MExpression(-4)) << false << 0.0;
    QTest::newRow("root(0, 5) fails") << Binary(NodeRoot, MExpression(0), MExpression(5)) << false << 0.0;
    // A negative index is refused although 4^(-1/2) = 0.5 is finite.
    QTest::newRow("root(-2, 4) fails") << Binary(NodeRoot, MExpression(-2), MExpression(4)) << false << 0.0;
    QTest::newRow("log base 1 fails") << Binary(NodeLog, MExpression(1), MExpression(5)) << false << 0.0;
    QTest::newRow("log2 8") << Binary(NodeLog, MExpression(2), MExpression(8)) << true << 3.0;
    QTest::newRow("ln 0 fails") << Binary(NodeLog, MExpression::E, MExpression(0)) << false << 0.0;
    QTest::newRow("1/0 fails") << (MExpression(1) / MExpression(0)) << false << 0.0;
    // In doubles the tangent of pi/2 is finite, about 1.6e16, so the pole has to be detected and
    // cannot be left to overflow.
    QTest::newRow("tan 90 degrees fails") << Unary(NodeTan, MExpression(90)) << false << 0.0;
    QTest::newRow("sin 30 degrees") << Unary(NodeSin, MExpression(30)) << true << 0.5;
    QTest::newRow("cos pi radians") << Unary(NodeCos, Pi(), AngleRadians) << true << -1.0;
    QTest::newRow("sec 60 degrees") << Unary(NodeSec, MExpression(60)) << true << 2.0;
    QTest::newRow("csc 0 fails") << Unary(NodeCsc, MExpression(0)) << false << 0.0;
    QTest::newRow("cot 45 degrees") << Unary(NodeCot, MExpression(45)) << true << 1.0;
    QTest::newRow("arcsin 1 degrees") << Unary(NodeArcSin, MExpression(1)) << true << 90.0;
    QTest::newRow("arccos 2 fails") << Unary(NodeArcCos, MExpression(2)) << false << 0.0;
    QTest::newRow("arctan 1 radians") << Unary(NodeArcTan, MExpression(1), AngleRadians) << true << M_PI / 4;
    // This equals the arccosine of 1/0.5 = 2, which lies outside [-1, 1].
    QTest::newRow("arcsec 0.5 fails") << Unary(NodeArcSec, MExpression(0.5)) << false << 0.0;
    QTest::newRow("arcsec 1") << Unary(NodeArcSec, MExpression(1)) << true << 0.0;
    QTest::newRow("arccsc 2 degrees") << Unary(NodeArcCsc, MExpression(2)) << true << 30.0;
    QTest::newRow("arccot 0 degrees") << Unary(NodeArcCot, MExpression(0)) << true << 90.0;
    QTest::newRow("arccot 0 radians") << Unary(NodeArcCot, MExpression(0), AngleRadians) << true << M_PI / 2;
    // The range is 0 to 180 degrees, so the result is 135 and not the -45 that arctan(1/x) would
    // give.
    QTest::newRow("arccot -1 degrees") << Unary(NodeArcCot, MExpression(-1)) << true << 135.0;
    // The argument is 1e-12 below 3 and must count as 3. The tolerance in values() accepts 3 or
    // the argument itself, but not a floor of 2.
    QTest::newRow("floor 2.999999999999") << Unary(NodeGreatestInteger, MExpression(2.999999999999)) << true << 2.999999999999;
    QTest::newRow("floor 2.5") << Unary(NodeGreatestInteger, MExpression(2.5)) << true << 2.0;
    QTest::newRow("floor -0.5") << Unary(NodeGreatestInteger, MExpression(-0.5)) << true << -1.0;
    QTest::newRow("5!") << Unary(NodeFactorial, MExpression(5)) << true << 120.0;
    // 12! = 479001600 fits a 32-bit int and 13! = 6227020800 does not, so it fails although a
    // double could hold it.
    QTest::newRow("13! overflows") << Unary(NodeFactorial, MExpression(13)) << false << 0.0;
    QTest::newRow("(-1)! fails") << Unary(NodeFactorial, MExpression(-1)) << false << 0.0;
    QTest::newRow("2.5! fails") << Unary(NodeFactorial, MExpression(2.5)) << false << 0.0;
    QTest::newRow("5P2") << Binary(NodePermutations, MExpression(5), MExpression(2)) << true << 20.0;
    QTest::newRow("5C2") << Binary(NodeCombinations, MExpression(5), MExpression(2)) << true << 10.0;
    QTest::newRow("5.5C2 fails") << Binary(NodeCombinations, MExpression(5.5), MExpression(2)) << false << 0.0;
    QTest::newRow("|-3|") << Unary(NodeAbs, MExpression(-3)) << true << 3.0;
    QTest::newRow("norm <3, 4>") << Unary(NodeNorm, MExpression(MExpVector2D(MExpression(3), MExpression(4))))
                                 << true << 5.0;
    QTest::newRow("norm of a letter vector fails") << Unary(NodeNorm, x) << false << 0.0;
    QTest::newRow("2 + pi") << (MExpression(2) + Pi()) << true << 2 + M_PI;
    QTest::newRow("3e") << (MExpression(3) * MExpression::E) << true << 3 * M_E;
    QTest::newRow("x + 1 without a letter fails") << (x + MExpression(1)) << false << 0.0;
    QTest::newRow("i fails") << MExpression(MExpression::I) << false << 0.0;
    QTest::newRow("matrix fails") << MExpression(MMatrix(1, 1)) << false << 0.0;
    // Limit writes to an output argument, so a lambda called on the spot turns it into a value for
    // the row.
    QTest::newRow("limit fails") << [] { MExpression l; Limit(l, Var('x'), MExpression(0), Var('x'), 0); return l; }()
                                 << false << 0.0;
    // Operator nodes without children give the neutral element: 0 for a sum, 1 for a product.
    MExpression emptySum;
    emptySum.SetNodeType(NodeSum);
    MExpression emptyProduct;
    emptyProduct.SetNodeType(NodeProduct);
    QTest::newRow("empty sum") << emptySum << true << 0.0;
    QTest::newRow("empty product") << emptyProduct << true << 1.0;
    MExpression missing;
    missing.SetNodeType(NodeSin);
    QTest::newRow("a missing child fails") << missing << false << 0.0;
}

void TestMExpressionEvaluate::values()
{
    QFETCH(MExpression, expression);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // No row expects this number, so finding it afterwards shows that a failed call wrote nothing.
    double out = -12345;
    QCOMPARE(expression.Evaluate(out, 0, 0.0), ok);
    // The tolerance is absolute because some rows expect 0, where a relative comparison would
    // demand an exact match.
    if (ok)
        QVERIFY2(std::fabs(out - value) < 1e-9, qPrintable(QString::number(out, 'g', 17)));
    else
        QCOMPARE(out, -12345.0);
}

void TestMExpressionEvaluate::valuesAtLetter()
{
    double out = 0;
    // MTerm takes symbol, exponent, coefficient: x^2 times 2 pi at x = 3 is 9 * 2 pi = 18 pi.
    MTerm term('x', 2);
    term.MultiplyBy(MTerm(SymbolPi, 1, 2));
    QVERIFY(MExpression(term).Evaluate(out, 'x', 3));
    QVERIFY(std::fabs(out - 18 * M_PI) < 1e-12);
    QVERIFY(!Mono(2, 'y', 1).Evaluate(out, 'x', 3));
    // Each node reads its own angle unit.
    MExpression mixed = Unary(NodeSin, Var('x')) + Unary(NodeSin, Var('x'), AngleRadians);
    // The first sine reads 90 as degrees and gives 1, the second reads it as radians.
    QVERIFY(mixed.Evaluate(out, 'x', 90));
    QVERIFY(std::fabs(out - (1 + std::sin(90.0))) < 1e-12);
}

void TestMExpressionEvaluate::writesOnlyOnSuccess()
{
    double out = 7;
    QVERIFY(!(MExpression(1) / Var('x')).Evaluate(out, 'x', 0));
    QCOMPARE(out, 7.0);
}

void TestMExpressionEvaluate::evaluateAt()
{
    double out = 0;
    const double value = 2;
    // Letter 0 lets the call find the letter itself; here it is t, so the result is 2^2 = 4.
    QVERIFY((Var('t') ^ MExpression(2)).EvaluateAt(&value, out, 0));
    QCOMPARE(out, 4.0);
    QVERIFY((MExpression(3) + Pi()).EvaluateAt(&value, out, 0));
    // Two letters and one value: the call fails with no letter named, and also with x named, since
    // y stays unknown.
    QVERIFY(!(Var('x') + Var('y')).EvaluateAt(&value, out, 0));
    QVERIFY((Var('x') + Var('y')).EvaluateAt(&value, out, 'x') == false);
}

void TestMExpressionEvaluate::newton()
{
    const MExpression f = (Var('x') ^ MExpression(2)) - MExpression(2);
    const MExpression df = MExpression(2) * Var('x');
    double x = 1;
    QVERIFY(f.NewtonIterate(df, x, 1e-10, 0));
    QVERIFY(std::fabs(x - std::sqrt(2.0)) < 1e-9);

    // A fixed step count returns after exactly that many steps: 1, 1.5, 1.41667, 1.414215686.
    x = 1;
    QVERIFY(f.NewtonIterate(df, x, 0, 3));
    // The third iterate is still about 2e-6 from the square root of 2, so the tight tolerance
    // would expose one step too many or too few.
    QVERIFY(std::fabs(x - 1.4142156862745099) < 1e-12);

    x = 0;
    // The derivative 2x is 0 at the start, so no step is possible and x stays put.
    QVERIFY(!f.NewtonIterate(df, x, 1e-10, 0));
    QCOMPARE(x, 0.0);

    // From 0.1 the first step is 9.95: too large, and x keeps that iterate.
    x = 0.1;
    QVERIFY(!f.NewtonIterate(df, x, 1e-10, 0));
    // f(0.1) = -1.99 and df(0.1) = 0.2, so x becomes 0.1 + 9.95 = 10.05.
    QVERIFY(std::fabs(x - 10.05) < 1e-9);
}

void TestMExpressionEvaluate::jumpMarkers()
{
    int first = -1;
    int second = -1;
    const MExpression floorX = Unary(NodeGreatestInteger, Var('x'));
    QVERIFY(floorX.FindJumpMarkers(0.999, 1.001, 'x', first, second));
    QCOMPARE(first, 0);
    QCOMPARE(second, 1);
    QVERIFY(!floorX.FindJumpMarkers(0.2, 0.4, 'x', first, second));

    // The floor found inside a sum decides for the sum.
    QVERIFY((floorX + MExpression(3)).FindJumpMarkers(1.999, 2.001, 'x', first, second));
    // The markers are not function values: the floor goes from 1 to 2 here, yet the pair is the
    // same 0 and 1 as before.
    QCOMPARE(first, 0);
    QCOMPARE(second, 1);

    // A hole with a jump: |x|/x is undefined at 0 and jumps from -1 to 1.
    MExpression sign = Unary(NodeAbs, Var('x')) / Var('x');
    // The second point is the hole itself. Coming from the other side, as in the next call, swaps
    // the pair.
    QVERIFY(sign.FindJumpMarkers(-0.5, 0.0, 'x', first, second));
    QCOMPARE(first, 0);
    QCOMPARE(second, 2);
    QVERIFY(sign.FindJumpMarkers(0.5, 0.0, 'x', first, second));
    QCOMPARE(first, 2);
    QCOMPARE(second, 0);
}

} // namespace EvaluateTest

WS_TEST_GUILESS_MAIN(EvaluateTest::TestMExpressionEvaluate)
#include "tst_MExpressionEvaluate.moc"
