// MPolygon: the closed polygon figure built of side segments.
#include "MPolygon.h"

#include "GeometryArchive.h"
#include "MLabel.h"
#include "MLineSegment.h"
#include "MSimpleLineSegment.h"
#include "MSimplePolygon.h"
#include "MTriangle.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MArchiveException.h"

#include <cmath>

// Keeps a closed polygon as a ring of segments at the front of the child list, with m_sideCount
// marking where the sides end and other children begin. Each vertex is stored twice, as the end of
// one side and the start of the next, so the editing methods write both copies. AddVertex and
// SetFromPoints build the ring, and the measures read it back through GetSide. Anything that
// inserts or removes a side must change the count with it.
IMPLEMENT_SERIAL(MPolygon, MShape, 1)

namespace {

constexpr int32_t PolygonSchema = 1;

} // namespace

// ---------------------------------------------------------------- construction

MPolygon::MPolygon(const CString& name)
    : MShape(name)
{
}

MPolygon::MPolygon(int32_t sides, double sideLength, const CString& name)
    : MShape(name)
{
    // Only the points of this temporary are used; SetFromPoints names the sides after this
    // polygon, not after the temporary.
    MSimplePolygon points(sides, sideLength, 0, "Assisting MPolygon::MPolygon");
    SetFromPoints(points);
}

MPolygon::MPolygon(const MPolygon& other)
    : MShape(CString())
{
    // While a constructor runs, the virtual call reaches MPolygon's own AssignFrom, even when a
    // derived object is being built.
    AssignFrom(other);
}

MPolygon& MPolygon::operator=(const MPolygon& other)
{
    return AssignFrom(other);
}

MPolygon& MPolygon::AssignFrom(const MPolygon& other)
{
    if (this == &other)
        return *this;
    MShape::operator=(other);
    // The count describes the children taken over by the shape assignment, so the two have to be
    // copied together.
    m_sideCount = other.m_sideCount;
    return *this;
}

MGeometryElement* MPolygon::CopyElement() const
{
    return new MPolygon(*this);
}

CString MPolygon::SideName(int32_t i) const
{
    CString name;
    name.Format("%s Side %i", GetName().GetString(), int(i));
    return name;
}

// ---------------------------------------------------------------- the record

void MPolygon::Serialize(CArchive& ar)
{
    // The count drops to 0 before anything is read, so if a read throws, the polygon claims no
    // sides.
    if (ar.IsLoading()) {
        RemoveAllElements();
        m_sideCount = 0;
    }
    MShape::Serialize(ar);
    SerializeSchema(ar, PolygonSchema);
    if (ar.IsStoring()) {
        ar.WriteInt32(m_sideCount);
        return;
    }
    const int32_t sides = ReadCheckedInt32(ar);
    // The sides are used by position: a count the children cannot back is refused here.
    bool sound = sides >= 0 && sides <= GetCount();
    // The loop stops at the first child that is no segment. A stored count of 4 with only 3
    // children never enters it, because sound is already false.
    for (int32_t i = 0; sound && i < sides; ++i)
        sound = dynamic_cast<MLineSegment*>(GetAt(i)) != nullptr;
    // m_sideCount is still 0 here, so clearing the children leaves a consistent empty polygon
    // before the exception goes out.
    if (!sound) {
        RemoveAllElements();
        MArchiveCorruptData().raise();
    }
    m_sideCount = sides;
}

// ---------------------------------------------------------------- sides and vertices

MLineSegment* MPolygon::GetSide(int32_t i) const
{
    // The upper bound is the side count, not the child count, so a segment added as a mark after
    // the sides is not returned as a side.
    if (i < 1 || i > m_sideCount)
        return nullptr;
    return dynamic_cast<MLineSegment*>(GetAt(i - 1));
}

bool MPolygon::GetVertex(int32_t i, MPoint& point) const
{
    const MLineSegment* side = GetSide(i);
    if (!side)
        return false;
    point = side->GetPoint1();
    return true;
}

// A missing vertex yields (0, 0), which looks the same as a real vertex at the origin; callers
// that must tell them apart need the bool overload.
MPoint MPolygon::GetVertex(int32_t i) const
{
    MPoint p(0, 0);
    GetVertex(i, p);
    return p;
}

// Splits the closing side. The first point A gives the side A to A; adding B turns it into A to B
// and inserts B to A; adding C turns that into B to C and inserts C to A.
void MPolygon::AddVertex(const MPoint& point)
{
    MLineSegment* closing = GetSide(m_sideCount);
    if (m_sideCount <= 0 || !closing) {
        // No usable closing side: the polygon starts over at this point.
        RemoveSides();
        m_sideCount = 1;
        InsertAt(0, new MLineSegment(point, point, SideName(1)));
        return;
    }
    // The first vertex has to be read before SetPoint2 overwrites it, since the new closing side
    // ends there.
    const MPoint first = closing->GetPoint2();
    closing->SetPoint2(point);
    ++m_sideCount;
    // Inserting at this index instead of appending keeps labels and marks behind the sides.
    InsertAt(m_sideCount - 1, new MLineSegment(point, first, SideName(m_sideCount)));
}

