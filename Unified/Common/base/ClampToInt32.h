// ClampToInt32: a 64-bit intermediate (sums of twips, scaled sizes) brought back into int32.
#pragma once

#include <cstdint>

inline int32_t ClampToInt32(int64_t v)
{
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v));
}
