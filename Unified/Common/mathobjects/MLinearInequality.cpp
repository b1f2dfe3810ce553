// MLinearInequality: the half-plane a x + b y R c, a linear equation with a relation code.
#include "MLinearInequality.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MLoadingFutureVersionException.h"

IMPLEMENT_SERIAL(MLinearInequality, MLinearEquation, 1)

namespace {

const int32_t LinearInequalityVersion = 1;
// "<", as for a new object.
const int32_t DefaultRelation = 40;

} // namespace

MLinearInequality::MLinearInequality()
    : m_relation(DefaultRelation)
{
}

MLinearInequality::MLinearInequality(const MLinearEquation& line, int32_t relation)
    : MLinearEquation(line)
    , m_relation(relation)
{
}

MLinearInequality::MLinearInequality(const MLinearInequality& other)
    : MLinearEquation(other)
    , m_relation(other.m_relation)
{
}

MLinearInequality& MLinearInequality::operator=(const MLinearInequality& other)
{
    MLinearEquation::operator=(other);
    m_relation = other.m_relation;
    return *this;
}

MLinearInequality::~MLinearInequality() = default;

void MLinearInequality::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        MLinearEquation::Serialize(ar);
        ar.WriteInt32(LinearInequalityVersion);
        ar.WriteInt32(m_relation);
        return;
    }
    // Read into a copy so that a record cut short leaves this object as it was.
    MLinearEquation line;
    line.Serialize(ar);
    if (ReadCheckedInt32(ar) > LinearInequalityVersion)
        ThrowFutureVersionException();
    m_relation = ReadCheckedInt32(ar);
    MLinearEquation::operator=(line);
}
