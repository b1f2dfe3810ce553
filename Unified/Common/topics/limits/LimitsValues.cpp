// LimitsValues: values, truncation and the shared constants of the limits topics.
#include "LimitsValues.h"

#include "ExpressionValues.h"

#include <algorithm>
#include <cmath>

namespace LimitsValues {

int Truncated(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::trunc(std::clamp(value, -1e6, 1e6)));
}

MExpression NoLimitValue()
{
    return Simplified(MExpression(1) / MExpression(0));
}

} // namespace LimitsValues
