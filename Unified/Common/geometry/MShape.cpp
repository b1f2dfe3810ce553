// MShape: construction, the record, forwarded transforms, drawing, bounds and placement in a row.
#include "MShape.h"

#include "ClampToInt32.h"
#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MSimpleLineSegment.h"

#include "CArchive.h"
#include "CheckedReads.h"

// Keeps an ordered list of owned elements and passes transforms and drawing down to them, so that
// nested shapes recurse to their leaves. GetBounds unites the extents of the children; DrawAt and
// PrintInline measure with it at origin (0, 0), work out from the result where the origin has to
// go, and then hand over to Draw. Ownership is by raw pointer: the destructor deletes what the
// list holds, so an element must sit in one list at a time. Assignment and loading prepare the new
// children aside before they touch that list.
IMPLEMENT_SERIAL(MShape, CObject, 1)

namespace {

// Records from version 2 on carry the alignment code; Serialize gives older ones HangBelow.
constexpr int32_t ShapeSchema = 2;

bool IsGeometryElement(const CObject* object)
{
    // The cast of a null pointer is null too, so null children fail this test along with foreign
    // objects.
    return dynamic_cast<const MGeometryElement*>(object) != nullptr;
}

} // namespace

// ---------------------------------------------------------------- construction

MShape::MShape(const CString& name)
    : MGeometryElement(name)
    , m_verticalAlignment(HangBelow)
{
}

MShape::MShape(MGeometryElement* child, const CString& name)
    : MShape(name)
{
    Add(child);
}

MShape::MShape(const MShape& other)
    : MGeometryElement(other)
    , m_verticalAlignment(other.m_verticalAlignment)
{
    CopyChildrenFrom(other);
}

MShape& MShape::operator=(const MShape& other)
{
    if (this == &other)
        return *this;
    // The other may be a part of this tree: it is copied before the own children go.
    MShape copy(other);
    MGeometryElement::operator=(copy);
    RemoveAllElements();
    // This empties the copy, so its destructor deletes none of the children now held here.
    TakeChildren(copy);
    m_verticalAlignment = copy.m_verticalAlignment;
    return *this;
}

MShape::~MShape()
{
    RemoveAllElements();
}

void MShape::RemoveAllElements()
{
    // Each pointer leaves the list before its element is deleted, so the list holds no dangling
    // pointer in between.
    while (!m_children.IsEmpty())
        delete static_cast<MGeometryElement*>(m_children.RemoveHead());
}

MGeometryElement* MShape::ChildAt(POSITION pos) const
{
    return static_cast<MGeometryElement*>(m_children.GetAt(pos));
}

MGeometryElement* MShape::CopyElement() const
{
    return new MShape(*this);
}

// ---------------------------------------------------------------- the record

void MShape::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    const int32_t schema = SerializeSchema(ar, ShapeSchema);
    if (ar.IsStoring()) {
        WriteObjectList(ar, m_children);
        ar.WriteInt32(m_verticalAlignment);
        return;
    }
    // Children that are not geometry elements, null children and shared ones are refused.
    CObList loaded;
    // The children wait in a local list until the whole record is read, so m_children is untouched
    // if the alignment read throws.
    ReadOwnedList(ar, loaded, &IsGeometryElement);
    int32_t alignment = HangBelow;
    try {
        if (schema >= 2)
            alignment = ReadCheckedInt32(ar);
    } catch (...) {
        // The list holds bare pointers and does not delete them, so the children are freed here
        // before the exception goes on.
        while (!loaded.IsEmpty())
            delete static_cast<MGeometryElement*>(loaded.RemoveHead());
        throw;
    }
    // The children go behind any already present; emptying the local list then leaves them a
    // single owner.
    m_children.AddTailList(loaded);
    loaded.RemoveAll();
    m_verticalAlignment = alignment;
}

// ---------------------------------------------------------------- forwarded transforms

void MShape::Scale(double factor)
{
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        if (MGeometryElement* child = ChildAt(pos))
            child->Scale(factor);
    }
}

void MShape::Rotate(const MPoint& centre, double angle)
{
    // The centre may belong to a child: it is copied before any child moves.
    const MPoint c(centre);
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        if (MGeometryElement* child = ChildAt(pos))
            child->Rotate(c, angle);
    }
}

void MShape::Move(double dx, double dy)
{
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        if (MGeometryElement* child = ChildAt(pos))
            child->Move(dx, dy);
    }
}

void MShape::Reflect(const MSimpleLineSegment& mirror)
{
    // The mirror may be one of the children: every child is reflected across it as it was.
    const MSimpleLineSegment m(mirror.GetStart(), mirror.GetEnd());
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        if (MGeometryElement* child = ChildAt(pos))
            child->Reflect(m);
    }
}

void MShape::Project3D(double dz, double angleX, double angleY)
{
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        if (MGeometryElement* child = ChildAt(pos))
            child->Project3D(dz, angleX, angleY);
    }
}

