// MRectangle: the rectangle.
#include "MRectangle.h"

#include "GeometryArchive.h"

// Builds rectangles as polygons from four corners, added in ring order, and stores them under
// their own class and version.
IMPLEMENT_SERIAL(MRectangle, MPolygon, 1)

MRectangle::MRectangle(const CString& name)
    : MPolygon(name)
{
}

MRectangle::MRectangle(double height, double width, const CString& name)
    : MPolygon(name)
{
    // The order of calls fixes the side numbers: for height 2 and width 5, side 1 runs from (0, 0)
    // to (0, 2).
    AddVertex(MPoint(0, 0));
    AddVertex(MPoint(0, height));
    AddVertex(MPoint(width, height));
    AddVertex(MPoint(width, 0));
}

MRectangle::MRectangle(double x1, double x2, double y1, double y2, const CString& name)
    : MPolygon(name)
{
    // Here side 1 runs along x, unlike in the constructor above.
    AddVertex(MPoint(x1, y1));
    AddVertex(MPoint(x2, y1));
    AddVertex(MPoint(x2, y2));
    AddVertex(MPoint(x1, y2));
}

MRectangle::MRectangle(const MRectangle& other)
    : MPolygon(CString())
{
    AssignFrom(other);
}

MRectangle& MRectangle::operator=(const MRectangle& other)
{
    AssignFrom(other);
    return *this;
}

void MRectangle::Serialize(CArchive& ar)
{
    SerializeSchema(ar, 1);
    MPolygon::Serialize(ar);
}

MGeometryElement* MRectangle::CopyElement() const
{
    return new MRectangle(*this);
}
