// Tests of the root rules: nested roots, perfect powers taken out, the trivial cases, roots of quotients.
#include "TestMain.h"
#include "StepCases.h"
#include "RulesAndSteps.h"

#include "MSimplifyOptions.h"

#include <algorithm>
#include <cmath>
#include <functional>

// Checks the root rules at three levels: whole Simplify runs, single rule calls, and the split of
// a radicand into an outside and an inside part. Tables in the _data slots feed the slot of the
// same name, which Qt Test runs once for each row. The tests parse or build an expression, let the
// code under test rewrite it in place, and compare the result with an expected text. The last test
// compares numbers instead: it evaluates an expression before and after simplification at a point
// where an even root has a real value.
class TestRulesRoots : public QObject
{
    Q_OBJECT

private slots:
    void simplified_data();
    void simplified();
    void absoluteValuesSwitch_data();
    void absoluteValuesSwitch();
    void rules_data();
    void rules();
    void splitPerfectPower_data();
    void splitPerfectPower();
    void rootOfAFractionNumber();
    void evenRootsKeepRealValues_data();
    void evenRootsKeepRealValues();
};

// Each row runs in the standard and in the factored mode, so an expected text has to be right for
// both.
void TestRulesRoots::simplified_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("root of a root") << "sqrt(sqrt(x))" << "root(4,x)";
    // The indices multiply: 2 * 3 * 2 = 12.
    QTest::newRow("three nested roots") << "root(2,root(3,root(2,x)))" << "root(12,x)";
    // 12 = 2^2 * 3, so 2 goes outside and 3 stays inside.
    QTest::newRow("square factor of a number") << "sqrt(12)" << "2*sqrt(3)";
    // x^3 = x^2 * x, and the square root of x^2 is abs(x), not x. The sign would be lost without
    // the bars, because the power taken out, 1, is odd.
    QTest::newRow("odd power under a square root") << "sqrt(xxx)" << "abs(x)*sqrt(x)";
    // x^4 = x^3 * x. An odd index keeps the sign of x, so no bars appear.
    QTest::newRow("power under a cube root") << "root(3,xxxx)" << "x*root(3,x)";
    QTest::newRow("power of a sum under a square root") << "sqrt((x+1)^3)" << "abs(x+1)*sqrt(x+1)";
    QTest::newRow("perfect power of a product") << "sqrt(4xx)" << "2*abs(x)";
    // Only a square root may turn a negative number into a factor i; the fourth root rows below
    // keep the minus sign inside.
    QTest::newRow("square root of a negative square") << "sqrt(-4)" << "2i";
    QTest::newRow("square root of a negative number") << "sqrt(-3)" << "i*sqrt(3)";
    // With a variable left inside, the sign stays there: 2i*sqrt(x) would be wrong wherever x < 0.
    QTest::newRow("square root of a negative multiple of x") << "sqrt(-4x)" << "2*sqrt(-x)";
    // Here i may come out, unlike in the row above: no variable stays under the root, and -4x^2 is
    // not positive for any real x.
    QTest::newRow("square root of a negative square of x") << "sqrt(-4xx)" << "2i*abs(x)";
    // The quotient is widened to -x/x^2 before the root is split. At x = -4 both forms give 1/2,
    // while a split into roots of -1 and x would leave the real numbers.
    QTest::newRow("square root of a negative quotient") << "sqrt(-1/x)" << "sqrt(-x)/abs(x)";
    // 16 = 2^4 gives the 2. The -1 stays under the root, since i is not a fourth root of -1.
    QTest::newRow("fourth root of a negative number") << "root(4,-16)" << "2*root(4,-1)";
    QTest::newRow("fourth root with nothing to take out") << "root(4,-3)" << "root(4,-3)";
    // With an odd index the real root is taken: (-2)^3 = -8.
    QTest::newRow("cube root of a negative cube") << "root(3,-8)" << "-2";
    // Without a number for k nothing tells whether 8 holds a k-th power.
    QTest::newRow("symbolic index") << "root(k,8)" << "root(k,8)";
    QTest::newRow("nothing to take out") << "sqrt(10)" << "sqrt(10)";
    QTest::newRow("index 1") << "root(1,x)" << "x";
    QTest::newRow("root of 0") << "sqrt(0)" << "0";
    QTest::newRow("root of 1") << "sqrt(1)" << "1";
    QTest::newRow("index 0") << "root(0,x)" << "illegal";
    // The index is 0 only after it has been simplified itself, so the check for a zero index must
    // also catch zeros that appear during the run.
    QTest::newRow("index that simplifies to 0") << "root(x-x,8)" << "illegal";
    // An illegal part makes the whole root illegal.
    QTest::newRow("illegal radicand") << "sqrt(1/0)" << "illegal";
}

