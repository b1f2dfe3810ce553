// CRect: four edges in page units; right and bottom are exclusive.
#include "CRect.h"

#include "CArchive.h"

#include <algorithm>

// Tests points against a rectangle, compares rectangles edge by edge, and archives them as four
// int32 values whose write and read order must stay the same.
bool CRect::PtInRect(const CPoint& p) const
{
    // Swapped edges work too: left 10 and right 4 accept x from 4 to 9.
    return std::min(left, right) <= p.x && p.x < std::max(left, right)
        && std::min(top, bottom) <= p.y && p.y < std::max(top, bottom);
}

bool operator!=(const CRect& a, const CRect& b)
{
    return a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom;
}

bool operator==(const CRect& a, const CRect& b)
{
    return !(a != b);
}

CArchive& operator<<(CArchive& ar, const CRect& r)
{
    ar.WriteInt32(r.left);
    ar.WriteInt32(r.top);
    ar.WriteInt32(r.right);
    ar.WriteInt32(r.bottom);
    return ar;
}

CArchive& operator>>(CArchive& ar, CRect& r)
{
    r.left = ar.ReadInt32();
    r.top = ar.ReadInt32();
    r.right = ar.ReadInt32();
    r.bottom = ar.ReadInt32();
    return ar;
}
