// Tests of the power and quotient steps: collecting and merging powers, exponent signs, cancelling factors,
// splitting, separating and dividing quotients, expanding sum pairs and cleaning up signs.
#include "TestMain.h"
#include "StepCases.h"
#include "RulesAndSteps.h"

#include "MSimplifyOptions.h"
#include "PassMemo.h"
#include "SimplificationSteps.h"

#include <climits>
#include <functional>
#include <vector>

// Applies single rewriting steps to parsed expressions, so that a failure points at one step and
// not at a whole simplification. Two tables carry the step itself as a callable column beside
// input and expected text, and one slot body runs whatever step the row holds. The first table is
// checked with VERIFY_IDENTICAL and the second, whose steps call on the rules, with VERIFY_EQUAL.
// The other slots look at what those tables leave out: the reported change, the illegal result,
// the options record and the time taken with extreme exponents.
class TestPowerQuotientSteps : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void cancelReportsChanges_data();
    void cancelReportsChanges();
    void mergeRefusesZeroToTheZero();
    void collectPowersUsesTheExponentMode();
    void cleanUpSignsReportsChanges();
    void divideQuotientShapes();
    void stepsNeedingTheRules_data();
    void stepsNeedingTheRules();
    void hugeExponentsEndQuickly();
};

// The rows show what one step leaves behind, so some expected forms are deliberately untidy, such
// as x^1 or a trailing factor -1. The lambdas discard any return value; the slots on reported
// changes look at that for cancelling and signs.
void TestPowerQuotientSteps::steps_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const Step collect = [](MExpression& e) { e.CollectPowers(nullptr); };
    const Step merge = [](MExpression& e) { e.MergePowersInProducts(MSimplifyMode::Standard, nullptr); };
    // The two levels work in opposite directions: level 1 carries negative exponents across the
    // fraction bar until they are positive, level 2 lifts powers out of the denominator as
    // negative exponents.
    const Step level1 = [](MExpression& e) { e.NormalizeExponentSigns(MSimplifyMode::Standard, 1, nullptr); };
    const Step level2 = [](MExpression& e) { e.NormalizeExponentSigns(MSimplifyMode::Standard, 2, nullptr); };
    const Step cancel = [](MExpression& e) { e.CancelQuotientFactors(MSimplifyMode::Standard, 1, nullptr); };
    const Step separate = [](MExpression& e) { e.SeparateConstantDenominators(true); };
    const Step separateLeaves = [](MExpression& e) { e.SeparateConstantDenominators(false); };
    // The tree is flattened before the comparison, so these rows do not tell how CleanUpSigns
    // alone leaves products nested.
    const Step signs = [](MExpression& e) {
        e.CleanUpSigns();
        e.FlattenTree();
    };

    QTest::newRow("collect three leaves") << collect << "x*x*x" << "x^3";
    QTest::newRow("collect powers of a sum") << collect << "(x+1)^2*(x+1)^3" << "(x+1)^5";
    QTest::newRow("collect a sum and its power") << collect << "(x+1)*(x+1)^2" << "(x+1)^3";
    // The two leaves differ in sign only, so they count as one base and the sign stays behind as a
    // factor: x*(-x) becomes x^2*(-1).
    QTest::newRow("collect opposite leaves") << collect << "x*(-x)" << "x^2*(-1)";
    // Leaves are collected when they match as a whole; xx and xxx are different leaves, and adding
    // their exponents is not this step's work.
    QTest::newRow("collect keeps x^2 and x^3 apart") << collect << "xx*xxx" << "xx*xxx";
    QTest::newRow("collect integers") << collect << "2*2" << "2^2";
    QTest::newRow("collect decimals") << collect << "0.5*0.5" << "0.5^2";
    // The factor 1 disappears and -1 is kept behind the collected power.
    QTest::newRow("collect ends on 1 and -1") << collect << "y*1*(-1)*y" << "y^2*(-1)";
    QTest::newRow("collect inside a sum") << collect << "y*y + 1" << "y^2 + 1";
    // Merging reads the leaf xx as x with exponent 2, which is why it can join x^n where
    // collecting left xx*xxx apart.
    QTest::newRow("merge a leaf into a power") << merge << "x^n*xx" << "x^(n+2)";
    QTest::newRow("merge cancels to 1") << merge << "(x+1)^2*(x+1)^(-2)" << "1";
    QTest::newRow("merge a sum base") << merge << "(x+1)^n*(x+1)*y" << "(x+1)^(n+1)*y";
    // The exponents add to 0 and the factor is dropped because y remains; in the row with nothing
    // else left, the product becomes 1.
    QTest::newRow("merge drops x^0") << merge << "x^2*x^(-2)*y" << "y";
    QTest::newRow("level 1 power") << level1 << "(x+1)^(-2)" << "1/(x+1)^2";
    QTest::newRow("level 1 product") << level1 << "(x+1)^(-2)*y" << "y/(x+1)^2";
    // The exponent 1 is left standing, since this step moves powers without tidying them.
    QTest::newRow("level 1 product of negatives only") << level1 << "x^(-1)*y^(-2)" << "1/(x^1*y^2)";
    QTest::newRow("level 1 quotient") << level1 << "y^(-3)/(x*z^(-2))" << "z^2/(x*y^3)";
    QTest::newRow("level 1 leaves positive exponents") << level1 << "x^2/y" << "x^2/y";
    QTest::newRow("level 2 leaf") << level2 << "1/xx" << "x^(-2)";
    // The leaf is taken apart into one power per variable, xx giving x^(-2) and y giving y^(-1),
    // while the coefficient 3 stays in front.
    QTest::newRow("level 2 leaf of two variables") << level2 << "3/(xxy)" << "3*x^(-2)*y^(-1)";
    QTest::newRow("level 2 power") << level2 << "y/(x+1)^2" << "y*(x+1)^(-2)";
    // Only the leaf xx moves up; the number 2 and the bare sum x + 1 stay below the bar.
    QTest::newRow("level 2 keeps other factors") << level2 << "y/(2*(x+1)*xx)" << "(y*x^(-2))/(2*(x+1))";
    QTest::newRow("cancel powers of a sum") << cancel << "(x+1)^5/(x+1)^2" << "(x+1)^3";
    // 1 - x is -(x - 1), so the exponents give 3 - 1 = 2 and the odd power of the opposite base
    // leaves the sign -1.
    QTest::newRow("cancel an opposite base") << cancel << "(x-1)^3/(1-x)" << "-1*(x-1)^2";
    QTest::newRow("cancel leaves leaf quotients") << cancel << "xxxxx/xx" << "xxxxx/xx";
    // The opposite base would bring in the factor (-1)^m, whose sign is not known for a symbolic
    // m, so nothing is cancelled.
    QTest::newRow("cancel symbolic opposite powers") << cancel << "(x-1)^n/(1-x)^m" << "(x-1)^n/(1-x)^m";
    QTest::newRow("cancel into a power difference") << cancel << "x^5/x^n" << "x^(5-n)";
    QTest::newRow("cancel a leaf under a power") << cancel << "x/x^n" << "x^(1-n)";
    // The leaf xxxxx counts as x with exponent 5, giving 5 - n.
    QTest::newRow("cancel a leaf power against a leaf") << cancel << "xxxxx/x^n" << "x^(5-n)";
    QTest::newRow("cancel equal factors") << cancel << "(2*(x+1))/(x+1)" << "2";
    QTest::newRow("cancel opposite factors") << cancel << "(x-1)/(1-x)" << "-1";
    // Equal factors normally cancel to 1, which would give 0/0 a value it does not have.
    QTest::newRow("cancel keeps 0/0") << cancel << "0/0" << "0/0";
    QTest::newRow("cancel in a child") << cancel << "y + (x+1)^3/(x+1)" << "y + (x+1)^2";
    QTest::newRow("cancel below a function") << cancel << "sin((x+1)^3/(x+1))*y" << "sin((x+1)^2)*y";
    QTest::newRow("cancel below a sum in a product") << cancel << "2*(y + x^5/x^n)" << "2*(y + x^(5-n))";
    // The inner quotient goes first and becomes (x+1)^2; the outer one can then cancel one more
    // factor and leaves x + 1.
    QTest::newRow("cancel inside, then outside") << cancel << "((x+1)^3/(x+1))/(x+1)" << "(x+1)";
    QTest::newRow("cancel with a matrix factor") << cancel << "((x+1)^3*[[1, 2], [3, 4]])/(x+1)" << "(x+1)^2*[[1, 2], [3, 4]]";
    QTest::newRow("cancel leaves a matrix over a sum") << cancel << "(y*[[1, x], [3, 4]])/(x+1)" << "(y*[[1, x], [3, 4]])/(x+1)";
    QTest::newRow("cancel below, a matrix above") << cancel << "([[1, 2], [3, 4]]*(x^5/x^n))/y" << "([[1, 2], [3, 4]]*x^(5-n))/y";
    // The root has to be evaluated before it matches: sqrt(4) is 2, which cancels the leaf 2. With
    // -2 above, as in the next row, the sign remains.
    QTest::newRow("cancel a leaf against a root that passes to it") << cancel << "(2*y)/sqrt(4)" << "y";
    QTest::newRow("cancel a leaf against the opposite of a root") << cancel << "(-2*y)/sqrt(4)" << "-y";
    QTest::newRow("cancel keeps a leaf over a root") << cancel << "(2*y)/sqrt(x)" << "(2*y)/sqrt(x)";
    QTest::newRow("cancel a leaf against a root after a power") << cancel << "((x+1)^3*2)/((x+1)*sqrt(4))" << "(x+1)^2";
    // Both terms are cancelled, but the sum is not tidied: the second term stays as + -1.
    QTest::newRow("cancel in two children in order") << cancel << "(x+1)^3/(x+1) + (x-1)/(1-x)" << "(x+1)^2 + -1";
    QTest::newRow("separate a monomial") << separate << "3x/4" << "(3/4)*x";
    QTest::newRow("separate a product") << separate << "(2*x*y)/3" << "(2/3)*x*y";
    // With the flag false a product above the bar is left alone, where the row before pulls out
    // 2/3.
    QTest::newRow("separate without the product rule") << separateLeaves << "(2*x*y)/3" << "(2*x*y)/3";
    QTest::newRow("separate leaves constants") << separate << "3/4" << "3/4";
    QTest::newRow("signs of a leaf") << signs << "-1*(-2x)" << "2x";
    QTest::newRow("signs of a product") << signs << "-1*((-3)*y)" << "3*y";
    // The sign is not multiplied into the sum, so -1*(x-2) does not turn into 2 - x.
    QTest::newRow("signs leave sums alone") << signs << "-1*(x-2)" << "-1*(x-2)";
    QTest::newRow("signs deep inside") << signs << "sin(-1*(-2x))" << "sin(2x)";
}

