// CRect: four edges in page units; right and bottom are exclusive.
#pragma once

#include "CPoint.h"

#include <QtCore/QRect>

#include <cstdint>

// Holds four edges as a plain value, all zero by default, and leaves them in the order given, even
// when left exceeds right.
class CArchive;

struct CRect
{
    CRect() = default;
    CRect(int32_t l, int32_t t, int32_t r, int32_t b)
        : left(l)
        , top(t)
        , right(r)
        , bottom(b)
    {
    }
    // QRect takes a size, so left 2 and right 10 become width 8.
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool PtInRect(const CPoint& p) const;

    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

bool operator!=(const CRect& a, const CRect& b);
bool operator==(const CRect& a, const CRect& b);
CArchive& operator<<(CArchive& ar, const CRect& r);
CArchive& operator>>(CArchive& ar, CRect& r);
