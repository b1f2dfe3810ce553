// TrigDistractorEntryPoints: the per-topic calls of TrigDistractorTemplate, each keeping the outputs its
// questions show and passing scratch objects for the others.
#pragma once

class MMathList;
class MSolutionSet;

// Intervals of increase and decrease.
void TrigDistractorsForIncDec(MSolutionSet* criticalPoints, MSolutionSet* discontinuities,
                              MMathList* increasingIntervals, MMathList* decreasingIntervals);
// Relative extrema.
void TrigDistractorsForRelativeExtrema(MSolutionSet* criticalPoints, MSolutionSet* discontinuities,
                                       MMathList* relativeMinima, MMathList* relativeMaxima);
// Intervals of concavity.
void TrigDistractorsForConcavity(MSolutionSet* discontinuities, MMathList* concaveUpIntervals,
                                 MMathList* concaveDownIntervals, MSolutionSet* inflectionPoints);
// Points with a horizontal tangent line.
void TrigDistractorsForTangents(MMathList* horizontalTangentPoints);
// Rolle's theorem and the mean value theorem.
void TrigDistractorsForMeanValue(MSolutionSet* criticalPoints, MSolutionSet* discontinuities);
