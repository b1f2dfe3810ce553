// MPiecewiseFunction: drawing the pieces on a coordinate plane with open and closed end points.
#include "MPiecewiseFunction.h"

#include "IntervalBounds.h"
#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MMathSet.h"
#include "MOrderedPair.h"
#include "PiecewiseFigureServices.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include <algorithm>
#include <memory>

namespace {

// Draws each piece of a piecewise function over the part of the x axis its condition selects, and
// marks the ends of that part with open or closed points. GraphOn calls GraphPiece once per piece;
// GraphPiece sorts the condition by form and passes inequalities to GraphInequalityPiece, which
// limits the curve to the window. Curves go to the graph service at once, while end points are
// gathered in two sets and plotted after the last piece, because neighbouring pieces can cancel or
// cover each other's marks. The service pointers are tested before any piece is drawn through
// them.
bool IsVariableSide(const MExpression& side)
{
    return side.IsSingleVariable(false, false);
}

// The inequality with the variable on the left; false when neither side is a single variable.
bool VariableFirst(MInequality& inequality)
{
    if (IsVariableSide(inequality.Left()))
        return true;
    if (!IsVariableSide(inequality.Right()))
        return false;
    inequality.Reverse();
    return true;
}

bool PiecewiseNumericValue(const MExpression& e, double& v)
{
    return e.Evaluate(v, 0, 0.0);
}

void AddPoint(MMathSet& set, const MOrderedPair& point)
{
    set.Add(MMathObject(point));
}

const MOrderedPair* PairOf(const MMathObject* item)
{
    return item && item->GetType() == MathObjectOrderedPair ? static_cast<const MOrderedPair*>(item->GetPrintable())
                                                            : nullptr;
}

// One inequality condition: the curve over its half of the window and the point at its bound.
void GraphInequalityPiece(MGeometryGraph& graph, const MExpression& piece, MInequality inequality, MMathSet& open,
                          MMathSet& closed, int32_t colour, int32_t xmin, int32_t xmax)
{
    const MPiecewiseFigureServices& services = PiecewiseFigureServices();
    if (!VariableFirst(inequality))
        return;
    // Read only after VariableFirst, because reversing the sides can change the relation. The
    // inequality is a by-value copy, so the caller's condition keeps its own order.
    const int32_t relation = inequality.GetRelation();
    MOrderedPair point;
    // This relation excludes a single point: the curve is drawn with no domain limit, and the
    // bound gets an open mark whether or not the formula has a value there.
    if (relation == 100) {
        services.graphPiece(graph, piece, colour, nullptr);
        if (MPiecewiseFunction::PieceEndpoint(piece, inequality.Right(), point) != 0)
            AddPoint(open, point);
        return;
    }
    if (relation != 40 && relation != 50 && relation != 60 && relation != 70)
        return;
    double bound = 0;
    if (!PiecewiseNumericValue(inequality.Right(), bound))
        return;
    // Starts as the whole window; relations 40 and 60 then replace the upper end and 50 and 70 the
    // lower. With a window of -10 to 10, relation 40 and bound 3 give -10 to 3.
    IntervalBounds domain(xmin, 1, xmax, 1);
    if (relation == 40 || relation == 60)
        domain.upper = bound;
    else
        domain.lower = bound;
    // The half line misses the window, so neither curve nor point is produced. With xmin -10,
    // relation 40 and bound -12, the upper end -12 lies below -10.
    if (domain.upper <= domain.lower)
        return;
    services.graphPiece(graph, piece, colour, &domain);
    const int end = MPiecewiseFunction::PieceEndpoint(piece, inequality.Right(), point);
    // A result of 1 means the formula has a gap at the bound, so the mark is open even for 60 and
    // 70, which otherwise include the bound.
    if (end == 1 || (end == 2 && (relation == 40 || relation == 50)))
        AddPoint(open, point);
    else if (end == 2)
        AddPoint(closed, point);
}

} // namespace

