// MHitRecord: where a question or a directions block was last laid out.
#pragma once

#include "CPoint.h"
#include "CRect.h"

#include <cstdint>

// {x, y, width, height, page} in twips, y up: the block runs from x to x + width and from y down
// to y - height on the 1-based page.
struct MHitRecord
{
    void Clear() { *this = MHitRecord(); }
    // At a point of a page, with no size yet.
    void SetPlace(int32_t onPage, const CPoint& topLeft);
    void SetSize(int32_t w, int32_t h);
    // {x, y, x + width, y - height}.
    CRect GetRect() const;
    // The page matches and the point lies inside, borders included.
    bool Contains(int32_t onPage, const CPoint& point) const;

    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t page = 0;
};
