// Tests of the power rules: trivial and constant powers, powers of powers, expansions and distributions,
// negative exponents, the conversions between powers and roots, the option switches and the bounds.
#include "TestMain.h"
#include "StepCases.h"
#include "RulesAndSteps.h"

#include "MSimplifyOptions.h"

#include <QtCore/QElapsedTimer>

#include <functional>

namespace RulesPowersTest {

// "r0 d1" sets rationalExponentsToRoots 0 and distributePowers 1; t, s and a name powersIntoTerms,
// expandPowersOfSums and absForEvenRoots.
MSimplifyOptions OptionsFrom(const QString& text)
{
    // Starts from the defaults, so a row names just the switches it changes.
    MSimplifyOptions options;
    // Skipping empty parts ensures that each token has a first character for at(0), even after a
    // doubled space.
    for (const QString& token : text.split(' ', Qt::SkipEmptyParts)) {
        // A letter without a readable number gives 0, so "r" acts like "r0".
        const int value = token.mid(1).toInt();
        switch (token.at(0).toLatin1()) {
        case 'r':
            options.rationalExponentsToRoots = value;
            break;
        case 'd':
            options.distributePowers = value;
            break;
        case 't':
            options.powersIntoTerms = value;
            break;
        case 's':
            options.expandPowersOfSums = value;
            break;
        case 'a':
            options.absForEvenRoots = value;
            break;
        // An unknown letter changes nothing and raises no error, so such a row runs with the
        // default of the switch it meant.
        default:
            break;
        }
    }
    return options;
}

// Tests powers at three levels: the whole simplifier, the simplifier with an options record, and
// single rules called on a freshly parsed tree. A failure in rules() points at one rule, while a
// failure in simplified() alone points at the way rules follow one another. The remaining slots
// pin down the limits: which powers are illegal, which are expanded, and which must stay as
// written because expanding them would cost too much or overflow.
class TestRulesPowers : public QObject
{
    Q_OBJECT

private slots:
    void simplified_data();
    void simplified();
    void withOptions_data();
    void withOptions();
    void rules_data();
    void rules();
    void zeroToANegativePowerIsIllegal_data();
    void zeroToANegativePowerIsIllegal();
    void hasNegativeExponent_data();
    void hasNegativeExponent();
    void constantDecimalPowersEvaluate();
    void multinomialExpansion();
    void longPowersOfSumsBecomeProducts();
    void hugeExponentsStayPowers_data();
    void hugeExponentsStayPowers();
};

void TestRulesPowers::simplified_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("integer power multiplied out") << "2^3" << "8";
    QTest::newRow("decimal power evaluated") << "2.5^2" << "6.25";
    QTest::newRow("power of a power") << "(x^a)^b" << "x^(ab)";
    QTest::newRow("even power of an absolute value") << "abs(x)^4" << "xxxx";
    // Dropping the absolute value would change the sign for negative x: at x = -2 the power is 8,
    // but xxx is -8.
    QTest::newRow("odd power of an absolute value stays") << "abs(x)^3" << "abs(x)^3";
    QTest::newRow("power of the matching log") << "5^log(5,x)" << "x";
    QTest::newRow("e to ln x") << "e^ln(x)" << "x";
    QTest::newRow("power of another base's log stays") << "2^log(3,x)" << "2^log(3,x)";
    QTest::newRow("rational exponent to root") << "(x+1)^(1/2)" << "root(2,x+1)";
    // The cube root of 8 is 2, and its square is 4, so no root remains.
    QTest::newRow("rational exponent of a number") << "8^(2/3)" << "4";
    QTest::newRow("odd root of a negative number") << "(-8)^(1/3)" << "-2";
    // Exponent and index share the factor 2: 4/6 becomes 2/3, the cube root of xx.
    QTest::newRow("power of a root reduced") << "root(6,x)^4" << "root(3,xx)";
    QTest::newRow("square of a square root") << "sqrt(x)^2" << "x";
    // The cube keeps an absolute value, although the square in the row above gives plain x.
    QTest::newRow("cube of a square root") << "sqrt(x)^3" << "abs(x)*sqrt(x)";
    QTest::newRow("negative power of a quotient") << "(x/y)^(-2)" << "yy/xx";
    QTest::newRow("square of a binomial") << "(a+b)^2" << "aa + 2ab + bb";
    // Ten terms, whose coefficients add up to 3^3 = 27; abc gets 3!/(1!*1!*1!) = 6.
    QTest::newRow("cube of a trinomial")
        << "(a+b+c)^3" << "aaa + 3aab + 3aac + 3abb + 6abc + 3acc + bbb + 3bbc + 3bcc + ccc";
    QTest::newRow("power of a product of sums") << "(x*(y+1))^2" << "xxyy + 2xxy + xx";
    QTest::newRow("powers of i") << "i^3" << "-i";
    QTest::newRow("imaginary square") << "(2i)^2" << "-4";
    QTest::newRow("imaginary decimal square") << "(0.5i)^2" << "-0.25";
    // Both the rule for a zero base and the rule for a zero exponent would match here with
    // different answers, 0 and 1, so this case has to be caught before them.
    QTest::newRow("zero to the zero") << "0^0" << "illegal";
    QTest::newRow("zero to a symbolic power") << "0^x" << "0";
    QTest::newRow("zero power") << "x^0" << "1";
    QTest::newRow("one to a power") << "1^x" << "1";
    // The negative exponent moves the power into a denominator, and the positive square left there
    // is expanded as usual.
    QTest::newRow("negative power of a sum") << "(x+1)^(-2)" << "1/(xx + 2x + 1)";
    QTest::newRow("negative symbolic exponent") << "x^(-n)" << "1/x^n";
    QTest::newRow("negative exponent leaf with a variable") << "x^(-2x)" << "1/x^(2x)";
    QTest::newRow("symbolic power of a sum stays") << "(x+1)^x" << "(x+1)^x";
    QTest::newRow("decimal base to a negative power") << "2.5^(-1)" << "0.4";
    QTest::newRow("even root of a negative decimal") << "(-2.5)^0.5" << "illegal";
}

