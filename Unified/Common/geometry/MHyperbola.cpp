// MHyperbola: the hyperbola and the tracing of its branches.
#include "MHyperbola.h"

#include "GeometryArchive.h"
#include "GeometryUtilities.h"
#include "MBezierFigure.h"
#include "MGeometryGraph.h"

#include "CArchive.h"
#include "NumberHelpers.h"

#include <algorithm>
#include <cmath>

// Turns the conic A x^2 + C y^2 + D x + E y + F = 0 into the measurements and drawing of a
// hyperbola. The exact values build on one another: the two denominators come from the
// coefficients, the semi-axes and focal distance from the denominators, and the vertices from
// centre and semi-axis. Each is kept with a flag, so loading has to reset the flags. Drawing
// leaves the exact expressions for doubles: GraphInto clips the curve to the window, TraceBranch
// cuts each branch at its vertex, and Refine halves the two arcs until it emits cubic pieces.
IMPLEMENT_SERIAL(MHyperbola, MConicSection, 1)

namespace {

constexpr double HyperbolaTolerance = 1e-13;
// The level passed to Refine goes 2, 4, 8, 16, 32 and stops, which is four halvings: 16 pieces on
// each side of the vertex, 32 for a whole branch.
constexpr int32_t TraceDepth = 32;
// Refinement doubles the level from 2: this bounds the pieces of one arc whatever limit is asked for.
constexpr int32_t MaxDepth = 1 << 12;

MExpression HyperbolaSimplified(MExpression e)
{
    e.Simplify(MSimplifyMode::Standard);
    return e;
}

double Dot(const MVector& a, const MVector& b)
{
    return a.x * b.x + a.y * b.y;
}

// The tangent turned to point along the chord: the curve is traced the same way whatever the signs of
// the coefficients, which flip the tangent formula's direction.
MVector Along(const MVector& tangent, const MVector& chord)
{
    return Dot(tangent, chord) < 0 ? tangent.Negated() : tangent;
}

} // namespace

void MHyperbola::Serialize(CArchive& ar)
{
    // The base record goes first and the version after it; loading reads in this same order, so
    // changing it would break stored data.
    MConicSection::Serialize(ar);
    SerializeSchema(ar, 1);
    if (ar.IsLoading()) {
        // Only the flags are reset. The old expressions stay in place but are not returned,
        // because the getters recompute while a flag is 0. A newly added cached value needs its
        // flag reset here too.
        m_xSemiAxisComputed = m_xDenominatorComputed = m_ySemiAxisComputed = 0;
        m_yDenominatorComputed = m_focalDistanceComputed = m_centreComputed = 0;
    }
}

// ---------------------------------------------------------------- derived values

bool MHyperbola::IsValid() const
{
    if (GetA().IsEqual(MExpression(0)) || GetC().IsEqual(MExpression(0)))
        return false;
    if (ExpressionsSameSign(GetA(), GetC()))
        return false;
    double n = 0;
    // The stored x denominator is N / (4 A^2 C) up to sign, so it vanishes exactly when N does and
    // can stand in for it. N = 0 leaves no hyperbola but two lines crossing at the centre, as in
    // x^2 - y^2 = 0.
    if (m_xDenominatorComputed) {
        if (!ConicValue(m_xDenominator, n))
            return false;
    } else if (!ConicValue(Discriminant(), n)) {
        return false;
    }
    return !NearlyEqual(n, 0.0, HyperbolaTolerance);
}

// Completing the square gives (x-h)^2 / (N / (4 A^2 C)) + (y-k)^2 / (N / (4 A C^2)) = 1, so a
// positive first divisor means the curve opens sideways. The quotient is worked out here and not
// taken from GetXDenominator, which calls this method. False also covers an invalid conic or a
// value that does not evaluate, so it proves a vertical axis only after IsValid.
bool MHyperbola::IsTransverseHorizontal() const
{
    double v = 0;
    if (!IsValid() || !ConicValue(Discriminant() / (MExpression(4) * GetA() * GetA() * GetC()), v))
        return false;
    return v > 0;
}

MOrderedPair MHyperbola::GetConicCentre() const
{
    return ConicCentre(m_centre, m_centreComputed);
}

