// TrigFeatureTables: the fixed feature tables of the six trigonometric kinds.
#include "TrigFeatureTables.h"

#include "MotionIntervals.h"

#include "MMathList.h"
#include "MSolutionSet.h"

#include "MExpression.h"
#include "MTerm.h"

#include <vector>

namespace {

// Turns a kind and a factor b into ready expression objects for a question's feature lists.
// AppendTrigFeatures picks one row of Tables, and its helpers walk that row's small integers,
// turning them into multiples of π through QuarterPiMultiple and appending them to the outputs.
// The tables describe a > 0 alone: a negative a swaps the destination lists and reaches the
// heights through a and minusA, so no row needs a second version. Nothing is emptied here, so a
// caller that wants fresh lists clears them first.
constexpr int TablePiSymbol = 1;

// Every x of the tables is k·π/4 with k in -4..4.
struct FeatureInterval
{
    // Both ends count in units of π/4, left below right: {-2, 2} stands for (-π/2, π/2).
    int left;
    int right;
    bool first; // increasing (concave up) for a > 0
};

// Height and type are stored apart because neither follows from the other: for a·csc x the minimum
// at π/2 has height a, above the maximum at -π/2 with height -a.
struct Point
{
    int x;
    int ySign; // the point is (x, a) or (x, -a)
    bool maximum; // for a > 0
};

// The rows below are filled by position, so the field order must match them; exchanging two fields
// of the same type would still compile and mix up the features.
struct Table
{
    std::vector<int> discontinuities;
    std::vector<int> criticalPoints;
    // Neighbouring intervals may run the same way, since a discontinuity splits them too: a·tan x
    // increases on its three intervals but not across ±π/2.
    std::vector<FeatureInterval> monotony;
    // The horizontal-tangent points, which are also the relative extrema.
    std::vector<Point> points;
    std::vector<FeatureInterval> concavity;
    // The ends of the range are listed where the periodic curve changes its concavity there, as -4
    // and 4 for sin x. A change across a discontinuity is not listed: csc x turns from down to up
    // at 0 and has no entry.
    std::vector<int> inflectionPoints;
    bool absoluteExtrema;
};

// Readable names for the bool in a row. Inc and Up are true because AppendIntervals sends a true
// row to its first list, and its caller passes increasing and concave up first.
constexpr bool Inc = true, Dec = false, Up = true, Down = false;
constexpr bool Max = true, Min = false;

// Indexed [kind][b - 1].
const Table Tables[6][2] = {
    {
        // a·sin x
        {{}, {-2, 2}, {{-4, -2, Dec}, {-2, 2, Inc}, {2, 4, Dec}}, {{-2, -1, Min}, {2, 1, Max}},
         {{-4, 0, Up}, {0, 4, Down}}, {-4, 0, 4}, true},
        // a·sin 2x
        {{},
         {-3, -1, 1, 3},
         {{-4, -3, Inc}, {-3, -1, Dec}, {-1, 1, Inc}, {1, 3, Dec}, {3, 4, Inc}},
         {{-3, 1, Max}, {-1, -1, Min}, {1, 1, Max}, {3, -1, Min}},
         {{-4, -2, Down}, {-2, 0, Up}, {0, 2, Down}, {2, 4, Up}},
         {-4, -2, 0, 2, 4},
         true},
    },
    {
        // a·cos x
        {{}, {-4, 0, 4}, {{-4, 0, Inc}, {0, 4, Dec}}, {{-4, -1, Min}, {0, 1, Max}, {4, -1, Min}},
         {{-4, -2, Up}, {-2, 2, Down}, {2, 4, Up}}, {-2, 2}, true},
        // a·cos 2x
        {{},
         {-4, -2, 0, 2, 4},
         {{-4, -2, Dec}, {-2, 0, Inc}, {0, 2, Dec}, {2, 4, Inc}},
         {{-4, 1, Max}, {-2, -1, Min}, {0, 1, Max}, {2, -1, Min}, {4, 1, Max}},
         {{-4, -3, Down}, {-3, -1, Up}, {-1, 1, Down}, {1, 3, Up}, {3, 4, Down}},
         {-3, -1, 1, 3},
         true},
    },
    {
        // a·tan x
        {{-2, 2}, {}, {{-4, -2, Inc}, {-2, 2, Inc}, {2, 4, Inc}}, {},
         {{-4, -2, Up}, {-2, 0, Down}, {0, 2, Up}, {2, 4, Down}}, {-4, 0, 4}, false},
        // a·tan 2x
        {{-3, -1, 1, 3},
         {},
         {{-4, -3, Inc}, {-3, -1, Inc}, {-1, 1, Inc}, {1, 3, Inc}, {3, 4, Inc}},
         {},
         {{-4, -3, Up}, {-3, -2, Down}, {-2, -1, Up}, {-1, 0, Down}, {0, 1, Up}, {1, 2, Down}, {2, 3, Up},
          {3, 4, Down}},
         {-4, -2, 0, 2, 4},
         false},
    },
    {
        // a·csc x
        {{-4, 0, 4}, {-2, 2}, {{-4, -2, Inc}, {-2, 0, Dec}, {0, 2, Dec}, {2, 4, Inc}},
         {{-2, -1, Max}, {2, 1, Min}}, {{-4, 0, Down}, {0, 4, Up}}, {}, false},
        // a·csc 2x
        {{-4, -2, 0, 2, 4},
         {-3, -1, 1, 3},
         {{-4, -3, Dec}, {-3, -2, Inc}, {-2, -1, Inc}, {-1, 0, Dec}, {0, 1, Dec}, {1, 2, Inc}, {2, 3, Inc},
          {3, 4, Dec}},
         {{-3, 1, Min}, {-1, -1, Max}, {1, 1, Min}, {3, -1, Max}},
         {{-4, -2, Up}, {-2, 0, Down}, {0, 2, Up}, {2, 4, Down}},
         {},
         false},
    },
    {
        // a·sec x
        {{-2, 2}, {-4, 0, 4}, {{-4, -2, Dec}, {-2, 0, Dec}, {0, 2, Inc}, {2, 4, Inc}},
         {{-4, -1, Max}, {0, 1, Min}, {4, -1, Max}}, {{-4, -2, Down}, {-2, 2, Up}, {2, 4, Down}}, {}, false},
        // a·sec 2x
        {{-3, -1, 1, 3},
         {-4, -2, 0, 2, 4},
         {{-4, -3, Inc}, {-3, -2, Inc}, {-2, -1, Dec}, {-1, 0, Dec}, {0, 1, Inc}, {1, 2, Inc}, {2, 3, Dec},
          {3, 4, Dec}},
         {{-4, 1, Min}, {-2, -1, Max}, {0, 1, Min}, {2, -1, Max}, {4, 1, Min}},
         {{-4, -3, Up}, {-3, -1, Down}, {-1, 1, Up}, {1, 3, Down}, {3, 4, Up}},
         {},
         false},
    },
    {
        // a·cot x
        {{-4, 0, 4}, {}, {{-4, 0, Dec}, {0, 4, Dec}}, {}, {{-4, -2, Up}, {-2, 0, Down}, {0, 2, Up}, {2, 4, Down}},
         {-2, 2}, false},
        // a·cot 2x
        {{-4, -2, 0, 2, 4},
         {},
         {{-4, -2, Dec}, {-2, 0, Dec}, {0, 2, Dec}, {2, 4, Dec}},
         {},
         {{-4, -3, Up}, {-3, -2, Down}, {-2, -1, Up}, {-1, 0, Down}, {0, 1, Up}, {1, 2, Down}, {2, 3, Up},
          {3, 4, Down}},
         {-3, -1, 1, 3},
         false},
    },
};

// Euclid's algorithm with the sign removed at the end, because % keeps the sign of its left
// operand: (-2, 4) runs through (4, -2) and (-2, 0) and returns 2. A negative divisor would move
// the sign of k into the denominator.
int TableGcd(int a, int b)
{
    while (b != 0) {
        const int t = a % b;
        a = b;
        b = t;
    }
    return a < 0 ? -a : a;
}

void AddValues(MSolutionSet* set, const std::vector<int>& values)
{
    if (!set)
        return;
    for (int k : values)
        set->AddSolution(QuarterPiMultiple(k), 1);
}

// Two swaps combine here. The row's own direction decides the order in which the lists are passed,
// and negated exchanges them again, so an increasing row with a < 0 ends in second.
void AppendIntervals(const std::vector<FeatureInterval>& intervals, MMathList* first, MMathList* second, bool negated)
{
    for (const FeatureInterval& in : intervals) {
        if (in.first)
            AppendPointToChosenList(QuarterPiMultiple(in.left), QuarterPiMultiple(in.right), first, second, negated);
        else
            AppendPointToChosenList(QuarterPiMultiple(in.left), QuarterPiMultiple(in.right), second, first, negated);
    }
}

// The height comes from ySign and the list from maximum. With a = -2 the sin x point at π/2 has
// height -2 and, through negated, lands in minima although its row says Max.
void AppendExtrema(const std::vector<Point>& points, const MExpression& a, const MExpression& minusA,
                   MMathList* minima, MMathList* maxima, bool negated)
{
    if (!minima && !maxima)
        return;
    for (const Point& p : points)
        AppendPointByFlags(QuarterPiMultiple(p.x), p.ySign > 0 ? a : minusA, minima, maxima, p.maximum, negated);
}

} // namespace

