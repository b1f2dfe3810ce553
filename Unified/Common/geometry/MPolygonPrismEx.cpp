// MPolygonPrismEx: the prism over a regular polygon that keeps its dimensions.
#include "MPolygonPrismEx.h"

#include "GeometryArchive.h"

#include "CArchive.h"
#include "CheckedReads.h"

// Stores and restores a prism together with its side count, side length and depth; MPrism is named
// as the registered base because MPrismEx, the direct base, has no class record of its own.
IMPLEMENT_SERIAL(MPolygonPrismEx, MPrism, 1)

MPolygonPrismEx::MPolygonPrismEx(const CString& name)
    : MPrismEx(name + " Ex")
{
}

void MPolygonPrismEx::Serialize(CArchive& ar)
{
    MPrism::Serialize(ar);
    SerializeSchema(ar, 1);
    if (ar.IsStoring()) {
        ar.WriteInt32(m_sides);
        ar.WriteDouble(m_sideLength);
        ar.WriteDouble(m_prismDepth);
    } else {
        m_sides = ReadCheckedInt32(ar);
        m_sideLength = ReadCheckedDouble(ar);
        m_prismDepth = ReadCheckedDouble(ar);
    }
}