MExpression MHyperbola::GetXDenominator() const
{
    if (!m_xDenominatorComputed) {
        // For 9x^2 - 4y^2 - 36 = 0, N is -5184 and 4 A^2 C is -1296, giving 4. With a vertical
        // axis the quotient is negative and is negated, so a valid hyperbola has a positive
        // denominator here.
        MExpression x = Discriminant() / (MExpression(4) * GetA() * GetA() * GetC());
        if (!IsTransverseHorizontal())
            x = -x;
        m_xDenominator = HyperbolaSimplified(x);
        // The flag is set only once the value is stored: IsTransverseHorizontal above runs
        // IsValid, which reads m_xDenominator as soon as this flag is up.
        m_xDenominatorComputed = 1;
    }
    return m_xDenominator;
}

MExpression MHyperbola::GetYDenominator() const
{
    if (!m_yDenominatorComputed) {
        // A and C have opposite signs, so this quotient has the opposite sign to the x one and is
        // negated in the other case. In the example above it is -5184 / 576 = -9, stored as 9.
        MExpression y = Discriminant() / (MExpression(4) * GetA() * GetC() * GetC());
        if (IsTransverseHorizontal())
            y = -y;
        m_yDenominator = HyperbolaSimplified(y);
        m_yDenominatorComputed = 1;
    }
    return m_yDenominator;
}

MExpression MHyperbola::GetXSemiAxis() const
{
    if (!m_xSemiAxisComputed) {
        MExpression root;
        Root(root, MExpression(2), GetXDenominator());
        m_xSemiAxis = HyperbolaSimplified(root);
        m_xSemiAxisComputed = 1;
    }
    return m_xSemiAxis;
}

MExpression MHyperbola::GetYSemiAxis() const
{
    if (!m_ySemiAxisComputed) {
        MExpression root;
        Root(root, MExpression(2), GetYDenominator());
        m_ySemiAxis = HyperbolaSimplified(root);
        m_ySemiAxisComputed = 1;
    }
    return m_ySemiAxis;
}

MExpression MHyperbola::GetFocalDistance() const
{
    if (!m_focalDistanceComputed) {
        MExpression root;
        // For a hyperbola c^2 = a^2 + b^2, with a plus whichever way it opens: denominators 4 and
        // 9 give the square root of 13.
        Root(root, MExpression(2), GetXDenominator() + GetYDenominator());
        m_focalDistance = HyperbolaSimplified(root);
        m_focalDistanceComputed = 1;
    }
    return m_focalDistance;
}

void MHyperbola::GetVertices(MOrderedPair& first, MOrderedPair& second) const
{
    if (!IsValid())
        return;
    const MOrderedPair c = GetConicCentre();
    // The vertices lie on the transverse axis only, so one coordinate is the centre's and the
    // other moves by the semi-axis, with the plus side written first.
    if (IsTransverseHorizontal()) {
        const MExpression a = GetXSemiAxis();
        first = MOrderedPair(HyperbolaSimplified(c.GetX() + a), HyperbolaSimplified(c.GetY()));
        second = MOrderedPair(HyperbolaSimplified(c.GetX() - a), HyperbolaSimplified(c.GetY()));
    } else {
        const MExpression b = GetYSemiAxis();
        first = MOrderedPair(HyperbolaSimplified(c.GetX()), HyperbolaSimplified(c.GetY() + b));
        second = MOrderedPair(HyperbolaSimplified(c.GetX()), HyperbolaSimplified(c.GetY() - b));
    }
}

// Evaluation stops at the first value that fails, leaving the later outputs as the caller set
// them, so they may be used only after a true result.
bool MHyperbola::Sizes(double& h, double& k, double& a, double& b) const
{
    const MOrderedPair c = GetConicCentre();
    return ConicValue(c.GetX(), h) && ConicValue(c.GetY(), k) && ConicValue(GetXSemiAxis(), a) &&
           ConicValue(GetYSemiAxis(), b);
}

