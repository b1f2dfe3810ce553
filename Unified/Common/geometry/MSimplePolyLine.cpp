// MSimplePolyLine: the polyline primitive, its record, drawing, bounds, thinning and joining.
#include "MSimplePolyLine.h"

#include "GeometryArchive.h"
#include "PainterUtilities.h"

#include "CArchive.h"

#include <QtGui/QPainter>

// Keeps an open path as a list of owned point objects and draws, stores, compares and edits it.
// Drawing turns the points into painter positions in a buffer kept between calls, while bounds and
// size come from the shared point-list code. Thinning and joining work on the list nodes
// themselves, so code that unlinks a point must either delete it or hand it to another list.
IMPLEMENT_SERIAL(MSimplePolyLine, CObject, 1)

namespace {

constexpr int32_t SimplePolyLineSchema = 1;

} // namespace

MSimplePolyLine::MSimplePolyLine(const CString& name)
    : MPointListElement(name)
{
}

MSimplePolyLine::MSimplePolyLine(const MSimplePolyLine& other)
    : MPointListElement(other)
{
}

MSimplePolyLine& MSimplePolyLine::operator=(const MSimplePolyLine& other)
{
    MPointListElement::operator=(other);
    return *this;
}

void MSimplePolyLine::Serialize(CArchive& ar)
{
    // Storing and loading run through the same three steps, so their order is the record format.
    MGeometryElement::Serialize(ar);
    SerializeSchema(ar, SimplePolyLineSchema);
    SerializePoints(ar);
}

MGeometryElement* MSimplePolyLine::CopyElement() const
{
    return new MSimplePolyLine(*this);
}

CPoint MSimplePolyLine::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    if (!HasPageCoordinates())
        return CPoint(0, 0);
    const int n = GetPointCount();
    if (!measureOnly && painter && n > 1) {
        // The buffer grows but is not shrunk, so it may hold stale entries past n; only the first
        // n are refilled and drawn.
        if (m_cache.size() < size_t(n))
            m_cache.assign(size_t(n), QPointF());
        int i = 0;
        for (const MPoint& p : Points())
            m_cache[size_t(i++)] = QPointF(pen.x + p.x, pen.y + p.y);
        painter->save();
        painter->setPen(Style().MakePen());
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(m_cache.data(), n);
        painter->restore();
    }
    return GetSize();
}

bool MSimplePolyLine::GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX,
                                int32_t& minY, int32_t& maxY, bool) const
{
    return PointBounds(originX, originY, minX, maxX, minY, maxY);
}

bool MSimplePolyLine::IsEqual(const MSimplePolyLine& other) const
{
    return SamePathEitherWay(Points(), other.Points());
}

void MSimplePolyLine::Thin(double threshold)
{
    if (GetPointCount() < 3)
        return;
    CObList& points = PointList();
    POSITION pos = points.GetHeadPosition()->next;
    // pos is point i; its neighbours are always present while i < count - 1.
    while (pos && pos->next) {
        const MPoint& before = *static_cast<MPoint*>(points.GetAt(pos->prev));
        const MPoint& here = *static_cast<MPoint*>(points.GetAt(pos));
        const MPoint& after = *static_cast<MPoint*>(points.GetAt(pos->next));
        if (VertexAngle(before, here, after) > threshold) {
            // The successor is taken first because RemoveAt destroys the node. If B goes from A,
            // B, C, D, then C is judged between A and D, so each removal affects the next angle.
            const POSITION next = pos->next;
            delete static_cast<MPoint*>(points.GetAt(pos));
            points.RemoveAt(pos);
            pos = next;
        } else {
            pos = pos->next;
        }
    }
}

void MSimplePolyLine::TransferPointsTo(MSimplePolyLine& target, bool reversed)
{
    // Without this test the loop below would never end, as each removed point would return to the
    // same list.
    if (&target == this)
        return;
    CObList& points = PointList();
    while (!points.IsEmpty())
        target.PointList().AddTail(reversed ? points.RemoveTail() : points.RemoveHead());
}
