// MSimpleArc: a circular arc running counter-clockwise from a start to an end angle.
#pragma once

#include "MGeometryElement.h"
#include "MPoint.h"

#include "CRuntimeClass.h"

// The angles always satisfy start in (-180, 180] and end - start in [0, 360): construction, every
// transform, SetAngles and loading normalise them.
class MSimpleArc : public MGeometryElement
{
    DECLARE_SERIAL(MSimpleArc)

public:
    explicit MSimpleArc(const CString& name = CString());
    // With minor set, an arc of more than 180 degrees becomes the other one between the two directions.
    MSimpleArc(const MPoint& centre, double radius, double startAngle, double endAngle,
               const CString& name = CString(), bool minor = false);
    MSimpleArc(const MSimpleArc& other);
    MSimpleArc& operator=(const MSimpleArc& other);
    ~MSimpleArc() override = default;

    // Schema 1: radius, start angle, end angle, centre.
    void Serialize(CArchive& ar) override;

    void Scale(double factor) override;
    void Rotate(const MPoint& centre, double angle) override;
    void Move(double dx, double dy) override;
    // Reverses the direction of travel: start and end change places.
    void Reflect(const MSimpleLineSegment& mirror) override;
    // Centre and end points projected; the angles are the directions from the projected centre.
    void Project3D(double dz, double angleX, double angleY) override;
    // Leaves the arc as it is: a map with different x and y scales cannot keep it circular.
    void MapLinear(const MVector& u, const MVector& v) override;
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    // Points of the circle from the start angle in steps of one degree while not beyond the end.
    bool GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                   int32_t& maxY, bool inked) const override;
    int32_t Fingerprint() override;
    MGeometryElement* CopyElement() const override;

    const MPoint& GetCentre() const { return m_centre; }
    double GetRadius() const { return m_radius; }
    double GetStartAngle() const { return m_startAngle; }
    double GetEndAngle() const { return m_endAngle; }
    void SetCentre(const MPoint& centre) { m_centre = centre; }
    void SetRadius(double radius) { m_radius = radius; }
    void SetAngles(double startAngle, double endAngle);

    void EndPoints(MPoint& start, MPoint& end) const;
    // Angles exactly equal and centres equal; the radius does not count.
    bool IsEqual(const MSimpleArc& other) const;

private:
    bool HasPageCoordinates() const;
    // The angles as the directions from centre to the two points, normalised.
    void AnglesFromPoints(const MPoint& centre, const MPoint& start, const MPoint& end);

    MPoint m_centre;
    double m_radius = 0.0;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
};
