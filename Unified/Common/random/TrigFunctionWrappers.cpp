// TrigFunctionWrappers: the eight per-topic calls of the trigonometric builder.
#include "TrigFunctionWrappers.h"

#include "TrigFunctionWithFeatures.h"

#include "MMathList.h"
#include "MSolutionSet.h"

#include "MExpression.h"

// Narrows one long builder call to the few outputs a topic reads. Slots a topic does not need
// receive a scratch object, and one local set or list can stand in several slots at once; this
// works because the builder empties its outputs before filling them and then just appends, so the
// mixed contents are dropped on return. Scratch objects are passed instead of null, since the
// builder refuses a null pointer. That refusal also covers the caller's own arguments, and the
// builder's result is passed back unchanged.
bool TrigFunctionForLimits(int mode, MExpression* variable, MExpression* function, MExpression* limitValue,
                           MExpression* point, int side)
{
    MSolutionSet set;
    MMathList list;
    return RandomTrigFunctionWithFeatures(mode, variable, function, limitValue, &set, point, side, &set, &list,
                                          &list, &list, &list, &list, &list, &list, &set, &list, &list);
}

// Side 0 goes in, so in mode 2 the limit is the undefined 1/0; it lands in a local and is dropped,
// as is the point c. The discontinuities returned are those from -π to π, not just one at c.
bool TrigFunctionForContinuity(int mode, MExpression* variable, MExpression* function,
                               MSolutionSet* discontinuities)
{
    MSolutionSet set;
    MMathList list;
    MExpression limitValue, point;
    return RandomTrigFunctionWithFeatures(mode, variable, function, &limitValue, discontinuities, &point, 0, &set,
                                          &list, &list, &list, &list, &list, &list, &list, &set, &list, &list);
}

// The interval lists need no care for the sign of a here, because the builder has already
// exchanged them for a negative a. Tan and cot have no critical points and leave that set empty.
bool TrigFunctionForIncDec(int mode, MExpression* variable, MExpression* function, MSolutionSet* discontinuities,
                           MSolutionSet* criticalPoints, MMathList* increasingIntervals,
                           MMathList* decreasingIntervals)
{
    MSolutionSet set;
    MMathList list;
    MExpression limitValue, point;
    return RandomTrigFunctionWithFeatures(mode, variable, function, &limitValue, discontinuities, &point, 0,
                                          criticalPoints, increasingIntervals, decreasingIntervals, &list, &list,
                                          &list, &list, &list, &set, &list, &list);
}

// Both lists stay empty for tan and cot, which have no extrema. For csc and sec a relative minimum
// lies higher than a relative maximum, so the heights do not tell which list a point belongs to.
bool TrigFunctionForRelativeExtrema(int mode, MExpression* variable, MExpression* function,
                                    MSolutionSet* discontinuities, MSolutionSet* criticalPoints,
                                    MMathList* relativeMinima, MMathList* relativeMaxima)
{
    MSolutionSet set;
    MMathList list;
    MExpression limitValue, point;
    return RandomTrigFunctionWithFeatures(mode, variable, function, &limitValue, discontinuities, &point, 0,
                                          criticalPoints, &list, &list, &list, relativeMinima, relativeMaxima,
                                          &list, &list, &set, &list, &list);
}

// These lists get points for sin and cos only, so a mode that lets other kinds in can return true
// with both empty. The relative extrema of the same draw go to the scratch list.
bool TrigFunctionForAbsoluteExtrema(int mode, MExpression* variable, MExpression* function,
                                    MSolutionSet* discontinuities, MSolutionSet* criticalPoints,
                                    MMathList* absoluteMinima, MMathList* absoluteMaxima)
{
    MSolutionSet set;
    MMathList list;
    MExpression limitValue, point;
    return RandomTrigFunctionWithFeatures(mode, variable, function, &limitValue, discontinuities, &point, 0,
                                          criticalPoints, &list, &list, &list, &list, &list, &list, &list, &set,
                                          absoluteMinima, absoluteMaxima);
}

// For csc and sec the concavity changes at discontinuities, so inflectionPoints is empty although
// both interval lists are filled.
bool TrigFunctionForConcavity(int mode, MExpression* variable, MExpression* function,
                              MSolutionSet* discontinuities, MMathList* concaveUpIntervals,
                              MMathList* concaveDownIntervals, MSolutionSet* inflectionPoints)
{
    MSolutionSet set;
    MMathList list;
    MExpression limitValue, point;
    return RandomTrigFunctionWithFeatures(mode, variable, function, &limitValue, discontinuities, &point, 0, &set,
                                          &list, &list, &list, &list, &list, concaveUpIntervals,
                                          concaveDownIntervals, inflectionPoints, &list, &list);
}

// Returns c as well as the tangent points; the value at c serves the builder's test and is then
// dropped.
bool TrigFunctionForTangents(int mode, MExpression* variable, MExpression* function,
                             MMathList* horizontalTangentPoints, MExpression* point)
{
    MSolutionSet set;
    MMathList list;
    MExpression limitValue;
    return RandomTrigFunctionWithFeatures(mode, variable, function, &limitValue, &set, point, 0, &set, &list,
                                          &list, horizontalTangentPoints, &list, &list, &list, &list, &set, &list,
                                          &list);
}

// Both sets have the same type, so the compiler would not notice an exchange: the builder takes
// the discontinuities first, this call the critical points.
bool TrigFunctionForMeanValue(int mode, MExpression* variable, MExpression* function,
                              MSolutionSet* criticalPoints, MSolutionSet* discontinuities)
{
    MSolutionSet set;
    MMathList list;
    MExpression limitValue, point;
    return RandomTrigFunctionWithFeatures(mode, variable, function, &limitValue, discontinuities, &point, 0,
                                          criticalPoints, &list, &list, &list, &list, &list, &list, &list, &set,
                                          &list, &list);
}
