// MPiecewiseFunction: values at a point and beside a break point, continuity and the ends of pieces.
#include "MPiecewiseFunction.h"

#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MOrderedPair.h"
#include "MSolutionSet.h"

#include "ExpressionValues.h"
#include "MExpression.h"
#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include <cmath>

namespace {

// The one inequality of a one-item row, or null.
const MInequality* SingleInequality(const MMathList& row)
{
    return row.GetCount() == 1 ? row.GetSingleInequality() : nullptr;
}

} // namespace

// Only a row with exactly one item can hold. An equation must have the variable itself on the left
// and the tested value on the right, so it holds at that single value.
bool MPiecewiseFunction::ConditionHolds(const MMathList& condition, const MExpression& value,
                                        const MExpression& variable)
{
    if (condition.GetCount() != 1)
        return false;
    if (const MInequality* inequality = condition.GetSingleInequality())
        return inequality->IsSatisfied(value, variable);
    if (const MEquation* equation = condition.GetSingleEquation())
        return equation->GetLeft().IsEqual(variable) && equation->GetRight().IsEqual(value);
    if (const MCompoundInequality* compound = condition.GetSingleCompoundInequality())
        return compound->IsSatisfied(value, variable);
    return false;
}

void MPiecewiseFunction::PieceAt(const MExpression& piece, const MExpression& value, MExpression& result)
{
    piece.SubstituteSoleVariable(result, value);
    result.Simplify(MSimplifyMode::Standard);
}

// Pieces are tried in order and the first whose condition holds gives the value, so order matters
// where conditions overlap. When none holds, result is left untouched, which EvaluateOrZero relies
// on.
bool MPiecewiseFunction::Evaluate(const MExpression& value, const MExpression& variable, MExpression& result) const
{
    for (int i = 0; i < GetPieceCount(); ++i) {
        if (ConditionHolds(*GetCondition(i), value, variable)) {
            PieceAt(*GetPiece(i), value, result);
            return true;
        }
    }
    return false;
}

bool MPiecewiseFunction::EvaluateOrZero(MExpression& result, const MExpression& value,
                                        const MExpression& variable) const
{
    // The zero is stored first and survives when no condition holds. Because result is overwritten
    // before value is read, the two must be different objects.
    result = MExpression(0);
    return Evaluate(value, variable, result);
}

void MPiecewiseFunction::ValueAtSide(MExpression& result, const MExpression& x0, const MExpression& variable,
                                     int side) const
{
    const MExpression undefined = Simplified(MExpression(1) / MExpression(0));
    const MExpression half = MExpression(1) / MExpression(2);
    // Probes half a unit to each side tell which way a condition extends from x0. For x < 2 at x0
    // = 2, 1.5 satisfies it and 2.5 does not, so the piece lies on the left.
    const MExpression left = Simplified(x0 - half);
    const MExpression right = Simplified(x0 + half);
    MExpression candidate = undefined;
    for (int i = 0; i < GetPieceCount(); ++i) {
        const MInequality* condition = SingleInequality(*GetCondition(i));
        // Only pieces with a single inequality bounded at x0 take part; equations and compound
        // conditions are passed over.
        if (!condition || !condition->IsOnBoundary(x0, variable))
            continue;
        const bool holdsLeft = condition->IsSatisfied(left, variable);
        const bool holdsRight = condition->IsSatisfied(right, variable);
        MExpression at;
        PieceAt(*GetPiece(i), x0, at);
        // Side -1 asks for the piece on the left, 1 for the one on the right, and 0 for a piece
        // whose condition holds on both sides of x0.
        if ((side == -1 && holdsLeft) || (side == 1 && holdsRight) || (side == 0 && holdsLeft && holdsRight)) {
            result = at;
            return;
        }
        // Two pieces bounded here decide the value only when they meet with equal values.
        if (at.IsEqual(candidate)) {
            result = at;
            return;
        }
        candidate = at;
    }
    result = undefined;
}

// A numeric test rather than a limit: the values 0.01 to either side may differ from the value at
// x0 by at most 0.1. A point where one of the three has no piece or no numeric value counts as not
// continuous.
bool MPiecewiseFunction::IsContinuousAt(const MExpression& x0, const MExpression& variable) const
{
    MExpression f0, fl, fr;
    const MExpression step(0.01);
    if (!Evaluate(x0, variable, f0) || !Evaluate(x0 - step, variable, fl) || !Evaluate(x0 + step, variable, fr))
        return false;
    double v0 = 0, vl = 0, vr = 0;
    if (!f0.Evaluate(v0, 0, 0) || !fl.Evaluate(vl, 0, 0) || !fr.Evaluate(vr, 0, 0))
        return false;
    return std::fabs(vl - v0) <= 0.1 && std::fabs(vr - v0) <= 0.1;
}

// Returns 0 when no point can be found, 1 when c is a removable gap of the piece and 2 when the
// piece has a value there; point is written only for 1 and 2. For (x^2 - 1)/(x - 1) at c = 1, the
// hole matches c, the simplified x + 1 gives 2, and the result is 1 with the point (1, 2).
int MPiecewiseFunction::PieceEndpoint(const MExpression& piece, const MExpression& c, MOrderedPair& point)
{
    MSolutionSet holes, poles;
    if (!piece.FindDiscontinuities(holes, poles))
        return 0;
    double x = 0, y = 0;
    bool gap = false;
    if (holes.GetKind() == SolutionFinite) {
        MExpression value;
        for (int i = 0; i < holes.GetCount() && !gap; ++i)
            gap = holes.GetValue(i, value) && value.IsEqual(c);
    }
    if (!c.Evaluate(x, 0, 0))
        return 0;
    // At a removable gap the point lies where the simplified formula goes.
    const MExpression formula = gap ? Simplified(piece) : piece;
    if (!formula.EvaluateAt(&x, y, 0))
        return 0;
    point = MOrderedPair(MExpression(x), MExpression(y));
    return gap ? 1 : 2;
}
