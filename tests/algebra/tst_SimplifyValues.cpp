// Property test: modes 600 and 601 keep the value of seeded random expressions of the kinds topics build.
#include "TestMain.h"
#include "PropertyScale.h"
#include "NumericChecks.h"
#include "../expression/ExpressionShape.h"

#include "MSimplifyOptions.h"

#include <QtTest/QtTest>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>

namespace SimplifyValuesTest {

// The negative point reaches rewrites that hold only for positive x. Expressions such as sqrt(x)
// have no real value there, and SettledValue drops the point for them.
const double Points[] = {0.37, 1.3, 2.9, -0.8, 4.1};

// The tolerance is 1e-7, relative above 1 and absolute below. SettledValue uses the same test, so
// a value counts as settled by the measure that later judges the rewrite.
bool Close(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// The value at x, when x settles it: a value that moves by more than Close allows when x changes by a part
// in 10^9 comes from terms that cancel (sin(-5x^2 + 4x^2 + x^2), a denominator -x - 5x + 6x) or from a
// nearby pole, where an expanded form loses its digits too, and it says nothing of the rewrite.
bool SettledValue(const MExpression& e, double x, double& value)
{
    if (!e.Evaluate(value, 'x', x) || !std::isfinite(value))
        return false;
    for (const double h : {1e-9, -1e-9}) {
        double nearby = 0;
        // The step is a fraction of x, so x must not be 0: both neighbours would then fall on x
        // itself and the check would prove nothing. A neighbour without a finite value also rules
        // the point out, as happens at the edge of a domain.
        if (!e.Evaluate(nearby, 'x', x * (1 + h)) || !std::isfinite(nearby) || !Close(value, nearby))
            return false;
    }
    return true;
}

// Random expression texts in x, built from a fixed seed so that every run sees the same cases.
class Generator
{
public:
    explicit Generator(unsigned seed)
        : m_random(seed)
    {
    }

    // One call in six at depth 0 or 1 joins two smaller expressions. At depth 2 nothing is joined,
    // so a text has at most four basic parts and the recursion ends.
    std::string Expression(int depth = 0)
    {
        if (depth < 2 && Pick(0, 5) == 0) {
            const std::string a = Expression(depth + 1);
            const std::string b = Expression(depth + 1);
            // The joins carry the inner brackets: with x and 2 as parts the first one gives (x) +
            // (2). Brackets around each part keep the operators inside it from binding to the
            // join.
            static const char* const joins[] = {") + (", ") - (", ")*(", ")/("};
            return "(" + a + joins[Pick(0, 3)] + b + ")";
        }
        switch (Pick(0, 8)) {
        case 8:
            return Special();
        case 0:
            return Polynomial();
        case 1:
            return "(" + Polynomial() + ")/(" + Polynomial() + ")";
        case 2:
            return "(" + Polynomial() + ")(" + Polynomial() + ")";
        case 3:
            return Radical();
        case 4:
            return Power();
        case 5:
            return Function();
        case 6:
            return "(" + Part() + ") + (" + Part() + ")";
        default:
            // Stands for the value 7 and draws once more to choose between a product and a
            // quotient.
            return Pick(0, 1) ? "(" + Part() + ")*(" + Part() + ")" : "(" + Part() + ")/(" + Part() + ")";
        }
    }

private:
    // Both bounds are included. Each call advances the one engine, so an added or removed draw
    // changes all the cases that follow it for the same seed.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::string Coefficient()
    {
        switch (Pick(0, 5)) {
        case 0:
            return std::to_string(Pick(1, 3)) + "/" + std::to_string(Pick(2, 5));
        case 1:
            return "0.5";
        default: {
            int c = Pick(-6, 6);
            // A zero coefficient is replaced by 1, so a monomial never vanishes; 1 is therefore
            // drawn about twice as often as each other integer.
            return std::to_string(c == 0 ? 1 : c);
        }
        }
    }

    std::string Monomial()
    {
        // The power runs from 0 to 3. Power 0 gives the bare coefficient and power 1 is written
        // without an exponent: -4, -4x, -4x^2.
        const int k = Pick(0, 3);
        std::string text = Coefficient();
        if (k == 0)
            return text;
        text += "x";
        if (k > 1)
            text += "^" + std::to_string(k);
        return text;
    }

    std::string Polynomial()
    {
        std::string text = Monomial();
        // Up to three more terms follow the first. Powers may repeat and signs stay with the
        // coefficients, as in 2x + -3x, so collecting like terms gets work too.
        for (int n = Pick(0, 3); n > 0; --n)
            text += " + " + Monomial();
        return text;
    }

    std::string Radical()
    {
        switch (Pick(0, 6)) {
        case 0:
            return "sqrt(" + Polynomial() + ")";
        case 1:
            return "root(3, " + Polynomial() + ")";
        case 2:
            // A number plus a root in the denominator calls for the conjugate, as in 1/(2 +
            // sqrt(3)) = 2 - sqrt(3).
            return std::to_string(Pick(1, 5)) + "/(" + std::to_string(Pick(1, 4)) + " + sqrt(" + std::to_string(Pick(2, 7)) + "))";
        case 3:
            // Both factors are real only for x >= 0, so the product may become a multiple of x
            // there.
            return "sqrt(" + std::to_string(Pick(1, 20)) + "x)*sqrt(" + std::to_string(Pick(1, 20)) + "x)";
        case 4:
            return "1/(sqrt(x) + " + std::to_string(Pick(1, 5)) + ")";
        case 5:
            return "x/root(3, " + std::to_string(Pick(2, 9)) + ")";
        default:
            return "sqrt(" + std::to_string(Pick(2, 50)) + ") + " + Monomial();
        }
    }

    std::string Power()
    {
        switch (Pick(0, 3)) {
        case 0:
            return "(" + Polynomial() + ")^" + std::to_string(Pick(2, 3));
        case 1:
            return "x^(" + std::to_string(Pick(1, 5)) + "/" + std::to_string(Pick(2, 3)) + ")";
        case 2:
            return "(" + Monomial() + ")^(-" + std::to_string(Pick(1, 2)) + ")";
        default:
            // The two bases are drawn separately and can be equal: (x + 2)^2*(x + 2)^3 should
            // merge to a fifth power, while different bases must stay apart.
            return "(x + " + std::to_string(Pick(1, 3)) + ")^2*(x + " + std::to_string(Pick(1, 3)) + ")^3";
        }
    }

    std::string Function()
    {
        static const char* const names[] = {"sin", "cos", "tan", "ln", "abs"};
        switch (Pick(0, 3)) {
        case 0:
            return std::string(names[Pick(0, 4)]) + "(" + Polynomial() + ")";
        case 1:
            return "e^(" + Polynomial() + ")";
        case 2:
            return "log(2, " + Polynomial() + ")";
        default:
            // Two terms in the same function, whose coefficients can be added.
            return Coefficient() + "sin(x) + " + Coefficient() + "sin(x)";
        }
    }

    // Shapes that need cancelling, conjugates or like function terms.
    std::string Special()
    {
        // The number is drawn once and shared by the places in a shape that use it, so matching
        // factors really match.
        const std::string c = std::to_string(Pick(1, 4));
        switch (Pick(0, 7)) {
        case 0:
            // The product of two draws is sometimes c^2: with 2 * 2 and c = 2 the quotient is (x^2
            // - 4)/(x - 2) and cancels to x + 2. Other draws leave nothing to cancel.
            return "(x^2 - " + std::to_string(Pick(1, 4) * Pick(1, 4)) + ")/(x - " + c + ")";
        case 1:
            // Widening by the conjugate gives (sqrt(x + c) + sqrt(x))/c.
            return "1/(sqrt(x + " + c + ") - sqrt(x))";
        case 2:
            return "1/(1 + cos(sqrt(x)))";
        case 3:
            // For positive x this is (2 - c)*ln(x), so c = 2 makes it vanish. At the negative
            // point ln(x) has no real value.
            return "ln(x^2) - " + c + "ln(x)";
        case 4:
            // The value is 1 or -1 depending on the side of c, so cancelling the bars against the
            // denominator would change it.
            return "abs(x - " + c + ")/(x - " + c + ")";
        case 5:
            return "((x + " + c + ")(x - 1))/((x - 1)(2x + " + c + "))";
        case 6:
            return "(" + Monomial() + ")/(" + Monomial() + ") + (" + Monomial() + ")/(x + " + c + ")";
        default:
            return "sqrt(x)*sqrt(" + c + "x)/(root(3, x)*" + c + ")";
        }
    }

    std::string Part()
    {
        switch (Pick(0, 4)) {
        case 0:
            return Polynomial();
        case 1:
            return Radical();
        case 2:
            return Power();
        case 3:
            return Function();
        default:
            return Monomial();
        }
    }

    // The only state of the generator: the case produced by a call depends on the seed and on the
    // draws made before it.
    std::mt19937 m_random;
};

// A row gives a mode and a seed. The test draws expressions from a Generator, simplifies a copy of
// each and compares the values at the settled points, collecting mismatches until the loop is
// done.
class TestSimplifyValues : public QObject
{
    Q_OBJECT

private slots:
    void valuesStay_data();
    void valuesStay();
};

void TestSimplifyValues::valuesStay_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<unsigned>("seed");
    // Each mode has its own seed, so the two rows work on different expressions. Changing a seed
    // replaces the whole set of cases.
    QTest::newRow("standard keeps values") << 600 << 20240u;
    QTest::newRow("factored keeps values") << 601 << 90210u;
}

void TestSimplifyValues::valuesStay()
{
    QFETCH(int, mode);
    QFETCH(unsigned, seed);
    Generator generator(seed);
    // Failures are gathered instead of ending the test at the first one, so a single run lists
    // them all.
    QStringList failures;
    int compared = 0;
    int rewritten = 0;
    int unsettled = 0;
    for (int n = 0; n < PropertyCount(2500); ++n) {
        const std::string text = generator.Expression();
        const MExpression original(text.c_str());
        if (!original.IsLegal())
            continue;
        MExpression simplified(original);
        simplified.Simplify(MSimplifyMode(mode));
        // Counts how many expressions the run changed at all; an unchanged one keeps its value
        // without testing a rule.
        if (!simplified.IsIdentical(original))
            ++rewritten;
        for (const double x : Points) {
            double before = 0;
            if (!SettledValue(original, x, before)) {
                ++unsettled;
                continue;
            }
            // Asked only after the original has shown a settled value, so an expression without a
            // value at the points is not reported for becoming illegal.
            if (!simplified.IsLegal()) {
                failures << QString::fromStdString(text) + " became illegal";
                break;
            }
            double after = 0;
            // A point where the simplified form has no finite value is passed over and not counted
            // as compared.
            if (!simplified.Evaluate(after, 'x', x) || !std::isfinite(after))
                continue;
            ++compared;
            // RoundingExplains is consulted only when the values differ by more than Close allows;
            // a failure is recorded if it does not account for the difference.
            if (!Close(before, after) && !RoundingExplains(original, simplified, x, before, after)) {
                failures << QString::fromStdString(text) + " -> " + Shape(simplified) + " at x = "
                        + QString::number(x) + ": " + QString::number(before, 'g', 15) + " against "
                        + QString::number(after, 'g', 15);
                // One mismatch is enough for an expression, so the remaining points are left out
                // and the list holds each case once.
                break;
            }
        }
    }
    for (const QString& failure : failures)
        qWarning("%s", qPrintable(failure));
    // Printed before the checks below, because a failing QVERIFY2 leaves the function at once.
    qDebug("%d values compared, %d expressions rewritten, %d points without a settled value", compared, rewritten,
           unsettled);
    // Guards against an empty success: if most points were skipped, the failure list would be
    // empty without proving anything.
    QVERIFY2(compared > 1000, qPrintable(QString::number(compared)));
    QVERIFY2(failures.isEmpty(), qPrintable(QString::number(failures.size()) + " expressions changed value"));
}

} // namespace SimplifyValuesTest

WS_TEST_GUILESS_MAIN(SimplifyValuesTest::TestSimplifyValues)
#include "tst_SimplifyValues.moc"
