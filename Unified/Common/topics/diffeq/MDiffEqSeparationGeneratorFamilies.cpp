// MDiffEqSeparationGenerator: the builders of the 38 families of solutions G(y) = F(x) + C, one function
// per family (or per pair that differs in a number only), and the table from family code to builder.
#include "MDiffEqSeparationGenerator.h"

#include "MInequality.h"
#include "MMathObject.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace separation_families {

using Problem = MDiffEqSeparationGenerator::Problem;

// pi / 2 - 0.1, pi / 2 + 0.1 and pi + 0.1: the y extents of the inverse trigonometric solutions.
constexpr double kArcTanRange = 1.4707963267948965;
constexpr double kArcSinRange = 1.6707963267948966;
constexpr double kArcCosTop = 3.241592653589793;

MExpression S(MExpression e, MSimplifyMode mode = MSimplifyMode::Standard)
{
    return MDiffEqGenerator::Simplified(std::move(e), mode);
}

MExpression N(int n)
{
    return MExpression(n);
}

MExpression SquareRootOf(const MExpression& e)
{
    MExpression root;
    SquareRoot(root, e);
    return root;
}

MExpression CubeRootOf(const MExpression& e)
{
    MExpression root;
    Root(root, N(3), e);
    return root;
}

MExpression LnOf(const MExpression& e)
{
    return MDiffEqGenerator::LogOf(e);
}

MExpression LnAbsOf(const MExpression& e)
{
    return MDiffEqGenerator::LogOfAbs(e);
}

MExpression ExpOf(const MExpression& e)
{
    return MExpression("e") ^ e;
}

MExpression Unary(void (*node)(MExpression&, const MExpression&), const MExpression& e)
{
    MExpression result;
    node(result, e);
    return result;
}

// x0 from the range below the bound (an upper end), or from the range above it (a lower end).
void PickSide(Problem& p, bool below, int lowLow, int lowHigh, int highLow, int highHigh, const MExpression& lowerEnd,
              const MExpression& upperEnd)
{
    if (below) {
        p.x0 = N(RandomInt(lowLow, lowHigh));
        p.upper = upperEnd;
    } else {
        p.x0 = N(RandomInt(highLow, highHigh));
        p.lower = lowerEnd;
    }
}

// What a builder reads besides the problem.
struct Scope
{
    const MExpression& x;
    MExpression y;
    MExpression c;     // the symbolic constant C
    int size;          // the size of numbers: the largest Q of most families
    bool particular;
    int redrawBound;

    // Q from low to high, kept in the problem (the caller reads it).
    MExpression DrawQ(Problem& p, int low, int high, bool nonzero = false) const
    {
        p.q = N(RandomInt(low, high, nonzero));
        return p.q;
    }
};

// Notation: G(y) = F(x) + C is the implicit solution, y = D (or ±D, two branches) the explicit one;
// "C value" is the integer C takes for the initial condition, x0 its x.

// ---------------------------------------------------------------- absolute value or square, all reals

// y²/2 = Qx²/2 + C; y = ±√(Qx² + C); C value 1..3
bool HalfSquares(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = N(RandomInt(1, 3));
    const MExpression q = s.DrawQ(p, 1, s.size);
    p.implicitLeft = (y ^ N(2)) / N(2);
    p.implicitRight = S(q * (x ^ N(2)) / N(2)) + c;
    p.solution = SquareRootOf(S(q * (x ^ N(2))) + c);
    p.otherBranch = -p.solution;
    return true;
}

// 101, 102, 103: ln|y| = Qxⁿ + C with n = 2, 3, 4; y = ±C·e^(Qxⁿ); Q 1..3
bool LnAbsOfPower(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, 1, 3);
    const MExpression power = S(q * (x ^ N(p.family - 99)));
    p.implicitLeft = LnAbsOf(y);
    p.implicitRight = S(power + c);
    p.solution = S(c * ExpOf(power));
    p.otherBranch = -p.solution;
    return true;
}

// ln|y| = x³/3 + Qx²/2 + C; y = ±C·e^(x³/3 + Qx²/2); Q 1..2
bool LnAbsOfCubic(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, 1, 2);
    const MExpression exponent = S((x ^ N(3)) / N(3) + q * (x ^ N(2)) / N(2), MSimplifyMode::Divided);
    p.implicitLeft = LnAbsOf(y);
    p.implicitRight = exponent + c;
    p.solution = c * ExpOf(exponent);
    p.otherBranch = -p.solution;
    return true;
}

