// Tests of the random function builders: rational functions at a point against numeric limits,
// piecewise holes and split pieces, and fractional-power functions against numeric derivatives.
// Random results are checked as properties over fixed lists of seeds.
#include "TestMain.h"
#include "AnalysisChecks.h"
#include "SeededChecks.h"
#include "FractionalPowerFunctions.h"
#include "PiecewiseBuilders.h"
#include "RationalFunctions.h"

#include "MEquation.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MPiecewiseFunction.h"

#include "MExpression.h"
#include "MMathObject.h"

#include "CString.h"

#include "NumericChecks.h"
#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// Half(3) is 3/2, built by dividing two integer expressions and so not rounded to a decimal. The
// result is not simplified here; a test that needs the simplified form calls Simplify on it.
MExpression Half(int numerator)
{
    return MExpression(numerator) / MExpression(2);
}

double ValueAt(const MExpression& f, double x)
{
    // A failed evaluation gives NaN. Ordered comparisons with NaN are false, so a check such as
    // fabs(a - b) < 1e-9 fails instead of passing on a leftover number. The variable is fixed to
    // the letter x, so f has to be written in x.
    double v = NAN;
    return f.Evaluate(v, 'x', x) ? v : NAN;
}

// Calls body once per seed: 3, 104732, 209461 and so on. Odd and even seeds alternate, and the
// multiplier shares no factor with the lengths of the lists the tests index by seed % size, so
// consecutive seeds walk through a whole list.
template <class Body>
void ForFunctionSeeds(int baseCount, Body body)
{
    const int n = PropertyCount(baseCount);
    for (int i = 0; i < n; ++i) {
        const unsigned seed = 104729u * unsigned(i) + 3u;
        // Reseeding before each call makes a case depend on its own seed alone, so a failing seed
        // can be replayed without the ones before it. A failed QVERIFY in the body returns from
        // that call only, and the loop goes on.
        srand(seed);
        body(seed);
    }
}

// What a written limit says.
NumericLimit KindOfLimit(const MExpression& limit, double& value)
{
    // 1/0 simplified is the illegal node.
    if (!limit.IsLegal())
        return NumericLimit::None;
    // The infinities and 1/0 have no finite value to compare, so they are recognised by their
    // written form before any number is computed. For those results value is left as the caller
    // set it.
    MExpression plus(MTerm(3, 1, 1));
    MExpression minus = -plus;
    MExpression none = MExpression(1) / MExpression(0);
    // A builder may hand over its limit raw or simplified, so each of the three marks is also kept
    // in simplified form and both forms are accepted.
    MExpression plusS = plus, minusS = minus, noneS = none;
    plusS.Simplify(MSimplifyMode::Standard);
    minusS.Simplify(MSimplifyMode::Standard);
    noneS.Simplify(MSimplifyMode::Standard);
    if (limit.IsIdentical(plus) || limit.IsIdentical(plusS))
        return NumericLimit::PlusInfinity;
    if (limit.IsIdentical(minus) || limit.IsIdentical(minusS))
        return NumericLimit::MinusInfinity;
    if (limit.IsIdentical(none) || limit.IsIdentical(noneS))
        return NumericLimit::None;
    // Reached only for a limit that matches no mark. One that cannot be computed counts as no
    // limit, and value may then hold a number that is not finite, so callers read it only for the
    // Finite kind.
    value = ValueOf(limit);
    return std::isfinite(value) ? NumericLimit::Finite : NumericLimit::None;
}

const char* LimitName(NumericLimit kind)
{
    switch (kind) {
    case NumericLimit::Finite: return "finite";
    case NumericLimit::PlusInfinity: return "+inf";
    case NumericLimit::MinusInfinity: return "-inf";
    default: return "none";
    }
}

