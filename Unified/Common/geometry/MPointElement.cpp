// MPointElement: the point mark, its record, transforms, drawing and bounds.
#include "MPointElement.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MSimpleLineSegment.h"
#include "NumberHelpers.h"
#include "PointHelpers.h"

#include "CArchive.h"

#include <QtCore/QRectF>
#include <QtGui/QPainter>

#include <cmath>

// Keeps one position and draws it as a filled dot in the element's style. The transforms replace
// that position and leave the style alone, so the dot keeps its diameter. Drawing and bounds share
// the same half extent and the same truncation of the point, which keeps the painted place and the
// reported box in step.
IMPLEMENT_SERIAL(MPointElement, CObject, 1)

namespace {

constexpr int32_t PointElementSchema = 1;
constexpr int32_t DotWidth = 72;

} // namespace

MPointElement::MPointElement(const CString& name)
    : MPointElement(MPoint(0, 0), name)
{
}

MPointElement::MPointElement(double x, double y, const CString& name)
    : MPointElement(MPoint(x, y), name)
{
}

MPointElement::MPointElement(const MPoint& point, const CString& name)
    : MGeometryElement(name)
    , m_point(point)
{
    // These defaults are set in the one constructor that the name and coordinate forms delegate
    // to; a copy takes its style from the other element instead.
    Style().SetWidth(DotWidth);
    Style().SetPattern(0x2000);
}

MPointElement::MPointElement(const MPointElement& other)
    : MGeometryElement(other)
    , m_point(other.m_point)
{
}

MPointElement& MPointElement::operator=(const MPointElement& other)
{
    MGeometryElement::operator=(other);
    m_point = other.m_point;
    return *this;
}

void MPointElement::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    SerializeSchema(ar, PointElementSchema);
    SerializePointRecord(ar, m_point);
}

MGeometryElement* MPointElement::CopyElement() const
{
    return new MPointElement(*this);
}

// ---------------------------------------------------------------- transforms

void MPointElement::Scale(double factor)
{
    m_point = MPoint(m_point.x * factor, m_point.y * factor);
}

void MPointElement::Rotate(const MPoint& centre, double angle)
{
    m_point = RotatePoint(m_point, centre, angle);
}

void MPointElement::Move(double dx, double dy)
{
    m_point = MPoint(m_point.x + dx, m_point.y + dy);
}

void MPointElement::Reflect(const MSimpleLineSegment& mirror)
{
    m_point = ReflectPoint(mirror, m_point);
}

void MPointElement::Project3D(double dz, double angleX, double angleY)
{
    m_point = ProjectPoint3D(m_point, dz, angleX, angleY);
}

void MPointElement::MapLinear(const MVector& u, const MVector& v)
{
    m_point = MapPointLinear(m_point.x, m_point.y, u, v);
}

// ---------------------------------------------------------------- drawing, bounds, fingerprint

int32_t MPointElement::HalfExtent() const
{
    // The integer division rounds down: width 72 gives 35, so the box spans 35 + 1 + 35 = 71
    // units. Widths of 1 and less give 0, a box of one unit.
    const int32_t w = Style().GetWidth();
    return w > 1 ? (w - 1) / 2 : 0;
}

CPoint MPointElement::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    // A point off the page paints nothing and reports an empty size.
    if (!IsPagePoint(m_point))
        return CPoint(0, 0);
    const int32_t e = HalfExtent();
    if (!measureOnly && painter) {
        // The fraction is cut from the point before the pen is added, as GetBounds does with its
        // origin.
        const double cx = double(pen.x) + std::trunc(m_point.x);
        const double cy = double(pen.y) + std::trunc(m_point.y);
        const double w = Style().GetWidth();
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(Style().MakeBrush());
        painter->drawEllipse(QRectF(cx - w * 0.5, cy - w * 0.5, w, w));
        painter->restore();
    }
    return CPoint(2 * e + 1, 2 * e + 1);
}

bool MPointElement::GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                              int32_t& maxY, bool) const
{
    if (!IsPagePoint(m_point))
        return false;
    const double e = HalfExtent();
    const double x = double(originX) + std::trunc(m_point.x);
    const double y = double(originY) + std::trunc(m_point.y);
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = 0;
    // The point passed the page test, but adding the origin and the half extent can still carry an
    // edge off the page. The results go to locals first, so the caller's values stay untouched on
    // failure.
    if (!TruncateToPage(x - e, a) || !TruncateToPage(x + e, b) || !TruncateToPage(y - e, c)
        || !TruncateToPage(y + e, d))
        return false;
    minX = a;
    maxX = b;
    minY = c;
    maxY = d;
    return true;
}

int32_t MPointElement::Fingerprint()
{
    const MPoint s = SnapToGrid(m_point, 1, 1);
    // Only the position counts, not the name or style. A point that snaps to (2, 3) gives 3 * 3 +
    // 2 * 190000 = 380009.
    return RoundToInt(s.y * 3.0 + s.x * 190000.0);
}

bool MPointElement::IsEqual(const MPointElement& other) const
{
    return m_point.IsEqual(other.m_point);
}
