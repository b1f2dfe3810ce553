// MSimpleCircle: a circle stroke given by its centre and radius.
#pragma once

#include "MGeometryElement.h"
#include "MPoint.h"

#include "CRuntimeClass.h"

class MSimpleCircle : public MGeometryElement
{
    DECLARE_SERIAL(MSimpleCircle)

public:
    explicit MSimpleCircle(const CString& name = CString());
    MSimpleCircle(double cx, double cy, double radius, const CString& name = CString());
    MSimpleCircle(const MPoint& centre, double radius, const CString& name = CString());
    MSimpleCircle(const MSimpleCircle& other);
    MSimpleCircle& operator=(const MSimpleCircle& other);
    ~MSimpleCircle() override = default;

    // Schema 1: radius, centre.
    void Serialize(CArchive& ar) override;

    void Scale(double factor) override;
    void Rotate(const MPoint& centre, double angle) override;
    void Move(double dx, double dy) override;
    void Reflect(const MSimpleLineSegment& mirror) override;
    void Project3D(double dz, double angleX, double angleY) override;
    void MapLinear(const MVector& u, const MVector& v) override;
    // A circle narrower than the pen is drawn with half the pen width as radius, so it shows as a dot.
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    // inked: half the style width outward on every side.
    bool GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                   int32_t& maxY, bool inked) const override;
    int32_t Fingerprint() override;
    MGeometryElement* CopyElement() const override;

    const MPoint& GetCentre() const { return m_centre; }
    double GetRadius() const { return m_radius; }
    void SetCentre(const MPoint& centre) { m_centre = centre; }
    void SetRadius(double radius) { m_radius = radius; }

    // Radii exactly equal, centres equal within 1e-13.
    bool IsEqual(const MSimpleCircle& other) const;

private:
    MPoint m_centre;
    double m_radius = 0.0;
};