// ln|by + Q|/b = x + C with b 1..2; y = (±C·e^(bx) - Q)/b; Q -3..3 nonzero
bool LinearGrowth(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, -3, 3, true);
    const MExpression b = N(RandomInt(1, 2));
    p.implicitLeft = S(LnAbsOf(b * y + q) / b);
    p.implicitRight = x + c;
    const MExpression grow = c * ExpOf(b * x);
    p.solution = S((grow - q) / b);
    p.otherBranch = S((-grow - q) / b);
    return true;
}

// ln|by + Q|/b = x + C with b -2..-1; y = (∓C·e^(bx) + Q)/(-b); Q -3..3 nonzero
bool LinearDecay(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, -3, 3, true);
    const MExpression b = N(RandomInt(-2, -1));
    p.implicitLeft = S(LnAbsOf(b * y + q) / b);
    p.implicitRight = x + c;
    const MExpression grow = c * ExpOf(b * x);
    p.solution = S((-grow + q) / (-b));
    p.otherBranch = S((grow + q) / (-b));
    return true;
}

// ln|y| = ln(x² + Q) + C; y = ±C·(x² + Q); Q 1..3
bool LnAbsOfShiftedSquare(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, 1, 3);
    p.implicitLeft = LnAbsOf(y);
    p.implicitRight = S(LnOf((x ^ N(2)) + q)) + c;
    p.solution = c * ((x ^ N(2)) + q);
    p.otherBranch = -p.solution;
    return true;
}

// ---------------------------------------------------------------- absolute value or square, an interval

// (ln y)²/2 = -Qx²/2 + C; y = e^(±√(-Qx² + C)) on -√(C/Q) < x < √(C/Q); C value 1..3, y above 0.1
bool HalfSquaredLog(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = N(RandomInt(1, 3));
    const MExpression q = s.DrawQ(p, 1, s.size);
    p.implicitLeft = (LnOf(y) ^ N(2)) / N(2);
    p.implicitRight = S(-q * (x ^ N(2)) / N(2)) + c;
    const MExpression root = SquareRootOf(S(-q * (x ^ N(2))) + c);
    p.solution = ExpOf(root);
    p.otherBranch = ExpOf(-root);
    p.yLow = 0.1;
    p.lower = -SquareRootOf(c / q);
    p.upper = SquareRootOf(c / q);
    return true;
}

// y²/2 = -Qx²/2 + C; y = ±√(-Qx² + C) on -√(C/Q) < x < √(C/Q); C value 1..3
bool HalfSquaresOnInterval(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = N(RandomInt(1, 3));
    const MExpression q = s.DrawQ(p, 1, s.size);
    p.implicitLeft = (y ^ N(2)) / N(2);
    p.implicitRight = S(-q * (x ^ N(2)) / N(2)) + c;
    const MExpression root = SquareRootOf(S(-q * (x ^ N(2))) + c);
    p.solution = S(root);
    p.otherBranch = S(-root);
    p.lower = -SquareRootOf(c / q);
    p.upper = SquareRootOf(c / q);
    return true;
}

// y² = x³/3 + Qx + C; y = ±√(x³/3 + Qx + C) on x > 0; C value 0
bool SquareOfCubic(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = N(0);
    const MExpression q = s.DrawQ(p, 1, s.size);
    const MExpression cubic = S((x ^ N(3)) / N(3) + q * x);
    p.implicitLeft = y ^ N(2);
    p.implicitRight = cubic + c;
    p.solution = SquareRootOf(cubic + c);
    p.otherBranch = -p.solution;
    p.lower = N(0);
    return true;
}

// ln|y + Q| = ln|x| + C; y = ±Cx - Q on x < 0 (x0 -3..-1) or x > 0 (x0 1..3); Q 1..3
bool LnAbsShifted(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, 1, 3);
    p.implicitLeft = LnAbsOf(y + q);
    p.implicitRight = LnAbsOf(x) + c;
    p.solution = S(c * x - q);
    p.otherBranch = S(-c * x - q);
    PickSide(p, PercentChance(50), -3, -1, 1, 3, N(0), N(0));
    return true;
}

// ln|y|/Q = -1/x + C; y = ±C·e^(-Q/x) on x > 0; Q -size..size nonzero, x0 1..3
bool LnAbsOverReciprocal(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, -s.size, s.size, true);
    p.implicitLeft = S(LnAbsOf(y) / q);
    p.implicitRight = S(N(-1) / x) + c;
    p.solution = S(c * ExpOf(-q / x));
    p.otherBranch = S(-c * ExpOf(-q / x));
    p.lower = N(0);
    p.x0 = N(RandomInt(1, 3));
    return true;
}

