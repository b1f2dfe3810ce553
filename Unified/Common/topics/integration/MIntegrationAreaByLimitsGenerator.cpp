// MIntegrationAreaByLimitsGenerator: the option fields, the function and interval, the sums and their
// closed forms, the answer rows, the graph with its bars and the wrong answers.
#include "MIntegrationAreaByLimitsGenerator.h"

#include "MIntegrationAreaByLimitsOptions.h"
#include "MIntegrationRiemannGenerator.h"
#include "MTopicFieldTable.h"

#include "AnalysisItems.h"
#include "CriticalPoints.h"
#include "LettersAndFingerprints.h"
#include "NumericComparisons.h"
#include "PowerSums.h"
#include "RandomKindPickers.h"
#include "RandomShift.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MSummation.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <string>

IMPLEMENT_SERIAL(MIntegrationAreaByLimitsGenerator, CObject, 1)

namespace integration_area_by_limits_generator {

using G = MIntegrationAreaByLimitsGenerator;

// A stored record with no function kind makes linear functions, as the dialog does. Graph boxes beside a
// skill without an area, or a lower sum away from zero, are kept as stored: the questions read them.
void MendKinds(MTopicRecord& r)
{
    // The kind draw in DrawFunction picks among the ticked kinds, so at least one must be set
    // before it runs.
    if (!r.Int(G::LinearField) && !r.Int(G::QuadraticField) && !r.Int(G::CubicField))
        r.SetInt(G::LinearField, 1);
}

// The fields are added in the order of the Field enum, because the other methods read the record
// by those numbers. A new field needs the same place in both.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationAreaByLimitsGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicRadio("skill", "radioButtonSum", 5, 0));
    t.Add(TopicFlag("linear", "IDC_CHECK_LINEAR", 1));
    t.Add(TopicFlag("quadratic", "IDC_CHECK_QUADRATIC", 1));
    t.Add(TopicFlag("cubic", "IDC_CHECK_CUBIC", 0));
    t.Add(TopicRadio("numberOfTerms", "radioButton_OneTerm", 3, 1));
    t.Add(TopicRadio("startAtZero", "radioButtonYesStartZero", 3, 0));
    t.Add(MIntegrationDefiniteGenerator::BlankGraphField());
    t.Add(MIntegrationDefiniteGenerator::FunctionGraphField("IDC_CHECK_SHADE"));
    t.Add(TopicRadio("answers", "radioButtonAnswerOnly", 2, 0));
    t.mend = MendKinds;
    return t;
}

// The limit as n goes to infinity of the expression.
MExpression LimitAtInfinity(const MExpression& e)
{
    MExpression limit;
    Limit(limit, MExpression("n"), analysis::Infinity(), e, 0);
    return limit;
}

MExpression SumToN(const MExpression& summand)
{
    return MExpression(MSummation(MExpression("k"), MExpression(1), MExpression("n"), summand));
}

// The skill the question follows; a value no button offers reads as the limit of a sum.
int SkillOf(int32_t skill)
{
    // The test relies on EvaluateSum being the first and UnspecifiedSum the last enumerator. A
    // stored 7, for example, becomes EvaluateLimit.
    return skill >= G::EvaluateSum && skill <= G::UnspecifiedSum ? int(skill) : int(G::EvaluateLimit);
}

} // namespace integration_area_by_limits_generator

const MTopicFieldTable& MIntegrationAreaByLimitsGenerator::Fields()
{
    // The table is built on the first call and then shared. The constructor passes it to the base
    // class, so it has to be available before the object itself is complete.
    static const MTopicFieldTable table = integration_area_by_limits_generator::MakeFields();
    return table;
}

const char* MIntegrationAreaByLimitsGenerator::TitleText()
{
    return "Definite Integration - Area Under a Curve by Limit of Sums";
}

MIntegrationAreaByLimitsGenerator::MIntegrationAreaByLimitsGenerator()
    : MIntegrationDefiniteGenerator(Fields(), 662, TitleText())
{
    AttachTopicOptions(new MIntegrationAreaByLimitsOptions(MainWindowForDialogs()));
}

