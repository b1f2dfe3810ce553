// MSimpleLineSegment: the segment primitive, its record, transforms, drawing and segment operations.
#include "MSimpleLineSegment.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "NumberHelpers.h"
#include "PointHelpers.h"

#include "CArchive.h"

#include <QtCore/QLineF>
#include <QtGui/QPainter>

#include <cmath>
#include <utility>

// Keeps a straight stroke as two end points, and each transform rewrites both. ReflectPoint,
// defined here because it needs the mirror's start and direction, also serves the other primitives
// when they are mirrored. Drawing and bounds first check that both ends lie on the page and then
// work in whole units. Length, direction, extension and intersection are computed from the current
// ends on each call, so no derived value can go stale.
IMPLEMENT_SERIAL(MSimpleLineSegment, CObject, 1)

namespace {

constexpr int32_t SimpleSegmentSchema = 1;

bool InRange(double v, double a, double b)
{
    // The limits may come in either order and are inclusive, which lets segments that merely touch
    // at an end count as meeting. A NaN value fails both tests.
    return v >= (a < b ? a : b) && v <= (a < b ? b : a);
}

} // namespace

MPoint ReflectPoint(const MSimpleLineSegment& mirror, const MPoint& point)
{
    const MPoint& a = mirror.GetStart();
    const MVector v(a, point);
    const double mirrorAngle = mirror.UnitDirection().AngleDegrees();
    // Reflection keeps the distance from the mirror's start and turns the angle to the other side
    // of the mirror: with the mirror at 45 degrees, a point at 0 goes to 2 x 45 - 0 = 90. The
    // mirror acts as an endless line, so points beyond its ends are reflected as well.
    const double angle = 2.0 * mirrorAngle - v.AngleDegrees();
    return a.Plus(MVector(angle).Times(v.Length()));
}

// ---------------------------------------------------------------- construction and the record

MSimpleLineSegment::MSimpleLineSegment(const CString& name)
    : MGeometryElement(name)
{
}

MSimpleLineSegment::MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name)
    : MGeometryElement(name)
    , m_start(x1, y1)
    , m_end(x2, y2)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MPoint& start, const MPoint& end, const CString& name)
    : MGeometryElement(name)
    , m_start(start)
    , m_end(end)
{
}

MSimpleLineSegment::MSimpleLineSegment(const MSimpleLineSegment& other)
    : MGeometryElement(other)
    , m_start(other.m_start)
    , m_end(other.m_end)
{
}

MSimpleLineSegment& MSimpleLineSegment::operator=(const MSimpleLineSegment& other)
{
    MGeometryElement::operator=(other);
    m_start = other.m_start;
    m_end = other.m_end;
    return *this;
}

void MSimpleLineSegment::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    SerializeSchema(ar, SimpleSegmentSchema);
    // The start is stored before the end. The same calls serve storing and loading, so the order
    // cannot differ between the two.
    SerializePointRecord(ar, m_start);
    SerializePointRecord(ar, m_end);
}

MGeometryElement* MSimpleLineSegment::CopyElement() const
{
    return new MSimpleLineSegment(*this);
}

void MSimpleLineSegment::SetPoints(const MPoint& start, const MPoint& end)
{
    m_start = start;
    m_end = end;
}

// ---------------------------------------------------------------- transforms

void MSimpleLineSegment::Scale(double factor)
{
    m_start = MPoint(m_start.x * factor, m_start.y * factor);
    m_end = MPoint(m_end.x * factor, m_end.y * factor);
}

void MSimpleLineSegment::Rotate(const MPoint& centre, double angle)
{
    m_start = RotatePoint(m_start, centre, angle);
    m_end = RotatePoint(m_end, centre, angle);
}

void MSimpleLineSegment::Move(double dx, double dy)
{
    m_start = MPoint(m_start.x + dx, m_start.y + dy);
    m_end = MPoint(m_end.x + dx, m_end.y + dy);
}

