// MLabel: construction, the record, placement, transforms, drawing, bounds and the label factories.
#include "MLabel.h"

#include "ClampToInt32.h"
#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MExpression.h"
#include "MFancyText.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MSimpleLineSegment.h"
#include "MTerm.h"
#include "MVerticalList.h"
#include "NumberHelpers.h"
#include "PointHelpers.h"
#include "PainterUtilities.h"

#include "CArchive.h"
#include "CheckedReads.h"

#include <QtGui/QPainter>

#include <cmath>
#include <cstdlib>

// Places a row of math text at an anchor, in coordinates where y grows upwards, and keeps it
// placed while the figure is transformed. Either a placement code says which part of the text box
// sits on the anchor, or a direction is given and ChoosePlacement derives the code, or in mode 128
// the offset centre, from the size of the box. TextOrigin turns the result into the left end of
// the baseline, from which both Draw and GetBoundsFor start, so that painting and bounds agree.
// The derived placement is stored, so it has to be chosen again when the direction changes.
IMPLEMENT_SERIAL(MLabel, CObject, 1)

namespace {

// A label without a rotation is still written with 2, so the rotation field exists only in records
// with 3.
constexpr int32_t LabelSchemaUpright = 2;
constexpr int32_t LabelSchemaRotated = 3;

// The zero vector stands for "no direction"; the transforms then leave the placement code alone.
// An exact comparison is enough because SetPlacement stores literal zeros.
bool LabelIsZero(const MVector& v)
{
    return v.x == 0.0 && v.y == 0.0;
}

double Degrees(double y, double x)
{
    return RadiansToDegrees(std::atan2(y, x));
}

} // namespace

// ---------------------------------------------------------------- construction

MLabel::MLabel()
    : MLabel(MPoint(0, 0), PlaceCentred)
{
}

// The constructors that build a label from parts all end up here, so the defaults, not attached
// and not rotated, are set in one place.
MLabel::MLabel(const MPoint& anchor, int32_t placement, const CString& name)
    : MGeometryElement(name)
    , m_anchor(anchor)
    , m_placement(placement)
    , m_attached(0)
    , m_rotation(0)
{
}

MLabel::MLabel(const CString& text, const MPoint& anchor, int32_t placement, const CString& name)
    : MLabel(anchor, placement, name)
{
    // MakeTextLabel builds its label with the anchor constructor, not with this one, so the two do
    // not call each other endlessly.
    m_content = MakeTextLabel(text, "Arial", 8).Content();
}

MLabel::MLabel(const MMathObject& item, const MPoint& anchor, int32_t placement, const CString& name)
    : MLabel(anchor, placement, name)
{
    m_content.Add(item);
}

MLabel::MLabel(const MMathList& content, const MPoint& anchor, int32_t placement, const CString& name)
    : MLabel(anchor, placement, name)
{
    m_content = content;
}

// The content has to be in place before ChoosePlacement, which measures it. Starting from
// PlaceCentred sends ChoosePlacement to its table of codes rather than to the offset centre, and
// is the placement that remains when the item has no size.
MLabel::MLabel(const MMathObject& item, const MPoint& anchor, const MVector& direction, const CString& name)
    : MLabel(anchor, PlaceCentred, name)
{
    m_content.Add(item);
    m_direction = direction;
    ChoosePlacement(direction.AngleDegrees());
}

// The fields are listed by hand here, in operator= and in both halves of Serialize; a new field
// has to be added to each of them.
MLabel::MLabel(const MLabel& other)
    : MGeometryElement(other)
    , m_content(other.m_content)
    , m_anchor(other.m_anchor)
    , m_offsetCentre(other.m_offsetCentre)
    , m_placement(other.m_placement)
    , m_attachment(other.m_attachment)
    , m_attached(other.m_attached)
    , m_rotation(other.m_rotation)
    , m_direction(other.m_direction)
{
}

MLabel& MLabel::operator=(const MLabel& other)
{
    if (this == &other)
        return *this;
    MGeometryElement::operator=(other);
    m_content = other.m_content;
    m_anchor = other.m_anchor;
    m_offsetCentre = other.m_offsetCentre;
    m_placement = other.m_placement;
    m_attachment = other.m_attachment;
    m_attached = other.m_attached;
    m_rotation = other.m_rotation;
    m_direction = other.m_direction;
    return *this;
}

