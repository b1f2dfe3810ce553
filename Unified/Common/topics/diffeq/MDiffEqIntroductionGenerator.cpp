// MDiffEqIntroductionGenerator: the option fields, the six families, the question, its choices and graphs.
#include "MDiffEqIntroductionGenerator.h"

#include "MDiffEqIntroductionOptions.h"
#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"
#include "NumericComparisons.h"
#include "PiMultiples.h"
#include "PolynomialBuilders.h"
#include "RandomKindPickers.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MInequality.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>

// Works backwards: a solution holding the symbol C is drawn first, and the equation put to the
// student is its derivative. DrawFamily gives a family code, DrawProblem calls BuildFamily until
// the initial point passes its checks, and MakeQuestion keeps the result in m_problem and
// m_rightSide. AnswerList turns a problem into a line of mathematics for the answer and wrong
// choices alike. NextWrongChoice, SolvesQuestion and BuildGraphs read those members, so
// MakeQuestion has to run before them; wrong choices are drawn into a local Problem, which leaves
// the question's own intact.
IMPLEMENT_SERIAL(MDiffEqIntroductionGenerator, CObject, 1)

namespace introduction_generator {

using G = MDiffEqIntroductionGenerator;

// The value of C a general solution is tested with.
constexpr int kSampleConstant = 2;
// Near 4 pi / 3: trigonometric slope points fall near multiples of pi / 3, pi / 6 or pi / 9.
constexpr double kTrigWidth = 4.18879;

// With all four right-side flags at 0 the family draw would have nothing enabled to pick from, so
// linear is switched on. One flag that is set is enough to leave the record alone.
void MendKinds(MTopicRecord& r)
{
    if (!r.Int(G::LinearField) && !r.Int(G::RationalField) && !r.Int(G::RationalSubstitutionField)
        && !r.Int(G::TrigField))
        r.SetInt(G::LinearField, 1);
}

// Options are read by the numbers of the Field enum, so the order of the additions must follow it:
// the two shared helpers have to supply the nine fields that come before SolutionKindField.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MDiffEqIntroductionGenerator", 1, {}, {}, {}};
    MDiffEqGenerator::AddRecordHead(t);
    MDiffEqGenerator::AddGraphOptionFields(t);
    t.Add(TopicRadio("solutionToFind", "IDC_RADIO_GENERAL", 3, 0));
    t.Add(TopicFlag("linear", "IDC_CHECK_POWER_RULE2", 1));
    t.Add(TopicFlag("rational", "IDC_CHECK_LOG_EXP", 1));
    t.Add(TopicFlag("rationalSubstitution", "IDC_CHECK_RATIONAL_SUBS", 0));
    t.Add(TopicFlag("trigonometric", "IDC_CHECK_TRIG", 0));
    t.mend = MendKinds;
    return t;
}

// x0 from 1 to 3 above the bound, or from -3 to -1 below it.
void PickSide(G::Problem& p, bool right, const MExpression& bound)
{
    // Sets one bound and leaves the other at the infinity DrawProblem put there. x0 is not
    // measured from the bound, so the caller must choose a side on which 1 to 3, or -3 to -1,
    // really lies.
    if (right) {
        p.x0 = MExpression(RandomInt(1, 3));
        p.lower = bound;
    } else {
        p.x0 = MExpression(RandomInt(-3, -1));
        p.upper = bound;
    }
}

bool Outside(const MExpression& value, int low, int high)
{
    // Both comparisons are strict, so the limits themselves are accepted: 3 is not outside -3 to
    // 3.
    return IsNumericallyLess(value, MExpression(low)) || IsNumericallyGreater(value, MExpression(high));
}

bool Unusable(const MExpression& value)
{
    return value.ContainsImaginary() || !value.IsValid();
}

} // namespace introduction_generator

const MTopicFieldTable& MDiffEqIntroductionGenerator::Fields()
{
    // Built on the first call and kept for the whole run, so the generator and its dialog work
    // from the same table.
    static const MTopicFieldTable table = introduction_generator::MakeFields();
    return table;
}

