// KindsChecks: what the integrand kinds of the first fundamental theorem and the mean value theorem
// must be, read independently of their builder: the integral by adaptive quadrature (over the pieces
// for the split kinds, in radians), the window at the ends, no value missing on the interval, the
// pieces equal to the function on their sides, and the question's row inside its vertical list.
#pragma once

#include "DefiniteChecks.h"
#include "NumericChecks.h"

#include "MDefiniteIntegrandBuilder.h"

#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MSimplePolygon.h"
#include "MVerticalList.h"

#include <QtCore/QString>

#include <cmath>

namespace KindsChecks {

inline double ValueOf(const MExpression& e)
{
    double v = NAN;
    e.Evaluate(v, 0, 0);
    return v;
}

inline RealFunction InRadians(const MExpression& f)
{
    MExpression radians(f);
    radians.SetDisplayOption(AngleRadians);
    return FunctionOf(radians);
}

// The kind names in picker order, for row tags.
inline const char* KindName(int kind)
{
    static const char* const names[IntegrandKindCount] = {
        "quadratic", "cubic", "quartic", "quintic", "rational", "rational exponent", "trigonometric",
        "linear abs", "two linears", "linear and quadratic", "quadratic abs", "rational ln", "exponential",
        "rational exponent subs", "rational subs", "rational ln subs", "exponential subs", "inverse trig", "linear"};
    return names[kind];
}

// The integral of the work's integrand from a to b by quadrature: f itself split at the kinks for
// kinds 7 and 10, the pieces for kinds 8 and 9. Empty when it holds, else what is wrong.
inline QString IntegralFault(const MDefiniteIntegrand& w, double& integral)
{
    const double a = ValueOf(w.a), b = ValueOf(w.b), p = ValueOf(w.p), p2 = ValueOf(w.p2);
    integral = 0;
    auto add = [&](const MExpression& f, double from, double to) {
        double part = 0;
        if (from == to)
            return true;
        if (!AdaptiveIntegral(InRadians(f), from, to, part, 1e-11, 50))
            return false;
        integral += part;
        return true;
    };
    bool ok = true;
    if (w.Piecewise())
        ok = add(w.left, a, p) && add(w.right, p, b);
    else if (w.kind == IntegrandLinearAbs)
        ok = add(w.f, a, p) && add(w.f, p, b);
    else if (w.kind == IntegrandQuadraticAbs)
        ok = add(w.f, a, p) && add(w.f, p, p2) && add(w.f, p2, b);
    else
        ok = add(w.f, a, b);
    if (!ok)
        return "the integrand has no value somewhere on the interval";
    const double V = ValueOf(w.V);
    if (!(std::fabs(integral - V) <= 1e-8 * std::max(1.0, std::fabs(V))))
        return QString("V %1, quadrature %2").arg(V, 0, 'g', 15).arg(integral, 0, 'g', 15);
    return QString();
}

// The ends inside the window with the integrand's values there, a < b, no value missing on [a, b],
// the singular point at least 1 away, and the split kinds' pieces equal to f on their sides.
inline QString IntervalFault(const MDefiniteIntegrand& w)
{
    const double a = ValueOf(w.a), b = ValueOf(w.b);
    if (!(a < b) || std::fabs(a) >= 7.1 || std::fabs(b) >= 7.1)
        return QString("the interval [%1, %2]").arg(a).arg(b);
    const MExpression& atA = w.Piecewise() ? w.left : w.f;
    const MExpression& atB = w.Piecewise() ? w.right : w.f;
    double fa = 0, fb = 0;
    if (!InRadians(atA)(a, fa) || !InRadians(atB)(b, fb) || !(std::fabs(fa) < 7.1) || !(std::fabs(fb) < 7.1))
        return QString("f(a) %1, f(b) %2 outside the window").arg(fa).arg(fb);
    const RealFunction f = InRadians(w.f);
    for (int i = 0; i <= 400 && !w.Piecewise(); ++i) {
        double y = 0;
        const double t = a + (b - a) * i / 400;
        if (!f(t, y) || !std::isfinite(y))
            return QString("no value at %1").arg(t);
    }
    switch (w.kind) {
    case IntegrandRational:
    case IntegrandRationalLn:
    case IntegrandRationalSubs:
    case IntegrandRationalLnSubs: {
        const double k = ValueOf(w.k);
        if (!(k <= a - 1 + 1e-12 || k >= b + 1 - 1e-12))
            return QString("the singular point %1 is within 1 of [%2, %3]").arg(k).arg(a).arg(b);
        break;
    }
    default:
        break;
    }
    if (w.kind == IntegrandLinearAbs || w.kind == IntegrandQuadraticAbs) {
        const double p = ValueOf(w.p), p2 = ValueOf(w.p2);
        const RealFunction left = FunctionOf(w.left), right = FunctionOf(w.right);
        for (double t = a; t <= b; t += 0.125) {
            double y = 0, piece = 0;
            const bool middle = t > p && t < p2;
            const bool outer = t < p || t > p2;
            if (!middle && !outer)
                continue;
            const RealFunction& g = w.kind == IntegrandQuadraticAbs ? (middle ? right : left) : (t < p ? left : right);
            if (!f(t, y) || !g(t, piece) || std::fabs(y - piece) > 1e-9)
                return QString("a piece differs from f at %1").arg(t);
        }
    }
    return QString();
}

// The question's one row inside its vertical list.
inline const MMathList* QuestionRow(const MMathList& question)
{
    const MMathObject* item = question.GetCount() == 1 ? question.GetAt(0) : nullptr;
    if (!item || item->GetType() != MathObjectVerticalList)
        return nullptr;
    const auto* rows = static_cast<const MVerticalList*>(item->GetPrintable());
    return rows->GetRowCount() == 1 ? rows->GetRow(0) : nullptr;
}

// The shadings on a graph: its shapes made of filled polygons only.
inline int ShadingCount(const MGeometryGraph& graph)
{
    int count = 0;
    for (int i = 0; i < graph.GetCount(); ++i) {
        const auto* shape = dynamic_cast<const MShape*>(graph.GetAt(i));
        if (!shape || dynamic_cast<const MGeometryGraph*>(shape) || shape->GetCount() == 0)
            continue;
        bool polygons = true;
        for (int j = 0; j < shape->GetCount(); ++j)
            polygons = polygons && dynamic_cast<const MSimplePolygon*>(shape->GetAt(j)) != nullptr;
        count += polygons ? 1 : 0;
    }
    return count;
}

} // namespace KindsChecks
