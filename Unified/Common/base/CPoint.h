// CPoint: an x/y pair in page units; also the pen position of every print call.
#pragma once

#include <cstdint>

class CArchive;

struct CPoint
{
    CPoint() = default;
    CPoint(int32_t xValue, int32_t yValue)
        : x(xValue)
        , y(yValue)
    {
    }
    void SetPoint(int32_t xValue, int32_t yValue)
    {
        x = xValue;
        y = yValue;
    }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }

    int32_t x = 0;
    int32_t y = 0;
};

CArchive& operator<<(CArchive& ar, const CPoint& p);
CArchive& operator>>(CArchive& ar, CPoint& p);
