// The numeric checks the topic tests rely on, against functions whose answers are known: derivatives of
// orders 1 to 4, integrals, signs on intervals, roots and extrema, and a missing value as a failure.
#include "TestMain.h"
#include "NumericChecks.h"

#include <QtTest/QtTest>

#include <cmath>

namespace numeric_checks_test {

// Checks the numeric routines against sine, logarithm and parsed expressions with known results. A
// RealFunction writes its value through y and returns false where it has none; FunctionOf wraps an
// MExpression in the same form, so both kinds go through the same routines. A missing value must
// surface as a false return, or as sign 0 from SampledSign, and not as a plausible number. Sine
// has a value everywhere, while the logarithm supplies the gaps.
RealFunction Sine()
{
    return [](double x, double& y) {
        y = std::sin(x);
        return true;
    };
}

// ln x, with no value at 0 and below.
RealFunction Logarithm()
{
    return [](double x, double& y) {
        if (x <= 0)
            return false;
        y = std::log(x);
        return true;
    };
}

class TestNumericChecks : public QObject
{
    Q_OBJECT

private slots:
    void derivatives_data();
    void derivatives();
    void derivativeBesideADomainEdge();
    void integrals_data();
    void integrals();
    void signs();
    void roots();
    void extrema();
};

// The derivatives of sine cycle through cos, -sin, -cos and sin. The tolerance loosens from 1e-9
// to 1e-5 with the order, because higher differences are divided by higher powers of the step,
// which magnifies rounding errors.
void TestNumericChecks::derivatives_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    for (double x : {0.3, 1.7, -2.4, 6.0}) {
        QTest::addRow("sin' at %g", x) << 1 << x << std::cos(x) << 1e-9;
        QTest::addRow("sin'' at %g", x) << 2 << x << -std::sin(x) << 1e-8;
        QTest::addRow("sin''' at %g", x) << 3 << x << -std::cos(x) << 1e-6;
        QTest::addRow("sin'''' at %g", x) << 4 << x << std::sin(x) << 1e-5;
    }
}

void TestNumericChecks::derivatives()
{
    QFETCH(int, order);
    QFETCH(double, x);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    double d = 0;
    QVERIFY(RichardsonDerivative(Sine(), x, order, d));
    QVERIFY2(std::fabs(d - expected) < tolerance, qPrintable(QString("%1 against %2").arg(d, 0, 'g', 15).arg(expected)));
    // An expression is checked the same way.
    const MExpression x3(CString("x^3"));
    // The second derivative of x^3 is 6x, which is 12 at 2.
    QVERIFY(RichardsonDerivative(FunctionOf(x3), 2.0, 2, d));
    QVERIFY(std::fabs(d - 12.0) < 1e-8);
}

void TestNumericChecks::derivativeBesideADomainEdge()
{
    double d = 0;
    QVERIFY(RichardsonDerivative(Logarithm(), 2.0, 1, d));
    QVERIFY(std::fabs(d - 0.5) < 1e-10);
    // The steps reach past 0: no value, no derivative.
    QVERIFY(!RichardsonDerivative(Logarithm(), 0.005, 1, d));
    // Sine has a value at every step, so this refusal comes from the order: 4 is the highest one
    // accepted.
    QVERIFY(!RichardsonDerivative(Sine(), 1.0, 5, d));
}

void TestNumericChecks::integrals_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("x^2 from 0 to 3") << "x^2" << 0.0 << 3.0 << 9.0;
    QTest::newRow("sin over a half turn") << "sin(x)" << 0.0 << M_PI << 2.0;
    QTest::newRow("1/x from 1 to e") << "1/x" << 1.0 << std::exp(1.0) << 1.0;
    // Swapped limits reverse the sign: x from 0 to 2 gives 2, so from 2 to 0 it gives -2.
    QTest::newRow("backwards") << "x" << 2.0 << 0.0 << -2.0;
}

void TestNumericChecks::integrals()
{
    QFETCH(QString, function);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    MExpression f{CString(function.toUtf8().constData())};
    // The sine row's limit is pi, and its answer of 2 holds only when angles are in radians.
    f.SetDisplayOption(AngleRadians);
    double integral = 0;
    QVERIFY(AdaptiveIntegral(FunctionOf(f), a, b, integral));
    QVERIFY2(std::fabs(integral - expected) < 1e-8, qPrintable(QString::number(integral, 'g', 15)));
    // A pole on the way is no integral.
    QVERIFY(!AdaptiveIntegral(FunctionOf(MExpression(CString("1/x"))), -1.0, 1.0, integral));
}

void TestNumericChecks::signs()
{
    const RealFunction f = FunctionOf(MExpression(CString("(x - 1)(x + 2)")));
    // The roots 1 and -2 lie at the ends of this interval and the next, so a zero at an end must
    // not spoil the sign.
    QCOMPARE(SampledSign(f, 1.0, 5.0), 1);
    QCOMPARE(SampledSign(f, -2.0, 1.0), -1);
    // The value is -2 at 0 and 4 at 2, and a mixed sign gives 0. A missing value gives 0 as well,
    // as the next check shows.
    QCOMPARE(SampledSign(f, 0.0, 2.0), 0);
    QCOMPARE(SampledSign(Logarithm(), -1.0, 2.0), 0);
}

void TestNumericChecks::roots()
{
    double root = 0;
    QVERIFY(BisectRoot(FunctionOf(MExpression(CString("x^2 - 2"))), 0.0, 3.0, root));
    QVERIFY(std::fabs(root - std::sqrt(2.0)) < 1e-11);
    // Sine falls through zero here, whereas x^2 - 2 rises, so both directions of sign change are
    // covered.
    QVERIFY(BisectRoot(Sine(), 3.0, 3.5, root));
    QVERIFY(std::fabs(root - M_PI) < 1e-11);
    // The function is 2 at both ends, so there is no sign change to bisect.
    QVERIFY(!BisectRoot(FunctionOf(MExpression(CString("x^2 + 1"))), -1.0, 1.0, root));
}

// The bool argument selects the maximum when true and the minimum when false. The position is held
// to 1e-6 but the value to 1e-12, since near a smooth extremum the value changes with the square
// of the distance: 1e-6 off in x moves (x - 1.3)^2 by only 1e-12.
void TestNumericChecks::extrema()
{
    double x = 0, y = 0;
    QVERIFY(SampledExtremum(FunctionOf(MExpression(CString("(x - 1.3)^2 + 0.5"))), -4.0, 4.0, false, x, y));
    QVERIFY(std::fabs(x - 1.3) < 1e-6 && std::fabs(y - 0.5) < 1e-12);
    QVERIFY(SampledExtremum(Sine(), 0.0, 3.0, true, x, y));
    QVERIFY(std::fabs(x - M_PI / 2) < 1e-6 && std::fabs(y - 1.0) < 1e-12);
    // At an end of the interval.
    QVERIFY(SampledExtremum(FunctionOf(MExpression(CString("x"))), -1.0, 2.0, true, x, y));
    QCOMPARE(x, 2.0);
    QVERIFY(!SampledExtremum(Logarithm(), -3.0, -1.0, true, x, y));
}

} // namespace numeric_checks_test

WS_TEST_GUILESS_MAIN(numeric_checks_test::TestNumericChecks)
#include "tst_NumericChecks.moc"