MGeometryElement* MLabel::CopyElement() const
{
    return new MLabel(*this);
}

// ---------------------------------------------------------------- the record

void MLabel::Serialize(CArchive& ar)
{
    // The base record comes before the schema number, in storing and loading alike; swapping the
    // two would make existing records unreadable.
    MGeometryElement::Serialize(ar);
    if (ar.IsStoring()) {
        const int32_t schema = m_rotation != 0 ? LabelSchemaRotated : LabelSchemaUpright;
        ar.WriteInt32(schema);
        ar.WriteInt32(m_placement);
        SerializePointRecord(ar, m_offsetCentre);
        SerializePointRecord(ar, m_anchor);
        m_content.Serialize(ar);
        SerializeVectorRecord(ar, m_direction);
        ar.WriteInt32(m_attached);
        SerializePointRecord(ar, m_attachment);
        if (schema >= LabelSchemaRotated)
            ar.WriteInt32(m_rotation);
        return;
    }
    const int32_t schema = SerializeSchema(ar, LabelSchemaRotated);
    // Everything is read into locals and assigned only at the end, so a read that throws part way
    // leaves this label's own fields as they were. The base part has already been loaded by then.
    const int32_t placement = ReadCheckedInt32(ar);
    MPoint offsetCentre;
    MPoint anchor;
    MMathList content;
    MVector direction;
    SerializePointRecord(ar, offsetCentre);
    SerializePointRecord(ar, anchor);
    content.Serialize(ar);
    SerializeVectorRecord(ar, direction);
    int32_t attached = 0;
    MPoint attachment;
    int32_t rotation = 0;
    // A schema 1 record ends with the direction. Such a label loads as not attached and without
    // rotation, from the initial values above.
    if (schema >= 2) {
        attached = ReadCheckedInt32(ar);
        SerializePointRecord(ar, attachment);
    }
    if (schema >= 3)
        rotation = ReadCheckedInt32(ar);
    m_placement = placement;
    m_offsetCentre = offsetCentre;
    m_anchor = anchor;
    m_content.TakeItems(content);
    m_direction = direction;
    m_attached = attached;
    m_attachment = attachment;
    m_rotation = rotation;
}

// ---------------------------------------------------------------- placement

void MLabel::SetPlacement(int32_t code)
{
    m_placement = code;
    // A direction left in place would make the next Rotate or Reflect choose a placement of its
    // own and overwrite the code set here.
    m_direction = MVector(0, 0);
}

// In mode 128 the mode is kept and only the centre is recomputed, from the current anchor, so set
// the anchor first. In other modes the placement code is replaced.
void MLabel::SetDirection(const MVector& direction)
{
    m_direction = direction;
    ChoosePlacement(direction.AngleDegrees());
}

void MLabel::SetAttachment(const MPoint& point)
{
    m_attachment = point;
    m_attached = 1;
}

void MLabel::ChoosePlacement(double angle)
{
    if (m_placement == PlaceOffsetCentre) {
        ComputeOffsetCentre(angle);
        return;
    }
    const CPoint size = GetSize();
    // Without a measured box there is no shape to derive the angles from; the earlier placement
    // stays.
    if (size.x <= 0 && size.y <= 0)
        return;
    const double w = size.x;
    const double h = size.y;
    // g is a thin angle about the horizontal, e a wide one, both set by the box's shape.
    const double g = Degrees(h, 10.0 * w);
    const double e = Degrees(10.0 * h, w);
    // f points from the text back to the anchor, opposite to the direction asked for; it tells
    // which side or corner of the box has to touch the anchor.
    const double f = NormalizeDegrees(angle + 180.0);
    // The ranges below go round the circle: narrow bands for the left and right sides, wide ones
    // for top and bottom, corners between them. A box of 100 by 20 gives g of about 1.1 and e of
    // about 63.4. Direction 0 gives f = 180 and code 65, the middle of the left side on the
    // anchor; direction 45 gives f = 225, between 181.1 and 243.4, and code 33, the bottom left
    // corner.
    if (f <= g || f > 360.0 - g)
        m_placement = 66;
    if (g < f && f < e)
        m_placement = 10;
    if (e <= f && f <= 180.0 - e)
        m_placement = 12;
    if (180.0 - e < f && f < 180.0 - g)
        m_placement = 9;
    if (180.0 - g <= f && f <= 180.0 + g)
        m_placement = 65;
    if (180.0 + g < f && f < 180.0 + e)
        m_placement = 33;
    if (180.0 + e <= f && f <= 360.0 - e)
        m_placement = 36;
    if (360.0 - e < f && f < 360.0 - g)
        m_placement = 34;
}