void TestRulesRoots::simplified()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    e.Simplify(MSimplifyMode::Standard);
    VerifyResult(e, expected.toUtf8());

    // The factored pass uses the same root rules.
    MExpression factored(input.toUtf8().constData());
    // Simplify works in place, so this pass needs a freshly parsed expression; run on e it would
    // start from the standard result.
    factored.Simplify(MSimplifyMode::Factored);
    VerifyResult(factored, expected.toUtf8());
}

// The option decides whether an even root may write x for abs(x). The rows with 0 give a form that
// equals the root only where the base is not negative.
void TestRulesRoots::absoluteValuesSwitch_data()
{
    QTest::addColumn<int>("absForEvenRoots");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("odd power, with bars") << 1 << "sqrt(xxx)" << "abs(x)*sqrt(x)";
    QTest::newRow("odd power, without bars") << 0 << "sqrt(xxx)" << "x*sqrt(x)";
    QTest::newRow("power of a sum, without bars") << 0 << "sqrt((x+1)^3)" << "(x+1)*sqrt(x+1)";
    // The option is on, but the index 3 is odd, so the factor x comes out with its sign.
    QTest::newRow("odd index never needs bars") << 1 << "root(3,xxxx)" << "x*root(3,x)";
    // x^5 = (x^2)^2 * x. The outside part x^2 is never negative, so bars would add nothing.
    QTest::newRow("even outside power needs no bars") << 1 << "root(2,xxxxx)" << "xx*sqrt(x)";
}

void TestRulesRoots::absoluteValuesSwitch()
{
    QFETCH(int, absForEvenRoots);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MSimplifyOptions options;
    options.absForEvenRoots = absForEvenRoots;
    MExpression e(input.toUtf8().constData());
    e.Simplify(MSimplifyMode::Standard, &options);
    VerifyResult(e, expected.toUtf8());
}

// The rule itself is a column, so a single test body covers several methods. Rows with false also
// check that a rule which does not apply leaves the expression as it was.
void TestRulesRoots::rules_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("applies");

    const Rule nested = [](MExpression& e) { return e.FlattenNestedRoots(nullptr); };
    const Rule extract = [](MExpression& e) { return e.ExtractPerfectPowers(RulePassStandard, nullptr); };
    const Rule trivial = [](MExpression& e) { return e.ApplyTrivialRootRules(nullptr); };
    // With 0 as the pass the quotient rule only splits the root, which is why sqrt(4) stays
    // unevaluated in the expected text below.
    const Rule quotient = [](MExpression& e) { return e.RootOfQuotient(0, nullptr); };
    // With the factored pass the roots of the parts are worked out as well: the cube root of 8
    // becomes 2.
    const Rule quotientPass = [](MExpression& e) { return e.RootOfQuotient(RulePassFactored, nullptr); };

    QTest::newRow("nested roots") << nested << "root(2,root(3,x))" << "root(6,x)" << true;
    // Flattening needs only the product of the indices, so a symbolic index is fine here, while
    // extraction must know the number.
    QTest::newRow("symbolic nested index") << nested << "root(n,root(3,x))" << "root(3n,x)" << true;
    QTest::newRow("no nested root") << nested << "root(2,x+1)" << "root(2,x+1)" << false;
    QTest::newRow("perfect square") << extract << "sqrt(12)" << "2*sqrt(3)" << true;
    // x^3 leaves 1 inside, and the root disappears altogether.
    QTest::newRow("whole power taken out") << extract << "root(3,xxx)" << "x" << true;
    // 6 = 2 * 3 has no square factor and x has a power below 2.
    QTest::newRow("nothing to take out") << extract << "sqrt(6x)" << "sqrt(6x)" << false;
    QTest::newRow("symbolic index") << extract << "root(k,8)" << "root(k,8)" << false;
    QTest::newRow("index 0") << trivial << "root(0,x)" << "illegal" << true;
    QTest::newRow("index 1") << trivial << "root(1,x+1)" << "x+1" << true;
    QTest::newRow("radicand 0") << trivial << "root(n,0)" << "0" << true;
    QTest::newRow("radicand 1") << trivial << "root(n,1)" << "1" << true;
    QTest::newRow("no trivial case") << trivial << "root(n,2)" << "root(n,2)" << false;
    // sqrt(x)/sqrt(y) would have no value where x and y are both negative.
    QTest::newRow("root of a quotient") << quotient << "sqrt(x/y)" << "sqrt(x*y)/abs(y)" << true;
    // The denominator 4 is positive, so both forms are real for the same x and no bars are needed.
    QTest::newRow("root of a quotient over a positive number") << quotient << "sqrt(x/4)" << "sqrt(x)/sqrt(4)" << true;
    QTest::newRow("root of a quotient, factored pass") << quotientPass << "root(3,x/8)" << "root(3,x)/2" << true;
    QTest::newRow("root of a product") << quotient << "sqrt(xy)" << "sqrt(xy)" << false;
}

