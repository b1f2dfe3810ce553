// Tests of rationalizing denominators: the radical tests, the rationalizing factor and the rule itself.
#include "TestMain.h"
#include "LeafForms.h"
#include "StepCases.h"

#include "MSimplifyOptions.h"

#include <QtTest/QtTest>

#include <cmath>

// Checks the removal of radicals and of i from denominators at three depths: through a full
// Simplify in several modes, through the rule called on one quotient, and through the helpers that
// recognise radicals and build the factor to multiply by. Where the resulting form is fixed, it is
// compared as a tree or as its description; where a mode leaves the form open, the value is
// computed and compared within a small tolerance. The last slots cover quotients the rule must
// give back unchanged.
class TestRationalize : public QObject
{
    Q_OBJECT

private slots:
    void standardPass_data();
    void standardPass();
    void factoredPass();
    void switchedOff();
    void exponentForm();
    void freeOfRadicals_data();
    void freeOfRadicals();
    void onlySquareRoots_data();
    void onlySquareRoots();
    void rationalizingFactor_data();
    void rationalizingFactor();
    void factorThatFailsLeavesTheQuotient();
    void largeDenominatorsKeepTheirRadicals();
};

void TestRationalize::standardPass_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("1/√2") << QByteArray("1/sqrt(2)") << QByteArray("sqrt(2)/2");
    // Multiplying by 1 - sqrt(2) gives 3 - 3*sqrt(2) above and 1 - 2 = -1 below, hence the changed
    // signs and no fraction.
    QTest::newRow("3/(1 + √2)") << QByteArray("3/(1 + sqrt(2))") << QByteArray("-3 + 3*sqrt(2)");
    // A cube root needs two more factors of its radicand: root(3, 2)*root(3, 4) = root(3, 8) = 2.
    QTest::newRow("1/∛2") << QByteArray("1/root(3, 2)") << QByteArray("root(3, 4)/2");
    QTest::newRow("1/∛x") << QByteArray("1/root(3, x)") << QByteArray("root(3, x^2)/x");
    // The imaginary unit is treated like a radical: multiplying by -i turns 2i into 2.
    QTest::newRow("1/(2i)") << QByteArray("1/(2i)") << QByteArray("(-i)/2");
    QTest::newRow("1/(1 + i)") << QByteArray("1/(1 + i)") << QByteArray("(1 - i)/2");
    QTest::newRow("1/(x + i)") << QByteArray("1/(x + i)") << QByteArray("(x - i)/(x^2 + 1)");
    // The denominator becomes sqrt(x)*sqrt(x), which the rules write as abs(x), so x is not
    // cancelled against it.
    QTest::newRow("x/√x") << QByteArray("x/sqrt(x)") << QByteArray("(x*sqrt(x))/abs(x)");
    // Three different roots, and a cube root inside a sum in the next row, have no factor this
    // rule builds, so the quotients stay.
    QTest::newRow("three roots stay") << QByteArray("1/(sqrt(2) + sqrt(3) + sqrt(5))")
                                      << QByteArray("1/(sqrt(2) + sqrt(3) + sqrt(5))");
    QTest::newRow("cube root sum stays") << QByteArray("1/(root(3, 2) + 1)") << QByteArray("1/(root(3, 2) + 1)");
}

void TestRationalize::standardPass()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    MExpression e(input.constData());
    e.Simplify(MSimplifyMode::Standard);
    VerifyResult(e, expected, Leafy);
}

void TestRationalize::factoredPass()
{
    MExpression e("1/sqrt(2)");
    e.Simplify(MSimplifyMode::Factored);
    VERIFY_IDENTICAL(e, "sqrt(2)/2");
}

