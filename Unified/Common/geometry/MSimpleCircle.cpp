// MSimpleCircle: the circle primitive, its record, transforms, drawing and bounds.
#include "MSimpleCircle.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MSimpleLineSegment.h"
#include "NumberHelpers.h"
#include "PointHelpers.h"

#include "CArchive.h"
#include "CheckedReads.h"

#include <QtCore/QRectF>
#include <QtGui/QPainter>

#include <cmath>

// Represents a circle by centre and radius alone, so the transforms move the centre and only Scale
// changes the radius. GetBounds decides whether the circle fits on the page, and Draw calls it
// first and paints nothing when it fails. The fingerprint works on rounded values, while IsEqual
// compares the radius exactly.
IMPLEMENT_SERIAL(MSimpleCircle, CObject, 1)

namespace {

constexpr int32_t SimpleCircleSchema = 1;

} // namespace

MSimpleCircle::MSimpleCircle(const CString& name)
    : MGeometryElement(name)
{
}

MSimpleCircle::MSimpleCircle(double cx, double cy, double radius, const CString& name)
    : MGeometryElement(name)
    , m_centre(cx, cy)
    , m_radius(radius)
{
}

MSimpleCircle::MSimpleCircle(const MPoint& centre, double radius, const CString& name)
    : MGeometryElement(name)
    , m_centre(centre)
    , m_radius(radius)
{
}

MSimpleCircle::MSimpleCircle(const MSimpleCircle& other)
    : MGeometryElement(other)
    , m_centre(other.m_centre)
    , m_radius(other.m_radius)
{
}

MSimpleCircle& MSimpleCircle::operator=(const MSimpleCircle& other)
{
    MGeometryElement::operator=(other);
    m_centre = other.m_centre;
    m_radius = other.m_radius;
    return *this;
}

void MSimpleCircle::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    SerializeSchema(ar, SimpleCircleSchema);
    // The radius comes before the centre in the record. It needs a branch for each direction,
    // whereas the point helper serves both storing and loading.
    if (ar.IsStoring())
        ar.WriteDouble(m_radius);
    else
        m_radius = ReadCheckedDouble(ar);
    SerializePointRecord(ar, m_centre);
}

MGeometryElement* MSimpleCircle::CopyElement() const
{
    return new MSimpleCircle(*this);
}

// ---------------------------------------------------------------- transforms

void MSimpleCircle::Scale(double factor)
{
    // Scaling is about the origin, so a circle away from it also moves: centre (10, 0) with radius
    // 2 and factor 3 becomes (30, 0) with radius 6.
    m_centre = MPoint(m_centre.x * factor, m_centre.y * factor);
    m_radius *= factor;
}

void MSimpleCircle::Rotate(const MPoint& centre, double angle)
{
    m_centre = RotatePoint(m_centre, centre, angle);
}

void MSimpleCircle::Move(double dx, double dy)
{
    m_centre = MPoint(m_centre.x + dx, m_centre.y + dy);
}

void MSimpleCircle::Reflect(const MSimpleLineSegment& mirror)
{
    m_centre = ReflectPoint(mirror, m_centre);
}

void MSimpleCircle::Project3D(double dz, double angleX, double angleY)
{
    // Only the centre is projected. The radius stays as it is, so the figure remains a circle at
    // any angle.
    m_centre = ProjectPoint3D(m_centre, dz, angleX, angleY);
}

void MSimpleCircle::MapLinear(const MVector& u, const MVector& v)
{
    // As with projection, the map reaches the centre but not the radius.
    m_centre = MapPointLinear(m_centre.x, m_centre.y, u, v);
}

// ---------------------------------------------------------------- drawing, bounds, fingerprint

CPoint MSimpleCircle::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t minY = 0;
    int32_t maxY = 0;
    // Called only as a page test; the four values are not used afterwards.
    if (!GetBounds(0, 0, minX, maxX, minY, maxY, false))
        return CPoint(0, 0);
    if (!measureOnly && painter) {
        const QPen drawingPen = Style().MakePen();
        double r = m_radius;
        // A radius of 1 under a pen of width 4 is raised to 2. The local copy r is changed, so the
        // stored radius and the bounds are unaffected.
        if (2.0 * r < drawingPen.width())
            r = drawingPen.width() / 2;
        // The ellipse is drawn with the painter's current pen and brush, so both are set here and
        // the caller's state is put back afterwards. Without NoBrush a brush left by the caller
        // would fill the circle.
        painter->save();
        painter->setPen(drawingPen);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(pen.x + m_centre.x - r, pen.y + m_centre.y - r, 2.0 * r, 2.0 * r));
        painter->restore();
    }
    return GetSize();
}

bool MSimpleCircle::GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                              int32_t& maxY, bool inked) const
{
    if (!IsPagePoint(m_centre) || !IsPageCoordinate(m_radius))
        return false;
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = 0;
    // The origin is added before truncation: centre 10.5 with radius 2 at origin 0 gives 8 to 12.
    if (!TruncateToPage(originX + m_centre.x - m_radius, a) || !TruncateToPage(originX + m_centre.x + m_radius, b)
        || !TruncateToPage(originY + m_centre.y - m_radius, c)
        || !TruncateToPage(originY + m_centre.y + m_radius, d))
        return false;
    if (inked && !WidenBounds(Style().GetWidth() / 2, a, b, c, d))
        return false;
    // Nothing is written to the outputs until the widening has succeeded too.
    minX = a;
    maxX = b;
    minY = c;
    maxY = d;
    return true;
}

int32_t MSimpleCircle::Fingerprint()
{
    const MPoint c = SnapToGrid(m_centre, 1, 1);
    // Circles that differ only by small fractions can share a value, so an equal fingerprint does
    // not prove equality. Centre (1, 2) with radius 5 gives 5 + 1826 + 1710003 = 1711834.
    return RoundToInt(RoundToMultiple(m_radius, 1) + c.y * 913.0 + c.x * 1710003.0);
}

bool MSimpleCircle::IsEqual(const MSimpleCircle& other) const
{
    return m_radius == other.m_radius && m_centre.IsEqual(other.m_centre);
}
