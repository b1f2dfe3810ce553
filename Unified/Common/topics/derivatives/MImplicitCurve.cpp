// MImplicitCurve: the sign changes of F along lines of the window, narrowed by bisection; values and
// comparisons of expressions at them; the test for a bend.
#include "MImplicitCurve.h"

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

MExpression InRadians(const MExpression& e)
{
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    return copy;
}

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

} // namespace implicit_curve

MImplicitCurve::MImplicitCurve(const MExpression& f, const MExpression& fx, const MExpression& fy)
    : m_f(implicit_curve::InRadians(f))
    , m_fx(implicit_curve::InRadians(fx))
    , m_fy(implicit_curve::InRadians(fy))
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
    for (Point p : m_points) {
        if (ValueAt(m_fx, p.x, p.y, p.fx) && ValueAt(m_fy, p.x, p.y, p.fy) && p.fy != 0)
            kept.push_back(p);
    }
    m_points.swap(kept);
}

void MImplicitCurve::ScanLine(char fixed, double at)
{
    using namespace implicit_curve;
    MExpression g(m_f);
    g.SubstituteVariable(fixed, MExpression(at), 0);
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
    for (const Point& p : m_points) {
        const double norm = std::hypot(p.fx, p.fy);
        // Along a line F stays 0; beside a bent stretch it grows as the square of the step.
        for (double side : {-1.0, 1.0}) {
            const double step = side * kTangentStep / norm;
            double f = 0;
            if (ValueAt(m_f, p.x + step * p.fy, p.y - step * p.fx, f) && std::fabs(f) > kBendShare * kTangentStep * norm)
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
    for (const Point& p : m_points) {
        // Moved off the point by a step in y, and by one in x: a value that cancels large terms moves
        // far in one of them at least.
        MExpression along(e), beside(e);
        along.SetDisplayOption(AngleRadians);
        beside.SetDisplayOption(AngleRadians);
        along.SubstituteVariable('x', MExpression(p.x), 0);
        beside.SubstituteVariable('x', MExpression(p.x + kOffCurve), 0);
        double v = 0;
        bool steady = along.Evaluate(v, 'y', p.y) && std::isfinite(v);
        const double allowed = kSteadyShare * std::max(1.0, std::fabs(v));
        double moved[3] = {0, 0, 0};
        steady = steady && along.Evaluate(moved[0], 'y', p.y + kOffCurve) && along.Evaluate(moved[1], 'y', p.y - kOffCurve)
                 && beside.Evaluate(moved[2], 'y', p.y);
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
    MExpression copy(e);
    copy.SetDisplayOption(AngleRadians);
    copy.SubstituteVariable('x', MExpression(x), 0);
    value = 0;
    return copy.Evaluate(value, 'y', y) && std::isfinite(value);
}
