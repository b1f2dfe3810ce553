// MParallelogram: the parallelogram, a named kind of polygon.
#include "MParallelogram.h"

#include "GeometryArchive.h"

// Gives the polygon a class of its own, which copies and stored records keep, and leaves the
// geometry to the base.
IMPLEMENT_SERIAL(MParallelogram, MPolygon, 1)

MParallelogram::MParallelogram(const CString& name)
    : MPolygon(name)
{
}

MParallelogram::MParallelogram(const MParallelogram& other)
    : MPolygon(CString())
{
    AssignFrom(other);
}

MParallelogram& MParallelogram::operator=(const MParallelogram& other)
{
    AssignFrom(other);
    return *this;
}

void MParallelogram::Serialize(CArchive& ar)
{
    // The version precedes the polygon record; swapping the calls would make stored records
    // unreadable.
    SerializeSchema(ar, 1);
    MPolygon::Serialize(ar);
}

MGeometryElement* MParallelogram::CopyElement() const
{
    return new MParallelogram(*this);
}