void TestRationalize::switchedOff()
{
    MSimplifyOptions options;
    options.rationalizeDenominators = 0;
    // The same input as in the factored pass, where it becomes sqrt(2)/2; the option alone
    // accounts for the difference.
    MExpression e("1/sqrt(2)");
    e.Simplify(MSimplifyMode::Standard, &options);
    VERIFY_IDENTICAL(e, "1/sqrt(2)");
    // The exponent modes switch it off themselves.
    MExpression power("1/sqrt(2)");
    power.Simplify(MSimplifyMode::PositiveExponentsCombined);
    // A quotient or a power is accepted, since the mode may write the root either way. The value
    // below is what must hold.
    QVERIFY(power.ContainsNodeType(NodeQuotient) || power.ContainsNodeType(NodePower));
    double value = 0;
    // There is no variable to fill in, hence 0 for its name.
    QVERIFY(power.Evaluate(value, 0, 0.0));
    QVERIFY(std::fabs(value - 1 / std::sqrt(2.0)) < 1e-12);
}

void TestRationalize::exponentForm()
{
    // Mode 607 keeps rational exponents and rationalizes through powers.
    MExpression e("1/x^(1/2)");
    e.Simplify(MSimplifyMode::ExponentForm);
    QVERIFY2(e.IsLegal(), Describe(e).constData());
    double value = 0;
    // At x = 4 the expression is 1/2, whichever form the mode chose.
    QVERIFY(e.Evaluate(value, 'x', 4.0));
    QVERIFY2(std::fabs(value - 0.5) < 1e-12, Describe(e).constData());
}

void TestRationalize::freeOfRadicals_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("free");
    QTest::newRow("polynomial") << QByteArray("x^2 + 1") << true;
    QTest::newRow("pi and e are constants") << QByteArray("pi + e") << true;
    // An imaginary leaf counts as a radical, so that denominators such as 1 + i are rationalized
    // too.
    QTest::newRow("imaginary leaf") << QByteArray("x + 2i") << false;
    QTest::newRow("square root") << QByteArray("1 + sqrt(2)") << false;
    // The root is judged by its value: sqrt(4) is 2 and leaves nothing to remove.
    QTest::newRow("root of a perfect square") << QByteArray("sqrt(4) + x") << true;
    QTest::newRow("power that becomes a root") << QByteArray("x^(1/2)") << false;
    QTest::newRow("integer power") << QByteArray("(x + 1)^2") << true;
    // The search goes below functions, which is what makes the rule give up on sin(sqrt(2)).
    QTest::newRow("root inside a function") << QByteArray("sin(sqrt(2))") << false;
}

void TestRationalize::freeOfRadicals()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, free);
    QCOMPARE(MExpression(input.constData()).IsFreeOfRadicals(true), free);
}

void TestRationalize::onlySquareRoots_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("only");
    QTest::newRow("square roots") << QByteArray("sqrt(2) + sqrt(x)") << true;
    // The answer means that no other root was found, so an expression without roots passes.
    QTest::newRow("no roots") << QByteArray("x + 1") << true;
    QTest::newRow("cube root") << QByteArray("root(3, 2) + 1") << false;
    // The test stops at the outer root: the cube root in the radicand does not count against it.
    QTest::newRow("radicand not examined") << QByteArray("sqrt(root(3, x))") << true;
    QTest::newRow("illegal") << QByteArray("root(2, ") << false;
}

void TestRationalize::onlySquareRoots()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, only);
    QCOMPARE(MExpression(input.constData()).HasOnlySquareRoots(), only);
}

