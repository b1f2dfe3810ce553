// MPrintExtent: the arithmetic of typeset extents.
#include "MPrintExtent.h"

#include <algorithm>

namespace {

// Extents are small; sums that would leave int32 saturate instead of overflowing.
int32_t SaturatedSum(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

int32_t MPrintExtent::Ascent() const
{
    return SaturatedSum(int64_t(height) - depth);
}

void MPrintExtent::Enlarge(int32_t dWidth, int32_t dHeight, int32_t dDepth)
{
    width = SaturatedSum(int64_t(width) + dWidth);
    height = SaturatedSum(int64_t(height) + dHeight);
    depth = SaturatedSum(int64_t(depth) + dDepth);
}

void MPrintExtent::SetAscent(int32_t a)
{
    height = SaturatedSum(int64_t(a) + depth);
}

MPrintExtent MPrintExtent::Concatenated(const MPrintExtent& other) const
{
    MPrintExtent result(*this);
    return result.Append(other);
}

MPrintExtent& MPrintExtent::Append(const MPrintExtent& other)
{
    // Side by side on one baseline: the larger ascent over the larger depth.
    int64_t ascent = std::max(int64_t(height) - depth, int64_t(other.height) - other.depth);
    int32_t newDepth = std::max(depth, other.depth);
    height = SaturatedSum(ascent + newDepth);
    depth = newDepth;
    width = SaturatedSum(int64_t(width) + other.width);
    return *this;
}

CString MPrintExtent::DebugText() const
{
    CString text;
    text.Format("H:%i (%i/%i)  W:%i", height, Ascent(), depth, width);
    return text;
}
