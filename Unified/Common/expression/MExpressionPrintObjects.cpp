// MExpression: the nodes that hold a matrix, summation, evaluation, integral or vector, drawn by the object.
#include "MExpression.h"

#include "MEvaluation.h"
#include "MExpVector2D.h"
#include "MExpVector3D.h"
#include "MIntegral.h"
#include "MMatrix.h"
#include "MSummation.h"
#include "MVectorVar.h"
#include "MathFonts.h"

#include <QtGui/QFont>

namespace {

// The held classes' print-with-font operations are found by name and argument form (font by reference or by
// pointer), so that each class is drawn here as soon as it declares one; until then its node measures empty.
template <int N>
struct Rank : Rank<N - 1>
{
};
// Ends the inheritance chain. A Rank<4> argument converts to each lower rank, and overload
// resolution prefers the nearest one, so the highest Forward that compiles is chosen.
template <>
struct Rank<0>
{
};

// The trailing return type is the test: if T has no such call, or its result does not convert to
// MPrintExtent, this overload drops out instead of causing an error. PrintWithFont is preferred to
// PrintInFont, and a font by reference to one by pointer.
template <typename T>
auto Forward(T& o, QPainter* p, MPenPosition* pen, QFont* f, int m, Rank<4>)
    -> decltype(MPrintExtent(o.PrintWithFont(p, pen, *f, MPrintFlags::Measure(m))))
{
    return o.PrintWithFont(p, pen, *f, MPrintFlags::Measure(m));
}

template <typename T>
auto Forward(T& o, QPainter* p, MPenPosition* pen, QFont* f, int m, Rank<3>)
    -> decltype(MPrintExtent(o.PrintWithFont(p, pen, f, MPrintFlags::Measure(m))))
{
    return o.PrintWithFont(p, pen, f, MPrintFlags::Measure(m));
}

template <typename T>
auto Forward(T& o, QPainter* p, MPenPosition* pen, QFont* f, int m, Rank<2>)
    -> decltype(MPrintExtent(o.PrintInFont(p, pen, *f, MPrintFlags::Measure(m))))
{
    return o.PrintInFont(p, pen, *f, MPrintFlags::Measure(m));
}

template <typename T>
auto Forward(T& o, QPainter* p, MPenPosition* pen, QFont* f, int m, Rank<1>)
    -> decltype(MPrintExtent(o.PrintInFont(p, pen, f, MPrintFlags::Measure(m))))
{
    return o.PrintInFont(p, pen, f, MPrintFlags::Measure(m));
}

// Accepts every T, so a held class whose method is renamed or changes its arguments still compiles
// but prints nothing. The headers of the held classes must stay included for the same reason: an
// incomplete type fails all four tests.
template <typename T>
MPrintExtent Forward(T&, QPainter*, MPenPosition*, QFont*, int, Rank<0>)
{
    return MPrintExtent();
}

// Works on a copy of the font, because Forward passes a non-const QFont that a held class may take
// as such, while the caller's font is const. A null object measures empty and a null font becomes
// the default one.
template <typename T>
MPrintExtent PrintHeld(T* object, QPainter* painter, MPenPosition* pen, const QFont* font, int measureOnly)
{
    if (!object)
        return MPrintExtent();
    QFont copy(font ? *font : *DefaultMathFont());
    return Forward(*object, painter, pen, &copy, measureOnly, Rank<4>());
}

} // namespace

// Of the flags, only measureOnly reaches the object; requests for parentheses or an omitted sign
// are not passed on. The same holds for the methods below.
MPrintExtent MExpression::PrintMatrixObject(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    return m_type == NodeMatrix ? PrintHeld(m_matrix, painter, pen, font, flags.measureOnly) : MPrintExtent();
}

MPrintExtent MExpression::PrintSummationObject(QPainter* painter, MPenPosition* pen, const QFont* font,
                                               MPrintFlags flags)
{
    return m_type == NodeSummation ? PrintHeld(m_summation, painter, pen, font, flags.measureOnly) : MPrintExtent();
}

MPrintExtent MExpression::PrintEvaluationObject(QPainter* painter, MPenPosition* pen, const QFont* font,
                                                MPrintFlags flags)
{
    return m_type == NodeEvaluation ? PrintHeld(m_evaluation, painter, pen, font, flags.measureOnly) : MPrintExtent();
}

MPrintExtent MExpression::PrintIntegralObject(QPainter* painter, MPenPosition* pen, const QFont* font,
                                              MPrintFlags flags)
{
    return m_type == NodeIntegral ? PrintHeld(m_integral, painter, pen, font, flags.measureOnly) : MPrintExtent();
}

MPrintExtent MExpression::PrintVectorVarObject(QPainter* painter, MPenPosition* pen, const QFont* font,
                                               MPrintFlags flags)
{
    return m_type == NodeVectorVar ? PrintHeld(m_vectorVar, painter, pen, font, flags.measureOnly) : MPrintExtent();
}

// Serves two node types, each with its own member, so the type decides which pointer is used.
MPrintExtent MExpression::PrintVectorObject(QPainter* painter, MPenPosition* pen, const QFont* font, MPrintFlags flags)
{
    if (m_type == NodeVector2D)
        return PrintHeld(m_vector2D, painter, pen, font, flags.measureOnly);
    if (m_type == NodeVector3D)
        return PrintHeld(m_vector3D, painter, pen, font, flags.measureOnly);
    return MPrintExtent();
}