// ln|y - Q| = -1/x + C; y = ±C·e^(-1/x) + Q on x > 0; Q -2..2 nonzero, x0 1..3
bool LnAbsShiftedOverReciprocal(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, -2, 2, true);
    p.implicitLeft = S(LnAbsOf(y - q));
    p.implicitRight = S(N(-1) / x) + c;
    p.solution = c * ExpOf(S(N(-1) / x)) + q;
    p.otherBranch = S(-c) * ExpOf(S(N(-1) / x)) + q;
    p.lower = N(0);
    p.x0 = N(RandomInt(1, 3));
    return true;
}

// ---------------------------------------------------------------- neither, all reals

// 400, 401: y³/3 = (Q/n)xⁿ + C with n = 2, 4; y = ∛(3Qxⁿ/n + C); C value 1..3, Q 1..2
bool CubeOfPower(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = N(RandomInt(1, 3));
    const MExpression q = s.DrawQ(p, 1, 2);
    const int n = p.family == 400 ? 2 : 4;
    p.implicitLeft = S(N(1) / N(3) * (y ^ N(3)));
    p.implicitRight = S(q / N(n) * (x ^ N(n))) + c;
    p.solution = CubeRootOf(S(N(3) * q * (x ^ N(n)) / N(n)) + c);
    return true;
}

// y³/3 = Q·e^x + C; y = ∛(3Q·e^x + C); 402: C value 1..3; 901: C value -3..-1, on x > ln(-C/(3Q)),
// x0 0..3
bool CubeOfExp(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = p.family == 402 ? N(RandomInt(1, 3)) : N(RandomInt(-3, -1));
    const MExpression q = s.DrawQ(p, 1, s.size);
    p.implicitLeft = (y ^ N(3)) / N(3);
    p.implicitRight = S(q * ExpOf(x)) + c;
    p.solution = CubeRootOf(S(N(3) * q * ExpOf(x)) + c);
    if (p.family == 901) {
        p.lower = LnOf(-c / (N(3) * q));
        p.x0 = N(RandomInt(0, 3));
    }
    return true;
}

// tan y = x + C; y = arctan(x + C), |y| < π/2 - 0.1
bool ArcTangent(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.implicitRight = x + c;
    p.bounded = true;
    p.implicitLeft = Unary(Tan, y);
    p.solution = Unary(ArcTan, x + c);
    p.yLow = -kArcTanRange;
    p.yHigh = kArcTanRange;
    return true;
}

// e^y = Q·e^x + C; y = ln(Q·e^x + C); 404: C value 1..3; 600: C value -3..-1, on x > ln(-C/Q)
bool LnOfExp(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = p.family == 404 ? N(RandomInt(1, 3)) : N(RandomInt(-3, -1));
    const MExpression q = s.DrawQ(p, 1, s.size);
    p.implicitLeft = ExpOf(y);
    p.implicitRight = S(q * ExpOf(x)) + c;
    p.solution = LnOf(S(q * ExpOf(x)) + c);
    if (p.family == 600)
        p.lower = LnOf(-c / q);
    return true;
}

// e^(2y)/2 = x² + C; y = ln(2x² + C)/2; 405: C value 1..3; 604: C value -3..-1 and Q = 1, on
// x < -√(-C/(2Q)) (x0 -3..-1) or x > √(-C/(2Q)) (x0 1..3)
bool HalfLnOfSquare(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = p.family == 405 ? N(RandomInt(1, 3)) : N(RandomInt(-3, -1));
    p.implicitLeft = ExpOf(N(2) * y) / N(2);
    p.implicitRight = (x ^ N(2)) + c;
    p.solution = LnOf(S(N(2) * (x ^ N(2))) + c) / N(2);
    if (p.family == 604) {
        p.q = N(1);
        const MExpression end = SquareRootOf(-c / (N(2) * p.q));
        PickSide(p, PercentChance(50), -3, -1, 1, 3, end, -end);
    }
    return true;
}

