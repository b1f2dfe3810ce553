// MSimpleEllipse: the four-piece Bezier ellipse, its record, transforms, drawing and bounds.
#include "MSimpleEllipse.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MSimpleLineSegment.h"
#include "NumberHelpers.h"
#include "PointHelpers.h"

#include "CArchive.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

// Holds an ellipse as thirteen Bezier points, four quarter arcs laid end to end, where quarter q
// (from 0) runs over points 3q to 3q + 3. Transforms are applied point by point, because a linear
// map of the control points maps the whole curve, so a turned or slanted ellipse needs no extra
// state. Height, width and centre are not stored but worked out from the joints P0, P3, P6 and P9.
// Drawing and bounds walk the quarters in order and give up if a point lies off the page.
IMPLEMENT_SERIAL(MSimpleEllipse, CObject, 1)

namespace {

constexpr int32_t EllipseSchema = 1;
// Half the Bezier circle constant 4/3 (sqrt 2 - 1), applied to the full extents.
constexpr double HalfKappa = 0.2761423749153967;

} // namespace

MSimpleEllipse::MSimpleEllipse(const CString& name)
    : MGeometryElement(name)
{
}

// Height comes before width, and both are full extents, not half axes.
MSimpleEllipse::MSimpleEllipse(const MPoint& centre, double height, double width, const CString& name)
    : MGeometryElement(name)
{
    const double cx = centre.x;
    const double cy = centre.y;
    const double rx = width * 0.5;
    const double ry = height * 0.5;
    // For a width of 2, rx is 1 and kx about 0.5523, the usual control distance for a quarter of a
    // unit circle.
    const double kx = width * HalfKappa;
    const double ky = height * HalfKappa;
    // Indices divisible by 3 lie on the curve; the two between them are control points. Those next
    // to a joint lie on the tangent there, which makes the quarters meet smoothly.
    m_points[0] = MPoint(cx - rx, cy);
    m_points[1] = MPoint(cx - rx, cy + ky);
    m_points[2] = MPoint(cx - kx, cy + ry);
    m_points[3] = MPoint(cx, cy + ry);
    m_points[4] = MPoint(cx + kx, cy + ry);
    m_points[5] = MPoint(cx + rx, cy + ky);
    m_points[6] = MPoint(cx + rx, cy);
    m_points[7] = MPoint(cx + rx, cy - ky);
    m_points[8] = MPoint(cx + kx, cy - ry);
    m_points[9] = MPoint(cx, cy - ry);
    m_points[10] = MPoint(cx - kx, cy - ry);
    m_points[11] = MPoint(cx - rx, cy - ky);
    // Repeats P0, so the fourth quarter has its own end point and the outline closes.
    m_points[12] = MPoint(cx - rx, cy);
}

MSimpleEllipse::MSimpleEllipse(const MSimpleEllipse& other)
    : MGeometryElement(other)
{
    for (int i = 0; i < PointCount; ++i)
        m_points[i] = other.m_points[i];
}

MSimpleEllipse& MSimpleEllipse::operator=(const MSimpleEllipse& other)
{
    MGeometryElement::operator=(other);
    for (int i = 0; i < PointCount; ++i)
        m_points[i] = other.m_points[i];
    return *this;
}

void MSimpleEllipse::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    SerializeSchema(ar, EllipseSchema);
    if (ar.IsStoring()) {
        for (MPoint& p : m_points)
            SerializePointRecord(ar, p);
        return;
    }
    // Loading goes through a local array, so a read that leaves by an exception partway cannot
    // leave a mix of old and new points.
    MPoint loaded[PointCount];
    for (MPoint& p : loaded)
        SerializePointRecord(ar, p);
    for (int i = 0; i < PointCount; ++i)
        m_points[i] = loaded[i];
}

MGeometryElement* MSimpleEllipse::CopyElement() const
{
    return new MSimpleEllipse(*this);
}

const MPoint* MSimpleEllipse::GetPoint(int i) const
{
    // The pointer leads into this object: it is valid only while the ellipse lives, and later
    // transforms show through it.
    return i >= 0 && i < PointCount ? &m_points[i] : nullptr;
}

bool MSimpleEllipse::SetPoint(int i, const MPoint& p)
{
    if (i < 0 || i >= PointCount)
        return false;
    // Only this entry changes. P0 and P12 are separate entries, so moving that joint takes two
    // calls or the outline opens.
    m_points[i] = p;
    return true;
}

// ---------------------------------------------------------------- transforms

void MSimpleEllipse::Scale(double factor)
{
    // The factor applies to the coordinates themselves, so the ellipse also moves towards or away
    // from the origin.
    for (MPoint& p : m_points)
        p = MPoint(p.x * factor, p.y * factor);
}

void MSimpleEllipse::Rotate(const MPoint& centre, double angle)
{
    for (MPoint& p : m_points)
        p = RotatePoint(p, centre, angle);
}

void MSimpleEllipse::Move(double dx, double dy)
{
    for (MPoint& p : m_points)
        p = MPoint(p.x + dx, p.y + dy);
}

void MSimpleEllipse::Reflect(const MSimpleLineSegment& mirror)
{
    for (MPoint& p : m_points)
        p = ReflectPoint(mirror, p);
}

void MSimpleEllipse::Project3D(double dz, double angleX, double angleY)
{
    for (MPoint& p : m_points)
        p = ProjectPoint3D(p, dz, angleX, angleY);
}

