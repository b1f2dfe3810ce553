// MSphere: the stored sphere.
#include "MSphere.h"

#include "GeometryArchive.h"

#include "CArchive.h"
#include "CheckedReads.h"

// Adds a radius and a view angle to a stored shape. Setting either leaves the children as they
// are, and loading discards the old children before the shape record is read.
IMPLEMENT_SERIAL(MSphere, MShape, 1)

MSphere::MSphere(const CString& name)
    : MShape(name)
{
}

void MSphere::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        RemoveAllElements();
    MShape::Serialize(ar);
    SerializeSchema(ar, 1);
    if (ar.IsStoring()) {
        ar.WriteDouble(m_radius);
        ar.WriteDouble(m_viewAngle);
    } else {
        m_radius = ReadCheckedDouble(ar);
        m_viewAngle = ReadCheckedDouble(ar);
    }
}

MGeometryElement* MSphere::CopyElement() const
{
    return new MSphere(*this);
}
