// MDifferentiationSecantsGenerator: the rates record, the function and interval draws, the average
// rate or secant line, the graphs and the wrong choices.
#include "MDifferentiationSecantsGenerator.h"

#include "MDifferentiationSecantsOptions.h"
#include "MTopicFieldTable.h"
#include "TopicRows.h"

#include "CriticalPoints.h"
#include "LettersAndFingerprints.h"
#include "NumericComparisons.h"
#include "PolynomialBuilders.h"
#include "RandomKindPickers.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Makes questions on the average rate of change of a random quadratic or of ±1/(x - p) over an
// interval, or on the secant line through the two end points. MakeQuestion first calls
// DrawFunctionAndInterval, which fills the members for the function, the ends, their values and
// the rate. The question row, the answer, the planes and NextWrongChoice read those members, so
// the draw has to come first. The option record selects what is asked and what is plotted, and a
// derived topic can pass its own field table through the protected constructor.
IMPLEMENT_SERIAL(MDifferentiationSecantsGenerator, CObject, 1)

namespace secants_generator {

using G = MDifferentiationSecantsGenerator;

// A stored record with no function kind makes quadratics, as the dialog does.
void MendKinds(MTopicRecord& r)
{
    // A record with at least one kind set is left as it is; only the pair 0, 0 is changed.
    if (!r.Int(G::QuadraticField) && !r.Int(G::RationalField))
        r.SetInt(G::QuadraticField, 1);
}

// Length of the interval by its size text; any text but the two small ones gives the lengths of "<= 3".
MExpression DrawLength(const CString& size)
{
    // Dividing two MExpressions keeps the length an exact fraction; the plain integer quotient 1 /
    // 3 would be 0.
    if (size == "< .5")
        return PercentChance(50) ? MExpression(1) / MExpression(3) : MExpression(1) / MExpression(4);
    if (size == "< 1")
        return MExpression(1) / MExpression(2);
    if (PercentChance(50))
        return MExpression(1);
    // This is reached in half of the draws, so length 1 comes up about 50 % of the time, 2 about
    // 16 % and 3 about 34 %.
    return MExpression(PercentChance(33) ? 2 : 3);
}

} // namespace secants_generator

MTopicFieldTable MDifferentiationSecantsGenerator::MakeRatesFields(const char* topic, const char* intervalDefault,
                                                                   int32_t findModes)
{
    // The rows below are added in the order of the Field enum, whose numbers the rest of the code
    // uses to read the record; a new row needs its enum entry at the same position.
    MTopicFieldTable t{topic, 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    t.Add(TopicFlag("quadratic", "IDC_CHECK_QUADRATIC", 1));
    t.Add(TopicFlag("rational", "IDC_CHECK_QUOTIENT", 0));
    t.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0));
    t.Add(TopicFlag("functionGraph", "IDC_CHECK_FUNCTION", 0));
    // The radio row names only its first button and the number of modes, so the first button has
    // to be the one that the form for that set of modes shows first.
    const char* firstFind = findModes == 2 ? "IDC_RADIO_AVERAGE_RATE" : "IDC_RADIO_INSTANTANEOUS_RATE";
    t.Add(TopicRadio("findWhat", firstFind, findModes, 0));
    t.Add(TopicCombo("intervalSize", "IDC_COMBO_DELTA", intervalDefault, {"< .5", "< 1", "<= 3"}));
    // The stored order differs from the enum: FindWhatField comes before GraphFunctionField.
    // Changing this list changes how records are laid out, even though the field numbers stay the
    // same.
    t.recordOrder = {QuestionTypeField, NotationField,  VaryLettersField,   QuadraticField,   RationalField,
                     GraphField,        FindWhatField,  GraphFunctionField, IntervalSizeField};
    t.mend = secants_generator::MendKinds;
    return t;
}