// The text starts as m_directions and is replaced for each of the five skills. The upper and lower
// sums join the area sentence, the set-up sentence and the name of the sum; the unspecified sum
// gives the area sentence alone, so the student is not told which sum to use.
CString MIntegrationAreaByLimitsGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    const CString area = "For each problem, find the area under the curve over the given interval.";
    const CString setUp = "  Set up your solution using the limit as [n] goes to [infinity] of the ";
    CString directions = m_directions;
    switch (o.Int(SkillField)) {
    case EvaluateSum: directions = "Evaluate each sum."; break;
    case EvaluateLimit: directions = "Evaluate each limit."; break;
    case UpperSum: directions = area + setUp + "upper sum."; break;
    case LowerSum: directions = area + setUp + "lower sum."; break;
    case UnspecifiedSum: directions = area; break;
    default: break;
    }
    // The invitation to sketch is added only for a blank graph, as a graph that already shows the
    // function leaves nothing to sketch.
    if (o.Int(BlankGraphField) && !o.Int(FunctionGraphField))
        directions += "  You may use the provided graph to sketch the curve.";
    return ApplyDirections(directions, TitleText());
}

// Builds the function from a number of terms, a kind and small positive numbers. The leading
// coefficient has a smaller range as the power grows: up to 3 for linear, up to 2 for quadratic
// and 1 for cubic. Kind 1 with c = 2, two terms and a constant of 5 gives 2·x^2 + 5. Since no
// coefficient is negative, f rises for x >= 0, which DrawInterval depends on.
void MIntegrationAreaByLimitsGenerator::DrawFunction(MAreaByLimitsWork& work) const
{
    const MTopicRecord& o = Options();
    // Option 0 is one term, 1 is two terms and 2 tosses a coin for each question.
    switch (o.Int(NumberOfTermsField)) {
    case 0: work.terms = 1; break;
    case 2: work.terms = PercentChance(50) ? 1 : 2; break;
    default: work.terms = 2; break;
    }
    // The result indexes the kinds in argument order, matching functionKind; the final 0 switches
    // off the fourth kind, which this topic does not have.
    work.functionKind = PickRandomEnabledKind4(o.Int(LinearField), o.Int(QuadraticField), o.Int(CubicField), 0);
    int c = 1;
    int power = 3;
    if (work.functionKind == 0) {
        c = RandomInt(1, 3);
        power = 1;
    } else if (work.functionKind == 1) {
        c = RandomInt(1, 2);
        power = 2;
    }
    MExpression lead = power == 1 ? work.x : work.x ^ MExpression(power);
    // A unit coefficient is left out of the printed term.
    if (c != 1)
        lead = MExpression(c) * lead;
    work.f = work.terms == 2 ? lead + MExpression(RandomInt(1, 6)) : lead;
}

// Draws the start and the width, and tests f at the right end alone: f rises from a >= 0, so f(b)
// is its largest value on the interval. The start is drawn again on each try, and a and b are
// stored only when the pair fits.
bool MIntegrationAreaByLimitsGenerator::DrawInterval(MAreaByLimitsWork& work) const
{
    const int32_t start = Options().Int(StartAtZeroField);
    const bool area = IsAreaSkill(Options().Int(SkillField));
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        int a = 0;
        // The start leaves 0 only for an area skill, where the question prints the interval. A
        // plain sum or limit shows no interval, so its start stays 0.
        if (area && (start == 1 || (start == 2 && PercentChance(50))))
            a = RandomInt(1, 3);
        // The width is at least 1, so the interval is never empty; simplifying turns a start of 2
        // and a width of 5 into the single integer 7.
        MExpression b = MExpression(a) + MExpression(RandomInt(1, 9));
        b.Simplify(MSimplifyMode::Standard);
        if (PointFitsWindow(work.f, b, 5)) {
            work.a = MExpression(a);
            work.b = b;
            return true;
        }
    }
    WarnExhausted("the interval");
    return false;
}

