// TrigValues: exact and numeric inverse trigonometric values, radian forms of angles and the general
// solutions of trigonometric equations.
#include "TrigValues.h"

#include "TrigHelpers.h"
#include "MExpression.h"
#include "MSimplifyOptions.h"
#include "MSolutionSink.h"
#include "MTerm.h"
#include "NumberHelpers.h"
#include "VariableCodes.h"
#include "SimplifierServices.h"

#include <cmath>

namespace {

// Turns the value of a trigonometric function into an angle, and that angle into the general
// solution of an equation. SolveTrigEquation first looks for the value in a table of special
// values and, failing that, evaluates it and uses the C library's inverse functions. Angles stay
// doubles in degrees until BaseAngle and Period build expressions in the answer's unit. The
// families of solutions go to the caller's sink, merged where one period covers both angles.
const double TrigZeroTolerance = 1e-13;

// Callers may pass a null error pointer when they do not need the reason for a failure.
void SetError(unsigned char* error, unsigned char value)
{
    if (error)
        *error = value;
}

MExpression PiLeaf()
{
    return MExpression(MTerm(SymbolPi, 1, 1));
}

// The special values, built from integer leaves, square roots, products, quotients and negations.
enum Candidate {
    Zero, One, MinusOne, Two, MinusTwo, Half, MinusHalf, Root2, MinusRoot2, Root3, MinusRoot3, Root2Over2,
    MinusRoot2Over2, Root3Over2, MinusRoot3Over2, Root3Over3, MinusRoot3Over3, TwoRoot3Over3, MinusTwoRoot3Over3
};

MExpression CandidateValue(Candidate c)
{
    switch (c) {
    case Zero: return Leaf(0);
    case One: return Leaf(1);
    case MinusOne: return Leaf(-1);
    case Two: return Leaf(2);
    case MinusTwo: return Leaf(-2);
    case Half: return Leaf(1) / Leaf(2);
    case MinusHalf: return -(Leaf(1) / Leaf(2));
    case Root2: return Sqrt(2);
    case MinusRoot2: return -Sqrt(2);
    case Root3: return Sqrt(3);
    case MinusRoot3: return -Sqrt(3);
    case Root2Over2: return Sqrt(2) / Leaf(2);
    case MinusRoot2Over2: return -(Sqrt(2) / Leaf(2));
    case Root3Over2: return Sqrt(3) / Leaf(2);
    case MinusRoot3Over2: return -(Sqrt(3) / Leaf(2));
    case Root3Over3: return Sqrt(3) / Leaf(3);
    case MinusRoot3Over3: return -(Sqrt(3) / Leaf(3));
    case TwoRoot3Over3: return (Leaf(2) * Sqrt(3)) / Leaf(3);
    // The default stands for MinusTwoRoot3Over3. A new enumerator without a case of its own would
    // silently get this value.
    default: return -((Leaf(2) * Sqrt(3)) / Leaf(3));
    }
}

struct SpecialValue
{
    Candidate value;
    int degrees;
};

// Per function, the special values in the order they are tried.
const SpecialValue ArcSinValues[] = {{Zero, 0},         {Half, 30},           {Root2Over2, 45},
                                     {Root3Over2, 60},  {One, 90},            {MinusHalf, -30},
                                     {MinusRoot2Over2, -45}, {MinusRoot3Over2, -60}, {MinusOne, -90}};
// Angles run from 0 to 180, the range of arccos, so negative values map above 90, where arcsin
// gives negative angles.
const SpecialValue ArcCosValues[] = {{One, 0},         {Root3Over2, 30},      {Root2Over2, 45},
                                     {Half, 60},       {Zero, 90},            {MinusHalf, 120},
                                     {MinusRoot2Over2, 135}, {MinusRoot3Over2, 150}, {MinusOne, 180}};
// No entry for 90 or -90, where the tangent has no value.
const SpecialValue ArcTanValues[] = {{MinusRoot3, -60}, {MinusOne, -45}, {MinusRoot3Over3, -30}, {Zero, 0},
                                     {Root3Over3, 30},  {One, 45},       {Root3, 60}};
// Each value is the reciprocal of a sine: 2 goes with 30 because sin 30 is 1/2. Zero is absent
// because no cosecant is 0.
const SpecialValue ArcCscValues[] = {{Two, 30},       {Root2, 45},       {TwoRoot3Over3, 60},       {One, 90},
                                     {MinusTwo, -30}, {MinusRoot2, -45}, {MinusTwoRoot3Over3, -60}, {MinusOne, -90}};
const SpecialValue ArcSecValues[] = {{One, 0},        {TwoRoot3Over3, 30}, {Root2, 45},
                                     {Two, 60},       {MinusTwo, 120},     {MinusRoot2, 135},
                                     {MinusTwoRoot3Over3, 150}, {MinusOne, 180}};
// Negative values map to angles between 90 and 180, so -1 gives 135, while InverseTrigDegrees
// gives -45. The two differ by 180, one cotangent period, so the general solution is the same.
const SpecialValue ArcCotValues[] = {{Root3, 30},  {One, 45},         {Root3Over3, 60},  {Zero, 90},
                                     {MinusRoot3Over3, 120}, {MinusOne, 135}, {MinusRoot3, 150}};

// Taking the table as an array reference lets the compiler deduce N, so tables of different
// lengths need no count. angle is written only on a match.
template <int N>
bool MatchSpecialValue(const SpecialValue (&table)[N], const MExpression& argument, double& angle)
{
    for (const SpecialValue& special : table) {
        if (argument.IsEqual(CandidateValue(special.value))) {
            angle = special.degrees;
            return true;
        }
    }
    return false;
}

// The angle as an expression in the answer's unit: whole degrees exactly, other angles as decimals,
// rounded to multiples of 1/rounding when asked.
MExpression BaseAngle(double a, bool inDegrees, int rounding)
{
    // Whole degrees stay exact in both units: 30 becomes the integer 30 or 30 pi / 180. An angle
    // such as 22.5 becomes a decimal in either unit, about 0.3927 in radians, and only such
    // decimals are rounded.
    const bool whole = IsNearlyInteger(a, WholeDegreeTolerance);
    if (whole && inDegrees)
        return Leaf(RoundToInt(a));
    MExpression angle;
    if (whole) {
        DegreesToRadianExpression(angle, a);
        return angle;
    }
    angle = MExpression(inDegrees ? a : a * Pi / 180);
    if (rounding >= 1)
        angle.EvaluateAndRound(rounding);
    return angle;
}

// 180, 360, pi or 2 pi times the integer letter (the term 0 when the code is no letter).
MExpression Period(bool inDegrees, bool half, int letter)
{
    MExpression period;
    if (inDegrees)
        period = Leaf(half ? 180 : 360);
    else
        period = half ? PiLeaf() : Leaf(2) * PiLeaf();
    // The range test keeps the cast to char within ASCII. For the letter n, a full period in
    // degrees is 360 times n.
    const MTerm n = letter > 0 && letter < 128 ? MTerm(char(letter), 1) : MTerm();
    MExpression multiple = period * MExpression(n);
    RunSimplify(multiple, MSimplifyMode::Standard);
    return multiple;
}

bool TrigNearZero(double x)
{
    return NearlyEqual(x, 0.0, TrigZeroTolerance);
}

// The general solution from one base angle: the period alone for the angle 0.
MExpression GeneralSolution(double angle, const MExpression& base, const MExpression& period)
{
    return TrigNearZero(angle) ? period : base + period;
}

} // namespace