void MPiecewiseFunction::GraphPiece(MGeometryGraph& graph, const MExpression& piece, const MMathList& condition,
                                    MMathSet& open, MMathSet& closed, int32_t colour)
{
    // Cleared before any early return, so a condition that can't be drawn yields two empty sets
    // rather than points from an earlier call.
    open.RemoveAll();
    closed.RemoveAll();
    const MPiecewiseFigureServices& services = PiecewiseFigureServices();
    if (!services.getWindow || !services.graphPiece || condition.GetCount() != 1)
        return;
    int32_t xmin = 0;
    int32_t xmax = 0;
    int32_t ymin = 0;
    int32_t ymax = 0;
    services.getWindow(graph, xmin, xmax, ymin, ymax);

    // An equation selects one x, so there is no curve, only a point: open at a gap in the formula,
    // closed where it has a value. The variable has to be on the left.
    if (const MEquation* equation = condition.GetSingleEquation()) {
        if (!IsVariableSide(equation->Left()))
            return;
        MOrderedPair point;
        const int end = PieceEndpoint(piece, equation->Right(), point);
        if (end == 1)
            AddPoint(open, point);
        else if (end == 2)
            AddPoint(closed, point);
        return;
    }
    if (const MInequality* inequality = condition.GetSingleInequality()) {
        GraphInequalityPiece(graph, piece, *inequality, open, closed, colour, xmin, xmax);
        return;
    }
    const MCompoundInequality* compound = condition.GetSingleCompoundInequality();
    if (!compound)
        return;
    // The two parts are drawn independently, each with its own half of the window, and their end
    // points are merged.
    if (compound->GetJoin() == 56) {
        for (const MInequality* part : {&compound->GetFirst(), &compound->GetSecond()}) {
            MMathSet o;
            MMathSet c;
            GraphInequalityPiece(graph, piece, *part, o, c, colour, xmin, xmax);
            open.Unite(o);
            closed.Unite(c);
        }
        return;
    }
    if (compound->GetJoin() != 55)
        return;
    // Copies, because VariableFirst and the swap below modify them. Afterwards first holds the
    // lower bound and second the upper, whichever way the condition was written; two bounds in the
    // same direction are rejected.
    MInequality first = compound->GetFirst();
    MInequality second = compound->GetSecond();
    if (!VariableFirst(first) || !VariableFirst(second))
        return;
    if (!first.IsGreater())
        SwapInequalities(first, second);
    if (!first.IsGreater() || !second.IsLess())
        return;
    double lo = 0;
    double hi = 0;
    if (!PiecewiseNumericValue(first.Right(), lo) || !PiecewiseNumericValue(second.Right(), hi))
        return;
    // Rejects an empty interval and one wholly outside the window. Written as a negated
    // conjunction, it also rejects a NaN bound.
    if (!(lo < hi && hi >= xmin && lo <= xmax))
        return;
    // Only the curve is clipped to the window. For 2 to 15 in a window of -10 to 10 it runs from 2
    // to 10, while the end points below are still computed from the original bounds.
    hi = std::min(hi, double(xmax));
    lo = std::max(lo, double(xmin));
    const IntervalBounds domain(lo, 0, hi, 0);
    services.graphPiece(graph, piece, colour, &domain);
    MOrderedPair point;
    if (PieceEndpoint(piece, first.Right(), point) != 0)
        AddPoint(first.GetRelation() == 70 ? closed : open, point);
    if (PieceEndpoint(piece, second.Right(), point) != 0)
        AddPoint(second.GetRelation() == 60 ? closed : open, point);
}

void MPiecewiseFunction::GraphOn(MGeometryGraph& graph, int32_t colour) const
{
    const MPiecewiseFigureServices& services = PiecewiseFigureServices();
    if (!services.plotOpenPoint || !services.plotClosedPoint)
        return;
    MMathSet open;
    MMathSet closed;
    for (int i = 0; i < GetPieceCount(); ++i) {
        // Fresh sets for each piece, since GraphPiece empties the sets it is given; passing the
        // totals would lose the earlier pieces' points.
        MMathSet o;
        MMathSet c;
        GraphPiece(graph, *GetPiece(i), *GetCondition(i), o, c, colour);
        open.Unite(o);
        closed.Unite(c);
    }
    // A point in both sets is an open end filled by another piece's closed end, so it leaves the
    // open set. With x for x < 2 and 4 - x for x >= 2, the point (2, 2) is in both; the function
    // is continuous there, so the loop below drops the closed mark too.
    const std::unique_ptr<MMathSet> both(MMathSet::Intersection(open, closed));
    open.Subtract(*both);
    // Where an open end meets a closed end with the same value the function is continuous: no mark.
    const MExpression x{MTerm('x', 1)};
    for (int i = 0; i < both->GetListCount(); ++i) {
        const MMathObject* item = both->GetAt(i);
        const MOrderedPair* pair = PairOf(item);
        if (pair && IsContinuousAt(pair->GetX(), x))
            closed.Remove(*item);
    }
    for (int i = 0; i < open.GetListCount(); ++i) {
        if (const MOrderedPair* pair = PairOf(open.GetAt(i)))
            services.plotOpenPoint(graph, *pair, colour);
    }
    for (int i = 0; i < closed.GetListCount(); ++i) {
        if (const MOrderedPair* pair = PairOf(closed.GetAt(i)))
            services.plotClosedPoint(graph, *pair, colour);
    }
}