const MTopicFieldTable& MDifferentiationSecantsGenerator::Fields()
{
    // Built on the first call and kept for the life of the program, so the generator and its
    // dialog can both hold references to the one table.
    static const MTopicFieldTable table = MakeRatesFields("MDifferentiationSecantsGenerator", "<= 3", 2);
    return table;
}

const char* MDifferentiationSecantsGenerator::TitleText()
{
    return "Differentiation - Average Rates of Change";
}

MDifferentiationSecantsGenerator::MDifferentiationSecantsGenerator()
    : MTopicGenerator(Fields(), 653, TitleText())
{
    AttachTopicOptions(new MDifferentiationSecantsOptions(MainWindowForDialogs()));
}

// Unlike the public constructor, this one attaches no option dialog.
MDifferentiationSecantsGenerator::MDifferentiationSecantsGenerator(const MTopicFieldTable& table, int32_t kindCode,
                                                                   const char* title)
    : MTopicGenerator(table, kindCode, title)
{
}

CString MDifferentiationSecantsGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString directions =
        o.Int(FindWhatField)
            ? "For each problem, find the equation of the secant line that intersects the given points on the "
              "function."
            : "For each problem, find the average rate of change of the function over the given interval.";
    // The sentence on the blank graph is added only when a plane is shown without the curve; a
    // plane that already carries the function does not need it.
    if (o.Int(GraphField) && !o.Int(GraphFunctionField))
        directions += BlankGraphSentence();
    return ApplyDirections(directions, TitleText());
}

// ---------------------------------------------------------------- shared steps

MExpression MDifferentiationSecantsGenerator::ValueAt(const MExpression& value) const
{
    // The substitution works on a copy, so m_function keeps its variable for the next call. For
    // 1/(x - 2) the value at 0 comes out as the exact fraction -1/2.
    MExpression v = m_function;
    v.SubstituteVariable(m_variable.SoleVariable(), value, 0);
    v.Simplify(MSimplifyMode::Standard);
    return v;
}

bool MDifferentiationSecantsGenerator::DrawFunctionAndInterval()
{
    using namespace secants_generator;
    const MTopicRecord& o = Options();
    m_functionNotation = DrawFunctionNotation(o.Int(NotationField));
    // The letters are chosen before the function, because both kinds of function are built from
    // m_variable.
    PickVariableAndFunctionLetters(m_functionNotation, o.Int(VaryLettersField), &m_variable, &m_letter);
    m_kind = PickRandomEnabledKind3(o.Int(QuadraticField), o.Int(RationalField), 0) == 1 ? Rational : Quadratic;
    // Reset for each question, so that a quadratic does not keep the pole of an earlier rational
    // function.
    m_pole = 0;
    if (m_kind == Rational) {
        m_pole = RandomInt(-3, 3);
        m_function = MExpression(1) / (m_variable - MExpression(m_pole));
        if (PercentChance(50))
            m_function = -m_function;
        m_function.Simplify(MSimplifyMode::Standard);
    } else {
        RandomQuadraticFunction(m_variable, -2, 2, -2, 2, m_function, PercentChance(50) ? 1 : 3);
    }

    // Every draw of an end counts against the bound, so a window no interval fits cannot hang.
    const CString size = o.Text(IntervalSizeField);
    int draws = 0;
    // The inner loop redraws the left end for one fixed length until the interval is placed. The
    // outer loop draws a new length when a placed interval has an end point that does not fit the
    // window. Both share the one counter.
    while (draws < RedrawBound()) {
        const MExpression h = DrawLength(size);
        bool placed = false;
        while (!placed && draws < RedrawBound()) {
            ++draws;
            if (m_kind == Quadratic) {
                m_a = MExpression(RandomInt(-5, 3));
                m_b = m_a + h;
                // The right end must stay below 5: a = 3 with length 1 gives 4 and is taken, while
                // length 2 gives 5 and is drawn again.
                placed = !IsNumericallyGreaterOrEqual(m_b, MExpression(5));
            } else if (m_pole <= 0) {
                // Right of the pole.
                m_a = MExpression(m_pole + RandomInt(1, 2));
                // No test is needed here: a starts at least 1 to the right of the pole and b lies
                // further right, so the interval cannot contain the pole.
                m_b = m_a + h;
                placed = true;
            } else {
                // Left of the pole, ending before w - 1.
                m_a = MExpression(m_pole - RandomInt(2, 6));
                m_b = m_a + h;
                // With the pole at 3, a runs from -3 to 1 and b must be below 2. So a = 1 with
                // length 1 is refused, and with length 1/2 it ends at 3/2 and is taken.
                placed = !IsNumericallyGreaterOrEqual(m_b, MExpression(m_pole - 1));
            }
        }
        // Leaving the inner loop without a placed interval means that the bound is used up.
        if (!placed)
            break;
        m_b.Simplify(MSimplifyMode::Standard);
        m_a.Simplify(MSimplifyMode::Standard);
        if (PointFitsWindow(m_function, m_b, 0) && PointFitsWindow(m_function, m_a, 0)) {
            m_fa = ValueAt(m_a);
            m_fb = ValueAt(m_b);
            // The divisor cannot be 0, since the shortest length is 1/4. For 1/(x - 2) on [0, 1/2]
            // the values are -1/2 and -2/3, so the rate is (-1/6) / (1/2) = -1/3.
            m_rate = Simplified((m_fb - m_fa) / (m_b - m_a));
            return true;
        }
    }
    // The members are still filled from the last ends drawn, with a rate of 0, because
    // MakeQuestion goes on to build its rows; the false result tells it that the draw failed.
    WarnExhausted("the interval");
    m_fa = ValueAt(m_a);
    m_fb = ValueAt(m_b);
    m_rate = MExpression(0);
    return false;
}

