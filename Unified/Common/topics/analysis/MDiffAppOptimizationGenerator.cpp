// MDiffAppOptimizationGenerator: the option fields, the directions, the optimum bookkeeping, the
// question's box and graphs, and the answers. The scenarios are in MDiffAppOptimizationScenarios.cpp.
#include "MDiffAppOptimizationGenerator.h"

#include "MDiffAppOptimizationOptions.h"
#include "MTopicFieldTable.h"

#include "AnalysisItems.h"
#include "CriticalPoints.h"

#include "MCompoundInequality.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MRectangle.h"
#include "MSolutionSet.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(MDiffAppOptimizationGenerator, CObject, 1)

namespace optimization_generator {

using G = MDiffAppOptimizationGenerator;

// How far to the left and right of a critical point ConsiderCriticalPoint samples the function. It
// is a fixed distance in x and does not scale with the domain.
constexpr double kProbe = 0.1;
constexpr int32_t kGrey = 0x969696;
constexpr int32_t kAnswerCurve = 0x0505F0;
constexpr int32_t kAnswerMarks = 0x0000FF;
// Window numbers beyond this are no window a page can show; they are refused before any conversion.
constexpr double kWindowLimit = 1.0e9;
// The fallback wrong choice from this variant on.
constexpr int kFallbackFrom = 81;

// The number of a constant; NaN when it has none.
double Number(const MExpression& e)
{
    // The result starts as NaN and callers test it with isfinite or let comparisons fail, so a
    // missing number needs no separate flag.
    double v = NAN;
    if (!MAnalysisGenerator::NumberOf(e, v))
        return NAN;
    return v;
}

// f at x in radians; NaN without a finite value.
double NumberAt(const MExpression& f, double x)
{
    double y = NAN;
    // Infinity is turned into NaN too, because an infinite sample would still compare as greater
    // or less, while NaN makes each such comparison false.
    if (!f.EvaluateAt(&x, y, 0) || !std::isfinite(y))
        return NAN;
    return y;
}

// v cut toward zero; false (nothing converted) for a number that is not finite or beyond the limit.
bool Truncate(double v, int32_t& out)
{
    // The test must precede the cast, since converting a double outside the range of int32_t is
    // undefined. The limit also leaves room for the steps of 1 that GraphWindow adds afterwards.
    if (!std::isfinite(v) || std::fabs(v) > kWindowLimit)
        return false;
    out = int32_t(std::trunc(v));
    return true;
}

MMathObject PairItem(const MExpression& x, const MExpression& y)
{
    return MMathObject(MOrderedPair(x, y));
}

// The x and the value of the list's first point; false when it has none.
bool FirstPoint(const MMathList& points, MExpression& x, MExpression& value)
{
    // Entries that are null or not ordered pairs are passed over; the type test is what makes the
    // cast below valid. On false the two outputs are left untouched.
    for (int i = 0; i < points.GetCount(); ++i) {
        const MMathObject* item = points.GetAt(i);
        if (!item || item->GetType() != MathObjectOrderedPair)
            continue;
        const auto* pair = static_cast<const MOrderedPair*>(item->GetPrintable());
        x = pair->GetX();
        value = pair->GetY();
        return true;
    }
    return false;
}

// The x of the list's second point; false when it has fewer.
bool SecondX(const MMathList& points, MExpression& x)
{
    int seen = 0;
    for (int i = 0; i < points.GetCount(); ++i) {
        const MMathObject* item = points.GetAt(i);
        if (!item || item->GetType() != MathObjectOrderedPair)
            continue;
        // Counts pairs, not list positions, so other entries between two points do not matter.
        if (++seen == 2) {
            x = static_cast<const MOrderedPair*>(item->GetPrintable())->GetX();
            return true;
        }
    }
    return false;
}

// Takes its argument by value, so the caller's expression keeps its form and only the returned
// copy is simplified.
MExpression Simple(MExpression e)
{
    e.Simplify(MSimplifyMode::Standard);
    return e;
}

// Wrapping each int keeps arithmetic in expressions: Num(5) / Num(2) is five halves, where 5 / 2
// on plain ints would be cut to 2.
MExpression Num(int n)
{
    return MExpression(n);
}

// Every number of the answer's value row (its last row) has a finite value.
bool ValueRowFormed(const MMathList& answer)
{
    // BuildAnswer adds exactly one vertical list or nothing at all, so another count means that no
    // answer was formed.
    if (answer.GetCount() != 1 || answer.GetAt(0)->GetType() != MathObjectVerticalList)
        return false;
    const auto* rows = static_cast<const MVerticalList*>(answer.GetAt(0)->GetPrintable());
    // The last row is the one with the values; any setup rows stand before it. Without rows the
    // pointer stays null, the loop is skipped and the result is false.
    const MMathList* row = rows->GetRowCount() > 0 ? rows->GetRow(rows->GetRowCount() - 1) : nullptr;
    for (int i = 0; row && i < row->GetCount(); ++i) {
        const MMathObject* item = row->GetAt(i);
        // Only expressions and pairs are checked. Text pieces such as units have no number and are
        // passed over.
        if (item->GetType() == MathObjectExpression) {
            if (!item->GetExpression() || !std::isfinite(Number(*item->GetExpression())))
                return false;
        } else if (item->GetType() == MathObjectOrderedPair) {
            const auto* pair = static_cast<const MOrderedPair*>(item->GetPrintable());
            if (!std::isfinite(Number(pair->GetX())) || !std::isfinite(Number(pair->GetY())))
                return false;
        }
    }
    return row != nullptr;
}

} // namespace optimization_generator

