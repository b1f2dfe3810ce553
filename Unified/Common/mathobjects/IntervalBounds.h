// IntervalBounds: the domain record that limits the equation solvers, the discontinuity search and the
// curve builder to a stretch of the real line.
#pragma once

#include <cstdint>

// A plain record passed by pointer; the caller owns it. The flags (0 or 1) are set by the caller for
// the solvers and the discontinuity search; the curve builder reads only the two ends.
struct IntervalBounds
{
    IntervalBounds() = default;
    IntervalBounds(double lowerEnd, int32_t lowerEndFlag, double upperEnd, int32_t upperEndFlag);

    double lower = 0.0;
    int32_t lowerFlag = 0;
    double upper = 0.0;
    int32_t upperFlag = 0;
};
