// Tests of the polynomial and rational builders over seeded draws: coefficients and shapes of lines and
// quadratics, monotonic cubics, non-constant quotients, and polynomials of a degree whose critical
// points (found numerically, apart from the builders' own finder) fit the window.
#include "TestMain.h"
#include "SeededChecks.h"

#include "CriticalPoints.h"
#include "PolynomialBuilders.h"
#include "PolynomialOfDegree.h"

#include "MSolutionSet.h"

#include "MExpression.h"

#include <QtTest/QtTest>

#include <cmath>
#include <vector>

namespace {

// Worked in double, so larger n lose precision instead of overflowing an int.
double Factorial(int n)
{
    return n <= 1 ? 1.0 : n * Factorial(n - 1);
}

// The n-th forward difference at the integers 0..n, over n!: a polynomial's coefficient of xⁿ.
double DifferenceCoefficient(const MExpression& f, int n, double start = -2)
{
    // The samples run from start to start + n. For a polynomial of degree n the result is the same
    // for any start; for a lower degree it is 0, which is how the tests below show that no higher
    // term is present.
    std::vector<double> values;
    for (int i = 0; i <= n; ++i)
        values.push_back(AtPoint(f, start + i));
    // Each pass replaces neighbours by their difference and leaves one useful value fewer. For x^2
    // from -2 the samples 4, 1, 0 become -3, -1 and then 2, and 2 over 2! gives the coefficient 1.
    for (int order = 0; order < n; ++order) {
        for (size_t i = 0; i + 1 < values.size() - size_t(order); ++i)
            values[i] = values[i + 1] - values[i];
    }
    return values[0] / Factorial(n);
}

// Zeros of the finite-difference derivative on [from, to]: sign changes on a grid of divided differences,
// each closed in by bisection on the central difference.
std::vector<double> NumericCriticalPoints(const MExpression& f, double from, double to)
{
    // Taking the difference on both sides of x cancels the error term that grows with h, so the
    // slope is closer than a one-sided difference would give.
    const auto slope = [&f](double x) {
        const double h = 1e-6;
        return (AtPoint(f, 'x', x + h) - AtPoint(f, 'x', x - h)) / (2 * h);
    };
    // Critical points of the shapes lie at least 0.3 apart.
    const double step = 0.05;
    std::vector<double> points;
    double left = from, fLeft = AtPoint(f, 'x', from);
    // NaN marks that there is no earlier step yet, so the first divided difference is stored
    // without being compared.
    double previous = NAN;
    for (double right = from + step; right <= to; right += step) {
        const double fRight = AtPoint(f, 'x', right);
        const double d = (fRight - fLeft) / step;
        // A product of 0 counts as a change, so a zero falling exactly on a step is caught, while
        // two zero slopes in a row are passed over as a flat stretch. Such an exact zero can match
        // in two steps running and be listed twice, which does no harm where each point is just
        // checked.
        if (std::isfinite(previous) && previous * d <= 0 && !(previous == 0 && d == 0)) {
            // The zero of f' lies between the midpoints of the two grid steps.
            double a = left - step / 2, b = left + step / 2;
            double sa = slope(a);
            // Sixty halvings shrink the 0.05 bracket to the limits of a double. The end whose
            // slope has the same sign as the middle moves there, so the change of sign stays
            // inside.
            for (int i = 0; i < 60; ++i) {
                const double m = (a + b) / 2;
                const double sm = slope(m);
                if ((sm > 0) == (sa > 0)) {
                    a = m;
                    sa = sm;
                } else {
                    b = m;
                }
            }
            points.push_back((a + b) / 2);
        }
        previous = d;
        left = right;
        fLeft = fRight;
    }
    return points;
}

// The coefficients c, b, a of a quadratic read from its values at −1, 0 and 1.
void QuadraticCoefficients(const MExpression& f, double& a, double& b, double& c)
{
    // The three values fix the quadratic: f(0) is c, half of f(1) - f(-1) is b, and half of f(1) +
    // f(-1) - 2f(0) is a. For 2x^2 + 3x - 1 the values -2, -1 and 4 give c = -1, b = 3 and a = 2.
    const double m = AtPoint(f, -1), z = AtPoint(f, 0), p = AtPoint(f, 1);
    c = z;
    b = (p - m) / 2;
    a = (p + m - 2 * z) / 2;
}

// Accepts a nonzero whole number within the range, both ends included. The value comes from
// evaluations, so it may miss the integer by up to 1e-9; NaN and infinity are refused first.
bool InRangeNonZero(double v, int low, int high)
{
    return std::isfinite(v) && v != 0 && std::fabs(v - std::round(v)) < 1e-9 && v >= low && v <= high;
}

// Names the combinations whose critical points polynomialsOfDegree holds to the window; for other
// degrees and variants that test skips the check.
bool HasWindowTest(int degree, int variant)
{
    return (degree == 3 || degree == 4) && (variant == 3 || variant == 4);
}

} // namespace

