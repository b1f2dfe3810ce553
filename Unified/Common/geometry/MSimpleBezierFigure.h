// MSimpleBezierFigure: a chain of cubic Bezier pieces (P0, then two control points and an end per piece),
// and the two cubic fits of the spiral and conic figures.
#pragma once

#include "MPointListElement.h"

#include "CRuntimeClass.h"

#include <vector>

class MVector;

// A well-formed chain holds 1 + 3k points. Other counts are tolerated: only complete pieces are drawn
// and bounded, and no point beyond the list is read.
class MSimpleBezierFigure : public MPointListElement
{
    DECLARE_SERIAL(MSimpleBezierFigure)

public:
    explicit MSimpleBezierFigure(const CString& name = CString());
    MSimpleBezierFigure(const MSimpleBezierFigure& other);
    MSimpleBezierFigure& operator=(const MSimpleBezierFigure& other);
    ~MSimpleBezierFigure() override = default;

    // Schema 1: the point list.
    void Serialize(CArchive& ar) override;

    CPoint Draw(QPainter* painter, const CPoint& pen, bool measureOnly) override;
    // Each complete piece sampled at 100 steps.
    bool GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                   int32_t& maxY, bool inked) const override;
    // UsableCount + 2 x the base key, wrapping.
    int32_t Fingerprint() override;
    MGeometryElement* CopyElement() const override;

    // On an empty figure p0, p1, p2, p3; otherwise p1, p2, p3 (p0 is the current end).
    void AddCubic(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3);
    // Nothing on an empty figure.
    void AddContinuation(const MPoint& p1, const MPoint& p2, const MPoint& p3);
    // The point count, less one when it leaves the remainder 2 after division by 3.
    int32_t UsableCount() const;
    int32_t NodeCount() const;
    int32_t PieceCount() const;
    // Copies of the first UsableCount points.
    std::vector<MPoint> ToArray() const;
    // Point i when 0 <= i <= UsableCount and the list has it, else (0, 0).
    MPoint GetPoint(int32_t i) const;
    MPoint GetStartPoint() const { return GetPoint(0); }
    // The usable points pairwise equal in the same or in reverse order.
    bool IsEqual(const MSimpleBezierFigure& other) const;
};

// The cubic from start s leaving along a, through m at parameter t (chord lengths when t is not in
// (0, 1)), arriving at end e travelling along b. False, outputs untouched, when impossible.
bool FitCubicThroughPoint(const MPoint& s, const MVector& a, const MPoint& m, const MVector& b, const MPoint& e,
                          double t, MPoint& p0, MPoint& p1, MPoint& p2, MPoint& p3);
// The cubic from s to e through q1 at t1 and q2 at t2 (chord lengths for parameters not in (0, 1)).
bool FitCubicThroughTwoPoints(const MPoint& s, const MPoint& q1, const MPoint& q2, const MPoint& e, double t1,
                              double t2, MPoint& p0, MPoint& p1, MPoint& p2, MPoint& p3);