// Finds how far the box reaches from its centre towards the anchor and puts the centre that far
// away from the anchor. The result depends on both the anchor and the content's size, so it goes
// stale when either is changed through SetAnchor or Content().
void MLabel::ComputeOffsetCentre(double angle)
{
    const CPoint size = GetSize();
    const double w = size.x;
    const double h = size.y;
    const double d = NormalizeDegrees(Degrees(h, w));
    const double f = NormalizeDegrees(angle + 180.0);
    // Picks the corner in the same quadrant as f, since that is the corner reaching farthest
    // towards the anchor.
    double diagonal = 360.0 - d;
    if (f < 90.0)
        diagonal = d;
    else if (f < 180.0)
        diagonal = 180.0 - d;
    else if (f < 270.0)
        diagonal = 180.0 + d;
    // The half diagonal is projected onto the direction. For a box of 80 by 60 the half diagonal
    // is 50 and d is about 36.9. With direction 0, f is 180 and the corner lies at 216.9, so the
    // length is 50 * 0.8 = 40, half the width, and the left side touches the anchor.
    const double delta = DegreesToRadians(AngleBetween(f, diagonal));
    const double length = 0.5 * std::sqrt(w * w + h * h) * std::cos(delta);
    m_offsetCentre = m_anchor.Plus(MVector(f - 180.0).Times(length));
}

// Starts with the baseline's left end on the anchor and shifts it once for each placement bit that
// is set. Bits 1 and 16 are not tested, so PlaceBaseline (0x11) leaves the anchor unchanged, and a
// code without a horizontal bit keeps the left end there.
MPoint MLabel::TextOrigin(const MPrintExtent& extent) const
{
    const double width = extent.Width();
    const int32_t ascent = extent.Ascent();
    const int32_t halfHeight = extent.Height() / 2;
    if (m_placement == PlaceOffsetCentre)
        return MPoint(m_offsetCentre.x - width * 0.5, m_offsetCentre.y - double(ascent - halfHeight));
    double x = m_anchor.x;
    double y = m_anchor.y;
    if (m_placement & PlaceTop)
        y -= ascent;
    if (m_placement & PlaceBottom)
        y += extent.Depth();
    // With ascent 12 and height 16 the baseline goes down by 12 - 8 = 4, which leaves 8 above the
    // anchor and 8 below it. An odd height is halved downwards.
    if (m_placement & PlaceMiddle)
        y -= double(ascent - halfHeight);
    if (m_placement & PlaceRight)
        x -= width;
    if (m_placement & PlaceCentre)
        x -= width * 0.5;
    return MPoint(x, y);
}

// The point about which a rotated label turns; Draw and GetBoundsFor must both use it, or the
// bounds would not cover the painted text.
const MPoint& MLabel::ReferencePoint() const
{
    return m_placement == PlaceOffsetCentre ? m_offsetCentre : m_anchor;
}

// ---------------------------------------------------------------- transforms

void MLabel::Scale(double factor)
{
    if (m_attached) {
        // Both offsets are taken before the attachment point moves. With the attachment at (10,
        // 0), the anchor at (10, 15) and factor 2, the anchor goes to (20, 15), so the text keeps
        // its distance from the point it names; an unattached anchor would go to (20, 30).
        const MVector toAnchor(m_attachment, m_anchor);
        const MVector toCentre(m_attachment, m_offsetCentre);
        m_attachment = MPoint(m_attachment.x * factor, m_attachment.y * factor);
        m_anchor = m_attachment.Plus(toAnchor);
        m_offsetCentre = m_attachment.Plus(toCentre);
        return;
    }
    m_anchor = MPoint(m_anchor.x * factor, m_anchor.y * factor);
    m_offsetCentre = MPoint(m_offsetCentre.x * factor, m_offsetCentre.y * factor);
}