void TestRulesRoots::rules()
{
    QFETCH(Rule, rule);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, applies);
    MExpression e(input.toUtf8().constData());
    // The rule rewrites e during this comparison, so the result can be checked only afterwards.
    QCOMPARE(rule(e), applies);
    VerifyResult(e, expected.toUtf8());
}

// In each row the radicand equals outside^n * inside. For 8x^3 and n = 2 that is (2*abs(x))^2 *
// 2x. A new row should keep this equation.
void TestRulesRoots::splitPerfectPower_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("outside");
    QTest::addColumn<QString>("inside");

    QTest::newRow("leaf") << 2 << "8xxx" << "2*abs(x)" << "2*x";
    QTest::newRow("negative leaf, square root") << 2 << "-4" << "2*i" << "1";
    // The sign goes outside as the factor -1, because (2*(-1))^3 = -8.
    QTest::newRow("negative leaf, odd index") << 3 << "-8" << "2*(-1)" << "1";
    QTest::newRow("power") << 3 << "(x+1)^4" << "x+1" << "x+1";
    // 5 = 2*2 + 1: the quotient 2 is the outside power and the remainder 1 the inside power. The
    // quotient is even, so no bars are needed.
    QTest::newRow("power, higher quotient") << 2 << "(x+1)^5" << "(x+1)^2" << "x+1";
    // 3 = 1*2 + 1: the quotient 1 is odd and the index even, so the outside part gets bars.
    QTest::newRow("power, odd quotient") << 2 << "(x+1)^3" << "abs(x+1)" << "x+1";
    // The quotient of 2 by 3 is 0, so 1 goes outside and the power stays whole.
    QTest::newRow("power below the index") << 3 << "(x+1)^2" << "1" << "(x+1)^2";
    // A negative power is no perfect power: it stays whole instead of vanishing.
    QTest::newRow("negative power") << 2 << "(x+1)^(-3)" << "1" << "(x+1)^(-3)";
    QTest::newRow("symbolic power") << 2 << "(x+1)^n" << "1" << "(x+1)^n";
    QTest::newRow("other node") << 2 << "sin(x)" << "1" << "sin(x)";
}

void TestRulesRoots::splitPerfectPower()
{
    QFETCH(int, n);
    QFETCH(QString, input);
    QFETCH(QString, outside);
    QFETCH(QString, inside);
    const MExpression e(input.toUtf8().constData());
    MExpression out;
    MExpression in;
    // The radicand is const; the two parts are delivered through out and in.
    e.SplitPerfectPower(n, out, in, nullptr);
    VerifyResult(out, outside.toUtf8());
    VerifyResult(in, inside.toUtf8());
}

