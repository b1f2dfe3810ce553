// MDiffAppMeanValueGenerator: the twins' records, the values of c, the rows, the plane and the wrong
// choices.
#include "MDiffAppMeanValueGenerator.h"

#include "MTopicFieldTable.h"

#include "NumericComparisons.h"
#include "RandomKindPickers.h"
#include "TrigDistractorEntryPoints.h"

#include "ExpressionValues.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"

#include <cmath>

namespace mean_value_generator {

using G = MDiffAppMeanValueGenerator;

// A number cut toward zero; 0 for a value that is not a finite number.
int Truncated(double v)
{
    // Numbers a million or more from zero give 0 too, which keeps the cast within int's range; 3.7
    // gives 3 and -3.7 gives -3.
    return std::isfinite(v) && v > -1e6 && v < 1e6 ? int(v) : 0;
}

} // namespace mean_value_generator

// The text stops at an open bracket because AnswerRows adds the two ends and the closing one. The
// twin text opens a parenthesis, as differentiability concerns the open interval.
const char* MDiffAppMeanValueGenerator::NotContinuousText()
{
    return "The function is not continuous on [";
}

const char* MDiffAppMeanValueGenerator::NotDifferentiableText()
{
    return "The function is not differentiable on (";
}

// The Add calls must follow the order of the MeanValueField enum, since the fields are read by
// that index. The order in the stored record is set apart from it further down.
MTopicFieldTable MDiffAppMeanValueGenerator::MeanValueFields(const char* topic, bool rolles, const char* fourthControl)
{
    MTopicFieldTable t{topic, 2, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    t.Add(TopicFlag("quadratic", "IDC_CHECK_QUADRATIC", 1));
    t.Add(TopicFlag("cubic", "IDC_CHECK_CUBIC", 0));
    t.Add(TopicFlag("rational", "IDC_CHECK_QUOTIENT", 0));
    t.Add(TopicFlag(rolles ? "trigonometric" : "rationalExponent", fourthControl, 0));
    t.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0));
    MTopicField functionGraph = TopicFlag("functionGraph", "IDC_CHECK_FUNCTION", 0);
    functionGraph.sinceVersion = 2;
    functionGraph.migrateFrom = BlankGraphField;
    t.Add(functionGraph);
    t.Add(TopicRadio("problemKind", "IDC_RADIO_FIND_C", 2, 0));
    if (rolles) {
        // Version 2 writes the graph of the function again at the end and reads that place into a spare.
        const std::vector<int> shown = t.MemoryOrder();
        MTopicField spare = TopicHidden("spare", 0);
        spare.sinceVersion = 2;
        t.Add(spare);
        t.recordOrder = shown;
        t.recordOrder.push_back(FunctionGraphField);
        t.loadOrder = shown;
        t.loadOrder.push_back(SpareField);
        t.belowOne = MTopicFieldTable::BelowOneReadsNothing;
    } else {
        t.recordOrder = {QuestionTypeField, NotationField,   VaryLettersField, QuadraticField,   CubicField,
                         RationalField,     FourthKindField, BlankGraphField,  ProblemKindField, FunctionGraphField};
    }
    return t;
}

MDiffAppMeanValueGenerator::MDiffAppMeanValueGenerator(const MTopicFieldTable& table, int32_t kindCode,
                                                       const char* title, bool rolles)
    : MAnalysisGenerator(table, kindCode, title)
    , m_rolles(rolles)
{
}

MExpression MDiffAppMeanValueGenerator::ValueAt(const MExpression& f, const MExpression& x)
{
    MExpression v;
    f.SubstituteSoleVariable(v, x);
    v.Simplify(MSimplifyMode::Standard);
    return v;
}

// Solves f' - slope = 0 with the slope of the chord from e to w. For x² over [1, 3] the slope is
// (9 - 1)/2 = 4, and 2x - 4 = 0 gives 2. m_problem and m_derivative must be set before, and e and
// w must differ or the slope divides by zero. A failed solve adds nothing to out.
void MDiffAppMeanValueGenerator::ValuesForChord(const MExpression& e, const MExpression& w, MSolutionSet& out) const
{
    const MExpression& f = m_problem.f;
    const MExpression slope = (ValueAt(f, w) - ValueAt(f, e)) / (w - e);
    MExpression g = m_derivative - slope;
    g.Simplify(MSimplifyMode::CoefficientForm);
    MSolutionSet solutions;
    if (!g.IsValid() || !g.SolveEqualsZero(solutions))
        return;
    solutions.RemoveNonReal();
    for (int i = 0; i < solutions.GetCount(); ++i) {
        MExpression s;
        solutions.GetValue(i, s);
        // The test uses the question's own ends even when the chord is a shifted one, so a wrong
        // value still lies where c could be.
        if (IsStrictlyBetween(m_problem.a, m_problem.b, s))
            out.AddSolution(s, 1);
    }
}

