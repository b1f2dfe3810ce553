// TrigFunctionWithFeatures: the draw loop of a·trig(b·x), its feature tables and its value at c.
#include "TrigFunctionWithFeatures.h"

#include "AnalysisItems.h"
#include "RandomKindPickers.h"
#include "RedrawLimit.h"
#include "TrigFeatureTables.h"

#include "MMathList.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "MLogFile.h"
#include "MTerm.h"
#include "RandomNumbers.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>

namespace {

// Draws a function a·trig(b·x) and a special angle c, and repeats until the value at c suits the
// mode. A pass draws kind, c, b and a, builds the function, substitutes c into a copy of it and
// tests the result; a rejected pass goes back to new draws, and the accepted one fills the sets
// and lists from the feature tables. FixedFunctionDraws is shared by all calls: it must be set
// before a call to take effect and stays until it is reset.
constexpr int FeaturesPiSymbol = 1;
// The largest |f(c)| a question may show.
constexpr double ValueBound = 3.0;
// How far beside c the sign of f decides a one-sided infinite limit.
constexpr double SideOffset = 0.1;

std::optional<TrigFunctionDraws> FixedFunctionDraws;

// The six flags stand for sin, cos, tan, csc, sec and cot in that order, so modes 1 and 2 draw
// from the last four. The default serves mode 5, since the caller has turned away modes outside
// 0..5.
int DrawKind(int mode)
{
    switch (mode) {
    case 0:
        return RandomInt(0, 5);
    case 1:
    case 2:
        return PickRandomEnabledKind6(0, 0, 1, 1, 1, 1);
    case 3:
        return PickRandomEnabledKind6(1, 1, 0, 1, 1, 0);
    case 4:
        return PickRandomEnabledKind6(1, 1, 1, 0, 1, 0);
    default:
        return PickRandomEnabledKind6(1, 1, 0, 0, 0, 0);
    }
}

// c = k·π/d, simplified.
MExpression SpecialAngle(int k, int d, bool negative)
{
    // Simplified last, sign included, so that 2·π/4 and 3·π/6 can both reduce to π/2.
    MExpression c = (MExpression(MTerm(FeaturesPiSymbol, 1, 1)) * MExpression(k)) / MExpression(d);
    if (negative)
        c = -c;
    c.Simplify(MSimplifyMode::Standard);
    return c;
}

// Half the draws are quarters of π from 0 to π, half are sixths from π/6 to 5π/6. The sixths leave
// out 0 and π, which the quarters already give. π/2 can come from both (2/4 and 3/6), so ±π/2
// together take about 20% of the draws and 0 about 10%.
MExpression DrawPoint()
{
    int k = 0, d = 4;
    if (PercentChance(50)) {
        k = RandomInt(0, 4);
    } else {
        k = RandomInt(1, 5);
        d = 6;
    }
    return SpecialAngle(k, d, PercentChance(50));
}

// Cot is the default, so a kind outside the enum would become a cot too; the caller checks the
// range before it calls.
MExpression TrigNode(int kind, const MExpression& argument)
{
    MExpression node;
    switch (kind) {
    case TrigSin:
        Sin(node, argument);
        break;
    case TrigCos:
        Cos(node, argument);
        break;
    case TrigTan:
        Tan(node, argument);
        break;
    case TrigCsc:
        Csc(node, argument);
        break;
    case TrigSec:
        Sec(node, argument);
        break;
    default:
        Cot(node, argument);
        break;
    }
    return node;
}

// Takes no null pointers: the caller tests them before the first use. One object listed several
// times is just cleared again.
void EmptySets(std::initializer_list<MSolutionSet*> sets, std::initializer_list<MMathList*> lists)
{
    for (MSolutionSet* set : sets)
        set->Clear();
    for (MMathList* list : lists)
        list->RemoveAll();
}

} // namespace

void SetFixedTrigFunctionDraws(const TrigFunctionDraws* draws)
{
    // Stored by value, so the caller's struct need not outlive this call.
    if (draws)
        FixedFunctionDraws = *draws;
    else
        FixedFunctionDraws.reset();
}