MEquation MHyperbola::GetStandardForm() const
{
    if (!IsValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair c = GetConicCentre();
    auto term = [](const MExpression& centre, const char* letter, const MExpression& denominator) {
        // The base is written as letter plus negated centre. A zero shift and a denominator of 1
        // are left out, so a centre at 0 gives x^2 and not (x + 0)^2.
        const MExpression shift = HyperbolaSimplified(-centre);
        const MExpression base = shift.IsEqual(MExpression(0)) ? MExpression(letter) : MExpression(letter) + shift;
        const MExpression part = base ^ MExpression(2);
        return denominator.IsEqual(MExpression(1)) ? part : part / denominator;
    };
    const MExpression x = term(c.GetX(), "x", GetXDenominator());
    const MExpression y = term(c.GetY(), "y", GetYDenominator());
    // The term of the transverse axis comes first, because it is the positive one when the right
    // side is 1.
    return MEquation(IsTransverseHorizontal() ? x - y : y - x, MExpression(1));
}

MExpression MHyperbola::GetEccentricity() const
{
    if (!IsValid())
        return MExpression(-1);
    return HyperbolaSimplified(GetFocalDistance() / (IsTransverseHorizontal() ? GetXSemiAxis() : GetYSemiAxis()));
}

void MHyperbola::GetSignature(int32_t& s1, int32_t& s2, int32_t& s3) const
{
    const MOrderedPair c = GetConicCentre();
    double x = 0, y = 0, h = 0, k = 0;
    if (!ConicValue(GetXDenominator(), x) || !ConicValue(GetYDenominator(), y) || !ConicValue(c.GetX(), h) ||
        !ConicValue(c.GetY(), k)) {
        s1 = s2 = s3 = 0;
        return;
    }
    // Denominators 4 and 9 give 10 * 9 + 10000 * 4 = 40090. All three numbers are 0 when a value
    // does not evaluate.
    s1 = RoundToInt(10 * y + 10000 * x);
    s2 = RoundToInt(10 * k + 1000 * h);
    s3 = IsTransverseHorizontal() ? 1 : 0;
}

bool MHyperbola::FitsInSquare(int32_t halfWidth) const
{
    const double w = halfWidth;
    double h = 0, k = 0, a = 0, b = 0;
    if (!Sizes(h, k, a, b))
        return false;
    // The comparisons are strict: with the centre at 0 and a = 8, a half width of 10 fails because
    // 8 + 2 is not below 10.
    return h - (a + 2) > -w && h + (a + 2) < w && k - (b + 2) > -w && k + (b + 2) < w;
}

MGeometryGraph* MHyperbola::GraphAutoWindow(double size) const
{
    double h = 0, k = 0, a = 0, b = 0;
    if (!IsValid() || !Sizes(h, k, a, b))
        return nullptr;
    // The margin of 3 beyond the semi-axes keeps both vertices inside the window, as GraphInto
    // demands. Centre (0, 0) with a = 2 and b = 3 asks for x from -5 to 5 and y from -6 to 6.
    return GraphRealWindow(h - (a + 3), h + (a + 3), k - (b + 3), k + (b + 3), size);
}

// ---------------------------------------------------------------- crossings and tangents

int32_t MHyperbola::CrossingsAtX(double t, double& y1, double& y2) const
{
    double a = 0, d = 0, c = 0, e = 0, f = 0;
    if (!Coefficients(a, d, c, e, f))
        return 0;
    // Fixing x = t leaves a quadratic in y whose constant term gathers everything that depends on
    // t. For 9x^2 - 4y^2 - 36 at t = 5 it is -4y^2 + 189 = 0, so y is about -6.87 and 6.87.
    return SolveQuadratic(y1, y2, c, e, a * t * t + d * t + f);
}

int32_t MHyperbola::CrossingsAtY(double t, double& x1, double& x2) const
{
    double a = 0, d = 0, c = 0, e = 0, f = 0;
    if (!Coefficients(a, d, c, e, f))
        return 0;
    return SolveQuadratic(x1, x2, a, d, c * t * t + e * t + f);
}

MVector MHyperbola::TangentAt(double x, double y) const
{
    double a = 0, d = 0, c = 0, e = 0, f = 0;
    if (!Coefficients(a, d, c, e, f))
        return MVector(0, 0);
    // This is the gradient (2 a x + d, 2 c y + e) turned by a right angle. Its length is
    // arbitrary, so Refine normalizes it before using it as a direction.
    return MVector(2 * c * y + e, -(2 * a * x + d));
}

// ---------------------------------------------------------------- drawing

bool MHyperbola::BranchPoint(double t, bool byY, int32_t selector, MPoint& point) const
{
    double r1 = 0;
    double r2 = 0;
    if ((byY ? CrossingsAtY(t, r1, r2) : CrossingsAtX(t, r1, r2)) < 1)
        return false;
    // Sorting makes the selector meaningful whatever order the solver returns the roots in: each
    // choice then stays on one branch, provided sideways curves are cut by y and upright ones by
    // x.
    SortPairReal(r1, r2);
    if (byY)
        point = MPoint(selector == 1 ? r1 : r2, t);
    else
        point = MPoint(t, selector == 1 ? r2 : r1);
    return std::isfinite(point.x) && std::isfinite(point.y);
}

MBezierFigure* MHyperbola::TraceBranchByY(double t1, double tv, double t3, int32_t selector,
                                          int32_t depthLimit) const
{
    return TraceBranch(true, t1, tv, t3, selector, depthLimit);
}

MBezierFigure* MHyperbola::TraceBranchByX(double t1, double tv, double t3, int32_t selector,
                                          int32_t depthLimit) const
{
    return TraceBranch(false, t1, tv, t3, selector, depthLimit);
}

MBezierFigure* MHyperbola::TraceBranch(bool byY, double t1, double tv, double t3, int32_t selector,
                                       int32_t depthLimit) const
{
    MPoint p1, pv, p3;
    // By y the points are found from t3 up, by x from t1 on; the chain starts at the first one found.
    if (!BranchPoint(t1, byY, selector, p1) || !BranchPoint(tv, byY, selector, pv) ||
        !BranchPoint(t3, byY, selector, p3))
        return nullptr;
    MPoint start = byY ? p3 : p1;
    MPoint end = byY ? p1 : p3;
    // As GraphInto calls it, the left branch runs bottom to top and the right one top to bottom;
    // the upper branch runs left to right and the lower one right to left.
    if (selector == 0)
        std::swap(start, end);
    const int32_t limit = std::min(depthLimit, MaxDepth);
    auto* figure = new MBezierFigure;
    const MVector tv1 = TangentAt(pv.x, pv.y);
    // Both arcs share the vertex and its tangent, so the chain passes through the vertex exactly
    // and without a corner. The arc from the start must be refined first, since pieces are
    // appended in order.
    Refine(byY, {start, TangentAt(start.x, start.y), pv, tv1}, *figure, 2, limit, selector);
    Refine(byY, {pv, tv1, end, TangentAt(end.x, end.y)}, *figure, 2, limit, selector);
    return figure;
}

void MHyperbola::Refine(bool byY, const Arc& arc, MBezierFigure& figure, int32_t level, int32_t depthLimit,
                        int32_t selector) const
{
    const MPoint& s = arc.start;
    const MPoint& q = arc.end;
    const double m = byY ? (s.y + q.y) / 2 : (s.x + q.x) / 2;
    MPoint middle;
    const bool found = BranchPoint(m, byY, selector, middle);
    // When the middle cannot be found, splitting stops at once and the arc becomes one straight
    // piece.
    if (found && level < depthLimit) {
        const MVector tm = TangentAt(middle.x, middle.y);
        Refine(byY, {s, arc.startTangent, middle, tm}, figure, level * 2, depthLimit, selector);
        Refine(byY, {middle, tm, q, arc.endTangent}, figure, level * 2, depthLimit, selector);
        return;
    }
    const MVector chord(s, q);
    // Handles along the tangents whose lengths put the piece's middle on the curve: 8 B(1/2) = 4S + 4Q +
    // 3 s us + 3 r uq.
    const MVector us = Along(arc.startTangent, chord).Normalized();
    const MVector uq = Along(arc.endTangent, chord).Negated().Normalized();
    double hs = 0;
    double hq = 0;
    MPoint c1;
    MPoint c2;
    const MVector rhs((8 * middle.x - 4 * s.x - 4 * q.x) / 3, (8 * middle.y - 4 * s.y - 4 * q.y) / 3);
    // A negative length would point a handle away from the other end and fold the piece back, so
    // it is refused like an unsolvable system, which parallel end tangents produce.
    if (found && Solve2x2(us, uq, rhs, hs, hq) && hs >= 0 && hq >= 0) {
        c1 = s.Plus(us.Times(hs));
        c2 = q.Plus(uq.Times(hq));
    } else {
        // No fit: a straight piece keeps the chain whole.
        c1 = s.Plus(chord.Times(1.0 / 3));
        c2 = s.Plus(chord.Times(2.0 / 3));
    }
    // Only the first piece states its start point; each later one continues from the previous end,
    // which is why the halves are visited in travel order.
    if (figure.GetPieceCount() == 0)
        figure.AddCubic(s, c1, c2, q);
    else
        figure.AddContinuation(c1, c2, q);
}

MGeometryElement* MHyperbola::GraphInto(MGeometryGraph* plane) const
{
    if (!plane || !IsValid())
        return nullptr;
    int32_t wx0 = 0, wx1 = 0, wy0 = 0, wy1 = 0;
    plane->GetWindow(wx0, wx1, wy0, wy1);
    const double xmin = wx0, xmax = wx1, ymin = wy0, ymax = wy1;
    MOrderedPair first;
    MOrderedPair second;
    GetVertices(first, second);
    MPoint v1, v2;
    if (!ConicValue(first.GetX(), v1.x) || !ConicValue(first.GetY(), v1.y) || !ConicValue(second.GetX(), v2.x) ||
        !ConicValue(second.GetY(), v2.y))
        return nullptr;
    for (const MPoint& v : {v1, v2}) {
        // Written as a negated conjunction so that a NaN coordinate is rejected too.
        if (!(xmin < v.x && v.x < xmax && ymin < v.y && v.y < ymax))
            return nullptr;
    }
    double yL1 = 0, yL2 = 0, yR1 = 0, yR2 = 0, xB1 = 0, xB2 = 0, xT1 = 0, xT2 = 0;
    if (CrossingsAtX(xmin, yL1, yL2) != 2 || CrossingsAtX(xmax, yR1, yR2) != 2 || CrossingsAtY(ymin, xB1, xB2) != 2 ||
        CrossingsAtY(ymax, xT1, xT2) != 2)
        return nullptr;
    // From here on suffix 1 is the smaller root and 2 the larger: yL1 is the lower crossing of the
    // left edge, xT2 the right one of the top edge.
    SortPairReal(yL1, yL2);
    SortPairReal(yR1, yR2);
    SortPairReal(xB1, xB2);
    SortPairReal(xT1, xT2);

    MBezierFigure* branches[2] = {nullptr, nullptr};
    if (IsTransverseHorizontal()) {
        // Each end is where the half branch leaves the window. In the window -5 to 5 by -6 to 6 of
        // the example, the left edge is met at y = 6.87, above the top, so the end is the top
        // crossing at x = -4.47.
        const MPoint leftUpper = yL2 <= ymax ? MPoint(xmin, yL2) : MPoint(xT1, ymax);
        const MPoint rightUpper = yR2 <= ymax ? MPoint(xmax, yR2) : MPoint(xT2, ymax);
        const MPoint leftLower = ymin <= yL1 ? MPoint(xmin, yL1) : MPoint(xB1, ymin);
        const MPoint rightLower = xB2 <= xmax ? MPoint(xB2, ymin) : MPoint(xmax, yR1);
        const MPoint& left = v1.x <= v2.x ? v1 : v2;
        const MPoint& right = v1.x <= v2.x ? v2 : v1;
        // Only the y values are handed on; BranchPoint finds x again from the curve. The upright
        // case below does the same with x.
        branches[0] = TraceBranchByY(leftUpper.y, left.y, leftLower.y, 1, TraceDepth);
        branches[1] = TraceBranchByY(rightUpper.y, right.y, rightLower.y, 0, TraceDepth);
    } else {
        const MPoint upperLeft = yL2 <= ymax ? MPoint(xmin, yL2) : MPoint(xT1, ymax);
        const MPoint lowerLeft = xmin <= xB1 ? MPoint(xB1, ymin) : MPoint(xmin, yL1);
        const MPoint upperRight = xT2 <= xmax ? MPoint(xT2, ymax) : MPoint(xmax, yR2);
        const MPoint lowerRight = xB2 <= xmax ? MPoint(xB2, ymin) : MPoint(xmax, yR1);
        const MPoint& upper = v1.y >= v2.y ? v1 : v2;
        const MPoint& lower = v1.y >= v2.y ? v2 : v1;
        branches[0] = TraceBranchByX(upperLeft.x, upper.x, upperRight.x, 1, TraceDepth);
        branches[1] = TraceBranchByX(lowerLeft.x, lower.x, lowerRight.x, 0, TraceDepth);
    }
    if (!branches[0] || !branches[1]) {
        // One branch may have been traced although the other failed; deleting the null one has no
        // effect.
        delete branches[0];
        delete branches[1];
        return nullptr;
    }
    auto* shape = new MShape;
    for (MBezierFigure* branch : branches) {
        StyleOpenCurve(*plane, *branch);
        shape->Add(branch);
    }
    plane->Add(shape);
    return shape;
}
