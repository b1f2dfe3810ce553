// MPenPosition: the {x, y} pen of every print call (x the left edge, y the baseline), in page units.
#pragma once

#include "CPoint.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>

#include <cstdint>

// The same pair as CPoint, so it also carries {width, height} sizes and converts both ways.
struct MPenPosition : public CPoint
{
    MPenPosition() = default;
    MPenPosition(int32_t xValue, int32_t yValue)
        : CPoint(xValue, yValue)
    {
    }
    MPenPosition(const CPoint& p)
        : CPoint(p)
    {
    }

    void SetX(int32_t xValue) { x = xValue; }
    // Copies x and y into other and returns it.
    CPoint& CopyTo(CPoint& other) const
    {
        other.x = x;
        other.y = y;
        return other;
    }
    void SetFromQPoint(const QPoint& p)
    {
        x = p.x();
        y = p.y();
    }
    // Adds other's x and y; the sums wrap in two's complement rather than overflow.
    void Offset(const CPoint& other)
    {
        x = static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(other.x));
        y = static_cast<int32_t>(static_cast<uint32_t>(y) + static_cast<uint32_t>(other.y));
    }
    QPointF ToQPointF() const { return QPointF(x, y); }
};