// A false result has two meanings that SolveTrigEquation tells apart by error: 0 when the value is
// not in the table, so the numeric way is still open, and 1 when function is none of the six.
bool ExactInverseTrigDegrees(int function, double& angle, const MExpression& argument, unsigned char* error)
{
    SetError(error, 0);
    switch (function) {
    case TrigSin:
        return MatchSpecialValue(ArcSinValues, argument, angle);
    case TrigCos:
        return MatchSpecialValue(ArcCosValues, argument, angle);
    case TrigTan:
        return MatchSpecialValue(ArcTanValues, argument, angle);
    case TrigCsc:
        return MatchSpecialValue(ArcCscValues, argument, angle);
    case TrigSec:
        return MatchSpecialValue(ArcSecValues, argument, angle);
    case TrigCot:
        return MatchSpecialValue(ArcCotValues, argument, angle);
    default:
        SetError(error, 1);
        return false;
    }
}

bool InverseTrigDegrees(int function, double& angle, double value, unsigned char* error)
{
    SetError(error, 0);
    // Must come before the switch, whose default branch computes an arccotangent and would
    // otherwise give an unknown index an angle.
    if (!IsFunctionIndex(function)) {
        SetError(error, 1);
        return false;
    }
    // An infinite or NaN value has no angle here, but error stays 0: it is set only for a bad
    // function index.
    if (!IsFinite(value))
        return false;
    const bool unitInterval = value >= -1 && value <= 1;
    // Both ranges include 1 and -1. For cosecant and secant this test also keeps 0 away from the
    // division 1 / value.
    const bool outsideUnitInterval = value <= -1 || value >= 1;
    double radians = 0;
    switch (function) {
    case TrigSin:
        if (!unitInterval)
            return false;
        radians = std::asin(value);
        break;
    case TrigCos:
        if (!unitInterval)
            return false;
        radians = std::acos(value);
        break;
    case TrigTan:
        radians = std::atan(value);
        break;
    case TrigCsc:
        if (!outsideUnitInterval)
            return false;
        radians = std::asin(1 / value);
        break;
    case TrigSec:
        if (!outsideUnitInterval)
            return false;
        radians = std::acos(1 / value);
        break;
    default:
        // The numeric arccot of a negative value is a negative angle.
        if (TrigNearZero(value))
            return false;
        // -1 gives atan(-1), which is -45 degrees. Values near 0 were refused above because of
        // this division; an exact 0 is found earlier in ArcCotValues as 90 when the call comes
        // through SolveTrigEquation.
        radians = std::atan(1 / value);
        break;
    }
    angle = radians * 180 / Pi;
    return true;
}

