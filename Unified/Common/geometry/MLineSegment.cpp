// MLineSegment: the line-segment figure and its decorations.
#include "MLineSegment.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MLabel.h"
#include "MPointElement.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"

#include "NumberHelpers.h"

#include <cmath>

// Wraps one simple segment as element 0 of a shape and adds arrowheads, labels and perpendiculars
// as further elements. Queries and changes of the end points reach the segment through GetSegment,
// so nothing may be put in front of it. Decorations are positioned from the segment as it is when
// they are added; setting, extending or reversing it later changes only the segment, so shape the
// segment first and decorate it afterwards. Left of the segment means its direction turned by +90
// degrees.
IMPLEMENT_SERIAL(MLineSegment, MShape, 1)

namespace {

constexpr int32_t SegmentSchema = 1;
constexpr double SegmentTolerance = 1e-13;
// The tip of an arrowhead stands this many line widths beyond the end.
constexpr double SegmentTipOverhang = 1.75;
constexpr double ShortenMargin = 18.0;
constexpr double BracketMinimum = 210.0;

constexpr int32_t LengthLabelSize = 9;
constexpr int32_t LengthLabelMode = 40;

// The shape and the segment inside it get different names: "AB" for the segment gives "AB Group"
// for the shape.
CString GroupName(const CString& name)
{
    return name + " Group";
}

} // namespace

// Holds no segment until one is added or loaded; until then the end points read as (0, 0) and the
// setters do nothing.
MLineSegment::MLineSegment()
    : MShape(GroupName(CString()))
{
}

MLineSegment::MLineSegment(double x1, double y1, double x2, double y2, const CString& name)
    : MLineSegment(MPoint(x1, y1), MPoint(x2, y2), name)
{
}

MLineSegment::MLineSegment(const MPoint& first, const MPoint& second, const CString& name)
    : MShape(GroupName(name))
{
    SetVerticalAlignment(HangBelow);
    Add(new MSimpleLineSegment(first, second, name));
}

void MLineSegment::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    SerializeSchema(ar, SegmentSchema);
}

MGeometryElement* MLineSegment::CopyElement() const
{
    return new MLineSegment(*this);
}

// ---------------------------------------------------------------- the segment

MSimpleLineSegment* MLineSegment::GetSegment() const
{
    // Null when element 0 is not a simple segment, which is why the callers test the result.
    return dynamic_cast<MSimpleLineSegment*>(GetAt(0));
}

MPoint MLineSegment::GetPoint1() const
{
    const MSimpleLineSegment* s = GetSegment();
    return s ? s->GetStart() : MPoint(0, 0);
}

MPoint MLineSegment::GetPoint2() const
{
    const MSimpleLineSegment* s = GetSegment();
    return s ? s->GetEnd() : MPoint(0, 0);
}

void MLineSegment::SetPoint1(const MPoint& point)
{
    if (MSimpleLineSegment* s = GetSegment())
        s->SetStart(point);
}

void MLineSegment::SetPoint2(const MPoint& point)
{
    if (MSimpleLineSegment* s = GetSegment())
        s->SetEnd(point);
}

MPoint MLineSegment::PointAt(double t) const
{
    const MSimpleLineSegment* s = GetSegment();
    return s ? s->PointAt(t) : MPoint(0, 0);
}

double MLineSegment::Length() const
{
    const MSimpleLineSegment* s = GetSegment();
    return s ? s->Length() : 0.0;
}

MVector MLineSegment::Direction() const
{
    const MSimpleLineSegment* s = GetSegment();
    // A segment without length yields the zero vector instead of normalizing it, so extending such
    // a segment leaves it unchanged.
    if (!s || s->Length() < SegmentTolerance)
        return MVector(0, 0);
    return MVector(s->GetStart(), s->GetEnd()).Normalized();
}

// The distance is in figure units, since Direction has length 1: from (0, 0) to (10, 0), d = 3
// moves the start to (-3, 0). A negative d shortens the segment.
void MLineSegment::ExtendStart(double d)
{
    if (MSimpleLineSegment* s = GetSegment())
        s->SetStart(s->GetStart().Minus(Direction().Times(d)));
}

void MLineSegment::ExtendEnd(double d)
{
    if (MSimpleLineSegment* s = GetSegment())
        s->SetEnd(s->GetEnd().Plus(Direction().Times(d)));
}

void MLineSegment::Reverse()
{
    if (MSimpleLineSegment* s = GetSegment())
        s->Reverse();
}

double MLineSegment::DistanceToLine(const MPoint& point) const
{
    const MSimpleLineSegment* s = GetSegment();
    // The same 0 as for a point lying on the line, so a caller who needs to tell them apart must
    // check GetSegment.
    if (!s)
        return 0.0;
    // A segment of no length has no line: the distance to its one point.
    if (s->Length() < SegmentTolerance)
        return PointDistance(s->GetStart(), point);
    return s->DistanceToLine(point);
}

// ---------------------------------------------------------------- arrowheads

