// M3DGraph: the three-dimensional graph record.
#include "M3DGraph.h"

#include "GeometryArchive.h"

#include "CArchive.h"
#include "CheckedReads.h"

// Stores a scale, a kind and three axes behind the base shape record and reads them back in the
// same order. Loading fills locals first, so an error among these numbers leaves the old ones in
// place, although the shape part has by then been loaded.
IMPLEMENT_SERIAL(M3DGraph, MShape, 1)

namespace {

constexpr int32_t GraphSchema = 1;

} // namespace

M3DGraph::M3DGraph(const CString& name)
    : MShape(name)
{
}

void M3DGraph::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    SerializeSchema(ar, GraphSchema);
    if (ar.IsStoring()) {
        ar.WriteDouble(m_scale);
        ar.WriteInt32(m_kind);
        for (MVector& axis : m_axes)
            SerializeVectorRecord(ar, axis);
        return;
    }
    // Read whole before anything changes.
    const double scale = ReadCheckedDouble(ar);
    const int32_t kind = ReadCheckedInt32(ar);
    MVector axes[3];
    for (MVector& axis : axes)
        SerializeVectorRecord(ar, axis);
    m_scale = scale;
    m_kind = kind;
    for (int i = 0; i < 3; ++i)
        m_axes[i] = axes[i];
}

MGeometryElement* M3DGraph::CopyElement() const
{
    return new M3DGraph(*this);
}

const MVector& M3DGraph::GetAxis(int i) const
{
    // An index outside 0 to 2 yields axis 0, so the returned reference is valid for any argument.
    return m_axes[i >= 0 && i < 3 ? i : 0];
}

void M3DGraph::SetAxis(int i, const MVector& axis)
{
    if (i >= 0 && i < 3)
        m_axes[i] = axis;
}
