// MCircle: the circle figure.
#include "MCircle.h"

#include "GeometryArchive.h"
#include "CArchive.h"
#include "MSimpleCircle.h"

// Holds one circle leaf as the first child of a named shape and finds it again there by a checked
// cast; drawing falls back to measuring when that child is no circle.
IMPLEMENT_SERIAL(MCircle, MShape, 1)

namespace {

constexpr int32_t CircleSchema = 1;

} // namespace

MCircle::MCircle(const CString& name)
    : MCircle(0, 0, 0, name)
{
}

MCircle::MCircle(double cx, double cy, double radius, const CString& name)
    : MShape(name + " Group")
{
    Add(new MSimpleCircle(cx, cy, radius, name));
}

void MCircle::Serialize(CArchive& ar)
{
    // Clears the leaf made by the constructor, which GetCircle could otherwise return in place of
    // the stored one.
    if (ar.IsLoading())
        RemoveAllElements();
    MShape::Serialize(ar);
    SerializeSchema(ar, CircleSchema);
}

CPoint MCircle::Draw(QPainter* painter, const CPoint& pen, bool measureOnly)
{
    return MShape::Draw(painter, pen, measureOnly || !GetCircle());
}

MGeometryElement* MCircle::CopyElement() const
{
    return new MCircle(*this);
}

MSimpleCircle* MCircle::GetCircle() const
{
    return dynamic_cast<MSimpleCircle*>(GetAt(0));
}
