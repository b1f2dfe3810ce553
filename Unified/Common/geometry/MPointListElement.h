// MPointListElement: the point list and the transforms shared by the Bezier figure, the polygon and
// the polyline.
#pragma once

#include "MGeometryElement.h"
#include "MPoint.h"

#include "CObList.h"

#include <vector>

// Owns its points (heap MPoint objects in a CObList): removing a point deletes it, copies copy them.
class MPointListElement : public MGeometryElement
{
public:
    explicit MPointListElement(const CString& name = CString());
    MPointListElement(const MPointListElement& other);
    // The common part, then copies of the other's points in place of the own.
    MPointListElement& operator=(const MPointListElement& other);
    ~MPointListElement() override;

    void Scale(double factor) override;
    void Rotate(const MPoint& centre, double angle) override;
    void Move(double dx, double dy) override;
    void Reflect(const MSimpleLineSegment& mirror) override;
    void Project3D(double dz, double angleX, double angleY) override;
    void MapLinear(const MVector& u, const MVector& v) override;

    // A copy appended.
    void AddPoint(const MPoint& point);
    // The heap point itself appended; the element owns it.
    void AdoptPoint(MPoint* point);
    void RemoveAllElements();
    int GetPointCount() const { return m_points.GetCount(); }
    // False, the output untouched, when there is no such point.
    bool GetPointAt(int i, MPoint& point) const;
    bool SetPointAt(int i, const MPoint& point);
    bool GetFirstPoint(MPoint& point) const;
    bool GetLastPoint(MPoint& point) const;
    // Copies of all points, in order.
    std::vector<MPoint> Points() const;

protected:
    // The point list record: count, then each point as a tagged MPoint object. Loading refuses any
    // other class and replaces the points only when the whole list was read.
    void SerializePoints(CArchive& ar);
    // Smallest and largest origin + point, truncated; false without points or for a point off the page.
    bool PointBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                     int32_t& maxY) const;
    bool HasPageCoordinates() const;
    // The same points in the same order, or in reverse order (a path drawn backwards is the same figure).
    static bool SamePathEitherWay(const std::vector<MPoint>& a, const std::vector<MPoint>& b);
    MPoint* PointObject(int i) const;
    CObList& PointList() { return m_points; }

private:
    void CopyPointsFrom(const MPointListElement& other);

    CObList m_points;
};
