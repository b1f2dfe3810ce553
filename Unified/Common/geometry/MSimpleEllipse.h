// MSimpleEllipse: an ellipse held as four cubic Bezier quarter arcs, so that it survives rotation and
// projection.
#pragma once

#include "MGeometryElement.h"
#include "MPoint.h"

#include "CRuntimeClass.h"

class MSimpleEllipse : public MGeometryElement
{
    DECLARE_SERIAL(MSimpleEllipse)

public:
    static constexpr int PointCount = 13;

    explicit MSimpleEllipse(const CString& name = CString());
    // P0 leftmost, then up over the top, right and bottom back to P12 = P0 (clockwise with y up).
    MSimpleEllipse(const MPoint& centre, double height, double width, const CString& name = CString());
    MSimpleEllipse(const MSimpleEllipse& other);
    MSimpleEllipse& operator=(const MSimpleEllipse& other);
    ~MSimpleEllipse() override = default;

    // Schema 1: P0 .. P12.
    void Serialize(CArchive& ar) override;

    void Scale(double factor) override;
    void Rotate(const MPoint& centre, double angle) override;
    void Move(double dx, double dy) override;
    void Reflect(const MSimpleLineSegment& mirror) override;
    void Project3D(double dz, double angleX, double angleY) override;
    void MapLinear(const MVector& u, const MVector& v) override;
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    // Each quarter sampled at 100 steps; inked adds half the style width outward.
    bool GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                   int32_t& maxY, bool inked) const override;
    int32_t Fingerprint() override;
    MGeometryElement* CopyElement() const override;

    // Null outside 0 .. 12.
    const MPoint* GetPoint(int i) const;
    bool SetPoint(int i, const MPoint& p);

    // |P3 P9| and |P0 P6|; the mean of P0, P3, P6 and P9.
    double Height() const;
    double Width() const;
    MPoint Centre() const;
    // Where the tangent from the outside point touches one quarter: 1 top to right, 2 left to top,
    // 3 bottom to left, 4 right to bottom; any other quarter gives false at once.
    bool TangentPointFrom(int32_t quarter, const MPoint& outside, MPoint& point, double& residual) const;
    // All thirteen points pairwise equal in order.
    bool IsEqual(const MSimpleEllipse& other) const;

private:
    bool HasPageCoordinates() const;

    MPoint m_points[PointCount];
};
