// MDiffEqSeparationGenerator: the builders of the 38 families of solutions G(y) = F(x) + C.
#include "MDiffEqSeparationGenerator.h"

#include "ExpressionValues.h"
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
    return Simplified(std::move(e), mode);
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

} // namespace separation_families

bool MDiffEqSeparationGenerator::BuildFamily(Problem& p) const
{
    using namespace separation_families;
    const MExpression& x = m_variable;
    const MExpression y("y");
    const MExpression c("C");
    const int size = std::clamp(int(Options().LeadingNumber(NumberSizeField)), 1, 1000);
    const bool particular = Particular();
    auto drawQ = [&](int low, int high, bool nonzero = false) {
        p.q = N(RandomInt(low, high, nonzero));
        return p.q;
    };
    const int family = p.family;
    switch (family) {
    case 100: {
        p.cValue = N(RandomInt(1, 3));
        const MExpression q = drawQ(1, size);
        p.implicitLeft = (y ^ N(2)) / N(2);
        p.implicitRight = S(q * (x ^ N(2)) / N(2)) + c;
        p.solution = SquareRootOf(S(q * (x ^ N(2))) + c);
        p.otherBranch = -p.solution;
        break;
    }
    case 101:
    case 102:
    case 103: {
        const MExpression q = drawQ(1, 3);
        const MExpression power = S(q * (x ^ N(family - 99)));
        p.implicitLeft = LnAbsOf(y);
        p.implicitRight = S(power + c);
        p.solution = S(c * ExpOf(power));
        p.otherBranch = -p.solution;
        break;
    }
    case 104: {
        const MExpression q = drawQ(1, 2);
        const MExpression exponent = S((x ^ N(3)) / N(3) + q * (x ^ N(2)) / N(2), MSimplifyMode::Divided);
        p.implicitLeft = LnAbsOf(y);
        p.implicitRight = exponent + c;
        p.solution = c * ExpOf(exponent);
        p.otherBranch = -p.solution;
        break;
    }
    case 105:
    case 106: {
        const MExpression q = drawQ(-3, 3, true);
        const MExpression b = family == 105 ? N(RandomInt(1, 2)) : N(RandomInt(-2, -1));
        p.implicitLeft = S(LnAbsOf(b * y + q) / b);
        p.implicitRight = x + c;
        const MExpression grow = c * ExpOf(b * x);
        if (family == 105) {
            p.solution = S((grow - q) / b);
            p.otherBranch = S((-grow - q) / b);
        } else {
            p.solution = S((-grow + q) / (-b));
            p.otherBranch = S((grow + q) / (-b));
        }
        break;
    }
    case 107: {
        const MExpression q = drawQ(1, 3);
        p.implicitLeft = LnAbsOf(y);
        p.implicitRight = S(LnOf((x ^ N(2)) + q)) + c;
        p.solution = c * ((x ^ N(2)) + q);
        p.otherBranch = -p.solution;
        break;
    }
    case 200:
    case 201: {
        p.cValue = N(RandomInt(1, 3));
        const MExpression q = drawQ(1, size);
        p.implicitLeft = family == 200 ? (LnOf(y) ^ N(2)) / N(2) : (y ^ N(2)) / N(2);
        p.implicitRight = S(-q * (x ^ N(2)) / N(2)) + c;
        const MExpression root = SquareRootOf(S(-q * (x ^ N(2))) + c);
        if (family == 200) {
            p.solution = ExpOf(root);
            p.otherBranch = ExpOf(-root);
            p.yLow = 0.1;
        } else {
            p.solution = S(root);
            p.otherBranch = S(-root);
        }
        p.lower = -SquareRootOf(c / q);
        p.upper = SquareRootOf(c / q);
        break;
    }
    case 202: {
        p.cValue = N(0);
        const MExpression q = drawQ(1, size);
        const MExpression cubic = S((x ^ N(3)) / N(3) + q * x);
        p.implicitLeft = y ^ N(2);
        p.implicitRight = cubic + c;
        p.solution = SquareRootOf(cubic + c);
        p.otherBranch = -p.solution;
        p.lower = N(0);
        break;
    }
    case 203: {
        const MExpression q = drawQ(1, 3);
        p.implicitLeft = LnAbsOf(y + q);
        p.implicitRight = LnAbsOf(x) + c;
        p.solution = S(c * x - q);
        p.otherBranch = S(-c * x - q);
        PickSide(p, PercentChance(50), -3, -1, 1, 3, N(0), N(0));
        break;
    }
    case 700: {
        const MExpression q = drawQ(-size, size, true);
        p.implicitLeft = S(LnAbsOf(y) / q);
        p.implicitRight = S(N(-1) / x) + c;
        p.solution = S(c * ExpOf(-q / x));
        p.otherBranch = S(-c * ExpOf(-q / x));
        p.lower = N(0);
        p.x0 = N(RandomInt(1, 3));
        break;
    }
    case 701: {
        const MExpression q = drawQ(-2, 2, true);
        p.implicitLeft = S(LnAbsOf(y - q));
        p.implicitRight = S(N(-1) / x) + c;
        p.solution = c * ExpOf(S(N(-1) / x)) + q;
        p.otherBranch = S(-c) * ExpOf(S(N(-1) / x)) + q;
        p.lower = N(0);
        p.x0 = N(RandomInt(1, 3));
        break;
    }
    case 400:
    case 401: {
        p.cValue = N(RandomInt(1, 3));
        const MExpression q = drawQ(1, 2);
        const int n = family == 400 ? 2 : 4;
        p.implicitLeft = S(N(1) / N(3) * (y ^ N(3)));
        p.implicitRight = S(q / N(n) * (x ^ N(n))) + c;
        p.solution = CubeRootOf(S(N(3) * q * (x ^ N(n)) / N(n)) + c);
        break;
    }
    case 402:
    case 901: {
        p.cValue = family == 402 ? N(RandomInt(1, 3)) : N(RandomInt(-3, -1));
        const MExpression q = drawQ(1, size);
        p.implicitLeft = (y ^ N(3)) / N(3);
        p.implicitRight = S(q * ExpOf(x)) + c;
        p.solution = CubeRootOf(S(N(3) * q * ExpOf(x)) + c);
        if (family == 901) {
            p.lower = LnOf(-c / (N(3) * q));
            p.x0 = N(RandomInt(0, 3));
        }
        break;
    }
    case 403:
    case 602:
    case 603: {
        p.implicitRight = x + c;
        p.bounded = true;
        if (family == 403) {
            p.implicitLeft = Unary(Tan, y);
            p.solution = Unary(ArcTan, x + c);
            p.yLow = -kArcTanRange;
            p.yHigh = kArcTanRange;
            break;
        }
        p.implicitLeft = Unary(family == 602 ? Sin : Cos, y);
        p.solution = Unary(family == 602 ? ArcSin : ArcCos, x + c);
        p.yLow = family == 602 ? -kArcSinRange : -0.1;
        p.yHigh = family == 602 ? kArcSinRange : kArcCosTop;
        p.x0 = S(-p.cValue);
        p.lower = -c - N(1);
        p.upper = -c + N(1);
        break;
    }
    case 404:
    case 600: {
        p.cValue = family == 404 ? N(RandomInt(1, 3)) : N(RandomInt(-3, -1));
        const MExpression q = drawQ(1, size);
        p.implicitLeft = ExpOf(y);
        p.implicitRight = S(q * ExpOf(x)) + c;
        p.solution = LnOf(S(q * ExpOf(x)) + c);
        if (family == 600)
            p.lower = LnOf(-c / q);
        break;
    }
    case 405:
    case 604: {
        p.cValue = family == 405 ? N(RandomInt(1, 3)) : N(RandomInt(-3, -1));
        p.implicitLeft = ExpOf(N(2) * y) / N(2);
        p.implicitRight = (x ^ N(2)) + c;
        p.solution = LnOf(S(N(2) * (x ^ N(2))) + c) / N(2);
        if (family == 604) {
            p.q = N(1);
            const MExpression end = SquareRootOf(-c / (N(2) * p.q));
            PickSide(p, PercentChance(50), -3, -1, 1, 3, end, -end);
        }
        break;
    }
    case 800: {
        p.cValue = N(RandomInt(1, 3));
        const MExpression q = drawQ(1, size);
        p.implicitLeft = N(-1) / y;
        p.implicitRight = S(q * (x ^ N(2)) / N(2)) + c;
        const MExpression reciprocal = S(N(-1) / (q / N(2) * (x ^ N(2))));
        MExpression top(reciprocal), bottom(1);
        reciprocal.GetNumerator(top);
        reciprocal.GetDenominator(bottom);
        p.solution = top / (bottom + c);
        break;
    }
    case 801:
    case 300: {
        MExpression q;
        if (family == 801) {
            p.cValue = N(RandomInt(1, 3));
            q = drawQ(1, size);
            p.yLow = -0.1;
        } else {
            // sqrt(-4 C / Q) < 3 keeps x0 = +-3 inside the domain.
            int tries = 0;
            do {
                p.cValue = N(RandomInt(-3, -1));
                q = drawQ(1, size);
            } while (++tries < RedrawBound() && !(-4.0 * BoundValue(p.cValue) / BoundValue(q) < 9.0));
            if (!(-4.0 * BoundValue(p.cValue) / BoundValue(q) < 9.0))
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
        }
        p.implicitLeft = N(2) * SquareRootOf(y);
        p.implicitRight = S(q * (x ^ N(2)) / N(2)) + c;
        p.solution = (S(q * (x ^ N(2)) / N(4)) + c) ^ N(2);
        break;
    }
    case 301: {
        const MExpression q = drawQ(1, size);
        const double qv = BoundValue(q);
        int tries = 0;
        double x0 = 0, cv = 0;
        do {
            x0 = RandomInt(-3, 3);
            cv = RandomInt(-3, 3, true);
        } while ((x0 <= -2 * cv / qv || -2 * cv / qv < -3) && ++tries < RedrawBound());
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
        break;
    }
    case 500: {
        const MExpression q = drawQ(1, size);
        p.implicitLeft = N(-1) / y;
        p.implicitRight = S(q * x) + c;
        p.solution = N(-1) / (S(q * x) + c);
        if (BoundValue(p.x0) < -BoundValue(p.cValue) / BoundValue(q))
            p.upper = -c / q;
        else
            p.lower = -c / q;
        break;
    }
    case 501: {
        p.cValue = N(-1);
        const MExpression q = drawQ(1, 2);
        p.implicitLeft = N(-1) / S(q * y);
        p.implicitRight = LnAbsOf(x) + c;
        p.solution = S(N(-1) / (q * LnAbsOf(x) + c));
        p.x0 = N(1);
        p.lower = N(0);
        p.upper = ExpOf(-c / q);
        break;
    }
    case 601: {
        const MExpression q = drawQ(1, 3);
        p.implicitLeft = -ExpOf(-y);
        p.implicitRight = S(q / N(2) * (x ^ N(2))) + c;
        p.solution = -LnOf(S(-(q / N(2)) * (x ^ N(2))) + c);
        p.lower = -SquareRootOf(N(2) * c / q);
        p.upper = SquareRootOf(N(2) * c / q);
        break;
    }
    case 605: {
        const MExpression q = drawQ(1, size);
        p.implicitLeft = ExpOf(N(2) * y) / N(2);
        p.implicitRight = S(q * (x ^ N(3)) / N(3)) + c;
        p.solution = LnOf(S(N(2) * q * (x ^ N(3)) / N(3)) + c) / N(2);
        p.lower = CubeRootOf(N(-3) * c / (N(2) * q));
        break;
    }
    case 606: {
        p.cValue = N(RandomInt(-3, -1));
        const MExpression q = drawQ(1, size);
        p.implicitLeft = ExpOf(y);
        p.implicitRight = S(q * (x ^ N(2)) / N(2)) + c;
        p.solution = LnOf(S(q * (x ^ N(2)) / N(2)) + c);
        const MExpression end = SquareRootOf(N(-2) * c / q);
        PickSide(p, PercentChance(50), -3, -1, 1, 3, end, -end);
        break;
    }
    case 607: {
        const MExpression q = drawQ(1, 2);
        p.implicitLeft = S(N(1) / N(3) * (y ^ N(3)));
        p.implicitRight = S(q / N(3) * (x ^ N(3))) + c;
        p.solution = CubeRootOf(S(q * (x ^ N(3))) + c);
        const MExpression end = CubeRootOf(-c / q);
        PickSide(p, PercentChance(50), -3, -2, 2, 3, end, end);
        break;
    }
    case 608:
    case 609: {
        if (particular)
            p.cValue = N(0);
        const MExpression q = family == 608 ? drawQ(1, size, true) : drawQ(-size, -1, true);
        p.implicitLeft = S((y ^ N(3)) / N(3));
        p.implicitRight = S((x ^ N(3)) / N(3) + q * x, MSimplifyMode::Divided) + c;
        p.solution = CubeRootOf(S((x ^ N(3)) + N(3) * q * x, MSimplifyMode::Divided) + c);
        if (family == 608) {
            PickSide(p, PercentChance(50), -3, -1, 1, 3, N(0), N(0));
            break;
        }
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
        break;
    }
    case 900: {
        p.cValue = N(RandomInt(-3, -1));
        const MExpression q = drawQ(1, 2);
        p.implicitLeft = S(N(1) / N(3) * (y ^ N(3)));
        p.implicitRight = S(q / N(2) * (x ^ N(2))) + c;
        p.solution = CubeRootOf(S(N(3) * q * (x ^ N(2)) / N(2)) + c);
        p.x0 = N(0);
        const MExpression end = SquareRootOf(S(N(-2) * c / (N(3) * q)));
        p.lower = -end;
        p.upper = end;
        break;
    }
    default:
        return false;
    }
    return true;
}