void MPolygon::SetVertex(int32_t i, const MPoint& point)
{
    MLineSegment* side = GetSide(i);
    // Vertex 1 is also the end of the last side, hence the wrap. With a single side both pointers
    // are the same segment, and both its ends move.
    MLineSegment* previous = GetSide(i == 1 ? m_sideCount : i - 1);
    if (!side || !previous)
        return;
    side->SetPoint1(point);
    previous->SetPoint2(point);
}

void MPolygon::SetFromPoints(const MSimplePolygon& points)
{
    RemoveSides();
    const std::vector<MPoint> p = points.Points();
    const int32_t n = int32_t(p.size());
    if (n == 0)
        return;
    if (n == 1) {
        InsertAt(0, new MLineSegment(p[0], p[0], SideName(1)));
        m_sideCount = 1;
        return;
    }
    for (int32_t i = 1; i < n; ++i)
        InsertAt(i - 1, new MLineSegment(p[i - 1], p[i], SideName(i)));
    // The last side closes the ring: three points give p0 to p1, p1 to p2 and p2 to p0.
    InsertAt(n - 1, new MLineSegment(p[n - 1], p[0], SideName(n)));
    m_sideCount = n;
}

void MPolygon::RemoveSides()
{
    // The next side moves up to index 0 after each removal, so the front child is removed
    // m_sideCount times and children after the sides stay.
    while (m_sideCount > 0) {
        RemoveAt(0);
        --m_sideCount;
    }
    m_sideCount = 0;
}

void MPolygon::Reflect(const MSimpleLineSegment& mirror)
{
    MShape::Reflect(mirror);
    for (int32_t i = 1; i <= m_sideCount; ++i) {
        if (MLineSegment* side = GetSide(i))
            side->Reverse();
    }
}

// ---------------------------------------------------------------- measures

double MPolygon::GetPerimeter() const
{
    double sum = 0;
    for (int32_t i = 1; i <= m_sideCount; ++i) {
        if (const MLineSegment* side = GetSide(i))
            sum += side->Length();
    }
    return sum;
}

// Sides 2 to n - 1 are the ones not touching vertex 1, and each forms a triangle with it. A unit
// square gives the triangles 1-2-3 and 1-3-4, 0.5 each, so 1 in total.
double MPolygon::ComputeArea() const
{
    if (m_sideCount < 3)
        return 0;
    // The starting dimensions do not matter, as all three vertices are replaced before an area is
    // taken.
    MTriangle fan(10, MTriangle::IncludedAngle{10}, 10, CString());
    fan.SetVertex1(GetVertex(1));
    double sum = 0;
    for (int32_t i = 2; i <= m_sideCount - 1; ++i) {
        const MLineSegment* side = GetSide(i);
        if (!side)
            continue;
        fan.SetVertex2(side->GetPoint1());
        fan.SetVertex3(side->GetPoint2());
        sum += fan.ComputeArea();
    }
    return sum;
}

MPoint MPolygon::GetCentroid() const
{
    if (m_sideCount <= 0)
        return MPoint(0, 0);
    double x = 0;
    double y = 0;
    for (int32_t i = 1; i <= m_sideCount; ++i) {
        const MPoint v = GetVertex(i);
        x += v.x;
        y += v.y;
    }
    return MPoint(x / m_sideCount, y / m_sideCount);
}

void MPolygon::CenterOnCentroid()
{
    const MPoint c = GetCentroid();
    Move(-c.x, -c.y);
}

int32_t MPolygon::GetLongestSide() const
{
    int32_t best = 1;
    double longest = -1;
    for (int32_t i = 1; i <= m_sideCount; ++i) {
        const MLineSegment* side = GetSide(i);
        const double length = side ? side->Length() : 0.0;
        if (length > longest) {
            longest = length;
            best = i;
        }
    }
    return best;
}

int32_t MPolygon::ExtremeVertex(bool useX, int sign) const
{
    int32_t best = 1;
    double extreme = 0;
    for (int32_t i = 1; i <= m_sideCount; ++i) {
        const MPoint v = GetVertex(i);
        // Multiplying by -1 turns the search for the smallest into one for the largest: x values
        // 3, -2, 5 become -3, 2, -5, and vertex 2 wins.
        const double value = sign * (useX ? v.x : v.y);
        // The first vertex is taken unconditionally, because the initial 0 would otherwise beat
        // values that are all negative.
        if (i == 1 || value > extreme) {
            extreme = value;
            best = i;
        }
    }
    return best;
}

int32_t MPolygon::GetLeftmostVertex() const
{
    return ExtremeVertex(true, -1);
}

int32_t MPolygon::GetRightmostVertex() const
{
    return ExtremeVertex(true, 1);
}

int32_t MPolygon::GetTopVertex() const
{
    return ExtremeVertex(false, 1);
}

int32_t MPolygon::GetBottomVertex() const
{
    return ExtremeVertex(false, -1);
}

MLabel* MPolygon::LabelSide(int32_t i, const MLabel& label, double distance, int32_t mode, bool keepWithMidpoint)
{
    MLineSegment* side = GetSide(i);
    if (!side)
        return nullptr;
    MLabel* added = side->AddLabel(label, 1, 0.5, distance, mode, CString(), false);
    if (added && keepWithMidpoint)
        added->SetAttachment(side->PointAt(0.5));
    return added;
}
