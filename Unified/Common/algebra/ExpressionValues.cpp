// ExpressionValues: a simplified copy of an expression.
#include "ExpressionValues.h"

MExpression Simplified(MExpression e, MSimplifyMode mode)
{
    e.Simplify(mode);
    return e;
}