// -1/y = Qx²/2 + C; y = N/(M + C) where N/M is -1/((Q/2)x²) simplified; C value 1..3
bool ReciprocalOfSquare(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = N(RandomInt(1, 3));
    const MExpression q = s.DrawQ(p, 1, s.size);
    p.implicitLeft = N(-1) / y;
    p.implicitRight = S(q * (x ^ N(2)) / N(2)) + c;
    const MExpression reciprocal = S(N(-1) / (q / N(2) * (x ^ N(2))));
    MExpression top(reciprocal), bottom(1);
    reciprocal.GetNumerator(top);
    reciprocal.GetDenominator(bottom);
    p.solution = top / (bottom + c);
    return true;
}

// 2√y = Qx²/2 + C; y = (Qx²/4 + C)²; C value 1..3, y above -0.1
bool SquareOfQuadratic(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = N(RandomInt(1, 3));
    const MExpression q = s.DrawQ(p, 1, s.size);
    p.yLow = -0.1;
    p.implicitLeft = N(2) * SquareRootOf(y);
    p.implicitRight = S(q * (x ^ N(2)) / N(2)) + c;
    p.solution = (S(q * (x ^ N(2)) / N(4)) + c) ^ N(2);
    return true;
}

// ---------------------------------------------------------------- neither, an interval

// 2√y = Qx²/2 + C with y > 0; y = (Qx²/4 + C)² on x < -√(-4C/Q) (x0 = -3) or x > √(-4C/Q) (x0 = 3);
// C value -3..-1 and Q redrawn until √(-4C/Q) < 3
bool SquareOfQuadraticOnInterval(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    MExpression q;
    auto inside = [&] {
        return -4.0 * MDiffEqGenerator::BoundValue(p.cValue) / MDiffEqGenerator::BoundValue(q) < 9.0;
    };
    int tries = 0;
    do {
        p.cValue = N(RandomInt(-3, -1));
        q = s.DrawQ(p, 1, s.size);
    } while (++tries < s.redrawBound && !inside());
    if (!inside())
        return false;
    p.yLow = 0;
    p.conditions.Add(MMathObject(MInequality(y, 50, N(0))));
    const MExpression end = SquareRootOf(N(-4) * c / q);
    if (PercentChance(50)) {
        p.x0 = N(-3);
        p.upper = -end;
    } else {
        p.x0 = N(3);
        p.lower = end;
    }
    p.implicitLeft = N(2) * SquareRootOf(y);
    p.implicitRight = S(q * (x ^ N(2)) / N(2)) + c;
    p.solution = (S(q * (x ^ N(2)) / N(4)) + c) ^ N(2);
    return true;
}

// 2√y = Qx + C with y > 0; y = (Qx/2 + C)² on x > -2C/Q; x0 and the C value redrawn until x0 lies
// right of -2C/Q and -2C/Q ≥ -3
bool SquareOfLinear(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, 1, s.size);
    const double qv = MDiffEqGenerator::BoundValue(q);
    int tries = 0;
    double x0 = 0, cv = 0;
    do {
        x0 = RandomInt(-3, 3);
        cv = RandomInt(-3, 3, true);
    } while ((x0 <= -2 * cv / qv || -2 * cv / qv < -3) && ++tries < s.redrawBound);
    if (x0 <= -2 * cv / qv || -2 * cv / qv < -3)
        return false;
    p.x0 = N(int(x0));
    p.cValue = N(int(cv));
    p.implicitLeft = N(2) * SquareRootOf(y);
    p.implicitRight = S(q * x) + c;
    p.solution = (S(q * x / N(2)) + c) ^ N(2);
    p.yLow = 0.1;
    p.conditions.Add(MMathObject(MInequality(y, 50, N(0))));
    p.lower = N(-2) * c / q;
    return true;
}

// -1/y = Qx + C; y = -1/(Qx + C) on the side of -C/Q where x0 lies
bool ReciprocalOfLinear(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, 1, s.size);
    p.implicitLeft = N(-1) / y;
    p.implicitRight = S(q * x) + c;
    p.solution = N(-1) / (S(q * x) + c);
    const double boundary = -MDiffEqGenerator::BoundValue(p.cValue) / MDiffEqGenerator::BoundValue(q);
    if (MDiffEqGenerator::BoundValue(p.x0) < boundary)
        p.upper = -c / q;
    else
        p.lower = -c / q;
    return true;
}

// -1/(Qy) = ln|x| + C; y = -1/(Q·ln|x| + C) on 0 < x < e^(-C/Q); C value -1, Q 1..2, x0 = 1
bool ReciprocalOfLnAbs(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = N(-1);
    const MExpression q = s.DrawQ(p, 1, 2);
    p.implicitLeft = N(-1) / S(q * y);
    p.implicitRight = LnAbsOf(x) + c;
    p.solution = S(N(-1) / (q * LnAbsOf(x) + c));
    p.x0 = N(1);
    p.lower = N(0);
    p.upper = ExpOf(-c / q);
    return true;
}

