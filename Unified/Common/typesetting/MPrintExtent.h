// MPrintExtent: width, total height and depth below the baseline of a typeset object, in page units.
#pragma once

#include "MPenPosition.h"

#include "CString.h"

#include <cstdint>

// The ascent (height - depth) is derived, not stored; a cleared extent is all zeros.
class MPrintExtent
{
public:
    MPrintExtent() = default;
    MPrintExtent(int32_t widthValue, int32_t heightValue, int32_t depthValue)
        : width(widthValue)
        , height(heightValue)
        , depth(depthValue)
    {
    }
    MPrintExtent(const MPrintExtent&) = default;
    MPrintExtent& operator=(const MPrintExtent&) = default;

    void Clear() { width = height = depth = 0; }
    void Set(int32_t w, int32_t h, int32_t d)
    {
        width = w;
        height = h;
        depth = d;
    }
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    int32_t Depth() const { return depth; }
    int32_t Ascent() const;
    void Enlarge(int32_t dWidth, int32_t dHeight, int32_t dDepth);
    void SetWidth(int32_t w) { width = w; }
    void SetHeight(int32_t h) { height = h; }
    void SetDepth(int32_t d) { depth = d; }
    // Height becomes a + the current depth.
    void SetAscent(int32_t a);
    MPenPosition Size() const { return MPenPosition(width, height); }
    // This extent followed by other on the same baseline: widths add, the larger ascent and depth win.
    MPrintExtent Concatenated(const MPrintExtent& other) const;
    MPrintExtent& Append(const MPrintExtent& other);
    // "H:%i (%i/%i)  W:%i" of height, ascent, depth and width.
    CString DebugText() const;

    bool operator==(const MPrintExtent& o) const
    {
        return width == o.width && height == o.height && depth == o.depth;
    }
    bool operator!=(const MPrintExtent& o) const { return !(*this == o); }

    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
};