void TestRulesPowers::simplified()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    e.Simplify(MSimplifyMode::Standard);
    VerifyResult(e, expected.toUtf8());
}

void TestRulesPowers::withOptions_data()
{
    QTest::addColumn<QString>("options");
    // The mode is kept as a plain number and cast to MSimplifyMode in the test.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rational exponents kept") << "r0" << 600 << "(x+1)^(1/2)" << "(x+1)^(1/2)";
    QTest::newRow("rational exponents kept in mode 601") << "r0" << 601 << "x^(1/3)" << "x^(1/3)";
    QTest::newRow("rational exponents to roots in mode 601") << "" << 601 << "x^(1/3)" << "root(3,x)";
    QTest::newRow("powers of sums kept") << "s0" << 600 << "(x+1)^3" << "(x+1)^3";
    // Unexpanded, the base flattens to (x+1)^1 and no absolute value appears.
    QTest::newRow("power of a kept square") << "s0" << 600 << "((x+1)^2)^(1/2)" << "x+1";
    QTest::newRow("expanded square under a square root") << "" << 600 << "((x+1)^2)^(1/2)" << "abs(x+1)";
    // The next row has the same input without the switch, so the pair shows that the option alone
    // causes the distribution.
    QTest::newRow("powers distributed over products") << "d1" << 600 << "(x*sin(x))^n" << "x^n*sin(x)^n";
    QTest::newRow("powers not distributed by default") << "" << 600 << "(x*sin(x))^n" << "(x*sin(x))^n";
    QTest::newRow("powers into a term") << "t1" << 600 << "(3x)^n" << "3^n*x^n";
    // Each variable's own exponent is multiplied by n: x has 2 and gives x^(2n), y has 1 and gives
    // y^n.
    QTest::newRow("powers into a term of two variables") << "t1" << 600 << "(xxy)^n" << "x^(2n)*y^n";
    // With coefficient 1 and one variable to the first power, splitting would give back the same
    // x^n.
    QTest::newRow("a lone variable is no term to split") << "t1" << 600 << "x^n" << "x^n";
    QTest::newRow("powers kept in the term by default") << "" << 600 << "(3x)^n" << "(3x)^n";
}

void TestRulesPowers::withOptions()
{
    QFETCH(QString, options);
    QFETCH(int, mode);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // Each row builds its own record, so no switch carries over to the next row, and the record
    // outlives the Simplify call that gets its address.
    MSimplifyOptions record = OptionsFrom(options);
    MExpression e(input.toUtf8().constData());
    e.Simplify(MSimplifyMode(mode), &record);
    VerifyResult(e, expected.toUtf8());
}

