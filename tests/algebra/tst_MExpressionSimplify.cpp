// Tests of the simplification entry and its passes: states by mode, codes outside the table, the angle unit,
// the depth budget and the nesting bound, the rules of the passes by node type, flattening.
#include "TestMain.h"
#include "../expression/ExpressionShape.h"

#include "MExpVector2D.h"
#include "MMatrix.h"
#include "MSimplifyOptions.h"

#include <QtTest/QtTest>

#include <cmath>
#include <functional>

namespace MExpressionSimplifyTest {

// Visits the node first, then its children from left to right, and stops at the first node that
// fails the test. It follows GetChild only; the entries of matrices and vectors are read
// separately, in entriesOfMatricesAndVectors.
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

// (sin(2x) + y) / y^2. Quotient, sum, sine and the sine's argument make at least four levels,
// which is why this tree is too deep for a budget of 2 in depthBudget.
MExpression Sample()
{
    MExpression s;
    Sin(s, Var('x') * MExpression(2));
    return (s + Var('y')) / (Var('y') ^ MExpression(2));
}

// A factor that is not a scalar, for the tests of when a nested product may be merged into its
// parent.
MExpression MatrixFactor()
{
    return MExpression(MMatrix(2, 2));
}

// A sum whose first term is the leaf 3/4 (a fraction coefficient, not a quotient).
MExpression FractionSum()
{
    MExpression s;
    Sin(s, Var('x'));
    return Frac(3, 4) + s;
}

// Wraps inner in the given number of one-child nodes: Nested(NodeSin, 2) is sin(sin(x)), which has
// three levels. The levels are one more than the depth when inner is a leaf.
MExpression Nested(int32_t type, int depth, const MExpression& inner = Var('x'))
{
    // Built from the inside out without copying, so that deep trees stay cheap.
    MExpression* e = new MExpression(inner);
    for (int i = 0; i < depth; ++i) {
        MExpression* outer = new MExpression();
        outer->SetNodeType(type);
        // The list takes the pointer itself, so from here on the inner node belongs to outer and
        // must not be deleted separately.
        outer->Children().Add(e);
        e = outer;
    }
    // Only the root object is deleted by hand. Its content is moved into the result first, and the
    // nodes below belong to their parents.
    MExpression result(std::move(*e));
    delete e;
    return result;
}

// Parses the text, sets the angle unit and only then simplifies. The order matters because the
// exact angle rules depend on the unit: sin(30) becomes 1/2 in degrees, while sin(pi/6) needs
// radians.
MExpression Simplified(const char* text, MSimplifyMode mode, int32_t angleUnit = AngleDegrees)
{
    MExpression e(text);
    e.ApplyDisplayOption(angleUnit, false);
    e.Simplify(MSimplifyMode(mode));
    return e;
}

// Most tests run Simplify with a mode code and then look at the shape, at the node states or at
// both. The states matter because a pass skips a node that already carries its state, so they
// decide what a later call still works on. A few tests call SimplifyNode, SimplifyNodeFactored or
// FlattenTree directly to see one step without the others that a mode adds.
class TestMExpressionSimplify : public QObject
{
    Q_OBJECT

private slots:
    void statesByMode_data();
    void statesByMode();
    void secondPassSkipsFinishedNodes();
    void modesRunTheirSteps_data();
    void modesRunTheirSteps();
    void codesOutsideTheTable_data();
    void codesOutsideTheTable();
    void angleUnitIsRestored();
    void depthBudget_data();
    void depthBudget();
    void shortestGivesEachRunTheBudget();
    void nestingBoundGivesTheInputBack();
    void illegalChildren();
    void standardPass_data();
    void standardPass();
    void entriesOfMatricesAndVectors();
    void exactAnglesInRadians_data();
    void exactAnglesInRadians();
    void limitBySubstitution();
    void factoredPass_data();
    void factoredPass();
    void factoredPassLeavesLimits();
    void modesWriteTheCallersOptions();
    void flatten_data();
    void flatten();
    void flattenKeepsMatrixProducts();
    void flattenMode();
};

// The rows hold the raw codes of modes and states: 851 is standard, 852 factored and 850 dirty.
// Renumbering either set of constants therefore fails here.
void TestMExpressionSimplify::statesByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::newRow("standard marks standard") << 600 << 851;
    QTest::newRow("factored marks factored") << 601 << 852;
    QTest::newRow("shortest marks standard") << 604 << 851;
    QTest::newRow("exponent form runs as standard") << 607 << 851;
    QTest::newRow("plain factored runs as factored") << 671 << 852;
    QTest::newRow("641 leaves the tree dirty") << 641 << 850;
}

