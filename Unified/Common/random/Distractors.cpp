// Distractors: wrong solution sets and interval lists from a seed.
#include "Distractors.h"

#include "AnalysisItems.h"

#include "MMathList.h"
#include "MOrderedPair.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "MMathObject.h"

#include <cstdlib>

using namespace analysis;

namespace {

constexpr int FirstSeed = 301;
constexpr int PairType = 908;

// The factor (seed mod 5) + 1 and the value seed mod 6; mod keeps the sign of the seed.
int FactorOf(int seed)
{
    return seed % 5 + 1;
}

int ValueOf(int seed)
{
    return seed % 6;
}

// 0 first becomes 1; then times |b| for an even b, over |b| for an odd one.
MExpression Scaled(MExpression v, int b)
{
    if (v.IsEqual(MExpression(0)))
        v = MExpression(1);
    const MExpression factor(std::abs(b));
    MExpression result = b % 2 == 0 ? v * factor : v / factor;
    result.Simplify(MSimplifyMode::Standard);
    return result;
}

const MOrderedPair* PairOf(const MMathObject* item)
{
    return item && item->GetType() == PairType ? static_cast<const MOrderedPair*>(item->GetPrintable()) : nullptr;
}

int CountPairs(const MMathList* list)
{
    int n = 0;
    for (int i = 0; list && i < list->GetCount(); ++i)
        n += PairOf(list->GetAt(i)) ? 1 : 0;
    return n;
}

void AppendScaled(const MMathList* from, MMathList* to, int b)
{
    for (int i = 0; from && i < from->GetCount(); ++i) {
        const MOrderedPair* pair = PairOf(from->GetAt(i));
        if (!pair)
            continue;
        const MExpression& l = pair->GetX();
        const MExpression& r = pair->GetY();
        AppendPair(to, IsInfinite(l) ? l : Scaled(l, b), IsInfinite(r) ? r : Scaled(r, b));
    }
}

} // namespace

void DistractorSolutionSet(MSolutionSet trueSet, int seed, MSolutionSet* out)
{
    if (!out || seed == FirstSeed)
        return;
    if (trueSet.GetCount() == 0) {
        out->AddSolution(MExpression(ValueOf(seed)), 1);
        return;
    }
    const int b = FactorOf(seed);
    for (int i = 0; i < trueSet.GetCount(); ++i) {
        MExpression v;
        if (trueSet.GetValue(i, v))
            out->AddSolution(Scaled(v, b), 1);
    }
}

void DistractorIntervalLists(MMathList* trueA, MMathList* trueB, MMathList* outA, MMathList* outB, int seed)
{
    if (!trueA || !trueB || !outA || !outB)
        return;
    if (seed == FirstSeed) {
        // Through copies: an output list may be one of the true lists.
        const MMathList a(*trueA);
        const MMathList b(*trueB);
        *outA = b;
        *outB = a;
        return;
    }
    const int inA = CountPairs(trueA);
    const int inB = CountPairs(trueB);
    if (inA + inB == 1) {
        MExpression k(ValueOf(seed));
        k.Simplify(MSimplifyMode::Standard);
        AppendPair(outA, MinusInfinity(), k);
        AppendPair(outB, k, Infinity());
        return;
    }
    const int b = FactorOf(seed);
    const bool exchange = seed % 2 == 0;
    // Through copies, for the same reason.
    const MMathList a(*trueA);
    const MMathList c(*trueB);
    AppendScaled(&a, exchange ? outB : outA, b);
    AppendScaled(&c, exchange ? outA : outB, b);
}