void TestPowerQuotientSteps::steps()
{
    QFETCH(Step, step);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    // Stops a row whose input is already illegal, so that a later mismatch can be put down to the
    // step.
    QVERIFY(e.IsLegal());
    step(e);
    VERIFY_IDENTICAL(e, expected.toUtf8().constData());
}

void TestPowerQuotientSteps::cancelReportsChanges_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("changed");
    QTest::newRow("powers") << "(x+1)^5/(x+1)^2" << true;
    QTest::newRow("symbolic opposites") << "(x-1)^n/(1-x)^m" << false;
    QTest::newRow("leaves") << "xxxxx/xx" << false;
    // The factor 1 must survive as well: removing it would alter a tree that is reported as
    // unchanged.
    QTest::newRow("unit factors only") << "(1*x)/y" << false;
    QTest::newRow("not a quotient") << "x*y" << false;
    QTest::newRow("leaves against a power they hold no part of") << "(3*y)/x^2" << false;
    QTest::newRow("a power against leaves") << "x^2/(3*y)" << false;
    QTest::newRow("products on both sides") << "(x*y)/((x+1)*z)" << false;
    // The leaf xxx holds the base x of the power x^2, so there is something to cancel; in the rows
    // reporting false the two sides share no such part.
    QTest::newRow("leaves against a power of a leaf") << "(2*xxx)/(y*x^2)" << true;
}

