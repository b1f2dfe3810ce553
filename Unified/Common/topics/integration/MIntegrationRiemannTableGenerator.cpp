// MIntegrationRiemannTableGenerator: the option fields, the table's random walk, the sum, the graph of
// the data with its rectangles and the wrong sums.
#include "MIntegrationRiemannTableGenerator.h"

#include "MIntegrationGenerator.h"
#include "MIntegrationRiemannTableOptions.h"
#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"

#include "MElementStyle.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MPoint.h"
#include "MSimplePolyLine.h"
#include "MSimplePolygon.h"
#include "MTable.h"
#include "MTableColumn.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <set>

// Makes questions that estimate an integral from 0 to B by a left- or right-hand sum over a table
// of integers. MakeQuestion reads the options, has DrawTable fill a work record with points,
// values and their sum, then lays out the table, the answer and, if wanted, a graph with bars. It
// keeps the record in m_work, from which NextWrongChoice later takes the sum, so a question must
// be made before wrong choices are asked for. Draws are bounded, and running out of them makes the
// question fail instead of looping on.
IMPLEMENT_SERIAL(MIntegrationRiemannTableGenerator, CObject, 1)

namespace integration_riemann_table_generator {

// Fields are added in the order of the Field enum in the header, because the options are read by
// those numbers. A field inserted in the middle here needs the same place in the enum, or the
// later options are read from the wrong field.
MTopicFieldTable MakeFields()
{
    using G = MIntegrationDefiniteGenerator;
    MTopicFieldTable t{"MIntegrationRiemannTableGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::LettersField());
    t.Add(TopicCombo("numSubintervals", "IDC_COMBO_SUBINTERVALS", "4", {"4", "5", "6"}));
    MTopicField domain = TopicCombo("domain", "IDC_COMBO_GRAPH_SIZE", "8-10", {"8-10", "11-20", "21-50"});
    // What the question routine makes of any other text.
    domain.repairText = CString("21-50");
    t.Add(domain);
    t.Add(TopicRadio("method", "IDC_RADIO_LEFT_EP", 2, 0));
    t.Add(G::BlankGraphField());
    t.Add(G::FunctionGraphField("IDC_CHECK_SHADE"));
    t.Add(TopicFlag("allowNegative", "IDC_CHECK_NEGATIVE", 0));
    return t;
}

} // namespace integration_riemann_table_generator

const MTopicFieldTable& MIntegrationRiemannTableGenerator::Fields()
{
    // Built on the first call and kept for the life of the program, so the generator and its
    // option form can both hold references to the same table.
    static const MTopicFieldTable table = integration_riemann_table_generator::MakeFields();
    return table;
}

const char* MIntegrationRiemannTableGenerator::TitleText()
{
    return "Definite Integration - Riemann Sum Tables";
}

MIntegrationRiemannTableGenerator::MIntegrationRiemannTableGenerator()
    : MIntegrationDefiniteGenerator(Fields(), 646, TitleText())
{
    AttachTopicOptions(new MIntegrationRiemannTableOptions(MainWindowForDialogs()));
}

int MIntegrationRiemannTableGenerator::Subintervals() const
{
    // A number outside the range is replaced by 4, not clamped: 7 gives 4, not 6.
    const int n = int(Options().LeadingNumber(SubintervalsField));
    return n >= 4 && n <= 6 ? n : 4;
}

int MIntegrationRiemannTableGenerator::DomainCode() const
{
    const CString& domain = Options().Text(DomainField);
    if (domain == "8-10")
        return 0;
    if (domain == "11-20")
        return 1;
    return 2;
}

CString MIntegrationRiemannTableGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    // Nonzero means right-hand, the same test as in MakeQuestion, so the wording and the computed
    // sum agree.
    CString directions = o.Int(MethodField) != 0
                             ? "For each problem, use a right-hand Riemann sum to approximate the integral based off "
                               "of the values in the table."
                             : "For each problem, use a left-hand Riemann sum to approximate the integral based off "
                               "of the values in the table.";
    // A stored record may hold the second box without the first: then there is no graph to speak of.
    if (o.Int(FunctionGraphField) && o.Int(BlankGraphField))
        directions += "  The function data and Riemann sums are also illustrated in a graph.";
    else if (o.Int(BlankGraphField))
        directions += "  You may use the provided graph to sketch the function data and Riemann sums.";
    return ApplyDirections(directions, TitleText());
}

