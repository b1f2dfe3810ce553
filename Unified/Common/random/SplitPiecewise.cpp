// SplitPiecewise: the pieces, their conditions and the continuity test at the split point.
#include "SplitPiecewise.h"

#include "PiecewiseBuilders.h"

#include "MInequality.h"
#include "MMathList.h"
#include "MPiecewiseFunction.h"

#include "MExpression.h"
#include "MMathObject.h"
#include "RandomNumbers.h"

namespace {

// Draws two pieces that meet at c, ties each to its side of p and stores them as one piecewise
// function. The split point is then put into both pieces through PieceValueAt, and the simplified
// values are compared to report continuity.
MMathList SplitCondition(const MExpression& x, int relation, const MExpression& p)
{
    return MMathList(MMathObject(MInequality(x, relation, p)));
}

MExpression PieceValueAt(const MExpression& piece, const MExpression& p)
{
    MExpression value;
    piece.SubstituteSoleVariable(value, p);
    value.Simplify(MSimplifyMode::Standard);
    return value;
}

} // namespace

int BuildSplitPiecewise(const MExpression& variable, const MExpression& p, const MExpression& c,
                        MPiecewiseFunction* piecewise, int pieceKind, MExpression* leftPieceOut,
                        MExpression* rightPieceOut)
{
    // The piece builders take non-const pointers, so they get copies and the caller's arguments
    // stay untouched.
    MExpression x = variable;
    MExpression at = p;
    MExpression meet = c;
    MExpression left, right;
    // For pieceKind 2 the chance is not drawn at all.
    if (pieceKind != 2 && PercentChance(50))
        RandomLinearPieces(&x, &at, &meet, &left, &right);
    else
        RandomQuadraticAndLinearPieces(&x, &at, &meet, &left, &right);

    const bool closedLeft = PercentChance(50);
    const MMathList leftCondition = SplitCondition(x, closedLeft ? RelationLessOrEqual : RelationLess, at);
    const MMathList rightCondition = SplitCondition(x, closedLeft ? RelationGreater : RelationGreaterOrEqual, at);

    if (leftPieceOut)
        *leftPieceOut = left;
    if (rightPieceOut)
        *rightPieceOut = right;
    piecewise->RemoveAll();
    piecewise->AddTwoPieces(left, leftCondition, right, rightCondition);
    // Pieces x + 1 and 2x meet at c = 1; with p = 3 they give 4 and 6, so the result is 0.
    return PieceValueAt(left, at).IsEqual(PieceValueAt(right, at)) ? 1 : 0;
}
