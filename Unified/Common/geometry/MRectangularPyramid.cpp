// MRectangularPyramid: the stored pyramid over a rectangle.
#include "MRectangularPyramid.h"

#include "GeometryArchive.h"

// Gives the pyramid over a rectangle its own class in the archive and its own copy, with a version
// ahead of the pyramid record.
IMPLEMENT_SERIAL(MRectangularPyramid, MPyramid, 1)

MRectangularPyramid::MRectangularPyramid(const CString& name)
    : MPyramid(name)
{
}

void MRectangularPyramid::Serialize(CArchive& ar)
{
    SerializeSchema(ar, 1);
    MPyramid::Serialize(ar);
}

MGeometryElement* MRectangularPyramid::CopyElement() const
{
    return new MRectangularPyramid(*this);
}