void TestPowerQuotientSteps::cancelReportsChanges()
{
    QFETCH(QString, input);
    QFETCH(bool, changed);
    MExpression e(input.toUtf8().constData());
    // Passed nodes over terms left to normalise: a node left as it was keeps both, as a copy put back would.
    e.SetSimplifyState(SimplifyStateStandard, false);
    // The lambda calls itself, so it needs a named std::function captured by reference.
    const std::function<void(MExpression&)> markTerms = [&](MExpression& node) {
        node.Term().SetNormalisedState(false);
        for (int32_t i = 0; i < node.GetChildCount(); ++i)
            markTerms(*node.GetChild(i));
    };
    markTerms(e);
    // The copy and the encoding are both taken after the marking and before the step. Taken
    // earlier, they would describe a tree the step was never given.
    const MExpression before(e);
    std::vector<uint64_t> fields;
    QVERIFY(PassMemo::Encode(e, fields));
    QCOMPARE(e.CancelQuotientFactors(MSimplifyMode::Standard, 1, nullptr), changed);
    // A false answer promises an untouched tree, in its form and in the fields the encoding
    // covers.
    if (!changed) {
        QVERIFY(e.IsIdentical(before));
        QVERIFY(PassMemo::IsEncodingOf(fields, e));
    }
}

