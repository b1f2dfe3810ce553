// TrigValues: exact values of the six trigonometric functions at the special angles.
#include "TrigValues.h"

#include "TrigHelpers.h"
#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "NumberHelpers.h"
#include "SimplifierServices.h"

#include <cmath>
#include <cstdlib>

namespace {

const double SpecialAngleTolerance = 1e-12;

// The shared undefined value, made on first use and destroyed at exit.
const MExpression& UndefinedMarker()
{
    static const MExpression marker = MExpression(1) / MExpression(0);
    return marker;
}

MExpression Sqrt(const MExpression& x)
{
    MExpression root;
    SquareRoot(root, x);
    return root;
}

// Both odd families follow one pattern. Per angle and function (sin, cos, tan, csc, sec, cot) the code
// names the branch, 1 or 2, and a negative code the negated value:
// - 15 degree family: sin, cos: 1 (sqrt6 + sqrt2)/4, 2 (sqrt6 - sqrt2)/4; csc, sec: the same without /4;
//   tan, cot: 1 is 2 + sqrt3, 2 is 2 - sqrt3.
// - 22.5 degree family: sin, cos: sqrt(2 +- sqrt2)/2; tan, cot: sqrt(3 +- 2 sqrt2); csc, sec:
//   sqrt(4 +- 2 sqrt2), branch 1 with the plus sign.
const int FamilyCodes[8][6] = {
    {2, 1, 2, 1, 2, 1},     {1, 2, 1, 2, 1, 2},     {1, -2, -1, 2, -1, -2},  {2, -1, -2, 1, -2, -1},
    {-2, -1, 2, -1, -2, 1}, {-1, -2, 1, -2, -1, 2}, {-1, 2, -1, -2, 1, -2}, {-2, 1, -2, -1, 2, -1},
};
const int Odd15Angles[8] = {15, 75, 105, 165, 195, 255, 285, 345};
const double Odd22_5Angles[8] = {22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5};

// sqrt6 + sqrt2, sqrt6 - sqrt2 and their negations, written as the table writes them.
MExpression RootPair(int code)
{
    switch (code) {
    case 1:
        return Sqrt(6) + Sqrt(2);
    case 2:
        return Sqrt(6) - Sqrt(2);
    case -1:
        return -Sqrt(6) - Sqrt(2);
    default:
        return Sqrt(2) - Sqrt(6);
    }
}

// 2 + sqrt3, 2 - sqrt3 and their negations.
MExpression TwoAndRoot3(int code)
{
    switch (code) {
    case 1:
        return Leaf(2) + Sqrt(3);
    case 2:
        return Leaf(2) - Sqrt(3);
    case -1:
        return -Leaf(2) - Sqrt(3);
    default:
        return -Leaf(2) + Sqrt(3);
    }
}

MExpression Odd15Value(int function, int code)
{
    switch (function) {
    case TrigSin:
    case TrigCos:
        return RootPair(code) / Leaf(4);
    case TrigCsc:
    case TrigSec:
        return RootPair(code);
    default:
        return TwoAndRoot3(code);
    }
}

MExpression Odd22_5Value(int function, int code)
{
    const bool plus = std::abs(code) == 1;
    const bool sineOrCosine = function == TrigSin || function == TrigCos;
    const MExpression inner = sineOrCosine ? Sqrt(2) : Leaf(2) * Sqrt(2);
    const int whole = sineOrCosine ? 2 : (function == TrigTan || function == TrigCot) ? 3 : 4;
    const MExpression radicand = plus ? Leaf(whole) + inner : Leaf(whole) - inner;
    MExpression value = sineOrCosine ? Sqrt(radicand) / Leaf(2) : Sqrt(radicand);
    return code < 0 ? -value : value;
}

// out takes the value simplified in the standard mode.
bool SetSimplified(MExpression& out, MExpression value)
{
    RunSimplify(value, MSimplifyMode::Standard);
    out = std::move(value);
    return true;
}

// The values at 0, 90, 180 and 270 degrees.
void QuadrantalValue(int function, int quarter, MExpression& value)
{
    // Rows: sin, cos, tan, csc, sec, cot; columns 0, 90, 180, 270; 2 stands for the undefined marker.
    static const int values[6][4] = {
        {0, 1, 0, -1}, {1, 0, -1, 0}, {0, 2, 0, 2}, {2, 1, 2, -1}, {1, 2, -1, 2}, {2, 0, 2, 0},
    };
    const int v = values[function][quarter];
    if (v == 2)
        value = UndefinedMarker();
    else if (v == -1)
        value = -Leaf(1);
    else
        value = Leaf(v);
}

// sin or cos from the reference angle 30, 45 or 60 and the quadrant's sign.
bool SineOrCosineValue(int function, double d, MExpression& value)
{
    const double r = ReferenceAngle(d);
    int reference = 0;
    for (const int candidate : {30, 45, 60}) {
        if (NearlyEqual(r, double(candidate), SpecialAngleTolerance))
            reference = candidate;
    }
    if (reference == 0)
        return false;
    // sin 30 = cos 60 = 1/2, sin 45 = cos 45 = sqrt2/2, sin 60 = cos 30 = sqrt3/2.
    const int sineAngle = function == TrigSin ? reference : 90 - reference;
    if (sineAngle == 30)
        value = Leaf(1) / Leaf(2);
    else if (sineAngle == 45)
        value = Sqrt(2) / Leaf(2);
    else
        value = Sqrt(3) / Leaf(2);
    const int quadrant = Quadrant(d);
    const bool negative = function == TrigSin ? quadrant >= 3 : quadrant == 2 || quadrant == 3;
    if (negative)
        value = -value;
    return true;
}

} // namespace

