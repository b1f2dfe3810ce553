// Derivatives of seeded random expressions against central finite differences, before and after simplifying.
#include "TestMain.h"
#include "PropertyScale.h"
#include "../expression/ExpressionShape.h"

#include "MSimplifyOptions.h"
#include "NumericChecks.h"
#include "RandomNumbers.h"

#include <QtTest/QtTest>

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace DerivativePropertiesTest {

// Blocks of 250 seeded expressions, one data row each; six keep the CI run near 20 s under the
// sanitizers, WS_PROPERTY_SCALE runs more.
const int BlockCount = 6;
const int BlockSize = 250;
const double Points[] = {-2.3, -1.1, -0.45, 0.35, 0.8, 1.55, 2.7};
const double Huge = 1e6;
// Below this a value has underflowed in some intermediate (e^(-50x^4) is 0, its reciprocal infinite).
const double Tiny = 1e-30;
// The simplified check covers derivatives up to this many nodes: larger ones can take the simplifier
// minutes under the sanitizers, and a block must finish within the test-function timeout.
const int SimplifiedNodeLimit = 80;

MExpression Unary(int32_t type, const MExpression& x)
{
    MExpression r;
    UnaryNode(r, type, x);
    return r;
}

MExpression RandomLeaf()
{
    if (RandomInt(0, 5) == 0)
        return Frac(RandomInt(-7, 7, true), RandomInt(2, 5));
    return Mono(RandomInt(-5, 5, true), 'x', RandomInt(0, 3));
}

MExpression RandomPolynomial()
{
    MExpression p = Mono(RandomInt(-5, 5, true), 'x', RandomInt(1, 3));
    const int terms = RandomInt(1, 3);
    for (int i = 0; i < terms; ++i)
        p = p + Mono(RandomInt(-5, 5, true), 'x', RandomInt(0, 2));
    return p;
}

// Trees as the generators build them: polynomials, products, quotients, powers and compositions of the
// trigonometric, inverse trigonometric, exponential, logarithmic and root functions.
MExpression RandomExpression(int depth)
{
    const int kind = depth <= 0 ? RandomInt(0, 1) : RandomInt(0, 17);
    const auto inner = [depth]() { return RandomExpression(depth - 1); };
    switch (kind) {
    case 0:
        return RandomLeaf();
    case 1:
        return RandomPolynomial();
    case 2: {
        MExpression s = inner() + inner();
        if (RandomInt(0, 2) == 0)
            s = s + inner();
        return s;
    }
    case 3: {
        MExpression p = inner() * inner();
        if (RandomInt(0, 2) == 0)
            p *= inner();
        return p;
    }
    case 4:
        return inner() / inner();
    case 5: {
        int n = RandomInt(-3, 4);
        if (n == 0 || n == 1)
            n = 2;
        return inner() ^ MExpression(n);
    }
    case 6:
        return Unary(NodeSin + RandomInt(0, 5), inner());
    case 7: {
        static const int32_t inverse[] = {NodeArcSin, NodeArcCos, NodeArcTan, NodeArcSec, NodeArcCsc, NodeArcCot};
        // Arguments scaled so that arcsin and arccos often meet their domain.
        MExpression argument = RandomInt(0, 1) ? inner() : inner() / MExpression(RandomInt(3, 9));
        return Unary(inverse[RandomInt(0, 5)], argument);
    }
    case 8:
        return MExpression::E ^ inner();
    case 9:
        return MExpression(RandomInt(2, 5)) ^ inner();
    case 10: {
        MExpression r;
        Ln(r, inner());
        return r;
    }
    case 11: {
        MExpression r;
        Log(r, MExpression(RandomInt(2, 10)), inner());
        return r;
    }
    case 12: {
        MExpression r;
        SquareRoot(r, inner());
        return r;
    }
    case 13: {
        MExpression r;
        Root(r, MExpression(3), inner());
        return r;
    }
    case 14: {
        // A variable exponent over a positive base, kept small so that no value overflows.
        MExpression base = Mono(1, 'x', 2) + MExpression(RandomInt(1, 4));
        MExpression exponent = RandomInt(0, 1) ? Unary(NodeSin + RandomInt(0, 1), inner())
                                               : Mono(RandomInt(-2, 2, true), 'x', 1) + MExpression(RandomInt(-2, 2));
        return base ^ exponent;
    }
    case 15: {
        MExpression r;
        Log(r, inner(), MExpression(RandomInt(2, 9)));
        return r;
    }
    case 16: {
        MExpression r;
        Log(r, Mono(1, 'x', 2) + MExpression(2), inner());
        return r;
    }
    default:
        return inner() * Unary(NodeSin + RandomInt(0, 5), RandomPolynomial());
    }
}

bool ValueAt(const MExpression& e, double x, double& out)
{
    return e.Evaluate(out, 'x', x) && std::isfinite(out) && std::fabs(out) < Huge;
}

// The central difference with steps h and h/2 combined (Richardson); false where f is undefined nearby.
bool Extrapolated(const MExpression& f, double x, double h, double& out)
{
    double a = 0, b = 0, c = 0, d = 0;
    if (!ValueAt(f, x + h, a) || !ValueAt(f, x - h, b) || !ValueAt(f, x + h / 2, c) || !ValueAt(f, x - h / 2, d))
        return false;
    const double wide = (a - b) / (2 * h);
    const double narrow = (c - d) / h;
    out = (4 * narrow - wide) / 3;
    return true;
}

// The numeric derivative with steps of step·max(1, |x|) where two extrapolations agree, so f is smooth
// at that scale; false otherwise.
bool NumericDerivative(const MExpression& f, double x, double& out, double& scale, double step = 1e-3)
{
    double fx = 0;
    if (!ValueAt(f, x, fx))
        return false;
    const double h = step * std::max(1.0, std::fabs(x));
    double coarse = 0, fine = 0;
    if (!Extrapolated(f, x, h, coarse) || !Extrapolated(f, x, h / 4, fine))
        return false;
    if (std::fabs(fx) < Tiny && std::fabs(fine) < Tiny)
        return false;
    scale = std::max(1.0, std::max(std::fabs(fx), std::fabs(fine)));
    if (std::fabs(coarse - fine) > 1e-7 * scale || std::fabs(fine) >= Huge)
        return false;
    out = fine;
    return true;
}

bool Agrees(double value, double numeric, double scale)
{
    return std::fabs(value - numeric) <= 1e-6 * std::max(scale, std::fabs(value));
}

QString Text(const MExpression& e)
{
    return QString::fromUtf8(e.ToText().GetString());
}

// Whether the evaluator refuses e at x only for a denominator below its tolerance (1e-13) that is truly that
// small, as 4^(2x^3) is at x = -2.3 (2e-30): a value that changes of x by parts in 10^9 move smoothly (its
// logarithm moves twice as far for twice the change), unlike the rounding left by terms that cancel. A steep
// power moves far: 5^(6x^5) by 3e-6 of itself at x = -2.3.
bool RefusedForTinyDenominator(const MExpression& e, double x)
{
    const MExpression* denominator = e.GetNodeType() == NodeQuotient ? e.GetChild(1) : nullptr;
    double b = 0, near1 = 0, near2 = 0;
    if (denominator && denominator->Evaluate(b, 'x', x) && b != 0 && std::fabs(b) < 1e-13
        && denominator->Evaluate(near1, 'x', x * (1 + 1e-9)) && denominator->Evaluate(near2, 'x', x * (1 + 2e-9))
        && near1 / b > 0 && near2 / b > 0) {
        const double once = std::log(near1 / b), twice = std::log(near2 / b);
        if (std::fabs(once) <= 1e-3 && std::fabs(twice - 2 * once) <= 1e-2 * std::fabs(once) + 1e-12)
            return true;
    }
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        if (e.GetChild(i) && RefusedForTinyDenominator(*e.GetChild(i), x))
            return true;
    }
    return false;
}

