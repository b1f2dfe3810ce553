// MArc: the arc figure and its sides.
#include "MArc.h"

#include "GeometryArchive.h"
#include "CArchive.h"
#include "MLineSegment.h"
#include "MSimpleArc.h"

// Wraps one arc leaf in a named shape. The constructor adds the leaf first, and GetArc finds it
// again at index 0 by a checked cast, so code that puts a child in front of it takes the arc away
// from Draw and the sides.
IMPLEMENT_SERIAL(MArc, MShape, 1)

namespace {

constexpr int32_t ArcSchema = 1;

} // namespace

MArc::MArc(const CString& name)
    : MArc(MPoint(0, 0), 0, 0, 0, false, name)
{
}

MArc::MArc(const MPoint& centre, double radius, double startAngle, double endAngle, bool minor,
           const CString& name)
    : MShape(name + " Group")
{
    Add(new MSimpleArc(centre, radius, startAngle, endAngle, name, minor));
}

void MArc::Serialize(CArchive& ar)
{
    // A constructed figure already holds a leaf at index 0; left there, GetArc could keep finding
    // it instead of the stored arc.
    if (ar.IsLoading())
        RemoveAllElements();
    MShape::Serialize(ar);
    SerializeSchema(ar, ArcSchema);
}

CPoint MArc::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    return MShape::Draw(painter, pen, measureOnly || !GetArc());
}

MGeometryElement* MArc::CopyElement() const
{
    return new MArc(*this);
}

MSimpleArc* MArc::GetArc() const
{
    return dynamic_cast<MSimpleArc*>(GetAt(0));
}

MLineSegment* MArc::AddStartSide()
{
    return AddSide(true);
}

MLineSegment* MArc::AddEndSide()
{
    return AddSide(false);
}

MLineSegment* MArc::AddSide(bool start)
{
    const MSimpleArc* arc = GetArc();
    if (!arc)
        return nullptr;
    MPoint a;
    MPoint b;
    arc->EndPoints(a, b);
    // The prefix is the figure's own name, so an arc made as N gets "N Group Start Side".
    auto* side = new MLineSegment(arc->GetCentre(), start ? a : b,
                                  GetName() + (start ? " Start Side" : " End Side"));
    Add(side);
    return side;
}