// Moves the label round the centre without turning the text itself: m_rotation is not changed.
void MLabel::Rotate(const MPoint& centre, double angle)
{
    m_anchor = RotatePoint(m_anchor, centre, angle);
    m_offsetCentre = RotatePoint(m_offsetCentre, centre, angle);
    m_attachment = RotatePoint(m_attachment, centre, angle);
    // Runs after the anchor has moved, because in mode 128 ChoosePlacement replaces the offset
    // centre with one computed from the current anchor.
    if (!LabelIsZero(m_direction)) {
        m_direction = m_direction.Rotated(angle);
        ChoosePlacement(m_direction.AngleDegrees());
    }
}

void MLabel::Move(double dx, double dy)
{
    m_anchor = MPoint(m_anchor.x + dx, m_anchor.y + dy);
    m_offsetCentre = MPoint(m_offsetCentre.x + dx, m_offsetCentre.y + dy);
    m_attachment = MPoint(m_attachment.x + dx, m_attachment.y + dy);
}

void MLabel::Reflect(const MSimpleLineSegment& mirror)
{
    if (!LabelIsZero(m_direction)) {
        // A direction has no position of its own, so its tail and tip are mirrored as points and
        // the vector is taken between the images. This needs the anchor from before the
        // reflection.
        const MPoint a = ReflectPoint(mirror, m_anchor);
        const MPoint b = ReflectPoint(mirror, m_anchor.Plus(m_direction));
        m_direction = MVector(a, b);
    }
    m_anchor = ReflectPoint(mirror, m_anchor);
    m_offsetCentre = ReflectPoint(mirror, m_offsetCentre);
    m_attachment = ReflectPoint(mirror, m_attachment);
    if (!LabelIsZero(m_direction))
        ChoosePlacement(m_direction.AngleDegrees());
}

void MLabel::Project3D(double dz, double angleX, double angleY)
{
    if (!LabelIsZero(m_direction)) {
        // The direction is carried over as two projected points, anchor and tip, so it has to be
        // worked out before m_anchor is replaced below.
        const MPoint a = ProjectPoint3D(m_anchor, dz, angleX, angleY);
        const MPoint b = ProjectPoint3D(m_anchor.Plus(m_direction), dz, angleX, angleY);
        m_direction = MVector(a, b);
        ChoosePlacement(m_direction.AngleDegrees());
    }
    m_anchor = ProjectPoint3D(m_anchor, dz, angleX, angleY);
    m_offsetCentre = ProjectPoint3D(m_offsetCentre, dz, angleX, angleY);
    m_attachment = ProjectPoint3D(m_attachment, dz, angleX, angleY);
}

void MLabel::MapLinear(const MVector& u, const MVector& v)
{
    // As in Project3D, anchor and tip are mapped separately and the new direction is the vector
    // between them.
    if (!LabelIsZero(m_direction)) {
        const MPoint a = MapPointLinear(m_anchor.x, m_anchor.y, u, v);
        const MPoint tip = m_anchor.Plus(m_direction);
        const MPoint b = MapPointLinear(tip.x, tip.y, u, v);
        m_direction = MVector(a, b);
        ChoosePlacement(m_direction.AngleDegrees());
    }
    m_anchor = MapPointLinear(m_anchor.x, m_anchor.y, u, v);
    m_offsetCentre = MapPointLinear(m_offsetCentre.x, m_offsetCentre.y, u, v);
    m_attachment = MapPointLinear(m_attachment.x, m_attachment.y, u, v);
}

// ---------------------------------------------------------------- drawing and bounds

bool MLabel::HasPageCoordinates() const
{
    // The attachment point is not checked, since neither drawing nor bounds use it.
    return IsPagePoint(m_anchor) && IsPagePoint(m_offsetCentre);
}

MPrintExtent MLabel::ContentExtent(bool inked) const
{
    return inked ? m_content.MeasureInk() : m_content.Measure(nullptr);
}

CRect MLabel::ContentInkRect() const
{
    return m_content.InkRect(1.0);
}