// The quotient of a function written as N/D or as -(N/D).
const MExpression* QuotientOf(const MExpression& f)
{
    // The search goes one level deep: f itself first, then its direct children, where the first
    // quotient wins. The pointer leads into f, so it must not be used after f is written again,
    // and it is null when neither level has a quotient.
    if (f.GetNodeType() == NodeQuotient)
        return &f;
    for (int i = 0; i < f.GetChildCount(); ++i) {
        if (f.GetChild(i)->GetNodeType() == NodeQuotient)
            return f.GetChild(i);
    }
    return nullptr;
}

// An integer polynomial has integer values at the integers.
bool HasIntegerValues(const MExpression& polynomial)
{
    // Seven points suffice to catch a half that was not cleared. A lone factor x - 3/2 gives -3/2
    // at 0 and is rejected, while 2x - 3 gives -3, -1, 1 at 0, 1, 2 and passes.
    for (int x = -3; x <= 3; ++x) {
        if (!IsWhole(ValueAt(polynomial, x)))
            return false;
    }
    return true;
}

// Agreement of a written limit with the numeric limit at x0 from the side (0 both).
QString CompareLimit(const MExpression& function, const MExpression& limit, double x0, int side)
{
    // An empty result means agreement; any other text describes the mismatch and goes straight
    // into the failure message. written is set only for finite limits, hence the starting value.
    double written = 0;
    const NumericLimit kind = KindOfLimit(limit, written);
    const RealFunction f = FunctionOf(function);
    const QString where = QString("%1 at %2 side %3, limit %4").arg(function.ToText().GetString()).arg(x0).arg(side).arg(limit.ToText().GetString());
    // "No limit" can be claimed only for both sides together. It is confirmed when the two
    // one-sided limits differ in kind or, if both are finite, by at least 1e-4. Two infinities of
    // the same sign count as agreeing, so the claim is then reported as a fault.
    if (kind == NumericLimit::None) {
        if (side != 0)
            return "no limit from one side: " + where;
        const NumericLimitResult left = OneSidedLimit(f, x0, -1);
        const NumericLimitResult right = OneSidedLimit(f, x0, 1);
        if (left.kind == right.kind && (left.kind != NumericLimit::Finite || std::fabs(left.value - right.value) < 1e-4))
            return "sides agree: " + where;
        return QString();
    }
    const NumericLimitResult numeric = side == 0 ? TwoSidedLimit(f, x0) : OneSidedLimit(f, x0, side);
    if (numeric.kind != kind)
        return QString("%1 numerically but %2: ").arg(LimitName(numeric.kind), LimitName(kind)) + where;
    // The tolerance is absolute for small limits and relative for large ones: a written 0.5 allows
    // 1e-4, a written 200 allows 0.02.
    if (kind == NumericLimit::Finite && std::fabs(numeric.value - written) > 1e-4 * std::fmax(1.0, std::fabs(written)))
        return QString("value %1: ").arg(numeric.value) + where;
    return QString();
}

// Points for the first argument: integers and halves near the origin.
const std::vector<MExpression>& FirstPoints()
{
    static const std::vector<MExpression> points = {MExpression(1), MExpression(-2), MExpression(3), Half(3),
                                                    Half(-5), Half(1), MExpression(-4), Half(7)};
    return points;
}

} // namespace

