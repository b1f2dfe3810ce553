// MImplicitCurve: the sign changes of F along lines of the window, narrowed by bisection; values and
// comparisons of expressions at them; the test for a bend.
#include "MImplicitCurve.h"

#include "ExpressionValues.h"
#include "NodeShapes.h"
#include "NumberHelpers.h"

#include <algorithm>
#include <cmath>

namespace implicit_curve {

constexpr double kHalf = 5;
// Lines each way and samples along a line; a crossing is narrowed to kNarrow of the window.
constexpr int kLines = 8;
constexpr int kSamples = 40;
constexpr int kNarrowings = 60;
constexpr double kNarrow = 1e-13;
constexpr size_t kMostPoints = 16;
// A value read at a point must stay within kSteadyShare of its size kOffCurve off the curve.
constexpr double kOffCurve = 1e-7;
constexpr double kSteadyShare = 1e-4;
// The step along the tangent that shows a bend, and the share of |grad F| times it that F must reach.
constexpr double kTangentStep = 0.05;
constexpr double kBendShare = 1e-6;
constexpr double kRelativeTolerance = 1e-6;

// A zero of g between a and b, where g has values of opposite signs, by regula falsi with the Illinois
// halving (a few steps where bisection takes forty); false when it does not settle on a zero.
template <class G>
bool Narrow(const G& g, double a, double fa, double b, double fb, double& zero)
{
    const double ends = std::max({1.0, std::fabs(fa), std::fabs(fb)});
    int kept = 0;
    for (int i = 0; i < kNarrowings; ++i) {
        double c = (a * fb - b * fa) / (fb - fa);
        if (!(c > std::min(a, b) && c < std::max(a, b)))
            c = 0.5 * (a + b);
        double fc = 0;
        if (!g(c, fc))
            return false;
        if (fc == 0 || std::fabs(b - a) <= kNarrow) {
            zero = c;
            // A change of sign across a pole is no zero.
            return std::fabs(fc) <= 1e-6 * ends;
        }
        if ((fc < 0) == (fb < 0)) {
            b = c;
            fb = fc;
            if (kept == -1)
                fa /= 2;
            kept = -1;
        } else {
            a = c;
            fa = fc;
            if (kept == 1)
                fb /= 2;
            kept = 1;
        }
    }
    return false;
}

// Nodes whose value is made of their children's values alone, so that a part without a letter has one
// value whatever the letter is.
bool ValuedByChildren(const MExpression& e)
{
    const int32_t type = e.GetNodeType();
    const bool plain = type == NodeSum || type == NodeProduct || type == NodeQuotient || type == NodePower
                       || type == NodeTerm || type == NodeAbs || type == NodeRoot || type == NodeLog
                       || type == NodeGreatestInteger || type == NodeFactorial || type == NodePermutations
                       || type == NodeCombinations || IsTrigOrInverseTrigNodeType(type);
    if (!plain)
        return false;
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        const MExpression* child = e.GetChild(i);
        if (!child || !ValuedByChildren(*child))
            return false;
    }
    return true;
}

// Each part of e without a letter becomes the number it evaluates to, where that number reads back to the
// very same bits: the line's samples then evaluate it once, not at every sample, and get the same values.
void FoldConstantParts(MExpression& e)
{
    if (e.GetNodeType() == NodeTerm || !ValuedByChildren(e))
        return;
    double value = 0;
    if (e.Evaluate(value, 0, 0)) {
        MExpression number(value);
        number.NormalizeTerms();
        double back = 0;
        if (number.Evaluate(back, 0, 0) && SameBits(back, value)) {
            e = std::move(number);
            return;
        }
    }
    for (int32_t i = 0; i < e.GetChildCount(); ++i)
        FoldConstantParts(*e.GetChild(i));
}