void MSimpleLineSegment::Reflect(const MSimpleLineSegment& mirror)
{
    // Both from the mirror as it stands: the mirror may be this segment itself.
    const MPoint start = ReflectPoint(mirror, m_start);
    const MPoint end = ReflectPoint(mirror, m_end);
    m_start = start;
    m_end = end;
}

void MSimpleLineSegment::Project3D(double dz, double angleX, double angleY)
{
    m_start = ProjectPoint3D(m_start, dz, angleX, angleY);
    m_end = ProjectPoint3D(m_end, dz, angleX, angleY);
}

void MSimpleLineSegment::MapLinear(const MVector& u, const MVector& v)
{
    m_start = MapPointLinear(m_start.x, m_start.y, u, v);
    m_end = MapPointLinear(m_end.x, m_end.y, u, v);
}

// ---------------------------------------------------------------- drawing, bounds, fingerprint

bool MSimpleLineSegment::HasPageCoordinates() const
{
    return IsPagePoint(m_start) && IsPagePoint(m_end);
}

CPoint MSimpleLineSegment::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    int32_t w = 0;
    int32_t h = 0;
    // INT32_MAX is refused because the return value adds 1 to each extent, which would overflow.
    if (!HasPageCoordinates() || !TruncateToPage(std::fabs(m_start.x - m_end.x), w)
        || !TruncateToPage(std::fabs(m_start.y - m_end.y), h) || w == INT32_MAX || h == INT32_MAX)
        return CPoint(0, 0);
    if (!measureOnly && painter) {
        const QPen former = painter->pen();
        painter->setPen(Style().MakePen());
        // Ends are cut to whole units before the pen position is added, so 0.5 and -0.5 both land
        // on the pen position itself.
        painter->drawLine(QLineF(double(pen.x) + std::trunc(m_start.x), double(pen.y) + std::trunc(m_start.y),
                                 double(pen.x) + std::trunc(m_end.x), double(pen.y) + std::trunc(m_end.y)));
        // The pen is the only painter state changed, so restoring it is enough.
        painter->setPen(former);
    }
    // Both end positions count: from 2 to 5 the width is 4, and a segment of no length measures 1
    // by 1.
    return CPoint(w + 1, h + 1);
}

bool MSimpleLineSegment::GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX,
                                   int32_t& minY, int32_t& maxY, bool) const
{
    if (!HasPageCoordinates())
        return false;
    int32_t x1 = 0;
    int32_t x2 = 0;
    int32_t y1 = 0;
    int32_t y2 = 0;
    if (!TruncateToPage(originX + m_start.x, x1) || !TruncateToPage(originX + m_end.x, x2)
        || !TruncateToPage(originY + m_start.y, y1) || !TruncateToPage(originY + m_end.y, y2))
        return false;
    // The ends are sorted here because the start may lie to the right of or below the end. The
    // unnamed last parameter is ignored, so the box never includes the stroke width.
    minX = x1 < x2 ? x1 : x2;
    maxX = x1 < x2 ? x2 : x1;
    minY = y1 < y2 ? y1 : y2;
    maxY = y1 < y2 ? y2 : y1;
    return true;
}

int32_t MSimpleLineSegment::Fingerprint()
{
    const MPoint s = SnapToGrid(m_start, 1, 1);
    const MPoint e = SnapToGrid(m_end, 1, 1);
    // Both ends carry the same weights, so a reversed segment gets the same value, in keeping with
    // IsEqual. From (1, 2) to (3, 4) the sum is 300000 + 4 + 100000 + 2 = 400006.
    return RoundToInt(e.x * 100000.0 + e.y + s.x * 100000.0 + s.y);
}

// ---------------------------------------------------------------- segment operations

double MSimpleLineSegment::Length() const
{
    return PointDistance(m_start, m_end);
}

MPoint MSimpleLineSegment::PointAt(double t) const
{
    // t is not limited: 0 gives the start, 1 the end, and values outside that range give points on
    // the extended line.
    return MPoint(m_start.x + t * (m_end.x - m_start.x), m_start.y + t * (m_end.y - m_start.y));
}

