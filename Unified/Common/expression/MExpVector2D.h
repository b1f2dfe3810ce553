// MExpVector2D: a two-dimensional component vector with its numeric tip and tail.
#pragma once

#include "MExpVectorBase.h"
#include "MPoint.h"

class MExpression;

class MExpVector2D : public MExpVectorBase
{
public:
    MExpVector2D();
    // The tip is the pair of component values (0 for one that has none); the tail is the origin.
    MExpVector2D(const MExpression& a, const MExpression& b);
    MExpVector2D(const MExpVector2D& other);
    ~MExpVector2D() override;
    MExpVector2D& operator=(const MExpVector2D& other);

    const MPoint& GetTip() const { return m_tip; }
    const MPoint& GetTail() const { return m_tail; }

    DECLARE_SERIAL(MExpVector2D)

private:
    MPoint m_tip;
    MPoint m_tail;
};