// e with x written as a number, for values at many points: substituted once, and from point to point only
// the numbers standing for x are changed. The tree is the one SubstituteVariable makes for each point, so
// the values are those of MImplicitCurve::ValueAt; where those numbers cannot be told from the rest of
// the tree, each point substitutes afresh.
class FixedX
{
public:
    explicit FixedX(const MExpression& e)
        : m_e(InRadians(e))
    {
        const MExpression marker(kMarker);
        if (CountLeaves(m_e, marker) != 0)
            return;
        const int uses = CountXTerms(m_e);
        MExpression substituted(m_e);
        substituted.SubstituteVariable('x', marker, 0);
        std::vector<MExpression*> places;
        FindLeaves(substituted, marker, places);
        if (int(places.size()) != uses)
            return;
        substituted.NormalizeTerms();
        m_fixed = std::move(substituted);
        m_places = std::move(places);
        m_reused = true;
    }

    // e at x, to be evaluated in y; valid until the next call.
    const MExpression& At(double x)
    {
        if (m_set && SameBits(x, m_x))
            return m_fixed;
        m_set = true;
        m_x = x;
        if (!m_reused) {
            m_fixed = m_e;
            m_fixed.SubstituteVariable('x', MExpression(x), 0);
            m_fixed.NormalizeTerms();
            return m_fixed;
        }
        MExpression number(x);
        number.NormalizeTerms();
        for (MExpression* place : m_places)
            *place = number;
        return m_fixed;
    }

    // The value at (x, y); false where it has no finite value.
    bool ValueAt(double x, double y, double& value)
    {
        value = 0;
        return At(x).Evaluate(value, 'y', y) && std::isfinite(value);
    }

private:
    // A number no equation or answer here holds.
    static constexpr double kMarker = 0.7071067811865476e-3;

    static int CountLeaves(const MExpression& e, const MExpression& leaf)
    {
        if (e.GetNodeType() == NodeTerm)
            return e.IsIdentical(leaf) ? 1 : 0;
        int n = 0;
        for (int32_t i = 0; i < e.GetChildCount(); ++i) {
            if (const MExpression* child = e.GetChild(i))
                n += CountLeaves(*child, leaf);
        }
        return n;
    }

    static void FindLeaves(const MExpression& e, const MExpression& leaf, std::vector<MExpression*>& found)
    {
        for (int32_t i = 0; i < e.GetChildCount(); ++i) {
            MExpression* child = e.GetChild(i);
            if (child && child->GetNodeType() == NodeTerm && child->IsIdentical(leaf))
                found.push_back(child);
            else if (child)
                FindLeaves(*child, leaf, found);
        }
    }

    // The leaves with x, in each of which SubstituteVariable puts one number for it.
    static int CountXTerms(const MExpression& e)
    {
        if (e.GetNodeType() == NodeTerm)
            return e.ContainsVariable('x') ? 1 : 0;
        int n = 0;
        for (int32_t i = 0; i < e.GetChildCount(); ++i) {
            if (const MExpression* child = e.GetChild(i))
                n += CountXTerms(*child);
        }
        return n;
    }

    MExpression m_e;
    MExpression m_fixed;
    std::vector<MExpression*> m_places;
    bool m_reused = false;
    bool m_set = false;
    double m_x = 0;
};

} // namespace implicit_curve

MImplicitCurve::MImplicitCurve(const MExpression& f, const MExpression& fx, const MExpression& fy)
    : m_f(InRadians(f))
    , m_fx(InRadians(fx))
    , m_fy(InRadians(fy))
{
    using namespace implicit_curve;
    for (int i = 0; i < kLines; ++i) {
        // Off the axes and the integers: x = 0 or y = 1 is special to many equations.
        const double at = -kHalf + 2 * kHalf * (i + 0.382) / kLines;
        ScanLine('x', at);
        ScanLine('y', at);
    }
    if (m_points.size() > kMostPoints) {
        std::vector<Point> spread;
        for (size_t i = 0; i < kMostPoints; ++i)
            spread.push_back(m_points[i * (m_points.size() - 1) / (kMostPoints - 1)]);
        m_points.swap(spread);
    }
    std::vector<Point> kept;
    FixedX partialX(m_fx), partialY(m_fy);
    for (Point p : m_points) {
        if (partialX.ValueAt(p.x, p.y, p.fx) && partialY.ValueAt(p.x, p.y, p.fy) && p.fy != 0)
            kept.push_back(p);
    }
    m_points.swap(kept);
}

