// MDiffAppMVTGenerator: the record, the directions, the functions and the intervals of the Mean Value
// Theorem.
#include "MDiffAppMVTGenerator.h"

#include "MDiffAppMVTOptions.h"
#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "PolynomialOfDegree.h"

#include "ExpressionValues.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

// Draws Mean Value Theorem problems for the shared base class, which runs the steps and works out
// the values of c. BuildProblem fills f and, for the rational and rational exponent kinds, the
// special point, side code and failure. ChooseInterval then places [a, b] from those fields, so it
// must run second; for polynomials it needs the derivative that the base takes in between.
IMPLEMENT_SERIAL(MDiffAppMVTGenerator, CObject, 1)

namespace mvt_generator {

// A number cut toward zero; false for a value that is not a finite number of sane size.
bool TruncatedValue(const MExpression& e, int& out)
{
    double v = 0;
    if (!NumberOfInRadiansIfTrig(e, v) || v < -1e6 || v > 1e6)
        return false;
    // Values beyond a million either way were turned away above, since casting a double too large
    // for int is undefined. 2.9 becomes 2 and -2.9 becomes -2.
    out = int(v);
    return true;
}

} // namespace mvt_generator

const MTopicFieldTable& MDiffAppMVTGenerator::Fields()
{
    static const MTopicFieldTable table = MeanValueFields("MDiffAppMVTGenerator", false, "IDC_CHECK_CHAIN");
    return table;
}

const char* MDiffAppMVTGenerator::TitleText()
{
    return "Applications of Differentiation - Mean Value Theorem";
}

MDiffAppMVTGenerator::MDiffAppMVTGenerator()
    : MDiffAppMeanValueGenerator(Fields(), 628, TitleText(), false)
{
    AttachTopicOptions(new MDiffAppMVTOptions(MainWindowForDialogs()));
}

CString MDiffAppMVTGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString directions = m_directions;
    if (o.Int(ProblemKindField) == 0)
        directions = "For each problem, find the values of [c] that satisfy the Mean Value Theorem.";
    else if (o.Int(ProblemKindField) == 1)
        directions = "For each problem, determine if the Mean Value Theorem can be applied.  If it can, find all "
                     "values of [c] that satisfy the theorem.  If it cannot, explain why not.";
    // With the curve drawn on the question's plane the graph is no longer blank, so the sentence
    // is left out.
    if (o.Int(BlankGraphField) && !o.Int(FunctionGraphField))
        directions += BlankGraphSentence();
    return ApplyDirections(directions, TitleText());
}

void MDiffAppMVTGenerator::BuildRational(MeanValueProblem& p) const
{
    const MExpression& x = m_variable;
    MExpression d;
    if (PercentChance(50)) {
        const int q = RandomInt(2, 4);
        // A multiple of q makes the pole -t/q a whole number: q = 3 and t = -6 put it at 2.
        const int t = q * RandomInt(-2, 2, true);
        p.f = (x ^ MExpression(2)) / (MExpression(q) * x + MExpression(t));
        d = MExpression(-t) / MExpression(q);
    } else {
        const int q = RandomInt(1, 3);
        const int t = RandomInt(2, 4);
        p.f = ((x ^ MExpression(2)) - MExpression(q * q)) / (MExpression(t) * x);
        d = MExpression(0);
    }
    d = Simplified(d);
    // The special point stands one unit from the pole d, left of it with side code 1 and right of
    // it with 2. ChooseInterval runs away from the pole when the theorem applies and across it
    // when continuity is to fail.
    if (PercentChance(50)) {
        p.specialPoint = d - MExpression(1);
        p.sideCode = 1;
    } else {
        p.specialPoint = d + MExpression(1);
        p.sideCode = 2;
    }
    p.failure = ExplainMode() && PercentChance(25) ? MeanValueProblem::NotContinuous : MeanValueProblem::Applies;
    p.specialPoint = Simplified(p.specialPoint);
    if (PercentChance(50))
        p.f = -p.f;
    p.f = Simplified(p.f);
}

