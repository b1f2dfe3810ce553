// MExpVector3D: a three-dimensional component vector.
#include "MExpVector3D.h"

#include "MExpression.h"

#include "CRuntimeClass.h"

// Fills a three-row component column from three expressions; texts, magnitude, drawing and storage
// come from the base class.
IMPLEMENT_SERIAL(MExpVector3D, CObject, 1)

MExpVector3D::MExpVector3D()
    : MExpVectorBase(3)
{
}

MExpVector3D::MExpVector3D(const MExpression& a, const MExpression& b, const MExpression& c)
    : MExpVectorBase(3)
{
    m_components.SetColumn(1, a, b, c);
}

MExpVector3D::~MExpVector3D() = default;