void TestMExpressionSimplify::statesByMode()
{
    QFETCH(int, mode);
    QFETCH(int, state);
    MExpression e = Sample();
    e.Simplify(MSimplifyMode(mode), nullptr);
    QVERIFY(e.IsLegal());
    // A pass finishes the root in its state (rules may leave rewritten parts dirty below it); the exponent
    // family marks the whole tree dirty.
    QCOMPARE(e.GetState(), state);
    if (state == SimplifyStateDirty)
        QVERIFY(AllInState(e, state));
}

void TestMExpressionSimplify::modesRunTheirSteps_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shape");
    QTest::newRow("710 drops every zero term") << 710 << "x + 0 + 0" << "x";
    QTest::newRow("710 unwraps x^1") << 710 << "x^1" << "x";
    QTest::newRow("606 tidies products") << 606 << "(2*x)*3" << "6x";
    QTest::newRow("610 normalises") << 610 << "2*x*3" << "6x";
    // This row and the next differ only in the sign. Mode 631 multiplies -1, 2 and 3 into the
    // coefficient -6, while mode 630 merges 2 and 3 into 6x and keeps -1 as a factor of its own.
    QTest::newRow("631 merges numbers") << 631 << "-1*2*3*x" << "-6x";
    QTest::newRow("630 keeps the sign factor") << 630 << "-1*2*3*x" << "prod(-1,6x)";
    // The zeros survive: the two inner sums dissolve into one sum of four terms, but no rule
    // removes a term.
    QTest::newRow("605 only flattens") << 605 << "(x + 0) + (y + 0)" << "sum(x,0,y,0)";
}

void TestMExpressionSimplify::modesRunTheirSteps()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QString, shape);
    QCOMPARE(Shape(Simplified(text.toUtf8().constData(), MSimplifyMode(mode))), shape);
}

void TestMExpressionSimplify::codesOutsideTheTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("splits");
    QTest::newRow("645 is no exponent mode") << 645 << true;
    QTest::newRow("602, a gap in the table") << 602 << true;
    QTest::newRow("599, below the table") << 599 << true;
    QTest::newRow("711, above the table") << 711 << true;
    QTest::newRow("800, a rule-pass code") << 800 << true;
    QTest::newRow("632 on a sum") << 632 << false;
    QTest::newRow("630 leaves sums alone") << 630 << false;
}

void TestMExpressionSimplify::codesOutsideTheTable()
{
    // Codes outside the table only split fraction coefficients; 632 does not even do that on a sum.
    QFETCH(int, mode);
    QFETCH(bool, splits);
    MExpression e = FractionSum();
    e.ApplyDisplayOption(AngleRadians, false);
    // The bytes are taken after the angle unit has been set, so a difference can only come from
    // Simplify itself.
    const QByteArray before = ExpressionBytes(e);
    e.Simplify(MSimplifyMode(mode));
    if (!splits) {
        QCOMPARE(ExpressionBytes(e), before);
        return;
    }
    // The leaf 3/4 has become a quotient node with the children 3 and 4; the sine beside it keeps
    // its shape.
    QCOMPARE(Shape(e), QStringLiteral("sum(quot(3,4),sin(x))"));
    QVERIFY(Every(e, [](const MExpression& n) { return n.GetAngleUnit() == AngleRadians; }));
    // The sine is still dirty, which shows that no rule pass has gone over it.
    QCOMPARE(e.GetChild(1)->GetState(), int(SimplifyStateDirty));
}

void TestMExpressionSimplify::secondPassSkipsFinishedNodes()
{
    MExpression e = Sample();
    e.Simplify(MSimplifyMode::Standard);
    // Makes a child dirty without telling its parent. Code that changes a node below a finished
    // root must also make the nodes above it dirty if a later pass is to reach the change.
    e.GetChild(1)->SetState(SimplifyStateDirty);
    e.SimplifyNode(nullptr);
    // The root was already done, so the pass did not reach the dirty child.
    QCOMPARE(e.GetChild(1)->GetState(), int(SimplifyStateDirty));
    // A different target state makes the pass start again: the standard root does not count as
    // done for the factored mode, and every node ends up factored, including the child made dirty
    // above.
    e.Simplify(MSimplifyMode::Factored);
    QVERIFY(AllInState(e, SimplifyStateFactored));
}