void TestPowerQuotientSteps::mergeRefusesZeroToTheZero()
{
    // Adding the exponents gives 0^0, which has no value. Unlike x^2*x^(-2)*y, which becomes y,
    // the product must turn illegal and not lose the factor.
    MExpression e("0^2*0^(-2)*y");
    e.MergePowersInProducts(MSimplifyMode::Standard, nullptr);
    QVERIFY(!e.IsLegal());
}

void TestPowerQuotientSteps::collectPowersUsesTheExponentMode()
{
    MSimplifyOptions options;
    // The exponent of x*x^n is built as a sum of 1 and n; the record names the mode in which
    // collecting treats it. The product must end as one power node.
    options.exponentMode = int32_t(MSimplifyMode::Standard);
    MExpression e("x*x^n");
    e.CollectPowers(&options);
    QCOMPARE(e.GetNodeType(), int(NodePower));
    VERIFY_EQUAL(*e.GetChild(1), "n + 1");
}

void TestPowerQuotientSteps::cleanUpSignsReportsChanges()
{
    MExpression changed("-1*(-2x) + y");
    QVERIFY(changed.CleanUpSigns());
    MExpression unchanged("-1*(x-2)");
    QVERIFY(!unchanged.CleanUpSigns());
    // A lone -1 has no second sign to cancel against, so it is not reported as a change.
    MExpression single("-1");
    QVERIFY(!single.CleanUpSigns());
}

void TestPowerQuotientSteps::divideQuotientShapes()
{
    // A numerator that is a sum is split over the leaf 2, giving the two terms xx/2 and 1/2.
    MExpression overLeaf("(xx+1)/2");
    QVERIFY(overLeaf.DivideQuotient(nullptr));
    QCOMPARE(overLeaf.GetNodeType(), int(NodeSum));
    QCOMPARE(overLeaf.GetChildCount(), 2);
    // Although x/(x+1) equals 1 - 1/(x+1), a numerator that is not a sum is refused. A refusal
    // must leave the quotient as it was, here and for the sine below.
    MExpression plainNumerator("x/(x+1)");
    QVERIFY(!plainNumerator.DivideQuotient(nullptr));
    VERIFY_IDENTICAL(plainNumerator, "x/(x+1)");
    MExpression notPolynomial("(sin(x)+1)/(x+1)");
    QVERIFY(!notPolynomial.DivideQuotient(nullptr));
    VERIFY_IDENTICAL(notPolynomial, "(sin(x)+1)/(x+1)");
}

