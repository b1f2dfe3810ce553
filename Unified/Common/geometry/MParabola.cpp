// MParabola: the parabola.
#include "MParabola.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MBezierFigure.h"
#include "MGeometryGraph.h"
#include "MSimpleBezierFigure.h"

#include "CArchive.h"
#include "NumberHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Treats a conic without an xy term as a parabola and derives its vertex, standard equation and
// graph from the coefficients A, D, C, E and F. A zero C with a non-zero A selects a vertical
// axis, and the methods that depend on the axis then exchange the roles of x and y for the other
// case. Exact expressions serve the vertex and the equation, while graphing and fitting turn them
// into doubles first. Methods that need the vertex test IsValid before they ask for it.
IMPLEMENT_SERIAL(MParabola, MConicSection, 1)

namespace {

const double NotANumber = std::numeric_limits<double>::quiet_NaN();

bool ParabolaFinite(double v)
{
    return std::isfinite(v);
}

} // namespace

void MParabola::Serialize(CArchive& ar)
{
    MConicSection::Serialize(ar);
    SerializeSchema(ar, 1);
}

bool MParabola::IsValid() const
{
    return GetA().IsNotEqual(MExpression(0)) || GetC().IsNotEqual(MExpression(0));
}

bool MParabola::IsVertical() const
{
    return GetC().IsEqual(MExpression(0)) && GetA().IsNotEqual(MExpression(0));
}

bool MParabola::OpensUp() const
{
    // The zero tests come first because E is the divisor below. False therefore covers a curve
    // that opens down as well as one with no usable leading factor. For x^2 - 4y = 0 the factor is
    // -1 / -4 = 1/4, so the curve opens up.
    if (GetA().IsEqual(MExpression(0)) || GetE().IsEqual(MExpression(0)))
        return false;
    double p = 0;
    return ConicValue(-GetA() / GetE(), p) && p > 0;
}

bool MParabola::OpensRight() const
{
    if (GetC().IsEqual(MExpression(0)) || GetD().IsEqual(MExpression(0)))
        return false;
    double q = 0;
    return ConicValue(-GetC() / GetD(), q) && q > 0;
}

double MParabola::YAt(double x) const
{
    double a = 0, d = 0, c = 0, e = 0, f = 0;
    if (!Coefficients(a, d, c, e, f))
        return NotANumber;
    // An e of 0 is not caught here and gives a result that is not finite, which is why GraphInto
    // checks its points.
    return -(a * x * x + d * x + f) / e;
}

double MParabola::XAt(double y) const
{
    double a = 0, d = 0, c = 0, e = 0, f = 0;
    if (!Coefficients(a, d, c, e, f))
        return NotANumber;
    return -(c * y * y + e * y + f) / d;
}

int32_t MParabola::CrossingsAtY(double t, double& x1, double& x2) const
{
    double a = 0, d = 0, c = 0, e = 0, f = 0;
    if (!IsValid() || !Coefficients(a, d, c, e, f))
        return 0;
    // Putting y = t leaves a x^2 + d x + (e t + f) = 0. The C term is dropped, so the roots hold
    // for a vertical axis only. For x^2 - 4y = 0 and t = 4 the equation is x^2 - 16 = 0, with
    // roots -4 and 4.
    return SolveQuadratic(x1, x2, a, d, e * t + f);
}

int32_t MParabola::CrossingsAtX(double t, double& y1, double& y2) const
{
    double a = 0, d = 0, c = 0, e = 0, f = 0;
    if (!IsValid() || !Coefficients(a, d, c, e, f))
        return 0;
    return SolveQuadratic(y1, y2, c, e, d * t + f);
}

MOrderedPair MParabola::GetVertex() const
{
    if (!IsValid())
        return MOrderedPair(MExpression(0), MExpression(0));
    const MExpression& A = GetA();
    const MExpression& D = GetD();
    const MExpression& C = GetC();
    const MExpression& E = GetE();
    const MExpression& F = GetF();
    MExpression h;
    MExpression k;
    // Both branches complete the square. For x^2 - 2x - 4y + 5 = 0, h = 2 / 2 = 1 and k = 5/4 + 4
    // / -16 = 1, so the vertex is (1, 1).
    if (IsVertical()) {
        h = -D / (MExpression(2) * A);
        k = -F / E + (D * D) / ((MExpression(4) * A) * E);
    } else {
        h = -F / D + (E * E) / ((MExpression(4) * D) * C);
        k = -E / (MExpression(2) * C);
    }
    h.Simplify(MSimplifyMode::Standard);
    k.Simplify(MSimplifyMode::Standard);
    return MOrderedPair(h, k);
}

bool MParabola::VertexValue(double& h, double& k) const
{
    const MOrderedPair v = GetVertex();
    // k is not evaluated when h fails, so callers may use the pair only after true.
    return ConicValue(v.GetX(), h) && ConicValue(v.GetY(), k);
}

