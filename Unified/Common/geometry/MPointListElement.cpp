// MPointListElement: the owned point list, its record and the point-wise transforms.
#include "MPointListElement.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MSimpleLineSegment.h"
#include "NumberHelpers.h"
#include "PointHelpers.h"

#include "CArchive.h"

namespace {

// Manages a list of heap points that the element owns, and applies transforms and bounds to them
// one by one. Points enter as copies or by adoption and are deleted on removal, so copying an
// element makes new points. Code that walks the list casts its entries to MPoint unchecked, which
// is why loading tests the class of what it reads. Transforms overwrite the points in place, so
// their order and addresses stay the same.
bool IsPointObject(const CObject* object)
{
    // The cast also gives null for a null object, so an empty entry is refused like a wrong class.
    return dynamic_cast<const MPoint*>(object) != nullptr;
}

} // namespace

MPointListElement::MPointListElement(const CString& name)
    : MGeometryElement(name)
{
}

MPointListElement::MPointListElement(const MPointListElement& other)
    : MGeometryElement(other)
{
    CopyPointsFrom(other);
}

MPointListElement& MPointListElement::operator=(const MPointListElement& other)
{
    // Without this test, assigning an element to itself would delete the points before they could
    // be copied.
    if (this == &other)
        return *this;
    MGeometryElement::operator=(other);
    RemoveAllElements();
    CopyPointsFrom(other);
    return *this;
}

MPointListElement::~MPointListElement()
{
    RemoveAllElements();
}

void MPointListElement::CopyPointsFrom(const MPointListElement& other)
{
    for (POSITION pos = other.m_points.GetHeadPosition(); pos; pos = pos->next)
        AddPoint(*static_cast<MPoint*>(other.m_points.GetAt(pos)));
}

void MPointListElement::SerializePoints(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteObjectList(ar, m_points);
        return;
    }
    // Reading into a separate list keeps the present points until the whole record has been
    // accepted.
    CObList loaded;
    ReadOwnedList(ar, loaded, &IsPointObject, PointRecordBytes);
    RemoveAllElements();
    m_points.AddTailList(loaded);
    // The pointers now belong to m_points. Emptying the local list drops its references without
    // deleting the points, so they keep a single owner.
    loaded.RemoveAll();
}

// ---------------------------------------------------------------- the list

void MPointListElement::AddPoint(const MPoint& point)
{
    m_points.AddTail(new MPoint(point));
}

void MPointListElement::AdoptPoint(MPoint* point)
{
    // A null is ignored. The point must come from new and belong to no other list, because
    // RemoveAllElements will delete it.
    if (point)
        m_points.AddTail(point);
}

void MPointListElement::RemoveAllElements()
{
    // Each pointer leaves the list before its point is deleted, so the list holds no dangling
    // entry.
    while (!m_points.IsEmpty())
        delete static_cast<MPoint*>(m_points.RemoveHead());
}

MPoint* MPointListElement::PointObject(int i) const
{
    if (i < 0)
        return nullptr;
    // The list is searched by position on each call, so loops over all points should walk the list
    // or use Points() rather than count through indices.
    const POSITION pos = m_points.FindIndex(i);
    return pos ? static_cast<MPoint*>(m_points.GetAt(pos)) : nullptr;
}

bool MPointListElement::GetPointAt(int i, MPoint& point) const
{
    const MPoint* p = PointObject(i);
    if (!p)
        return false;
    point = *p;
    return true;
}

bool MPointListElement::SetPointAt(int i, const MPoint& point)
{
    MPoint* p = PointObject(i);
    if (!p)
        return false;
    *p = point;
    return true;
}

bool MPointListElement::GetFirstPoint(MPoint& point) const
{
    return GetPointAt(0, point);
}

bool MPointListElement::GetLastPoint(MPoint& point) const
{
    // An empty list gives the index -1, which PointObject rejects, so the result is false.
    return GetPointAt(GetPointCount() - 1, point);
}

std::vector<MPoint> MPointListElement::Points() const
{
    std::vector<MPoint> points;
    points.reserve(size_t(m_points.GetCount()));
    for (POSITION pos = m_points.GetHeadPosition(); pos; pos = pos->next)
        points.push_back(*static_cast<MPoint*>(m_points.GetAt(pos)));
    return points;
}

// ---------------------------------------------------------------- transforms

