// MVerticalLine: the line x = a of a coordinate graph, or the boundary of x < a, x >= a and so on.
#include "MVerticalLine.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"

IMPLEMENT_SERIAL(MVerticalLine, MGraphFeature, 1)

MVerticalLine::MVerticalLine()
    : m_x(-1.0)
    , m_relation(GraphRelationEquals)
{
}

MVerticalLine::MVerticalLine(double x, int32_t colour, int32_t width, int32_t style, int32_t relation)
    : MGraphFeature(colour, width, style)
    , m_x(x)
    , m_relation(relation)
{
    if (relation == GraphRelationLess || relation == GraphRelationGreater)
        m_style = GraphStyleDashed;
}

void MVerticalLine::Serialize(CArchive& ar)
{
    MGraphFeature::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteInt32(1);
        ar.WriteDouble(m_x);
        ar.WriteInt32(m_relation);
        return;
    }
    if (ReadCheckedInt32(ar) > 1)
        ThrowFutureVersionException();
    m_x = ReadCheckedDouble(ar);
    m_relation = ReadCheckedInt32(ar);
}

bool MVerticalLine::IsEqual(const MVerticalLine& other) const
{
    return m_x == other.m_x;
}