const MTopicFieldTable& MDiffAppOptimizationGenerator::Fields()
{
    // The table is built once, on the first call, and the same object is handed out afterwards.
    static const MTopicFieldTable table = [] {
        MTopicFieldTable t{"MDiffAppOptimizationGenerator", 1, {}, {}, {}};
        t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
        t.Add(TopicRadio("answerStyle", "IDC_RADIO_NUMERIC", 2, 0));
        t.Add(TopicFlag("allowSameStructure", "IDC_CHECK_MORE2", 0));
        t.Add(TopicFlag("sketchArea", "IDC_CHECK_SKETCH_AREA", 0));
        t.Add(TopicFlag("illustration", "IDC_CHECK_SKETCH", 0));
        t.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0));
        t.Add(TopicRadio("complexity", "IDC_RADIO_EASY_PROBLEMS", 4, 0));
        // Both orders run from TypeField to ComplexityField, so a field placed after
        // ComplexityField in the enum would be left out of the record unless this bound moves too.
        for (int i = TypeField; i <= ComplexityField; ++i)
            t.recordOrder.push_back(i);
        t.exchangeOrder = t.recordOrder;
        t.belowOne = MTopicFieldTable::BelowOneReadsAsOne;
        // The dialog leaves no illustration without the sketch box.
        t.mend = [](MTopicRecord& r) {
            if (r.Int(IllustrationField) && !r.Int(SketchAreaField))
                r.SetInt(IllustrationField, 0);
        };
        return t;
    }();
    return table;
}

const char* MDiffAppOptimizationGenerator::TitleText()
{
    return "Applications of Differentiation - Optimization";
}

MDiffAppOptimizationGenerator::MDiffAppOptimizationGenerator()
    : MAnalysisGenerator(Fields(), kKindCode, TitleText())
{
    AttachTopicOptions(new MDiffAppOptimizationOptions(MainWindowForDialogs()));
}

CString MDiffAppOptimizationGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    // The box is mentioned only without the illustration, since with it the box already holds the
    // drawing. With box and illustration but no graph, the directions are just the first sentence.
    const bool box = o.Int(SketchAreaField) != 0;
    const bool illustration = o.Int(IllustrationField) != 0;
    const bool graph = o.Int(GraphField) != 0;
    CString directions = "Solve each optimization problem.";
    if (graph && box && !illustration)
        directions += "  You may use the provided box to sketch the problem setup and the provided graph to sketch "
                      "the function of one variable to be minimized or maximized.";
    else if (graph)
        directions += "  You may use the provided graph to sketch the function of one variable to be minimized or "
                      "maximized.";
    else if (box && !illustration)
        directions += "  You may use the provided box to sketch the problem setup if necessary.";
    return ApplyDirections(directions, TitleText());
}

int MDiffAppOptimizationGenerator::DistinctQuestionBound() const
{
    const MTopicRecord& o = Options();
    // With the same structure allowed, questions also differ by their parameters, and -1 is
    // returned instead of a count. Otherwise MakeQuestion signs a question by its kind alone, so
    // there are only as many distinct questions as kinds.
    if (o.Int(SameStructureField))
        return -1;
    // The scenarios of each level (the codes of OptimizationProblemKind).
    constexpr int straightforward = OptimizationSmartphones - OptimizationPigpen + 1;
    // Each count is last code minus first plus one, which holds only while the kinds of a level
    // are consecutive in the enum. A kind added outside its level's range would not be counted.
    constexpr int moreWork = OptimizationEllipse - OptimizationPoster + 1;
    constexpr int mostWork = OptimizationWindow - OptimizationPoles + 1;
    switch (o.Int(ComplexityField)) {
    case 0:
        return straightforward;
    case 1:
        return moreWork;
    case 2:
        return mostWork;
    default:
        return straightforward + moreWork + mostWork;
    }
}