const char* MDiffEqIntroductionGenerator::TitleText()
{
    return "Differential Equations - Introduction";
}

MDiffEqIntroductionGenerator::MDiffEqIntroductionGenerator()
    : MDiffEqGenerator(Fields(), 658, TitleText())
{
    AttachTopicOptions(new MDiffEqIntroductionOptions(MainWindowForDialogs()));
}

CString MDiffEqIntroductionGenerator::BuildDirections()
{
    return SolutionDirections();
}

// ---------------------------------------------------------------- problems

int MDiffEqIntroductionGenerator::DrawFamily() const
{
    // The position of an argument plus 100 is the family code, so the six must stay in the order
    // of the Family enum: the two uses of RationalField stand for Logarithm and Power.
    const MTopicRecord& o = Options();
    // Each rational kind is twice as likely as the linear or the trigonometric one.
    return Quadratic
           + PickRandomEnabledKind6(o.Int(LinearField), o.Int(RationalField), o.Int(RationalField),
                                    o.Int(RationalSubstitutionField), o.Int(RationalSubstitutionField),
                                    o.Int(TrigField));
}

// Expects the family to be set and both bounds to be infinite on entry. Each case sets general,
// branch and x0; the logarithm cases also set otherBranch, and those with a pole narrow one bound.
void MDiffEqIntroductionGenerator::BuildFamily(Problem& p) const
{
    using namespace introduction_generator;
    const MExpression& x = m_variable;
    const MExpression c("C");
    // The dialog can leave the size without a selection; a bound of 0 would give a = 0.
    const int n = std::clamp(int(Options().LeadingNumber(NumberSizeField)), 1, 1000);
    const int a = p.family == Trigonometric ? RandomInt(-3, 3, true) : RandomInt(-n, n, true);
    const MExpression am(a);
    switch (p.family) {
    case Quadratic: {
        MExpression q;
        RandomQuadraticFunction(x, -2, 2, -n, n, q, 2);
        p.general = Simplified(q) + c;
        p.branch = p.general;
        // A zero is drawn again once, which makes x0 = 0 rare but still possible, so later steps
        // must cope with it.
        int x0 = RandomInt(-3, 3);
        if (x0 == 0)
            x0 = RandomInt(-3, 3);
        p.x0 = MExpression(x0);
        break;
    }
    case Logarithm: {
        p.general = Simplified(am * LogOfAbs(x)) + c;
        // On one side of 0 the bars can go: ln(x) serves x > 0 and ln(-x) serves x < 0. With a = 3
        // and the positive side, branch is 3 ln(x) + C, the domain is x > 0, and otherBranch 3
        // ln(-x) + C is kept for the dotted curve.
        const MExpression right = Simplified(am * LogOf(x)) + c;
        const MExpression left = Simplified(am * LogOf(-x)) + c;
        const bool positive = PercentChance(50);
        PickSide(p, positive, MExpression(0));
        p.branch = positive ? right : left;
        p.otherBranch = positive ? left : right;
        break;
    }
    case Power: {
        const MExpression b(RandomInt(-4, -1));
        // Dividing by b makes the derivative a x^(b - 1): a = 3 and b = -2 give -3/2 x^-2 + C and
        // the equation 3x^-3. The negative exponent puts a pole at 0, hence a domain on one side
        // of it.
        p.general = Simplified((am * (x ^ b)) / b) + c;
        p.branch = p.general;
        PickSide(p, PercentChance(50), MExpression(0));
        break;
    }
    case ShiftedLogarithm:
    case ShiftedPower: {
        const MExpression shift(RandomInt(-3, 3, true));
        if (p.family == ShiftedLogarithm) {
            p.general = Simplified(am * LogOfAbs(x + shift)) + c;
        } else {
            // a / ((1 - 2)(x^1 + c)^(2 - 1)): the power rule's antiderivative of a / (x + c)^2.
            p.general = Simplified(am / ((MExpression(1) - MExpression(2))
                                         * (((x ^ MExpression(1)) + shift) ^ (MExpression(2) - MExpression(1)))))
                        + c;
        }
        // The side is chosen so that it holds both x0 and 0. A shift of 2 puts the pole at -2 and
        // takes x0 from 1 to 3 on its right; a shift of -3 puts it at 3 and takes x0 from -3 to -1
        // on its left. DrawProblem relies on this when it evaluates these families at 0.
        const bool positive = IsNumericallyGreater(shift, MExpression(0));
        PickSide(p, positive, Simplified(-shift));
        if (p.family == ShiftedLogarithm) {
            const MExpression right = Simplified(am * LogOf(x + shift)) + c;
            const MExpression left = Simplified(am * LogOf(-x - shift)) + c;
            p.branch = positive ? right : left;
            p.otherBranch = positive ? left : right;
        } else {
            p.branch = p.general;
        }
        break;
    }
    default: {
        MExpression wave;
        if (PercentChance(50))
            Sin(wave, x);
        else
            Cos(wave, x);
        p.general = Simplified(am * wave) + c;
        p.branch = p.general;
        RandomMultipleOfPiInRange(MExpression(0), MExpression("pi"), p.x0);
        break;
    }
    }
}