bool InverseTrigDegreesOfExpression(int function, double& angle, const MExpression& argument,
                                    unsigned char* error)
{
    SetError(error, 0);
    double value = 0;
    // Failing to evaluate sets error to 1, while a number outside the function's range returns
    // false with error 0.
    if (!argument.Evaluate(value, 0, 0.0)) {
        SetError(error, 1);
        return false;
    }
    return InverseTrigDegrees(function, angle, value, error);
}

MExpression& DegreesToRadianExpression(MExpression& out, double degrees)
{
    if (!IsFinite(degrees)) {
        // An infinite or NaN angle resets out instead of leaving its former content.
        out.Reset();
        return out;
    }
    // d pi / 180, with d whole when it lies within 1e-11 of a whole number.
    const bool whole = IsNearlyInteger(degrees, WholeDegreeTolerance);
    const MExpression multiple = whole ? Leaf(RoundToInt(degrees)) : MExpression(degrees);
    // For 45 this builds pi * 45 / 180, equal to pi / 4. It is built apart from out, which changes
    // only once the simplification is done.
    MExpression radians = (PiLeaf() * multiple) / Leaf(180);
    RunSimplify(radians, MSimplifyMode::Standard);
    out = std::move(radians);
    return out;
}

bool SolveTrigEquation(int function, const MExpression& value, MSolutionSink& solutions, int answerInDegrees,
                       int roundingDenominator, int letter, unsigned char* error)
{
    SetError(error, 0);
    double g = 0;
    unsigned char failed = 0;
    if (!ExactInverseTrigDegrees(function, g, value, &failed)) {
        if (failed) {
            SetError(error, 1);
            return false;
        }
        if (!InverseTrigDegreesOfExpression(function, g, value, &failed)) {
            // For sin x = 2 the table has no match and the numeric way refuses the value, so
            // failed is 0: false with error 0 means no angle was found, not that the input was
            // bad.
            SetError(error, failed);
            return false;
        }
    }
    // Cleared only once an angle is known, so a failed call leaves the sink's earlier solutions in
    // place.
    solutions.Clear();

    // The second angle with the same value within one period.
    double h = g;
    // sin(180 - g) equals sin g, so 30 pairs with 150; cos(-g) equals cos g, so 60 pairs with -60.
    // Tangent and cotangent keep h equal to g, since their period already covers every solution.
    if (function == TrigSin || function == TrigCsc)
        h = 180 - g;
    else if (function == TrigCos || function == TrigSec)
        h = -g;
    const double first = NormalizeDegrees(g);
    const double second = NormalizeDegrees(h);
    // Ordering the pair makes b - a never negative, so one comparison with 180 is enough below,
    // and the smaller angle's family is added first.
    const double a = std::fmin(first, second);
    const double b = std::fmax(first, second);

    const bool inDegrees = answerInDegrees != 0;
    const MExpression baseA = BaseAngle(a, inDegrees, roundingDenominator);
    const MExpression halfPeriod = Period(inDegrees, true, letter);
    const MExpression period = Period(inDegrees, false, letter);
    if (function == TrigTan || function == TrigCot) {
        // Tangent and cotangent repeat every 180 degrees, so one family with the half period holds
        // every solution.
        solutions.AddSolution(GeneralSolution(a, baseA, halfPeriod), 1);
    } else if (NearlyEqual(a, b, TrigZeroTolerance)) {
        // sin x = 1 gives g = 90 and h = 180 - 90 = 90: a single angle per turn, so one family
        // with the full period. Without this case the same family would be added twice.
        solutions.AddSolution(GeneralSolution(a, baseA, period), 1);
    } else if (NearlyEqual(b - a, 180.0, TrigZeroTolerance)) {
        // sin x = 0 gives 0 and 180, half a turn apart, so the two full-period families join into
        // one with the half period.
        solutions.AddSolution(GeneralSolution(a, baseA, halfPeriod), 1);
    } else {
        // sin x = 1/2 ends here with 30 and 150, only 120 apart: in degrees with the letter n, the
        // families are 30 + 360n and 150 + 360n.
        solutions.AddSolution(GeneralSolution(a, baseA, period), 1);
        solutions.AddSolution(GeneralSolution(b, BaseAngle(b, inDegrees, roundingDenominator), period), 1);
    }
    return true;
}