// -e^(-y) = (Q/2)x² + C; y = -ln(-(Q/2)x² + C) on -√(2C/Q) < x < √(2C/Q); Q 1..3
bool NegativeLnOfQuadratic(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, 1, 3);
    p.implicitLeft = -ExpOf(-y);
    p.implicitRight = S(q / N(2) * (x ^ N(2))) + c;
    p.solution = -LnOf(S(-(q / N(2)) * (x ^ N(2))) + c);
    p.lower = -SquareRootOf(N(2) * c / q);
    p.upper = SquareRootOf(N(2) * c / q);
    return true;
}

// 602: sin y = x + C; y = arcsin(x + C), |y| < π/2 + 0.1, through (-C, 0);
// 603: cos y = x + C; y = arccos(x + C), -0.1 < y < π + 0.1, through (-C, π/2);
// both on -C - 1 < x < -C + 1
bool ArcSineOrCosine(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const bool sine = p.family == 602;
    p.implicitRight = x + c;
    p.bounded = true;
    p.implicitLeft = Unary(sine ? Sin : Cos, y);
    p.solution = Unary(sine ? ArcSin : ArcCos, x + c);
    p.yLow = sine ? -kArcSinRange : -0.1;
    p.yHigh = sine ? kArcSinRange : kArcCosTop;
    p.x0 = S(-p.cValue);
    p.lower = -c - N(1);
    p.upper = -c + N(1);
    return true;
}

// e^(2y)/2 = Qx³/3 + C; y = ln(2Qx³/3 + C)/2 on x > ∛(-3C/(2Q))
bool HalfLnOfCube(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, 1, s.size);
    p.implicitLeft = ExpOf(N(2) * y) / N(2);
    p.implicitRight = S(q * (x ^ N(3)) / N(3)) + c;
    p.solution = LnOf(S(N(2) * q * (x ^ N(3)) / N(3)) + c) / N(2);
    p.lower = CubeRootOf(N(-3) * c / (N(2) * q));
    return true;
}

// e^y = Qx²/2 + C; y = ln(Qx²/2 + C) on x < -√(-2C/Q) (x0 -3..-1) or x > √(-2C/Q) (x0 1..3);
// C value -3..-1
bool LnOfQuadratic(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = N(RandomInt(-3, -1));
    const MExpression q = s.DrawQ(p, 1, s.size);
    p.implicitLeft = ExpOf(y);
    p.implicitRight = S(q * (x ^ N(2)) / N(2)) + c;
    p.solution = LnOf(S(q * (x ^ N(2)) / N(2)) + c);
    const MExpression end = SquareRootOf(N(-2) * c / q);
    PickSide(p, PercentChance(50), -3, -1, 1, 3, end, -end);
    return true;
}

// y³/3 = (Q/3)x³ + C; y = ∛(Qx³ + C) on x < ∛(-C/Q) (x0 -3..-2) or x > ∛(-C/Q) (x0 2..3); Q 1..2
bool CubeRootOfCubic(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    const MExpression q = s.DrawQ(p, 1, 2);
    p.implicitLeft = S(N(1) / N(3) * (y ^ N(3)));
    p.implicitRight = S(q / N(3) * (x ^ N(3))) + c;
    p.solution = CubeRootOf(S(q * (x ^ N(3))) + c);
    const MExpression end = CubeRootOf(-c / q);
    PickSide(p, PercentChance(50), -3, -2, 2, 3, end, end);
    return true;
}

// y³/3 = x³/3 + Qx + C; y = ∛(x³ + 3Qx + C), C value 0 for the particular kinds; the caller's part of
// 608 and 609, which differ in Q and the domain.
MExpression CubeRootOfCubicAndLinear(Problem& p, const Scope& s, int low, int high)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    if (s.particular)
        p.cValue = N(0);
    const MExpression q = s.DrawQ(p, low, high, true);
    p.implicitLeft = S((y ^ N(3)) / N(3));
    p.implicitRight = S((x ^ N(3)) / N(3) + q * x, MSimplifyMode::Divided) + c;
    p.solution = CubeRootOf(S((x ^ N(3)) + N(3) * q * x, MSimplifyMode::Divided) + c);
    return q;
}

