// MCircle: the circle figure: one circle leaf with the labels, radii and marks put on it.
#pragma once

#include "MShape.h"

class MSimpleCircle;

// For a circle named N the figure is "N Group" and the leaf N. The leaf is the first child, looked up on
// each use: a figure whose first child is no circle leaf has no circle and draws nothing.
class MCircle : public MShape
{
    DECLARE_SERIAL(MCircle)

public:
    // A leaf at (0, 0) of radius 0.
    explicit MCircle(const CString& name = CString());
    MCircle(double cx, double cy, double radius, const CString& name);
    MCircle(const MCircle& other) = default;
    MCircle& operator=(const MCircle& other) = default;
    ~MCircle() override = default;

    // The shape record, then schema 1. Loading replaces every child by the stored ones.
    void Serialize(CArchive& ar) override;
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    MGeometryElement* CopyElement() const override;

    MSimpleCircle* GetCircle() const;
};