void MDiffAppMVTGenerator::BuildRationalExponent(MeanValueProblem& p) const
{
    const MExpression& x = m_variable;
    if (!PercentChance(50) || ExplainMode()) {
        const int k = RandomInt(1, 7);
        const int r = RandomInt(-6, 6, true);
        // k·x + k·r is zero at -r for any k, so the cusp is at a whole number: k = 3, r = 2 gives
        // (3x + 6)^(2/3) with its cusp at -2.
        p.specialPoint = MExpression(-r);
        p.f = (MExpression(k) * x + MExpression(k * r)) ^ (MExpression(2) / MExpression(3));
        p.failure = ExplainMode() && PercentChance(25) ? MeanValueProblem::NotDifferentiable : MeanValueProblem::Applies;
        // The curve exists on both sides of the cusp, so 0 lets ChooseInterval pick the side by
        // chance.
        p.sideCode = 0;
    } else {
        const int k = RandomInt(-7, 7, true);
        // The root exists right of -t/k for positive k and left of it for negative k. The side
        // code keeps the question's interval and the shifted chords inside that domain.
        p.sideCode = k > 0 ? 2 : 1;
        const int r = RandomInt(-6, 6, true);
        const int t = std::abs(k * r);
        p.specialPoint = Simplified(MExpression(-t) / MExpression(k));
        p.f = (MExpression(k) * x + MExpression(t)) ^ (MExpression(1) / MExpression(2));
        p.failure = MeanValueProblem::Applies;
    }
    if (PercentChance(50))
        p.f = -p.f;
}

bool MDiffAppMVTGenerator::BuildProblem(MeanValueProblem& p)
{
    switch (p.family) {
    case CubicFamily:
        return RandomPolynomialOfDegree(3, m_variable, p.f, 0, 0, 0);
    case RationalFamily:
        BuildRational(p);
        return true;
    case RationalExponentFamily:
        BuildRationalExponent(p);
        return true;
    default:
        // Also reached by a family without a case above; writing the family back keeps
        // ChooseInterval in step with the f drawn here.
        p.family = QuadraticFamily;
        return RandomPolynomialOfDegree(2, m_variable, p.f, 0, 0, 0);
    }
}

bool MDiffAppMVTGenerator::ChooseInterval(MeanValueProblem& p)
{
    const bool polynomial = p.family == QuadraticFamily || p.family == CubicFamily;
    int first = 0, last = 0;
    if (polynomial) {
        if (!FindCriticalPoints(p.f, LastDerivative(), p.criticalValues, 0))
            return false;
        // Sorted so that the first and last entries are the smallest and largest critical values,
        // near which an end is placed.
        p.criticalValues.Sort();
        MExpression c;
        if (p.criticalValues.GetValue(0, c) && !mvt_generator::TruncatedValue(c, first))
            return false;
        if (p.criticalValues.GetValue(p.criticalValues.GetCount() - 1, c) && !mvt_generator::TruncatedValue(c, last))
            return false;
    }
    const MExpression& s = p.specialPoint;
    // The function stays; only the offsets are drawn again until both ends fit the window.
    for (int draw = 0; draw < RedrawBound(); ++draw) {
        const MExpression k(RandomInt(2, 5));
        MExpression a, b;
        if (polynomial) {
            if (PercentChance(50)) {
                a = MExpression(first - RandomInt(-3, 3));
                b = a + MExpression(RandomInt(2, 6));
            } else {
                b = MExpression(last + RandomInt(-3, 3));
                a = b - MExpression(RandomInt(2, 6));
            }
        } else if (p.family == RationalExponentFamily && p.failure == MeanValueProblem::NotDifferentiable) {
            // The cusp falls strictly inside, one unit from one end and k from the other: s = -2
            // and k = 3 give [-3, 1] or [-5, -1].
            if (PercentChance(50)) {
                a = s - MExpression(1);
                b = s + k;
            } else {
                a = s - k;
                b = s + MExpression(1);
            }
        } else if (p.failure == MeanValueProblem::NotContinuous) {
            // A pole at 0 with side code 2 has s = 1; k = 3 gives [-2, 1], which contains the
            // pole.
            if (p.sideCode == 2) {
                a = s - k;
                b = s;
            } else {
                a = s;
                b = s + k;
            }
        } else if (p.sideCode == 2 || (p.sideCode == 0 && PercentChance(50))) {
            // The cusp may be an end, as the theorem needs differentiability only inside the
            // interval.
            a = s;
            b = s + k;
        } else {
            a = s - k;
            b = s;
        }
        p.a = Simplified(a);
        p.b = Simplified(b);
        if (PointFitsWindow(p.f, p.b, 0) && PointFitsWindow(p.f, p.a, 0))
            return true;
    }
    WarnExhausted("the interval");
    return false;
}
