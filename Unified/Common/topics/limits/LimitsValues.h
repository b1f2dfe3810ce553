// LimitsValues: the values and small expressions the limits topics share.
#pragma once

#include "MExpression.h"

namespace LimitsValues {

// Toward zero as an int, held within +-1000000 first (a window centre, a rough size): no double beyond
// the int range is converted.
int Truncated(double value);
// The value of a limit that does not exist: 1/0, simplified.
MExpression NoLimitValue();

} // namespace LimitsValues
