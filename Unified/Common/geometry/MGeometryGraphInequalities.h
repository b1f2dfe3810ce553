// The free helpers of the inequality drawer: the drawable form of one inequality and the boundary styles.
#pragma once

#include <cstdint>

class MExpression;
class MInequality;
class MShape;

// y REL f(x) or x REL g(y), after exchanging the sides if needed: the boundary, the shading mode (1 below
// or left for < and <=, 0 above or right for > and >=) and the orientation. False for any other form.
bool InequalityBoundary(MInequality inequality, MExpression& boundary, int32_t& mode, int32_t& functionOfX);
// Arrowheads width 25 and curves width 30, each from its first child's style and passed down; a strict
// relation dashes the curves.
void EmphasiseCurvePair(MShape* arrowheads, MShape* curve, int32_t strict);
