// MExpVector2D: a two-dimensional component vector with its numeric tip and tail.
#pragma once

#include "MExpVectorBase.h"
#include "MPoint.h"

class MExpression;
class MShape;
class MVector;

// Builds the arrow figure of a vector: a line segment named "Vector" from start to end, line width
// lineWidth, an end arrowhead of size 1.0 (flag 0), coloured 0x00FF0000 with alpha kept. Figures belong
// to the geometry layer, which installs this; until then no figure is made.
using MVectorArrowShapeHook = MShape* (*)(const MPoint& start, const MPoint& end, int lineWidth);
void SetVectorArrowShapeHook(MVectorArrowShapeHook hook);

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

    // The two components evaluated with no letter; (0, 0) and false when either has no value.
    MVector GetNumericVector(bool* ok = nullptr) const;
    // A new figure owned by the caller (null while no geometry layer builds figures). With both points
    // at the origin the arrow points along the vector's value, scale x 1000 page units long.
    virtual MShape* CreateArrowShape(double scale, const MPoint& start, const MPoint& end, double width) const;

    DECLARE_SERIAL(MExpVector2D)

private:
    MPoint m_tip;
    MPoint m_tail;
};