bool ExactTrigValue(int function, MExpression& out, double angle, int angleInDegrees)
{
    if (!IsFunctionIndex(function))
        return false;
    const double d = angleInDegrees ? angle : angle * 180 / Pi;
    if (!IsFinite(d))
        return false;
    if (ExactTrigValueAtOdd15(function, d, out) || ExactTrigValueAtOdd22_5(function, d, out))
        return true;

    const double a = NormalizeDegrees(d);
    MExpression value;
    // 360 is the normalised form of an angle just below a whole turn, such as 2 pi in radians.
    for (int quarter = 0; quarter <= 4; ++quarter) {
        if (NearlyEqual(a, 90.0 * quarter, SpecialAngleTolerance)) {
            QuadrantalValue(function, quarter % 4, value);
            return SetSimplified(out, std::move(value));
        }
    }
    switch (function) {
    case TrigCsc:
    case TrigSec:
    case TrigCot: {
        MExpression reciprocal;
        if (!ExactTrigValue(function - 3, reciprocal, d, 1))
            return false;
        value = Leaf(1) / reciprocal;
        break;
    }
    case TrigTan: {
        MExpression sine;
        MExpression cosine;
        if (!ExactTrigValue(TrigSin, sine, d, 1) || !ExactTrigValue(TrigCos, cosine, d, 1))
            return false;
        value = sine / cosine;
        break;
    }
    default:
        if (!SineOrCosineValue(function, a, value))
            return false;
        break;
    }
    return SetSimplified(out, std::move(value));
}

bool ExactTrigValueAtOdd15(int function, double degrees, MExpression& out)
{
    if (!IsFunctionIndex(function))
        return false;
    const int whole = RoundToInt(degrees);
    if (!(std::fabs(degrees - whole) < WholeDegreeTolerance))
        return false;
    const int t = RoundToInt(NormalizeDegrees(degrees));
    for (int row = 0; row < 8; ++row) {
        if (Odd15Angles[row] == t)
            return SetSimplified(out, Odd15Value(function, FamilyCodes[row][function]));
    }
    return false;
}

bool ExactTrigValueAtOdd22_5(int function, double degrees, MExpression& out)
{
    if (!IsFunctionIndex(function) || !IsFinite(degrees))
        return false;
    const double a = NormalizeDegrees(degrees);
    for (int row = 0; row < 8; ++row) {
        if (Odd22_5Angles[row] == a)
            return SetSimplified(out, Odd22_5Value(function, FamilyCodes[row][function]));
    }
    return false;
}

CString TrigFunctionName(int function)
{
    static const char* const names[6] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    return IsFunctionIndex(function) ? CString(names[function]) : CString("Error 5722");
}

int Quadrant(double degrees)
{
    const double a = NormalizeDegrees(degrees);
    if (a <= 90)
        return 1;
    if (a <= 180)
        return 2;
    if (a <= 270)
        return 3;
    return 4;
}
