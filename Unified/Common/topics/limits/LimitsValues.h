// LimitsValues: the values and small expressions the limits topics share.
#pragma once

#include "MExpression.h"
#include "MSimplifyMode.h"

#include <optional>

namespace LimitsValues {

// The value of a constant expression; none when it has no finite value.
std::optional<double> NumberOf(const MExpression& e);
// Toward zero as an int, held within +-1000000 first (a window centre, a rough size): no double beyond
// the int range is converted.
int Truncated(double value);
// pi.
MExpression Pi();
// The value of a limit that does not exist: 1/0, simplified.
MExpression NoLimitValue();

} // namespace LimitsValues
