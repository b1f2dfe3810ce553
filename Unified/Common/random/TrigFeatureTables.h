// TrigFeatureTables: the exact features of a·trig(b·x) on -π <= x <= π for sin, cos, tan, csc, sec and
// cot with b = 1 and 2, as fixed tables written for a > 0.
#pragma once

class MExpression;
class MMathList;
class MSolutionSet;

// The kind codes; the order matches the flags of the kind pickers.
enum TrigKind { TrigSin = 0, TrigCos = 1, TrigTan = 2, TrigCsc = 3, TrigSec = 4, TrigCot = 5 };

// Where the features go; a null output receives nothing.
struct TrigFeatureOutputs
{
    MSolutionSet* discontinuities = nullptr;
    MSolutionSet* criticalPoints = nullptr;
    MMathList* increasingIntervals = nullptr;
    MMathList* decreasingIntervals = nullptr;
    MMathList* horizontalTangentPoints = nullptr;
    MMathList* relativeMinima = nullptr;
    MMathList* relativeMaxima = nullptr;
    MMathList* concaveUpIntervals = nullptr;
    MMathList* concaveDownIntervals = nullptr;
    MSolutionSet* inflectionPoints = nullptr;
    MMathList* absoluteMinima = nullptr;
    MMathList* absoluteMaxima = nullptr;
};

// Appends the features of a·trig(b·x) to the outputs without emptying them, each output in ascending x:
// x-values as exact multiples of π, intervals (l, r) and points (x, ±a) as pairs. With negated set (a < 0)
// each interval and extremum goes to the other list of its pair. Absolute extrema exist for sin and cos
// only. False, appending nothing, for a kind outside 0..5 or b other than 1 and 2.
bool AppendTrigFeatures(int kind, int b, const MExpression& a, bool negated, const TrigFeatureOutputs& out);

// k·π/4 in the exact form the tables use: π/n and -π/n as quotients of π and -π, 3π/4 as (3·π)/4,
// -3π/4 simplified, 0 as the integer 0.
MExpression QuarterPiMultiple(int k);
