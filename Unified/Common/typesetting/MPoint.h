// MPoint: a plane position of two doubles in page or graph units.
#pragma once

#include "CObject.h"
#include "CPoint.h"

class CArchive;
class MVector;

class MPoint : public CObject
{
public:
    MPoint() = default;
    MPoint(double xValue, double yValue)
        : x(xValue)
        , y(yValue)
    {
    }
    explicit MPoint(const MVector& v);
    explicit MPoint(const double xy[2])
        : x(xy[0])
        , y(xy[1])
    {
    }
    // The point moved by the vector.
    MPoint(const MPoint& p, const MVector& v);
    MPoint(const MPoint&) = default;
    MPoint& operator=(const MPoint&) = default;

    void Serialize(CArchive& ar) override;

    void CopyXY(const MPoint& other);
    void CopyXY(const MVector& other);
    // Both coordinates within 1e-13.
    bool IsEqual(const MPoint& other) const;
    bool IsNotEqual(const MPoint& other) const { return !IsEqual(other); }
    MPoint Plus(const MVector& v) const;
    MPoint Minus(const MVector& v) const;
    MPoint& operator+=(const MVector& v);
    void GetXY(double* xOut, double* yOut) const;
    // Each coordinate truncated toward zero (clamped to the int32 range; NaN gives 0).
    CPoint ToCPoint() const;

    double x = 0.0;
    double y = 0.0;

    DECLARE_SERIAL(MPoint)
};

double PointDistance(const MPoint& p, const MPoint& q);
void SetPointCoordinates(MPoint& p, double x, double y);
void SwapXY(MPoint& p);
void SwapPoints(MPoint& p, MPoint& q);
// The one record body of points and vectors: int32 version 1, x, y (a newer version throws).
void SerializeXY(CArchive& ar, double& x, double& y);
