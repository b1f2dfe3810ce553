// MSimplePolygon: the polygon primitive, its record, drawing, bounds and fingerprint.
#include "MSimplePolygon.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MVector.h"
#include "NumberHelpers.h"

#include "CArchive.h"
#include "CheckedReads.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

// Keeps a closed outline as a list of owned points plus a fill flag, and draws, stores, hashes and
// compares it. The closing side is implied: the first point is not repeated at the end. Hashing
// and comparison both disregard the order of the points, but only the hash takes the fill flag
// into account. Hashing also rounds the stored points, so it changes the figure.
IMPLEMENT_SERIAL(MSimplePolygon, CObject, 1)

namespace {

constexpr int32_t SimplePolygonSchema = 1;

} // namespace

MSimplePolygon::MSimplePolygon(int32_t filled, const CString& name)
    : MPointListElement(name)
    , m_filled(filled)
{
}

MSimplePolygon::MSimplePolygon(int32_t n, double side, int32_t filled, const CString& name)
    : MPointListElement(name)
    , m_filled(filled)
{
    // For n = 4 and side 10 the steps are (0, 10), (10, 0), (0, -10) and (-10, 0), giving the
    // points (0,0), (0,10), (10,10), (10,0); the last step only returns to the origin. With n of 0
    // or less the loop is skipped, so the division by n is not reached.
    MPoint current(0, 0);
    MVector step(-side, 0);
    for (int32_t i = 0; i < n; ++i) {
        AddPoint(current);
        step = step.Rotated(-360.0 / n);
        current += step;
    }
}

MSimplePolygon::MSimplePolygon(const MSimplePolygon& other)
    : MPointListElement(other)
    , m_filled(other.m_filled)
{
}

MSimplePolygon& MSimplePolygon::operator=(const MSimplePolygon& other)
{
    MPointListElement::operator=(other);
    m_filled = other.m_filled;
    return *this;
}

void MSimplePolygon::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    SerializeSchema(ar, SimplePolygonSchema);
    if (ar.IsStoring()) {
        SerializePoints(ar);
        ar.WriteInt32(m_filled);
        return;
    }
    // The filled flag is read into a scratch polygon with the points, so a record cut short changes nothing.
    MSimplePolygon loaded;
    loaded.SerializePoints(ar);
    const int32_t filled = ReadCheckedInt32(ar);
    RemoveAllElements();
    PointList().AddTailList(loaded.PointList());
    // AddTailList copied only the pointers. The scratch list must let go of them here, or its
    // destructor would delete points that this polygon now owns.
    loaded.PointList().RemoveAll();
    m_filled = filled;
}

MGeometryElement* MSimplePolygon::CopyElement() const
{
    return new MSimplePolygon(*this);
}

CPoint MSimplePolygon::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    if (!HasPageCoordinates())
        return CPoint(0, 0);
    if (!measureOnly && painter && GetPointCount() > 2) {
        QPolygonF polygon;
        for (const MPoint& p : Points())
            polygon << QPointF(pen.x + p.x, pen.y + p.y);
        painter->save();
        painter->setPen(Style().MakePen());
        if (m_filled)
            painter->setBrush(Style().MakeBrush());
        else
            painter->setBrush(Qt::NoBrush);
        // Qt joins the last point to the first itself.
        painter->drawPolygon(polygon, Qt::OddEvenFill);
        painter->restore();
    }
    return GetSize();
}

bool MSimplePolygon::GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                               int32_t& maxY, bool) const
{
    return PointBounds(originX, originY, minX, maxX, minY, maxY);
}

int32_t MSimplePolygon::Fingerprint()
{
    uint32_t h = uint32_t(GetPointCount()) * 110117u;
    const int n = GetPointCount();
    for (int i = 0; i < n; ++i) {
        MPoint* p = PointObject(i);
        *p = SnapToGrid(*p, 1, 1);
        // The exclusive or makes the order of the points irrelevant. The point (1, 2) contributes
        // 214702.
        h ^= uint32_t(RoundToInt(p->x * 214700.0 + p->y));
    }
    return int32_t(m_filled ? ~h : h);
}

bool MSimplePolygon::IsEqual(const MSimplePolygon& other) const
{
    if (GetPointCount() != other.GetPointCount())
        return false;
    const std::vector<MPoint> theirs = other.Points();
    // Each point may search the whole other list, so the cost grows with the square of the count.
    for (const MPoint& p : Points()) {
        bool found = false;
        for (const MPoint& q : theirs) {
            if (p.IsEqual(q)) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}