void MShape::MapLinear(const MVector& u, const MVector& v)
{
    // Local copies give every child the same map, even if u or v refers to something that a child
    // changes.
    const MVector a(u);
    const MVector b(v);
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        if (MGeometryElement* child = ChildAt(pos))
            child->MapLinear(a, b);
    }
}

// ---------------------------------------------------------------- drawing, bounds, placement

CPoint MShape::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    // Every child gets the same pen as its origin, so the children overlay one another in list
    // order. Without a painter the call only measures.
    if (!measureOnly && painter) {
        for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
            if (MGeometryElement* child = ChildAt(pos))
                child->Draw(painter, pen, false);
        }
    }
    return GetSize();
}

bool MShape::GetBounds(int32_t originX, int32_t originY, int32_t& minX, int32_t& maxX, int32_t& minY,
                       int32_t& maxY, bool inked) const
{
    bool any = false;
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        const MGeometryElement* child = ChildAt(pos);
        int32_t a = 0;
        int32_t b = 0;
        int32_t c = 0;
        int32_t d = 0;
        if (!child || !child->GetBounds(originX, originY, a, b, c, d, inked))
            continue;
        // The first child with bounds overwrites the outputs, whatever they held on entry: x from
        // 5 to 20, then from -3 to 10, gives -3 to 20. When no child has bounds the outputs stay
        // as they were.
        if (!any || a < minX)
            minX = a;
        if (!any || b > maxX)
            maxX = b;
        if (!any || c < minY)
            minY = c;
        if (!any || d > maxY)
            maxY = d;
        any = true;
    }
    return any;
}

CPoint MShape::DrawAt(QPainter* painter, const CPoint& point, bool measureOnly)
{
    int32_t left = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t top = 0;
    CPoint origin = point;
    if (GetBounds(0, 0, left, right, bottom, top, false)) {
        // Subtracting the corner brings left and top onto the point: left 5 and top 10 with point
        // (100, 200) give origin (95, 190). The difference of two 32-bit values cannot overflow in
        // 64 bits.
        const int64_t x = int64_t(point.x) - left;
        const int64_t y = int64_t(point.y) - top;
        // An origin off the page's range draws nothing.
        if (x != ClampToInt32(x) || y != ClampToInt32(y))
            return GetSize();
        origin = CPoint(int32_t(x), int32_t(y));
    }
    return Draw(painter, origin, measureOnly);
}

MPrintExtent MShape::PrintInline(QPainter* painter, MPenPosition* pen, bool measureOnly)
{
    int32_t left = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t top = 0;
    if (!GetBounds(0, 0, left, right, bottom, top, false))
        return MPrintExtent();
    // Both edge rows count, hence the 1: bottom -10 and top 30 give 41. Unless a case below
    // changes it, the depth equals the height and the top sits at the pen.
    const int64_t h = int64_t(top) - bottom + 1;
    const int64_t penY = pen ? pen->y : 0;
    int64_t height = h;
    int64_t depth = h;
    int64_t originY = penY - top;
    switch (m_verticalAlignment) {
    case StandOnBaseline:
        depth = 0;
        // With bottom -10 and the pen at y = 0 the origin goes to 10, which puts the lowest row on
        // the baseline.
        originY = penY - bottom;
        break;
    case OriginOnBaseline:
        originY = penY;
        // A figure wholly above its origin is measured from the baseline up, gap included: bottom
        // 5 and top 30 give height 30 and depth 0.
        if (bottom > 0) {
            height = top;
            depth = 0;
        } else if (top < 0) {
            // Wholly below, both values reach from the baseline to the lowest row: bottom -30 and
            // top -5 give 30 and 30.
            height = -int64_t(bottom);
            depth = -int64_t(bottom);
        } else {
            // Across the baseline only the lower part is depth: -10 to 30 gives height 41 and
            // depth 10.
            depth = -int64_t(bottom);
        }
        break;
    default:
        break;
    }
    const int64_t width = int64_t(right) - left + 1;
    const MPrintExtent extent(ClampToInt32(width), ClampToInt32(height), ClampToInt32(depth));
    if (!measureOnly && pen) {
        const int64_t originX = int64_t(pen->x) - left;
        // An origin outside the 32-bit range skips the drawing, but the pen still advances past
        // the shape.
        if (originX == ClampToInt32(originX) && originY == ClampToInt32(originY))
            Draw(painter, CPoint(int32_t(originX), int32_t(originY)), false);
        // Unsigned addition wraps, where a signed sum past the range would be undefined.
        pen->x = int32_t(uint32_t(pen->x) + uint32_t(extent.Width()));
    }
    return extent;
}

void MShape::DumpDebug(int32_t depth) const
{
    const CString line = DebugLine(depth, true);
    (void)line;
    for (POSITION pos = m_children.GetHeadPosition(); pos; pos = pos->next) {
        if (const MGeometryElement* child = ChildAt(pos))
            child->DumpDebug(depth + 1);
    }
}
