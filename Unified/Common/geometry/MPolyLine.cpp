// MPolyLine: the polyline figure and its arrowheads.
#include "MPolyLine.h"

#include "GeometryArchive.h"
#include "CArchive.h"
#include "MSimplePolyLine.h"
#include "MVector.h"

// Wraps one polyline leaf in a shape so that arrowheads can be added beside it as further
// children. Point operations are passed to the leaf, which is looked up as the first child on each
// call. If that child is missing or of another class, edits do nothing and queries give 0, false
// or null. The arrow methods read the leaf's end points and width and leave its points unchanged.
IMPLEMENT_SERIAL(MPolyLine, MShape, 1)

namespace {

constexpr int32_t PolyLineSchema = 1;
constexpr double PolyLineTipOverhang = 1.75;

} // namespace

MPolyLine::MPolyLine(const CString& name)
    : MShape(name + " Group")
{
    // The leaf has to be the first child, since GetPolyLine looks only at index 0.
    Add(new MSimplePolyLine(name));
}

void MPolyLine::Serialize(CArchive& ar)
{
    // The constructor has already added an empty leaf; it goes first so that the stored leaf can
    // take index 0.
    if (ar.IsLoading())
        RemoveAllElements();
    MShape::Serialize(ar);
    SerializeSchema(ar, PolyLineSchema);
}

CPoint MPolyLine::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    // Without a leaf the base is still called, but only to measure, so leftover decorations are
    // not painted.
    return MShape::Draw(painter, pen, measureOnly || !GetPolyLine());
}

MGeometryElement* MPolyLine::CopyElement() const
{
    return new MPolyLine(*this);
}

MSimplePolyLine* MPolyLine::GetPolyLine() const
{
    return dynamic_cast<MSimplePolyLine*>(GetAt(0));
}

void MPolyLine::AddPoint(const MPoint& point)
{
    if (MSimplePolyLine* line = GetPolyLine())
        line->AddPoint(point);
}

void MPolyLine::AdoptPoint(MPoint* point)
{
    if (MSimplePolyLine* line = GetPolyLine())
        line->AdoptPoint(point);
    else
        delete point;
}

int32_t MPolyLine::GetPointCount() const
{
    const MSimplePolyLine* line = GetPolyLine();
    return line ? line->GetPointCount() : 0;
}

bool MPolyLine::GetFirstPoint(MPoint& point) const
{
    const MSimplePolyLine* line = GetPolyLine();
    return line && line->GetFirstPoint(point);
}

bool MPolyLine::GetLastPoint(MPoint& point) const
{
    const MSimplePolyLine* line = GetPolyLine();
    return line && line->GetLastPoint(point);
}

void MPolyLine::Thin(double threshold)
{
    if (MSimplePolyLine* line = GetPolyLine())
        line->Thin(threshold);
}

MSimplePolygon* MPolyLine::AddStartArrow(double size)
{
    const MSimplePolyLine* line = GetPolyLine();
    MPoint p0;
    MPoint p1;
    if (!line || !line->GetPointAt(0, p0) || !line->GetPointAt(1, p1))
        return nullptr;
    // The vector runs from the second point to the first, so it points out of the line. For (0,
    // 0), (100, 0) and width 20 the tip lies 1.75 * 20 = 35 further out, at (-35, 0).
    const MVector d(p1, p0);
    const MPoint tip = p0.Plus(d.Normalized().Times(PolyLineTipOverhang * line->Style().GetWidth()));
    return AddArrowhead(tip, d, size, CString());
}

MSimplePolygon* MPolyLine::AddEndArrow(double size)
{
    const MSimplePolyLine* line = GetPolyLine();
    const int n = line ? line->GetPointCount() : 0;
    MPoint a;
    MPoint b;
    // A missing leaf gives n = 0, so the first test also keeps the null pointer from being used
    // and n - 2 from going negative.
    if (n < 2 || !line->GetPointAt(n - 2, a) || !line->GetPointAt(n - 1, b))
        return nullptr;
    const MVector d(a, b);
    const MPoint tip = b.Plus(d.Normalized().Times(PolyLineTipOverhang * line->Style().GetWidth()));
    return AddArrowhead(tip, d, size, CString());
}
