// MRectangularPrism: the box.
#include "MRectangularPrism.h"

#include "GeometryArchive.h"
#include "MRectangle.h"

#include "RandomNumbers.h"

// Builds a box by drawing a turned rectangle, letting a temporary MPrism extrude it, and taking
// over that prism's children and view angles.
IMPLEMENT_SERIAL(MRectangularPrism, MPrism, 1)

MRectangularPrism::MRectangularPrism(const CString& name)
    : MPrism(name)
{
}

MRectangularPrism::MRectangularPrism(double height, double width, double depth, double rotation, double angle1,
                                     double angle2, const CString& name, bool randomView)
    : MPrism(name)
{
    MRectangle base(height, width, name + " Intial Base");
    // Centring first makes the rotation about (0, 0) turn the rectangle in place instead of
    // swinging it around the origin.
    base.CenterOnCentroid();
    base.Rotate(MPoint(0, 0), rotation);
    if (randomView) {
        angle1 = RandomInt(30, 80);
        angle2 = 0;
    }
    MPrism built(base, depth, angle1, angle2, name);
    SetViewAngles(built.GetViewAngleX(), built.GetViewAngleY());
    // The children are moved, not copied, so they outlive the temporary prism.
    TakeChildren(built);
}

void MRectangularPrism::Serialize(CArchive& ar)
{
    SerializeSchema(ar, 1);
    MPrism::Serialize(ar);
}

MGeometryElement* MRectangularPrism::CopyElement() const
{
    return new MRectangularPrism(*this);
}
