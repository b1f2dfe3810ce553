// MVector: a plane displacement of two doubles; moves, rotates and measures points.
#pragma once

#include "CObject.h"

class CArchive;
class MPoint;

class MVector : public CObject
{
public:
    MVector() = default;
    MVector(double xValue, double yValue)
        : x(xValue)
        , y(yValue)
    {
    }
    explicit MVector(const MPoint& p);
    // to - from.
    MVector(const MPoint& from, const MPoint& to);
    // The unit vector at the angle in degrees (counter-clockwise, y up).
    explicit MVector(double angleDegrees);
    MVector(const MVector&) = default;
    MVector& operator=(const MVector&) = default;

    void Serialize(CArchive& ar) override;

    void CopyXY(const MPoint& other);
    void CopyXY(const MVector& other);
    MVector Plus(const MVector& v) const;
    MVector Times(double factor) const;
    MVector Negated() const;
    void Scale(double factor);
    double Length() const;
    // The zero vector when the length is below 1e-13.
    MVector Normalized() const;
    // atan2(y, x) in degrees, in (-180, 180].
    double AngleDegrees() const;
    // Turned counter-clockwise about the origin by the angle in degrees.
    MVector Rotated(double angleDegrees) const;

    double x = 0.0;
    double y = 0.0;

    DECLARE_SERIAL(MVector)
};

void SwapXY(MVector& v);
void SetPointCoordinates(MVector& v, double x, double y);
// The smaller angle in degrees (0 to 180) between the directions of two coordinate pairs.
double AngleBetweenVectors(const MVector& p, const MVector& v);
double AngleBetweenVectors(const MPoint& p, const MVector& v);
