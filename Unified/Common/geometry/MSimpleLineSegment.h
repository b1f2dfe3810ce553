// MSimpleLineSegment: the straight stroke from a start to an end point; also the mirror of reflections.
#pragma once

#include "MGeometryElement.h"
#include "MPoint.h"
#include "MVector.h"

#include "CRuntimeClass.h"

class MSimpleLineSegment : public MGeometryElement
{
    DECLARE_SERIAL(MSimpleLineSegment)

public:
    explicit MSimpleLineSegment(const CString& name = CString());
    MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name = CString());
    MSimpleLineSegment(const MPoint& start, const MPoint& end, const CString& name = CString());
    MSimpleLineSegment(const MSimpleLineSegment& other);
    MSimpleLineSegment& operator=(const MSimpleLineSegment& other);
    ~MSimpleLineSegment() override = default;

    // Schema 1: start, end.
    void Serialize(CArchive& ar) override;

    void Scale(double factor) override;
    void Rotate(const MPoint& centre, double angle) override;
    void Move(double dx, double dy) override;
    void Reflect(const MSimpleLineSegment& mirror) override;
    void Project3D(double dz, double angleX, double angleY) override;
    void MapLinear(const MVector& u, const MVector& v) override;
    // One line between the truncated end points; the size (trunc|dx| + 1, trunc|dy| + 1).
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    bool GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                   int32_t& maxY, bool inked) const override;
    // The same for the reversed segment.
    int32_t Fingerprint() override;
    MGeometryElement* CopyElement() const override;

    const MPoint& GetStart() const { return m_start; }
    const MPoint& GetEnd() const { return m_end; }
    void SetStart(const MPoint& p) { m_start = p; }
    void SetEnd(const MPoint& p) { m_end = p; }
    void SetPoints(const MPoint& start, const MPoint& end);

    double Length() const;
    // start + t (end - start).
    MPoint PointAt(double t) const;
    // Perpendicular distance from the point to the line through the segment.
    double DistanceToLine(const MPoint& point) const;
    // The same end points in either order (1e-13).
    bool IsEqual(const MSimpleLineSegment& other) const;
    void Reverse();
    // (end - start) normalised; the zero vector for a degenerate segment.
    MVector UnitDirection() const;
    // Moves the start d away from the end (the end d further on) and returns it.
    const MPoint& ExtendAtStart(double d);
    const MPoint& ExtendAtEnd(double d);
    // The crossing of the two segments, end points included; false for parallel or disjoint ones.
    bool Intersect(const MSimpleLineSegment& other, MPoint& point) const;

private:
    bool HasPageCoordinates() const;

    MPoint m_start;
    MPoint m_end;
};

// The point mirrored across the line through the mirror's end points (a degenerate mirror counts as
// the direction 0 degrees through its start).
MPoint ReflectPoint(const MSimpleLineSegment& mirror, const MPoint& point);
