// MAnalysisGenerator: the extrema records, letters, shared kinds, equation rows, planes and point rows.
#include "MAnalysisGenerator.h"

#include "MTopicFieldTable.h"
#include "TopicRows.h"

#include "FractionalPowerFunctions.h"
#include "LettersAndFingerprints.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MTerm.h"
#include "MVerticalList.h"
#include "RandomNumbers.h"

#include <cctype>
#include <cmath>

namespace analysis_generator {

// Gives the analysis topics their shared parts: the extrema option table, the letters, the choice
// of function kind, and the rows and graph of a question. DrawLetters has to run before the
// function is built, because BuildSharedKind, FunctionRows and the graph all use the letters it
// leaves in the members. The options come from the topic's record, read by field index. Answer
// rows are built from point lists, in which only the items of this type count as points.
constexpr int kPairType = 908;

// The items of a point list that are pairs, copied.
int CountPairs(const MMathList& list)
{
    int n = 0;
    // The conditional applies to the whole && test, so a null item adds 0.
    for (int i = 0; i < list.GetCount(); ++i)
        n += list.GetAt(i) && list.GetAt(i)->GetType() == kPairType ? 1 : 0;
    return n;
}

// Words the row by the number of pairs: none gives the text alone, one the singular lead, more the
// plural lead.
MMathList PointRow(const MMathList& points, const CString& none, const CString& one, const CString& many)
{
    MMathList row;
    const int n = CountPairs(points);
    if (n == 0) {
        row.Add(MMathObject(none));
        return row;
    }
    row.Add(MMathObject(n == 1 ? one : many));
    bool first = true;
    for (int i = 0; i < points.GetCount(); ++i) {
        const MMathObject* item = points.GetAt(i);
        if (!item || item->GetType() != kPairType)
            continue;
        // The comma depends on pairs already written, not on the index, because skipped items may
        // come first or in between.
        if (!first)
            row.Add(MMathObject(", "));
        first = false;
        row.Add(*item);
    }
    return row;
}

} // namespace analysis_generator

MAnalysisGenerator::MAnalysisGenerator(const MTopicFieldTable& table, int32_t kindCode, const char* title)
    : MTopicGenerator(table, kindCode, title)
    , m_variable("x")
    , m_letter("y")
{
}

// The order of the Add calls sets the field indexes, so the field constants must change along with
// it. Only the last field and the trigonometric control differ between topics.
MTopicFieldTable MAnalysisGenerator::ExtremaFields(const char* topic, const char* lastName, const char* lastControl,
                                                   int32_t lastCount, const char* trigControl)
{
    MTopicFieldTable t{topic, 2, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    t.Add(TopicFlag("quadratic", "IDC_CHECK_QUADRATIC", 1));
    t.Add(TopicFlag("cubic", "IDC_CHECK_CUBIC", 0));
    t.Add(TopicFlag("quartic", "IDC_CHECK_QUARTIC", 0));
    t.Add(TopicFlag("rational", "IDC_CHECK_QUOTIENT", 0));
    t.Add(TopicFlag("rationalExpEasy", "IDC_CHECK_CHAIN", 0));
    t.Add(TopicFlag("rationalExpHard", "IDC_CHECK_RATIONAL_EXP", 0));
    t.Add(TopicFlag("trigonometric", trigControl, 0));
    t.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0));
    MTopicField functionGraph = TopicFlag("functionGraph", "IDC_CHECK_FUNCTION", 0);
    functionGraph.sinceVersion = 2;
    // A version 1 record has no such field and takes the blank graph's value: a topic saved with
    // the graph ticked also shows the curve.
    functionGraph.migrateFrom = BlankGraphField;
    t.Add(functionGraph);
    t.Add(TopicRadio(lastName, lastControl, lastCount, 0));
    // The graph of the function came last, with version 2.
    t.recordOrder = t.MemoryOrderMoving(FunctionGraphField);
    return t;
}

// ---------------------------------------------------------------- helpers

MMathList MAnalysisGenerator::ExtremaRows(const MMathList& minima, const MMathList& maxima, const char* kind)
{
    CString lower(kind);
    CString upper(kind);
    // An empty kind has no first character to raise. With "relative" the rows read "No relative
    // minima." or "Relative minimum: ".
    if (upper.GetLength() > 0)
        upper.SetAt(0, char(std::toupper(static_cast<unsigned char>(upper.GetAt(0)))));
    MVerticalList rows;
    rows.AddRow(analysis_generator::PointRow(minima, "No " + lower + " minima.", upper + " minimum: ",
                                             upper + " minima: "));
    rows.AddRow(analysis_generator::PointRow(maxima, "No " + lower + " maxima.", upper + " maximum: ",
                                             upper + " maxima: "));
    return MMathList(MMathObject(rows));
}

