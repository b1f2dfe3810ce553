// ExpressionValues: the small value helpers the topics and the draws share: a simplified copy of an
// expression.
#pragma once

#include "MExpression.h"
#include "MSimplifyMode.h"

// A copy of e simplified in the mode.
MExpression Simplified(MExpression e, MSimplifyMode mode = MSimplifyMode::Standard);
