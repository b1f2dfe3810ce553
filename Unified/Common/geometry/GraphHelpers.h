// GraphHelpers: small helpers the curve, shading and math-object graphing share: midpoints, exchanging
// expressions and formatted names.
#pragma once

#include "MPoint.h"

#include "CString.h"

class MExpression;

MPoint Midpoint(MPoint a, MPoint b);
void SwapExpressions(MExpression& a, MExpression& b);
CString FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
