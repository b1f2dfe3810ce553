// MPolygonPyramidEx: the pyramid over a regular polygon that keeps its dimensions.
#include "MPolygonPyramidEx.h"

#include "GeometryArchive.h"

#include "CArchive.h"
#include "CheckedReads.h"

// Stores and restores a pyramid with its dimensions and option; MPyramid is the registered base
// because MPyramidEx has no class record.
IMPLEMENT_SERIAL(MPolygonPyramidEx, MPyramid, 1)

MPolygonPyramidEx::MPolygonPyramidEx(const CString& name)
    : MPyramidEx(name + " Ex")
{
}

void MPolygonPyramidEx::Serialize(CArchive& ar)
{
    MPyramid::Serialize(ar);
    SerializeSchema(ar, 1);
    if (ar.IsStoring()) {
        ar.WriteInt32(m_sides);
        ar.WriteDouble(m_sideLength);
        ar.WriteDouble(m_pyramidHeight);
        ar.WriteInt32(m_option);
    } else {
        // The fields are told apart only by position, so the reads must keep the order of the
        // writes above.
        m_sides = ReadCheckedInt32(ar);
        m_sideLength = ReadCheckedDouble(ar);
        m_pyramidHeight = ReadCheckedDouble(ar);
        m_option = ReadCheckedInt32(ar);
    }
}