void TestPowerQuotientSteps::stepsNeedingTheRules_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const Step pairs = [](MExpression& e) { e.ExpandSumPairs(MSimplifyMode::Standard); };
    const Step level2 = [](MExpression& e) { e.NormalizeExponentSigns(MSimplifyMode::Standard, 2, nullptr); };
    const Step split = [](MExpression& e) { e.SplitSumQuotient(MSimplifyMode::PositiveExponents); };
    const Step divide = [](MExpression& e) { e.DivideQuotient(nullptr); };
    const Step collect = [](MExpression& e) { e.CollectPowers(nullptr); };
    // (x+1)*(x-1) loses its middle terms and shrinks to two terms. (x+1)*(x+2) would grow to xx +
    // 3x + 2, so the product is kept.
    QTest::newRow("pairs expand when not larger") << pairs << "(x+1)*(x-1)" << "xx - 1";
    QTest::newRow("pairs stay when larger") << pairs << "(x+1)*(x+2)" << "(x+1)*(x+2)";
    // The sum is divided term by term: x/xx gives x^(-1) and 1/xx gives x^(-2).
    QTest::newRow("level 2 over a sum") << level2 << "(x+1)/xx" << "x^(-1) + x^(-2)";
    QTest::newRow("split a sum quotient") << split << "(x+2)/x" << "1 + 2/x";
    // (x - 1)*(x + 1) is xx - 1, so the remainder 2 stays over the divisor.
    QTest::newRow("divide by a sum") << divide << "(xx+1)/(x+1)" << "x - 1 + 2/(x+1)";
    QTest::newRow("divide over a leaf") << divide << "(xx+1)/2" << "xx/2 + 1/2";
    QTest::newRow("absolute values to an even power") << collect << "abs(x)*abs(x)" << "x^2";
}

void TestPowerQuotientSteps::stepsNeedingTheRules()
{
    QFETCH(Step, step);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    step(e);
    VERIFY_EQUAL(e, expected.toUtf8().constData());
}

// Typed exponents must not drive loops or allocations; each of these returns at once.
void TestPowerQuotientSteps::hugeExponentsEndQuickly()
{
    QElapsedTimer timer;
    timer.start();
    // The three exponents add up to 6442450941, more than a 32-bit int holds. The test asks for a
    // legal result and leaves its form open.
    MExpression big = Mono(1, 'x', INT_MAX) * Mono(1, 'x', INT_MAX) * (Var('x') ^ MExpression(INT_MAX));
    big.MergePowersInProducts(MSimplifyMode::Standard, nullptr);
    QVERIFY(big.IsLegal());
    MExpression leaves = Mono(1, 'x', INT_MAX) * Mono(-1, 'x', INT_MAX) * Mono(1, 'x', INT_MAX);
    leaves.CollectPowers(nullptr);
    QVERIFY(leaves.IsLegal());
    // Nothing but units: the product must still end as something legal when its factors are taken
    // away.
    MExpression unit("1*(-1)*1*(-1)*1");
    unit.CollectPowers(nullptr);
    QVERIFY(unit.IsLegal());
    // The bases are opposite and the exponents lie at both ends of the int range, so their
    // difference, -4294967295, does not fit in an int. The step must still report a change.
    MExpression opposite = (Var('x') + MExpression(-1)) ^ MExpression(INT_MIN);
    MExpression cancel = opposite / ((MExpression(1) + Mono(-1, 'x', 1)) ^ MExpression(INT_MAX));
    QVERIFY(cancel.CancelQuotientFactors(MSimplifyMode::Standard, 1, nullptr));
    // Lifting x^INT_MIN above the bar negates its exponent, and the negative of INT_MIN is no
    // 32-bit int. A power node must come out all the same.
    MExpression down = MExpression(1) / Mono(1, 'x', INT_MIN);
    down.NormalizeExponentSigns(MSimplifyMode::Standard, 2, nullptr);
    QCOMPARE(down.GetNodeType(), int(NodePower));
    QVERIFY(timer.elapsed() < 20000);
}

WS_TEST_GUILESS_MAIN(TestPowerQuotientSteps)
#include "tst_PowerQuotientSteps.moc"