bool RandomTrigFunctionWithFeatures(int mode, MExpression* variable, MExpression* function, MExpression* limitValue,
                                    MSolutionSet* discontinuities, MExpression* point, int side,
                                    MSolutionSet* criticalPoints, MMathList* increasingIntervals,
                                    MMathList* decreasingIntervals, MMathList* horizontalTangentPoints,
                                    MMathList* relativeMinima, MMathList* relativeMaxima,
                                    MMathList* concaveUpIntervals, MMathList* concaveDownIntervals,
                                    MSolutionSet* inflectionPoints, MMathList* absoluteMinima,
                                    MMathList* absoluteMaxima)
{
    const std::initializer_list<MSolutionSet*> sets = {inflectionPoints, discontinuities, criticalPoints};
    const std::initializer_list<MMathList*> lists = {increasingIntervals, decreasingIntervals,
                                                     horizontalTangentPoints, relativeMinima,
                                                     relativeMaxima, concaveUpIntervals,
                                                     concaveDownIntervals, absoluteMinima,
                                                     absoluteMaxima};
    // The null tests come before any output is touched, so this failure changes nothing. Emptying
    // for a bad mode has to wait until they have passed.
    if (!variable || !function || !limitValue || !point)
        return false;
    for (MSolutionSet* set : sets)
        if (!set)
            return false;
    for (MMathList* list : lists)
        if (!list)
            return false;
    if (mode < 0 || mode > 5) {
        EmptySets(sets, lists);
        return false;
    }

    // A copy, so that an output passed as the variable too cannot change it mid-pass.
    const MExpression x = *variable;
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
    out.absoluteMinima = absoluteMinima;
    out.absoluteMaxima = absoluteMaxima;

    // With fixed draws the passes see the same numbers, so a draw that fails the test on c fails
    // again until the limit is reached.
    for (int pass = 0; pass < RedrawLimit; ++pass) {
        EmptySets(sets, lists);

        int kind = 0, b = 1, aValue = 1;
        if (FixedFunctionDraws) {
            kind = FixedFunctionDraws->kind;
            *point = SpecialAngle(std::abs(FixedFunctionDraws->cNumerator), FixedFunctionDraws->cDenominator,
                                  FixedFunctionDraws->cNumerator < 0);
            b = FixedFunctionDraws->b;
            aValue = FixedFunctionDraws->a;
        } else {
            kind = DrawKind(mode);
            *point = DrawPoint();
            b = RandomInt(1, 2);
            aValue = RandomInt(1, 2);
            if (PercentChance(50))
                aValue = -aValue;
        }
        // The sign is kept apart from a because the tables choose their lists by it.
        const bool negated = aValue < 0;
        MExpression a(std::abs(aValue));
        if (negated) {
            a = -a;
            a.Simplify(MSimplifyMode::Standard);
        }

        // Fixed draws can name a row the tables do not have. A further pass would repeat them, so
        // the call ends here.
        if (kind < 0 || kind > 5 || (b != 1 && b != 2)) {
            EmptySets(sets, lists);
            return false;
        }
        *function = a * TrigNode(kind, MExpression(b) * x);

        // The substitution works on a copy, so function keeps its variable and its unsimplified
        // form. Radians are set before simplifying because c is a multiple of π.
        MExpression value = *function;
        value.ReplaceSubexpression(x, *point);
        value.SetDisplayOption(AngleRadians);
        value.Simplify(MSimplifyMode::Standard);
        const bool valid = value.IsValid();
        // Starts above ValueBound, so a value that Evaluate left unset would be rejected below.
        double v = 10.0;
        if (valid)
            value.Evaluate(v, 0, 0);
        *limitValue = value;

        // Every mode but 2 needs f defined at c.
        if (mode != 2 && !valid)
            continue;
        // Written as a negated <= so that NaN is rejected as well. 2·sec(π/3) = 4 is redrawn,
        // while 2·csc(π/4), about 2.83, passes.
        if (valid && !(std::fabs(v) <= ValueBound))
            continue;
        // Mode 2 turns the test round: a defined value is the one to reject.
        if (mode == 2) {
            if (valid)
                continue;
            if (side == 0) {
                MExpression undefined = MExpression(1) / MExpression(0);
                undefined.Simplify(MSimplifyMode::Standard);
                *limitValue = undefined;
            } else {
                double c = 0;
                if (!point->Evaluate(c, 0, 0))
                    continue;
                // Example: tan x at c = π/2, about 1.571. From the right f(1.671) is about -10,
                // giving minus infinity; from the left f(1.471) is about 10, giving infinity. The
                // offset cannot reach the next change of sign, since even for b = 2 zeros and
                // discontinuities lie at least π/4, about 0.785, apart.
                const double beside = side == 1 ? c + SideOffset : c - SideOffset;
                function->SetDisplayOption(AngleRadians);
                double y = 0;
                if (!function->EvaluateAt(&beside, y, 0))
                    continue;
                *limitValue = y >= 0 ? analysis::Infinity() : analysis::MinusInfinity();
            }
        }
        // The tables make no draws, so only the pass that stands needs them.
        AppendTrigFeatures(kind, b, a, negated, out);
        return true;
    }
    // The sets and lists are emptied after the last pass, but function, point and limitValue still
    // hold the last rejected draw.
    MLogFile::Current()->log(2, "RandomTrigFunctionWithFeatures: no draw of mode %i passed in %i passes", mode,
                             RedrawLimit);
    EmptySets(sets, lists);
    return false;
}
