// TrigDistractorEntryPoints: the five per-topic calls of the trigonometric distractor catalogue.
#include "TrigDistractorEntryPoints.h"

#include "TrigDistractorTemplate.h"

#include "MMathList.h"
#include "MSolutionSet.h"

// Each call runs the whole catalogue draw and keeps only the feature sets its topic needs. The
// caller's objects go into their positions in the argument list of TrigDistractorTemplate, and
// local scratch objects fill the rest and are dropped on return.
void TrigDistractorsForIncDec(MSolutionSet* criticalPoints, MSolutionSet* discontinuities,
                              MMathList* increasingIntervals, MMathList* decreasingIntervals)
{
    MSolutionSet set;
    MMathList list;
    // One scratch list stands in five places, so unrelated features end up mixed in it; its
    // content must not be read.
    TrigDistractorTemplate(criticalPoints, discontinuities, increasingIntervals, decreasingIntervals, &list, &list,
                           &list, &list, &list, &set);
}

void TrigDistractorsForRelativeExtrema(MSolutionSet* criticalPoints, MSolutionSet* discontinuities,
                                       MMathList* relativeMinima, MMathList* relativeMaxima)
{
    MSolutionSet set;
    MMathList list;
    // Arguments are matched by position alone, and lists of one type can be swapped unnoticed:
    // minima come sixth, maxima seventh.
    TrigDistractorTemplate(criticalPoints, discontinuities, &list, &list, &list, relativeMinima, relativeMaxima,
                           &list, &list, &set);
}

void TrigDistractorsForConcavity(MSolutionSet* discontinuities, MMathList* concaveUpIntervals,
                                 MMathList* concaveDownIntervals, MSolutionSet* inflectionPoints)
{
    MSolutionSet set;
    MMathList list;
    TrigDistractorTemplate(&set, discontinuities, &list, &list, &list, &list, &list, concaveUpIntervals,
                           concaveDownIntervals, inflectionPoints);
}

void TrigDistractorsForTangents(MMathList* horizontalTangentPoints)
{
    MSolutionSet set;
    MMathList list;
    // The scratch set takes the critical points, the discontinuities and the inflection points
    // together.
    TrigDistractorTemplate(&set, &set, &list, &list, horizontalTangentPoints, &list, &list, &list, &list, &set);
}

void TrigDistractorsForMeanValue(MSolutionSet* criticalPoints, MSolutionSet* discontinuities)
{
    MSolutionSet set;
    MMathList list;
    TrigDistractorTemplate(criticalPoints, discontinuities, &list, &list, &list, &list, &list, &list, &list, &set);
}
