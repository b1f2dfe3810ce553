// TrigFunctionWrappers: the per-topic calls of RandomTrigFunctionWithFeatures, each keeping the outputs
// its topic reads and passing scratch objects for the others.
#pragma once

class MExpression;
class MMathList;
class MSolutionSet;

// Each returns what RandomTrigFunctionWithFeatures returns: false when no draw passed (the question
// then reports itself invalid). Only the outputs named here are written; side is 0 unless passed.
bool TrigFunctionForLimits(int mode, MExpression* variable, MExpression* function, MExpression* limitValue,
                           MExpression* point, int side);
bool TrigFunctionForContinuity(int mode, MExpression* variable, MExpression* function,
                               MSolutionSet* discontinuities);
bool TrigFunctionForIncDec(int mode, MExpression* variable, MExpression* function, MSolutionSet* discontinuities,
                           MSolutionSet* criticalPoints, MMathList* increasingIntervals,
                           MMathList* decreasingIntervals);
bool TrigFunctionForRelativeExtrema(int mode, MExpression* variable, MExpression* function,
                                    MSolutionSet* discontinuities, MSolutionSet* criticalPoints,
                                    MMathList* relativeMinima, MMathList* relativeMaxima);
bool TrigFunctionForAbsoluteExtrema(int mode, MExpression* variable, MExpression* function,
                                    MSolutionSet* discontinuities, MSolutionSet* criticalPoints,
                                    MMathList* absoluteMinima, MMathList* absoluteMaxima);
bool TrigFunctionForConcavity(int mode, MExpression* variable, MExpression* function,
                              MSolutionSet* discontinuities, MMathList* concaveUpIntervals,
                              MMathList* concaveDownIntervals, MSolutionSet* inflectionPoints);
bool TrigFunctionForTangents(int mode, MExpression* variable, MExpression* function,
                             MMathList* horizontalTangentPoints, MExpression* point);
// The critical points come first here.
bool TrigFunctionForMeanValue(int mode, MExpression* variable, MExpression* function,
                              MSolutionSet* criticalPoints, MSolutionSet* discontinuities);
