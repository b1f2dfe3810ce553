// MotionPositionExtent: the vertical half-range of a motion graph, shared by the differentiation and
// the integration topics on motion along a line.
#pragma once

#include <cstdint>

class MExpression;
class MSolutionSet;

// M starts at 1 and becomes trunc |f(0)| when that is larger. With no times, M also takes trunc |f(16)|
// when larger and the result is 2·M; otherwise M takes the largest trunc |f(t)| over the times and the
// result is 4·M. A value f has not (or a time without a number) counts as nothing.
int32_t MotionPositionExtent(const MExpression& f, const MSolutionSet& times);
