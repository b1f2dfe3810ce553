// MVector: construction, archiving and the arithmetic of plane displacements.
#include "MVector.h"

#include "MPoint.h"
#include "NumberHelpers.h"
#include "PointHelpers.h"
#include "PainterUtilities.h"

#include "CArchive.h"
#include "CRuntimeClass.h"

#include <cmath>
#include <utility>

// Does the arithmetic of plane displacements and converts between coordinates and angles in
// degrees. Scale and CopyXY change the vector in place, while Plus, Times, Negated, Normalized and
// Rotated return new ones. The constructor from an angle and AngleDegrees are inverses up to
// rounding, for unit vectors.
IMPLEMENT_SERIAL(MVector, CObject, 1)

MVector::MVector(const MPoint& p)
    : x(p.x)
    , y(p.y)
{
}

MVector::MVector(const MPoint& from, const MPoint& to)
    : x(to.x - from.x)
    , y(to.y - from.y)
{
}

MVector::MVector(double angleDegrees)
{
    // Into (-180, 180]; the vertical directions are exact, the rest come from the slope.
    double a = NormalizeDegrees(angleDegrees);
    // A normalized 270 becomes -90 here and so reaches the exact downward case below.
    if (a > 180.0)
        a -= 360.0;
    if (std::fabs(a - 90.0) < 1e-13) {
        x = 0.0;
        y = 1.0;
        return;
    }
    if (std::fabs(a + 90.0) < 1e-13) {
        x = 0.0;
        y = -1.0;
        return;
    }
    double slope = std::tan(DegreesToRadians(a));
    // The tangent repeats every 180 degrees, so the sign of x must pick the half-plane. For 135
    // the slope is -1, giving (-1, 1) before normalizing.
    MVector v = (a > 90.0 || a < -90.0) ? MVector(-1.0, -slope) : MVector(1.0, slope);
    CopyXY(v.Normalized());
}

void MVector::Serialize(CArchive& ar)
{
    SerializeXY(ar, x, y);
}

void MVector::CopyXY(const MPoint& other)
{
    x = other.x;
    y = other.y;
}

void MVector::CopyXY(const MVector& other)
{
    x = other.x;
    y = other.y;
}

MVector MVector::Plus(const MVector& v) const
{
    return MVector(x + v.x, y + v.y);
}

MVector MVector::Times(double factor) const
{
    return MVector(x * factor, y * factor);
}

MVector MVector::Negated() const
{
    return MVector(-x, -y);
}

void MVector::Scale(double factor)
{
    x *= factor;
    y *= factor;
}

double MVector::Length() const
{
    return std::sqrt(x * x + y * y);
}

MVector MVector::Normalized() const
{
    double length = Length();
    // Avoids dividing by a zero or negligible length.
    if (length < 1e-13)
        return MVector();
    return MVector(x / length, y / length);
}

double MVector::AngleDegrees() const
{
    double a = RadiansToDegrees(std::atan2(y, x));
    // atan2 can return -180 degrees when y is negative zero; folding it to 180 gives that
    // direction a single value.
    return a <= -180.0 ? a + 360.0 : a;
}

MVector MVector::Rotated(double angleDegrees) const
{
    return MVector(RotatePoint(MPoint(x, y), MPoint(0.0, 0.0), angleDegrees));
}

void SetPointCoordinates(MVector& v, double x, double y)
{
    v.x = x;
    v.y = y;
}

void SwapXY(MVector& v)
{
    std::swap(v.x, v.y);
}

double AngleBetweenVectors(const MVector& p, const MVector& v)
{
    return AngleBetween(p.AngleDegrees(), v.AngleDegrees());
}

double AngleBetweenVectors(const MPoint& p, const MVector& v)
{
    // The point is read as the displacement from the origin to it.
    return AngleBetweenVectors(MVector(p), v);
}
