// MPoint: construction, archiving and the small operations on plane positions.
#include "MPoint.h"

#include "MVector.h"
#include "NumberHelpers.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MLoadingFutureVersionException.h"

#include <cmath>
#include <utility>

// Keeps a plane position as two doubles and does component-wise arithmetic on it. Serialize passes
// both coordinates to the free SerializeXY, which MVector also calls, so a change to that record
// affects archived points and vectors alike. Plus and Minus return new points, while CopyXY and +=
// change the object in place.
IMPLEMENT_SERIAL(MPoint, CObject, 1)

namespace {

// Truncation toward zero that never leaves int32; NaN gives 0.
int32_t TruncateToInt32(double v)
{
    if (std::isnan(v))
        return 0;
    // Limits are tested before the cast because converting an out-of-range double to int32_t is
    // undefined. So 3e9 gives 2147483647, and -7.9 gives -7.
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int32_t>(v);
}

} // namespace

void SerializeXY(CArchive& ar, double& x, double& y)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(1);
        ar.WriteDouble(x);
        ar.WriteDouble(y);
    } else {
        // The version comes first in the record, so a newer one is refused before x or y is
        // overwritten.
        if (ar.ReadInt32() > 1)
            ThrowFutureVersionException();
        x = ar.ReadDouble();
        y = ar.ReadDouble();
    }
}

MPoint::MPoint(const MVector& v)
    : x(v.x)
    , y(v.y)
{
}

MPoint::MPoint(const MPoint& p, const MVector& v)
    : x(p.x + v.x)
    , y(p.y + v.y)
{
}

void MPoint::Serialize(CArchive& ar)
{
    SerializeXY(ar, x, y);
}

void MPoint::CopyXY(const MPoint& other)
{
    x = other.x;
    y = other.y;
}

void MPoint::CopyXY(const MVector& other)
{
    x = other.x;
    y = other.y;
}

bool MPoint::IsEqual(const MPoint& other) const
{
    return NearlyEqual(x, other.x, 1e-13) && NearlyEqual(y, other.y, 1e-13);
}

MPoint MPoint::Plus(const MVector& v) const
{
    return MPoint(x + v.x, y + v.y);
}

MPoint MPoint::Minus(const MVector& v) const
{
    return MPoint(x - v.x, y - v.y);
}

MPoint& MPoint::operator+=(const MVector& v)
{
    x += v.x;
    y += v.y;
    return *this;
}

void MPoint::GetXY(double* xOut, double* yOut) const
{
    // Either pointer may be null when the caller wants only one coordinate.
    if (xOut)
        *xOut = x;
    if (yOut)
        *yOut = y;
}

CPoint MPoint::ToCPoint() const
{
    return CPoint(TruncateToInt32(x), TruncateToInt32(y));
}

double PointDistance(const MPoint& p, const MPoint& q)
{
    // hypot avoids the overflow that squaring very large differences could cause.
    return std::hypot(q.x - p.x, q.y - p.y);
}

void SetPointCoordinates(MPoint& p, double x, double y)
{
    p.x = x;
    p.y = y;
}

void SwapXY(MPoint& p)
{
    std::swap(p.x, p.y);
}

void SwapPoints(MPoint& p, MPoint& q)
{
    std::swap(p.x, q.x);
    std::swap(p.y, q.y);
}