void TestRulesPowers::rules_data()
{
    // The row carries the callable itself. Qt Test stores column values through its meta-type
    // system, so Rule has to be a type known to it.
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // The expected return value. In every row with false the expected text equals the input: a
    // rule that declines has to leave the tree as it was.
    QTest::addColumn<bool>("applies");

    // Flattening ((x+1)^2)^(1/2) leaves the exponent 2*1/2 = 1, which the trivial rules then
    // remove. The result reported is that of the flattening; the outcome of the trivial rules
    // shows in the tree alone.
    const Rule flattenThenTrivial = [](MExpression& e) {
        const bool flattened = e.FlattenPowerOfPower(nullptr);
        e.ApplyTrivialPowerRules();
        return flattened;
    };
    const Rule flatten = [](MExpression& e) { return e.FlattenPowerOfPower(nullptr); };
    const Rule evaluate = [](MExpression& e) { return e.EvaluateConstantPowerOrLog(); };
    const Rule abs = [](MExpression& e) { return e.AbsToEvenPower(); };
    const Rule matchingLog = [](MExpression& e) { return e.PowerOfMatchingLog(); };
    const Rule toRoot = [](MExpression& e) { return e.RationalExponentToRoot(RulePassStandard, nullptr); };
    // Pass 0 leaves the rewritten tree as built, so root(6,x)^4 shows the raw divisions 6/2 and
    // 4/2. With RulePassStandard, as in the next lambda, the same rule ends at root(3,xx).
    const Rule reduceRoot = [](MExpression& e) { return e.ReduceRootPower(0, nullptr); };
    const Rule reduceRootPass = [](MExpression& e) { return e.ReduceRootPower(RulePassStandard, nullptr); };
    const Rule overQuotient = [](MExpression& e) { return e.DistributePowerOverQuotient(RulePassStandard, nullptr); };
    const Rule overQuotientNoPass = [](MExpression& e) { return e.DistributePowerOverQuotient(0, nullptr); };
    const Rule trivial = [](MExpression& e) { return e.ApplyTrivialPowerRules(); };
    const Rule negative = [](MExpression& e) { return e.NegativeExponentToQuotient(0, nullptr); };
    const Rule powerToRoot = [](MExpression& e) { return e.PowerToRoot(); };
    const Rule rootToPower = [](MExpression& e) { return e.RootToPower(); };
    // RootsToPowers is a free function that takes the tree, so the lambda returns a fixed true to
    // fit the Rule type. For this row only the comparison of the tree says anything.
    const Rule rootsToPowers = [](MExpression& e) {
        RootsToPowers(e);
        return true;
    };
    const Rule invert = [](MExpression& e) { return e.InvertRootAsPower(MSimplifyMode::Standard, nullptr); };
    // The factored pass keeps the repeated sums as factors; the row for the 13th power depends on
    // that.
    const Rule toProduct = [](MExpression& e) { return e.ExpandPowerToProduct(RulePassFactored, nullptr); };

    QTest::newRow("square under a square root") << flattenThenTrivial << "((x+1)^2)^(1/2)" << "x+1" << true;
    QTest::newRow("power of a power") << flatten << "(x^a)^b" << "x^(ab)" << true;
    QTest::newRow("power of a leaf is no power of a power") << flatten << "x^a" << "x^a" << false;
    QTest::newRow("decimal power") << evaluate << "2.5^2" << "6.25" << true;
    // Whole numbers have an exact power, which other steps compute; this rule acts where a decimal
    // is involved.
    QTest::newRow("exact power left to the others") << evaluate << "2^3" << "2^3" << false;
    QTest::newRow("variable power not evaluated") << evaluate << "2.5^x" << "2.5^x" << false;
    // The full simplification still turns this input into -0.25, but by way of other rules.
    QTest::newRow("imaginary decimal left to the others") << evaluate << "(0.5i)^2" << "(0.5i)^2" << false;
    QTest::newRow("decimal log of a number") << evaluate << "log(10,0.01)" << "-2" << true;
    QTest::newRow("even power of abs") << abs << "abs(x)^4" << "x^4" << true;
    QTest::newRow("odd power of abs") << abs << "abs(x)^3" << "abs(x)^3" << false;
    QTest::newRow("negative even power of abs") << abs << "abs(x)^(-2)" << "abs(x)^(-2)" << false;
    // With an imaginary factor the absolute value cannot be dropped: for real x, abs(2ix)^2 is 4xx
    // while (2ix)^2 is -4xx.
    QTest::newRow("even power of an imaginary abs") << abs << "abs(2ix)^2" << "abs(2ix)^2" << false;
    QTest::newRow("matching log") << matchingLog << "5^log(5,x)" << "x" << true;
    QTest::newRow("other log") << matchingLog << "2^log(3,x)" << "2^log(3,x)" << false;
    QTest::newRow("rational exponent") << toRoot << "(x+1)^(1/2)" << "root(2,x+1)" << true;
    QTest::newRow("symbolic quotient exponent") << toRoot << "x^(1/n)" << "x^(1/n)" << false;
    QTest::newRow("integer exponent") << toRoot << "x^3" << "x^3" << false;
    QTest::newRow("root power reduced") << reduceRoot << "root(6,x)^4" << "root(6/2,x)^(4/2)" << true;
    QTest::newRow("root power reduced and simplified") << reduceRootPass << "root(6,x)^4" << "root(3,xx)" << true;
    // 3 and 2 have no common factor, so there is nothing to reduce.
    QTest::newRow("coprime root power") << reduceRoot << "root(3,x)^2" << "root(3,x)^2" << false;
    QTest::newRow("quotient to a power") << overQuotient << "(x/y)^3" << "xxx/yyy" << true;
    QTest::newRow("quotient to a negative power") << overQuotient << "(x/y)^(-2)" << "yy/xx" << true;
    // The minus sign is used up by swapping numerator and denominator, which leaves n on both.
    QTest::newRow("quotient to a negative power, no pass") << overQuotientNoPass << "(x/y)^(-n)"
                                                          << "y^n/x^n" << true;
    QTest::newRow("zero to the zero") << trivial << "0^0" << "illegal" << true;
    QTest::newRow("zero power") << trivial << "(x+1)^0" << "1" << true;
    QTest::newRow("power of zero") << trivial << "0^x" << "0" << true;
    QTest::newRow("power of zero with a positive exponent") << trivial << "0^(1/2)" << "0" << true;
    QTest::newRow("power of one") << trivial << "1^(x+1)" << "1" << true;
    QTest::newRow("first power") << trivial << "(x+1)^1" << "x+1" << true;
    QTest::newRow("no trivial case") << trivial << "x^2" << "x^2" << false;
    // The rule runs with pass 0, so the square in the denominator is not expanded here, unlike in
    // simplified().
    QTest::newRow("negative leaf exponent") << negative << "(x+1)^(-2)" << "1/(x+1)^2" << true;
    QTest::newRow("negative exponent with a variable") << negative << "x^(-2x)" << "1/x^(2x)" << true;
    // A quotient is turned over instead of being placed under 1, which avoids a nested fraction.
    QTest::newRow("negative exponent of a quotient") << negative << "(x/y)^(-n)" << "(y/x)^n" << true;
    QTest::newRow("positive exponent") << negative << "x^n" << "x^n" << false;
    // The numerator of the exponent stays as a power inside the root, and the denominator becomes
    // the index.
    QTest::newRow("power to root") << powerToRoot << "x^(2/3)" << "root(3,x^2)" << true;
    QTest::newRow("unit power to root") << powerToRoot << "x^(1/3)" << "root(3,x)" << true;
    QTest::newRow("symbolic power to root") << powerToRoot << "(x+1)^(a/b)" << "root(b,(x+1)^a)" << true;
    QTest::newRow("integer power is no root") << powerToRoot << "x^2" << "x^2" << false;
    QTest::newRow("root to power") << rootToPower << "root(3,x+1)" << "(x+1)^(1/3)" << true;
    // Both roots are converted, the inner one too, and the nested powers are not merged into
    // x^(1/6).
    QTest::newRow("roots to powers in a tree")
        << rootsToPowers << "sqrt(root(3,x)) + 1" << "(x^(1/3))^(1/2) + 1" << true;
    QTest::newRow("invert a root of a power") << invert << "root(3,(x+1)^2)" << "(x+1)^(2/3)" << true;
    // The base is a single leaf holding xx, so the rule has to read the exponent 2 from the term
    // to arrive at 2/3.
    QTest::newRow("invert a root of a leaf power") << invert << "root(3,xx)" << "x^(2/3)" << true;
    QTest::newRow("invert a root of a sum") << invert << "sqrt(x+1)" << "(x+1)^(1/2)" << true;
    QTest::newRow("13th power of a sum") << toProduct << "(a+b)^13"
                                         << "(a+b)*(a+b)*(a+b)*(a+b)*(a+b)*(a+b)*(a+b)*(a+b)*(a+b)*(a+b)*(a+b)"
                                            "*(a+b)*(a+b)"
                                         << true;
    QTest::newRow("no product of an absolute value") << toProduct << "abs(x)^3" << "abs(x)^3" << false;
}