// Derives the sum and its forms from f and the interval, so DrawFunction, the antiderivative and
// DrawInterval must have run. For f = x^2 on [0, 3] with an upper sum, the width is 3/n and the
// k-th endpoint 3k/n, so the summand is (3k/n)^2 · 3/n, which simplifies to 27k^2/n^3. Its closed
// form is (27/n^3) · n(n + 1)(2n + 1)/6, and the value is 9.
void MIntegrationAreaByLimitsGenerator::BuildSums(MAreaByLimitsWork& work) const
{
    using namespace integration_area_by_limits_generator;
    const int skill = SkillOf(Options().Int(SkillField));
    double a = 0, b = 0;
    work.a.Evaluate(a, 0, 0);
    work.b.Evaluate(b, 0, 0);
    const MExpression k("k"), n("n");
    // The cast loses nothing, because both ends are integers.
    const MExpression width(int(b - a));
    // The k-th endpoint, built as written: a left out when it is 0.
    MExpression step;
    MExpression factor;
    if (skill == EvaluateSum) {
        // A plain sum has no n in its width: f = x^2 with a width of 3 gives the summand (3k)^2 ·
        // 3 = 27k^2, and the result stays a formula in n.
        step = width * k;
        factor = width;
    } else {
        factor = width / n;
        // Using k − 1 moves from the right to the left end of each piece: k = 1 then gives a
        // itself, and k = n gives the end one piece before b.
        step = factor * (skill == LowerSum ? k - MExpression(1) : k);
    }
    const MExpression point = a == 0 ? step : work.a + step;
    work.summand = work.f;
    work.summand.ReplaceSubexpression(work.x, point);
    // This form is kept unsimplified for the first set-up row; the simplified copy feeds the
    // question and the power sums.
    work.summand = work.summand * factor;
    work.simplified = Simplified(work.summand, MSimplifyMode::Divided);
    work.split = MExpression();
    work.closed = MExpression();
    // Degrees stay within 3, so the forms are always built.
    BuildPowerSumForms(work.simplified, work.split, work.closed);
    work.closedSimplified = Simplified(work.closed, MSimplifyMode::Divided);
    if (skill == EvaluateSum) {
        work.value = work.closedSimplified;
    } else {
        MExpression value;
        // The value comes from the antiderivative, not from taking the limit of the closed form.
        // Left and right sums of a polynomial have the same limit, so one calculation serves the
        // limit and all the area skills.
        MEvaluation(work.F, work.a, work.b).ComputeValue(value);
        work.value = Simplified(value, MSimplifyMode::PositiveExponentsCombined);
    }
}

// A sum is shown bare and a limit is shown around the same simplified sum. An area skill shows
// only the function and its interval, since setting up the sum is then the student's work.
MMathList MIntegrationAreaByLimitsGenerator::QuestionRow(const MAreaByLimitsWork& work) const
{
    using namespace integration_area_by_limits_generator;
    const int skill = SkillOf(Options().Int(SkillField));
    const MExpression sum = SumToN(work.simplified);
    if (skill == EvaluateSum)
        return MMathList(MMathObject(sum));
    if (!IsAreaSkill(skill))
        return MMathList(MMathObject(LimitAtInfinity(sum)));
    MExpression fx;
    EvaluationAt(fx, MExpression(work.letter), work.x);
    MMathList row(MMathObject(MEquation(fx, work.f)));
    row.Add(MMathObject(";  ["));
    row.Add(MMathObject(work.a));
    row.Add(MMathObject(", "));
    row.Add(MMathObject(work.b));
    row.Add(MMathObject("]"));
    return row;
}

// Builds the answer and, as a side effect, m_setupBlock, which ChoiceList puts above each wrong
// value; it must therefore run before wrong choices are drawn. With the set-up on, an area skill
// has 2 + 3 rows and then the value, a limit has 3 and the value, and a sum has 2 and the value.
MMathList MIntegrationAreaByLimitsGenerator::AnswerList(const MAreaByLimitsWork& work)
{
    using namespace integration_area_by_limits_generator;
    const int skill = SkillOf(Options().Int(SkillField));
    MVerticalList rows;
    // Cleared first, so that an answer without a set-up does not leave the previous question's
    // block for the wrong choices.
    m_setupBlock = MMathList();
    if (Options().Int(AnswersField) == 1) {
        MVerticalList setup;
        if (IsAreaSkill(skill)) {
            setup.AddRow(MMathList(MMathObject(LimitAtInfinity(SumToN(work.summand)))));
            setup.AddRow(MMathList(MMathObject(LimitAtInfinity(SumToN(work.simplified)))));
        }
        for (const MExpression* e : {&work.split, &work.closed, &work.closedSimplified}) {
            // For a sum, the value is the simplified closed form itself, and without this stop it
            // would be printed twice. Comparing addresses identifies the last entry of the list.
            if (skill == EvaluateSum && e == &work.closedSimplified)
                break;
            setup.AddRow(MMathList(MMathObject(skill == EvaluateSum ? *e : LimitAtInfinity(*e))));
        }
        for (int r = 0; r < setup.GetRowCount(); ++r)
            rows.AddRow(*setup.GetRow(r));
        m_setupBlock = MMathList(MMathObject(setup));
    }
    rows.AddRow(skill == EvaluateSum ? MMathList(MMathObject(work.value)) : ValueRow(work.value));
    return MMathList(MMathObject(rows));
}

// Repeats the correct set-up above the wrong value, so that the choices differ in their last row
// alone. The count test avoids an empty row when only answers are shown.
MMathList MIntegrationAreaByLimitsGenerator::ChoiceList(const MExpression& wrong) const
{
    MVerticalList rows;
    if (m_setupBlock.GetCount())
        rows.AddRow(m_setupBlock);
    rows.AddRow(SkillOfWork() == EvaluateSum ? MMathList(MMathObject(wrong)) : ValueRow(wrong));
    return MMathList(MMathObject(rows));
}