void TestMExpressionSimplify::angleUnitIsRestored()
{
    MExpression e = Sample();
    e.ApplyDisplayOption(AngleRadians, true);
    e.Simplify(MSimplifyMode::Standard);
    // Every node must carry radians again after the call, not only the root, because each node
    // stores its own unit.
    QVERIFY(Every(e, [](const MExpression& n) { return n.GetAngleUnit() == AngleRadians; }));

    MExpression onlyRoot = Sample();
    onlyRoot.ApplyDisplayOption(AngleRadians, true);
    // In this mode the unit is kept at the root only: the first child comes out in degrees.
    onlyRoot.Simplify(MSimplifyMode::CoefficientForm);
    QCOMPARE(onlyRoot.GetAngleUnit(), int(AngleRadians));
    QCOMPARE(onlyRoot.GetChild(0)->GetAngleUnit(), int(AngleDegrees));
}

void TestMExpressionSimplify::depthBudget_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("standard pass") << 600;
    QTest::newRow("factored pass") << 601;
    QTest::newRow("divided form") << 603;
    QTest::newRow("shortest form") << 604;
}

void TestMExpressionSimplify::depthBudget()
{
    QFETCH(int, mode);
    MSimplifyOptions none;
    none.depthBudget = 0;
    MExpression e = Sample();
    e.Simplify(MSimplifyMode(mode), &none);
    // With a budget of 0 not even the root may be entered, and the result is an illegal node
    // rather than the unchanged input. The fixed nesting bound behaves differently, see
    // nestingBoundGivesTheInputBack.
    QCOMPARE(e.GetNodeType(), int(NodeIllegal));

    // The budget limits depth, not the number of nodes: a wide shallow tree passes with 2.
    MSimplifyOptions two;
    two.depthBudget = 2;
    MExpression wide = Var('a') + Var('b');
    // The third term is added to the existing sum directly. The tree then has four nodes but only
    // two levels, whereas (a + b) + c as nested sums would have three.
    wide.Children().Add(new MExpression(Var('c')));
    wide.Simplify(MSimplifyMode(mode), &two);
    QVERIFY(wide.IsLegal());
    // The passes may count the budget down while they descend, but the caller finds the old value
    // afterwards and can use the same options again.
    QCOMPARE(two.depthBudget, 2);
    MExpression deep = Sample();
    MSimplifyOptions shallow;
    shallow.depthBudget = 2;
    deep.Simplify(MSimplifyMode(mode), &shallow);
    QVERIFY(!deep.IsValid());
}

void TestMExpressionSimplify::shortestGivesEachRunTheBudget()
{
    // sin(sin(x)) needs three levels: each of the three trial runs must start with the caller's 3.
    MSimplifyOptions three;
    three.depthBudget = 3;
    MExpression fits = Nested(NodeSin, 2);
    fits.Simplify(MSimplifyMode::Shortest, &three);
    QVERIFY(fits.IsLegal());
    QCOMPARE(three.depthBudget, 3);
    QCOMPARE(fits.GetState(), int(SimplifyStateStandard));

    // One sine more makes four levels, one above the budget. The options object is the one used
    // before, which works only because the budget was still 3 after the first call.
    MExpression tooDeep = Nested(NodeSin, 3);
    tooDeep.Simplify(MSimplifyMode::Shortest, &three);
    QVERIFY(!tooDeep.IsLegal());
}

void TestMExpressionSimplify::nestingBoundGivesTheInputBack()
{
    // A tree deeper than any worksheet holds: the passes stop at the bound and the input comes back.
    const MExpression deep = Nested(NodeSin, 1500, Var('x') + MExpression(0));
    for (const int mode : {600, 601, 604}) {
        MExpression e(deep);
        e.Simplify(MSimplifyMode(mode));
        QVERIFY(e.IsIdentical(deep));
        // The returned tree is dirty and not marked as done, so a caller can tell from the state
        // that no pass was completed.
        QCOMPARE(e.GetState(), int(SimplifyStateDirty));
    }
    // The next call starts afresh.
    MExpression small = Nested(NodeSin, 3);
    small.Simplify(MSimplifyMode::Standard);
    QCOMPARE(small.GetState(), int(SimplifyStateStandard));
    QVERIFY(AllInState(small, SimplifyStateStandard));
}

