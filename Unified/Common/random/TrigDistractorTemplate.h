// TrigDistractorTemplate: one wrong feature set for a trigonometric analysis question: the exact
// features of a random a·trig(b·x) of the same family, from a catalogue of twelve templates.
#pragma once

class MMathList;
class MSolutionSet;

// Empties the ten outputs, then fills them with the features on -π <= x <= π of one template, drawn
// among 0 a·sin x, 1 a·sin 2x, 2 a·cos x, 3 a·cos 2x, 4 a·tan x, 5 a·tan 2x, 6 a·csc x, 7 and 8 a·sec x,
// 9 and 10 a·cot x, 11 a·cot 2x, with a in {±1, ±2}. One object may stand in several outputs; a null
// output is skipped. Cannot fail.
void TrigDistractorTemplate(MSolutionSet* criticalPoints, MSolutionSet* discontinuities,
                            MMathList* increasingIntervals, MMathList* decreasingIntervals,
                            MMathList* horizontalTangentPoints, MMathList* relativeMinima,
                            MMathList* relativeMaxima, MMathList* concaveUpIntervals,
                            MMathList* concaveDownIntervals, MSolutionSet* inflectionPoints);

// The kind (0 sin .. 5 cot, as in the feature tables) and b of a template index 0..11; false outside.
bool TrigDistractorTemplateFunction(int index, int& kind, int& b);

// The draws of one call: template index 0..11 and the factor a in {±1, ±2}.
struct TrigTemplateDraws
{
    int index = 0;
    int a = 1;
};

// For tests: while set, every call takes these draws instead of random ones. Null restores them.
void SetFixedTrigTemplateDraws(const TrigTemplateDraws* draws);