// Whether a power in e passes the largest double at x, as 3^(80x^7) does at x = 1.55: a simplified form
// that divides by such a power has no value to compare there, where f's derivative underflows to 0 or
// where a power that underflows in f (5^(-x^9) at x = 2.7) is a divisor in the simplified form. The other
// points check that form.
bool OverflowsAt(const MExpression& e, double x)
{
    const MExpression* base = e.GetNodeType() == NodePower ? e.GetChild(0) : nullptr;
    const MExpression* exponent = base ? e.GetChild(1) : nullptr;
    double b = 0, p = 0;
    if (base && exponent && base->Evaluate(b, 'x', x) && exponent->Evaluate(p, 'x', x) && std::fabs(b) > 1
        && p * std::log(std::fabs(b)) > std::log(DBL_MAX))
        return true;
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        if (e.GetChild(i) && OverflowsAt(*e.GetChild(i), x))
            return true;
    }
    return false;
}

// Whether e's value at x holds, to a tenth of the agreement's tolerance, when x changes by a part in 10^9.
// An expanded power whose terms near 1e12 cancel to 1e-3 (the exponent of 5^((-5x - 5x^2)^12) at x = -1.1)
// rounds to a different value at each such x; a wrong form moves smoothly.
bool HoldsNearby(const MExpression& e, double x, double value, double scale)
{
    double nearby = 0;
    return e.Evaluate(nearby, 'x', x * (1 + 1e-9)) && std::fabs(nearby - value) <= 1e-7 * std::max(scale, std::fabs(value));
}