void TestMExpressionSimplify::illegalChildren()
{
    MExpression sum = Var('a') + Var('b');
    // Reset turns the second term into an illegal node inside an otherwise sound sum. The pass
    // must carry this up to the root and not drop the term.
    sum.GetChild(1)->Reset();
    sum.Simplify(MSimplifyMode::Standard);
    QCOMPARE(sum.GetNodeType(), int(NodeIllegal));

    MExpression illegal;
    illegal.Reset();
    illegal.SimplifyNode(nullptr);
    // An illegal node gets the finished state too, so a second pass has nothing to do on it.
    QCOMPARE(illegal.GetState(), int(SimplifyStateStandard));

    // Absolute values and roots are functions: an illegal part makes them illegal in both passes.
    for (const int mode : {600, 601}) {
        // root(0, x) can be written as text and turns illegal only when it is simplified, because
        // its index is 0. That makes it a handy illegal part for testing the functions around it.
        QCOMPARE(Simplified("abs(root(0, x))", MSimplifyMode(mode)).GetNodeType(), int(NodeIllegal));
        QCOMPARE(Simplified("root(root(0, x), 8)", MSimplifyMode(mode)).GetNodeType(), int(NodeIllegal));
        QCOMPARE(Simplified("sin(root(0, x)) + 1", MSimplifyMode(mode)).GetNodeType(), int(NodeIllegal));
    }
    QCOMPARE(Simplified("sqrt(root(0, x))", MSimplifyMode::Standard).GetNodeType(), int(NodeIllegal));
}

void TestMExpressionSimplify::standardPass_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shape");
    QTest::newRow("x + 0 -> x") << "x + 0" << "x";
    QTest::newRow("0x -> 0") << "0*x" << "0";
    QTest::newRow("leaf factors combine") << "2x*3" << "6x";
    // Dividing by y/z multiplies by z/y, so z moves up to x. The two variables are then one leaf,
    // written zx, and not a product node.
    QTest::newRow("a/(b/c) -> (c a)/b") << "x/(y/z)" << "quot(zx,y)";
    QTest::newRow("|-3| -> 3") << "abs(-3)" << "3";
    QTest::newRow("abs argument simplified") << "abs(x + 0)" << "abs(x)";
    QTest::newRow("sin 30 degrees") << "sin(30)" << "quot(1,2)";
    // In degrees the argument pi/6 is about 0.52 degrees and no exact angle, so the sine stays.
    // The same text gives 1/2 in exactAnglesInRadians.
    QTest::newRow("pi is a variable in degrees") << "sin(pi/6)" << "sin(quot(PI,6))";
    QTest::newRow("arcsin 1/2 degrees") << "arcsin(1/2)" << "30";
    QTest::newRow("arcsec 2 degrees") << "arcsec(2)" << "60";
    QTest::newRow("root index 0") << "root(0, x)" << "illegal";
    QTest::newRow("3! -> 6") << "factorial(3)" << "6";
    QTest::newRow("greatest integer") << "floor(2.7)" << "2";
    QTest::newRow("greatest integer argument") << "floor(x + 0)" << "int(x)";
    QTest::newRow("order 10 stays") << "leibniz(10, sin(x), x)" << "leibniz(10,sin(x),x)";
    QTest::newRow("composition children") << "compose(sin(x + 0), cos(x))" << "compose(sin(x),cos(x))";
    QTest::newRow("norm argument") << "norm(x + 0)" << "norm(x)";
    QTest::newRow("log children") << "log(x + 0, 0 + y)" << "log(x,y)";
    QTest::newRow("power children") << "(x + 0)^(y + 0)" << "pow(x,y)";
    QTest::newRow("lagrange children") << "lagrange(1, x + 0)" << "lagrange(1,x)";
    QTest::newRow("nCr argument") << "comb(x + 0, 2)" << "comb(x,2)";
}

void TestMExpressionSimplify::standardPass()
{
    QFETCH(QString, text);
    QFETCH(QString, shape);
    MExpression e = Simplified(text.toUtf8().constData(), MSimplifyMode::Standard);
    QCOMPARE(Shape(e), shape);
    // The row that ends as illegal is compared by shape only; the state is checked for legal
    // results.
    if (e.IsLegal())
        QCOMPARE(e.GetState(), int(SimplifyStateStandard));
}