// The steps depend on each other: the letters come first, then f, its antiderivative, the interval
// that fits f, and the sums that need all of these. The result is copied to m_work, from which
// NextWrongChoice later works. If no interval fits, the sums are skipped and the method returns
// false before an answer is built.
bool MIntegrationAreaByLimitsGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace integration_area_by_limits_generator;
    const MTopicRecord& o = Options();
    const int skill = SkillOf(o.Int(SkillField));
    MAreaByLimitsWork work;
    PickVariableAndFunctionLetters(1, 0, &work.x, &work.letter);
    // An unspecified sum gets right-endpoint bars like the upper sum, matching the endpoints
    // BuildSums uses for it.
    work.barKind = skill == LowerSum ? int(RiemannLeft) : IsAreaSkill(skill) ? int(RiemannRight) : -1;
    DrawFunction(work);
    work.f.Antiderivative(work.x.SoleVariable(), work.F);
    const bool sound = DrawInterval(work);
    if (sound)
        BuildSums(work);
    m_work = work;

    MVerticalList questionRows;
    questionRows.AddRow(QuestionRow(work));
    draft.question = MMathList(MMathObject(questionRows));
    if (!sound)
        return false;
    if (o.Int(AnswersField) == 1 && IsAreaSkill(skill))
        draft.question.Add(MMathObject(CString(std::string(90, ' ').c_str())));

    draft.answer = AnswerList(m_work);
    // The function and both ends make up the signature, so the same curve over another interval is
    // a different question.
    draft.signature[0] = work.f.HashCode();
    draft.signature[1] = work.a.HashCode();
    draft.signature[2] = work.b.HashCode();
    draft.signature[3] = 1;
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Hash;

    if (HasGraph() && IsAreaSkill(skill)) {
        double a = 0, b = 0;
        work.a.Evaluate(a, 0, 0);
        work.b.Evaluate(b, 0, 0);
        MTopicGraph plane;
        plane.xAxisName = CString(work.x.SoleVariable());
        plane.yAxisName = YAxisName(true, work.letter, work.x);
        // The right end is at most 3 + 9 = 12, so the interval lies inside the horizontal range.
        plane.window[0] = -1;
        plane.window[1] = 15;
        plane.window[2] = -1;
        plane.window[3] = 15;
        const MExpression f = work.f;
        const int bars = work.barKind;
        AttachDrawing(question, plane, [f, bars, a, b](MGeometryGraph& graph, bool answerColours) {
            const int32_t stroke = CurveColour(answerColours), fill = MarkColour(answerColours);
            graph.GraphFunction(f, stroke, fill, 1, 1, 1, 1, 0.01, nullptr);
            graph.DrawRiemannBars(f, bars, a, b, 0.25, stroke, 150, fill, 50);
        });
    }
    return true;
}

// Offers one wrong choice for each call. Returning true with the candidate untouched means that
// this draw gave nothing, not that the search has failed.
bool MIntegrationAreaByLimitsGenerator::NextWrongChoice(int, MMathList& candidate)
{
    MExpression wrong;
    if (SkillOfWork() == EvaluateSum) {
        const MExpression& c = m_work.closedSimplified;
        // The percentages are conditional on the earlier tests having failed, which makes the six
        // scalings about equally likely: 17% first, then 20% of the remaining 83%, then 25% of the
        // remaining 66%, and so on, each close to one in six.
        if (PercentChance(17))
            wrong = c * MExpression(2);
        else if (PercentChance(20))
            wrong = c * MExpression(3);
        else if (PercentChance(25))
            wrong = c / MExpression(2);
        else if (PercentChance(33))
            wrong = c / MExpression(3);
        else if (PercentChance(50))
            wrong = c * MExpression(4);
        else
            wrong = c / MExpression(4);
        // The same mode as for closedSimplified, so that the hash comparison meets both
        // expressions in the same form.
        wrong.Simplify(MSimplifyMode::Divided);
    } else {
        wrong = m_work.value;
        RandomShiftOrScale(&wrong, 0);
        wrong.Simplify(MSimplifyMode::PositiveExponentsCombined);
        // An area is positive: no candidate; the frame counts the draw against the choice's bound.
        if (IsNumericallyLessOrEqual(wrong, MExpression(0)))
            return true;
    }
    candidate = ChoiceList(wrong);
    return true;
}

int MIntegrationAreaByLimitsGenerator::SkillOfWork() const
{
    return integration_area_by_limits_generator::SkillOf(Options().Int(SkillField));
}