MMathList MDifferentiationSecantsGenerator::OneRowList(const MMathList& row)
{
    MVerticalList rows;
    rows.AddRow(row);
    return MMathList(MMathObject(rows));
}

MMathList MDifferentiationSecantsGenerator::QuestionRows(const MMathList& tail) const
{
    MMathList row = FunctionDefinitionRow(m_functionNotation, m_letter, m_variable, m_function);
    for (int i = 0; i < tail.GetCount(); ++i)
        row.Add(*tail.GetAt(i));
    return OneRowList(row);
}

MMathList MDifferentiationSecantsGenerator::IntervalTail() const
{
    MMathList tail(MMathObject(";   ["));
    tail.Add(MMathObject(m_a));
    tail.Add(MMathObject(", "));
    tail.Add(MMathObject(m_b));
    tail.Add(MMathObject("]"));
    return tail;
}

MMathList MDifferentiationSecantsGenerator::PointsTail(bool both) const
{
    MMathList tail(MMathObject(";  "));
    tail.Add(MMathObject(MOrderedPair(m_a, m_fa)));
    if (both) {
        tail.Add(MMathObject(", "));
        tail.Add(MMathObject(MOrderedPair(m_b, m_fb)));
    }
    return tail;
}

MMathList MDifferentiationSecantsGenerator::LineThroughLeftPoint(const MExpression& slope, MExpression* line) const
{
    // The line is fixed by the left point and the slope alone, so a wrong slope still gives a line
    // through (a, f(a)). With a = 1, f(a) = 1 and slope 3 the intercept is 1 - 3 = -2, giving y =
    // 3x - 2.
    const MExpression intercept = Simplified(m_fa - slope * m_a);
    const MExpression l = Simplified(slope * m_variable + intercept, MSimplifyMode::Normalize);
    if (line)
        *line = l;
    // Always y on the left, whatever the letters.
    return MMathList(MMathObject(MEquation(MExpression("y"), l)));
}

