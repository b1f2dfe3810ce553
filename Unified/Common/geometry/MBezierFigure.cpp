// MBezierFigure: the Bezier figure, its arrowheads, joint labels and control point marks.
#include "MBezierFigure.h"

#include "GeometryArchive.h"
#include "CArchive.h"
#include "GeometryUtilities.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MSimpleBezierFigure.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"

#include <cmath>
#include <vector>

// Keeps one chain of cubic pieces as the first child and decorates it with further children. Each
// operation looks the chain up through GetCurve and does nothing, or returns null, when it is
// absent. Arrowheads and joint labels take their direction from the neighbouring control points or
// from CubicDerivative, then pass it to the base shape's placing methods. The decorations are
// computed once from the current points, so a later change to the curve does not go through this
// code to move them.
IMPLEMENT_SERIAL(MBezierFigure, MShape, 1)

namespace {

constexpr int32_t BezierFigureSchema = 1;
constexpr double Tolerance = 1e-13;
// A corner is a joint whose legs turn by more than this many degrees away from a straight line.
constexpr double StraightTolerance = 1.0;
constexpr double CornerLeg = 20.0;

constexpr int32_t JointMarkWidth = 90;
constexpr int32_t ControlMarkWidth = 60;
constexpr int32_t Green = 0x00FF00;

// Tests each axis by itself, so the tolerance is a small square around the point.
bool Coincide(const MPoint& a, const MPoint& b)
{
    return std::fabs(a.x - b.x) <= Tolerance && std::fabs(a.y - b.y) <= Tolerance;
}

bool IsZero(const MVector& v)
{
    return v.Length() < Tolerance;
}

// Returns a new element that belongs to no shape yet; ShowControlPoints passes it to Add at once.
MPointElement* Mark(const MPoint& p, int32_t width)
{
    auto* mark = new MPointElement(p);
    mark->Style().SetWidth(width);
    return mark;
}

MPointElement* GreenMark(const MPoint& p)
{
    MPointElement* mark = Mark(p, ControlMarkWidth);
    mark->Style().SetColour(Green, 255);
    return mark;
}

MSimpleLineSegment* Handle(const MPoint& a, const MPoint& b)
{
    auto* handle = new MSimpleLineSegment(a, b);
    handle->Style().SetPattern(PatternDash);
    handle->Style().SetColour(Green, 255);
    return handle;
}

} // namespace

// The length is kept, not normalized. At t = 0 only 3(P1 - P0) remains, which vanishes when those
// points coincide; the callers here therefore ask for a t inside the piece.
MVector CubicDerivative(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3, double t)
{
    const double s = 1.0 - t;
    const double a = 3.0 * s * s;
    const double b = 6.0 * s * t;
    const double c = 3.0 * t * t;
    return MVector(a * (p1.x - p0.x) + b * (p2.x - p1.x) + c * (p3.x - p2.x),
                   a * (p1.y - p0.y) + b * (p2.y - p1.y) + c * (p3.y - p2.y));
}

MBezierFigure::MBezierFigure(const CString& name)
    : MShape(name + " Group")
{
    Add(new MSimpleBezierFigure(name));
}

void MBezierFigure::Serialize(CArchive& ar)
{
    // The constructor has put an empty leaf at index 0; it must go before the stored children
    // arrive, or GetCurve could still find it.
    if (ar.IsLoading())
        RemoveAllElements();
    MShape::Serialize(ar);
    SerializeSchema(ar, BezierFigureSchema);
}

CPoint MBezierFigure::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    // Without a curve the call is forced to measuring only, so leftover children are not painted.
    return MShape::Draw(painter, pen, measureOnly || !GetCurve());
}

MGeometryElement* MBezierFigure::CopyElement() const
{
    return new MBezierFigure(*this);
}

// ---------------------------------------------------------------- the curve

MSimpleBezierFigure* MBezierFigure::GetCurve() const
{
    return dynamic_cast<MSimpleBezierFigure*>(GetAt(0));
}

void MBezierFigure::AddCubic(const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3)
{
    if (MSimpleBezierFigure* curve = GetCurve())
        curve->AddCubic(p0, p1, p2, p3);
}

void MBezierFigure::AddContinuation(const MPoint& p1, const MPoint& p2, const MPoint& p3)
{
    if (MSimpleBezierFigure* curve = GetCurve())
        curve->AddContinuation(p1, p2, p3);
}

void MBezierFigure::ClearCurve()
{
    // Empties the leaf but leaves it in the figure, so AddCubic can start a new chain in it.
    if (MSimpleBezierFigure* curve = GetCurve())
        curve->RemoveAllElements();
}

int32_t MBezierFigure::GetPieceCount() const
{
    const MSimpleBezierFigure* curve = GetCurve();
    return curve ? curve->PieceCount() : 0;
}

// ---------------------------------------------------------------- arrowheads