// ---------------------------------------------------------------- the optimum bookkeeping

MExpression MDiffAppOptimizationGenerator::ExactValueAt(const MExpression& f, const MExpression& p)
{
    // Works on a copy, so f itself stays unevaluated. A function without a variable falls back to
    // 'x', which then has nothing to replace.
    MExpression value(f);
    value.SubstituteVariable(f.SoleVariable() ? f.SoleVariable() : 'x', p, 0);
    // Radians are set before simplifying, so that the exact trigonometric values are formed in the
    // same unit that ConsiderCriticalPoint uses for its samples.
    if (value.ContainsTrig())
        value.SetDisplayOption(AngleRadians);
    value.Simplify(MSimplifyMode::Standard);
    return value;
}

// Starts the record of the optimum: it sets the domain and the least and greatest values that
// ConsiderCriticalPoint compares with, so it has to run first. The point lists are only added to
// here; MakeQuestion empties them. For x(10 - x) with 0 and 10 both excluded, the lists stay empty
// and both values become 0, a bar which the critical point 5 with value 25 then passes.
void MDiffAppOptimizationGenerator::ConsiderEndpoints(const MExpression& f, const MExpression& low,
                                                      int32_t lowExcluded, const MExpression& high,
                                                      int32_t highExcluded)
{
    using optimization_generator::Number;
    using optimization_generator::PairItem;
    m_exprDomainLow = low;
    m_exprDomainHigh = high;
    MExpression vL = ExactValueAt(f, low);
    MExpression vH = ExactValueAt(f, high);
    // An end where the function has no value takes the other end's value; with neither the record
    // stays empty, so that no question is made of it.
    const bool validL = vL.IsValid();
    // Validity is taken from both values before either is replaced, so a borrowed value is never
    // mistaken for one of the function's own.
    const bool validH = vH.IsValid();
    if (!validL && !validH)
        return;
    if (!validL)
        vL = vH;
    if (!validH)
        vH = vL;
    const double nL = Number(vL);
    const double nH = Number(vH);
    const MMathObject pL = PairItem(low, vL);
    const MMathObject pH = PairItem(high, vH);
    // Also the way taken when one end borrowed the other's value. Equal ends are least and
    // greatest at once, so each end that belongs to the domain joins both lists.
    if (vL.IsEqual(vH)) {
        if (!lowExcluded) {
            m_listMinimumPoints.Add(pL);
            m_listMaximumPoints.Add(pL);
        }
        if (!highExcluded) {
            m_listMinimumPoints.Add(pH);
            m_listMaximumPoints.Add(pH);
        }
        m_exprLeastValue = vL;
        m_exprGreatestValue = vH;
    } else if (nH < nL) {
        if (!lowExcluded)
            m_listMaximumPoints.Add(pL);
        if (!highExcluded)
            m_listMinimumPoints.Add(pH);
        m_exprLeastValue = vH;
        m_exprGreatestValue = vL;
    } else {
        // Also when a number could not be computed: the comparison above is false.
        if (!lowExcluded)
            m_listMinimumPoints.Add(pL);
        if (!highExcluded)
            m_listMaximumPoints.Add(pH);
        m_exprLeastValue = vL;
        m_exprGreatestValue = vH;
    }
}

