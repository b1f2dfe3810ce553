// MLineSegment: the line-segment figure: one segment leaf with the arrowheads, labels, length label and
// perpendicular that worksheets put on segments, all moved, turned and scaled together.
#pragma once

#include "MShape.h"

#include "MPoint.h"
#include "MVector.h"

class MLabel;
class MSimpleLineSegment;
class MSimplePolygon;
class MSpiral;

// For a segment named N the figure is "N Group" and the leaf N; decorations are named after the figure.
// The leaf is the first child, looked up on each use: after the child list has been edited through the
// generic shape operations, a figure whose first child is no segment leaf acts as one without a segment
// (queries give 0 or (0, 0), edits and decorations do nothing).
class MLineSegment : public MShape
{
    DECLARE_SERIAL(MLineSegment)

public:
    // "Group" without a segment, as the class factory makes it before a record is read.
    MLineSegment();
    MLineSegment(double x1, double y1, double x2, double y2, const CString& name);
    MLineSegment(const MPoint& first, const MPoint& second, const CString& name);
    MLineSegment(const MLineSegment& other) = default;
    MLineSegment& operator=(const MLineSegment& other) = default;
    ~MLineSegment() override = default;

    // The shape record, then schema 1.
    void Serialize(CArchive& ar) override;
    // Copies keep the class.
    MGeometryElement* CopyElement() const override;

    // ---- The segment
    MSimpleLineSegment* GetSegment() const;
    MPoint GetPoint1() const;
    MPoint GetPoint2() const;
    void SetPoint1(const MPoint& point);
    void SetPoint2(const MPoint& point);
    // first + t (second - first).
    MPoint PointAt(double t) const;
    double Length() const;
    // From the first end to the second; the zero vector when they are closer than 1e-13.
    MVector Direction() const;
    void ExtendStart(double d);
    void ExtendEnd(double d);
    void Reverse();
    // From the line through both ends; from the end itself when the ends coincide.
    double DistanceToLine(const MPoint& point) const;

    // ---- Arrowheads. The tip stands 1.75 w beyond the end (w the leaf's width) so that a wide line's
    // blunt end disappears inside the head; shortening first pulls the end back by 1.75 w + 18.
    MSimplePolygon* AddStartArrow(double size, bool shorten);
    MSimplePolygon* AddEndArrow(double size, bool shorten);
    // Both; returns the end's.
    MSimplePolygon* AddArrows(double size, bool shorten);

    // ---- Labels. side 1 is the +90 degree side (above a segment running to the right), 0 the other.
    // Mode 45 centres the label past half its diagonal, 50 places it by the direction, other modes use
    // the offset centre; an empty name gives "<figure> Label". The point mark is added first.
    MLabel* AddLabel(const MLabel& label, int32_t side, double t, double distance, int32_t mode,
                     const CString& name, bool addPoint);
    // A 9-point black number beside the middle: the value, or when it is not positive the length divided
    // by scale (a scale of 0 divides nothing), rounded to a multiple (0 leaves it unrounded).
    MLabel* AddLengthLabel(int32_t side, double value, double multiple, double scale);

    // ---- Perpendicular at first + t (second - first), reaching leftLength to the +90 degree side and
    // rightLength to the other; with bracket, a right-angle mark on its longer arm when that arm is
    // longer than 210. Null without a segment.
    MLineSegment* AddPerpendicular(double leftLength, double rightLength, double t, bool bracket,
                                   const CString& name);

    // The rotation symbol (MShape::AddSpiralArrow) at first + t (second - first), turned to the
    // segment's direction.
    MSpiral* AddRotationArrow(double t, double size, const CString& name);
};
