// MQuadrilateral: any four-sided polygon, a named kind of polygon.
#include "MQuadrilateral.h"

#include "GeometryArchive.h"

// Gives four-sided figures a class record and a version of their own, while sides, copying and
// measures stay with MPolygon; the side count is whatever the polygon holds.
IMPLEMENT_SERIAL(MQuadrilateral, MPolygon, 1)

MQuadrilateral::MQuadrilateral(const CString& name)
    : MPolygon(name)
{
}

MQuadrilateral::MQuadrilateral(const MQuadrilateral& other)
    : MPolygon(CString())
{
    AssignFrom(other);
}

MQuadrilateral& MQuadrilateral::operator=(const MQuadrilateral& other)
{
    AssignFrom(other);
    return *this;
}

void MQuadrilateral::Serialize(CArchive& ar)
{
    SerializeSchema(ar, 1);
    MPolygon::Serialize(ar);
}