// The builders write their random function, and for rational functions the limit they claim,
// through pointer arguments. The tests then recompute the claimed property from the function
// itself, numerically or by reading its nodes, so they do not depend on which function was drawn.
class tst_RandomFunctions : public QObject
{
    Q_OBJECT

private slots:
    // ---- rational functions at a point
    void rationalLimitsAgreeWithNumericLimits_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind <= 10; ++kind)
            QTest::newRow(qPrintable(QString("kind %1").arg(kind))) << kind;
    }
    void rationalLimitsAgreeWithNumericLimits()
    {
        QFETCH(int, kind);
        // Counts seeds, not sides: it moves on once per body call, so all three sides of a seed
        // share the same a and b.
        int index = 0;
        ForFunctionSeeds(24, [&](unsigned seed) {
            const MExpression a = FirstPoints()[size_t(index++) % FirstPoints().size()];
            // b: an integer away from a (a coefficient, not a point, for kinds 7 and 8).
            const double va = ValueOf(a);
            // index has already been raised by the line that picks a. The first seed therefore has
            // a = 1, index = 1 and b = 1 + 2 - 5 = -2; the second has a = -2, index = 2 and b = 0.
            // The result is floor(a) + 2 or floor(a) - 3, which never equals a, even when a is a
            // half.
            MExpression b(int(std::floor(va)) + 2 - 5 * (index % 2));
            for (int side = -1; side <= 1; ++side) {
                MExpression f, limit;
                // The builder takes pointers to non-const expressions, so it gets fresh copies for
                // each side. The generator is not reseeded between sides, so the three calls can
                // draw different functions.
                MExpression x = X(), pa = a, pb = b;
                RandomRationalFunctionAtPoint(kind, &x, &pa, &pb, &f, side, 0, &limit);
                const MExpression* q = QuotientOf(f);
                QVERIFY2(q, f.ToText().GetString());
                // Kind 8 reads a as a coefficient (a^2), not as a point.
                if (kind != 8) {
                    QVERIFY2(HasIntegerValues(*q->GetChild(0)) && HasIntegerValues(*q->GetChild(1)),
                             f.ToText().GetString());
                }
                QString fault;
                if (kind == 4 || kind == 9) {
                    // Starting from NaN makes the test for 0 depend on KindOfLimit having really
                    // written a value. For these two kinds the limit is taken at infinity, so it
                    // is checked towards both ends instead of at a.
                    double written = NAN;
                    QVERIFY(KindOfLimit(limit, written) == NumericLimit::Finite && written == 0);
                    for (int sign : {-1, 1}) {
                        const NumericLimitResult r = LimitAtInfinity(FunctionOf(f), sign);
                        QVERIFY2(r.kind == NumericLimit::Finite && std::fabs(r.value) < 1e-3, f.ToText().GetString());
                    }
                } else if (kind == 8) {
                    // Only the claim of having no limit is checked here; a is a coefficient, so
                    // there is no point to approach numerically.
                    double written = 0;
                    QVERIFY(KindOfLimit(limit, written) == NumericLimit::None);
                } else if (kind == 2) {
                    // Kind 2 has its limit at the second point, and it is compared as a two-sided
                    // limit whatever side the builder was given.
                    fault = CompareLimit(f, limit, ValueOf(b), 0);
                } else {
                    // Kinds without side rules answer for both sides of a hole or with no limit.
                    fault = CompareLimit(f, limit, va, (kind == 1) ? 0 : side);
                }
                QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1: ").arg(seed) + fault));
            }
        });
    }

    void secondPointOfTheHoleTemplate()
    {
        ForFunctionSeeds(30, [&](unsigned seed) {
            // With a = 3/2 and a seed divisible by 3, b is Half(3 + 5) = 4, that is a + 5/2; with
            // a = 1 it is 7/2. Other seeds give floor(a) - 2, such as -5 for a = -5/2. Either way
            // b differs from a, so the two points stay apart.
            const MExpression a = FirstPoints()[seed % FirstPoints().size()];
            // The second point may be a half too: its factor is 2 like the first point's.
            const MExpression b = seed % 3 == 0 ? Half(int(std::lround(ValueOf(a) * 2)) + 5)
                                                : MExpression(int(std::floor(ValueOf(a))) - 2);
            for (int side = -1; side <= 1; ++side) {
                MExpression f, limit;
                MExpression x = X(), pa = a, pb = b;
                // The argument after side selects the point whose limit is returned: 1 for the
                // second point b, 0 for the first point a.
                RandomRationalFunctionAtPoint(0, &x, &pa, &pb, &f, side, 1, &limit);
                const MExpression* q = QuotientOf(f);
                QVERIFY(q && HasIntegerValues(*q->GetChild(0)) && HasIntegerValues(*q->GetChild(1)));
                const QString fault = CompareLimit(f, limit, ValueOf(b), side);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
                // The hole at a is still there, with its one limit.
                MExpression atA;
                // f is passed as output again, so atA has to be compared with the function of this
                // same call. The earlier limit belongs to the earlier f and is not used from here
                // on.
                RandomRationalFunctionAtPoint(0, &x, &pa, &pb, &f, side, 0, &atA);
                const QString holeFault = CompareLimit(f, atA, ValueOf(a), side);
                QVERIFY2(holeFault.isEmpty(), qPrintable(holeFault));
            }
        });
    }

    // The topics halve a point and simplify it before they pass it on (-5/2 may come out as a negated
    // quotient or a term): every linear factor on it still gets its factor 2.
    void simplifiedHalvesKeepIntegerCoefficients_data()
    {
        QTest::addColumn<int>("kind");
        // The kinds left out are those whose limit is not compared at a in the general test: 2 is
        // compared at b, 4 and 9 at infinity, and 8 only has to claim no limit.
        for (int kind : {0, 1, 3, 5, 6, 7, 10})
            QTest::newRow(qPrintable(QString("kind %1").arg(kind))) << kind;
    }
    void simplifiedHalvesKeepIntegerCoefficients()
    {
        QFETCH(int, kind);
        int index = 0;
        ForFunctionSeeds(14, [&](unsigned seed) {
            const int numerator = 2 * (index++ % 8) - 7;  // -7, -5, ..., 7
            MExpression a = Half(numerator);
            a.Simplify(MSimplifyMode::Standard);
            const double va = ValueOf(a);
            // Simplifying may change the form but not the value. A half is exact in binary, so va
            // can serve as the limit point without rounding.
            QCOMPARE(va, numerator / 2.0);
            // For a = -7/2 the floor is -4, so b is -1 for an odd seed and -6 for an even one. An
            // integer can never coincide with a half, so the two points are distinct.
            const MExpression b(int(std::floor(va)) + (seed % 2 ? 3 : -2));
            for (int side : {-1, 0, 1}) {
                MExpression f, limit;
                MExpression x = X(), pa = a, pb = b;
                RandomRationalFunctionAtPoint(kind, &x, &pa, &pb, &f, side, 0, &limit);
                const MExpression* q = QuotientOf(f);
                QVERIFY2(q && HasIntegerValues(*q->GetChild(0)) && HasIntegerValues(*q->GetChild(1)),
                         f.ToText().GetString());
                const QString fault = CompareLimit(f, limit, va, kind == 1 ? 0 : side);
                QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1: ").arg(seed) + fault));
            }
        });
    }

    void rationalExamples()
    {
        srand(3);
        MExpression x = X(), a(1), b(3), f, limit;
        RandomRationalFunctionAtPoint(0, &x, &a, &b, &f, 0, 0, &limit);
        // The size fits 1/|a - b|: |1 - 3| = 2 gives 0.5, and the next example with 3/2 and -1
        // gives 1/2.5 = 0.4. The inner fabs accepts either sign of the drawn function.
        QVERIFY(std::fabs(std::fabs(ValueOf(limit)) - 0.5) < 1e-12);

        MExpression half = Half(3), minusOne(-1);
        RandomRationalFunctionAtPoint(0, &x, &half, &minusOne, &f, 0, 0, &limit);
        const MExpression* q = QuotientOf(f);
        // Two values fix a linear numerator: -3 at 0 and -1 at 1 belong to 2x - 3, the factor for
        // the point 3/2 with its half cleared.
        QVERIFY(q && ValueAt(*q->GetChild(0), 0) == -3 && ValueAt(*q->GetChild(0), 1) == -1);
        QVERIFY(std::fabs(std::fabs(ValueOf(limit)) - 0.4) < 1e-12);

        MExpression four(4), one(1);
        RandomRationalFunctionAtPoint(2, &x, &four, &one, &f, 1, 0, &limit);
        double v = 0;
        QVERIFY(KindOfLimit(limit, v) == NumericLimit::MinusInfinity);

        MExpression two(2), minusThree(-3);
        RandomRationalFunctionAtPoint(7, &x, &two, &minusThree, &f, -1, 0, &limit);
        QVERIFY(KindOfLimit(limit, v) == NumericLimit::PlusInfinity);

        MExpression minusFiveHalves = Half(-5);
        RandomRationalFunctionAtPoint(10, &x, &minusFiveHalves, &b, &f, 1, 0, &limit);
        q = QuotientOf(f);
        // For a linear denominator, 10 at 0 and 14 at 1 mean 4x + 10, whose zero is -5/2. In the
        // next example -1 and 1 mean 2x - 1, whose zero is 1/2.
        QVERIFY(q && ValueAt(*q->GetChild(1), 0) == 10 && ValueAt(*q->GetChild(1), 1) == 14);
        MExpression oneHalf = Half(1);
        RandomRationalFunctionAtPoint(10, &x, &oneHalf, &b, &f, 1, 0, &limit);
        q = QuotientOf(f);
        QVERIFY(q && ValueAt(*q->GetChild(1), 0) == -1 && ValueAt(*q->GetChild(1), 1) == 1);
    }

    void rationalFunctionsWithoutPoles()
    {
        // Equal points in kind 2 and a zero in kind 7 remove the pole the sign rules speak of.
        MExpression x = X(), f, limit;
        MExpression two(2), zero(0), five(5);
        // No particular limit is demanded here. Whatever the builder claims for such a degenerate
        // input, finite, infinite or none, has to agree with the numeric behaviour of the function
        // it wrote.
        RandomRationalFunctionAtPoint(2, &x, &two, &two, &f, 0, 0, &limit);
        QVERIFY2(CompareLimit(f, limit, 2, 0).isEmpty(), qPrintable(CompareLimit(f, limit, 2, 0)));
        RandomRationalFunctionAtPoint(7, &x, &zero, &five, &f, 0, 0, &limit);
        QVERIFY2(CompareLimit(f, limit, 0, 0).isEmpty(), qPrintable(CompareLimit(f, limit, 0, 0)));
        RandomRationalFunctionAtPoint(7, &x, &two, &zero, &f, 1, 0, &limit);
        QVERIFY2(CompareLimit(f, limit, 2, 1).isEmpty(), qPrintable(CompareLimit(f, limit, 2, 1)));
    }

    void rationalFunctionWithoutLimitAndUnknownKinds()
    {
        MExpression x = X(), a(1), b(-2), f;
        RandomRationalFunction(5, &x, &a, &b, &f);
        QVERIFY(QuotientOf(f));
        for (int kind : {-1, 11, 999}) {
            // On entry limit is a legal 7 and f still holds a legal function from before, so an
            // unknown kind may leave both alone or write something legal. The values -1 and 11 lie
            // just outside the kinds 0 to 10.
            MExpression limit(7);
            RandomRationalFunctionAtPoint(kind, &x, &a, &b, &f, 0, 0, &limit);
            QVERIFY(f.IsLegal() && limit.IsLegal());
        }
    }

    // ---- piecewise functions
    void holeFunctions()
    {
        // The far points 60, -81/2 and 2000 matter for the bound on g below: the first piece must
        // stay within 4 in size at the hole even when the hole lies at 2000.
        const std::vector<MExpression> points = {MExpression(0), MExpression(2), Half(-3), MExpression(-1),
                                                 MExpression(60), Half(-81), MExpression(2000)};
        ForFunctionSeeds(40, [&](unsigned seed) {
            const MExpression a = points[seed % points.size()];
            const double va = ValueOf(a);
            for (int fill = 0; fill <= 1; ++fill) {
                MPiecewiseFunction f;
                MExpression x = X(), pa = a;
                PiecewiseHoleFunction(&x, &pa, &f, fill);
                QCOMPARE(f.GetPieceCount(), 2);
                // The order of the pieces is part of the contract: piece 0 holds away from the
                // point and piece 1 at it. Both getters may return null for another kind of
                // condition, so the pointers are tested before use.
                const MInequality* away = f.GetCondition(0)->GetSingleInequality();
                const MEquation* at = f.GetCondition(1)->GetSingleEquation();
                QVERIFY(away && away->GetRelation() == RelationNotEqual && away->GetRight().IsEqual(a));
                QVERIFY(at && at->GetLeft().IsEqual(X()) && at->GetRight().IsEqual(a));
                // The formula of the first piece is evaluated at the hole itself, although its
                // condition excludes that point. This gives the value that would fill the hole.
                const double g = ValueAt(*f.GetPiece(0), va);
                const double c = ValueOf(*f.GetPiece(1));
                QVERIFY2(std::fabs(g) <= 4, qPrintable(QString("seed %1: %2").arg(seed).arg(g)));
                if (fill) {
                    QVERIFY(std::fabs(g - c) < 1e-9);
                    QVERIFY(f.IsContinuousAt(a, X()));
                } else {
                    QVERIFY(IsWhole(c) && c >= -5 && c <= 5);
                    // The value at the point must miss the limit visibly. For g = 2.5 a value c =
                    // 1 is fine, with a jump of 1.5, but 2 and 3 are not, with a jump of 0.5.
                    QVERIFY2(std::fabs(g - c) >= 1 && std::fabs(g - c) <= 5, qPrintable(QString("%1 %2").arg(g).arg(c)));
                    MExpression value;
                    QVERIFY(f.Evaluate(a, X(), value) && std::fabs(ValueOf(value) - c) < 1e-12);
                }
                // Beside the point the function is the first piece, whose limit is g(a).
                const NumericLimitResult left = OneSidedLimit(FunctionOf(*f.GetPiece(0)), va, -1);
                QVERIFY(left.kind == NumericLimit::Finite && std::fabs(left.value - g) < 1e-4);
            }
        });
    }

    void oscillatingAtZero()
    {
        std::set<int> kinds;
        ForFunctionSeeds(30, [&](unsigned) {
            MPiecewiseFunction f;
            MExpression x = X();
            PiecewiseOscillatingAtZero(&x, &f);
            QCOMPARE(f.GetPieceCount(), 2);
            MExpression value;
            QVERIFY(f.Evaluate(MExpression(0), X(), value) && value.EqualsInteger(0));
            const MExpression& first = *f.GetPiece(0);
            QCOMPARE(first.GetAngleUnit(), int32_t(AngleRadians));
            // A piece with a sine counts as 1, one with only a cosine as 2 and one with neither as
            // 0. The comparison after the loop demands that both 1 and 2 turn up and that 0 never
            // does.
            kinds.insert(first.ContainsNodeType(NodeSin) ? 1 : first.ContainsNodeType(NodeCos) ? 2 : 0);
            // x sin(1/x) at 1/pi (radians) is 0; |f(x)| <= |x| everywhere.
            const double near = ValueAt(first, 0.01);
            QVERIFY(std::isfinite(near) && std::fabs(near) <= 0.01 + 1e-12);
            QVERIFY(f.IsContinuousAt(MExpression(0), X()));
        });
        QCOMPARE(kinds, (std::set<int>{1, 2}));
    }

    void splitLinearPieces()
    {
        // Each pair is a point p and a split c. The pieces have to meet at c, and at p their
        // absolute values have to differ, which is impossible when p equals c.
        const std::vector<std::pair<double, double>> pairs = {{1, 1}, {-2, -2}, {0, 1}, {2, -1}, {1.5, 0}, {-0.5, 3}};
        ForFunctionSeeds(40, [&](unsigned seed) {
            const auto& pc = pairs[seed % pairs.size()];
            MExpression x = X(), p(pc.first), c(pc.second), one, two;
            RandomLinearPieces(&x, &p, &c, &one, &two);
            QVERIFY(one.IsNotEqual(two));
            QVERIFY(std::fabs(ValueAt(one, pc.second) - ValueAt(two, pc.second)) < 1e-9);
            const double y1 = std::fabs(ValueAt(one, pc.first)), y2 = std::fabs(ValueAt(two, pc.first));
            // At p = c the pieces meet, so the sizes must be equal. Elsewhere sizes are compared
            // and not signed values, so 2 and -2 would not count as different.
            if (pc.first == pc.second)
                QVERIFY(std::fabs(y1 - y2) < 1e-9);
            else
                QVERIFY2(std::fabs(y1 - y2) >= 0.9, qPrintable(QString("%1 %2").arg(y1).arg(y2)));
        });
    }

    void splitQuadraticAndLinearPieces()
    {
        const std::vector<std::pair<double, double>> pairs = {{1, 1}, {-2, -2}, {0, 1}, {2, -1}, {1, 2}, {-1, 0}};
        ForFunctionSeeds(40, [&](unsigned seed) {
            const auto& pc = pairs[seed % pairs.size()];
            const double vp = pc.first, vc = pc.second;
            MExpression x = X(), p{int(vp)}, c{int(vc)}, one, two;
            RandomQuadraticAndLinearPieces(&x, &p, &c, &one, &two);
            // The curved piece has a non-zero second difference.
            auto curvature = [](const MExpression& e) { return ValueAt(e, 1) - 2 * ValueAt(e, 0) + ValueAt(e, -1); };
            const bool lineFirst = std::fabs(curvature(one)) < 1e-9;
            const MExpression& line = lineFirst ? one : two;
            const MExpression& quadratic = lineFirst ? two : one;
            // The second difference of k x^2 + m x + n is 2k, so a size of 2 means a leading
            // coefficient of 1 or -1. The line gives 0, which is how the two pieces are told
            // apart.
            QVERIFY(std::fabs(std::fabs(curvature(quadratic)) - 2) < 1e-9);
            QVERIFY(std::fabs(ValueAt(line, vc) - ValueAt(quadratic, vc)) < 1e-9);
            const double yc = ValueAt(quadratic, vc);
            // The line comes first for every c > 0, and for c = 0 if the meeting value is not
            // negative. For c = -2, or for c = 0 with a value of -1, the quadratic comes first.
            QCOMPARE(lineFirst, (vc >= 0 && yc >= 0) || (vc > 0 && yc < 0));
            const double slope = ValueAt(line, 1) - ValueAt(line, 0);
            // The slope has the sign of a line from the origin to the meeting point: c = 1 with
            // value -3 must not rise, c = -2 with value -3 must not fall.
            const bool negated = (vc > 0 && yc < 0) || (vc < 0 && yc >= 0);
            QVERIFY(negated ? slope <= 0 : slope >= 0);
            const double y1 = std::fabs(ValueAt(one, vp)), y2 = std::fabs(ValueAt(two, vp));
            QVERIFY(y1 <= 7 && y2 <= 7);
            if (vp != vc)
                QVERIFY(std::fabs(y1 - y2) >= 0.9);
        });
        // Far from the origin no draw fits; the call still returns two pieces.
        MExpression x = X(), p(500), c(500), one, two;
        RandomQuadraticAndLinearPieces(&x, &p, &c, &one, &two);
        QVERIFY(one.IsLegal() && two.IsLegal());
        MExpression q(-300), r(200);
        RandomLinearPieces(&x, &q, &r, &one, &two);
        QVERIFY(one.IsNotEqual(two));
    }

    // ---- fractional-power functions
    void oddRootsOfNegativeNumbersAreReal()
    {
        // The real odd root is required: (-8)^(1/3) is -2, its square 4 and its fourth power 16.
        // The tests of the fractional-power functions sample on both sides of their zeros and need
        // values there.
        QCOMPARE(ValueOf(Expr("(-8)^(1/3)")), -2.0);
        QVERIFY(std::fabs(ValueOf(Expr("(-8)^(2/3)")) - 4) < 1e-12);
        QVERIFY(std::fabs(ValueOf(Expr("(-8)^(4/3)")) - 16) < 1e-12);
        MExpression f;
        MExpression x = X();
        srand(1);
        RandomFractionalPowerFunction(&x, &f, 1, 0);
        for (double at : {-20.0, -7.5, 7.5, 20.0})
            QVERIFY2(std::isfinite(ValueAt(f, at)), f.ToText().GetString());
    }

    void criticalNumbersAreTheTemplatePoints()
    {
        int twoApart = 0, fourApart = 0, three = 0;
        std::set<int> shifts;
        const int n = PropertyCount(150);
        ForFunctionSeeds(150, [&](unsigned seed) {
            const int noShift = seed % 2;
            MExpression f;
            MExpression x = X();
            RandomFractionalPowerFunction(&x, &f, noShift, 0);
            const RealFunction fn = FunctionOf(f);
            std::vector<double> critical;
            // The sweep covers -9 to 9 in steps of 0.25, which are exact in binary, so integer
            // points are hit exactly. A point is flagged when its derivative cannot be found, is
            // nearly zero or is very steep.
            for (int i = -36; i <= 36; ++i) {
                const double at = i * 0.25;
                double d = 0;
                const bool flagged = !CentralDerivative(fn, at, 1e-6, d) || std::fabs(d) < 1e-3 || std::fabs(d) > 1e3;
                if (flagged)
                    critical.push_back(at);
            }
            const QString text = QString("seed %1: %2").arg(seed).arg(f.ToText().GetString());
            QVERIFY2(critical.size() == 2 || critical.size() == 3, qPrintable(text));
            for (double c : critical)
                QVERIFY2(IsWhole(c), qPrintable(text));
            // The sweep runs upwards, so critical is sorted and its ends give the span. The size
            // check above guarantees that front and back exist.
            const double span = critical.back() - critical.front();
            if (critical.size() == 3) {
                QVERIFY2(critical[1] - critical[0] == 2 && span == 4, qPrintable(text));
                ++three;
            } else {
                QVERIFY2(span == 2 || span == 4, qPrintable(text));
                (span == 2 ? twoApart : fourApart) += 1;
            }
            // Where u = 0 every power vanishes: the value there is the vertical shift.
            bool shiftFound = false;
            for (double c : critical) {
                const double v = ValueAt(f, c);
                if (IsWhole(v) && std::fabs(v) <= 2 && (!noShift || std::fabs(v) < 1e-9)) {
                    shiftFound = true;
                    if (!noShift)
                        shifts.insert(int(std::lround(v)));
                }
            }
            QVERIFY2(shiftFound, qPrintable(text));
        });
        // The expected shares 0.17, 0.31 and 0.52 add up to 1. With n = 150 the first band is 25.5
        // plus or minus 13.5, so counts from 13 to 38 pass. The bands scale with n, which comes
        // from the same PropertyCount call as the loop.
        QVERIFY2(std::abs(twoApart - n * 0.17) < n * 0.09, qPrintable(QString::number(twoApart)));
        QVERIFY2(std::abs(fourApart - n * 0.31) < n * 0.11, qPrintable(QString::number(fourApart)));
        QVERIFY2(std::abs(three - n * 0.52) < n * 0.12, qPrintable(QString::number(three)));
        QCOMPARE(shifts, (std::set<int>{-2, -1, 0, 1, 2}));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc code has to be included at the
// end of that same file, after the class is complete.
WS_TEST_MAIN(tst_RandomFunctions)
#include "tst_RandomFunctions.moc"