void MImplicitCurve::ScanLine(char fixed, double at)
{
    using namespace implicit_curve;
    MExpression g(m_f);
    g.SubstituteVariable(fixed, MExpression(at), 0);
    // Normal terms, and the parts without the free letter as numbers: the samples evaluate the rest.
    g.NormalizeTerms();
    FoldConstantParts(g);
    const char free = fixed == 'x' ? 'y' : 'x';
    auto value = [&g, free](double t, double& v) { return g.Evaluate(v, free, t) && std::isfinite(v); };
    auto add = [&](double t) { m_points.push_back(fixed == 'x' ? Point{at, t, 0, 0} : Point{t, at, 0, 0}); };
    double a = -kHalf, fa = 0;
    bool hasA = value(a, fa);
    for (int k = 1; k <= kSamples; ++k) {
        const double b = -kHalf + 2 * kHalf * k / kSamples;
        double fb = 0, zero = 0;
        const bool hasB = value(b, fb);
        if (hasA && fa == 0)
            add(a);
        else if (hasA && hasB && fb != 0 && (fa < 0) != (fb < 0) && Narrow(value, a, fa, b, fb, zero))
            add(zero);
        a = b;
        fa = fb;
        hasA = hasB;
    }
}

bool MImplicitCurve::Bends() const
{
    using namespace implicit_curve;
    FixedX curve(m_f);
    for (const Point& p : m_points) {
        const double norm = std::hypot(p.fx, p.fy);
        // Along a line F stays 0; beside a bent stretch it grows as the square of the step.
        for (double side : {-1.0, 1.0}) {
            const double step = side * kTangentStep / norm;
            double f = 0;
            if (curve.ValueAt(p.x + step * p.fy, p.y - step * p.fx, f) && std::fabs(f) > kBendShare * kTangentStep * norm)
                return true;
        }
    }
    return false;
}

std::vector<double> MImplicitCurve::ValuesAt(const MExpression& e) const
{
    using namespace implicit_curve;
    std::vector<double> values;
    values.reserve(m_points.size());
    FixedX fixed(e);
    for (const Point& p : m_points) {
        // Moved off the point by a step in y, and by one in x: a value that cancels large terms moves
        // far in one of them at least.
        // The tree at p.x serves the first three values, then is moved to p.x + kOffCurve.
        const MExpression& along = fixed.At(p.x);
        double v = 0;
        bool steady = along.Evaluate(v, 'y', p.y) && std::isfinite(v);
        const double allowed = kSteadyShare * std::max(1.0, std::fabs(v));
        double moved[3] = {0, 0, 0};
        steady = steady && along.Evaluate(moved[0], 'y', p.y + kOffCurve) && along.Evaluate(moved[1], 'y', p.y - kOffCurve)
                 && fixed.At(p.x + kOffCurve).Evaluate(moved[2], 'y', p.y);
        for (double m : moved)
            steady = steady && std::fabs(m - v) <= allowed;
        values.push_back(steady ? v : NAN);
    }
    return values;
}

bool MImplicitCurve::ToldApart(const std::vector<double>& a, const std::vector<double>& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const double size = std::max({1.0, std::fabs(a[i]), std::fabs(b[i])});
        if (std::isfinite(a[i]) && std::isfinite(b[i]) && std::fabs(a[i] - b[i]) > implicit_curve::kRelativeTolerance * size)
            return true;
    }
    return false;
}

bool MImplicitCurve::ValueAt(const MExpression& e, double x, double y, double& value)
{
    MExpression copy = InRadians(e);
    copy.SubstituteVariable('x', MExpression(x), 0);
    value = 0;
    return copy.Evaluate(value, 'y', y) && std::isfinite(value);
}
