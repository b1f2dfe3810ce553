// TrigFunctionWithFeatures: a random a·trig(b·x) with its exact features on -π <= x <= π and its exact
// value (or one-sided limit) at a special angle c.
#pragma once

class MExpression;
class MMathList;
class MSolutionSet;

// Draws f = a·trig(b·x) (a in {±1, ±2}, b in {1, 2}) and c in {0, ±π/6, ±π/4, ..., ±π}, empties every set
// and list and fills them from the kind's table. The mode says which kinds may come and what c must give:
//   0 any kind, 1 tan/csc/sec/cot: f(c) defined and |f(c)| <= 3, limitValue = f(c);
//   2 tan/csc/sec/cot: f undefined at c; limitValue is the limit there from the right (side 1), from the
//     left (other sides but 0; infinity with the sign of f beside c) or, for side 0, the invalid 1/0;
//   3 sin/cos/csc/sec, 4 sin/cos/tan/sec, 5 sin/cos: as mode 0.
// function is left unsimplified; point receives c. Returns false when no draw passed within the redraw
// bound or the mode is outside 0..5 (the sets and lists are then left empty), or when a pointer is null
// (nothing is changed).
bool RandomTrigFunctionWithFeatures(int mode, MExpression* variable, MExpression* function, MExpression* limitValue,
                                    MSolutionSet* discontinuities, MExpression* point, int side,
                                    MSolutionSet* criticalPoints, MMathList* increasingIntervals,
                                    MMathList* decreasingIntervals, MMathList* horizontalTangentPoints,
                                    MMathList* relativeMinima, MMathList* relativeMaxima,
                                    MMathList* concaveUpIntervals, MMathList* concaveDownIntervals,
                                    MSolutionSet* inflectionPoints, MMathList* absoluteMinima,
                                    MMathList* absoluteMaxima);

// The draws of one pass: kind 0..5 (sin, cos, tan, csc, sec, cot), c = cNumerator·π/cDenominator, b, a.
struct TrigFunctionDraws
{
    int kind = 0;
    int cNumerator = 0;
    int cDenominator = 4;
    int b = 1;
    int a = 1;
};

// For tests: while set, every pass takes these draws instead of random ones (the mode's kinds are not
// enforced, its test on c is). Null restores the random draws.
void SetFixedTrigFunctionDraws(const TrigFunctionDraws* draws);
