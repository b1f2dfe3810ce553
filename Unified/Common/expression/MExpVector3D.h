// MExpVector3D: a three-dimensional component vector.
#pragma once

#include "MExpVectorBase.h"

// Fixes the vector base at three components and adds no data of its own, so the defaulted copies
// copy just the base.
class MExpression;

class MExpVector3D : public MExpVectorBase
{
public:
    MExpVector3D();
    MExpVector3D(const MExpression& a, const MExpression& b, const MExpression& c);
    MExpVector3D(const MExpVector3D& other) = default;
    ~MExpVector3D() override;
    MExpVector3D& operator=(const MExpVector3D& other) = default;

    DECLARE_SERIAL(MExpVector3D)
};