int MIntegrationRiemannTableGenerator::TableSum(const std::vector<int>& points, const std::vector<int>& values,
                                                bool rightHand)
{
    int sum = 0;
    // Comparing j + 1 with the sizes avoids size() - 1, which would wrap round for an empty
    // vector; fewer than two entries give 0. With points 0, 3, 5, 8 and values 2, 4, 1, 6 the left
    // sum is 3*2 + 2*4 + 3*1 = 17 and the right sum is 3*4 + 2*1 + 3*6 = 32.
    for (size_t j = 0; j + 1 < points.size() && j + 1 < values.size(); ++j)
        sum += (points[j + 1] - points[j]) * (rightHand ? values[j + 1] : values[j]);
    return sum;
}

bool MIntegrationRiemannTableGenerator::DrawTable(MRiemannTableWork& work) const
{
    // B and T are drawn separately from the same range, B for the width of the domain and T for
    // the size of the values. B is set before any failure can occur, and MakeQuestion still prints
    // it after one.
    int T = 0;
    switch (DomainCode()) {
    case 0:
        work.B = RandomInt(8, 10);
        T = RandomInt(8, 10);
        break;
    case 1:
        work.B = RandomInt(11, 20);
        T = RandomInt(11, 20);
        break;
    default:
        work.B = RandomInt(21, 50);
        T = RandomInt(21, 50);
        break;
    }
    if (Options().Int(AllowNegativeField)) {
        // Both limits are exclusive in the walk below. T = 9 gives limits -4 and 4, so values from
        // -3 to 3; without negatives the limits are 1 and 9, so values from 2 to 8.
        work.high = T / 2;
        work.low = -work.high;
    } else {
        work.high = T;
        work.low = 1;
    }

    // n + 1 distinct points need n - 1 of the B - 1 integers inside.
    if (work.n - 1 > work.B - 1) {
        WarnExhausted("the table's points");
        return false;
    }
    // The set sorts the points and drops duplicates, so a repeated draw costs a try but adds
    // nothing. For n = 4 and B = 8 it starts with 0 and 8 and needs three more from 1 to 7.
    // TableSum relies on the rising order for positive widths.
    std::set<int> points = {0, work.B};
    for (int draws = 0; int(points.size()) < work.n + 1; ++draws) {
        if (draws >= RedrawBound()) {
            WarnExhausted("the table's points");
            return false;
        }
        points.insert(RandomInt(1, work.B - 1));
    }
    work.points.assign(points.begin(), points.end());

    // The largest change between neighbouring values is a quarter of the upper limit: 9 gives 2,
    // 50 gives 12. The floor of 1 keeps the walk moving if the quotient rounds to 0.
    const int step = std::max(1, work.high / 4);
    // This start is not stored and may lie on a limit; the first table value is already one step
    // away from it.
    int current = RandomInt(work.low, work.high);
    work.values.clear();
    // Starting both at 0 keeps the x axis inside the graph's window, even when the values all lie
    // above it.
    work.minimum = work.maximum = 0;
    for (int j = 0; j <= work.n; ++j) {
        const int previous = current;
        int draws = 0;
        do {
            if (draws++ >= RedrawBound()) {
                WarnExhausted("the table's values");
                return false;
            }
            // Each retry steps from the last accepted value, not from the rejected one, so
            // neighbours never differ by more than step.
            current = previous + RandomInt(-step, step, true);
        } while (current <= work.low || current >= work.high);
        work.minimum = std::min(work.minimum, current);
        work.maximum = std::max(work.maximum, current);
        work.values.push_back(current);
    }
    work.sum = TableSum(work.points, work.values, work.rightHand);
    return true;
}

MMathList MIntegrationRiemannTableGenerator::AnswerRow(const MExpression& s)
{
    // Right and wrong answers both pass through here, so they share one layout.
    MVerticalList rows;
    rows.AddRow(MMathList(MMathObject(s)));
    return MMathList(MMathObject(rows));
}

bool MIntegrationRiemannTableGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    MRiemannTableWork work;
    work.n = Subintervals();
    work.rightHand = o.Int(MethodField) != 0;
    PickVariableAndFunctionLetters(1, o.Int(VaryLettersField), &work.x, &work.letter);
    const bool sound = DrawTable(work);
    // Stored even when the draw failed, so LastWork shows the latest attempt. Later changes to the
    // local work would not reach m_work.
    m_work = work;

    MExpression fx;
    EvaluationAt(fx, MExpression(work.letter), work.x);
    MVerticalList rows;
    rows.AddRow(DefiniteIntegralRow(fx, work.x, MExpression(0), MExpression(work.B)));
    if (!sound) {
        // A failed draw still leaves the integral as the question, but no table, answer or
        // signature.
        draft.question = MMathList(MMathObject(rows));
        return false;
    }

    MTable table;
    // One heading column plus n + 1 points: n = 4 needs 6 columns. This is why point j goes into
    // column j + 1.
    const int columns = work.n + 2;
    table.SetSize(2, columns);
    table.SetAlignment(2);
    table.SetLeftPadding(120);
    table.SetRightPadding(120);
    table.SetAllBorders(MElementStyle(0, 12, 0));
    table.GetColumn(0).SetBackgroundColour(0xFFDCDC);
    table.SetEntry(0, 0, MMathList(MMathObject(work.x)));
    table.SetEntry(1, 0, MMathList(MMathObject(fx)));
    for (int j = 0; j <= work.n; ++j) {
        table.SetEntry(0, j + 1, MMathList(MMathObject(MExpression(work.points[size_t(j)]))));
        table.SetEntry(1, j + 1, MMathList(MMathObject(MExpression(work.values[size_t(j)]))));
    }
    MMathList tableRow;
    tableRow.AddShape(table.CreateShape());
    rows.AddRow(tableRow);
    draft.question = MMathList(MMathObject(rows));

    MExpression sum(work.sum);
    sum.Simplify(MSimplifyMode::Standard);
    draft.answer = AnswerRow(sum);
    // The signature holds the sum, B and the two extremes, not the inner points, so two different
    // tables that agree in these four get the same signature.
    draft.signature[0] = sum.HashCode();
    draft.signature[1] = MExpression(work.B).HashCode();
    draft.signature[2] = MExpression(work.minimum).HashCode();
    draft.signature[3] = MExpression(work.maximum).HashCode();
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Hash;

    if (HasGraph()) {
        MTopicGraph plane;
        plane.xAxisName = CString(work.x.SoleVariable());
        plane.yAxisName = YAxisName(true, work.letter, work.x);
        // The order is left, right, bottom, top, with a margin of 1 on three sides. For B = 9 and
        // values from 2 to 7 the minimum is 0, so the window is -1 to 9 by -1 to 8.
        plane.window[0] = -1;
        plane.window[1] = work.B;
        plane.window[2] = work.minimum - 1;
        plane.window[3] = work.maximum + 1;
        plane.equalScales = false;
        plane.showGrid = false;
        // The lambda captures the local work by reference, so it must not be called after
        // MakeQuestion returns.
        AttachDrawing(question, plane, [&](MGeometryGraph& graph, bool answerColours) {
            const int32_t colour = CurveColour(answerColours);
            auto* line = new MSimplePolyLine(CString("MyPolyLine"));
            for (int j = 0; j <= work.n; ++j) {
                const double x0 = work.points[size_t(j)], y0 = work.values[size_t(j)];
                line->AddPoint(MPoint(x0, y0));
                // There are n + 1 points but only n bars; leaving here avoids reading a point past
                // the end.
                if (j == work.n)
                    break;
                const double x1 = work.points[size_t(j) + 1];
                // The bar takes its height from the same end of the subinterval as TableSum does.
                // A negative height puts it below the axis.
                const double h = work.rightHand ? work.values[size_t(j) + 1] : y0;
                auto* bar = new MSimplePolygon(1, CString());
                bar->AddPoint(MPoint(x0, 0));
                bar->AddPoint(MPoint(x0, h));
                bar->AddPoint(MPoint(x1, h));
                bar->AddPoint(MPoint(x1, 0));
                bar->Style().SetColour(colour, 50);
                graph.AddPolygonInGraphUnits(bar);
            }
            line->Style().SetColour(colour, 255);
            graph.AddInGraphUnits(line);
        });
    }
    return true;
}

bool MIntegrationRiemannTableGenerator::NextWrongChoice(int, MMathList& candidate)
{
    // The offset is applied to the stored sum: 17 with an offset of -4 gives 13. The counter is
    // ignored and nothing here remembers earlier offsets, so the same wrong sum can come up twice.
    MExpression wrong = MExpression(m_work.sum) + MExpression(RandomInt(-10, 10, true));
    wrong.Simplify(MSimplifyMode::PositiveExponentsCombined);
    candidate = AnswerRow(wrong);
    return true;
}