void MPointListElement::Scale(double factor)
{
    for (POSITION pos = m_points.GetHeadPosition(); pos; pos = pos->next) {
        MPoint& p = *static_cast<MPoint*>(m_points.GetAt(pos));
        p = MPoint(p.x * factor, p.y * factor);
    }
}

void MPointListElement::Rotate(const MPoint& centre, double angle)
{
    for (POSITION pos = m_points.GetHeadPosition(); pos; pos = pos->next) {
        MPoint& p = *static_cast<MPoint*>(m_points.GetAt(pos));
        p = RotatePoint(p, centre, angle);
    }
}

void MPointListElement::Move(double dx, double dy)
{
    for (POSITION pos = m_points.GetHeadPosition(); pos; pos = pos->next) {
        MPoint& p = *static_cast<MPoint*>(m_points.GetAt(pos));
        p = MPoint(p.x + dx, p.y + dy);
    }
}

void MPointListElement::Reflect(const MSimpleLineSegment& mirror)
{
    for (POSITION pos = m_points.GetHeadPosition(); pos; pos = pos->next) {
        MPoint& p = *static_cast<MPoint*>(m_points.GetAt(pos));
        p = ReflectPoint(mirror, p);
    }
}

void MPointListElement::Project3D(double dz, double angleX, double angleY)
{
    for (POSITION pos = m_points.GetHeadPosition(); pos; pos = pos->next) {
        MPoint& p = *static_cast<MPoint*>(m_points.GetAt(pos));
        p = ProjectPoint3D(p, dz, angleX, angleY);
    }
}

void MPointListElement::MapLinear(const MVector& u, const MVector& v)
{
    for (POSITION pos = m_points.GetHeadPosition(); pos; pos = pos->next) {
        MPoint& p = *static_cast<MPoint*>(m_points.GetAt(pos));
        p = MapPointLinear(p.x, p.y, u, v);
    }
}

// ---------------------------------------------------------------- bounds

bool MPointListElement::HasPageCoordinates() const
{
    for (POSITION pos = m_points.GetHeadPosition(); pos; pos = pos->next) {
        if (!IsPagePoint(*static_cast<MPoint*>(m_points.GetAt(pos))))
            return false;
    }
    // An empty list also ends here with true, so PointBounds tests for emptiness itself.
    return true;
}

bool MPointListElement::PointBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX,
                                    int32_t& minY, int32_t& maxY) const
{
    if (m_points.IsEmpty() || !HasPageCoordinates())
        return false;
    int32_t loX = 0;
    int32_t hiX = 0;
    int32_t loY = 0;
    int32_t hiY = 0;
    bool first = true;
    for (POSITION pos = m_points.GetHeadPosition(); pos; pos = pos->next) {
        const MPoint& p = *static_cast<MPoint*>(m_points.GetAt(pos));
        int32_t x = 0;
        int32_t y = 0;
        // The origin is added before truncation: origin 10 and coordinate 2.7 give 12. The sum is
        // checked again because it can leave the page even when the point does not.
        if (!TruncateToPage(originX + p.x, x) || !TruncateToPage(originY + p.y, y))
            return false;
        // The first point sets all four limits. Otherwise the starting zeros would count as a
        // point, and x values from 5 to 9 would report a minimum of 0.
        if (first || x < loX)
            loX = x;
        if (first || x > hiX)
            hiX = x;
        if (first || y < loY)
            loY = y;
        if (first || y > hiY)
            hiY = y;
        first = false;
    }
    // The outputs are written only after every point has passed, so a false return leaves them
    // unchanged.
    minX = loX;
    maxX = hiX;
    minY = loY;
    maxY = hiY;
    return true;
}

bool MPointListElement::SamePathEitherWay(const std::vector<MPoint>& a, const std::vector<MPoint>& b)
{
    if (a.size() != b.size())
        return false;
    const size_t n = a.size();
    bool forward = true;
    for (size_t i = 0; i < n && forward; ++i)
        forward = a[i].IsEqual(b[i]);
    if (forward)
        return true;
    // The second pass pairs the first point of one path with the last of the other. A, B, C
    // matches C, B, A but not B, C, A, since a different starting point is not tried. Two empty
    // paths already matched in the forward pass.
    for (size_t i = 0; i < n; ++i) {
        if (!a[i].IsEqual(b[n - 1 - i]))
            return false;
    }
    return true;
}
