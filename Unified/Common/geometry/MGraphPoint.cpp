// MGraphPoint: a marked point of a coordinate graph.
#include "MGraphPoint.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"

// Adds a position, an ordered pair of expressions, to the colour, width and style of a feature,
// and copies and archives the two parts together.
IMPLEMENT_SERIAL(MGraphPoint, MGraphFeature, 1)

MGraphPoint::MGraphPoint()
    : m_point(MExpression(0), MExpression(0))
{
}

MGraphPoint::MGraphPoint(const MOrderedPair& point, int32_t colour, int32_t width, int32_t style)
    : MGraphFeature(colour, width, style)
    , m_point(point)
{
}

MGraphPoint::MGraphPoint(const MGraphPoint& other)
    : MGraphFeature(other)
    , m_point(other.m_point)
{
}

MGraphPoint& MGraphPoint::operator=(const MGraphPoint& other)
{
    if (&other != this) {
        MGraphFeature::operator=(other);
        m_point = other.m_point;
    }
    return *this;
}

MGraphPoint::~MGraphPoint() = default;

void MGraphPoint::Serialize(CArchive& ar)
{
    // The base record goes first in both directions, then this class's own version, then the pair,
    // so the reads below must keep that order.
    MGraphFeature::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteInt32(1);
        m_point.Serialize(ar);
        return;
    }
    if (ReadCheckedInt32(ar) > 1)
        ThrowFutureVersionException();
    m_point.Serialize(ar);
}