void MDifferentiationSecantsGenerator::BuildGraphs(MExpQuestion& question)
{
    const MTopicRecord& o = Options();
    auto* plane = new MGeometryGraph(CString());
    auto* overlay = new MGeometryGraph(CString());
    plane->SetXAxisName(CString(m_variable.SoleVariable()));
    plane->SetYAxisName(YAxisName(m_functionNotation, m_letter, m_variable));
    // Both graphs need the same window, or the curve and lines on the overlay would not line up
    // with the axes, which are built on the question's plane only.
    for (MGeometryGraph* g : {plane, overlay})
        g->SetWindow(-8, 8, -8, 8, 2880.0, 2880.0);
    plane->BuildAxes(true, true, true, true, 1, 1, false);
    if (o.Int(GraphFunctionField))
        DrawFunctionCurve(*plane, m_function, false);
    else
        DrawFunctionCurve(*overlay, m_function, true);
    // Kept so that DrawLine can add to the overlay after this method returns.
    m_pQuestionGraph = plane;
    m_pAnswerGraph = overlay;
    question.SetShape(plane);
    question.SetAnswerShape(overlay);
    question.SetShapeAlwaysShown(true);
    question.SetAnswerTextWithShape(true);
}

void MDifferentiationSecantsGenerator::DrawLine(const MExpression& line, int32_t curveColour, int32_t markColour)
{
    // Without graphs the pointer is null and the call does nothing.
    if (m_pAnswerGraph)
        m_pAnswerGraph->GraphFunction(line, curveColour, markColour, 1, 1, 1, 1, 0.01, nullptr);
}

MExpression MDifferentiationSecantsGenerator::ScaledRate(const MExpression& rate)
{
    MExpression d = rate;
    // Scaling or negating 0 would give 0 again, the true rate, so 1 takes its place.
    if (d.IsEqual(MExpression(0)))
        d = MExpression(1);
    // A factor of at least 2 changes the size of the rate, so the result never equals the true
    // one, whatever its sign. A rate of 3 with k = 2 gives 3/2, 6, -3/2 or -6.
    const int k = RandomInt(2, 4);
    if (PercentChance(50))
        d = d / MExpression(k);
    else
        d = d * MExpression(k);
    if (PercentChance(50))
        d = -d;
    d.Simplify(MSimplifyMode::Standard);
    return d;
}

// ---------------------------------------------------------------- this topic

bool MDifferentiationSecantsGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    // The old pointers belong to the graphs of an earlier question, so they are cleared before
    // anything can draw on them; they stay null when graphs are off.
    m_pQuestionGraph = m_pAnswerGraph = nullptr;
    const bool sound = DrawFunctionAndInterval();
    const bool secant = Options().Int(FindWhatField) != 0;
    draft.question = QuestionRows(secant ? PointsTail(true) : IntervalTail());
    MExpression line;
    // The line is filled in only for a secant question, the one case in which it is drawn below.
    draft.answer = OneRowList(secant ? LineThroughLeftPoint(m_rate, &line) : MMathList(MMathObject(m_rate)));
    if (Options().Int(GraphField)) {
        // The planes must exist before DrawLine, which would otherwise skip the secant without
        // notice.
        BuildGraphs(question);
        if (secant)
            DrawLine(line, kAnswerColour, kAnswerMarkColour);
    }
    draft.signature[0] = m_function.HashCode();
    // Wrapping sum: the hashes are arbitrary int32 values.
    draft.signature[1] = int32_t(uint32_t(m_b.HashCode()) + uint32_t(m_a.HashCode()));
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    return sound;
}

bool MDifferentiationSecantsGenerator::NextWrongChoice(int, MMathList& candidate)
{
    MExpression d = ScaledRate(m_rate);
    // About one candidate in ten has rate 0, which for a secant question is the horizontal line y
    // = f(a).
    if (PercentChance(10))
        d = MExpression(0);
    // Candidates go through the same row and line builders as the answer, so they are laid out in
    // the same way.
    candidate = OneRowList(Options().Int(FindWhatField) ? LineThroughLeftPoint(d) : MMathList(MMathObject(d)));
    return true;
}