// Offers one critical point to the record. An exact tie with the least or greatest value adds the
// point; a strictly better local extreme replaces the whole list. Points on or outside the ends of
// the domain are dropped.
void MDiffAppOptimizationGenerator::ConsiderCriticalPoint(const MExpression& f, const MExpression& c)
{
    using optimization_generator::Number;
    using optimization_generator::NumberAt;
    const double lo = Number(m_exprDomainLow);
    const double hi = Number(m_exprDomainHigh);
    const MExpression v = ExactValueAt(f, c);
    // The record never takes a value that could not be formed.
    if (!v.IsValid())
        return;
    const double x = Number(c);
    // The samples need a copy set to radians when f has trigonometric parts; the caller's function
    // is not changed.
    MExpression g(f);
    if (g.ContainsTrig())
        g.SetDisplayOption(AngleRadians);
    const double y = NumberAt(g, x);
    const double yL = NumberAt(g, x - optimization_generator::kProbe);
    const double yR = NumberAt(g, x + optimization_generator::kProbe);
    const double least = Number(m_exprLeastValue);
    const double greatest = Number(m_exprGreatestValue);
    // Every comparison with a number that could not be computed (NaN) is false.
    if (!c.IsNotEqual(m_exprDomainLow) || !c.IsNotEqual(m_exprDomainHigh) || !(lo < x && x < hi))
        return;
    const MMathObject point = optimization_generator::PairItem(c, v);
    // Both ties are settled on exact expressions before anything changes. They also guard the
    // replacements below: if rounding made y slightly greater than an equal value, the list would
    // otherwise be cleared and the earlier point lost.
    const bool tiesLeast = m_exprLeastValue.IsEqual(v);
    const bool tiesGreatest = m_exprGreatestValue.IsEqual(v);
    // A tie asks for no comparison with the neighbours. This is how a second point of equal value
    // joins the first, as the two closest points on a parabola do.
    if (tiesLeast)
        m_listMinimumPoints.Add(point);
    if (tiesGreatest)
        m_listMaximumPoints.Add(point);
    // The point must be above both samples and above the record. For x(10 - x) at 5 the samples at
    // 4.9 and 5.1 are 24.99, so 25 passes. A sample without a value is NaN and blocks the
    // replacement.
    if (y > yL && y > yR && y > greatest && !tiesGreatest) {
        // The earlier points belong to a smaller value, so they go before the new one is added;
        // list and value must change together.
        m_listMaximumPoints.RemoveAll();
        m_listMaximumPoints.Add(point);
        m_exprGreatestValue = v;
    }
    if (y < yL && y < yR && y < least && !tiesLeast) {
        m_listMinimumPoints.RemoveAll();
        m_listMinimumPoints.Add(point);
        m_exprLeastValue = v;
    }
}

void MDiffAppOptimizationGenerator::PickPythagoreanLegs(int& a, int& b)
{
    static const int legsA[8] = {3, 4, 5, 12, 6, 8, 8, 15};
    static const int legsB[8] = {4, 3, 12, 5, 8, 6, 15, 8};
    // One index reads both arrays, so they must stay the same length and in step. The pairs are
    // the legs of 3-4-5, 5-12-13, 6-8-10 and 8-15-17 in either order, which gives a whole
    // hypotenuse each time.
    const int k = RandomInt(0, 7);
    a = legsA[k];
    b = legsB[k];
}

// ---------------------------------------------------------------- the question

bool MDiffAppOptimizationGenerator::GraphWindow(const MOptimizationProblem& p, int32_t window[4]) const
{
    using optimization_generator::Number;
    using optimization_generator::Truncate;
    // Needs the finished record, so it can only run after the word problem has been built. A
    // number that is missing there ends in false, and the window array is written only on success.
    const double low = Number(m_exprDomainLow);
    const double high = Number(m_exprDomainHigh);
    const double least = Number(m_exprLeastValue);
    const double greatest = Number(m_exprGreatestValue);
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // Taking the smaller of low and 0 keeps the y-axis in view. It would also hide a low end of
    // plus infinity behind the 0, hence the separate test of low itself.
    if (!Truncate(std::min(low, 0.0), xmin) || !std::isfinite(low) || !Truncate(high, xmax))
        return false;
    // Cutting toward zero can lose the end of the domain: 5.6 becomes 5, and this step makes it 6.
    if (p.kind == OptimizationWindow)
        ++xmax;
    int32_t t = 0;
    // The least product is negative, so the window hangs below the x-axis: for -25 the scaled
    // number is 27.5, cut to 27, and ymin becomes -28.
    if (p.kind == OptimizationProduct) {
        if (!Truncate(-1.1 * least, t))
            return false;
        ymin = -1 - t;
        ymax = 0;
    } else if (p.kind == OptimizationSmartphones) {
        if (!Truncate(-1.1 * greatest, t))
            return false;
        // For a greatest value of 25, t is -27 and ymax is 28; ymin mirrors it, so the x-axis runs
        // through the middle of the window.
        ymax = 1 - t;
        ymin = -ymax;
    } else if (p.minimise) {
        // Three times the least value leaves room above the minimum: 12.5 gives 37. A least value
        // below one third is cut to 0 and then refused as a window without height.
        if (!Truncate(3 * least, ymax))
            return false;
        ymin = 0;
    } else {
        if (!Truncate(-1.1 * greatest, t))
            return false;
        ymin = 0;
        // Subtracting the negative t leaves about a tenth above the maximum plus the part lost by
        // cutting, so the peak never touches the top edge.
        ymax = 1 - t;
    }
    // A window without width or height shows nothing.
    if (xmax <= xmin || ymax <= ymin)
        return false;
    window[0] = xmin;
    window[1] = xmax;
    window[2] = ymin;
    window[3] = ymax;
    return true;
}