MExpression QuarterPiMultiple(int k)
{
    if (k == 0)
        return MExpression(0);
    // Reduces k/4 to lowest terms: k = 2 gives divisor 2 and 1/2, so π/2; k = -4 gives -1/1, so
    // plain -π. Over the table range the numerator is ±1 or ±3.
    const int divisor = TableGcd(k, 4);
    const int numerator = k / divisor;
    const int denominator = 4 / divisor;
    const MExpression pi(MTerm(TablePiSymbol, 1, 1));
    MExpression multiple;
    if (numerator == 1)
        multiple = pi;
    else if (numerator == -1)
        multiple = -pi;
    else if (numerator > 0)
        multiple = MExpression(numerator) * pi;
    else
        multiple = -MExpression(-numerator) * pi;
    if (denominator == 1)
        return multiple;
    MExpression value = multiple / MExpression(denominator);
    // The one value that is stored simplified, as the tables have always written it.
    if (numerator == -3)
        value.Simplify(MSimplifyMode::Standard);
    return value;
}

bool AppendTrigFeatures(int kind, int b, const MExpression& a, bool negated, const TrigFeatureOutputs& out)
{
    // Checked before the lookup, since kind and b - 1 index the array directly.
    if (kind < 0 || kind > 5 || (b != 1 && b != 2))
        return false;
    const Table& table = Tables[kind][b - 1];
    // Simplified so that a = -2 gives 2 and not a double negative.
    MExpression minusA = -a;
    minusA.Simplify(MSimplifyMode::Standard);

    AddValues(out.discontinuities, table.discontinuities);
    AddValues(out.criticalPoints, table.criticalPoints);
    AppendIntervals(table.monotony, out.increasingIntervals, out.decreasingIntervals, negated);
    // These points do not need negated: a tangent stays horizontal when the curve is flipped, and
    // the sign of a is already in the height.
    if (out.horizontalTangentPoints) {
        for (const Point& p : table.points)
            AppendPointToList(QuarterPiMultiple(p.x), p.ySign > 0 ? a : minusA, out.horizontalTangentPoints);
    }
    AppendExtrema(table.points, a, minusA, out.relativeMinima, out.relativeMaxima, negated);
    AppendIntervals(table.concavity, out.concaveUpIntervals, out.concaveDownIntervals, negated);
    AddValues(out.inflectionPoints, table.inflectionPoints);
    // For sin and cos the relative extrema reach height |a| or -|a|, so the same points serve as
    // absolute ones. The other kinds are unbounded near their discontinuities.
    if (table.absoluteExtrema)
        AppendExtrema(table.points, a, minusA, out.absoluteMinima, out.absoluteMaxima, negated);
    return true;
}