void TestRulesRoots::rootOfAFractionNumber()
{
    // A radicand that is the number 9/4 splits as the quotient 9/4.
    MExpression root;
    Root(root, MExpression(2), Frac(9, 4));
    QVERIFY(root.RootOfQuotient(0, nullptr));
    VERIFY_IDENTICAL(root, "sqrt(9)/sqrt(4)");
    // The rule call above has rewritten root, so it is built again for the full run.
    Root(root, MExpression(2), Frac(9, 4));
    root.Simplify(MSimplifyMode::Standard);
    VERIFY_IDENTICAL(root, "3/2");
}

// The points are chosen to make the radicand positive although some of its parts are negative. In
// the row with cos(x) at x = 2, cos(2) is about -0.42, so -12 / -0.42 is about 29.
void TestRulesRoots::evenRootsKeepRealValues_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("derivative");
    QTest::addColumn<double>("x");

    // Each is real at x; a form with i taken out of the root, or with the root split into roots of
    // negative parts, has no value there.
    QTest::newRow("negative number times a function") << "sqrt(-4*sin(x))" << false << -1.0;
    QTest::newRow("negative square times a function") << "sqrt(-4x^2*sin(-x-3))" << false << -1.1;
    QTest::newRow("negative number times a cube root") << "sqrt(-root(3,x))" << false << -1.1;
    QTest::newRow("negative number over a function") << "sqrt(-3x^2/cos(x))" << false << 2.0;
    QTest::newRow("negative quotient with a cube root") << "sqrt(-1/root(3,x))" << false << -1.1;
    QTest::newRow("power of a negative cube root") << "(-root(3,x))^(-1/2)" << false << -1.1;
    QTest::newRow("power of a cube root") << "(root(3,2x^2))^(-1/2)" << false << -1.1;
    QTest::newRow("cube root over x") << "sqrt(root(3,4x)/(2x))" << false << -1.1;
    QTest::newRow("derivative: root of a cube root") << "sqrt(root(3,-x))" << true << -1.1;
    QTest::newRow("derivative: root of a cube root of a cube") << "sqrt(root(3,-3x^3))" << true << -2.3;
    QTest::newRow("derivative: root of a quotient") << "sqrt(cos(5x+3x^2)/(3x^3*(-4x^3)))" << true << 0.35;
    QTest::newRow("derivative: root of a product with a cube root") << "sqrt(cos(2x^3)*root(3,2x^2))" << true << -0.45;
    // cos(-4) < 0 in radians: a step that read it in degrees took x >= 0 under the root.
    QTest::newRow("power of a product with a constant cosine") << "(x^3*cos(-4))^(-1/2)" << false << -1.1;
    QTest::newRow("derivative: root of a product with a constant cosine") << "sqrt(2x^3*cos(-4))" << true << -1.1;
}

void TestRulesRoots::evenRootsKeepRealValues()
{
    QFETCH(QString, input);
    QFETCH(bool, derivative);
    QFETCH(double, x);
    MExpression original(input.toUtf8().constData());
    // The angle unit must be set before the expression is evaluated: cos(2) is negative in radians
    // but positive in degrees.
    original.SetDisplayOption(AngleRadians);
    if (derivative)
        QVERIFY(original.Differentiate('x', 0));
    double before = 0;
    QVERIFY(original.Evaluate(before, 'x', x));
    for (const MSimplifyMode mode : {MSimplifyMode::Standard, MSimplifyMode::Factored}) {
        // Each mode starts from its own copy, so the factored run does not see the standard
        // result.
        MExpression simplified(original);
        simplified.Simplify(mode);
        simplified.SetDisplayOption(AngleRadians);
        double after = 0;
        // A rewritten form without a real value at x fails here, before any numbers are compared.
        QVERIFY2(simplified.Evaluate(after, 'x', x), simplified.ToText());
        // The tolerance is relative above 1 and absolute below: 5e-9 for a value of 5, 1e-9 for a
        // value of 0.2.
        QVERIFY2(std::fabs(after - before) <= 1e-9 * std::max(1.0, std::fabs(before)), simplified.ToText());
    }
}

// The test class is declared in a .cpp file, so the moc output has to be included below; it
// supplies the code that Q_OBJECT declares.
WS_TEST_GUILESS_MAIN(TestRulesRoots)
#include "tst_RulesRoots.moc"