// Returns the size of the label, or (0, 0) when there is no content or a coordinate does not fit
// the page. A null painter measures just as measureOnly does.
CPoint MLabel::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    if (m_content.GetCount() == 0 || !HasPageCoordinates())
        return CPoint(0, 0);
    const MPrintExtent extent = m_content.Measure(painter);
    if (measureOnly || !painter) {
        if (m_rotation == 0)
            return CPoint(extent.Width(), extent.Height());
        // A rotated label takes up the upright box around its turned corners. The differences are
        // formed in 64 bits so that subtracting two distant edges cannot overflow.
        const CRect r = GetBoundsRect(0, 0);
        return CPoint(ClampToInt32(std::llabs(int64_t(r.right) - r.left)),
                      ClampToInt32(std::llabs(int64_t(r.top) - r.bottom)));
    }
    const MPoint origin = TextOrigin(extent);
    if (m_rotation == 0) {
        int32_t x = 0;
        int32_t y = 0;
        if (!TruncateToPage(pen.x + origin.x, x) || !TruncateToPage(pen.y + origin.y, y))
            return CPoint(0, 0);
        MPenPosition at(x, y);
        m_content.print(painter, &at, 0);
    } else {
        const MPoint& r = ReferencePoint();
        int32_t x = 0;
        int32_t y = 0;
        // Once the painter has been translated, its origin is the reference point, so the text
        // start is given relative to that. The check stands before save(), so that returning early
        // leaves no unmatched save.
        if (!TruncateToPage(origin.x - r.x, x) || !TruncateToPage(origin.y - r.y, y))
            return CPoint(0, 0);
        painter->save();
        painter->translate(pen.x, pen.y);
        // Translating before rotating makes the text turn about the reference point; the other
        // order would swing it round the pen position.
        painter->translate(r.x, r.y);
        painter->rotate(m_rotation);
        MPenPosition at(x, y);
        m_content.print(painter, &at, 0);
        painter->restore();
    }
    return CPoint(extent.Width(), extent.Height());
}

bool MLabel::GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                       int32_t& maxY, bool inked) const
{
    if (m_content.GetCount() == 0 || !HasPageCoordinates())
        return false;
    return GetBoundsFor(ContentExtent(inked), originX, originY, minX, maxX, minY, maxY);
}

// Needs an extent that still matches the content. On false the four outputs are left untouched,
// because they are written only after all four edges have been converted.
bool MLabel::GetBoundsFor(const MPrintExtent& extent, int32_t originX, int32_t originY, int32_t& minX,
                          int32_t& maxX, int32_t& minY, int32_t& maxY) const
{
    if (m_content.GetCount() == 0 || !HasPageCoordinates())
        return false;
    const MPoint origin = TextOrigin(extent);
    const double tx = origin.x + originX;
    const double ty = origin.y + originY;
    const double w = extent.Width();
    const double a = extent.Ascent();
    const double d = extent.Depth();
    double loX;
    double hiX;
    double loY;
    double hiY;
    if (m_rotation == 0) {
        // The text start is truncated before the extent is added, because Draw truncates it as
        // well. With ty = 3.6 and a depth of 4 the baseline is drawn at 3, so the lower edge is
        // -1; truncating only the sum of -0.4 would give 0.
        loX = std::trunc(tx);
        hiX = w + std::trunc(tx);
        loY = std::trunc(ty) - d;
        hiY = a + std::trunc(ty);
    } else {
        // About the reference point as drawn at this origin.
        const MPoint& ref = ReferencePoint();
        const MPoint r(ref.x + originX, ref.y + originY);
        // All four corners are needed: which of them is outermost depends on the angle.
        const MPoint corners[4] = {RotatePoint(MPoint(tx, ty + a), r, m_rotation),
                                   RotatePoint(MPoint(tx, ty - d), r, m_rotation),
                                   RotatePoint(MPoint(tx + w, ty + a), r, m_rotation),
                                   RotatePoint(MPoint(tx + w, ty - d), r, m_rotation)};
        loX = hiX = corners[0].x;
        loY = hiY = corners[0].y;
        for (const MPoint& c : corners) {
            loX = c.x < loX ? c.x : loX;
            hiX = c.x > hiX ? c.x : hiX;
            loY = c.y < loY ? c.y : loY;
            hiY = c.y > hiY ? c.y : hiY;
        }
    }
    int32_t x0 = 0;
    int32_t x1 = 0;
    int32_t y0 = 0;
    int32_t y1 = 0;
    if (!TruncateToPage(loX, x0) || !TruncateToPage(hiX, x1) || !TruncateToPage(loY, y0)
        || !TruncateToPage(hiY, y1))
        return false;
    minX = x0;
    maxX = x1;
    minY = y0;
    maxY = y1;
    return true;
}