// Values win over the failure code; only an empty set turns into one of the two texts. The right
// answer and the wrong choices share this layout.
MMathList MDiffAppMeanValueGenerator::AnswerRows(const MSolutionSet& values, int failure) const
{
    MMathList row;
    if (values.GetCount() > 0) {
        row.Add(MMathObject(values));
    } else if (failure == MeanValueProblem::NotContinuous) {
        row.Add(MMathObject(NotContinuousText()));
        row.Add(MMathObject(m_problem.a));
        row.Add(MMathObject(", "));
        row.Add(MMathObject(m_problem.b));
        row.Add(MMathObject("]"));
    } else {
        row.Add(MMathObject(NotDifferentiableText()));
        row.Add(MMathObject(m_problem.a));
        row.Add(MMathObject(", "));
        row.Add(MMathObject(m_problem.b));
        row.Add(MMathObject(")"));
    }
    MVerticalList rows;
    rows.AddRow(row);
    return MMathList(MMathObject(rows));
}

// Steps depend on each other: f must exist before it is differentiated, and the interval and the
// values of c need f'. sound gathers the failures while the draft is filled in regardless, and the
// result reports them.
bool MDiffAppMeanValueGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    DrawLetters();
    // The places of the flags match the Family numbers: rational has index 4 for 8014, and the
    // fourth flag has index 5 or 6, for 8015 or 8016, depending on the twin.
    const int kind = PickRandomEnabledKind11(o.Int(QuadraticField), o.Int(CubicField), 0, 0, o.Int(RationalField),
                                             m_rolles ? 0 : o.Int(FourthKindField),
                                             m_rolles ? o.Int(FourthKindField) : 0, 0, 0, 0, 0);
    // A fresh problem drops the special point, failure and critical values of the last question,
    // which are not set anew for every kind.
    m_problem = MeanValueProblem();
    m_problem.family = kFamilyBase + kind;
    m_family = m_problem.family;
    bool sound = BuildProblem(m_problem);
    m_function = m_problem.f;
    m_derivative = m_problem.f;
    // Differentiate stands left of the && so that it runs even when the build has failed.
    sound = m_derivative.Differentiate(m_variable.SoleVariable(), 0) != 0 && sound;
    if (m_problem.family == TrigonometricFamily)
        m_derivative.SetDisplayOption(AngleRadians);
    sound = sound && ChooseInterval(m_problem);

    m_values.Clear();
    if (m_problem.failure == MeanValueProblem::Applies) {
        // This kind is offered for Rolle's Theorem alone. The chord is level there, so the
        // critical values inside the interval are the answers and no equation is solved.
        if (m_problem.family == TrigonometricFamily) {
            for (int i = 0; i < m_problem.criticalValues.GetCount(); ++i) {
                MExpression c;
                m_problem.criticalValues.GetValue(i, c);
                if (IsStrictlyBetween(m_problem.a, m_problem.b, c))
                    m_values.AddSolution(c, 1);
            }
        } else {
            ValuesForChord(m_problem.a, m_problem.b, m_values);
        }
        // The theorem promises a value; none found means the solver failed, not the theorem.
        if (m_values.GetCount() == 0) {
            if (sound)
                WarnExhausted("the values of c");
            sound = false;
        }
    }
    // This also stores both ends as doubles, from which NextWrongChoice later takes the range of
    // its single values.
    sound = sound && NumberOfInRadiansIfTrig(m_problem.a, m_aValue) && NumberOfInRadiansIfTrig(m_problem.b, m_bValue) && m_aValue < m_bValue;

    MMathList after(MMathObject(";   ["));
    after.Add(MMathObject(m_problem.a));
    after.Add(MMathObject(", "));
    after.Add(MMathObject(m_problem.b));
    after.Add(MMathObject("]"));
    draft.question = FunctionRows(m_problem.f, after);
    if (o.Int(BlankGraphField))
        AttachMeanValueGraph(question);
    draft.answer = AnswerRows(m_values, m_problem.failure);
    draft.signature[0] = m_problem.f.HashCode();
    // The sum is taken unsigned because it may wrap, and overflow of a signed integer is
    // undefined.
    draft.signature[1] = int32_t(uint32_t(m_problem.b.HashCode()) + uint32_t(m_problem.a.HashCode()));
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    draft.firstCounter = 1;
    return sound;
}

