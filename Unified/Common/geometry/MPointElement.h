// MPointElement: a point drawn as a filled dot whose diameter is the style width.
#pragma once

#include "MGeometryElement.h"
#include "MPoint.h"

#include "CRuntimeClass.h"

// The dot is not thickened by the line-thickness preference, and scaling moves it without resizing it.
class MPointElement : public MGeometryElement
{
    DECLARE_SERIAL(MPointElement)

public:
    // Width 72 (a twentieth of an inch), style word 0x2000.
    explicit MPointElement(const CString& name = CString());
    MPointElement(double x, double y, const CString& name = CString());
    MPointElement(const MPoint& point, const CString& name = CString());
    MPointElement(const MPointElement& other);
    MPointElement& operator=(const MPointElement& other);
    ~MPointElement() override = default;

    // Schema 1: the point.
    void Serialize(CArchive& ar) override;

    void Scale(double factor) override;
    void Rotate(const MPoint& centre, double angle) override;
    void Move(double dx, double dy) override;
    void Reflect(const MSimpleLineSegment& mirror) override;
    void Project3D(double dz, double angleX, double angleY) override;
    void MapLinear(const MVector& u, const MVector& v) override;
    // The size (2e + 1, 2e + 1) with e = (width - 1) / 2.
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    bool GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                   int32_t& maxY, bool inked) const override;
    int32_t Fingerprint() override;
    MGeometryElement* CopyElement() const override;

    const MPoint& GetPoint() const { return m_point; }
    void SetPoint(const MPoint& point) { m_point = point; }
    bool IsEqual(const MPointElement& other) const;

private:
    // (width - 1) / 2; 0 for widths below 1.
    int32_t HalfExtent() const;

    MPoint m_point;
};
