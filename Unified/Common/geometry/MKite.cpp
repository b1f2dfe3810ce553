// MKite: the kite, a named kind of polygon.
#include "MKite.h"

#include "GeometryArchive.h"

// Adds no geometry to the polygon base: copying and assigning both go through AssignFrom, and the
// record only prefixes a schema number.
IMPLEMENT_SERIAL(MKite, MPolygon, 1)

MKite::MKite(const CString& name)
    : MPolygon(name)
{
}

MKite::MKite(const MKite& other)
    : MPolygon(CString())
{
    AssignFrom(other);
}

MKite& MKite::operator=(const MKite& other)
{
    AssignFrom(other);
    return *this;
}

void MKite::Serialize(CArchive& ar)
{
    SerializeSchema(ar, 1);
    MPolygon::Serialize(ar);
}
