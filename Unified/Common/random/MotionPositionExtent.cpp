// MotionPositionExtent: the half-range from f at 0, at the given times or at 16.
#include "MotionPositionExtent.h"

#include "MExpression.h"
#include "MSolutionSet.h"

#include <cmath>

namespace motion_position_extent {

// Keeps a page-sized window: far beyond any polynomial of the topics on 0 .. 16.
constexpr double kLargest = 1.0e6;

// trunc |f(t)|; 0 when f has no number there.
int32_t TruncatedMagnitude(const MExpression& f, double t)
{
    double value = 0.0;
    if (!f.Evaluate(value, f.SoleVariableOr('t'), t) || !std::isfinite(value))
        return 0;
    return int32_t(std::trunc(std::fmin(std::fabs(value), kLargest)));
}

} // namespace motion_position_extent

int32_t MotionPositionExtent(const MExpression& f, const MSolutionSet& times)
{
    using motion_position_extent::TruncatedMagnitude;
    int32_t m = 1;
    const int32_t atZero = TruncatedMagnitude(f, 0.0);
    if (atZero > 1)
        m = atZero;
    if (times.GetCount() == 0) {
        const int32_t atEnd = TruncatedMagnitude(f, 16.0);
        if (atEnd > m)
            m = atEnd;
        return 2 * m;
    }
    for (int i = 0; i < times.GetCount(); ++i) {
        MExpression t;
        double value = 0.0;
        if (!times.GetValue(i, t) || !t.Evaluate(value, 0, 0) || !std::isfinite(value))
            continue;
        const int32_t here = TruncatedMagnitude(f, value);
        if (here > m)
            m = here;
    }
    return 4 * m;
}
