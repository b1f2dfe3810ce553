// IntervalBounds: the domain record of the solvers and the curve builder.
#include "IntervalBounds.h"

IntervalBounds::IntervalBounds(double lowerEnd, int32_t lowerEndFlag, double upperEnd, int32_t upperEndFlag)
    : lower(lowerEnd), lowerFlag(lowerEndFlag), upper(upperEnd), upperFlag(upperEndFlag)
{
}