void MSimpleEllipse::MapLinear(const MVector& u, const MVector& v)
{
    for (MPoint& p : m_points)
        p = MapPointLinear(p.x, p.y, u, v);
}

// ---------------------------------------------------------------- drawing, bounds, fingerprint

bool MSimpleEllipse::HasPageCoordinates() const
{
    // Control points off the curve are tested too, so an ellipse can be refused although its
    // visible outline would fit.
    for (const MPoint& p : m_points) {
        if (!IsPagePoint(p))
            return false;
    }
    return true;
}

CPoint MSimpleEllipse::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    if (!HasPageCoordinates())
        return CPoint(0, 0);
    if (!measureOnly && painter) {
        const QPointF origin(pen.x, pen.y);
        auto at = [&](int i) { return origin + QPointF(m_points[i].x, m_points[i].y); };
        QPainterPath path(at(0));
        // i takes 1, 4, 7 and 10; the last step uses points 10 to 12, and each piece starts where
        // the one before ended.
        for (int i = 1; i + 2 < PointCount; i += 3)
            path.cubicTo(at(i), at(i + 1), at(i + 2));
        painter->strokePath(path, Style().MakePen());
    }
    return GetSize();
}

bool MSimpleEllipse::GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX,
                               int32_t& minY, int32_t& maxY, bool inked) const
{
    if (!HasPageCoordinates())
        return false;
    double loX = 0;
    double hiX = 0;
    double loY = 0;
    double hiY = 0;
    for (int q = 0; q < 4; ++q) {
        double a = 0;
        double b = 0;
        double c = 0;
        double d = 0;
        BezierExtremes(m_points[3 * q], m_points[3 * q + 1], m_points[3 * q + 2], m_points[3 * q + 3], 100, a, b,
                       c, d);
        // The first quarter sets the limits outright. Comparing against the initial zeros would
        // pull the origin into the box: an ellipse from 5 to 9 would get 0 as its low edge.
        if (q == 0 || a < loX)
            loX = a;
        if (q == 0 || b > hiX)
            hiX = b;
        if (q == 0 || c < loY)
            loY = c;
        if (q == 0 || d > hiY)
            hiY = d;
    }
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = 0;
    // Rounded first, then offset: the order of the original sums.
    if (!RoundToPage(loX, a) || !RoundToPage(hiX, b) || !RoundToPage(loY, c) || !RoundToPage(hiY, d))
        return false;
    // The sums are made in double, so a large origin cannot overflow an integer before the range
    // test.
    if (!TruncateToPage(double(a) + originX, a) || !TruncateToPage(double(b) + originX, b)
        || !TruncateToPage(double(c) + originY, c) || !TruncateToPage(double(d) + originY, d))
        return false;
    // Widening follows the offset, and its failure also leaves the outputs unwritten.
    if (inked && !WidenBounds(Style().GetWidth() / 2, a, b, c, d))
        return false;
    minX = a;
    maxX = b;
    minY = c;
    maxY = d;
    return true;
}

int32_t MSimpleEllipse::Fingerprint()
{
    const MPoint c = SnapToGrid(Centre(), 1, 1);
    // Built from the derived measures, not the points, so turning the ellipse about its own centre
    // changes nothing but rounding. Centre (1, 2), height 4 and width 6 give 1348 + 183400 +
    // 177000310 + 6 = 177185064.
    return RoundToInt(RoundToMultiple(Height(), 1) * 337.0 + c.y * 91700.0 + c.x * 177000310.0
                      + RoundToMultiple(Width(), 1));
}

// ---------------------------------------------------------------- ellipse operations

double MSimpleEllipse::Height() const
{
    // The distance between opposite joints survives rotation. After a slanting map the joints need
    // no longer be the ends of the axes, so this is then not the true axis length.
    return PointDistance(m_points[3], m_points[9]);
}

double MSimpleEllipse::Width() const
{
    return PointDistance(m_points[0], m_points[6]);
}

MPoint MSimpleEllipse::Centre() const
{
    // P12 is left out because it would count P0 twice.
    return MPoint((m_points[0].x + m_points[3].x + m_points[6].x + m_points[9].x) / 4.0,
                  (m_points[0].y + m_points[3].y + m_points[6].y + m_points[9].y) / 4.0);
}

bool MSimpleEllipse::TangentPointFrom(int32_t quarter, const MPoint& outside, MPoint& point,
                                      double& residual) const
{
    int first = 0;
    // The quarter numbers do not follow storage order: the arcs starting at 0, 3, 6 and 9 are
    // quarters 2, 1, 4 and 3. They name positions at construction, so a rotated ellipse carries
    // its numbering with it.
    switch (quarter) {
    case 1:
        first = 3;
        break;
    case 2:
        first = 0;
        break;
    case 3:
        first = 9;
        break;
    case 4:
        first = 6;
        break;
    default:
        return false;
    }
    return FindBezierTangentPoint(m_points[first], m_points[first + 1], m_points[first + 2], m_points[first + 3],
                                  outside, point, residual);
}

bool MSimpleEllipse::IsEqual(const MSimpleEllipse& other) const
{
    // The order matters: the same outline starting at another joint, such as a circle turned by 90
    // degrees, compares unequal.
    for (int i = 0; i < PointCount; ++i) {
        if (!m_points[i].IsEqual(other.m_points[i]))
            return false;
    }
    return true;
}
