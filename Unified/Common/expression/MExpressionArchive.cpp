// MExpression: the archive record of a node and its whole tree, current and older forms.
#include "MExpression.h"

#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MSummation.h"
#include "MVectorVar.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <memory>

namespace {

const int32_t RecordMarker = 50;
const int32_t RecordVersion = 3;

// The smallest child record: the older form of a node without payload (five int32).
const int64_t MinimumRecordBytes = 20;

// Expressions nest through children and through the objects they hold; deeper records are damaged data.
int g_readDepth = 0;

class ReadDepthGuard
{
public:
    ReadDepthGuard()
    {
        if (++g_readDepth > CArchive::MaxObjectDepth) {
            --g_readDepth;
            MArchiveCorruptData().raise();
        }
    }
    ~ReadDepthGuard() { --g_readDepth; }
    ReadDepthGuard(const ReadDepthGuard&) = delete;
    ReadDepthGuard& operator=(const ReadDepthGuard&) = delete;
};

bool HasStoredCount(int32_t type)
{
    return type == NodeSum || type == NodeProduct || type == NodeLimit || type == NodeCompose
        || type == NodeLagrange;
}

// Children a type reads when its count is not stored.
int32_t FixedChildCount(int32_t type)
{
    switch (type) {
    case NodeLeibniz:
        return 3;
    case NodeQuotient:
    case NodePower:
    case NodeRoot:
    case NodeLog:
    case NodePermutations:
    case NodeCombinations:
        return 2;
    case NodeAbs:
    case NodeSin:
    case NodeCos:
    case NodeTan:
    case NodeSec:
    case NodeCsc:
    case NodeCot:
    case NodeArcSin:
    case NodeArcCos:
    case NodeArcTan:
    case NodeArcSec:
    case NodeArcCsc:
    case NodeArcCot:
    case NodeGreatestInteger:
    case NodeFactorial:
    case NodeNorm:
        return 1;
    default:
        return 0;
    }
}

// A stored count the type cannot have is damaged data. Sums, products and compositions may be empty
// (the edits can leave a product without factors, and it must read back as written).
bool CountFitsType(int32_t type, int32_t count)
{
    switch (type) {
    case NodeLimit:
        return count == 3 || count == 4;
    case NodeLagrange:
        return count == 2 || count == 3;
    default:
        return count >= 0;
    }
}

template <typename T>
CArchive& SerializeObject(CArchive& ar, T*& object)
{
    if (!object)
        object = new T;
    object->Serialize(ar);
    return ar;
}

// A node that lost its object writes an empty one, so that the record stays readable.
template <typename T>
void StoreObject(CArchive& ar, T* object)
{
    if (object) {
        object->Serialize(ar);
        return;
    }
    T empty;
    empty.Serialize(ar);
}

void WriteChild(CArchive& ar, const MExpression* child)
{
    if (child) {
        WriteExpression(ar, *child);
        return;
    }
    MExpression missing;
    missing.Reset();
    WriteExpression(ar, missing);
}

} // namespace

CArchive& WriteExpression(CArchive& ar, const MExpression& e)
{
    ar.WriteInt32(RecordMarker);
    ar.WriteInt32(RecordVersion);
    ar.WriteInt32(e.m_fractionStyle);
    ar.WriteInt32(e.m_productStyle);
    ar.WriteInt32(e.m_termStyle);
    ar.WriteInt32(e.m_juxtaposeStyle);
    ar.WriteInt32(e.m_angleUnit);
    ar.WriteInt32(e.m_type);
    ar.WriteInt32(e.m_state);
    if (HasStoredCount(e.m_type))
        ar.WriteInt32(e.m_children.GetCount());

    switch (e.m_type) {
    case NodeTerm:
        e.m_term.Store(ar);
        return ar;
    case NodeMatrix:
        StoreObject(ar, e.m_matrix);
        return ar;
    case NodeSummation:
        StoreObject(ar, e.m_summation);
        return ar;
    case NodeEvaluation:
        StoreObject(ar, e.m_evaluation);
        return ar;
    case NodeIntegral:
        StoreObject(ar, e.m_integral);
        return ar;
    case NodeVectorVar:
        StoreObject(ar, e.m_vectorVar);
        return ar;
    case NodeVector2D:
        StoreObject(ar, e.m_vector2D);
        return ar;
    case NodeVector3D:
        StoreObject(ar, e.m_vector3D);
        return ar;
    default:
        break;
    }

    if (HasStoredCount(e.m_type)) {
        for (int32_t i = 0; i < e.m_children.GetCount(); ++i)
            WriteChild(ar, e.m_children.At(i));
        return ar;
    }
    // Readers take the count from the type, so exactly that many records follow; a missing child
    // (a two-argument d/dx node) is written as an illegal node so that the record reads back whole.
    const int32_t n = FixedChildCount(e.m_type);
    for (int32_t i = 0; i < n; ++i)
        WriteChild(ar, e.m_children.At(i));
    return ar;
}

CArchive& ReadExpression(CArchive& ar, MExpression& e)
{
    ReadDepthGuard depth;
    e.Reset();
    const int32_t first = ar.ReadInt32();
    if (first == RecordMarker) {
        if (ar.ReadInt32() > RecordVersion)
            ThrowFutureVersionException();
        e.m_fractionStyle = ar.ReadInt32();
        e.m_productStyle = ar.ReadInt32();
        e.m_termStyle = ar.ReadInt32();
        e.m_juxtaposeStyle = ar.ReadInt32();
        e.m_angleUnit = ar.ReadInt32();
    } else {
        // The older form has no marker, no version and no angle unit.
        e.m_fractionStyle = first;
        e.m_productStyle = ar.ReadInt32();
        const int32_t combined = ar.ReadInt32();
        if (combined > 1000) {
            e.m_termStyle = combined / 1000;
            e.m_juxtaposeStyle = combined % 1000;
        } else {
            e.m_termStyle = combined;
        }
    }
    e.m_type = ar.ReadInt32();
    e.m_state = ar.ReadInt32();

    int32_t count = FixedChildCount(e.m_type);
    if (HasStoredCount(e.m_type)) {
        count = ar.ReadInt32();
        if (!CountFitsType(e.m_type, count))
            MArchiveCorruptData().raise();
        ar.CheckElementCount(count, MinimumRecordBytes);
    }

    switch (e.m_type) {
    case NodeTerm:
        e.m_term.Load(ar);
        return ar;
    case NodeMatrix:
        return SerializeObject(ar, e.m_matrix);
    case NodeSummation:
        return SerializeObject(ar, e.m_summation);
    case NodeEvaluation:
        return SerializeObject(ar, e.m_evaluation);
    case NodeIntegral:
        return SerializeObject(ar, e.m_integral);
    case NodeVectorVar:
        return SerializeObject(ar, e.m_vectorVar);
    case NodeVector2D:
        return SerializeObject(ar, e.m_vector2D);
    case NodeVector3D:
        return SerializeObject(ar, e.m_vector3D);
    default:
        break;
    }

    e.m_children.Reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<MExpression> child(new MExpression);
        ReadExpression(ar, *child);
        e.m_children.Add(child.release());
    }
    return ar;
}
