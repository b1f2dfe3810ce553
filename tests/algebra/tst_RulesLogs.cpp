// Tests of the logarithm rules: invalid bases and arguments, exact values by evaluation and by ratios of
// powers, and the standard pass of a logarithm node.
#include "TestMain.h"
#include "StepCases.h"

#include "MSimplifyOptions.h"

#include <cmath>

// Runs logarithms through the whole simplifier, through the node's own pass and through single
// rules, and compares the tree left behind with an expected text or number. Qt Test calls a slot
// that has a _data partner once for each row, and the slot fetches the columns by name, so names
// and types must agree with the addColumn calls. Every case parses its own expressions, since the
// rules rewrite a tree in place, and no state passes between rows. The direct rule calls show
// which step yields a result that the full passes reach in combination.
class TestRulesLogs : public QObject
{
    Q_OBJECT

private slots:
    void simplified_data();
    void simplified();
    void evaluatedValuesRoundToTheNearestInteger_data();
    void evaluatedValuesRoundToTheNearestInteger();
    void decimalArgumentsEvaluate();
    void trivialRules_data();
    void trivialRules();
    void logRatio_data();
    void logRatio();
    void ratioOfLeaves();
    void standardPassOfALogNode();
};

void TestRulesLogs::simplified_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("base 1") << "log(1,x)" << "illegal";
    QTest::newRow("negative base") << "log(-2,x)" << "illegal";
    QTest::newRow("argument 0") << "log(2,0)" << "illegal";
    QTest::newRow("negative argument") << "log(2,-3)" << "illegal";
    // The argument is 0 only once x-x has been simplified, so the check for illegal arguments has
    // to see the simplified children.
    QTest::newRow("argument that simplifies to 0") << "log(2,x-x)" << "illegal";
    QTest::newRow("illegal argument") << "log(2,1/0)" << "illegal";
    QTest::newRow("argument 1") << "log(b,1)" << "0";
    QTest::newRow("argument 1 under a number base") << "log(7,1)" << "0";
    QTest::newRow("base equal to the argument") << "log(x,x)" << "1";
    // The two operands differ in the order of their summands, so equality has to hold regardless
    // of that order.
    QTest::newRow("equal sums") << "log(x+1,1+x)" << "1";
    QTest::newRow("natural log of e") << "ln(e)" << "1";
    QTest::newRow("integer value") << "log(2,8)" << "3";
    QTest::newRow("negative integer value") << "log(2,1/8)" << "-3";
    QTest::newRow("value of a power of e") << "ln(ee)" << "2";
    QTest::newRow("value that is no integer") << "log(10,2)" << "log(10,2)";
    // The exact value is 1/2, yet the log stays: between plain whole numbers evaluation replaces a
    // log by an integer or not at all.
    QTest::newRow("no exact value") << "log(4,2)" << "log(4,2)";
    QTest::newRow("natural log of x") << "ln(x)" << "ln(x)";
    QTest::newRow("power of the base") << "log(x,xxx)" << "3";
    QTest::newRow("root of the base") << "log(x,sqrt(x))" << "1/2";
    // The exponents of the factors add up: 2 + 1/2 = 5/2.
    QTest::newRow("product of powers of the base") << "log(x,xx*sqrt(x))" << "5/2";
    // The exponent of the denominator is subtracted: 2 - 5 = -3.
    QTest::newRow("quotient of powers of the base") << "log(x,xx/xxxxx)" << "-3";
    QTest::newRow("symbolic power of the base") << "log(x,x^n)" << "n";
    QTest::newRow("power of a sum base") << "log(x+1,(x+1)^n)" << "n";
    QTest::newRow("base and argument with two variables") << "log(xy,xxyy)" << "2";
    QTest::newRow("unlike variables") << "log(x,xy)" << "log(x,xy)";
    // xxx is the cube of x, but the coefficient 8 is no power of the base's coefficient 1, so no
    // single exponent fits both.
    QTest::newRow("unlike coefficients") << "log(x,8xxx)" << "log(x,8xxx)";
}