// y³/3 = x³/3 + Qx + C; y = ∛(x³ + 3Qx + C) on x < 0 (x0 -3..-1) or x > 0 (x0 1..3); Q 1..size
bool CubicAndRisingLine(Problem& p, const Scope& s)
{
    CubeRootOfCubicAndLinear(p, s, 1, s.size);
    PickSide(p, PercentChance(50), -3, -1, 1, 3, N(0), N(0));
    return true;
}

// y³/3 = x³/3 + Qx + C; y = ∛(x³ + 3Qx + C) on -√(-3Q) < x < 0 (x0 -2..-1, -1 when Q = -1) or
// 0 < x < √(-3Q) (x0 1..2, 1 when Q = -1); Q -size..-1
bool CubicAndFallingLine(Problem& p, const Scope& s)
{
    const MExpression q = CubeRootOfCubicAndLinear(p, s, -s.size, -1);
    const bool unit = q.EqualsInteger(-1);
    const MExpression end = SquareRootOf(N(-3) * q);
    if (PercentChance(50)) {
        p.x0 = unit ? N(-1) : N(RandomInt(-2, -1));
        p.lower = -end;
        p.upper = N(0);
    } else {
        p.x0 = unit ? N(1) : N(RandomInt(1, 2));
        p.lower = N(0);
        p.upper = end;
    }
    return true;
}

// y³/3 = (Q/2)x² + C; y = ∛(3Qx²/2 + C) on -√(-2C/(3Q)) < x < √(-2C/(3Q)); C value -3..-1, Q 1..2,
// x0 = 0
bool CubeRootOfQuadratic(Problem& p, const Scope& s)
{
    const MExpression &x = s.x, &y = s.y, &c = s.c;
    p.cValue = N(RandomInt(-3, -1));
    const MExpression q = s.DrawQ(p, 1, 2);
    p.implicitLeft = S(N(1) / N(3) * (y ^ N(3)));
    p.implicitRight = S(q / N(2) * (x ^ N(2))) + c;
    p.solution = CubeRootOf(S(N(3) * q * (x ^ N(2)) / N(2)) + c);
    p.x0 = N(0);
    const MExpression end = SquareRootOf(S(N(-2) * c / (N(3) * q)));
    p.lower = -end;
    p.upper = end;
    return true;
}

// ---------------------------------------------------------------- the catalogue

// A builder sets G, F + C, D (and D2) and its overrides; false when its own redraw loop ran out.
struct FamilyCase
{
    int family;
    bool (*build)(Problem& p, const Scope& s);
};

const FamilyCase kFamilyCases[] = {
    {100, HalfSquares},
    {101, LnAbsOfPower},
    {102, LnAbsOfPower},
    {103, LnAbsOfPower},
    {104, LnAbsOfCubic},
    {105, LinearGrowth},
    {106, LinearDecay},
    {107, LnAbsOfShiftedSquare},
    {200, HalfSquaredLog},
    {201, HalfSquaresOnInterval},
    {202, SquareOfCubic},
    {203, LnAbsShifted},
    {300, SquareOfQuadraticOnInterval},
    {301, SquareOfLinear},
    {400, CubeOfPower},
    {401, CubeOfPower},
    {402, CubeOfExp},
    {403, ArcTangent},
    {404, LnOfExp},
    {405, HalfLnOfSquare},
    {500, ReciprocalOfLinear},
    {501, ReciprocalOfLnAbs},
    {600, LnOfExp},
    {601, NegativeLnOfQuadratic},
    {602, ArcSineOrCosine},
    {603, ArcSineOrCosine},
    {604, HalfLnOfSquare},
    {605, HalfLnOfCube},
    {606, LnOfQuadratic},
    {607, CubeRootOfCubic},
    {608, CubicAndRisingLine},
    {609, CubicAndFallingLine},
    {700, LnAbsOverReciprocal},
    {701, LnAbsShiftedOverReciprocal},
    {800, ReciprocalOfSquare},
    {801, SquareOfQuadratic},
    {900, CubeRootOfQuadratic},
    {901, CubeOfExp},
};

} // namespace separation_families

bool MDiffEqSeparationGenerator::BuildFamily(Problem& p) const
{
    using namespace separation_families;
    const Scope scope{m_variable,
                      MExpression("y"),
                      MExpression("C"),
                      std::clamp(int(Options().LeadingNumber(NumberSizeField)), 1, 1000),
                      Particular(),
                      RedrawBound()};
    for (const FamilyCase& c : kFamilyCases) {
        if (c.family == p.family)
            return c.build(p, scope);
    }
    return false;
}