MEquation MParabola::GetStandardForm() const
{
    if (!IsValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair vertex = GetVertex();
    const MExpression& h = vertex.GetX();
    const MExpression& k = vertex.GetY();
    const bool vertical = IsVertical();
    // The roles of x and y exchange for a horizontal axis.
    const MExpression& shift = vertical ? h : k;
    const MExpression& constant = vertical ? k : h;
    MExpression factor = vertical ? -GetA() / GetE() : -GetC() / GetD();
    factor.Simplify(MSimplifyMode::Standard);
    MExpression inner = MExpression(vertical ? "x" : "y") - shift;
    inner.Simplify(MSimplifyMode::Divided);
    MExpression right = inner ^ MExpression(2);
    if (factor.IsNotEqual(MExpression(1)))
        right = factor * right;
    // Only an unshifted square is simplified together with its factor; a shifted one stays a
    // squared binomial. The constant joins afterwards, so this step does not touch it.
    if (shift.IsEqual(MExpression(0))) {
        right.Simplify(MSimplifyMode::Divided);
        right.SeparateConstantDenominators(false);
    }
    if (constant.IsNotEqual(MExpression(0)))
        right = right + constant;
    return MEquation(MExpression(vertical ? "y" : "x"), right);
}

bool MParabola::FitsInSquare(int32_t halfWidth) const
{
    const double w = halfWidth;
    double h = 0;
    double k = 0;
    if (!IsValid() || !VertexValue(h, k))
        return false;
    // A vertex on the border still counts as inside.
    if (h > w || h < -w || k > w || k < -w)
        return false;
    double lead = 0;
    if (IsVertical()) {
        // With half width 10, vertex (1, 1) and p = 1/4, the side points are (-1, 2) and (3, 2)
        // and the curve fits. With p = 3 they lie at y = 13 and it does not.
        if (h + 2 > w || h - 2 < -w || !ConicValue(-GetA() / GetE(), lead))
            return false;
        // The curve passes through (h +- 2, k + 4p).
        return -w <= k + 4 * lead && k + 4 * lead <= w;
    }
    if (k + 2 > w || k - 2 < -w || !ConicValue(-GetC() / GetD(), lead))
        return false;
    return -w <= h + 4 * lead && h + 4 * lead <= w;
}

MGeometryElement* MParabola::GraphInto(MGeometryGraph* plane) const
{
    if (!plane || !IsValid())
        return nullptr;
    int32_t wx0 = 0, wx1 = 0, wy0 = 0, wy1 = 0;
    plane->GetWindow(wx0, wx1, wy0, wy1);
    const double xmin = wx0, xmax = wx1, ymin = wy0, ymax = wy1;
    double h = 0;
    double k = 0;
    if (!VertexValue(h, k) || h < xmin || h > xmax || k < ymin || k > ymax)
        return nullptr;

    const bool vertical = IsVertical();
    double r1 = 0;
    double r2 = 0;
    // The curve leaves through the edge it opens towards, unless it meets a side edge first; the
    // max and min below handle that case. In a window from -10 to 10, y = x^2 / 4 reaches the top
    // at about -6.32 and 6.32, while y = x^2 / 20 would reach it at about -14.1 and 14.1 and is
    // cut to -10 and 10.
    if (vertical)
        CrossingsAtY(OpensUp() ? ymax : ymin, r1, r2);
    else
        CrossingsAtX(OpensRight() ? xmax : xmin, r1, r2);
    SortPairReal(r1, r2);
    const double u = std::max(r1, vertical ? xmin : ymin);
    const double v = std::min(r2, vertical ? xmax : ymax);
    // These weights must match the 0.35 and 0.65 passed to the fit. The parameter runs evenly from
    // u to v and the other coordinate is quadratic in it, so a cubic through the four points at
    // those parameters follows the parabola itself.
    const double m1 = 0.65 * u + 0.35 * v;
    const double m2 = 0.35 * u + 0.65 * v;
    auto at = [&](double t) { return vertical ? MPoint(t, YAt(t)) : MPoint(XAt(t), t); };
    const MPoint p0 = at(u), p1 = at(m1), p2 = at(m2), p3 = at(v);
    for (const MPoint& p : {p0, p1, p2, p3}) {
        if (!ParabolaFinite(p.x) || !ParabolaFinite(p.y))
            return nullptr;
    }
    MPoint b0, b1, b2, b3;
    if (!FitCubicThroughTwoPoints(p0, p1, p2, p3, 0.35, 0.65, b0, b1, b2, b3))
        return nullptr;
    // The figure is allocated only after the last check that can fail, so no early return has to
    // delete it.
    auto* curve = new MBezierFigure("Parabola");
    curve->AddCubic(b0, b1, b2, b3);
    StyleOpenCurve(*plane, *curve);
    plane->Add(curve);
    return curve;
}

MGeometryGraph* MParabola::GraphAutoWindow(double size) const
{
    double h = 0;
    double k = 0;
    if (!IsValid() || !VertexValue(h, k))
        return nullptr;
    if (IsVertical()) {
        // Rounding down makes the left edge at least as far from the vertex as the right one, so
        // the height there covers both sides. Vertex (1, 1) with p = 1/4 gives xmin = -1 and y0 =
        // 2, hence a window of -1 to 3 by 0 to 3.
        const double xmin = std::floor(h - 2);
        const double y0 = YAt(xmin);
        if (OpensUp())
            return GraphRealWindow(xmin, h + 2, k - 1, std::ceil(y0) + 1, size);
        return GraphRealWindow(xmin, h + 2, std::floor(y0) - 1, k + 1, size);
    }
    // Here the upper edge is rounded outwards and is the farther one, so XAt(ymax) bounds the
    // curve's reach.
    const double ymax = std::ceil(k + 2);
    const double x0 = XAt(ymax);
    if (OpensRight())
        return GraphRealWindow(h - 1, std::ceil(x0) + 1, k - 2, ymax, size);
    return GraphRealWindow(std::floor(x0) - 1, h + 1, k - 2, ymax, size);
}