// Built from the anchor and the content, the same two things IsEqual compares, so labels that
// differ only in placement, direction or rotation share a value.
int32_t MLabel::Fingerprint()
{
    const MPoint s = SnapToGrid(m_anchor, 1, 1);
    // An anchor snapped to (2, 3) contributes 2 * 321010 + 3 = 642023 before it is combined with
    // the content hash.
    return int32_t(uint32_t(RoundToInt(s.x * 321010.0 + s.y)) ^ uint32_t(m_content.Hash()));
}

bool MLabel::CrossesSegment(const MSimpleLineSegment& segment, bool inked) const
{
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t minY = 0;
    int32_t maxY = 0;
    // A label without bounds crosses nothing; the box is tested only when GetBounds has filled it
    // in.
    return GetBounds(0, 0, minX, maxX, minY, maxY, inked) && SegmentCrossesBox(segment, minX, maxX, minY, maxY);
}

bool MLabel::SegmentCrossesBox(const MSimpleLineSegment& segment, int32_t minX, int32_t maxX, int32_t minY,
                               int32_t maxY)
{
    const MSimpleLineSegment sides[4] = {
        MSimpleLineSegment(minX, minY, minX, maxY), MSimpleLineSegment(minX, maxY, maxX, maxY),
        MSimpleLineSegment(maxX, maxY, maxX, minY), MSimpleLineSegment(maxX, minY, minX, minY)};
    MPoint crossing;
    for (const MSimpleLineSegment& side : sides) {
        if (segment.Intersect(side, crossing))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- content

void MLabel::SetContentColour(int32_t colour)
{
    for (int i = 0; i < m_content.GetCount(); ++i) {
        MMathObject* item = m_content.GetAt(i);
        // These two kinds take the colour through the object they hold. The type test is what
        // makes the static_cast valid; without a held object the item's own colour is set.
        if (item->GetType() == MathObjectFancyText && item->GetPrintable())
            static_cast<MFancyText*>(item->GetPrintable())->SetColor(colour);
        else if (item->GetType() == MathObjectVerticalList && item->GetPrintable())
            static_cast<MVerticalList*>(item->GetPrintable())->SetColour(colour);
        else
            item->SetColor(uint32_t(colour));
    }
}

bool MLabel::IsInvalid() const
{
    return m_content.IsInvalid();
}

bool MLabel::GetMaxValue(double& value) const
{
    return m_content.GetMaxValue(value);
}

void MLabel::InvalidateLayout()
{
    m_content.InvalidateLayout(true);
}

// Placement, direction, rotation and attachment are not compared, so equal labels may still be
// drawn differently.
bool MLabel::IsEqual(const MLabel& other) const
{
    return m_anchor.IsEqual(other.m_anchor) && m_content.IsEqual(other.m_content);
}

// ---------------------------------------------------------------- factories

MLabel MakeTextLabel(const CString& text, const CString& family, int32_t size)
{
    MLabel label(MPoint(0, 0), PlaceCentred);
    label.Content().Add(MMathObject(MFancyText(text, 0, size, family, 0)));
    return label;
}

MLabel MakeMeasureLabel(const MExpression& value, const CString& unit, int32_t size, int32_t colour)
{
    MMathList content;
    content.Add(MMathObject(value));
    if (!unit.IsEmpty()) {
        CString shown(unit);
        // The two bytes are the degree sign in UTF-8. Thus "cm" is shown as " cm" after the value,
        // while the degree sign follows it directly.
        if (!shown.StartsWith(" ") && !shown.StartsWith("\xC2\xB0"))
            shown = CString(" ") + shown;
        content.Add(MMathObject(shown));
    }
    // Size 9 becomes -180. The product is formed in 64 bits and then clamped, so a very large size
    // cannot overflow.
    content.SetFontSize(ClampToInt32(-20 * int64_t(size)));
    content.SetColour(uint32_t(colour));
    return MLabel(content, MPoint(0, 0), PlaceCentred);
}

MLabel MakeMeasureLabel(double value, const CString& unit, int32_t size, int32_t colour)
{
    return MakeMeasureLabel(MExpression(MTerm(MNumber(value, 0))), unit, size, colour);
}
