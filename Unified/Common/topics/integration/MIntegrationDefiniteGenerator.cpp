// MIntegrationDefiniteGenerator: the shared fields, rows, graphs, the numeric integral, and the end and the
// wrong values of a question on an integrand.
#include "MIntegrationDefiniteGenerator.h"

#include "MDefiniteIntegrandBuilder.h"
#include "MTopicFieldTable.h"

#include "FormatRoundedAnswer.h"

#include "MExpression.h"
#include "MIntegral.h"
#include "MMathObject.h"
#include "RandomNumbers.h"
#include "WholeNumberLogs.h"

#include <algorithm>
#include <cmath>

namespace integration_definite_generator {

// The eight-point Gauss-Legendre rule on [-1, 1]: exact for polynomials up to degree 15.
const double Nodes[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
// Weights[k] serves both nodes +Nodes[k] and -Nodes[k], so the table holds one half of the
// symmetric rule. The four weights add up to 1, both sides together to 2, the length of [-1, 1].
const double Weights[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};

// The rule on each of the panels of [a, b]; false where f has no finite value. The largest |f| seen
// goes into magnitude.
bool Composite(const MExpression& f, char letter, double a, double b, int panels, double& sum, double& magnitude)
{
    // With b below a, h and half are negative, so the sum takes the sign of the reversed integral
    // without a special case.
    const double h = (b - a) / panels;
    sum = 0;
    for (int i = 0; i < panels; ++i) {
        const double mid = a + h * (i + 0.5), half = h / 2;
        for (int k = 0; k < 4; ++k) {
            for (double side : {-1.0, 1.0}) {
                double y = 0;
                // The nodes lie strictly inside a panel, so f is not sampled at a or b themselves.
                if (!f.Evaluate(y, letter, mid + side * half * Nodes[k]) || !std::isfinite(y))
                    return false;
                // Unlike sum, magnitude is not reset here: it keeps the largest |f| over all the
                // calls that share the variable.
                magnitude = std::max(magnitude, std::fabs(y));
                sum += Weights[k] * half * y;
            }
        }
    }
    // Finite values can still overflow when added, so the total is tested too.
    return std::isfinite(sum);
}

} // namespace integration_definite_generator

// The two graph fields are looked up by name because each topic brings its own table, where they
// may stand at different positions.
MIntegrationDefiniteGenerator::MIntegrationDefiniteGenerator(const MTopicFieldTable& table, int32_t kindCode,
                                                             const char* title)
    : MTopicGenerator(table, kindCode, title)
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

MMathList MIntegrationDefiniteGenerator::ValueRow(const MExpression& value)
{
    return FormatRoundedAnswer(value, 1000, false);
}

MMathList MIntegrationDefiniteGenerator::DefiniteIntegralRow(const MExpression& integrand, const MExpression& x,
                                                             const MExpression& lower, const MExpression& upper)
{
    return MMathList(MMathObject(MExpression(MIntegral(integrand, x, lower, upper))));
}

// Compares each rule with the one on half as many panels and returns the finer one once they
// agree. The value is written only on success, so a caller must not read it after false.
bool MIntegrationDefiniteGenerator::QuadratureValue(const MExpression& f, char letter, double a, double b,
                                                    double& value)
{
    using namespace integration_definite_generator;
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    // Equal limits give 0 without looking at f, even where f has no value at that point.
    if (a == b) {
        value = 0;
        return true;
    }
    // The angle option is set on a copy, so the caller's expression keeps its own.
    MExpression radians(f);
    radians.SetDisplayOption(AngleRadians);
    // The panels double until two rules agree; at most 8 * 8176 values of f.
    double magnitude = 0, previous = 0;
    if (!Composite(radians, letter, a, b, 16, previous, magnitude))
        return false;
    for (int panels = 32; panels <= 4096; panels *= 2) {
        double current = 0;
        if (!Composite(radians, letter, a, b, panels, current, magnitude))
            return false;
        // With max|f| = 50 on an interval of length 3 the tolerance is 1.5e-10. The floor of 1
        // keeps it from shrinking below 1e-12 for small integrals, where rounding would prevent
        // agreement.
        if (std::fabs(current - previous) <= 1e-12 * std::max(1.0, magnitude * std::fabs(b - a))) {
            value = current;
            return true;
        }
        previous = current;
    }
    return false;
}

bool MIntegrationDefiniteGenerator::SameNumber(double a, double b)
{
    // The floor of 1 makes the test absolute near zero: 0 and 5e-10 are the same number. At 1000
    // the allowed difference grows to 1e-6.
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

MGeometryGraph* MIntegrationDefiniteGenerator::AttachDrawing(MExpQuestion& question, MTopicGraph plane,
                                                             const std::function<void(MGeometryGraph&, bool)>& draw)
{
    // The plane is passed by value, so this setting does not reach the caller's copy.
    plane.curveOnQuestion = DrawingOnQuestion();
    return AttachGraph(question, plane, draw);
}

void MIntegrationDefiniteGenerator::FinishIntegrandDraft(MExpQuestion& question, MTopicDraft& draft,
                                                         const MDefiniteIntegrand& w, const CString& letter)
{
    // The limits are hashed beside the integrand, so the same integrand over another interval is
    // meant to count as a different question.
    draft.signature[0] = w.Piecewise() ? w.left.HashCode() : w.F.HashCode();
    draft.signature[1] = w.Piecewise() ? w.right.HashCode() : w.f.HashCode();
    draft.signature[2] = w.a.HashCode();
    draft.signature[3] = w.b.HashCode();
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Hash;
    if (HasGraph()) {
        AttachDrawing(question, MDefiniteIntegrandBuilder::Plane(w, letter),
                      [&](MGeometryGraph& graph, bool answerColours) {
                          MDefiniteIntegrandBuilder::Draw(graph, w, answerColours);
                      });
    }
}

bool MIntegrationDefiniteGenerator::WrongValue(int counter, const MExpression& right, double rightValue,
                                               int keepNonNegative, MExpression& wrong, double& value)
{
    if (counter > 25 || std::fabs(rightValue) < 1e-12) {
        // This pool has just ten values, the halves and wholes ±1/2, ±1, ±3/2, ±2 and ±3, so
        // repeats are likely over several attempts; TakeChoiceValue can filter them.
        wrong = MExpression(RandomInt(-3, 3, true));
        if (PercentChance(50))
            wrong = wrong / MExpression(2);
    } else {
        wrong = right;
        wrong.PerturbConstants(10, 40, keepNonNegative, 1);
    }
    wrong.Simplify(MSimplifyMode::PositiveExponentsCombined);
    // A perturbed ln 3 − ln 2 may read ln 12 − ln 2: written as tidily as the right value, ln 6.
    if (CombineWholeNumberLogs(wrong))
        wrong.Simplify(MSimplifyMode::PositiveExponentsCombined);
    // Starts at 0 for a wrong value that cannot be evaluated, so the number means something only
    // when the result is true.
    value = 0;
    return wrong.IsValid() && wrong.Evaluate(value, 0, 0) && std::isfinite(value) && !SameNumber(value, rightValue);
}

void MIntegrationDefiniteGenerator::StartChoiceValues(double answer)
{
    // Replaces the whole list, so values of the previous question are dropped. Call it before the
    // first TakeChoiceValue of a question.
    m_choiceValues.assign(1, answer);
}

bool MIntegrationDefiniteGenerator::TakeChoiceValue(double value)
{
    // Infinity and NaN are refused first, since comparing them with earlier values would not be
    // reliable.
    if (!std::isfinite(value))
        return false;
    for (double earlier : m_choiceValues) {
        if (SameNumber(value, earlier))
            return false;
    }
    m_choiceValues.push_back(value);
    return true;
}
