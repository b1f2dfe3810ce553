// MSimpleArc: the arc primitive, its record, transforms, drawing and bounds.
#include "MSimpleArc.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MSimpleLineSegment.h"
#include "MVector.h"
#include "NumberHelpers.h"
#include "PointHelpers.h"

#include "CArchive.h"
#include "CheckedReads.h"

#include <QtCore/QRectF>
#include <QtGui/QPainter>

#include <cmath>
#include <utility>

IMPLEMENT_SERIAL(MSimpleArc, CObject, 1)

namespace {

constexpr int32_t SimpleArcSchema = 1;
// A normalised arc spans less than 360 degrees: at most 360 one-degree samples.
constexpr int MaxArcSamples = 361;

} // namespace

MSimpleArc::MSimpleArc(const CString& name)
    : MGeometryElement(name)
{
}

MSimpleArc::MSimpleArc(const MPoint& centre, double radius, double startAngle, double endAngle,
                       const CString& name, bool minor)
    : MGeometryElement(name)
    , m_centre(centre)
    , m_radius(radius)
    , m_startAngle(startAngle)
    , m_endAngle(endAngle)
{
    NormalizeArcAngles(m_startAngle, m_endAngle);
    // The span is meaningful only after normalising. From 10 to 300 it is 290, so with minor set
    // the ends change places, and 300 to 10 normalises to -60 to 10, a span of 70. An arc of
    // exactly 180 degrees stays as given.
    if (minor && m_endAngle - m_startAngle > 180.0) {
        std::swap(m_startAngle, m_endAngle);
        NormalizeArcAngles(m_startAngle, m_endAngle);
    }
}

MSimpleArc::MSimpleArc(const MSimpleArc& other)
    : MGeometryElement(other)
    , m_centre(other.m_centre)
    , m_radius(other.m_radius)
    , m_startAngle(other.m_startAngle)
    , m_endAngle(other.m_endAngle)
{
}

MSimpleArc& MSimpleArc::operator=(const MSimpleArc& other)
{
    MGeometryElement::operator=(other);
    m_centre = other.m_centre;
    m_radius = other.m_radius;
    m_startAngle = other.m_startAngle;
    m_endAngle = other.m_endAngle;
    return *this;
}

// Loading must read the fields in the order they are written: radius, start, end, centre. They go
// into locals first, so a read that throws partway leaves the radius, angles and centre as they
// were.
void MSimpleArc::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    SerializeSchema(ar, SimpleArcSchema);
    if (ar.IsStoring()) {
        ar.WriteDouble(m_radius);
        ar.WriteDouble(m_startAngle);
        ar.WriteDouble(m_endAngle);
        SerializePointRecord(ar, m_centre);
        return;
    }
    const double radius = ReadCheckedDouble(ar);
    double start = ReadCheckedDouble(ar);
    double end = ReadCheckedDouble(ar);
    MPoint centre;
    SerializePointRecord(ar, centre);
    // Stored angles are brought into the form construction gives, so the bounds walk stays short.
    NormalizeArcAngles(start, end);
    m_radius = radius;
    m_startAngle = start;
    m_endAngle = end;
    m_centre = centre;
}

MGeometryElement* MSimpleArc::CopyElement() const
{
    return new MSimpleArc(*this);
}

void MSimpleArc::SetAngles(double startAngle, double endAngle)
{
    m_startAngle = startAngle;
    m_endAngle = endAngle;
    NormalizeArcAngles(m_startAngle, m_endAngle);
}

// The vector built from an angle has length 1, so multiplying by the radius reaches the circle.
// With radius 0 both points fall on the centre.
void MSimpleArc::EndPoints(MPoint& start, MPoint& end) const
{
    start = m_centre.Plus(MVector(m_startAngle).Times(m_radius));
    end = m_centre.Plus(MVector(m_endAngle).Times(m_radius));
}

// Normalised angles let different spellings of one arc agree: 350 to 20 and -10 to 20 are both
// held as -10 to 20. The comparison has no tolerance for the angles, so an arc turned away and
// back may differ by rounding.
bool MSimpleArc::IsEqual(const MSimpleArc& other) const
{
    return m_startAngle == other.m_startAngle && m_endAngle == other.m_endAngle
           && m_centre.IsEqual(other.m_centre);
}

// ---------------------------------------------------------------- transforms

void MSimpleArc::AnglesFromPoints(const MPoint& centre, const MPoint& start, const MPoint& end)
{
    // The radius is not touched, so the points passed in matter only by their directions from the
    // new centre. Their order matters, since the arc runs counter-clockwise from the first to the
    // second.
    m_centre = centre;
    m_startAngle = MVector(centre, start).AngleDegrees();
    m_endAngle = MVector(centre, end).AngleDegrees();
    NormalizeArcAngles(m_startAngle, m_endAngle);
}

// Scales about the origin, so the centre moves too. A positive factor leaves directions alone,
// which is why the angles need no update.
void MSimpleArc::Scale(double factor)
{
    m_centre = MPoint(m_centre.x * factor, m_centre.y * factor);
    m_radius *= factor;
}

void MSimpleArc::Rotate(const MPoint& centre, double angle)
{
    // The directions are followed through points one unit out, which also serves an arc of radius 0.
    const MPoint start = m_centre.Plus(MVector(m_startAngle));
    const MPoint end = m_centre.Plus(MVector(m_endAngle));
    AnglesFromPoints(RotatePoint(m_centre, centre, angle), RotatePoint(start, centre, angle),
                     RotatePoint(end, centre, angle));
}

