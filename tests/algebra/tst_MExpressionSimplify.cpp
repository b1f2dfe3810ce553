// Tests of the simplification entry: node states by mode, the angle unit, the depth budget, flattening.
#include "../expression/ExpressionShape.h"

#include "MMatrix.h"
#include "MSimplifyOptions.h"

#include <QtTest/QtTest>

#include <functional>

namespace {

bool Every(const MExpression& e, const std::function<bool(const MExpression&)>& test)
{
    if (!test(e))
        return false;
    for (int i = 0; i < e.GetChildCount(); ++i) {
        if (!Every(*e.GetChild(i), test))
            return false;
    }
    return true;
}

bool AllInState(const MExpression& e, int state)
{
    return Every(e, [state](const MExpression& n) { return n.GetState() == state; });
}

MExpression Sample()
{
    MExpression s;
    Sin(s, Var('x') * MExpression(2));
    return (s + Var('y')) / (Var('y') ^ MExpression(2));
}

MExpression MatrixFactor()
{
    return MExpression(MMatrix(2, 2));
}

} // namespace

class TestMExpressionSimplify : public QObject
{
    Q_OBJECT

private slots:
    void statesByMode_data();
    void statesByMode();
    void secondPassSkipsFinishedNodes();
    void angleUnitIsRestored();
    void depthBudget_data();
    void depthBudget();
    void illegalChildren();
    void modesWriteTheCallersOptions();
    void flatten_data();
    void flatten();
    void flattenKeepsMatrixProducts();
    void flattenMode();
};

void TestMExpressionSimplify::statesByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::newRow("600") << 600 << 851;
    QTest::newRow("601") << 601 << 852;
    QTest::newRow("603") << 603 << 851;
    QTest::newRow("604") << 604 << 851;
    QTest::newRow("607") << 607 << 851;
    QTest::newRow("671") << 671 << 852;
    QTest::newRow("641 leaves the tree dirty") << 641 << 850;
    QTest::newRow("645 is no exponent mode") << 645 << -1;
    QTest::newRow("632 changes nothing") << 632 << -1;
}

void TestMExpressionSimplify::statesByMode()
{
    QFETCH(int, mode);
    QFETCH(int, state);
    MExpression e = Sample();
    e.Simplify(mode, nullptr);
    QVERIFY(e.IsLegal());
    if (state >= 0) {
        QVERIFY(AllInState(e, state));
        return;
    }
    const QByteArray before = ExpressionBytes(Sample());
    QCOMPARE(ExpressionBytes(e), before);
}

void TestMExpressionSimplify::secondPassSkipsFinishedNodes()
{
    MExpression e = Sample();
    e.Simplify(SimplifyStandard);
    e.GetChild(1)->SetState(SimplifyStateDirty);
    e.SimplifyNode(nullptr);
    // The root was already done, so the pass did not reach the dirty child.
    QCOMPARE(e.GetChild(1)->GetState(), int(SimplifyStateDirty));
    e.Simplify(SimplifyFactored);
    QVERIFY(AllInState(e, SimplifyStateFactored));
}

void TestMExpressionSimplify::angleUnitIsRestored()
{
    MExpression e = Sample();
    e.ApplyDisplayOption(AngleRadians, true);
    e.Simplify(SimplifyStandard);
    QVERIFY(Every(e, [](const MExpression& n) { return n.GetAngleUnit() == AngleRadians; }));

    MExpression onlyRoot = Sample();
    onlyRoot.ApplyDisplayOption(AngleRadians, true);
    onlyRoot.Simplify(SimplifyCoefficientForm);
    QCOMPARE(onlyRoot.GetAngleUnit(), int(AngleRadians));
    QCOMPARE(onlyRoot.GetChild(0)->GetAngleUnit(), int(AngleDegrees));
}

void TestMExpressionSimplify::depthBudget_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("600") << 600;
    QTest::newRow("601") << 601;
    QTest::newRow("603") << 603;
    QTest::newRow("604") << 604;
}

void TestMExpressionSimplify::depthBudget()
{
    QFETCH(int, mode);
    MSimplifyOptions none;
    none.depthBudget = 0;
    MExpression e = Sample();
    e.Simplify(mode, &none);
    QCOMPARE(e.GetNodeType(), int(NodeIllegal));

    // The budget limits depth, not the number of nodes: a wide shallow tree passes with 2.
    MSimplifyOptions two;
    two.depthBudget = 2;
    MExpression wide = Var('a') + Var('b');
    wide.Children().Add(new MExpression(Var('c')));
    wide.Simplify(mode, &two);
    QVERIFY(wide.IsLegal());
    QCOMPARE(two.depthBudget, 2);
    MExpression deep = Sample();
    MSimplifyOptions shallow;
    shallow.depthBudget = 2;
    deep.Simplify(mode, &shallow);
    QVERIFY(!deep.IsValid());
}

