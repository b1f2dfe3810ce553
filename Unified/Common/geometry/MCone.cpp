// MCone: the cone in projection.
#include "MCone.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MBezierFigure.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MSimpleEllipse.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>

// Builds a cone figure from a height, a radius and a view angle: a flat circle and an apex are
// projected at the same angle, then joined by two sides touching the base. The other methods find
// those children again by position, so the order in which the constructor adds them matters. The
// radius and label methods add further children behind them. The three numbers are archived beside
// the shape record, and changing or loading them does not by itself redraw the children.
IMPLEMENT_SERIAL(MCone, MShape, 1)

namespace {

constexpr int32_t ConeSchema = 1;
constexpr int32_t RadiusColour = 0x0000FF;
constexpr int32_t LabelMode = 40;

} // namespace

MCone::MCone(const CString& name)
    : MShape(name)
{
}

MCone::MCone(double height, double radius, double viewAngle, const CString& name)
    : MShape(name)
    , m_height(height)
    , m_radius(radius)
    , m_viewAngle(std::fabs(viewAngle) < 1e-13 ? RandomInt(50, 80) : viewAngle)
{
    auto* base = new MSimpleEllipse(MPoint(0, 0), 2 * radius, 2 * radius, name + " Base");
    const MPoint apex = ProjectXYZ(0, 0, height, 0, m_viewAngle, 0);
    base->Project3D(0, m_viewAngle, 0);
    MPoint touch(0, 0);
    double residual = 0;
    // When the first search returns false, a second one runs with 4, and the point with the
    // smaller residual is used; a tie keeps the first.
    if (!base->TangentPointFrom(1, apex, touch, residual)) {
        MPoint other = touch;
        double otherResidual = residual;
        base->TangentPointFrom(4, apex, other, otherResidual);
        if (otherResidual < residual)
            touch = other;
    }
    Add(base);
    // One search serves both sides, as the left touch point is the right one mirrored in the
    // vertical axis: a touch at (3, 1) starts the left side at (-3, 1).
    Add(new MLineSegment(MPoint(-touch.x, touch.y), apex, name + " Left Side"));
    Add(new MLineSegment(apex, touch, name + " Right Side"));
}

void MCone::Serialize(CArchive& ar)
{
    // Old children must go before the shape record loads, or GetBase and LabelLeftSide could find
    // them at indexes 0 and 1.
    if (ar.IsLoading())
        RemoveAllElements();
    MShape::Serialize(ar);
    SerializeSchema(ar, ConeSchema);
    if (ar.IsStoring()) {
        ar.WriteDouble(m_height);
        ar.WriteDouble(m_radius);
        ar.WriteDouble(m_viewAngle);
    } else {
        m_height = ReadCheckedDouble(ar);
        m_radius = ReadCheckedDouble(ar);
        m_viewAngle = ReadCheckedDouble(ar);
    }
}

MGeometryElement* MCone::CopyElement() const
{
    return new MCone(*this);
}

MSimpleEllipse* MCone::GetBase() const
{
    return dynamic_cast<MSimpleEllipse*>(GetAt(0));
}

MPoint MCone::GetBaseCentre() const
{
    const MSimpleEllipse* base = GetBase();
    return base ? base->Centre() : MPoint(0, 0);
}

MLineSegment* MCone::AddRadiusLine(const CString& name)
{
    const MSimpleEllipse* base = GetBase();
    if (!base)
        return nullptr;
    auto* line = new MLineSegment(base->Centre(), *base->GetPoint(6), name.IsEmpty() ? GetName() + " Radius" : name);
    line->Style().SetPattern(1);
    line->Style().SetColour(RadiusColour, 255);
    // Runs after the pattern and colour are set, so that what it passes on is the finished style.
    line->PropagateStyle();
    Add(line);
    return line;
}

MLabel* MCone::LabelLeftSide(const MLabel& label)
{
    auto* side = dynamic_cast<MLineSegment*>(GetAt(1));
    return side ? side->AddLabel(label, 1, 0.4, 0, LabelMode, CString(), false) : nullptr;
}

MLabel* MCone::AddRadiusLabel(const MLabel& label)
{
    const MSimpleEllipse* base = GetBase();
    if (!base)
        return nullptr;
    const double a = base->Width() / 2;
    double b = base->Height() / 2;
    // The line is added before the fit is tested, so it stays in the figure in both outcomes, and
    // each call adds another one.
    MLineSegment* line = AddRadiusLine(CString());
    const CPoint size = label.GetSize();
    const double f = line->Length() / 2 + size.x / 2.0 + 25;
    const double g = size.y / 2.0 + 145;
    // Tests the label's far corner, margins included, against the ellipse, measured from its
    // centre. With a = 1000, b = 600, a line of length 1000 and a 200 x 100 label, f = 625 and g =
    // 195, giving about 0.50, so the label goes on the line.
    if (f * f / (a * a) + g * g / (b * b) < 1)
        return line->AddLabel(label, 0, 0.5, 0, LabelMode, CString(), false);

    // Too big for the base: a short leader from just below the radius out to the label.
    b = std::max(b, 180.0);
    // The leader grows with the base but has a floor: at b = 180, s is 0.72, so it drops 144,
    // moves 36 across and 72 down, then runs 72 level.
    const double s = 0.004 * b;
    const MPoint start = line->PointAt(0.5).Plus(line->Direction().Rotated(-90).Times(25));
    const MPoint p1 = start.Plus(MVector(0, -200 * s));
    const MPoint p2 = p1.Plus(MVector(50 * s, -100 * s));
    const MPoint p3 = p2.Plus(MVector(100 * s, 0));
    auto* leader = new MBezierFigure;
    leader->AddCubic(start, p1, p2, p3);
    leader->AddStartArrow(0.75);
    MLabel* added = leader->LabelAtEnd(label, 30, LabelMode, CString());
    Add(leader);
    return added;
}
