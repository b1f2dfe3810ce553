// MTrapezoid: the trapezoid, a named kind of polygon.
#include "MTrapezoid.h"

#include "GeometryArchive.h"

// Adds no data of its own to the polygon: copying goes through AssignFrom, and archiving puts a
// version number ahead of the polygon record, which must be read in that same order.
IMPLEMENT_SERIAL(MTrapezoid, MPolygon, 1)

MTrapezoid::MTrapezoid(const CString& name)
    : MPolygon(name)
{
}

MTrapezoid::MTrapezoid(const MTrapezoid& other)
    : MPolygon(CString())
{
    AssignFrom(other);
}

MTrapezoid& MTrapezoid::operator=(const MTrapezoid& other)
{
    AssignFrom(other);
    return *this;
}

void MTrapezoid::Serialize(CArchive& ar)
{
    SerializeSchema(ar, 1);
    MPolygon::Serialize(ar);
}

MGeometryElement* MTrapezoid::CopyElement() const
{
    return new MTrapezoid(*this);
}
