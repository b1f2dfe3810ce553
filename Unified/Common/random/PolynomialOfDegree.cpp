// PolynomialOfDegree: shapes of degree 2 to 5 and the critical-point window test.
#include "PolynomialOfDegree.h"

#include "CriticalPoints.h"
#include "RedrawLimit.h"

#include "MSolutionSet.h"

#include "MExpression.h"
#include "RandomNumbers.h"

#include <cstdlib>
#include <utility>

namespace {

MExpression DegreeLeaf(int n)
{
    return MExpression(n);
}

MExpression Power(const MExpression& x, int n)
{
    return x ^ DegreeLeaf(n);
}

// Variants 1, 2 and 4 or 5 fix the factor at 1, 2 and 1/2; the others take each with about a
// third, since the 50 % applies to the 67 % left over. The vertex of the base is at the origin, so
// the shift puts it at (h, k), and variant 3 keeps it on the x-axis.
MExpression Degree2(const MExpression& x, int variant)
{
    const MExpression x2 = Power(x, 2);
    MExpression base;
    if (variant == 1)
        base = x2;
    else if (variant == 2)
        base = DegreeLeaf(2) * x2;
    else if (variant == 4 || variant == 5)
        base = x2 / DegreeLeaf(2);
    else if (PercentChance(33))
        base = x2;
    else if (PercentChance(50))
        base = DegreeLeaf(2) * x2;
    else
        base = x2 / DegreeLeaf(2);
    const int h = RandomInt(-4, 4);
    const int k = variant == 3 ? 0 : RandomInt(-6, 2);
    return base.ShiftedCopy(h, k);
}

// x²(x − n) moved so that both extrema stay near the window.
MExpression Degree3Shifted(const MExpression& x)
{
    // The extrema of x²(x − n) are at x = 0 with value 0 and at x = 2n/3 with value −4n³/27. The
    // ranges of k follow that depth: n = 3 has its minimum −4 at x = 2, but n = 4 reaches about
    // −9.5, so k is then at least 2.
    const int n = RandomInt(1, 4);
    const MExpression base = Power(x, 2) * (x - DegreeLeaf(n));
    int k = 0, h = 0;
    if (n <= 2) {
        k = RandomInt(-4, 4);
        h = RandomInt(-4, 4);
    } else if (n == 3) {
        k = RandomInt(-3, 6);
        h = RandomInt(-4, 4);
    } else {
        k = RandomInt(2, 7);
        h = RandomInt(-6, 2);
    }
    // The drawn h survives in only 30 % of the cases; otherwise the extremum at x = 0 stays on the
    // y-axis.
    if (PercentChance(70))
        h = 0;
    return base.ShiftedCopy(h, k);
}

// x³ ± s·x² + c·x, scaled; the window test follows.
MExpression Degree3Scaled(const MExpression& x)
{
    const int m = RandomInt(1, 6);
    // m = 1 to 3 subtracts s = m and m = 4 to 6 adds s = m − 3, so m = 5 gives x³ + 2x².
    const int s = m <= 3 ? m : m - 3;
    const int cLow[] = {-9, -6, -5};
    const int cHigh[] = {0, 1, 2};
    // The derivative 3x² ± 2s·x + c has two real zeros only while c < s²/3. The upper ends 0, 1
    // and 2 are the largest integers below 1/3, 4/3 and 3, so each cubic has two extrema; raising
    // them could lose these.
    const int c = RandomInt(cLow[s - 1], cHigh[s - 1]);
    const MExpression quadratic = DegreeLeaf(s) * Power(x, 2);
    const MExpression cubic = m <= 3 ? Power(x, 3) - quadratic : Power(x, 3) + quadratic;
    const MExpression base = cubic + DegreeLeaf(c) * x;
    // Each chance applies to what the earlier ones left, so the four factors and the unscaled
    // cubic all come out at about 20 %.
    if (PercentChance(20))
        return base / DegreeLeaf(3);
    if (PercentChance(25))
        return base / DegreeLeaf(6);
    if (PercentChance(33))
        return base / DegreeLeaf(12);
    if (PercentChance(50))
        return DegreeLeaf(2) * base;
    return base;
}

MExpression Degree4Scaled(const MExpression& x, int variant)
{
    MExpression f;
    // The first form has its minima at ±√a with value 0, the second at ±√(b/2) with value −b²/4.
    // Both can involve roots.
    if (PercentChance(50)) {
        const int a = RandomInt(1, 2);
        f = Power(Power(x, 2) - DegreeLeaf(a), 2);
    } else {
        const int b = RandomInt(1, variant == 3 ? 5 : 4);
        f = Power(x, 4) - DegreeLeaf(b) * Power(x, 2);
    }
    if (variant == 3) {
        if (PercentChance(17))
            f = f / DegreeLeaf(2);
        else if (PercentChance(33))
            f = f / DegreeLeaf(4);
        else if (PercentChance(50))
            f = f / DegreeLeaf(8);
    } else if (PercentChance(50)) {
        f = f / DegreeLeaf(2);
    }
    return f;
}

// The W form x⁴ − n·x² + t·x and the M form x⁴ + t·x³ − n·x², moved up by k (and now and then by h).
MExpression Degree4Shifted(const MExpression& x, int variant)
{
    // Drawn for all variants, even where the result is not used, so the draws that follow do not
    // depend on the variant here.
    const bool chance = PercentChance(70);
    const bool w = variant == 2 || ((variant == 0 || variant == 1) && chance);
    const int n = RandomInt(1, 4);
    int t = 0, k = 0;
    MExpression f;
    if (w) {
        // With variants 1 and 2 t stays 0, which leaves the W symmetric about the y-axis before
        // any shift.
        if (variant != 1 && variant != 2)
            t = RandomInt(-n, n);
        // The strongest tilt for n = 4 is replaced by a weaker one, so size is at most 3 when the
        // range of k is chosen from it.
        if (n == 4 && std::abs(t) == 4)
            t = RandomInt(-3, 3);
        f = (Power(x, 4) - DegreeLeaf(n) * Power(x, 2)) + DegreeLeaf(t) * x;
        const int size = std::abs(t);
        if (n <= 2)
            k = RandomInt(-4, 4);
        else if (n == 3)
            k = RandomInt(size <= 1 ? -3 : -2, 4);
        else
            k = RandomInt(size - 2, 5);
    } else {
        // The deeper the lower minimum, the higher the range of k. For n = 2 and t = 2 the
        // derivative is 2x(2x − 1)(x + 2), and f(−2) = 16 − 16 − 8 = −8, so k from 0 to 7 lifts
        // that minimum to between −8 and −1.
        t = n <= 2 ? RandomInt(-2, 2, variant == 5) : RandomInt(-1, 1, true);
        f = (Power(x, 4) + DegreeLeaf(t) * Power(x, 3)) - DegreeLeaf(n) * Power(x, 2);
        const int size = std::abs(t);
        if (n == 1)
            k = size == 2 ? RandomInt(-2, 5) : RandomInt(-4, 4);
        else if (n == 2)
            k = size == 2 ? RandomInt(0, 7) : RandomInt(size == 1 ? -3 : -4, 4);
        else if (n == 3)
            k = RandomInt(-2, 5);
        else
            k = RandomInt(1, 6);
    }
    int h = 0;
    if ((variant == 0 || variant == 1 || variant == 5) && PercentChance(8))
        h = RandomInt(-1, 1, true);
    return f.ShiftedCopy(h, k);
}

MExpression Degree5(const MExpression& x, int variant)
{
    int n = 0, t = 0;
    if (variant == 0) {
        n = PercentChance(50) ? RandomInt(2, 4) : RandomInt(3, 4);
        // With u = x² the derivative is 5u² − 3n·u + t, which has two real zeros while 9n² > 20t.
        // The ranges of t respect this: n = 2, t = 1 gives 36 − 20 = 16, so u = 1 or 1/5 and there
        // are four critical points.
        t = n == 2 ? RandomInt(0, 1) : n == 3 ? RandomInt(0, 3) : RandomInt(1, 5);
    } else {
        n = RandomInt(2, 3);
    }
    MExpression f = (Power(x, 5) - DegreeLeaf(n) * Power(x, 3)) + DegreeLeaf(t) * x;
    // Without a shift the polynomial keeps only odd powers and so stays symmetric about the
    // origin.
    if (variant == 2)
        return f;
    int k = 0;
    if (n == 2)
        k = RandomInt(-4, 4);
    else if (n == 3)
        k = t == 0 ? RandomInt(-3, 3) : t == 3 ? RandomInt(-2, 2) : RandomInt(-4, 4);
    else
        k = t == 1 ? RandomInt(-2, 2) : t == 2 ? RandomInt(-3, 3) : RandomInt(-4, 4);
    return f.ShiftedCopy(0, k);
}

// Draws the shape until its critical points fit the window; false (with the last draw) at the bound.
template <class Draw>
bool DrawUntilFits(MExpression& f, int windowMode, int noRoots, const char* builder, Draw draw)
{
    for (int tries = 0; tries < RedrawLimit; ++tries) {
        f = draw();
        if (CriticalPointsFitWindow(f, windowMode, noRoots))
            return true;
    }
    WarnRedrawLimit(builder);
    return false;
}

} // namespace