void TestMExpressionSimplify::illegalChildren()
{
    MExpression sum = Var('a') + Var('b');
    sum.GetChild(1)->Reset();
    sum.Simplify(SimplifyStandard);
    QCOMPARE(sum.GetNodeType(), int(NodeIllegal));

    MExpression illegal;
    illegal.Reset();
    illegal.SimplifyNode(nullptr);
    QCOMPARE(illegal.GetState(), int(SimplifyStateStandard));
}

void TestMExpressionSimplify::modesWriteTheCallersOptions()
{
    MSimplifyOptions exponent;
    MExpression x = Var('x');
    x.Simplify(SimplifyExponentForm, &exponent);
    QCOMPARE(exponent.fractionalPowersToRoots, 0);
    QCOMPARE(exponent.expandTermPowers, 1);
    QCOMPARE(exponent.passMode, 600);

    MSimplifyOptions plain;
    x.Simplify(SimplifyFactoredPlain, &plain);
    QCOMPARE(plain.rationalizeDenominators, 0);
    QCOMPARE(plain.absoluteValuesForEvenRoots, 0);
    QCOMPARE(plain.factoringFlag, 0);

    MSimplifyOptions standard;
    x.Simplify(SimplifyStandard, &standard);
    QVERIFY(standard == MSimplifyOptions());
}

void TestMExpressionSimplify::flatten_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("flat");
    QTest::newRow("(a + (b + c)) + d") << 0 << "sum(a,b,c,d)";
    QTest::newRow("products inside sums") << 1 << "sum(prod(a,b,c),d)";
    QTest::newRow("a single factor is unwrapped") << 2 << "sin(x)";
    QTest::newRow("an illegal node is not entered") << 3 << "illegal";
}

void TestMExpressionSimplify::flatten()
{
    QFETCH(int, which);
    QFETCH(QString, flat);
    MExpression e;
    switch (which) {
    case 0: e = (Var('a') + (Var('b') + Var('c'))) + Var('d'); break;
    case 1: e = ((Var('a') * Var('b')) * Var('c')) + Var('d'); break;
    case 2: {
        MExpression s;
        Sin(s, Var('x'));
        e.SetNodeType(NodeProduct);
        e.Children().Add(new MExpression(s));
        break;
    }
    default:
        e = Var('a') + (Var('b') + Var('c'));
        e.SetNodeType(NodeIllegal);
        break;
    }
    e.SetSimplifyState(SimplifyStateStandard, false);
    e.FlattenTree();
    QCOMPARE(Shape(e), flat);
    if (which == 0)
        QCOMPARE(e.GetState(), int(SimplifyStateDirty));
    if (which == 1) {
        QCOMPARE(e.GetState(), int(SimplifyStateStandard));
        QCOMPARE(e.GetChild(0)->GetState(), int(SimplifyStateDirty));
    }
    if (which == 3)
        QCOMPARE(e.GetChildCount(), 2);
}

void TestMExpressionSimplify::flattenKeepsMatrixProducts()
{
    const MExpression inner = MatrixFactor() * MatrixFactor();
    MExpression keeps = MatrixFactor() * inner;
    keeps.FlattenTree();
    QCOMPARE(keeps.GetChildCount(), 2);
    QCOMPARE(keeps.GetChild(1)->GetNodeType(), int(NodeProduct));

    MExpression splices = inner * MatrixFactor();
    splices.FlattenTree();
    QCOMPARE(splices.GetChildCount(), 3);

    MExpression scalars = MExpression(2) * (Var('x') * MatrixFactor());
    scalars.FlattenTree();
    QCOMPARE(scalars.GetChildCount(), 3);
}

void TestMExpressionSimplify::flattenMode()
{
    // Mode 605 flattens and normalises leaf terms but keeps a fraction coefficient as a leaf.
    MExpression e = Frac(3, 4) + (Var('x') + Var('x') * Var('x'));
    e.Simplify(SimplifyFlatten);
    QCOMPARE(e.GetNodeType(), int(NodeSum));
    QCOMPARE(e.GetChildCount(), 3);
    QCOMPARE(e.GetChild(0)->GetNodeType(), int(NodeTerm));
    QCOMPARE(e.GetChild(0)->GetTerm().GetState(), int(TermStateNormal));
}

QTEST_GUILESS_MAIN(TestMExpressionSimplify)
#include "tst_MExpressionSimplify.moc"
