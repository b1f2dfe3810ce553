// MIntegrationDefiniteGenerator: the shared fields, rows, graphs and the numeric integral.
#include "MIntegrationDefiniteGenerator.h"

#include "MTopicFieldTable.h"

#include "FormatRoundedAnswer.h"

#include "MExpression.h"
#include "MIntegral.h"
#include "MMathObject.h"

#include <algorithm>
#include <cmath>

namespace integration_definite_generator {

struct Sampled
{
    const MExpression& f;
    char letter;
    bool ok = true;

    double At(double x)
    {
        double y = 0;
        if (!f.Evaluate(y, letter, x) || !std::isfinite(y))
            ok = false;
        return y;
    }
};

double Simpson(double a, double b, double fa, double fm, double fb)
{
    return (b - a) / 6.0 * (fa + 4.0 * fm + fb);
}

// Depth and the number of samples are bounded, so a wild integrand ends the walk.
bool Adaptive(Sampled& s, double a, double b, double fa, double fm, double fb, double whole, double tolerance,
              int depth, int& budget, double& out)
{
    const double m = 0.5 * (a + b);
    const double lm = s.At(0.5 * (a + m));
    const double rm = s.At(0.5 * (m + b));
    budget -= 2;
    if (!s.ok || budget < 0)
        return false;
    const double left = Simpson(a, m, fa, lm, fm);
    const double right = Simpson(m, b, fm, rm, fb);
    const double delta = left + right - whole;
    if (std::fabs(delta) <= 15.0 * tolerance) {
        out = left + right + delta / 15.0;
        return true;
    }
    if (depth <= 0)
        return false;
    double l = 0, r = 0;
    if (!Adaptive(s, a, m, fa, lm, fm, left, tolerance / 2, depth - 1, budget, l)
        || !Adaptive(s, m, b, fm, rm, fb, right, tolerance / 2, depth - 1, budget, r))
        return false;
    out = l + r;
    return true;
}

} // namespace integration_definite_generator

MIntegrationDefiniteGenerator::MIntegrationDefiniteGenerator(const MTopicFieldTable& table, int32_t kindCode)
    : MTopicGenerator(table, kindCode)
{
    m_blankGraphField = FieldNamed("blankGraph");
    m_functionGraphField = FieldNamed("functionGraph");
}

MTopicField MIntegrationDefiniteGenerator::BlankGraphField()
{
    return TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0);
}

MTopicField MIntegrationDefiniteGenerator::FunctionGraphField(const char* control)
{
    return TopicFlag("functionGraph", control, 0);
}

int MIntegrationDefiniteGenerator::FieldNamed(const char* name) const
{
    return m_settings.Table().Find(name);
}

int32_t MIntegrationDefiniteGenerator::Flag(int field) const
{
    return field >= 0 ? Options().Int(field) : 0;
}

MMathList MIntegrationDefiniteGenerator::ValueRow(const MExpression& value)
{
    return FormatRoundedAnswer(value, 1000, false);
}

MMathList MIntegrationDefiniteGenerator::DefiniteIntegralRow(const MExpression& integrand, const MExpression& x,
                                                             const MExpression& lower, const MExpression& upper)
{
    return MMathList(MMathObject(MExpression(MIntegral(integrand, x, lower, upper))));
}

bool MIntegrationDefiniteGenerator::QuadratureValue(const MExpression& f, char letter, double a, double b,
                                                    double& value)
{
    using namespace integration_definite_generator;
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    if (a == b) {
        value = 0;
        return true;
    }
    MExpression radians(f);
    radians.SetDisplayOption(AngleRadians);
    Sampled s{radians, letter};
    // Sixteen panels first, so that a narrow feature is not stepped over by the first Simpson rule.
    const int panels = 16;
    int budget = 200000;
    double total = 0;
    double magnitude = 0;
    const double h = (b - a) / panels;
    for (int i = 0; i < panels; ++i) {
        const double l = a + h * i, r = i + 1 == panels ? b : a + h * (i + 1);
        const double fl = s.At(l), fm = s.At(0.5 * (l + r)), fr = s.At(r);
        if (!s.ok)
            return false;
        magnitude = std::max({magnitude, std::fabs(fl), std::fabs(fm), std::fabs(fr)});
        const double whole = Simpson(l, r, fl, fm, fr);
        const double tolerance = 1e-12 * std::max(1.0, magnitude * std::fabs(b - a)) / panels;
        double piece = 0;
        if (!Adaptive(s, l, r, fl, fm, fr, whole, tolerance, 40, budget, piece))
            return false;
        total += piece;
    }
    value = total;
    return std::isfinite(value);
}

bool MIntegrationDefiniteGenerator::SameNumber(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

MGeometryGraph* MIntegrationDefiniteGenerator::AttachDrawing(MExpQuestion& question, MTopicGraph plane,
                                                             const std::function<void(MGeometryGraph&, bool)>& draw)
{
    plane.curveOnQuestion = DrawingOnQuestion();
    return AttachGraph(question, plane, draw);
}
