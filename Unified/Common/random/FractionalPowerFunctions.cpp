// FractionalPowerFunctions: the twelve templates of fractional-power functions.
#include "FractionalPowerFunctions.h"

#include "MExpression.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"

#include <utility>

namespace {

// One template: the range of the shift h and the two terms, coefficient num/den times u^(p/3).
struct Template
{
    int low, high;
    int num1, den1, power1;
    int num2, den2, power2;
    bool negateFirst; // the whole first term negated, -((a)·u^(p/3))
};

// A to L in order. B and D lead with -3 over 16, F with -1 over 4; H, J and L negate the first term.
constexpr Template Templates[12] = {
    {1, 2, 3, 16, 4, -3, 2, 1, false},    // A
    {1, 2, -3, 16, 4, 3, 2, 1, false},    // B
    {-2, -1, 3, 16, 4, 3, 2, 1, false},   // C
    {-2, -1, -3, 16, 4, -3, 2, 1, false}, // D
    {-3, 3, 1, 4, 8, -4, 1, 2, false},    // E
    {-3, 3, -1, 4, 8, 4, 1, 2, false},    // F
    {3, 4, 1, 5, 5, -2, 1, 2, false},     // G
    {3, 4, 1, 5, 5, 2, 1, 2, true},       // H
    {-4, -3, 1, 5, 5, 2, 1, 2, false},    // I
    {-4, -3, 1, 5, 5, -2, 1, 2, true},    // J
    {-2, 2, 1, 6, 7, -14, 3, 1, false},   // K
    {-2, 2, 1, 6, 7, 14, 3, 1, true},     // L
};

int ChooseTemplate()
{
    if (PercentChance(17))
        return PercentChance(25) ? 0 : PercentChance(33) ? 1 : PercentChance(50) ? 2 : 3;
    if (PercentChance(25))
        return PercentChance(50) ? 4 : 5;
    if (PercentChance(50))
        return PercentChance(25) ? 6 : PercentChance(33) ? 7 : PercentChance(50) ? 8 : 9;
    return PercentChance(50) ? 10 : 11;
}

// A signed integer as a leaf, or -n as the unary minus of n where the template writes it so.
MExpression SignedCoefficient(int numerator, int denominator)
{
    const MExpression top = numerator < 0 ? -MExpression(-numerator) : MExpression(numerator);
    return top / MExpression(denominator);
}

} // namespace

void RandomFractionalPowerFunction(MExpression* x, MExpression* out, int noVerticalShift, int)
{
    const int s = noVerticalShift ? 0 : RandomInt(-2, 2);
    const Template& t = Templates[ChooseTemplate()];
    MExpression u = *x + MExpression(RandomInt(t.low, t.high));
    u.Simplify(MSimplifyMode::Standard);

    const MExpression third(3);
    MExpression first = SignedCoefficient(t.num1, t.den1) * (u ^ (MExpression(t.power1) / third));
    if (t.negateFirst)
        first = -first;
    // The second term is added or subtracted by its sign, as the templates are written.
    const MExpression second = SignedCoefficient(t.num2 < 0 ? -t.num2 : t.num2, t.den2)
                               * (u ^ (MExpression(t.power2) / third));
    MExpression f = t.num2 < 0 ? first - second : first + second;
    f = f + MExpression(s);
    f.Simplify(MSimplifyMode::Normalize);
    *out = std::move(f);
}
