// ExpressionValues: the small value helpers the topics and the draws share: a simplified copy of an
// expression, π, and the number a constant expression stands for.
#pragma once

#include "MExpression.h"
#include "MSimplifyMode.h"

#include <optional>

// A copy of e simplified in the mode.
MExpression Simplified(MExpression e, MSimplifyMode mode = MSimplifyMode::Standard);
// A copy of e whose trigonometric functions and inverses read their angles in radians.
MExpression InRadians(MExpression e);
// π as a term.
MExpression Pi();
// k·π/n, simplified.
MExpression PiTimes(int k, int n);

// The value of a constant expression, its trigonometric functions read in its own angle unit; false
// (value untouched) when it has no finite value.
bool NumberOf(const MExpression& e, double& value);
// The same value; none when it has no finite value.
std::optional<double> NumberOf(const MExpression& e);
// The value with every trigonometric function and inverse read in radians.
bool NumberOfInRadians(const MExpression& e, double& value);
// The value in radians when e holds a trigonometric function (sine to cotangent); else in its own unit,
// so an inverse function without one keeps the unit e has.
bool NumberOfInRadiansIfTrig(const MExpression& e, double& value);
