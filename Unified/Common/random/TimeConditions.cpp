// TimeConditions: conditions on time from an interval.
#include "TimeConditions.h"

#include "MCompoundInequality.h"
#include "MInequality.h"
#include "MMathList.h"
#include "MOrderedPair.h"

#include "MExpression.h"
#include "MMathObject.h"

#include "CString.h"

// Turns one interval into an inequality on t and appends it to row: a single inequality when the
// right end is infinite, a compound one otherwise.
void IntervalAsTimeCondition(const MOrderedPair& interval, MMathList& row, int closedAtZero)
{
    const MExpression t(CString("t"));
    const MExpression zero(0);
    const MExpression& a = interval.GetX();
    const MExpression& b = interval.GetY();
    const bool fromZero = a.IsEqual(zero);
    const bool unbounded = b.IsEqual(MExpression(MTerm(3, 1, 1)));
    if (unbounded) {
        const int relation = fromZero && closedAtZero ? RelationGreaterOrEqual : RelationGreater;
        row.Add(MMathObject(MInequality(t, relation, fromZero ? zero : a)));
        return;
    }
    // closedAtZero matters only for an interval that starts at 0; (2, 5) stays 2 < t < 5 with it
    // set.
    const int left = fromZero && closedAtZero ? RelationLessOrEqual : RelationLess;
    row.Add(MMathObject(MCompoundInequality(fromZero ? zero : a, left, t, RelationLess, b)));
}
