// MHitRecord: where a question or a directions block was last laid out.
#include "MHitRecord.h"

#include "ClampToInt32.h"

#include <algorithm>
#include <climits>

// Remembers a block's page and rectangle; placing it zeroes the size, so SetSize must come after
// SetPlace.
void MHitRecord::SetPlace(int32_t onPage, const CPoint& topLeft)
{
    page = onPage;
    x = topLeft.x;
    y = topLeft.y;
    width = 0;
    height = 0;
}

void MHitRecord::SetSize(int32_t w, int32_t h)
{
    width = w;
    height = h;
}

CRect MHitRecord::GetRect() const
{
    return CRect(x, y, ClampToInt32(int64_t(x) + width), ClampToInt32(int64_t(y) - height));
}

bool MHitRecord::Contains(int32_t onPage, const CPoint& point) const
{
    if (onPage != page)
        return false;
    // Sums are widened to 64 bits so they cannot overflow; y 1000 with height 200 accepts 800 to
    // 1000.
    return x <= point.x && point.x <= int64_t(x) + width && int64_t(y) - height <= point.y && point.y <= y;
}