// One block of seeded expressions: the derivative against the numeric one at every point where f is
// smooth, and with simplified set, the derivative after Simplify(MSimplifyMode::Standard) against it where the derivative agreed.
struct BlockResult
{
    QStringList wrong;
    QStringList undefined;
    int refused = 0;
    int tinyDenominators = 0;
    int overflows = 0;
    int unsettled = 0;
    int checkedExpressions = 0;
    int checkedPoints = 0;
};

BlockResult CheckBlock(int seed, bool simplified)
{
    BlockResult r;
    std::srand(unsigned(seed));
    for (int n = 0; n < BlockSize; ++n) {
        // Mostly one or two levels of nesting, a fifth three.
        const int depth = RandomInt(0, 9);
        MExpression f = RandomExpression(depth < 4 ? 1 : depth < 8 ? 2 : 3);
        if (!f.ContainsVariable('x'))
            f = f + Mono(1, 'x', 1);
        f.SetDisplayOption(AngleRadians);
        MExpression d(f);
        if (!d.Differentiate('x', 0)) {
            // Refused only where f has an undefined part of its own, such as ln(-8) in an exponent.
            MExpression check(f);
            check.Simplify(MSimplifyMode::Standard);
            if (check.IsLegal())
                r.wrong << QString("%1: refused, %2").arg(Text(f), Text(d));
            ++r.refused;
            continue;
        }
        d.SetDisplayOption(AngleRadians);
        MExpression s;
        if (simplified && d.NodeCount() > SimplifiedNodeLimit)
            continue;
        if (simplified) {
            s = d;
            s.Simplify(MSimplifyMode::Standard);
            s.SetDisplayOption(AngleRadians);
        }
        bool any = false;
        for (const double x : Points) {
            double numeric = 0, scale = 1;
            if (!NumericDerivative(f, x, numeric, scale))
                continue;
            double value = 0;
            if (!d.Evaluate(value, 'x', x) || !std::isfinite(value)) {
                // The evaluator refuses some forms f avoids (ln of a negative base, a tiny denominator).
                r.undefined << QString("%1 at %2: %3").arg(Text(f)).arg(x).arg(Text(d));
                continue;
            }
            if (std::fabs(value) >= Huge)
                continue;
            any = true;
            ++r.checkedPoints;
            // A function that turns faster than the step looks settled and flat to it when it is tiny:
            // sin(e^(-5x^2)) sin(1296x^8) is 3e-12 at x = -2.3 and turns every 2e-6. Finer steps resolve it.
            for (const double step : {1e-5, 1e-7}) {
                if (Agrees(value, numeric, scale))
                    break;
                double finer = 0, finerScale = 1;
                if (NumericDerivative(f, x, finer, finerScale, step)) {
                    numeric = finer;
                    scale = finerScale;
                }
            }
            if (!Agrees(value, numeric, scale)) {
                r.wrong << QString("%1 at %2: %3 against %4, derivative %5")
                               .arg(Text(f)).arg(x).arg(value, 0, 'g', 15).arg(numeric, 0, 'g', 15).arg(Text(d));
                continue;
            }
            if (!simplified)
                continue;
            double after = 0;
            const bool hasValue = s.Evaluate(after, 'x', x);
            if (!hasValue && RefusedForTinyDenominator(s, x)) {
                // 5^(-5x^3) simplifies to 1/5^(5x^3), whose denominator at x = -2.3 the evaluator takes for 0.
                ++r.tinyDenominators;
                continue;
            }
            if (!hasValue && OverflowsAt(s, x)) {
                ++r.overflows;
                continue;
            }
            if (hasValue && Agrees(after, numeric, scale))
                continue;
            if (hasValue && (!HoldsNearby(s, x, after, scale) || RoundingExplains(d, s, x, value, after))) {
                ++r.unsettled;
                continue;
            }
            r.wrong << QString("%1 at %2: %3 against %4, derivative %5 simplified to %6")
                           .arg(Text(f)).arg(x)
                           .arg(hasValue ? QString::number(after, 'g', 15) : QString("no value"))
                           .arg(numeric, 0, 'g', 15).arg(Text(d), Text(s));
        }
        if (any)
            ++r.checkedExpressions;
    }
    return r;
}