void TestMExpressionSimplify::entriesOfMatricesAndVectors()
{
    // The passes reach into the entries of matrices (modes 600 and 601) and vector components.
    for (const int mode : {600, 601}) {
        MExpression m = Simplified("[[x + 0, 1], [2, 0 + y]]", MSimplifyMode(mode));
        QCOMPARE(m.GetNodeType(), int(NodeMatrix));
        // At counts rows and columns from 1, so (1, 1) is the entry x + 0 and (2, 2) is 0 + y.
        QCOMPARE(Shape(*m.GetMatrix()->At(1, 1)), QStringLiteral("x"));
        QCOMPARE(Shape(*m.GetMatrix()->At(2, 2)), QStringLiteral("y"));

        MExpression v = MExpression(MExpVector2D(MExpression("x + 0"), MExpression("2*3")));
        v.Simplify(MSimplifyMode(mode));
        QCOMPARE(Shape(*v.GetVector2D()->GetComponents().At(1, 1)), QStringLiteral("x"));
        // The components form a column: the second one is at row 2, column 1, and 2*3 has become
        // 6.
        QCOMPARE(Shape(*v.GetVector2D()->GetComponents().At(2, 1)), QStringLiteral("6"));
    }
}

void TestMExpressionSimplify::exactAnglesInRadians_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("sin(pi/6)") << "sin(pi/6)" << 0.5;
    QTest::newRow("arcsec 2 -> pi/3") << "arcsec(2)" << M_PI / 3;
    QTest::newRow("arccsc 2 -> pi/6") << "arccsc(2)" << M_PI / 6;
}

void TestMExpressionSimplify::exactAnglesInRadians()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    for (const int mode : {600, 601}) {
        const MExpression e = Simplified(text.toUtf8().constData(), MSimplifyMode(mode), AngleRadians);
        // A correct value alone would not prove that the rule was applied, since an unsimplified
        // sin(pi/6) also evaluates to 0.5. So the functions must first be gone from the tree, and
        // only then is the number compared.
        QVERIFY(!e.ContainsTrig());
        QVERIFY(!e.ContainsNodeType(NodeArcSec) && !e.ContainsNodeType(NodeArcCsc));
        double v = 0;
        QVERIFY(e.Evaluate(v, 0, 0));
        QVERIFY(std::fabs(v - value) < 1e-12);
    }
}

void TestMExpressionSimplify::limitBySubstitution()
{
    // The limit of x + 1 as x approaches 2 is found by substituting 2.
    const MExpression e = Simplified("lim(x, 2, x + 1)", MSimplifyMode::Standard);
    QVERIFY(!e.ContainsNodeType(NodeLimit));
    double v = 0;
    QVERIFY(e.Evaluate(v, 0, 0));
    QCOMPARE(v, 3.0);
    // Limits at infinity are not found by substitution.
    const MExpression atInfinity("lim(x, infinity, 1/x)");
    // Makes sure that the word infinity was read as the symbol. Otherwise the limit below might
    // remain for some other reason and the check would prove nothing.
    QVERIFY(atInfinity.CountVariableOccurrences(SymbolInfinity) > 0);
    QCOMPARE(Simplified("lim(x, infinity, 1/x)", MSimplifyMode::Standard).GetNodeType(), int(NodeLimit));
}

// Each text also appears in standardPass_data with the same shape: on these inputs the two passes
// must agree, whatever state they leave behind.
void TestMExpressionSimplify::factoredPass_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shape");
    QTest::newRow("a sum whose standard form is a leaf") << "x + 0" << "x";
    QTest::newRow("0x -> 0") << "0*x" << "0";
    QTest::newRow("sin 30 degrees") << "sin(30)" << "quot(1,2)";
    QTest::newRow("|-3| -> 3") << "abs(-3)" << "3";
    QTest::newRow("root index 0") << "root(0, x)" << "illegal";
    QTest::newRow("a/(b/c) -> (c a)/b") << "x/(y/z)" << "quot(zx,y)";
    QTest::newRow("norm argument") << "norm(x + 0)" << "norm(x)";
    QTest::newRow("3! -> 6") << "factorial(3)" << "6";
}

void TestMExpressionSimplify::factoredPass()
{
    QFETCH(QString, text);
    QFETCH(QString, shape);
    MExpression e = Simplified(text.toUtf8().constData(), MSimplifyMode::Factored);
    QCOMPARE(Shape(e), shape);
}