void TestRulesPowers::rules()
{
    QFETCH(Rule, rule);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, applies);
    MExpression e(input.toUtf8().constData());
    // The call rewrites e in place, so the tree checked on the next line is the one the rule left,
    // whether or not it applied.
    QCOMPARE(rule(e), applies);
    VerifyResult(e, expected.toUtf8());
}

void TestRulesPowers::zeroToANegativePowerIsIllegal_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("legal");

    // A negative power of 0 divides by zero; only a symbolic exponent gives 0 unseen.
    QTest::newRow("integer") << "0^(-2)" << false;
    QTest::newRow("fraction") << "0^(-1/2)" << false;
    QTest::newRow("decimal") << "0^(-0.5)" << false;
    QTest::newRow("constant sum") << "0^(1-3)" << false;
    // The sign of -x is unknown because x itself may be negative, so the exponent does not count
    // as negative and the power becomes 0.
    QTest::newRow("symbolic") << "0^(-x)" << true;
    QTest::newRow("positive") << "0^3" << true;
}

void TestRulesPowers::zeroToANegativePowerIsIllegal()
{
    QFETCH(QString, input);
    QFETCH(bool, legal);
    MExpression e(input.toUtf8().constData());
    e.Simplify(MSimplifyMode::Standard);
    QCOMPARE(e.IsLegal(), legal);
    if (legal)
        VERIFY_IDENTICAL(e, "0");

    // The rule itself, and the normalisation step that uses it.
    MExpression rule(input.toUtf8().constData());
    // The rule sees the tree as parsed, with 1-3 not yet reduced to -2, so it has to find the sign
    // by value. It returns true for illegal outcomes as well, unlike ApplyTrivialLogRules, which
    // returns false for them.
    QVERIFY(rule.ApplyTrivialPowerRules());
    QCOMPARE(rule.IsLegal(), legal);
    MExpression normalized(input.toUtf8().constData());
    normalized.Simplify(MSimplifyMode::Normalize);
    QCOMPARE(normalized.IsLegal(), legal);
}

