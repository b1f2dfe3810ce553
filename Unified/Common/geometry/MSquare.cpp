// MSquare: the square.
#include "MSquare.h"

#include "GeometryArchive.h"

// Builds and stores a square as a rectangle, writing its own version ahead of the rectangle
// record.
IMPLEMENT_SERIAL(MSquare, MRectangle, 1)

MSquare::MSquare(const CString& name)
    : MRectangle(name)
{
}

MSquare::MSquare(double side, const CString& name)
    : MRectangle(side, side, name)
{
}

void MSquare::Serialize(CArchive& ar)
{
    SerializeSchema(ar, 1);
    MRectangle::Serialize(ar);
}
