// TrigDistractorTemplate: the catalogue of wrong trigonometric feature sets.
#include "TrigDistractorTemplate.h"

#include "TrigFeatureTables.h"

#include "MMathList.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "RandomNumbers.h"

#include <cstdlib>
#include <optional>

namespace {

// Draws one function from a weighted table together with a signed factor, and fills the caller's
// sets and lists with that function's features. TrigDistractorTemplate empties the outputs, takes
// its draws from FixedDraws if set or else at random, looks up the entry and passes everything to
// AppendTrigFeatures.
struct CatalogueEntry
{
    int kind;
    int b;
};

// sec x and cot x hold two places each, so they come twice as often.
constexpr CatalogueEntry Catalogue[12] = {
    {TrigSin, 1}, {TrigSin, 2}, {TrigCos, 1}, {TrigCos, 2}, {TrigTan, 1}, {TrigTan, 2},
    {TrigCsc, 1}, {TrigSec, 1}, {TrigSec, 1}, {TrigCot, 1}, {TrigCot, 1}, {TrigCot, 2},
};

// Shared by the whole process: once set, each later template call repeats these draws until they
// are reset with null.
std::optional<TrigTemplateDraws> FixedDraws;

} // namespace

bool TrigDistractorTemplateFunction(int index, int& kind, int& b)
{
    // On a bad index kind and b are left untouched. Index 8 gives sec with b = 1, the same as
    // index 7.
    if (index < 0 || index > 11)
        return false;
    kind = Catalogue[index].kind;
    b = Catalogue[index].b;
    return true;
}

void SetFixedTrigTemplateDraws(const TrigTemplateDraws* draws)
{
    // The draws are copied, so the caller's object need not outlive the call.
    if (draws)
        FixedDraws = *draws;
    else
        FixedDraws.reset();
}

void TrigDistractorTemplate(MSolutionSet* criticalPoints, MSolutionSet* discontinuities,
                            MMathList* increasingIntervals, MMathList* decreasingIntervals,
                            MMathList* horizontalTangentPoints, MMathList* relativeMinima,
                            MMathList* relativeMaxima, MMathList* concaveUpIntervals,
                            MMathList* concaveDownIntervals, MSolutionSet* inflectionPoints)
{
    // Clearing comes before the draw, so the early return below leaves empty outputs and not those
    // of an earlier call. Null outputs are skipped here.
    for (MSolutionSet* set : {criticalPoints, discontinuities, inflectionPoints})
        if (set)
            set->Clear();
    for (MMathList* list : {increasingIntervals, decreasingIntervals, horizontalTangentPoints, relativeMinima,
                            relativeMaxima, concaveUpIntervals, concaveDownIntervals})
        if (list)
            list->RemoveAll();

    int index = 0, aValue = 1;
    // Fixed draws are taken unchecked; an index outside 0 to 11 fails the lookup below and ends
    // the call.
    if (FixedDraws) {
        index = FixedDraws->index;
        aValue = FixedDraws->a;
    } else {
        index = RandomInt(0, 11);
        // Size and sign are drawn apart, so -2, -1, 1 and 2 come with even chances.
        aValue = RandomInt(1, 2);
        if (PercentChance(50))
            aValue = -aValue;
    }
    int kind = 0, b = 1;
    if (!TrigDistractorTemplateFunction(index, kind, b))
        return;
    const bool negated = aValue < 0;
    // Built from the absolute value and then negated, with the sign also passed on separately as
    // negated.
    MExpression a(std::abs(aValue));
    if (negated) {
        a = -a;
        a.Simplify(MSimplifyMode::Standard);
    }

    TrigFeatureOutputs out;
    out.discontinuities = discontinuities;
    out.criticalPoints = criticalPoints;
    out.increasingIntervals = increasingIntervals;
    out.decreasingIntervals = decreasingIntervals;
    out.horizontalTangentPoints = horizontalTangentPoints;
    out.relativeMinima = relativeMinima;
    out.relativeMaxima = relativeMaxima;
    out.concaveUpIntervals = concaveUpIntervals;
    out.concaveDownIntervals = concaveDownIntervals;
    out.inflectionPoints = inflectionPoints;
    AppendTrigFeatures(kind, b, a, negated, out);
}
