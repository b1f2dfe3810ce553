// MDifferentiationInstROCGenerator: the derivative at a, the four answer forms, the tangent on the
// overlay and the wrong choices.
#include "MDifferentiationInstROCGenerator.h"

#include "MDifferentiationInstROCOptions.h"
#include "MTopicFieldTable.h"

#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Poses rate-of-change questions on a function and an interval [a, b] drawn by inherited code.
// MakeQuestion differentiates the function, evaluates the result at a and keeps it in m_slope; the
// find mode then selects the question tail, the answer row and the lines drawn on the graph.
// NextWrongChoice scales m_rate and m_slope, so it depends on the latest MakeQuestion. Both build
// their rows through AnswerRow, which gives wrong choices the same layout as the answer.
IMPLEMENT_SERIAL(MDifferentiationInstROCGenerator, CObject, 1)

const MTopicFieldTable& MDifferentiationInstROCGenerator::Fields()
{
    // Built on the first call and kept for the life of the program, so the generator and its
    // option dialog can share it by reference.
    static const MTopicFieldTable table = MakeRatesFields("MDifferentiationInstROCGenerator", "< 1", 4);
    return table;
}

const char* MDifferentiationInstROCGenerator::TitleText()
{
    return "Differentiation - Instantaneous Rates of Change";
}

MDifferentiationInstROCGenerator::MDifferentiationInstROCGenerator()
    : MDifferentiationSecantsGenerator(Fields(), 654, TitleText())
{
    AttachTopicOptions(new MDifferentiationInstROCOptions(MainWindowForDialogs()));
}

CString MDifferentiationInstROCGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString directions;
    switch (o.Int(FindWhatField)) {
    case BothRates:
        directions = "For each problem, find the average rate of change of the function over the given interval and "
                     "also find the instantaneous rate of change at the leftmost value of the given interval.";
        break;
    case TangentLine:
        directions = "For each problem, find the equation of the tangent line to the function at the given point.";
        break;
    case BothLines:
        directions = "For each problem, find the equation of the secant line that intersects the given points on the "
                     "function and also find the equation of the tangent line to the function at the leftmost given "
                     "point.";
        break;
    default:
        directions = "For each problem, find the instantaneous rate of change of the function at the given value.";
        break;
    }
    // The extra sentence applies only when a graph is shown without the function drawn on it.
    if (o.Int(GraphField) && !o.Int(GraphFunctionField))
        directions += BlankGraphSentence();
    return ApplyDirections(directions, TitleText());
}

// r feeds the average rate or the secant, s the instantaneous rate or the tangent. The output
// pointers are passed on only in the modes that show that line; wrong choices leave them null
// because they draw nothing.
MMathList MDifferentiationInstROCGenerator::AnswerRow(const MExpression& r, const MExpression& s, MExpression* secant,
                                                      MExpression* tangent) const
{
    MMathList row;
    // Flattens the list returned for a line into the current row, so captions and equations stay
    // side by side.
    auto append = [&row](const MMathList& part) {
        for (int i = 0; i < part.GetCount(); ++i)
            row.Add(*part.GetAt(i));
    };
    switch (Options().Int(FindWhatField)) {
    case BothRates:
        row.Add(MMathObject("Average: "));
        row.Add(MMathObject(r));
        row.Add(MMathObject("  Instant.: "));
        row.Add(MMathObject(s));
        break;
    case TangentLine:
        append(LineThroughLeftPoint(s, tangent));
        break;
    case BothLines:
        row.Add(MMathObject("Secant: "));
        append(LineThroughLeftPoint(r, secant));
        row.Add(MMathObject("   Tangent: "));
        append(LineThroughLeftPoint(s, tangent));
        break;
    default:
        row.Add(MMathObject(s));
        break;
    }
    return OneRowList(row);
}

bool MDifferentiationInstROCGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    // BuildGraphs runs only when a graph is wanted, so without this reset the pointers would still
    // refer to the previous question's graphs.
    m_pQuestionGraph = m_pAnswerGraph = nullptr;
    bool sound = DrawFunctionAndInterval();
    MExpression derivative = m_function;
    // sound comes last in the condition so that Differentiate runs even after a failed draw. A
    // failure does not stop the method; it is reported by the return value.
    sound = derivative.Differentiate(m_variable.SoleVariable(), 0) != 0 && derivative.IsValid() && sound;
    // The value goes in after differentiation: for x^2 and a = 3 the derivative 2x becomes 2·3 and
    // simplifies to 6.
    derivative.SubstituteVariable(m_variable.SoleVariable(), m_a, 0);
    derivative.Simplify(MSimplifyMode::Standard);
    m_slope = derivative;

    const int mode = Options().Int(FindWhatField);
    MMathList tail;
    switch (mode) {
    case BothRates:
        tail = IntervalTail();
        break;
    case TangentLine:
        tail = PointsTail(false);
        break;
    case BothLines:
        tail = PointsTail(true);
        break;
    default:
        tail = MMathList(MMathObject(";   "));
        tail.Add(MMathObject(m_a));
        break;
    }
    draft.question = QuestionRows(tail);
    MExpression secant, tangent;
    draft.answer = AnswerRow(m_rate, m_slope, &secant, &tangent);
    // Must follow AnswerRow, which fills secant and tangent, and the lines need the graphs that
    // BuildGraphs sets up.
    if (Options().Int(GraphField)) {
        BuildGraphs(question);
        if (mode == BothLines)
            DrawLine(secant, kAnswerColour, kAnswerMarkColour);
        if (mode == TangentLine || mode == BothLines)
            DrawLine(tangent, 0x0F0FC8, kAnswerColour);
    }
    draft.signature[0] = m_function.HashCode();
    // Adding as unsigned lets the sum wrap, where signed overflow would be undefined. The sum
    // ignores order, so swapping a and b gives the same value.
    draft.signature[1] = int32_t(uint32_t(m_b.HashCode()) + uint32_t(m_a.HashCode()));
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    return sound;
}

// The two rates are scaled and zeroed independently, though a mode with one result shows only d2.
// There is no end condition: the method returns true on each call and ignores the counter.
bool MDifferentiationInstROCGenerator::NextWrongChoice(int, MMathList& candidate)
{
    MExpression d1 = ScaledRate(m_rate);
    MExpression d2 = ScaledRate(m_slope);
    if (PercentChance(10))
        d1 = MExpression(0);
    if (PercentChance(10))
        d2 = MExpression(0);
    candidate = AnswerRow(d1, d2);
    return true;
}