void MSimpleArc::Move(double dx, double dy)
{
    m_centre = MPoint(m_centre.x + dx, m_centre.y + dy);
}

// A mirror turns counter-clockwise into clockwise, so the ends must change places. A quarter arc
// from 0 to 90 about the origin, mirrored in the y axis, becomes 90 to 180; without the exchange
// it would run the long way round, over 270 degrees.
void MSimpleArc::Reflect(const MSimpleLineSegment& mirror)
{
    const MPoint start = m_centre.Plus(MVector(m_startAngle));
    const MPoint end = m_centre.Plus(MVector(m_endAngle));
    // Reflected, the arc runs from the old end to the old start.
    AnglesFromPoints(ReflectPoint(mirror, m_centre), ReflectPoint(mirror, end), ReflectPoint(mirror, start));
}

// The arc stays circular with its old radius; only the centre and the two directions follow the
// projection. The projected points are all computed from the old centre before it is overwritten.
void MSimpleArc::Project3D(double dz, double angleX, double angleY)
{
    MPoint start;
    MPoint end;
    EndPoints(start, end);
    AnglesFromPoints(ProjectPoint3D(m_centre, dz, angleX, angleY), ProjectPoint3D(start, dz, angleX, angleY),
                     ProjectPoint3D(end, dz, angleX, angleY));
}

void MSimpleArc::MapLinear(const MVector&, const MVector&)
{
}

// ---------------------------------------------------------------- drawing, bounds, fingerprint

bool MSimpleArc::HasPageCoordinates() const
{
    // Guards both Draw and GetBounds, so that neither converts a non-finite or out-of-page number
    // to an integer.
    return IsPagePoint(m_centre) && IsPageCoordinate(m_radius) && std::isfinite(m_startAngle)
           && std::isfinite(m_endAngle);
}

// Painting is skipped when only measuring or without a painter, yet the size is returned just the
// same. An arc outside the page range gives (0, 0).
CPoint MSimpleArc::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    if (!HasPageCoordinates())
        return CPoint(0, 0);
    if (!measureOnly && painter) {
        // Saved because the pen, the brush and the flip below would otherwise stay in force for
        // whatever is drawn next.
        painter->save();
        painter->setPen(Style().MakePen());
        painter->setBrush(Qt::NoBrush);
        // Flipped, the toolkit's angles count counter-clockwise on the page.
        painter->scale(1, -1);
        const double r = m_radius;
        // With y negated, the top of the circle becomes the rectangle's smaller y. Centre (100,
        // 200), radius 50 and pen (0, 0) give a rectangle at (50, -250), 100 wide and high. Qt
        // counts in sixteenths of a degree and takes a span, not an end angle, so 90 degrees are
        // passed as 1440.
        painter->drawArc(QRectF(pen.x + m_centre.x - r, -(pen.y + m_centre.y + r), 2.0 * r, 2.0 * r),
                         RoundToInt(m_startAngle * 16.0), RoundToInt((m_endAngle - m_startAngle) * 16.0));
        painter->restore();
    }
    return GetSize();
}

bool MSimpleArc::GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                           int32_t& maxY, bool) const
{
    if (!HasPageCoordinates())
        return false;
    int32_t loX = 0;
    int32_t hiX = 0;
    int32_t loY = 0;
    int32_t hiY = 0;
    MVector radius = MVector(m_startAngle).Times(m_radius);
    int samples = 0;
    // Steps a and the radius vector together, one degree at a time. An arc from 0 to 90.5 is
    // sampled at 0 to 90, 91 points in all; the sample limit ends the loop regardless of the
    // angles.
    for (double a = m_startAngle; a <= m_endAngle && samples < MaxArcSamples; a += 1.0, ++samples) {
        int32_t x = 0;
        int32_t y = 0;
        // The point is rounded before the origin is added, so the box keeps its size wherever the
        // origin lies, and the sum is formed in double so it cannot overflow. One point off the
        // page fails the whole query.
        if (!RoundToPage(m_centre.x + radius.x, x) || !RoundToPage(m_centre.y + radius.y, y)
            || !TruncateToPage(double(x) + originX, x) || !TruncateToPage(double(y) + originY, y))
            return false;
        // The first sample sets all four limits; otherwise the starting zeros would count as a
        // point, and an arc lying between x = 500 and 600 would report a minimum of 0.
        if (samples == 0 || x < loX)
            loX = x;
        if (samples == 0 || x > hiX)
            hiX = x;
        if (samples == 0 || y < loY)
            loY = y;
        if (samples == 0 || y > hiY)
            hiY = y;
        radius = radius.Rotated(1.0);
    }
    if (samples == 0)
        return false;
    // The caller's variables are written only here, so a false return leaves them unchanged.
    minX = loX;
    maxX = hiX;
    minY = loY;
    maxY = hiY;
    return true;
}

int32_t MSimpleArc::Fingerprint()
{
    // Unsigned arithmetic lets the subtraction wrap. Start 0, end 90 and radius 100 give 270 -
    // 1900, which reads as -1630 once signed. The centre is left out, so moving an arc does not
    // change its value.
    const uint32_t key = 17u * uint32_t(RoundToInt(m_startAngle)) - 19u * uint32_t(RoundToInt(m_radius))
                         + 3u * uint32_t(RoundToInt(m_endAngle));
    return int32_t(key);
}