MSimplePolygon* MLineSegment::AddStartArrow(double size, bool shorten)
{
    MSimpleLineSegment* s = GetSegment();
    if (!s)
        return nullptr;
    const double w = s->Style().GetWidth();
    // Taken before the end is moved, so that shortening a very short segment past its other end
    // cannot turn the arrow round.
    const MVector d = Direction();
    // With a line width of 4 the start moves in by 1.75 * 4 + 18 = 25 and the tip stands 7 back
    // out, 18 short of the old end. Without shortening the tip stands 7 beyond the end.
    if (shorten)
        s->SetStart(s->GetStart().Plus(d.Times(SegmentTipOverhang * w + ShortenMargin)));
    const MPoint tip = s->GetStart().Minus(d.Times(SegmentTipOverhang * w));
    return AddArrowhead(tip, d.Negated(), size, GetName() + " Point 1 Arrow");
}

MSimplePolygon* MLineSegment::AddEndArrow(double size, bool shorten)
{
    MSimpleLineSegment* s = GetSegment();
    if (!s)
        return nullptr;
    const double w = s->Style().GetWidth();
    const MVector d = Direction();
    if (shorten)
        s->SetEnd(s->GetEnd().Minus(d.Times(SegmentTipOverhang * w + ShortenMargin)));
    const MPoint tip = s->GetEnd().Plus(d.Times(SegmentTipOverhang * w));
    return AddArrowhead(tip, d, size, GetName() + " Point 2 Arrow");
}

// Only the arrowhead at the end is returned. When shortening, the second call works on the segment
// already shortened by the first.
MSimplePolygon* MLineSegment::AddArrows(double size, bool shorten)
{
    AddStartArrow(size, shorten);
    return AddEndArrow(size, shorten);
}

// ---------------------------------------------------------------- labels

MLabel* MLineSegment::AddLabel(const MLabel& label, int32_t side, double t, double distance, int32_t mode,
                               const CString& name, bool addPoint)
{
    const MPoint p = PointAt(t);
    if (addPoint)
        Add(new MPointElement(p));
    // Side 0 is the right of the segment, any other value the left. For a segment without length n
    // is zero, so the label gets no offset from the point.
    MVector n = Direction().Rotated(90.0);
    if (side == 0)
        n = n.Negated();

    auto* copy = new MLabel(label);
    copy->SetName(name.IsEmpty() ? GetName() + " Label" : name);
    switch (mode) {
    case 45: {
        const CPoint size = copy->GetSize();
        copy->SetPlacement(PlaceCentred);
        // The margin comes from the size of the box and not from the direction, so it is the same
        // for a segment at any angle.
        copy->SetAnchor(p.Plus(n.Times(HalfHypot(size.x, size.y) + distance)));
        break;
    }
    case 50:
        copy->SetAnchor(p.Plus(n.Times(distance + 50.0)));
        // The anchor comes first because SetDirection may compute the offset centre from it. The
        // placement code of the given label decides: 128 gives an offset centre, any other is
        // replaced by a side or corner.
        copy->SetDirection(n);
        break;
    default:
        // The order matters: SetPlacement selects the mode and clears the direction, and
        // SetDirection then computes the centre from the anchor just set.
        copy->SetPlacement(PlaceOffsetCentre);
        copy->SetAnchor(p.Plus(n.Times(distance + 50.0)));
        copy->SetDirection(n);
        break;
    }
    Add(copy);
    return copy;
}

MLabel* MLineSegment::AddLengthLabel(int32_t side, double value, double multiple, double scale)
{
    // A value of zero or less asks for the measured length. A length of 300 with scale 50 gives 6;
    // a scale near zero is ignored to avoid the division. A value passed in is not scaled.
    if (value <= 0.0) {
        value = Length();
        if (std::fabs(scale) >= SegmentTolerance)
            value /= scale;
    }
    value = RoundToMultiple(value, multiple);
    const MLabel number = MakeMeasureLabel(value, CString(), LengthLabelSize, 0);
    return AddLabel(number, side, 0.5, 0.0, LengthLabelMode, CString(), false);
}

// ---------------------------------------------------------------- perpendicular

MLineSegment* MLineSegment::AddPerpendicular(double leftLength, double rightLength, double t, bool bracket,
                                             const CString& name)
{
    MSimpleLineSegment* s = GetSegment();
    if (!s)
        return nullptr;
    const MVector d = Direction();
    const MPoint foot = PointAt(t);
    const MPoint a = foot.Plus(d.Rotated(-90.0).Times(rightLength));
    const MPoint b = foot.Plus(d.Rotated(90.0).Times(leftLength));
    // The end of this segment the bracket faces: the farther side from the foot.
    const MPoint e = t >= 0.5 ? s->GetStart() : s->GetEnd();
    // The perpendicular becomes an element of this shape and runs from the right end to the left
    // end.
    auto* perpendicular = new MLineSegment(a, b, name);
    Add(perpendicular);
    if (!bracket)
        return perpendicular;
    // The mark goes on the longer arm, the left one when they are equal, and only if that arm
    // exceeds 210. Arms of 300 right and 100 left mark the right; two arms of 200 get no mark.
    if (rightLength > leftLength && rightLength > BracketMinimum)
        AddRightAngleMark(e, foot, a, 1.0, 0, name + " Right Angle Bracket");
    else if (rightLength <= leftLength && leftLength > BracketMinimum)
        AddRightAngleMark(e, foot, b, 1.0, 0, name + " Right Angle Bracket");
    return perpendicular;
}

MSpiral* MLineSegment::AddRotationArrow(double t, double size, const CString& name)
{
    return AddSpiralArrow(PointAt(t), Direction().AngleDegrees(), size, name);
}