bool MAnalysisGenerator::FallbackChoice(int attempt, MMathList& candidate)
{
    // Only attempts 81 to 98 replace the candidate, with a random integer. On others it stays
    // untouched and false tells the caller so.
    if (attempt < 81 || attempt > 98)
        return false;
    candidate.RemoveAll();
    candidate.Add(MMathObject(MExpression(RandomInt(-10, 10))));
    return true;
}

// ---------------------------------------------------------------- question steps

void MAnalysisGenerator::DrawLetters()
{
    const MTopicRecord& o = Options();
    // The notation is settled first because the choice of letters depends on it.
    m_functionNotation = DrawFunctionNotation(o.Int(NotationField));
    PickVariableAndFunctionLetters(m_functionNotation, o.Int(VaryLettersField), &m_variable, &m_letter);
}

int MAnalysisGenerator::DrawKind(bool allowTrig) const
{
    const MTopicRecord& o = Options();
    // The zeros switch off kinds that have no option here. Without allowTrig the trigonometric
    // kind is off even when ticked.
    return PickRandomEnabledKind11(o.Int(QuadraticField), o.Int(CubicField), o.Int(QuarticField), 0,
                                   o.Int(RationalField), o.Int(RationalExpEasyField),
                                   allowTrig ? o.Int(TrigonometricField) : 0, 0, 0, 0, o.Int(RationalExpHardField));
}

bool MAnalysisGenerator::BuildSharedKind(int kind, MExpression& f) const
{
    // The fractional power builder takes a non-const pointer, so it gets a copy and the member
    // stays as drawn.
    MExpression x = m_variable;
    switch (kind) {
    case CubicKind:
        return RandomPolynomialOfDegree(3, m_variable, f, 0, 0, 0);
    case QuarticKind:
        return RandomPolynomialOfDegree(4, m_variable, f, 0, 2, 0);
    case RationalExpHardKind:
        RandomFractionalPowerFunction(&x, &f, 0, 0);
        return f.IsValid();
    default:
        // Any kind without a case ends up as a quadratic, so a topic must build its rational, easy
        // rational exponent and trigonometric functions itself.
        return RandomPolynomialOfDegree(2, m_variable, f, 0, 0, 0);
    }
}

MMathList MAnalysisGenerator::FunctionRows(const MExpression& shown, const MMathList& after) const
{
    MMathList row = FunctionDefinitionRow(m_functionNotation, m_letter, m_variable, shown);
    // The extra items join the equation's own row instead of starting a new one.
    row.Append(after);
    MVerticalList rows;
    rows.AddRow(row);
    return MMathList(MMathObject(rows));
}

void MAnalysisGenerator::AttachAnalysisGraph(MExpQuestion& question, MExpression& f)
{
    AttachAnalysisGraph(question, f, BlankGraphField, FunctionGraphField);
}

void MAnalysisGenerator::AttachAnalysisGraph(MExpQuestion& question, MExpression& f, int blankField,
                                             int functionField)
{
    const MTopicRecord& o = Options();
    // The blank graph option governs both: without it no graph is attached, even if the function
    // graph is ticked.
    if (!o.Int(blankField))
        return;
    MTopicGraph plane;
    plane.xAxisName = CString(m_variable.SoleVariable());
    plane.yAxisName = YAxisName(m_functionNotation, m_letter, m_variable);
    if (IsTrigonometric()) {
        // Radians are set on the caller's expression, and before the copy below, so the drawn
        // curve has them as well.
        f.SetDisplayOption(AngleRadians);
        plane.window[0] = plane.window[2] = -4;
        plane.window[1] = plane.window[3] = 4;
        plane.xTickType = 3;
    }
    plane.curveOnQuestion = o.Int(functionField) != 0;
    // The drawing function holds its own copy, so it does not depend on f after this method
    // returns.
    const MExpression curve = f;
    AttachGraph(question, plane, [curve](MGeometryGraph& graph, bool answerColours) {
        DrawFunctionCurve(graph, curve, answerColours);
    });
}
