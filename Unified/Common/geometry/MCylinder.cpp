// MCylinder: the stored cylinder.
#include "MCylinder.h"

#include "GeometryArchive.h"

#include "CArchive.h"
#include "CheckedReads.h"

// Keeps a cylinder as a shape whose children are supplied from outside, and archives its height,
// radius and view angle after the shape record without building any geometry from them.
IMPLEMENT_SERIAL(MCylinder, MShape, 1)

MCylinder::MCylinder(const CString& name)
    : MShape(name)
{
}

void MCylinder::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        RemoveAllElements();
    MShape::Serialize(ar);
    SerializeSchema(ar, 1);
    if (ar.IsStoring()) {
        ar.WriteDouble(m_height);
        ar.WriteDouble(m_radius);
        ar.WriteDouble(m_viewAngle);
    } else {
        // Read in the order they were written.
        m_height = ReadCheckedDouble(ar);
        m_radius = ReadCheckedDouble(ar);
        m_viewAngle = ReadCheckedDouble(ar);
    }
}

MGeometryElement* MCylinder::CopyElement() const
{
    return new MCylinder(*this);
}