void TestRationalize::rationalizingFactor_data()
{
    QTest::addColumn<QByteArray>("input");
    // The expected column is the text Describe writes for the factor, or none where no factor is
    // found.
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("√2") << QByteArray("sqrt(2)") << QByteArray("root(2,2)");
    QTest::newRow("∛2") << QByteArray("root(3, 2)") << QByteArray("root(3,4)");
    QTest::newRow("∛x") << QByteArray("root(3, x)") << QByteArray("root(3,xx)");
    // The factor fills the radicand up to a fourth power: 8x^3*2x = 16x^4, whose fourth root is
    // free of radicals.
    QTest::newRow("∜(8x³)") << QByteArray("root(4, 8x^3)") << QByteArray("root(4,2x)");
    QTest::newRow("∛(x + 1)") << QByteArray("root(3, x + 1)") << QByteArray("root(3,pow(sum(x,1),2))");
    QTest::newRow("1 + √2") << QByteArray("1 + sqrt(2)") << QByteArray("sum(1,prod(root(2,2),-1))");
    QTest::newRow("2i") << QByteArray("2i") << QByteArray("-i");
    // The sign is chosen so that the product is positive: -3i*i = 3, as 2i*(-i) = 2 in the row
    // before.
    QTest::newRow("-3i") << QByteArray("-3i") << QByteArray("i");
    QTest::newRow("1 + i") << QByteArray("1 + i") << QByteArray("sum(1,prod(i,-1))");
    // In a product each radical gets its own factor, and the factors are multiplied.
    QTest::newRow("product of radicals") << QByteArray("sqrt(2)*root(3, x)") << QByteArray("prod(root(2,2),root(3,xx))");
    QTest::newRow("free of radicals") << QByteArray("x + 1") << QByteArray("none");
    QTest::newRow("three terms") << QByteArray("sqrt(2) + sqrt(3) + sqrt(5)") << QByteArray("none");
    QTest::newRow("cube root in a sum") << QByteArray("root(3, 2) + 1") << QByteArray("none");
    QTest::newRow("a function") << QByteArray("sin(sqrt(2))") << QByteArray("none");
    QTest::newRow("symbolic index") << QByteArray("root(n, 2)") << QByteArray("none");
}

void TestRationalize::rationalizingFactor()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const MExpression e(input.constData());
    MExpression factor;
    const bool found = e.RationalizingFactor(factor, nullptr);
    QCOMPARE(found ? Describe(factor) : QByteArray("none"), expected);
}

void TestRationalize::factorThatFailsLeavesTheQuotient()
{
    // The conjugate 1 - sin(√2) leaves a radical below the bar: the quotient keeps its form and stays legal.
    MExpression e("1/(1 + sin(sqrt(2)))");
    // (1 + s)*(1 - s) is 1 - s^2, and with s = sin(sqrt(2)) the root is still inside the sine. The
    // rule has to answer false and leave no trace of the attempt.
    QVERIFY(!e.RationalizeDenominator(RulePassStandard, nullptr));
    VERIFY_IDENTICAL(e, "1/(1 + sin(sqrt(2)))");
    MExpression simplified("1/(1 + sin(sqrt(2)))");
    simplified.Simplify(MSimplifyMode::Standard);
    QVERIFY(simplified.IsLegal());
}

void TestRationalize::largeDenominatorsKeepTheirRadicals()
{
    // Multiplying a denominator of this size by its conjugate expands far beyond any worksheet answer.
    QByteArray polynomial("x*y");
    // The terms are like terms, but building the expression from text does not add them up, so the
    // denominator keeps its size.
    for (int k = 2; k <= 25; ++k)
        polynomial += " + " + QByteArray::number(k) + "x*y";
    const QByteArray text = "1/(sqrt(2) + sin(" + polynomial + "))";
    MExpression e(text.constData());
    // Makes sure the denominator really is large; otherwise the refusal below would not show that
    // size is the reason.
    QVERIFY(e.GetChild(1)->NodeCount() > 60);
    QVERIFY(!e.RationalizeDenominator(RulePassStandard, nullptr));
    VERIFY_IDENTICAL(e, text.constData());
    // A small one of the same shape is rationalized.
    MExpression small("1/(sqrt(2) + sin(x))");
    QVERIFY(small.RationalizeDenominator(RulePassStandard, nullptr));
    // Here the conjugate works: (sqrt(2) + sin(x))*(sqrt(2) - sin(x)) = 2 - sin(x)^2.
    QVERIFY(small.GetChild(1)->IsFreeOfRadicals(true));
}

WS_TEST_GUILESS_MAIN(TestRationalize)
#include "tst_Rationalize.moc"
