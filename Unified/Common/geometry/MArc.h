// MArc: the arc figure: one arc leaf with the sides and labels put on it.
#pragma once

#include "MShape.h"

class MLineSegment;
class MPoint;
class MSimpleArc;

// For an arc named N the figure is "N Group" and the leaf N. The leaf is the first child, looked up on
// each use: a figure whose first child is no arc leaf has no arc, adds no sides and draws nothing.
class MArc : public MShape
{
    DECLARE_SERIAL(MArc)

public:
    // A leaf at (0, 0) of radius 0 from 0 to 0 degrees.
    explicit MArc(const CString& name = CString());
    // The leaf's constructor orders the angles; with minor, the arc of at most 180 degrees.
    MArc(const MPoint& centre, double radius, double startAngle, double endAngle, bool minor,
         const CString& name);
    MArc(const MArc& other) = default;
    MArc& operator=(const MArc& other) = default;
    ~MArc() override = default;

    // The shape record, then schema 1. Loading replaces every child by the stored ones.
    void Serialize(CArchive& ar) override;
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    MGeometryElement* CopyElement() const override;

    MSimpleArc* GetArc() const;
    // A segment from the centre to the start or end point of the arc, named "<figure> Start Side" or
    // "<figure> End Side"; null without an arc.
    MLineSegment* AddStartSide();
    MLineSegment* AddEndSide();

private:
    MLineSegment* AddSide(bool start);
};