void TestRulesLogs::simplified()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    e.Simplify(MSimplifyMode::Standard);
    VerifyResult(e, expected.toUtf8());

    // The factored pass applies the same rules.
    MExpression factored(input.toUtf8().constData());
    factored.Simplify(MSimplifyMode::Factored);
    VerifyResult(factored, expected.toUtf8());
}

void TestRulesLogs::evaluatedValuesRoundToTheNearestInteger_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("value");

    // Each of these evaluates to just below its integer (log(1000)/log(10) is 2.9999999999999996).
    QTest::newRow("log 1000 to the base 10") << "log(10,1000)" << 3;
    QTest::newRow("log 1000000 to the base 10") << "log(10,1000000)" << 6;
    QTest::newRow("log 243 to the base 3") << "log(3,243)" << 5;
    QTest::newRow("log 1/1000 to the base 10") << "log(10,1/1000)" << -3;
    QTest::newRow("log 1/125 to the base 5") << "log(5,1/125)" << -3;
}

void TestRulesLogs::evaluatedValuesRoundToTheNearestInteger()
{
    QFETCH(QString, input);
    QFETCH(int, value);
    MExpression e(input.toUtf8().constData());
    e.Simplify(MSimplifyMode::Standard);
    // Cutting off the fraction of 2.9999999999999996 would leave 2, which does not match the
    // expected 3.
    QVERIFY2(e.IsIdentical(MExpression(value)), Describe(e).constData());

    MExpression rule(input.toUtf8().constData());
    // The rule expects reduced operands, so the children are simplified first, as in the node's
    // own pass.
    rule.SimplifyChildren(nullptr);
    QVERIFY(rule.SimplifyLogValue());
    QVERIFY2(rule.IsIdentical(MExpression(value)), Describe(rule).constData());
}

void TestRulesLogs::decimalArgumentsEvaluate()
{
    MExpression e("log(2,1.5)");
    e.Simplify(MSimplifyMode::Standard);
    // A decimal operand allows a decimal result, about 0.585 here, whereas log(10,2) with its
    // whole numbers stays a log.
    QCOMPARE(e.GetNodeType(), int(NodeTerm));
    QVERIFY(e.GetTerm().GetCoefficient().IsDecimal());
    QVERIFY(std::fabs(e.GetTerm().GetCoefficient().GetValue() - std::log(1.5) / std::log(2.0)) < 1e-13);

    // A decimal value that is an integer becomes that integer.
    MExpression whole("log(10,0.001)");
    whole.Simplify(MSimplifyMode::Standard);
    QVERIFY2(whole.IsIdentical(MExpression(-3)), Describe(whole).constData());
}

void TestRulesLogs::trivialRules_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // The return value of the rule: true where the log became 0. A log that turns illegal also
    // changes the tree but returns false, so legality has to be asked for separately.
    QTest::addColumn<bool>("madeZero");

    QTest::newRow("base 1") << "log(1,x)" << "illegal" << false;
    // The base is compared with 1 within a tolerance: it is off by 1e-14, and the log of such a
    // base is a divisor close to 0.
    QTest::newRow("base near 1") << "log(1.00000000000001,x)" << "illegal" << false;
    QTest::newRow("base 0") << "log(0,x)" << "illegal" << false;
    QTest::newRow("negative argument") << "log(x,-1)" << "illegal" << false;
    QTest::newRow("argument 1") << "log(x,1)" << "0" << true;
    QTest::newRow("symbolic") << "log(x,y)" << "log(x,y)" << false;
    // The value 3 is not this rule's work; valid numbers pass through untouched for
    // SimplifyLogValue to evaluate.
    QTest::newRow("valid numbers") << "log(2,8)" << "log(2,8)" << false;
}

void TestRulesLogs::trivialRules()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, madeZero);
    MExpression e(input.toUtf8().constData());
    QCOMPARE(e.ApplyTrivialLogRules(), madeZero);
    VerifyResult(e, expected.toUtf8());
}

