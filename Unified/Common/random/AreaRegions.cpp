// AreaRegions: region catalogue of the area-between-curves questions and the midpoint tests.
#include "AreaRegions.h"

#include "AnalysisItems.h"

#include "MExpression.h"
#include "RandomNumbers.h"

#include <cmath>

using namespace analysis;

namespace {

// Picks two curves by code, may move both by one integer, may negate both, and then tidies them.
// Because each step treats both curves alike, the x values where they meet stay as the catalogue
// set them. ShiftRange carries the allowed move from BuildPair to AreaBetweenCurvesRegion, and
// without a range the pair stays in place. The midpoint tests work separately on finished curves:
// they compare one sample, which speaks for the whole interval only if the order does not change
// between a and b.
struct ShiftRange {
    bool any = false;
    int low = 0;
    int high = 0;
};

MExpression N(int n)
{
    return MExpression(n);
}

MExpression Fraction(int p, int q)
{
    return N(p) / N(q);
}

// Builds the pair of a catalogue code; false for a code outside it.
bool BuildPair(int code, const MExpression& x, MExpression& c1, MExpression& c2, ShiftRange& range, int shift)
{
    const MExpression x2 = x ^ N(2);
    const MExpression x3 = x ^ N(3);
    auto shiftBy = [&](int low, int high) { range = ShiftRange{true, low, high}; };
    switch (code) {
    // The coefficients make the curves meet at whole numbers: x^3 - 3x = x gives x(x^2 - 4) = 0,
    // so x = -2, 0, 2.
    case 0: c1 = x3 - N(3) * x; c2 = x; shiftBy(-2, 2); break;
    case 1: c1 = x3 - N(2) * x; c2 = N(2) * x; shiftBy(-2, 2); break;
    case 2: c1 = x3 / N(2) - N(4) * x; c2 = x / N(2); shiftBy(-1, 1); break;
    case 3:
        // Either sign of x^2 keeps whole crossings: minus gives -2, 0, 3 and plus gives -3, 0, 2.
        c1 = PercentChance(50) ? x3 - x2 - N(5) * x : x3 + x2 - N(5) * x;
        c2 = x;
        shiftBy(-1, 1);
        break;
    case 4: c1 = N(4) * x3 - N(4) * x; c2 = N(0); shiftBy(-3, 3); break;
    case 5: c1 = N(8) * x3 - N(8) * x; c2 = N(0); shiftBy(-2, 2); break;
    case 6: c1 = x3 - N(4) * x; c2 = N(0); shiftBy(-2, 2); break;
    case 7: c1 = N(2) * x3 - N(8) * x; c2 = N(0); shiftBy(-1, 1); break;
    case 8: c1 = Fraction(1, 3) * x3 - N(3) * x; c2 = N(0); shiftBy(-2, 2); break;
    case 101: c1 = x3 - N(7) * x2 + N(11) * x; c2 = x2 - N(4) * x; shiftBy(-1, 1); break;
    case 102: c1 = x3 + x2 - N(4) * x; c2 = x2; shiftBy(-4, 2); break;
    case 103: c1 = x3 - N(6) * x; c2 = x2; shiftBy(-2, -1); break;
    case 104: c1 = N(2) * x3 + N(3) * x2 - N(4) * x; c2 = x2; shiftBy(-3, 1); break;
    // The difference c2 - c1 is 2x^2 - 2x, so these two parabolas meet at 0 and 1.
    case 105: c1 = x2 / N(2); c2 = x2 + Fraction(3, 2) * x2 - N(2) * x; shiftBy(-3, 3); break;
    case 106: c1 = x3 / N(2) - N(2) * x2; c2 = x2 - N(4) * x; shiftBy(-2, 6); break;
    case 107: c1 = x3 / N(2) - N(3) * x; c2 = x2 / N(2); shiftBy(-4, 3); break;
    case 108: c1 = x3 / N(2) + x2 / N(2) - N(2) * x; c2 = x2 / N(2); shiftBy(-4, 3); break;
    case 200:
        c1 = x2 / N(2);
        c2 = PercentChance(50) ? x2 / N(2) + N(4) * x + N(8) : x2 / N(2) - N(4) * x + N(8);
        // Always moved down, whatever shift is.
        shiftBy(-7, -5);
        break;
    case 201:
        c1 = x2;
        c2 = PercentChance(50) ? x2 - N(4) * x + N(4) : x2 + N(4) * x + N(4);
        // This pair moves even without shift; the range then holds the single value -5.
        if (shift)
            shiftBy(-7, -3);
        else
            shiftBy(-5, -5);
        break;
    // The 300 codes set no range, so shift has no effect on them. Here the difference is x^3 + x^2
    // - 6x, with crossings at -3, 0 and 2.
    case 300: c1 = x3 + x2 - N(4) * x; c2 = N(2) * x; break;
    case 301: c1 = x3 / N(2) + x2 / N(2) - N(2) * x; c2 = x; break;
    case 302: c1 = x3 + x2 - N(5) * x; c2 = x; break;
    case 303: c1 = x3 / N(2) + x2 / N(2) - Fraction(5, 2) * x; c2 = x / N(2); break;
    case 304: c1 = x3 / N(2) - x2 - Fraction(7, 2) * x; c2 = x / N(2); break;
    case 305: c1 = x3 / N(2) - x2 - N(3) * x; c2 = x; break;
    case 306: c1 = x3 / N(2) + x2 / N(2) - N(3) * x; c2 = N(0); break;
    default: return false;
    }
    return true;
}

void Tidy(MExpression& curve)
{
    curve.Simplify(MSimplifyMode::Divided);
    curve.SortTermsByDegree();
    curve.Simplify(MSimplifyMode::CoefficientForm);
}

bool Midpoint(const MExpression* a, const MExpression* b, double& m)
{
    double l = 0, r = 0;
    // Fails for a null end or one without a finite number, leaving m unchanged.
    if (!a || !b || !NumericValue(*a, l) || !NumericValue(*b, r))
        return false;
    m = (l + r) * 0.5;
    return true;
}

bool ValueAtPoint(const MExpression& f, double m, double& value)
{
    double v = 0;
    if (!f.EvaluateAt(&m, v, 0) || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

} // namespace

void AreaBetweenCurvesRegion(int code, MExpression* variable, MExpression* curve1, MExpression* curve2,
                             int shift)
{
    if (!variable || !curve1 || !curve2)
        return;
    MExpression c1, c2;
    ShiftRange range;
    if (BuildPair(code, *variable, c1, c2, range, shift)) {
        const bool moves = code == 200 || code == 201 || shift != 0;
        if (moves && range.any) {
            // One k serves both curves; separate draws would move the crossings and change the
            // area. A range that spans 0 can also leave the pair unmoved.
            const int k = RandomInt(range.low, range.high, false);
            if (k != 0) {
                c1 = c1 + N(k);
                c2 = c2 + N(k);
            }
        }
        *curve1 = std::move(c1);
        *curve2 = std::move(c2);
    }
    // A single draw decides for both curves. Negating both exchanges which one is on top, so
    // callers must not assume that curve1 stays above.
    if (PercentChance(50)) {
        *curve1 = -*curve1;
        *curve2 = -*curve2;
    }
    Tidy(*curve1);
    Tidy(*curve2);
}

bool IsAboveAtMidpoint(MExpression* f, MExpression* g, MExpression* a, MExpression* b)
{
    double m = 0, fm = 0, gm = 0;
    // A false result does not prove that g is above: equal values, a null argument or a missing
    // value give it too.
    if (!f || !g || !Midpoint(a, b, m) || !ValueAtPoint(*f, m, fm) || !ValueAtPoint(*g, m, gm))
        return false;
    return fm > gm;
}

bool IsFartherFromAxisAtMidpoint(MExpression* f, MExpression* g, MExpression* axis, MExpression* a,
                                 MExpression* b)
{
    if (!f || !g || !axis)
        return false;
    // Subtracting the axis first makes the comparison one of distance, not height: with values 1
    // and 4 and an axis at 3, the distances are 2 and 1, so f is farther although g is higher.
    const MExpression df = *f - *axis;
    const MExpression dg = *g - *axis;
    double m = 0, fm = 0, gm = 0;
    if (!Midpoint(a, b, m) || !ValueAtPoint(df, m, fm) || !ValueAtPoint(dg, m, gm))
        return false;
    return std::fabs(fm) > std::fabs(gm);
}