void TestMExpressionSimplify::factoredPassLeavesLimits()
{
    // The pass itself leaves the children of limits and compositions alone (mode 601 normalises first).
    MExpression e("lim(x, 2, x + 0)");
    // Calls the pass directly. Simplify with mode 601 would normalise the tree first and turn x +
    // 0 into x before the factored pass saw it.
    e.SimplifyNodeFactored(nullptr);
    QCOMPARE(Shape(e), QStringLiteral("lim(x,2,sum(x,0))"));
    QCOMPARE(e.GetState(), int(SimplifyStateFactored));
    // The root counts as finished although its third child was never visited. A factored root
    // therefore does not promise that everything below it is factored.
    QCOMPARE(e.GetChild(2)->GetState(), int(SimplifyStateDirty));

    MExpression c("compose(sin(x + 0), cos(x))");
    c.SimplifyNodeFactored(nullptr);
    QCOMPARE(Shape(c), QStringLiteral("compose(sin(sum(x,0)),cos(x))"));
    QCOMPARE(c.GetState(), int(SimplifyStateFactored));
}

// Simplify writes the settings of a mode into the object that the caller passes, and they are
// still there after the call. Options reused for another mode carry these values along, which is
// why each block here starts with a fresh object. The standard mode leaves default options equal
// to the defaults.
void TestMExpressionSimplify::modesWriteTheCallersOptions()
{
    MSimplifyOptions exponent;
    MExpression x = Var('x');
    x.Simplify(MSimplifyMode::ExponentForm, &exponent);
    QCOMPARE(exponent.rationalExponentsToRoots, 0);
    QCOMPARE(exponent.powersIntoTerms, 1);
    QCOMPARE(exponent.exponentMode, 600);

    MSimplifyOptions plain;
    x.Simplify(MSimplifyMode::FactoredPlain, &plain);
    QCOMPARE(plain.rationalizeDenominators, 0);
    QCOMPARE(plain.absForEvenRoots, 0);
    QCOMPARE(plain.factoringFlag, 0);

    MSimplifyOptions standard;
    x.Simplify(MSimplifyMode::Standard, &standard);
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
        // A product with a single factor is put together by hand here, to see that FlattenTree
        // replaces it by that factor.
        e.SetNodeType(NodeProduct);
        e.Children().Add(new MExpression(s));
        break;
    }
    default:
        e = Var('a') + (Var('b') + Var('c'));
        // Only the type changes; the two children stay attached. The count of 2 at the end then
        // shows that b + c was not merged, which would have made it 3.
        e.SetNodeType(NodeIllegal);
        break;
    }
    // Starting from the standard state makes visible which nodes FlattenTree marks as dirty.
    e.SetSimplifyState(SimplifyStateStandard, false);
    e.FlattenTree();
    QCOMPARE(Shape(e), flat);
    if (which == 0)
        QCOMPARE(e.GetState(), int(SimplifyStateDirty));
    // Only the product gained factors, so only it becomes dirty. The sum above keeps both its list
    // of children and its standard state, so a standard pass started at the root would stop there.
    if (which == 1) {
        QCOMPARE(e.GetState(), int(SimplifyStateStandard));
        QCOMPARE(e.GetChild(0)->GetState(), int(SimplifyStateDirty));
    }
    if (which == 3)
        QCOMPARE(e.GetChildCount(), 2);
}

void TestMExpressionSimplify::flattenKeepsMatrixProducts()
{
    // The three cases differ in where the nested product stands. M*(M*M) keeps its two children,
    // (M*M)*M becomes one product of three, and 2*(x*M) also becomes one product of three because
    // the factor in front is a number and not a matrix.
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
    e.Simplify(MSimplifyMode::Flatten);
    QCOMPARE(e.GetNodeType(), int(NodeSum));
    // The three terms are 3/4, x and x*x, after the inner sum has been merged into the outer one.
    QCOMPARE(e.GetChildCount(), 3);
    // The coefficient is still one leaf, whereas the codes in codesOutsideTheTable turn the same
    // 3/4 into a quotient node.
    QCOMPARE(e.GetChild(0)->GetNodeType(), int(NodeTerm));
    QCOMPARE(e.GetChild(0)->GetTerm().GetState(), int(TermStateNormal));
}

} // namespace MExpressionSimplifyTest

WS_TEST_GUILESS_MAIN(MExpressionSimplifyTest::TestMExpressionSimplify)
#include "tst_MExpressionSimplify.moc"