int CriticalPointsFitWindow(const MExpression& f, int windowMode, int noRoots)
{
    MExpression derivative(f);
    derivative.Differentiate(f.SoleVariable(), 0);
    MSolutionSet critical;
    // A point that could not be found could lie outside the window.
    if (!FindCriticalPoints(f, derivative, critical, 0))
        return 0;
    for (int i = 0; i < critical.GetCount(); ++i) {
        MExpression c;
        if (!critical.GetValue(i, c))
            continue;
        // One critical point with a root rejects the whole polynomial, whatever its position.
        if (noRoots && c.ContainsRoot())
            return 0;
        if (!PointFitsWindow(f, c, windowMode))
            return 0;
    }
    return 1;
}

bool RandomPolynomialOfDegree(int degree, const MExpression& variable, MExpression& out, int sign, int variant,
                              int windowMode)
{
    const MExpression& x = variable;
    if (variant < 0 || variant > 5)
        variant = 0;
    const char* builder = "RandomPolynomialOfDegree";
    // Only the two window loops can clear this; the shifted shapes rely on their parameter ranges
    // and are not tested.
    bool fits = true;
    MExpression f;
    switch (degree) {
    case 2:
        f = Degree2(x, variant);
        break;
    case 3:
        if (variant == 3 || variant == 4)
            fits = DrawUntilFits(f, windowMode, 1, builder, [&] { return Degree3Scaled(x); });
        else
            f = Degree3Shifted(x);
        break;
    case 4:
        // Roots are allowed here, unlike for degree 3, because these shapes have critical points
        // such as ±√2; demanding none would reject many draws.
        if (variant == 3 || variant == 4)
            fits = DrawUntilFits(f, windowMode, 0, builder, [&] { return Degree4Scaled(x, variant); });
        else
            f = Degree4Shifted(x, variant);
        break;
    case 5:
        f = Degree5(x, variant);
        break;
    default:
        out = Power(x, 2);
        return false;
    }
    // The window loops have already tested the shape before negation. Negating keeps the x of each
    // critical point and flips the sign of its value.
    if (sign == 2 || (sign == 0 && PercentChance(50)))
        f = -f;
    f.Simplify(MSimplifyMode::Divided);
    f.SortTermsByDegree();
    f.Simplify(MSimplifyMode::CoefficientForm);
    out = std::move(f);
    return fits;
}
