// MExpVector2D: a two-dimensional component vector with its numeric tip and tail.
#include "MExpVector2D.h"

#include "MExpression.h"
#include "MVector.h"

#include "CRuntimeClass.h"

#include <cmath>

// Keeps a plane vector as two component expressions with numeric end points beside them. The
// constructor from two expressions works out the tip once, while GetNumericVector evaluates the
// components again at each call. CreateArrowShape passes the start, the end and the line width to
// a hook shared by the whole program, which has to be installed before figures can be made.
IMPLEMENT_SERIAL(MExpVector2D, CObject, 1)

namespace {

MVectorArrowShapeHook g_arrowShapeHook = nullptr;

} // namespace

void SetVectorArrowShapeHook(MVectorArrowShapeHook hook)
{
    g_arrowShapeHook = hook;
}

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
    // Setting x back keeps the tip at 0 whatever a failed Evaluate left in it.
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

MVector MExpVector2D::GetNumericVector(bool* ok) const
{
    double x = 0;
    double y = 0;
    const MExpression* a = m_components.At(1, 1);
    const MExpression* b = m_components.At(2, 1);
    // Evaluation stops at the first failure, so x may be set while y is not; the result therefore
    // depends on both.
    const bool both = a && b && a->Evaluate(x, 0, 0.0) && b->Evaluate(y, 0, 0.0);
    if (ok)
        *ok = both;
    return both ? MVector(x, y) : MVector(0, 0);
}

MShape* MExpVector2D::CreateArrowShape(double scale, const MPoint& start, const MPoint& end, double width) const
{
    if (!g_arrowShapeHook)
        return nullptr;
    const MPoint origin(0, 0);
    MVector direction(start, end);
    // With scale 2 the value (3, 4) becomes (0.6, 0.8) and then (1200, 1600), which is 2000 long.
    if (start.IsEqual(origin) && end.IsEqual(origin))
        direction = GetNumericVector().Normalized().Times(scale * 1000.0);
    const double lineWidth = width * 10.0;
    // Out-of-range widths (and NaN) cannot become an int: they are clamped.
    const int lineWidthInt = std::isfinite(lineWidth) ? int(std::fmax(-1e9, std::fmin(1e9, lineWidth))) : 0;
    // The end is rebuilt from start and direction, so both cases share this call.
    return g_arrowShapeHook(start, MPoint(start, direction), lineWidthInt);
}
