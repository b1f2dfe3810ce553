// RationalFunctions: the eleven templates of rational functions at a point and their limits.
#include "RationalFunctions.h"

#include "AnalysisItems.h"

#include "RedrawLimit.h"

#include "MExpression.h"
#include "MLogFile.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"

#include <cmath>
#include <utility>

namespace {

using analysis::Infinity;
using analysis::MinusInfinity;

// The quotient 1/0 that stands for a limit that does not exist.
MExpression NoLimit()
{
    return MExpression(1) / MExpression(0);
}

bool IsNoLimit(const MExpression& e)
{
    return e.GetNodeType() == NodeQuotient && e.GetChild(0)->EqualsInteger(1) && e.GetChild(1)->EqualsInteger(0);
}

double RationalValueOf(const MExpression& e)
{
    double v = 0;
    return MExpression(e).Evaluate(v, 0, 0) ? v : 0;
}

bool RationalSameValue(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

// A half such as 3/2: a quotient, or a constant leaf, that is not an integer.
bool IsHalf(const MExpression& p)
{
    if (p.IsInteger())
        return false;
    return p.GetNodeType() == NodeQuotient
           || (p.GetNodeType() == NodeTerm && p.CountVariables(false, false) == 0);
}

// x - p, or 2(x - p) for a half p.
MExpression LinearFactor(const MExpression& x, const MExpression& p)
{
    return IsHalf(p) ? MExpression(2) * (x - p) : x - p;
}


// The one-sided limits at a pole, from the sign of the function just beside the point: +-infinity, or
// for both sides with different signs (or no value) the no-limit marker.
MExpression InfinityBeside(const MExpression& f, const MExpression& x, const MExpression& point, int side)
{
    const char letter = x.SoleVariable();
    const double p = RationalValueOf(point);
    const double delta = 1e-6;
    auto signAt = [&](int s) {
        double v = 0;
        if (!f.Evaluate(v, letter, p + s * delta) || !std::isfinite(v) || v == 0)
            return 0;
        return v > 0 ? 1 : -1;
    };
    int sign = 0;
    if (side != 0) {
        sign = signAt(side > 0 ? 1 : -1);
    } else {
        const int left = signAt(-1);
        sign = left == signAt(1) ? left : 0;
    }
    if (sign == 0)
        return NoLimit();
    return sign > 0 ? Infinity() : MinusInfinity();
}

// -infinity from the left and +infinity from the right when rising is set, the other way otherwise;
// no limit from both sides.
MExpression SidedInfinity(int side, bool rising)
{
    if (side == 0)
        return NoLimit();
    return (side > 0) == rising ? Infinity() : MinusInfinity();
}

// An integer of [low, high] whose value differs from both points (bounded; the first such integer
// when the draws find none).
int DrawAwayFrom(int low, int high, double a, double b)
{
    auto fits = [&](int c) { return !RationalSameValue(c, a) && !RationalSameValue(c, b); };
    for (int tries = 0; tries < RedrawLimit; ++tries) {
        const int c = RandomInt(low, high);
        if (fits(c))
            return c;
    }
    WarnRedrawLimit("RandomRationalFunctionAtPoint");
    for (int c = low; c <= high; ++c) {
        if (fits(c))
            return c;
    }
    return high + 1;
}

} // namespace

void RandomRationalFunctionAtPoint(int kind, MExpression* x, MExpression* a, MExpression* b, MExpression* out,
                                   int side, int selector, MExpression* limit)
{
    const MExpression& X = *x;
    const MExpression A = *a;
    const MExpression B = *b;
    const double va = RationalValueOf(A);
    const double vb = RationalValueOf(B);
    const MExpression x2 = X ^ MExpression(2);

    MExpression n, d, l;
    bool simplifyParts = true;
    bool negatable = false;
    bool simplifyLimit = true;
    bool atSecondPoint = false;
    switch (kind) {
    case 0:
        n = LinearFactor(X, A);
        d = LinearFactor(X, A) * LinearFactor(X, B);
        l = MExpression(1) / LinearFactor(X, B);
        l.ReplaceSubexpression(X, A);
        atSecondPoint = selector == 1;
        negatable = true;
        break;
    case 1: {
        const int c = DrawAwayFrom(-8, 8, va, vb);
        n = X - MExpression(c);
        d = LinearFactor(X, A) * LinearFactor(X, B);
        l = NoLimit();
        atSecondPoint = selector == 1;
        break;
    }
    case 2:
        n = LinearFactor(X, A);
        d = LinearFactor(X, B) * LinearFactor(X, B);
        // The same points give 1/(x - a): no limit, where the sign rule alone would say -infinity.
        l = RationalSameValue(va, vb) ? NoLimit() : vb > va ? Infinity() : MinusInfinity();
        simplifyLimit = false;
        break;
    case 3: {
        const int c = DrawAwayFrom(-4, 4, va, va);
        n = LinearFactor(X, A) * (X - MExpression(c));
        d = LinearFactor(X, A);
        l = X - MExpression(c);
        l.ReplaceSubexpression(X, A);
        negatable = true;
        break;
    }
    case 4: {
        const int k = RandomInt(-3, 3);
        const int m = RandomInt(-1, 1, true);
        n = MExpression(m) * X + MExpression(k);
        n.Simplify(MSimplifyMode::Divided);
        if (PercentChance(33))
            d = x2 + X + MExpression(1);
        else if (PercentChance(50))
            d = x2 + MExpression(2) * X + MExpression(2);
        else
            d = MExpression(2) * x2 + MExpression(2) * X + MExpression(1);
        l = MExpression(0);
        // The denominator stays as built.
        simplifyParts = false;
        simplifyLimit = false;
        break;
    }
    case 5:
        n = MExpression(RandomInt(1, 3));
        d = LinearFactor(X, A);
        l = SidedInfinity(side, true);
        negatable = true;
        break;
    case 6:
        n = MExpression(RandomInt(1, 3));
        d = IsHalf(A) ? ((MExpression(2) * (X - A)) * MExpression(2)) * (X + A) : (X - A) * (X + A);
        l = side == 0 ? NoLimit() : RationalSameValue(va, 0) ? Infinity() : SidedInfinity(side, va > 0);
        negatable = true;
        break;
    case 7:
        n = B * X;
        d = LinearFactor(X, A);
        // With a = 0 the function is b·x/x and with b = 0 it is 0: no pole at a.
        if (RationalSameValue(va, 0) || RationalSameValue(vb, 0))
            l = RationalSameValue(va, 0) ? B : MExpression(0);
        else
            l = SidedInfinity(side, (va < 0) == (vb < 0));
        break;
    case 8:
        n = B * x2;
        d = PercentChance(50) ? x2 + (A ^ MExpression(2)) : x2 - (A ^ MExpression(2));
        l = NoLimit();
        break;
    case 9:
        if (PercentChance(50)) {
            const int c = RandomInt(1, 5);
            n = MExpression(RandomInt(-5, 5, true)) * MExpression(c);
            d = x2 + MExpression(c);
        } else {
            const int r = RandomInt(2, 5);
            const int m = RandomInt(-1, 1, true);
            n = (MExpression(m) * MExpression(r * r)) * X;
            d = x2 + MExpression(r * r);
        }
        l = MExpression(0);
        simplifyLimit = false;
        break;
    case 10: {
        n = x2;
        MExpression size;
        if (IsHalf(A)) {
            const int t = static_cast<int>(va);
            Abs(size, MExpression(t == 0 ? 1 : t));
            d = (size * MExpression(2)) * (X - A);
        } else {
            Abs(size, A);
            d = size * (X - A);
        }
        l = SidedInfinity(side, true);
        negatable = true;
        break;
    }
    default:
        MLogFile::Current()->log(2, "RandomRationalFunctionAtPoint: unknown kind %i", kind);
        n = MExpression(0);
        d = MExpression(1);
        l = MExpression(0);
        simplifyParts = false;
        break;
    }
    if (simplifyParts) {
        n.Simplify(MSimplifyMode::Divided);
        d.Simplify(MSimplifyMode::Divided);
    }
    MExpression f = n / d;
    if (atSecondPoint)
        l = InfinityBeside(f, X, B, side);
    if (negatable && PercentChance(50)) {
        f = -f;
        // A limit that does not exist stays the marker.
        if (!IsNoLimit(l))
            l = -l;
    }
    if (simplifyLimit)
        l.Simplify(MSimplifyMode::Standard);
    *out = std::move(f);
    *limit = std::move(l);
}

void RandomRationalFunction(int kind, MExpression* x, MExpression* a, MExpression* b, MExpression* out)
{
    MExpression scratch;
    RandomRationalFunctionAtPoint(kind, x, a, b, out, 0, 0, &scratch);
}