bool MDiffEqIntroductionGenerator::DrawProblem(int family, Problem& p) const
{
    using namespace introduction_generator;
    const MExpression c("C");
    for (int attempt = 0; attempt < RedrawBound(); ++attempt) {
        // Starts from an empty problem so that nothing of a rejected attempt, such as its bounds
        // or other branch, survives into the next.
        p = Problem();
        p.family = family;
        p.lower = Infinity(-1);
        p.upper = Infinity(1);
        p.k = MExpression(RandomInt(-3, 3));
        int x0 = RandomInt(-3, 3);
        if (x0 == 0)
            x0 = RandomInt(-3, 3);
        p.x0 = MExpression(x0);
        BuildFamily(p);

        // y0 follows from k and x0 rather than being drawn. For -2/x + C with k = 1 and x0 = 2 it
        // is -1 + 1 = 0, which passes the range check below.
        MExpression y0 = Substituted(Substituted(p.branch, c, p.k), m_variable, p.x0);
        if (family == Trigonometric)
            y0.SetDisplayOption(AngleRadians);
        p.y0 = Simplified(y0);
        const MExpression atZero = Simplified(Substituted(Substituted(p.branch, c, p.k), m_variable, MExpression(0)));
        // The constant worked back from y0 through the general form. It is not compared with k; it
        // serves to reject points where that form gives no real, valid value.
        const MExpression required =
            Simplified(p.y0 - Substituted(Substituted(p.general, c, MExpression(0)), m_variable, p.x0),
                       MSimplifyMode::Factored);
        p.particular = Simplified(Substituted(p.branch, c, p.k), MSimplifyMode::CoefficientForm);
        if (family == Logarithm || family == ShiftedLogarithm)
            p.otherParticular = Simplified(Substituted(p.otherBranch, c, p.k), MSimplifyMode::UntilStable);

        // The value at 0 is asked only where 0 lies in the domain.
        if (family != Logarithm && family != Power && Outside(atZero, -3, 3))
            continue;
        if (Unusable(required) || Unusable(p.y0) || Outside(p.y0, -3, 3))
            continue;

        p.lower = Simplified(p.lower);
        p.upper = Simplified(p.upper);
        const double lower = BoundValue(p.lower), upper = BoundValue(p.upper);
        // Graph intervals need finite ends, so an infinite bound becomes -5 or 5. An upper bound
        // of 0 gives the domain -5 to 0 and the excluded part 0 to 5. One excluded interval is
        // enough because no family sets both bounds.
        p.domain = IntervalBounds(std::isfinite(lower) ? lower : -5.0, 0, std::isfinite(upper) ? upper : 5.0, 0);
        if (std::isfinite(upper))
            p.excluded = IntervalBounds(upper, 0, 5.0, 0);
        else if (std::isfinite(lower))
            p.excluded = IntervalBounds(-5.0, 0, lower, 0);
        return true;
    }
    // The problem still holds the last rejected attempt here. MakeQuestion fills the draft from it
    // and returns false, while NextWrongChoice drops it.
    WarnExhausted("the problem's initial condition");
    return false;
}