void TestRulesLogs::logRatio_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("known");
    // The exponent r for which base^r equals x. Rows with known false fill in 0.0, which is not
    // compared.
    QTest::addColumn<double>("value");

    QTest::newRow("one") << "1" << "x" << true << 0.0;
    QTest::newRow("the base") << "x+1" << "x+1" << true << 1.0;
    QTest::newRow("leaf power") << "xxx" << "x" << true << 3.0;
    // The base is the higher power here: x = (xx)^(1/2), so the ratio is 0.5.
    QTest::newRow("leaf root of a leaf") << "x" << "xx" << true << 0.5;
    QTest::newRow("power") << "(x+1)^4" << "x+1" << true << 4.0;
    QTest::newRow("root") << "root(3,xx)" << "x" << true << 2.0 / 3.0;
    // The ratios of the factors add up: 1 + 1/2 + 2 = 3.5.
    QTest::newRow("product") << "x*root(2,x)*xx" << "x" << true << 3.5;
    QTest::newRow("quotient") << "x/xxxx" << "x" << true << -3.0;
    // Coefficient and variable have to agree on the exponent: 8 = 2^3 and xxx = x^3 both give 3.
    QTest::newRow("coefficients") << "8xxx" << "2x" << true << 3.0;
    QTest::newRow("constants are left to evaluation") << "8" << "2" << false << 0.0;
    QTest::newRow("unlike variables") << "xy" << "x" << false << 0.0;
    // The factor x alone has ratio 1, but x+1 is no power of x, and one such factor makes the
    // whole product fail.
    QTest::newRow("a factor that fails") << "x*(x+1)" << "x" << false << 0.0;
    QTest::newRow("a function") << "sin(x)" << "x" << false << 0.0;
}

void TestRulesLogs::logRatio()
{
    QFETCH(QString, x);
    QFETCH(QString, base);
    QFETCH(bool, known);
    QFETCH(double, value);
    MExpression result;
    QCOMPARE(LogRatio(MExpression(x.toUtf8().constData()), MExpression(base.toUtf8().constData()), result), known);
    if (!known)
        return;
    double actual = 0;
    // No variable is supplied, so the ratio must be a constant. It is compared by value because
    // its form may be an unsimplified quotient.
    QVERIFY2(result.Evaluate(actual, 0, 0), Describe(result).constData());
    QVERIFY2(std::fabs(actual - value) < 1e-13, Describe(result).constData());
}

void TestRulesLogs::ratioOfLeaves()
{
    // The ratio of two leaves is a number simplified by the standard pass; a root gives an unsimplified quotient.
    MExpression result;
    QVERIFY(LogRatio(MExpression("xx"), MExpression("x"), result));
    VERIFY_IDENTICAL(result, "2");
    QVERIFY(LogRatio(MExpression("root(2,x)"), MExpression("x"), result));
    VERIFY_IDENTICAL(result, "1/2");
}

void TestRulesLogs::standardPassOfALogNode()
{
    // The node's own pass: the children first, then the trivial rules, evaluation and exact values.
    MExpression e("log(1+1,4*2)");
    // The children become 2 and 8 first; 2^3 = 8 then gives 3.
    e.SimplifyNode(nullptr);
    VERIFY_IDENTICAL(e, "3");
    MExpression x("log(x+0,x)");
    // Base and argument are equal only after x+0 has been reduced to x.
    x.SimplifyNode(nullptr);
    VERIFY_IDENTICAL(x, "1");
    MExpression zero("log(2,0)");
    zero.SimplifyNode(nullptr);
    QVERIFY(!zero.IsLegal());
    // A decimal operand is evaluated before the exact rules are tried.
    MExpression decimal("log(0.5,4)");
    // Calls the log step directly instead of through SimplifyNode; 0.5^(-2) = 4 gives -2.
    decimal.SimplifyLogNode(nullptr);
    VERIFY_IDENTICAL(decimal, "-2");
}

WS_TEST_GUILESS_MAIN(TestRulesLogs)
#include "tst_RulesLogs.moc"