// Moves the graph away from the box; without a box it stays at the origin. The vertical shift
// follows the windows of GraphWindow: Product lies wholly below the x-axis and gets the largest,
// Smartphones lies half below and gets half of that, and the others start at the axis and get
// none.
void MDiffAppOptimizationGenerator::GraphOffset(int32_t kind, bool box, double& dx, double& dy)
{
    dx = dy = 0;
    if (!box)
        return;
    dx = kind == OptimizationParabola ? 7280 : 5120;
    dy = kind == OptimizationProduct ? 4320 : kind == OptimizationSmartphones ? 2160 : 0;
}

// Builds the figure shown with the question and, where needed, the overlay shown with the answer.
// A window that cannot be formed gives false, but the rest of the figure is still attached.
bool MDiffAppOptimizationGenerator::AttachFigures(MExpQuestion& question, const MOptimizationProblem& p)
{
    using namespace optimization_generator;
    const MTopicRecord& o = Options();
    const bool box = o.Int(SketchAreaField) != 0;
    const bool illustration = o.Int(IllustrationField) != 0;
    const bool graph = o.Int(GraphField) != 0;
    if (!box && !graph)
        return true;
    auto* questionFigure = new MRectangle(CString());
    // An answer figure exists only when the answer has something to add: the drawing for an empty
    // box, or the curve. The later uses of the pointer without a test depend on this condition.
    MRectangle* answerFigure = (!illustration || graph) ? new MRectangle(CString()) : nullptr;

    MRectangle* sketch = nullptr;
    MRectangle* answerBox = nullptr;
    if (box) {
        sketch = new MRectangle(kBoxSide, kBoxSide, CString());
        sketch->SetColour(kGrey, MShape::NoKeptColour, true);
        // The drawing goes into the question's box when the illustration is asked for, and
        // otherwise into a second box of the same size that belongs to the answer.
        if (illustration) {
            sketch->AddCopy(p.illustration);
        } else {
            answerBox = new MRectangle(kBoxSide, kBoxSide, CString());
            answerBox->SetColour(kGrey, MShape::NoKeptColour, true);
            answerBox->AddCopy(p.illustration);
        }
    }

    bool sound = true;
    MGeometryGraph* blank = nullptr;
    MGeometryGraph* answerGraph = nullptr;
    int32_t w[4] = {0, 0, 0, 0};
    // On failure both graph pointers stay null, which is what the test before the graphs are moved
    // and added looks at.
    if (graph && !GraphWindow(p, w)) {
        WarnExhausted("the graph window");
        sound = false;
    } else if (graph) {
        blank = new MGeometryGraph(CString());
        blank->SetWindow(w[0], w[1], w[2], w[3], kBoxSide, kBoxSide);
        blank->BuildAxes(false, true, false, false, MGeometryGraph::TickNumbers, MGeometryGraph::TickNumbers, false);

        answerGraph = new MGeometryGraph(CString());
        // The same window and size as the blank graph, so that the curve falls on the axes drawn
        // there.
        answerGraph->SetWindow(w[0], w[1], w[2], w[3], kBoxSide, kBoxSide);
        answerGraph->GraphFunction(p.function, kAnswerCurve, kAnswerMarks, 1, 50, 0, 0, 0.0, nullptr);
        const CString x(p.independent.SoleVariable());
        answerGraph->SetXAxisName(x);
        // The y-axis name carries the definition of the independent variable, since the curve
        // alone does not say what x measures.
        answerGraph->SetYAxisName(CString(p.dependent.SoleVariable()) + " ( if " + x
                                  + p.independentDefinition.ToPlainText() + " )");
        answerGraph->BuildAxes(true, false, false, true, MGeometryGraph::TickNumbers, MGeometryGraph::TickNumbers,
                               false);
        answerGraph->SetColour(kAnswerCurve, MShape::NoKeptColour, true);
        // The blank graph under it draws the axes: only their names stay here.
        for (const char* name : {"X-Axis", "Y-Axis", "X-Axis Group Point 1 Arrow", "Y-Axis Group Point 1 Arrow",
                                 "X-Axis Group Point 2 Arrow", "Y-Axis Group Point 2 Arrow"}) {
            if (MGeometryElement* e = answerGraph->FindByName(CString(name), true))
                answerGraph->DeleteElement(e);
        }
    }

    if (box) {
        questionFigure->Add(sketch);
        if (illustration) {
            const MLabel label(CString("Illustration of problem"), MPoint(0, 0), PlaceCentred, CString());
            sketch->LabelSide(2, label, 0.0, 40, false);
        } else {
            answerFigure->Add(answerBox);
        }
    }
    if (blank && answerGraph) {
        double dx = 0, dy = 0;
        // One offset serves both graphs; moving them differently would take the curve off its
        // axes.
        GraphOffset(p.kind, box, dx, dy);
        blank->Move(dx, dy);
        questionFigure->Add(blank);
        answerGraph->Move(dx, dy);
        answerFigure->Add(answerGraph);
    }
    question.SetShape(questionFigure);
    if (answerFigure)
        question.SetAnswerShape(answerFigure);
    question.SetShapeAlwaysShown(true);
    question.SetAnswerTextWithShape(true);
    return sound;
}

