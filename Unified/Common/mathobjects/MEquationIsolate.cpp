// MEquation: isolating a power of one variable (the coordinate plane's lines in x or y).
#include "MEquation.h"

#include "MSimplifyOptions.h"
#include "MTerm.h"

namespace {

// Far more divisions than any exponent of a drawn equation; ends the loop on odd input.
constexpr int MaxDivisions = 1000;

// The numerator and denominator of a side; 1 is the denominator of a side that is no quotient.
void SplitSide(const MExpression& side, MExpression& numerator, MExpression& denominator)
{
    if (side.GetNodeType() == NodeQuotient && side.GetChildCount() == 2 && side.GetChild(0) && side.GetChild(1)) {
        numerator = *side.GetChild(0);
        denominator = *side.GetChild(1);
    } else {
        numerator = side;
        denominator = MExpression(1);
    }
}

} // namespace

bool MEquation::IsolatePower(char letter, MEquation& out, MSimplifyMode mode) const
{
    MExpression left(m_left);
    MExpression right(m_right);
    left.Simplify(MSimplifyMode::Standard);
    right.Simplify(MSimplifyMode::Standard);

    // Both sides multiplied by both denominators.
    MExpression a;
    MExpression b;
    MExpression c;
    MExpression d;
    SplitSide(left, a, b);
    SplitSide(right, c, d);
    MExpression g = a * d - b * c;
    g.Simplify(MSimplifyMode::Standard);

    MExpression withLetter;
    MExpression rest;
    if (!g.HasVariable(letter) || !g.SplitByVariable(letter, withLetter, rest))
        return false;

    const MTerm divisor(letter, 1);
    MExpression quotient;
    if (!withLetter.DivideByTerm(divisor, quotient))
        return false;
    int m = 1;
    for (MExpression next; m < MaxDivisions && quotient.DivideByTerm(divisor, next); ++m)
        quotient = next;
    if (quotient.HasVariable(letter))
        return false;

    MExpression isolated = rest / quotient;
    isolated.Simplify(mode);
    MExpression power = MExpression(MTerm(letter, 1)) ^ MExpression(m);
    power.Simplify(MSimplifyMode::Standard);
    out = MEquation(power, isolated);
    return true;
}