MSimplePolygon* MBezierFigure::AddStartArrow(double size)
{
    const MSimpleBezierFigure* curve = GetCurve();
    if (!curve || curve->PieceCount() < 1)
        return nullptr;
    const MPoint s = curve->GetPoint(0);
    const MPoint c = curve->GetPoint(1);
    MVector d(c, s);
    // With the first two points together there is no direction between them. The tangent at 0.1
    // runs into the curve, so it is negated to make the arrow point out of it.
    if (Coincide(s, c))
        d = CubicDerivative(s, c, curve->GetPoint(2), curve->GetPoint(3), 0.1).Negated();
    return AddArrowhead(s, d, size, GetName() + " Start Arrow");
}

MSimplePolygon* MBezierFigure::AddEndArrow(double size)
{
    const MSimpleBezierFigure* curve = GetCurve();
    if (!curve || curve->PieceCount() < 1)
        return nullptr;
    // The last piece takes the last four usable points: with 7 of them, indices 3 to 6.
    const int32_t n = curve->UsableCount();
    const MPoint p3 = curve->GetPoint(n - 1);
    // At t = 1 the tangent would be zero if the last two points coincide. At 0.8 the three legs
    // weigh 0.12, 0.96 and 1.92, so the last leg leads but the earlier ones still give a
    // direction.
    const MVector d = CubicDerivative(curve->GetPoint(n - 4), curve->GetPoint(n - 3), curve->GetPoint(n - 2), p3, 0.8);
    return AddArrowhead(p3, d, size, GetName() + " End Arrow");
}

void MBezierFigure::AddArrows(double size)
{
    AddStartArrow(size);
    AddEndArrow(size);
}

// ---------------------------------------------------------------- labels at joints

MLabel* MBezierFigure::LabelAtJoint(int32_t joint, const MLabel& label, double distance, int32_t mode,
                                    const CString& name)
{
    const MSimpleBezierFigure* curve = GetCurve();
    if (!curve || curve->PieceCount() < 1)
        return nullptr;
    const int32_t joints = curve->NodeCount();
    if (joint < 0 || joint >= joints)
        return nullptr;
    auto at = [curve](int32_t i) { return curve->GetPoint(i); };
    // Neighbouring pieces share a point, so joints lie three apart: joint 2 is point 6, with its
    // control points at 5 and 7.
    const int32_t k = 3 * joint;
    const MPoint p = at(k);
    MVector d;
    // At either end the direction runs from the nearest control point to the end, which places the
    // label beyond the curve.
    if (joint == 0) {
        d = MVector(at(1), p);
    } else if (joint == joints - 1) {
        d = MVector(at(k - 1), p);
    } else {
        // Both legs lead away from the joint, u back along the incoming piece and w forward, so a
        // smooth passage shows as 180 degrees between them.
        MVector u(p, at(k - 1));
        // The tangent at 0.9 heads toward the joint, hence the negation; the one for w already
        // leads away from its joint and is used as it is.
        if (IsZero(u))
            u = CubicDerivative(at(k - 3), at(k - 2), at(k - 1), p, 0.9).Negated();
        MVector w(p, at(k + 1));
        if (IsZero(w))
            w = CubicDerivative(p, at(k + 1), at(k + 2), at(k + 3), 0.1);
        // At a corner both legs are cut to the same length, so their sum bisects the angle however
        // long the handles are. Legs (-1, 0) and (0, 1) sum to (-20, 20), negated (20, -20), the
        // outer side. On a straight run that sum nearly cancels, so a leg turned by 90 degrees is
        // used instead.
        if (std::fabs(AngleBetweenVectors(u, w) - 180.0) > StraightTolerance)
            d = u.Normalized().Times(CornerLeg).Plus(w.Normalized().Times(CornerLeg)).Negated();
        else
            d = u.Rotated(90.0);
    }
    return AddLabelAt(label, p, d, distance, mode, name);
}

MLabel* MBezierFigure::LabelAtEnd(const MLabel& label, double distance, int32_t mode, const CString& name)
{
    const MSimpleBezierFigure* curve = GetCurve();
    // The joint number is not tested here; LabelAtJoint refuses a curve without a whole piece and
    // a number out of range.
    return curve ? LabelAtJoint(curve->NodeCount() - 1, label, distance, mode, name) : nullptr;
}

// ---------------------------------------------------------------- control points

void MBezierFigure::ShowControlPoints()
{
    const MSimpleBezierFigure* curve = GetCurve();
    if (!curve || curve->PieceCount() < 1)
        return;
    const std::vector<MPoint> p = curve->ToArray();
    const int32_t pieces = curve->PieceCount();
    // Each piece marks only its starting joint, so a shared joint gets one mark, and the final
    // joint is added after the loop. Two pieces mark points 0 and 3 here and point 6 at the end.
    // The handles tie each control point to the joint beside it.
    for (int32_t j = 0; j < pieces; ++j) {
        const size_t k = size_t(3 * j);
        Add(Mark(p[k], JointMarkWidth));
        Add(GreenMark(p[k + 1]));
        Add(GreenMark(p[k + 2]));
        Add(Handle(p[k], p[k + 1]));
        Add(Handle(p[k + 2], p[k + 3]));
    }
    Add(Mark(p.back(), JointMarkWidth));
}