void TestRulesPowers::hasNegativeExponent_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("negative");

    QTest::newRow("negative integer") << "x^(-2)" << true;
    QTest::newRow("negative leaf with a variable") << "x^(-2x)" << true;
    QTest::newRow("constant that evaluates below 0") << "x^(1-3)" << true;
    QTest::newRow("negative quotient") << "x^(-1/2)" << true;
    // 1-n may have either sign, so a minus in the sum is not enough; 1-3 above counts because it
    // has a value.
    QTest::newRow("sum with a variable") << "x^(1-n)" << false;
    QTest::newRow("positive") << "x^2" << false;
    // An imaginary number is neither below nor above 0, so its minus sign does not make the
    // exponent negative.
    QTest::newRow("imaginary exponent") << "x^(-i)" << false;
    QTest::newRow("not a power") << "xx" << false;
}

void TestRulesPowers::hasNegativeExponent()
{
    QFETCH(QString, input);
    QFETCH(bool, negative);
    QCOMPARE(HasNegativeExponent(MExpression(input.toUtf8().constData())), negative);
}

void TestRulesPowers::constantDecimalPowersEvaluate()
{
    MExpression e("1.5^3");
    e.Simplify(MSimplifyMode::Standard);
    // One term node shows that the power became a number: 1.5*1.5*1.5 = 3.375.
    QCOMPARE(e.GetNodeType(), int(NodeTerm));
    double value = 0;
    QVERIFY(e.Evaluate(value, 0, 0));
    QCOMPARE(value, 3.375);
}

