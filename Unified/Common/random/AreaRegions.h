// AreaRegions: the catalogue of curve pairs of the area-between-curves questions, and the midpoint
// tests of which curve is on top or farther from an axis.
#pragma once

class MExpression;

// Replaces both curves by the pair of the region code (0-8, 101-108, 200, 201, 300-306) in the variable,
// moved up or down together by a random integer when shift is set (codes 200 and 201 always move),
// reflected in the x-axis with 50 %, and simplified. Another code keeps the caller's curves apart from
// the reflection and the simplification.
void AreaBetweenCurvesRegion(int code, MExpression* variable, MExpression* curve1, MExpression* curve2,
                             int shift);

// f(m) > g(m) at the midpoint m of [a, b]; false when either has no value there.
bool IsAboveAtMidpoint(MExpression* f, MExpression* g, MExpression* a, MExpression* b);
// |f(m) - axis(m)| > |g(m) - axis(m)| at the midpoint m of [a, b]; false when a value is missing.
bool IsFartherFromAxisAtMidpoint(MExpression* f, MExpression* g, MExpression* axis, MExpression* a,
                                 MExpression* b);