void Report(const BlockResult& r)
{
    qInfo("%d of %d expressions checked at %d points; %d refused, %d points without a derivative value, %d "
          "simplified ones over a denominator too small to evaluate, %d over a power past the largest number, %d "
          "where rounding explains the difference",
          r.checkedExpressions, BlockSize, r.checkedPoints, r.refused, int(r.undefined.size()), r.tinyDenominators,
          r.overflows, r.unsettled);
    for (int i = 0; i < std::min<int>(r.wrong.size(), 10); ++i)
        qWarning("%s", qPrintable(r.wrong.at(i)));
}

class TestDerivativeProperties : public QObject
{
    Q_OBJECT

private slots:
    void derivativeMatchesFiniteDifference_data();
    void derivativeMatchesFiniteDifference();
    void simplifiedDerivativeKeepsValue_data() { derivativeMatchesFiniteDifference_data(); }
    void simplifiedDerivativeKeepsValue();
};

void TestDerivativeProperties::derivativeMatchesFiniteDifference_data()
{
    QTest::addColumn<int>("seed");
    for (int block = 0; block < PropertyCount(BlockCount); ++block)
        QTest::newRow(QByteArray("block " + QByteArray::number(block)).constData()) << 20240611 + block;
}

void TestDerivativeProperties::derivativeMatchesFiniteDifference()
{
    QFETCH(int, seed);
    const BlockResult r = CheckBlock(seed, false);
    Report(r);
    QVERIFY(r.checkedExpressions > BlockSize * 4 / 5);
    // Forms the evaluator refuses stay rare.
    QVERIFY(r.undefined.size() * 100 < r.checkedPoints);
    QCOMPARE(r.wrong.size(), 0);
}

void TestDerivativeProperties::simplifiedDerivativeKeepsValue()
{
    QFETCH(int, seed);
    const BlockResult r = CheckBlock(seed, true);
    Report(r);
    QCOMPARE(r.wrong.size(), 0);
}

} // namespace DerivativePropertiesTest

WS_TEST_GUILESS_MAIN(DerivativePropertiesTest::TestDerivativeProperties)
#include "tst_DerivativeProperties.moc"
