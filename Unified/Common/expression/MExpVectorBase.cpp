// MExpVectorBase: a vector given by two or three component expressions, drawn as <a, b>.
#include "MExpVectorBase.h"

#include "MExpression.h"

#include "CArchive.h"
#include "MLoadingFutureVersionException.h"

namespace {

const int32_t VectorVersion = 1;

} // namespace

MExpVectorBase::MExpVectorBase(int32_t dimension)
    : m_components(dimension, 1)
    , m_dimension(dimension)
{
}

MExpVectorBase::MExpVectorBase(const MExpVectorBase& other)
    : CObject()
    , m_components(other.m_components)
    , m_dimension(other.m_dimension)
{
}

MExpVectorBase::~MExpVectorBase() = default;

MExpVectorBase& MExpVectorBase::operator=(const MExpVectorBase& other)
{
    if (&other != this) {
        m_dimension = other.m_dimension;
        m_components = other.m_components;
    }
    return *this;
}

void MExpVectorBase::Add(const MExpVectorBase& other)
{
    MMatrix sum;
    if (MatrixAdd(m_components, other.m_components, sum))
        m_components = sum;
}

void MExpVectorBase::ScaleBy(const MExpression& factor)
{
    m_components.MultiplyEntriesBy(factor);
}

MExpression MExpVectorBase::MagnitudeExpression() const
{
    MExpression sum;
    for (int32_t i = 1; i <= m_components.GetRows(); ++i) {
        const MExpression square = *m_components.At(i, 1) ^ MExpression(2);
        sum = i == 1 ? square : sum + square;
    }
    MExpression root;
    SquareRoot(root, sum);
    return root;
}

CString MExpVectorBase::ToText() const
{
    CString text("<");
    for (int32_t i = 1; i <= m_components.GetRows(); ++i) {
        if (i > 1)
            text += ", ";
        text += m_components.At(i, 1)->ToText();
    }
    return text + ">";
}

CString MExpVectorBase::ToReadableText() const
{
    CString text("vector(");
    for (int32_t i = 1; i <= m_components.GetRows(); ++i) {
        if (i > 1)
            text += ", ";
        const MExpression& component = *m_components.At(i, 1);
        text += component.ToReadableText(false);
    }
    return text + ")";
}

void MExpVectorBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(VectorVersion);
        m_components.Serialize(ar);
        return;
    }
    if (ar.ReadInt32() > VectorVersion)
        ThrowFutureVersionException();
    m_components.Serialize(ar);
}
