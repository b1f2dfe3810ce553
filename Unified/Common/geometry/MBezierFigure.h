// MBezierFigure: the Bezier figure: one chain of cubic pieces with the arrowheads, labels and control
// point marks put on it.
#pragma once

#include "MShape.h"

class MLabel;
class MPoint;
class MSimpleBezierFigure;
class MSimplePolygon;
class MVector;

// For a figure named N the shape is "N Group" and the leaf N. The leaf is the first child, looked up on
// each use: a figure whose first child is no Bezier leaf has no curve, takes no points, arrows or labels
// and draws nothing. Arrows and joint labels need at least one whole piece (four points).
class MBezierFigure : public MShape
{
    DECLARE_SERIAL(MBezierFigure)

public:
    // An empty leaf.
    explicit MBezierFigure(const CString& name = CString());
    MBezierFigure(const MBezierFigure& other) = default;
    MBezierFigure& operator=(const MBezierFigure& other) = default;
    ~MBezierFigure() override = default;

    // The shape record, then schema 1. Loading replaces every child by the stored ones.
    void Serialize(CArchive& ar) override;
    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    MGeometryElement* CopyElement() const override;

    MSimpleBezierFigure* GetCurve() const;
    // The first piece stores all four points, later ones p1, p2, p3 (p0 is the current end).
    void AddCubic(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3);
    // Only when the curve already has points.
    void AddContinuation(const MPoint& p1, const MPoint& p2, const MPoint& p3);
    void ClearCurve();
    int32_t GetPieceCount() const;

    // ---- Arrowheads at the ends, named "<figure> Start Arrow" and "<figure> End Arrow". The start
    // points away from the second point (from the curve itself when the two coincide); the end along
    // the last piece's tangent at 0.8.
    MSimplePolygon* AddStartArrow(double size);
    MSimplePolygon* AddEndArrow(double size);
    void AddArrows(double size);

    // ---- Labels at the joints (points 0, 3, 6, ...), placed outward with MShape::AddLabelAt: past the
    // end at the two ends, away from both legs at a corner, to the side on a straight run.
    MLabel* LabelAtJoint(int32_t joint, const MLabel& label, double distance, int32_t mode, const CString& name);
    MLabel* LabelAtEnd(const MLabel& label, double distance, int32_t mode, const CString& name);

    // Marks on every joint (width 90) and control point (green, 60), with dashed green handles.
    void ShowControlPoints();
};

// The tangent of the cubic P0..P3 at t: 3(1-t)^2 (P1-P0) + 6(1-t)t (P2-P1) + 3t^2 (P3-P2).
MVector CubicDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t);