MMathList MDiffEqIntroductionGenerator::AnswerList(const Problem& p) const
{
    MExpression left = m_dependent;
    if (m_lagrange)
        EvaluationAt(left, m_dependent, m_variable);
    // Kind 0 ends after the equation, kind 1 has the number in place of C and adds the domain, and
    // kind 2 keeps C, adds the domain and then states the value of C.
    const int32_t kind = Options().Int(SolutionKindField);
    MMathList answer;
    answer.AddToLine(0, MMathObject(MEquation(left, kind == 1 ? p.particular : p.branch)));
    if (kind == 0)
        return answer;
    const bool lowerFinite = !IsInfinite(p.lower), upperFinite = !IsInfinite(p.upper);
    if (lowerFinite || upperFinite) {
        answer.AddToLine(0, MMathObject(", "));
        answer.AddToLine(0, MMathObject(upperFinite ? MInequality(m_variable, 40, p.upper)
                                                    : MInequality(m_variable, 50, p.lower)));
    }
    if (kind == 2) {
        answer.AddToLine(0, MMathObject(", "));
        answer.AddToLine(0, MMathObject(MEquation(MExpression("C"), p.k)));
    }
    return answer;
}

bool MDiffEqIntroductionGenerator::SolvesQuestion(const Problem& p) const
{
    const char x = m_variable.SoleVariable();
    const double lower = BoundValue(p.lower), upper = BoundValue(p.upper);
    if (Options().Int(SolutionKindField) == 0) {
        MExpression sample(p.branch);
        // One value of C is enough for the test: it is an added constant, so it has no effect on
        // the derivative the equation prescribes.
        sample.ReplaceSubexpression(MExpression("C"), MExpression(introduction_generator::kSampleConstant));
        return SolvesOn(sample, x, m_rightSide, lower, upper);
    }
    // The candidate's own curve and domain are tested against the initial point of the question,
    // not against the point the candidate was drawn with.
    return AnswersInitialValue(p.particular, x, m_rightSide, BoundValue(m_problem.x0), BoundValue(m_problem.y0),
                               lower, upper);
}

// ---------------------------------------------------------------- the question

bool MDiffEqIntroductionGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace introduction_generator;
    const MTopicRecord& o = Options();
    // Notation and letters come before DrawProblem because BuildFamily writes its expressions in
    // m_variable.
    m_lagrange = DrawFunctionNotation(o.Int(NotationField));
    CString letter;
    PickVariableAndFunctionLetters(m_lagrange, o.Int(VaryLettersField), &m_variable, &letter);
    m_dependent = MExpression(m_lagrange ? "f" : "y");
    const bool sound = DrawProblem(DrawFamily(), m_problem);
    const Problem& p = m_problem;

    // dY/dx of Y = G by implicit differentiation: (G_x - Y_x) / (Y_y - G_y); G holds no Y.
    const char x = m_variable.SoleVariable(), y = m_dependent.SoleVariable();
    MExpression solution(p.general);
    // Without the bars ln|x| differentiates as ln(x), and the resulting 1/x is right on both sides
    // of 0.
    solution.RemoveAbsoluteValues();
    MExpression gx(solution), gy(solution), yx(m_dependent), yy(m_dependent);
    gx.Differentiate(x, 0);
    gy.Differentiate(y, 0);
    yx.Differentiate(x, 0);
    yy.Differentiate(y, 0);
    // For x^2 + 3x + C the top is 2x + 3 and the bottom is 1, so the right side is 2x + 3.
    const MExpression top = Simplified(gx - yx, MSimplifyMode::UntilStable);
    const MExpression bottom = Simplified(yy - gy, MSimplifyMode::UntilStable);
    m_rightSide = Simplified(top * (MExpression(1) / bottom), MSimplifyMode::UntilStable);
    if (p.family == Quadratic)
        m_rightSide.Simplify(MSimplifyMode::Standard);

    MExpression derivative;
    if (m_lagrange)
        LagrangeDerivativeAt(derivative, m_dependent, m_variable, 1);
    else
        LeibnizDerivative(derivative, m_dependent, m_variable, 1);
    draft.question.Add(MMathObject(MEquation(derivative, m_rightSide)));
    const bool particular = o.Int(SolutionKindField) != 0;
    if (particular) {
        MExpression condition;
        EvaluationAt(condition, m_dependent, p.x0);
        draft.question.Add(MMathObject(", "));
        draft.question.Add(MMathObject(MEquation(condition, p.y0)));
    }
    draft.signature[0] = p.branch.HashCode();
    // branch holds the symbol C rather than k, so two particular questions that differ just in the
    // value of C share both signatures.
    draft.signature[1] = particular ? p.x0.HashCode() : 0;
    draft.answer = AnswerList(p);
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    // After a failed draw the graph intervals have not been set, so no graph is built.
    if (sound && o.Int(BlankGraphField))
        BuildGraphs(question);
    return sound;
}

