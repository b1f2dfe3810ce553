// MPolygon: the closed polygon figure: its first children are its sides, one MLineSegment each, so that
// every side can carry its own style, labels and marks.
#pragma once

#include "MShape.h"

#include "MPoint.h"

class MLabel;
class MLineSegment;
class MSimplePolygon;

// Side i (1-based) is child i - 1 and runs from vertex i to vertex i + 1, the last one back to vertex 1;
// vertex i is the start of side i. Children after the sides (labels, marks) never come between them.
// Sides are named "<name> Side <i>". Every accessor checks that the side is there and is a segment.
class MPolygon : public MShape
{
    DECLARE_SERIAL(MPolygon)

public:
    explicit MPolygon(const CString& name = CString());
    // The regular n-gon of MSimplePolygon's regular constructor.
    MPolygon(int32_t sides, double sideLength, const CString& name);
    MPolygon(const MPolygon& other);
    MPolygon& operator=(const MPolygon& other);
    ~MPolygon() override = default;

    // The shape record, version 1, the side count. Loading refuses a side count that is negative or
    // above the child count, or a side child that is not a segment.
    void Serialize(CArchive& ar) override;
    MGeometryElement* CopyElement() const override;
    // Reflects the children, then turns every side round so that it starts at its own vertex again.
    void Reflect(const MSimpleLineSegment& mirror) override;

    virtual MPolygon& AssignFrom(const MPolygon& other);
    virtual double GetPerimeter() const;
    // The unsigned fan areas from vertex 1: exact for convex and star-shaped-from-vertex-1 polygons.
    virtual double ComputeArea() const;
    // The mean of the vertices; (0, 0) without sides.
    virtual MPoint GetCentroid() const;

    int32_t GetSideCount() const { return m_sideCount; }
    MLineSegment* GetSide(int32_t i) const;
    bool GetVertex(int32_t i, MPoint& point) const;
    MPoint GetVertex(int32_t i) const;
    void AddVertex(const MPoint& point);
    void SetVertex(int32_t i, const MPoint& point);
    void SetFromPoints(const MSimplePolygon& points);
    void RemoveSides();
    void CenterOnCentroid();

    // Indices of the extreme vertices; the first wins a tie; 1 without sides.
    int32_t GetLongestSide() const;
    int32_t GetLeftmostVertex() const;
    int32_t GetRightmostVertex() const;
    int32_t GetTopVertex() const;
    int32_t GetBottomVertex() const;

    // A copy of the label at the middle of side i (MLineSegment::AddLabel, side 1, parameter 0.5); with
    // keepWithMidpoint the side's midpoint becomes the label's reference point. Null without the side.
    MLabel* LabelSide(int32_t i, const MLabel& label, double distance, int32_t mode, bool keepWithMidpoint);

protected:
    CString SideName(int32_t i) const;

private:
    // The vertex index whose coordinate is extreme: sign +1 for the largest, -1 for the smallest.
    int32_t ExtremeVertex(bool useX, int sign) const;

    int32_t m_sideCount = 0;
};
