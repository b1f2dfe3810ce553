// SplitPiecewise: a two-piece function split at a point, its pieces meeting at a chosen point.
#pragma once

class MExpression;
class MPiecewiseFunction;

// The left piece for the variable below p, the right one above it; p itself belongs to one of them
// (x < p with x >= p, or x <= p with x > p, even chances). Both pieces pass through one value at c.
// pieceKind 0 draws two lines or a parabola and a line (even chances), 2 always the parabola and line.
// The outputs, when given, get copies of the pieces. Returns 1 when the pieces agree at p, else 0.
int BuildSplitPiecewise(const MExpression& variable, const MExpression& p, const MExpression& c,
                        MPiecewiseFunction* piecewise, int pieceKind, MExpression* leftPieceOut,
                        MExpression* rightPieceOut);