bool MDiffAppOptimizationGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    // The endpoint and critical point steps add to these lists, so points left from the previous
    // question would mix with the new ones.
    m_listMinimumPoints.RemoveAll();
    m_listMaximumPoints.RemoveAll();
    m_problem = MOptimizationProblem();
    MOptimizationProblem& p = m_problem;
    // A failure is only noted and the question is still filled in completely; the caller learns of
    // it from the returned flag.
    bool sound = BuildWordProblem(p);
    m_function = p.function;
    m_variable = p.independent;
    if (!AttachFigures(question, p))
        sound = false;
    p.question.WrapToWidth(kQuestionWidth);
    draft.question = p.question;
    // Variant 0 is the right answer. The answer list stays empty when the needed optimum was not
    // found, and that is tested next.
    BuildAnswer(p, 0, draft.answer);
    if (draft.answer.GetCount() == 0)
        sound = false;
    // With the same structure allowed, the parameters take part and the kind moves to the last
    // place, so a kind may return with other numbers. Otherwise the kind alone is the signature
    // and a second question of that kind counts as a repeat.
    if (Options().Int(SameStructureField)) {
        draft.signature[0] = p.parameters[0];
        draft.signature[1] = p.parameters[1];
        draft.signature[2] = p.parameters[2];
        draft.signature[3] = p.kind;
    } else {
        draft.signature[0] = p.kind;
    }
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    // Counting starts at 1 because BuildAnswer takes 0 as the right answer.
    draft.firstCounter = 1;
    return sound;
}

bool MDiffAppOptimizationGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    candidate.RemoveAll();
    // The counter only has to differ from 0 here; the variety comes from the random shifts in
    // BuildAnswer, so two counters can give the same choice.
    BuildAnswer(m_problem, counter, candidate);
    // A perturbed constant can leave a number without a value (a denominator of 0): no candidate.
    if (!optimization_generator::ValueRowFormed(candidate))
        candidate.RemoveAll();
    // Late counters drop the scenario's form and offer a single whole number, so the search does
    // not depend on shifted answers alone.
    if (counter >= optimization_generator::kFallbackFrom) {
        candidate.RemoveAll();
        candidate.Add(MMathObject(MExpression(RandomInt(-10, 10))));
    }
    // The result is true even with an empty candidate; the emptiness itself says that this counter
    // gave nothing.
    return true;
}

// ---------------------------------------------------------------- the answers