bool MDiffEqIntroductionGenerator::NextWrongChoice(int, MMathList& candidate)
{
    Problem p;
    if (!DrawProblem(m_problem.family, p))
        return false;
    // A candidate that also answers the question is left unset, yet the result is still true:
    // false means that the redraws ran out.
    if (!SolvesQuestion(p))
        candidate = AnswerList(p);
    return true;
}

// ---------------------------------------------------------------- graphs

void MDiffEqIntroductionGenerator::BuildGraphs(MExpQuestion& question) const
{
    using namespace introduction_generator;
    const MTopicRecord& o = Options();
    const Problem& p = m_problem;
    const bool trig = p.family == Trigonometric;
    MGeometryGraph* plane = NewPlane(4);
    MGeometryGraph* overlay = NewPlane(4);
    BuildPlaneAxes(*plane, CString(m_variable.SoleVariable()), YAxisName(m_lagrange, CString(m_lagrange ? "f" : "y"),
                                                                         m_variable),
                   trig ? MGeometryGraph::TickPiMultiples : MGeometryGraph::TickNumbers, MGeometryGraph::TickNumbers);

    MExpression f(m_rightSide);
    if (trig)
        f.SetDisplayOption(AngleRadians);
    const int count = GridCount(o.Text(IntervalField));
    const double dy = 4.0 / count;
    // With a count of 8 the step is 4.18879 / 8 = 0.5236, about pi / 6, where the other families
    // step by 0.5.
    const double dx = trig ? kTrigWidth / count : dy;
    AddFieldOrDots(*plane, *overlay, o.Int(SlopeFieldField) != 0, f, m_variable, dx, dy);

    if (o.Int(SolutionKindField) != 0) {
        const bool onQuestion = o.Int(SolutionCurveField) != 0;
        MGeometryGraph& target = onQuestion ? *plane : *overlay;
        MExpression curve(p.particular);
        if (trig)
            curve.SetDisplayOption(AngleRadians);
        AddSolutionCurve(target, curve, !onQuestion, &p.domain);
        if (o.Int(ShowExcludedField) && !trig) {
            // The logarithm families need a different formula beyond the pole, and it is drawn
            // without an interval since ln(-x) has no real values on the other side anyway. A
            // power keeps its formula and is limited to the excluded interval.
            if (p.family == Logarithm || p.family == ShiftedLogarithm)
                MakeDotted(AddSolutionCurve(target, p.otherParticular, !onQuestion, nullptr));
            else
                MakeDotted(AddSolutionCurve(target, curve, !onQuestion, &p.excluded));
        }
        const int32_t colour = onQuestion ? kQuestionColour : kAnswerColour;
        for (const MExpression* bound : {&p.lower, &p.upper}) {
            if (!IsInfinite(*bound))
                MarkPoint(target, *bound, Substituted(curve, m_variable, *bound), colour);
        }
    }
    AttachPlanes(question, plane, overlay);
}
