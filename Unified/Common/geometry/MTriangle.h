// MTriangle: the three-sided polygon, built from its sides or from two sides and the angle between them.
#pragma once

#include "MPolygon.h"

// The constructors add the vertices clockwise (y up) with vertex 2 above the x axis.
class MTriangle : public MPolygon
{
    DECLARE_SERIAL(MTriangle)

public:
    // Marks the middle argument of the side-angle-side constructor as an angle in degrees.
    struct IncludedAngle
    {
        double degrees;
    };

    explicit MTriangle(const CString& name = CString());
    // Side 1 has length b, side 2 length c, side 3 length a: vertices (0, 0), (x, y), (a, 0). Lengths that
    // make no proper triangle give the right triangle (0, 0), (0, 100), (100, 0).
    MTriangle(double a, double b, double c, const CString& name);
    // Vertices (0, 0), (b cos angle, b sin angle), (a, 0): the angle lies at vertex 1.
    MTriangle(double a, IncludedAngle angle, double b, const CString& name);
    MTriangle(const MTriangle& other);
    MTriangle& operator=(const MTriangle& other);
    ~MTriangle() override = default;

    // Version 1, then the polygon record.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;
    // Half of side 3 times the distance of vertex 2 from its line; 0 unless there are exactly 3 sides.
    double ComputeArea() const override;

    void SetVertices(const MPoint& a, const MPoint& b, const MPoint& c);
    // The angle at vertex i in degrees, 0 to 180.
    double GetAngle(int32_t i) const;
    // Where the altitude from vertex i meets the opposite side, as a parameter along that side: in
    // (0, 1) on the side, negative beyond its start. 0 for a missing vertex or a side of no length.
    double GetAltitudeFootParameter(int32_t i) const;
    // Every side labelled with its length divided by scale (0 divides nothing), rounded to step.
    void LabelSideLengths(double step, double scale);

    MLineSegment* GetSide1() const { return GetSide(1); }
    MLineSegment* GetSide2() const { return GetSide(2); }
    MLineSegment* GetSide3() const { return GetSide(3); }
    void SetVertex1(const MPoint& p) { SetVertex(1, p); }
    void SetVertex2(const MPoint& p) { SetVertex(2, p); }
    void SetVertex3(const MPoint& p) { SetVertex(3, p); }
    double GetAngle1() const { return GetAngle(1); }
    double GetAngle2() const { return GetAngle(2); }
    double GetAngle3() const { return GetAngle(3); }
};
