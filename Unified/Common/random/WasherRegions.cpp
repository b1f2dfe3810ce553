// WasherRegions: trigonometric disc and washer regions.
#include "WasherRegions.h"

#include "PiMultiples.h"
#include "RandomKindPickers.h"

#include "ExpressionValues.h"
#include "MExpression.h"

namespace {

using Builder = void (*)(MExpression&, const MExpression&);

// Turns a builder that writes to its first argument into one that returns its result, so nodes can
// be built in initialisers.
MExpression Of(Builder build, const MExpression& x)
{
    MExpression node;
    build(node, x);
    return node;
}

MExpression Times(int n, const MExpression& e)
{
    return MExpression(n) * e;
}

MExpression SquareRootOf(const MExpression& e)
{
    MExpression root;
    Root(root, MExpression(2), e);
    return root;
}

// n·π/d built exactly, negated for a negative n.
MExpression PiEnd(int n, int d)
{
    // The sign is applied last, to the whole quotient: PiEnd(-1, 3) is -(π/3) and PiEnd(5, 6) is
    // (5·π)/6. A size of 1 leaves out the factor.
    const int size = n < 0 ? -n : n;
    MExpression end = size == 1 ? Pi() : Times(size, Pi());
    if (d != 1)
        end = end / MExpression(d);
    return n < 0 ? -end : end;
}

} // namespace

int TrigRegionForWashers(int washers, const MExpression& variable, MExpression& outerRadius,
                         MExpression& innerRadius, MExpression& a, MExpression& b, MExpression& outerAntiderivative,
                         MExpression& innerAntiderivative)
{
    const bool w = washers != 0;
    // A flag enables the template of its position, so with w false the draw is among 0, 1, 3, 4,
    // 6, 7, 10 and 11, the ones without an inner radius.
    const int index = PickRandomEnabledKind12(!w, !w, w, !w, !w, w, !w, !w, w, w, !w, !w);
    const MExpression& x = variable;
    const MExpression zero(0);
    const MExpression sec = Of(Sec, x), csc = Of(Csc, x), cot = Of(Cot, x), tan = Of(Tan, x);
    const MExpression sin = Of(Sin, x), cos = Of(Cos, x);
    const MExpression rootCos = SquareRootOf(cos), rootSin = SquareRootOf(sin);
    // Discs leave r and G at zero, so F - G serves both shapes.
    MExpression R, r = zero, F, G = zero, low, high;
    // F and G come from squaring the radius: (2·sec x)² = 4·sec² x gives 4·tan x, and (2·√cos x)²
    // = 4·cos x gives 4·sin x. The factor π of the volume is not in them. A change to a radius
    // needs a matching change to its antiderivative.
    switch (index) {
    case 0: R = sec; F = tan; break;
    case 1: R = Times(2, sec); F = Times(4, tan); break;
    case 2: R = Times(2, sec); r = sec; F = Times(4, tan); G = tan; break;
    case 3: R = csc; F = -cot; break;
    case 4: R = Times(2, csc); F = -Times(4, cot); break;
    case 5: R = Times(2, csc); r = csc; F = -Times(4, cot); G = -cot; break;
    case 6: R = rootCos; F = sin; break;
    case 7: R = Times(2, rootCos); F = Times(4, sin); break;
    case 8: R = MExpression(2); r = rootCos; F = Times(4, x); G = sin; break;
    case 9: R = Times(2, rootCos); r = rootCos; F = Times(4, sin); G = sin; break;
    case 10: R = rootSin; F = -cos; break;
    default: R = Times(2, rootSin); F = -Times(4, cos); break;
    }
    // The ranges keep the radii real and finite: sec has poles at ±π/2, csc at 0 and π, cos is not
    // negative between ±π/2, and sin is not negative from 0 to π. The comparisons rely on
    // templates with the same range being numbered together.
    if (index <= 2) {
        low = PiEnd(-1, 3);
        high = PiEnd(1, 3);
    } else if (index <= 5) {
        low = PiEnd(1, 6);
        high = PiEnd(5, 6);
    } else if (index <= 9) {
        low = PiEnd(-1, 2);
        high = PiEnd(1, 2);
    } else {
        low = zero;
        high = Pi();
    }
    MExpression left, right;
    // The outputs are assigned after this test, so a failure leaves them untouched. Working in
    // locals also lets variable be the same object as an output.
    if (!RandomPiIntervalInRange(low, high, left, right))
        return 0;
    R.SetDisplayOption(AngleRadians);
    r.SetDisplayOption(AngleRadians);
    left.SetDisplayOption(AngleRadians);
    right.SetDisplayOption(AngleRadians);
    outerRadius = R;
    innerRadius = r;
    a = left;
    b = right;
    outerAntiderivative = F;
    innerAntiderivative = G;
    return 300 + index;
}
