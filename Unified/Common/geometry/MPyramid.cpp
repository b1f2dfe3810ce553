// MPyramid: the stored pyramid.
#include "MPyramid.h"

#include "GeometryArchive.h"
#include "MLineSegment.h"

#include "CArchive.h"
#include "CheckedReads.h"

// Keeps a pyramid's height, view angle and base polygon beside its children and stores them all in
// one record; the apex is not stored but read from a child.
IMPLEMENT_SERIAL(MPyramid, MShape, 1)

MPyramid::MPyramid(const CString& name)
    : MShape(name)
{
}

void MPyramid::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        RemoveAllElements();
    MShape::Serialize(ar);
    SerializeSchema(ar, 1);
    if (ar.IsStoring()) {
        ar.WriteDouble(m_height);
        ar.WriteDouble(m_viewAngle);
    } else {
        m_height = ReadCheckedDouble(ar);
        m_viewAngle = ReadCheckedDouble(ar);
    }
    m_basePolygon.Serialize(ar);
}

MGeometryElement* MPyramid::CopyElement() const
{
    return new MPyramid(*this);
}

MPoint MPyramid::GetApex() const
{
    const auto* edge = dynamic_cast<const MLineSegment*>(GetAt(1));
    // The (0, 0) fallback cannot be told from an apex that lies at the origin.
    return edge ? edge->GetPoint2() : MPoint(0, 0);
}