double MSimpleLineSegment::DistanceToLine(const MPoint& point) const
{
    const double dy = m_start.y - m_end.y;
    const double dx = m_start.x - m_end.x;
    // The cross product of the direction and the offset, divided by the length, gives the distance
    // to the endless line, not to the nearest end. The two ends must differ, as their distance is
    // the divisor. For (0, 0) to (4, 0) and the point (1, 3) it is 12 / 4 = 3.
    return std::fabs(dy * (m_start.x - point.x) - dx * (m_start.y - point.y)) / std::sqrt(dy * dy + dx * dx);
}

bool MSimpleLineSegment::IsEqual(const MSimpleLineSegment& other) const
{
    return (m_start.IsEqual(other.m_start) && m_end.IsEqual(other.m_end))
           || (m_start.IsEqual(other.m_end) && m_end.IsEqual(other.m_start));
}

void MSimpleLineSegment::Reverse()
{
    std::swap(m_start, m_end);
}

MVector MSimpleLineSegment::UnitDirection() const
{
    return MVector(m_start, m_end).Normalized();
}

const MPoint& MSimpleLineSegment::ExtendAtStart(double d)
{
    // The minus sign moves the start away from the end, so a positive d lengthens the segment: (0,
    // 0) to (4, 0) with d = 1 starts at (-1, 0). The returned reference is the stored point itself
    // and follows later changes.
    m_start += UnitDirection().Times(-d);
    return m_start;
}

const MPoint& MSimpleLineSegment::ExtendAtEnd(double d)
{
    m_end += UnitDirection().Times(d);
    return m_end;
}

bool MSimpleLineSegment::Intersect(const MSimpleLineSegment& other, MPoint& point) const
{
    const double x1 = m_start.x;
    const double y1 = m_start.y;
    const double x2 = m_end.x;
    const double y2 = m_end.y;
    const double x3 = other.m_start.x;
    const double y3 = other.m_start.y;
    const double x4 = other.m_end.x;
    const double y4 = other.m_end.y;
    // Vertical segments are set apart because their slope would divide by a difference at or near
    // zero.
    const bool thisVertical = NearlyEqual(x1, x2, 1e-11);
    const bool otherVertical = NearlyEqual(x3, x4, 1e-11);
    // Two vertical segments give false even when they lie on one line and overlap.
    if (thisVertical && otherVertical)
        return false;
    double x = 0;
    double y = 0;
    if (thisVertical || otherVertical) {
        const double vx = thisVertical ? x1 : x3;
        // The line of the segment that is not vertical.
        const double ax = thisVertical ? x3 : x1;
        const double ay = thisVertical ? y3 : y1;
        const double bx = thisVertical ? x4 : x2;
        const double by = thisVertical ? y4 : y2;
        x = vx;
        // Evaluates the slanted line at the vertical one's x: for x = 2 and a line from (0, 0) to
        // (4, 4), y is 2.
        y = ay + (by - ay) / (bx - ax) * (x - ax);
        // y needs its own test here because on a vertical segment x says nothing about the
        // position along it. In the other branch the x test below is enough.
        if (!InRange(y, y1, y2) || !InRange(y, y3, y4))
            return false;
    } else {
        const double s = (y2 - y1) / (x2 - x1);
        const double t = (y4 - y3) / (x4 - x3);
        // Equal slopes cover parallel segments and also overlapping ones on the same line; neither
        // has a single crossing point.
        if (NearlyEqual(s, t, 1e-13))
            return false;
        // Sets y1 + s (x - x1) equal to y3 + t (x - x3) and solves for x. For (0, 0) to (4, 4) and
        // (0, 4) to (4, 0), s is 1 and t is -1, so x = 4 / 2 = 2 and y = 2.
        x = (x1 * s - x3 * t + y3 - y1) / (s - t);
        y = s * (x - x1) + y1;
    }
    // The lines cross at x, but the segments meet only if x lies within both. The output point is
    // left untouched when they do not.
    if (!InRange(x, x1, x2) || !InRange(x, x3, x4))
        return false;
    point = MPoint(x, y);
    return true;
}