void TestRulesPowers::multinomialExpansion()
{
    // The expansion appends C(k + n - 1, n) terms; the pass then collects what is alike.
    MExpression trinomial("(a+b+c)^3");
    QVERIFY(trinomial.ExpandPowerOfSum(nullptr));
    QCOMPARE(trinomial.GetNodeType(), int(NodeSum));
    // With exponent k = 3 and n = 3 summands the count is C(5,3) = 10.
    QCOMPARE(trinomial.GetChildCount(), 10);
    MExpression binomial("(x-1)^12");
    QVERIFY(binomial.ExpandPowerOfSum(nullptr));
    // k = 12 and n = 2 give C(13,12) = 13 terms. The value at x = 3 checks the coefficients and
    // alternating signs as well: (3-1)^12 = 4096.
    QCOMPARE(binomial.GetChildCount(), 13);
    double value = 0;
    QVERIFY(binomial.Evaluate(value, 'x', 3.0));
    QCOMPARE(value, 4096.0);

    // Past the 12th power the multinomial rule leaves the power to the product rule.
    MExpression thirteenth("(a+b)^13");
    QVERIFY(!thirteenth.ExpandPowerOfSum(nullptr));
    QVERIFY(!MExpression("(x+1)^n").ExpandPowerOfSum(nullptr));
    // e is a constant but no integer, so there is no finite expansion; the rule has to test for a
    // whole exponent, not just for a constant one.
    QVERIFY(!MExpression("(x+1)^e").ExpandPowerOfSum(nullptr));
    QVERIFY(!MExpression("(x+1)^1").ExpandPowerOfSum(nullptr));
}

void TestRulesPowers::longPowersOfSumsBecomeProducts()
{
    MExpression e("(a+b)^13");
    e.Simplify(MSimplifyMode::Standard);
    QCOMPARE(e.GetNodeType(), int(NodeSum));
    // Multiplying out thirteen binomials gives 2^13 = 8192 products, which have to be collected
    // into 14 unlike terms.
    QCOMPARE(e.GetChildCount(), 14);
    double value = 0;
    MExpression atPoint(e);
    // Evaluate takes a value for one variable, so a is replaced by 1 beforehand, in a copy. With b
    // = 1 the sum is 2^13 = 8192.
    atPoint.SubstituteVariable('a', MExpression(1), 0);
    QVERIFY(atPoint.Evaluate(value, 'b', 1.0));
    QCOMPARE(value, 8192.0);

    MExpression largest("(x+1)^32");
    largest.Simplify(MSimplifyMode::Standard);
    // The 32nd power is still expanded, into 33 terms; hugeExponentsStayPowers expects the 33rd to
    // stay a power.
    QCOMPARE(largest.GetChildCount(), 33);
}

void TestRulesPowers::hugeExponentsStayPowers_data()
{
    QTest::addColumn<QString>("input");

    QTest::newRow("sum") << "(x+1)^100000";
    QTest::newRow("sum past the expansion bound") << "(x+1)^33";
    // The exponent 12 is within reach of the multinomial rule, but five summands would give
    // C(16,12) = 1820 terms, so the exponent alone does not decide.
    QTest::newRow("sum of many terms") << "(a+b+c+d+e)^12";
    QTest::newRow("variable") << "x^100000";
    QTest::newRow("number") << "2^100000";
    QTest::newRow("number past 32 bits") << "2^40";
    // Raising the term would need the coefficient 2^40, which does not fit in 32 bits, so the term
    // is left whole instead of being raised in part.
    QTest::newRow("term past 32 bits") << "(2x)^40";
    // 2147483647 is the largest signed 32-bit value, so even adding 1 to the exponent in that type
    // would overflow.
    QTest::newRow("largest exponent") << "(x+1)^2147483647";
}

void TestRulesPowers::hugeExponentsStayPowers()
{
    QFETCH(QString, input);
    QElapsedTimer timer;
    // The clock covers parsing and both passes. An unchanged result alone would not reveal a pass
    // that does the long expansion and then discards it.
    timer.start();
    MExpression e(input.toUtf8().constData());
    e.Simplify(MSimplifyMode::Standard);
    VERIFY_IDENTICAL(e, input.toUtf8().constData());
    MExpression factored(input.toUtf8().constData());
    factored.Simplify(MSimplifyMode::Factored);
    VERIFY_IDENTICAL(factored, input.toUtf8().constData());
    QVERIFY2(timer.elapsed() < 10000, QByteArray::number(timer.elapsed()).constData());
}

} // namespace RulesPowersTest

WS_TEST_GUILESS_MAIN(RulesPowersTest::TestRulesPowers)
#include "tst_RulesPowers.moc"
