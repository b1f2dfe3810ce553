// MExpVector2D: a two-dimensional component vector with its numeric tip and tail.
#include "MExpVector2D.h"

#include "MExpression.h"

#include "CRuntimeClass.h"

IMPLEMENT_SERIAL(MExpVector2D, CObject, 1)

MExpVector2D::MExpVector2D()
    : MExpVectorBase(2)
{
}

MExpVector2D::MExpVector2D(const MExpression& a, const MExpression& b)
    : MExpVectorBase(2)
{
    m_components.SetColumn(1, a, b);
    double x = 0;
    double y = 0;
    if (!a.Evaluate(x, 0, 0.0))
        x = 0;
    if (!b.Evaluate(y, 0, 0.0))
        y = 0;
    m_tip = MPoint(x, y);
}

MExpVector2D::MExpVector2D(const MExpVector2D& other)
    : MExpVectorBase(other)
    , m_tip(other.m_tip)
    , m_tail(other.m_tail)
{
}

MExpVector2D::~MExpVector2D() = default;

MExpVector2D& MExpVector2D::operator=(const MExpVector2D& other)
{
    MExpVectorBase::operator=(other);
    m_tip = other.m_tip;
    m_tail = other.m_tail;
    return *this;
}