// The builders are checked through the values of what they return rather than its text, so a
// differently arranged but equal polynomial passes. Most slots run a lambda over many seeds; it
// returns an empty string for a good draw and a description for a bad one.
class TestPolynomialBuilders : public QObject
{
    Q_OBJECT

private slots:
    void linesAndQuadratics_data();
    void linesAndQuadratics();
    void cubicsHaveNoCriticalPoint();
    void rationalQuotientsAreNotConstant_data();
    void rationalQuotientsAreNotConstant();
    void polynomialsOfDegree_data();
    void polynomialsOfDegree();
    void windowTestExamples_data();
    void windowTestExamples();
};

// The range -5 to 5 contains 0 and both signs, so it tests that zero is avoided and how signs are
// weighted. The single-valued lead and the all-negative ranges show that the bounds are kept as
// given.
void TestPolynomialBuilders::linesAndQuadratics_data()
{
    QTest::addColumn<int>("leadLow");
    QTest::addColumn<int>("leadHigh");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("[-5, 5] both") << -5 << 5 << -5 << 5;
    QTest::newRow("lead 2") << 2 << 2 << 1 << 5;
    QTest::newRow("negative ranges") << -4 << -1 << -3 << -1;
}

void TestPolynomialBuilders::linesAndQuadratics()
{
    QFETCH(int, leadLow);
    QFETCH(int, leadHigh);
    QFETCH(int, low);
    QFETCH(int, high);
    int withoutConstant = 0, positiveLeads = 0;
    // The shares checked at the end are measured against this number, so its 100 has to match the
    // 100 given to FirstFaultOverSeeds.
    const int count = PropertyCount(100);
    const QString fault = FirstFaultOverSeeds(100, 11, [&]() -> QString {
        for (int force = 0; force <= 1; ++force) {
            MExpression line;
            RandomLinearFunction(X(), leadLow, leadHigh, low, high, line, force);
            const double b = AtPoint(line, 0);
            const double a = AtPoint(line, 1) - b;
            // Two values fix a and b for a straight line only; the zero second difference shows
            // that the result is one.
            if (!InRangeNonZero(a, leadLow, leadHigh) || std::fabs(DifferenceCoefficient(line, 2)) > 1e-9)
                return "line " + TextOf(line);
            if (b == 0 && force)
                return "forced constant missing: " + TextOf(line);
            if (b != 0 && !InRangeNonZero(b, low, high))
                return "constant out of range: " + TextOf(line);
            // Just the unforced line is tallied, one per seed. Forced lines would lower the share
            // without a constant, as they always have one.
            if (!force) {
                withoutConstant += b == 0;
                positiveLeads += a > 0;
            }
        }
        for (int shape = 1; shape <= 3; ++shape) {
            MExpression q;
            RandomQuadraticFunction(X(), leadLow, leadHigh, low, high, q, shape);
            double a = 0, b = 0, c = 0;
            QuadraticCoefficients(q, a, b, c);
            // Shape 1 has no x term, shape 2 has no constant, and shape 3 has both.
            const bool wantsB = shape != 1, wantsC = shape != 2;
            // A third difference of zero confirms the degree, without which the three-point
            // formulas would not give the coefficients. A term has to be there exactly when the
            // shape wants it, and its range is tested just in that case.
            if (!InRangeNonZero(a, leadLow, leadHigh) || std::fabs(DifferenceCoefficient(q, 3)) > 1e-9
                || wantsB != (b != 0) || wantsC != (c != 0) || (wantsB && !InRangeNonZero(b, low, high))
                || (wantsC && !InRangeNonZero(c, low, high)))
                return QString("shape %1: ").arg(shape) + TextOf(q);
        }
        return QString();
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // One line in four leaves out its constant; positive coefficients win three times in four on [-5, 5].
    QVERIFY2(withoutConstant > count / 8 && withoutConstant < count * 3 / 8, qPrintable(QString::number(withoutConstant)));
    // The other rows allow one sign only, where the share would be 0 or all. For 100 draws the
    // count has to lie between 60 and 90, around the expected 75.
    if (leadLow < 0 && leadHigh > 0)
        QVERIFY2(positiveLeads > count * 6 / 10 && positiveLeads < count * 9 / 10, qPrintable(QString::number(positiveLeads)));
}

// The derivative given below has the discriminant 9E² − 36a², so it has no real zero as long as
// |E| is less than 2|a|. The test doesn't rely on that form; it samples the slope every 0.2 from
// -40 to 40.
void TestPolynomialBuilders::cubicsHaveNoCriticalPoint()
{
    const QString fault = FirstFaultOverSeeds(150, 23, [&]() -> QString {
        MExpression f;
        if (!RandomCubicFunction(X(), -3, 3, f, 4))
            return "reported failure";
        const double lead = DifferenceCoefficient(f, 3);
        // The leading coefficient has to be 1 or -1, and the zero fourth difference rules out a
        // higher term.
        if (std::fabs(std::fabs(lead) - 1) > 1e-9 || std::fabs(DifferenceCoefficient(f, 4)) > 1e-9)
            return "leading coefficient " + TextOf(f);
        // f' = 3x² − 3E·x + 3a² keeps the sign of the leading coefficient everywhere.
        for (double x = -40; x <= 40; x += 0.2) {
            const double d = (AtPoint(f, 'x', x + 1e-4) - AtPoint(f, 'x', x - 1e-4)) / 2e-4;
            // Multiplying by the lead makes one test serve rising and falling cubics. Written as a
            // negation, it also reports a slope of zero or NaN.
            if (!(d * lead > 0))
                return QString("slope %1 at %2: ").arg(d).arg(x) + TextOf(f);
        }
        return QString();
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestPolynomialBuilders::rationalQuotientsAreNotConstant_data()
{
    QTest::addColumn<int>("structure");
    QTest::addColumn<int>("numeratorBound");
    QTest::addColumn<int>("denominatorBound");
    QTest::newRow("23 equal bounds") << 23 << 1 << 1;
    QTest::newRow("23 2 over 3") << 23 << 2 << 3;
    QTest::newRow("30 2 and 2") << 30 << 2 << 2;
    QTest::newRow("30 5 and 3") << 30 << 5 << 3;
}

void TestPolynomialBuilders::rationalQuotientsAreNotConstant()
{
    QFETCH(int, structure);
    QFETCH(int, numeratorBound);
    QFETCH(int, denominatorBound);
    const QString fault = FirstFaultOverSeeds(100, 31, [&]() -> QString {
        MExpression f;
        if (!RandomRationalFromPolynomials(structure, X(), numeratorBound, denominatorBound, f))
            return "reported failure";
        // A quotient that had been cancelled down to a polynomial or a number would have another
        // node type.
        if (f.GetNodeType() != NodeQuotient)
            return "not a quotient: " + TextOf(f);
        // None of the sample points is an integer, so a denominator with integer zeros has a value
        // at each.
        const double v0 = AtPoint(f, 0.3), v1 = AtPoint(f, 1.7), v2 = AtPoint(f, -2.9);
        // A constant would have the same value at all three points. If the first value is NaN both
        // comparisons are false, and the draw is reported too.
        if (!(std::fabs(v0 - v1) > 1e-9 || std::fabs(v0 - v2) > 1e-9))
            return "constant: " + TextOf(f);
        return QString();
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Four degrees with six variants make 24 rows, each named by its two numbers so that a failure
// points to its combination.
void TestPolynomialBuilders::polynomialsOfDegree_data()
{
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("variant");
    for (int degree = 2; degree <= 5; ++degree) {
        for (int variant = 0; variant <= 5; ++variant)
            QTest::newRow(qPrintable(QString("degree %1 variant %2").arg(degree).arg(variant))) << degree << variant;
    }
}

void TestPolynomialBuilders::polynomialsOfDegree()
{
    QFETCH(int, degree);
    QFETCH(int, variant);
    const bool window = HasWindowTest(degree, variant);
    // Sign 0 leaves the leading coefficient's sign open, 1 asks for a positive one and 2 for a
    // negative one.
    for (int sign = 0; sign <= 2; ++sign) {
        int negative = 0;
        const int count = PropertyCount(window ? 50 : 20);
        const QString fault = FirstFaultOverSeeds(window ? 50 : 20, 41 + unsigned(sign), [&]() -> QString {
            MExpression f;
            if (!RandomPolynomialOfDegree(degree, X(), f, sign, variant, 0))
                return "reported failure";
            // The difference of order degree gives the leading coefficient and the next order has
            // to vanish; together they fix the degree. The tolerance is wider than for lines
            // because higher differences gather more rounding error.
            const double lead = DifferenceCoefficient(f, degree);
            if (!(std::fabs(lead) > 1e-6) || std::fabs(DifferenceCoefficient(f, degree + 1)) > 1e-6)
                return QString("degree, lead %1: ").arg(lead) + TextOf(f);
            if ((sign == 1 && lead < 0) || (sign == 2 && lead > 0))
                return "sign: " + TextOf(f);
            negative += lead < 0;
            if (window) {
                // The scan reaches to 15 on both sides, about twice the accepted 7.1, so that
                // points outside the window are found and not just missed.
                for (double c : NumericCriticalPoints(f, -15, 15)) {
                    const double y = AtPoint(f, c);
                    if (!(std::fabs(c) < 7.1 && std::fabs(y) < 7.1))
                        return QString("critical point (%1, %2) outside: ").arg(c).arg(y) + TextOf(f);
                }
            }
            if (degree == 3) {
                // Differentiate changes the expression it is called on, so it works on a copy and
                // f stays whole for the finder and the message.
                MExpression d(f);
                d.Differentiate('x', 0);
                MSolutionSet exact;
                FindCriticalPoints(f, d, exact, 0);
                for (int i = 0; i < exact.GetCount(); ++i) {
                    MExpression c;
                    exact.GetValue(i, c);
                    // A cubic's derivative is quadratic and its zeros may need a square root; such
                    // cubics are refused here in every variant. With no critical point the loop
                    // doesn't run and the draw passes.
                    if (c.ContainsRoot())
                        return "critical point with a root: " + TextOf(f);
                }
            }
            return QString();
        });
        QVERIFY2(fault.isEmpty(), qPrintable(QString("sign %1, ").arg(sign) + fault));
        // With the sign left open both have to occur: of 50 draws, more than 10 and fewer than 40
        // are negative.
        if (sign == 0)
            QVERIFY2(negative > count / 5 && negative < count * 4 / 5, qPrintable(QString::number(negative)));
    }
}

// The derivative of x^3 - x^2 is zero at 0 and 2/3, both free of roots and with small values. For
// x^4 - x^2 the zeros include ±√2/2, which pass as roots are allowed there. A function without
// critical points fits, since nothing lies outside. x^2 - 8 fails by its value -8 at 0, and (x -
// 8)^2 by its place at 8.
void TestPolynomialBuilders::windowTestExamples_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("noRoots");
    QTest::addColumn<int>("fits");
    QTest::newRow("rational critical points") << "x^3 - x^2" << 1 << 1;
    QTest::newRow("points with a root refused") << "x^3 + 3x^2 - 5x" << 1 << 0;
    QTest::newRow("roots allowed") << "x^4 - x^2" << 0 << 1;
    QTest::newRow("no critical point") << "x^3 + x" << 1 << 1;
    QTest::newRow("extremum too low") << "x^2 - 8" << 0 << 0;
    QTest::newRow("extremum too far right") << "(x - 8)^2" << 0 << 0;
    // 6x^5 - 6x - 6 has no zero the solver can write; a point it misses may lie anywhere.
    QTest::newRow("critical points not found") << "x^6 - 3x^2 - 6x" << 0 << 0;
}

void TestPolynomialBuilders::windowTestExamples()
{
    QFETCH(QString, function);
    QFETCH(int, noRoots);
    QFETCH(int, fits);
    const MExpression f(CString(function.toLatin1().constData()));
    QCOMPARE(CriticalPointsFitWindow(f, 0, noRoots), fits);
}

WS_TEST_GUILESS_MAIN(TestPolynomialBuilders)
#include "tst_PolynomialBuilders.moc"