void MDiffAppOptimizationGenerator::BuildAnswer(const MOptimizationProblem& p, int variant, MMathList& out) const
{
    using namespace optimization_generator;
    MExpression xMin, vMin, xMax, vMax;
    const bool haveMin = FirstPoint(m_listMinimumPoints, xMin, vMin);
    const bool haveMax = FirstPoint(m_listMaximumPoints, xMax, vMax);
    // Only the optimum that the problem asks for has to exist. Returning here leaves the output
    // empty, which MakeQuestion reports as a failure.
    if (!(p.minimise ? haveMin : haveMax))
        return;
    const bool wrong = variant != 0;
    // The meaning of the three parameters changes with the kind: a is a total length for the
    // pigpen, an area for the poster and a volume for the aquarium.
    const int32_t a = p.parameters[0];
    const int32_t b = p.parameters[1];
    const int32_t c = p.parameters[2];
    MExpression X = Simple(p.minimise ? xMin : xMax);
    const MExpression& x = p.independent;

    MVerticalList rows;
    MMathList row;
    // The fuller answer style puts the setup and the function in rows of their own before the
    // value row, and starts that row with a label.
    if (Options().Int(AnswerStyleField) == 1) {
        MMathList setup;
        setup.Add(MMathObject(p.dependent));
        setup.Append(p.dependentDefinition);
        setup.Add(MMathObject("    "));
        setup.Add(MMathObject(x));
        setup.Append(p.independentDefinition);
        rows.AddRow(setup);

        MMathList function;
        function.Add(MMathObject(p.minimise ? "Function to minimize: " : "Function to maximize: "));
        function.Add(MMathObject(MEquation(p.dependent, p.function)));
        function.Add(MMathObject("  where  "));
        MExpression low = m_exprDomainLow;
        MExpression high = m_exprDomainHigh;
        // Both ends are strict unless the kind says otherwise below.
        int32_t lowCode = RelationLess;
        int32_t highCode = RelationLess;
        switch (p.kind) {
        case OptimizationSmartphones:
            lowCode = RelationLessOrEqual;
            // Infinity is set only in the local copy for display. The recorded upper end stays as
            // it is, since GraphWindow needs a finite one.
            high = analysis::Infinity();
            break;
        case OptimizationPoster:
        case OptimizationAquarium:
            high = analysis::Infinity();
            break;
        case OptimizationProduct:
        case OptimizationParabola:
        case OptimizationCurve:
            low = analysis::MinusInfinity();
            high = analysis::Infinity();
            break;
        case OptimizationPoles:
            // The stake may stand at either pole, so both ends belong to the domain.
            lowCode = highCode = RelationLessOrEqual;
            break;
        default:
            break;
        }
        function.Add(MMathObject(MCompoundInequality(low, lowCode, x, highCode, high)));
        rows.AddRow(function);

        // Parabola and Curve have no entry, because their labels contain a point and are put
        // together after the loop.
        static const struct { int32_t kind; const char* label; } labels[] = {
            {OptimizationPigpen, "Dimensions of the pigpen: "},
            {OptimizationCorrals, "Dimensions of each corall: "},
            {OptimizationBox, "Sides of the squares: "},
            {OptimizationProduct, "Smallest product of the two numbers: "},
            {OptimizationSmartphones, "Optimal number of smartphones to manufacture per day:  "},
            {OptimizationPoster, "Dimensions of the entire poster: "},
            {OptimizationAquarium, "Dimensions of the aquarium: "},
            {OptimizationSemicircle, "Area of largest rectangle:  "},
            {OptimizationEllipse, "Area of largest rectangle:  "},
            {OptimizationPoles, "Stake should be placed:  "},
            {OptimizationWindow, "Dimensions of the bottom window: "},
        };
        for (const auto& l : labels) {
            if (l.kind == p.kind)
                row.Add(MMathObject(l.label));
        }
        if (p.kind == OptimizationParabola) {
            row.Add(MMathObject("Points on the parabola that are closest to the point "));
            row.Add(PairItem(Num(0), Num(a)));
            row.Add(MMathObject(":  "));
        } else if (p.kind == OptimizationCurve) {
            row.Add(MMathObject("Point on the curve that is closest to the point "));
            row.Add(PairItem(Num(a), Num(0)));
            row.Add(MMathObject(":  "));
        }
    }

    // A wrong X moves by the scenario's step, simplified before anything is computed from it.
    auto shifted = [&](int low, int high, bool excludeZero) {
        // The shift is applied to X before the other measures are computed, so a wrong choice
        // still fits the problem's constraint and cannot be ruled out by adding up its sides.
        return Simple(X + Num(RandomInt(low, high, excludeZero)));
    };
    switch (p.kind) {
    case OptimizationPigpen:
        if (wrong)
            X = shifted(1, 5, false);
        row.Add(MMathObject(X));
        row.Add(MMathObject(" ft (perpendicular to wall) by "));
        // Two sides of length X leave the rest of the fence for the third: a = 100 and X = 25 give
        // 50, and a wrong X of 27 gives 46.
        row.Add(MMathObject(Simple(Num(a) - Num(2) * X)));
        row.Add(MMathObject(" ft (parallel to wall)"));
        break;
    case OptimizationCorrals:
        if (wrong)
            X = shifted(1, 5, false);
        row.Add(MMathObject(X));
        row.Add(MMathObject(" ft (non-adjacent sides) by "));
        // Four lengths of X and three of the other side use up a: 240 with X = 30 leaves 120, or
        // 40 for each.
        row.Add(MMathObject(Simple((Num(a) - Num(4) * X) / Num(3))));
        row.Add(MMathObject(" ft (adjacent sides)"));
        break;
    case OptimizationBox:
        if (wrong)
            X = shifted(1, 5, false);
        row.Add(MMathObject(X));
        row.Add(MMathObject(" in"));
        break;
    case OptimizationProduct:
        if (wrong)
            X = shifted(1, 5, false);
        // The two numbers differ by a, so the second is X - a: with a = 10 and X = 5 the product
        // is -25, and a wrong X of 6 gives -24.
        row.Add(MMathObject(Simple(X * (X - Num(a)))));
        break;
    case OptimizationSmartphones:
        if (wrong) {
            MExpression moved;
            // Wrong counts move by a nonzero multiple of 50, at most 500. The absolute value keeps
            // a count from turning negative: 200 moved by -300 gives 100.
            Abs(moved, X + Num(50 * RandomInt(-10, 10, true)));
            X = Simple(moved);
        }
        row.Add(MMathObject(X));
        break;
    case OptimizationPoster:
        if (wrong)
            X = shifted(1, 5, false);
        // X is the width of the printed part, so both margins are added on each side: a = 96, b =
        // 2, c = 3 and X = 8 give 12 wide by 96 / 8 + 6 = 18 tall.
        row.Add(MMathObject(Simple(X + Num(2 * b))));
        row.Add(MMathObject(" in wide by "));
        row.Add(MMathObject(Simple(Num(a) / X + Num(2 * c))));
        row.Add(MMathObject(" in tall"));
        break;
    case OptimizationAquarium:
        if (wrong)
            X = shifted(1, 5, false);
        row.Add(MMathObject(X));
        row.Add(MMathObject(" ft by "));
        row.Add(MMathObject(X));
        row.Add(MMathObject(" ft by "));
        // The height follows from the volume over the square base: 32 with X = 4 gives 2. Wrong
        // steps are positive, so a positive X never becomes a zero divisor.
        row.Add(MMathObject(Simple(Num(a) / (X ^ Num(2)))));
        row.Add(MMathObject(" ft tall"));
        break;
    case OptimizationParabola: {
        if (!wrong) {
            MExpression x2;
            // The right answer names two points; with fewer recorded, nothing is added to the
            // output.
            if (!SecondX(m_listMinimumPoints, x2))
                return;
            // One y serves both points, which relies on the two x values being opposite, as b -
            // x^2 is the same for both.
            const MExpression y = Simple(Num(b) - (Simple(xMin) ^ Num(2)));
            row.Add(PairItem(Simple(xMin), y));
            row.Add(MMathObject(", "));
            row.Add(PairItem(Simple(x2), y));
        } else {
            MExpression root;
            // Wrong points do not start from X but from half a square root: 3 gives x = √3/2 and y
            // = b - 3/4, so they still lie on the parabola.
            SquareRoot(root, Num(RandomInt(2, 7)));
            const MExpression xw = Simple(root / Num(2));
            const MExpression y = Simple(Num(b) - (xw ^ Num(2)));
            row.Add(PairItem(Simple(-xw), y));
            row.Add(MMathObject(", "));
            row.Add(PairItem(xw, y));
        }
        break;
    }
    case OptimizationCurve: {
        // A wrong X is a new multiple of one half from 1/2 to 7/2. The y below is its square root,
        // so the wrong point lies on the curve as well.
        if (wrong)
            X = Simple(Num(RandomInt(1, 7)) / Num(2));
        MExpression root;
        SquareRoot(root, X);
        row.Add(PairItem(X, Simple(root)));
        break;
    }
    case OptimizationSemicircle:
    case OptimizationEllipse: {
        // These two kinds ask for the area itself, so the recorded greatest value is used and not
        // X; they depend on being maximum problems.
        MExpression area = Simple(vMax);
        if (wrong)
            area = Simple(area + Num(RandomInt(-2, 4, true)));
        row.Add(MMathObject(area));
        break;
    }
    case OptimizationPoles:
        if (wrong)
            X = shifted(-1, 4, true);
        row.Add(MMathObject(X));
        row.Add(MMathObject(" ft from the short pole (or "));
        // The two distances add up to c: with c = 30 and X = 9 the second is 21, and a shifted X
        // keeps the sum.
        row.Add(MMathObject(Simple(Num(c) - X)));
        row.Add(MMathObject(" ft from the long pole)"));
        break;
    case OptimizationWindow: {
        MExpression width = X;
        // Solves the perimeter a = 2h + X + πX/2 for the height h, where πX/2 is the half circle
        // over a window of width X.
        MExpression height = Simple((Num(a) / Num(2) - X / Num(2)) - Pi() * X / Num(4));
        if (wrong) {
            // Width and height are changed independently here, so unlike the other kinds a wrong
            // pair need not keep the perimeter.
            width.PerturbConstants(10, 40, 1, 0);
            width = Simple(width);
            height.PerturbConstants(10, 40, 1, 0);
            height = Simple(height);
        }
        row.Add(MMathObject(width));
        row.Add(MMathObject(" ft (width) by "));
        row.Add(MMathObject(height));
        row.Add(MMathObject(" ft (height)"));
        break;
    }
    default:
        // An unknown kind leaves the output empty even if setup rows were already made, as they
        // are handed over only at the end.
        return;
    }
    // The value row must be added last, because ValueRowFormed checks the last row and no other.
    rows.AddRow(row);
    out.Add(MMathObject(rows));
}