void MDiffAppMeanValueGenerator::AttachMeanValueGraph(MExpQuestion& question)
{
    const MTopicRecord& o = Options();
    MTopicGraph plane;
    plane.xAxisName = CString(m_variable.SoleVariable());
    plane.yAxisName = YAxisName(m_functionNotation, m_letter, m_variable);
    MExpression curve = m_problem.f;
    if (m_problem.family == TrigonometricFamily) {
        curve.SetDisplayOption(AngleRadians);
        plane.window[0] = plane.window[2] = -4;
        plane.window[1] = plane.window[3] = 4;
        plane.xTickType = 3;
    }
    plane.curveOnQuestion = o.Int(FunctionGraphField) != 0;
    // The curve is captured by copy, so the drawing function does not depend on this method's
    // local variable.
    AttachGraph(question, plane, [curve](MGeometryGraph& graph, bool answerColours) {
        DrawFunctionCurve(graph, curve, answerColours);
    });
}

// The attempt number r picks the kind of mistake: in explain mode 2 and 3 give the two texts, 31
// to 98 give a single number, and the others use a shifted chord or the trigonometric templates.
// The result is true in all cases; an attempt that found nothing leaves candidate untouched.
bool MDiffAppMeanValueGenerator::NextWrongChoice(int r, MMathList& candidate)
{
    using mean_value_generator::Truncated;
    MSolutionSet d;
    int failure = MeanValueProblem::Applies;
    const bool explain = ExplainMode();
    const MeanValueProblem& p = m_problem;
    if (explain && (r == 2 || r == 3)) {
        failure = r == 2 ? MeanValueProblem::NotContinuous : MeanValueProblem::NotDifferentiable;
    } else if (p.family == TrigonometricFamily) {
        MSolutionSet critical, discontinuities;
        TrigDistractorsForMeanValue(&critical, &discontinuities);
        for (int i = 0; i < critical.GetCount(); ++i) {
            MExpression c;
            critical.GetValue(i, c);
            if (IsStrictlyBetween(p.a, p.b, c))
                d.AddSolution(c, 1);
        }
    } else {
        MExpression e, w;
        bool drawn = true;
        if (p.family == RationalFamily || p.family == RationalExponentFamily) {
            e = p.specialPoint;
            const MExpression k(RandomInt(2, 5));
            // The chord keeps to the side on which f is defined near the special point and takes a
            // new length k.
            w = Simplified(p.sideCode == 2 ? p.specialPoint + k : p.specialPoint - k);
        } else {
            drawn = false;
            for (int draw = 0; draw < RedrawBound() && !drawn; ++draw) {
                // From [1, 4] the draw may give [0, 5], or [2, 3], which is drawn again because
                // its width is 1. A width of zero or less is refused too, since ValuesForChord
                // divides by it.
                e = Simplified(p.a + MExpression(RandomInt(-3, 1)));
                w = Simplified(p.b + MExpression(RandomInt(-1, 3)));
                const MExpression width = Simplified(w - e);
                drawn = width.IsNotEqual(MExpression(0)) && width.IsNotEqual(MExpression(1))
                        && width.IsPositiveConstant();
            }
        }
        if (drawn)
            ValuesForChord(e, w, d);
    }
    if (r >= 31 && r <= 98) {
        MExpression v;
        // Ends at 1.5 and 6.2 give the range 2 to 5, which lies inside the interval.
        const int low = Truncated(m_aValue) + 1;
        const int high = Truncated(m_bValue) - 1;
        if (r <= 37)
            v = MExpression(RandomInt(low, high));
        else if (r <= 54)
            v = MExpression(RandomInt(low, high, true));
        else if (r == 55)
            v = p.a;
        else if (r == 56)
            v = p.b;
        else
            v = MExpression(RandomInt(-2, 2));
        v.Simplify(MSimplifyMode::Standard);
        // The single number replaces whatever the chord gave.
        d.Clear();
        d.AddSolution(v, 1);
    }
    // In find mode an empty set would print a reason why the theorem fails, although it holds in
    // all those questions.
    if (!explain && d.GetCount() == 0)
        return true;
    // An empty set with no failure of its own reads as the differentiability text.
    candidate = AnswerRows(d, failure == MeanValueProblem::Applies ? MeanValueProblem::NotDifferentiable : failure);
    return true;
}
