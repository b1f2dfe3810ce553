// GraphHelpers: midpoints, exchanging expressions and formatted names.
#include "GraphHelpers.h"

#include "MExpression.h"

#include <cstdarg>

// Averages two points coordinate by coordinate, exchanges two expressions through a temporary
// copy, and passes a variadic argument list on to CString's formatter, with no shared state.
MPoint Midpoint(MPoint a, MPoint b)
{
    return MPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

void SwapExpressions(MExpression& a, MExpression& b)
{
    MExpression t(a);
    a = b;
    b = t;
}

CString FormatText(const char* format, ...)
{
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return text;
}
