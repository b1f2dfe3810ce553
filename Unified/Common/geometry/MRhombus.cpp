// MRhombus: the rhombus, a named kind of parallelogram.
#include "MRhombus.h"

#include "GeometryArchive.h"

// Gives the rhombus its own archive class, with a version ahead of the parallelogram record.
IMPLEMENT_SERIAL(MRhombus, MParallelogram, 1)

MRhombus::MRhombus(const CString& name)
    : MParallelogram(name)
{
}

MRhombus::MRhombus(const MRhombus& other)
    : MParallelogram(CString())
{
    // The base starts with an empty name; AssignFrom does the copying, as in assignment.
    AssignFrom(other);
}

MRhombus& MRhombus::operator=(const MRhombus& other)
{
    AssignFrom(other);
    return *this;
}

void MRhombus::Serialize(CArchive& ar)
{
    SerializeSchema(ar, 1);
    MParallelogram::Serialize(ar);
}
