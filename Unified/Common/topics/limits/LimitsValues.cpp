// LimitsValues: values, truncation and the shared constants of the limits topics.
#include "LimitsValues.h"

#include "ExpressionValues.h"
#include "MTerm.h"

#include <algorithm>
#include <cmath>

namespace LimitsValues {

std::optional<double> NumberOf(const MExpression& e)
{
    double v = 0;
    if (e.Evaluate(v, 0, 0) && std::isfinite(v))
        return v;
    return std::nullopt;
}

int Truncated(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::trunc(std::clamp(value, -1e6, 1e6)));
}

MExpression Pi()
{
    return MExpression(MTerm(1, 1, 1));
}

MExpression NoLimitValue()
{
    return Simplified(MExpression(1) / MExpression(0));
}

} // namespace LimitsValues
