// MDiffAppCurveSketchingGenerator: the record, the function of each kind with its asymptotes, the window
// test, the analysis lines, the three planes and the graph choices.
#include "MDiffAppCurveSketchingGenerator.h"

#include "MDiffAppCurveSketchingOptions.h"
#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "FractionalPowerFunctions.h"
#include "LettersAndFingerprints.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"
#include "RationalFunctions.h"
#include "SignIntervals.h"

#include "ExpressionValues.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MLabel.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cstdlib>
#include <memory>

// Draws a random function, works out the lines that describe its graph and turns both into a
// question, an answer figure and small choice graphs. MakeQuestion picks a kind, redraws through
// BuildSketchFunction until the window test passes, then hands the sketch to SketchResults, which
// runs AnalysisRows and ChoiceGraph. NextWrongChoice sends other functions of the same kind down
// the same path. The kind, letters and notation set by MakeQuestion are shared members, so it has
// to run before a wrong choice is made. Asymptotes are recorded while the function is built; the
// other features are computed from it.
IMPLEMENT_SERIAL(MDiffAppCurveSketchingGenerator, CObject, 1)

namespace curve_sketching_generator {

// Side lengths of the square planes in page units. With the window -8 .. 8 a unit of x takes 1872
// / 16 = 117 on a choice, 180 on the small figure and 360 on the large one.
constexpr double kChoiceSize = 1872;
constexpr double kSmallSize = 2880;
constexpr double kLargeSize = 5760;
// The analysis stands this far right of a graph's right edge, level with its top.
constexpr double kLabelGap = 255;
constexpr int32_t kChoiceFont = 140;
constexpr int32_t kFigureFont = 240;
constexpr int32_t kBlankGraphSpace = 100;
constexpr int32_t kNoGraphSpace = 3000;

// The phrases of the directions, in the find items' order.
struct Phrase
{
    int field;
    const char* text;
};

using G = MDiffAppCurveSketchingGenerator;
// The order here must follow the order of the rows in AnalysisRows, so that the directions name
// the items as the answer lists them.
const Phrase kPhrases[] = {
    {G::FindInterceptsField, "x and y intercepts"},
    {G::FindAsymptotesField, "asymptotes"},
    {G::FindCriticalPointsField, "x-coordinates of the critical points"},
    {G::FindIncDecField, "open intervals where the function is increasing and decreasing"},
    {G::FindInflectionPointsField, "x-coordinates of the inflection points"},
    {G::FindConcavityField, "open intervals where the function is concave up and concave down"},
    {G::FindExtremaField, "relative minima and maxima"},
};

// The answer being built: a working row and the rows ended so far.
struct Rows
{
    MVerticalList list;
    MMathList row;
    bool large = false;

    // Moves the working row into the list and empties it for the next line. Text that is added but
    // never ended does not reach the list, so each item in AnalysisRows finishes with this call.
    void End()
    {
        list.AddRow(row);
        row.RemoveAll();
    }
    // Between the halves of a paired line: a row each on a large graph, five blanks on a small one.
    void Separate()
    {
        if (large)
            End();
        else
            row.Add(MMathObject("     "));
    }
    void Text(const CString& text) { row.Add(MMathObject(text)); }
    void Math(const MExpression& e) { row.Add(MMathObject(e)); }
    void Values(const MSolutionSet& set)
    {
        for (int i = 0; i < set.GetCount(); ++i) {
            MExpression v;
            set.GetValue(i, v);
            if (i > 0)
                Text(", ");
            Math(v);
        }
    }
    void Items(const MMathList& list)
    {
        for (int i = 0; i < list.GetCount(); ++i) {
            if (i > 0)
                Text(", ");
            row.Add(*list.GetAt(i));
        }
    }
    // "<none>", or "<one>"/"<many>", the name, " = " and the values.
    void ValueLine(const MSolutionSet& set, const CString& none, const CString& one, const CString& many,
                   const MMathObject& name)
    {
        // An empty set gives the "none" sentence alone, without the name. Otherwise zeros -1 and 3
        // in x read "x-intercepts at x = -1, 3", while a single zero takes the singular head.
        if (set.GetCount() == 0) {
            Text(none);
            return;
        }
        Text(set.GetCount() == 1 ? one : many);
        row.Add(name);
        Text(" = ");
        Values(set);
    }
    void IntervalHalf(const char* head, const MMathList& intervals)
    {
        Text(head);
        if (intervals.GetCount() == 0)
            Text("No intervals exist.");
        else
            Items(intervals);
    }
    void PointHalf(const MMathList& points, const char* none, const char* one, const char* many)
    {
        if (points.GetCount() == 0) {
            Text(none);
            return;
        }
        Text(points.GetCount() == 1 ? one : many);
        Items(points);
    }
};

} // namespace curve_sketching_generator

const MTopicFieldTable& MDiffAppCurveSketchingGenerator::Fields()
{
    // Built once, on the first call. The order of the Add calls must match SketchField, because
    // fields are read by index: questionType and notation are 0 and 1, quadratic is 2, and the
    // hidden spare holds index 16 so that the intercepts stay at 17 and the extrema at 18.
    static const MTopicFieldTable table = [] {
        MTopicFieldTable t{"MDiffAppCurveSketchingGenerator", 1, {}, {}, {}};
        t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
        t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
        t.Add(TopicFlag("quadratic", "IDC_CHECK_QUADRATIC", 1));
        t.Add(TopicFlag("cubic", "IDC_CHECK_CUBIC", 0));
        t.Add(TopicFlag("quartic", "IDC_CHECK_QUARTIC", 0));
        t.Add(TopicFlag("rationalEasy", "IDC_CHECK_QUOTIENT", 0));
        t.Add(TopicFlag("rationalHard", "IDC_CHECK_RATIONAL_HARD", 0));
        t.Add(TopicFlag("rationalExpEasy", "IDC_CHECK_CHAIN", 0));
        t.Add(TopicFlag("rationalExpHard", "IDC_CHECK_RATIONAL_EXP", 0));
        t.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 1));
        t.Add(TopicRadio("graphSize", "IDC_RADIO_1616", 2, 0));
        t.Add(TopicFlag("findCriticalPoints", "IDC_CHECK_CRITICAL_NUMBERS", 1));
        t.Add(TopicFlag("findAsymptotes", "IDC_CHECK_DISCONTINUITIES", 0));
        t.Add(TopicFlag("findIncDec", "IDC_CHECK_INTERVALS", 1));
        t.Add(TopicFlag("findInflectionPoints", "IDC_CHECK_INFLECTION", 1));
        t.Add(TopicFlag("findConcavity", "IDC_CHECK_INTERVALS2", 1));
        // Nothing reads it; it is written back as it was read.
        t.Add(TopicHidden("spare", 0));
        t.Add(TopicFlag("findIntercepts", "IDC_CHECK_XY_INTERCEPTS", 1));
        t.Add(TopicFlag("findExtrema", "IDC_CHECK_EXTREMA", 1));
        return t;
    }();
    return table;
}

const char* MDiffAppCurveSketchingGenerator::TitleText()
{
    return "Applications of Differentiation - Curve Sketching";
}

MDiffAppCurveSketchingGenerator::MDiffAppCurveSketchingGenerator()
    : MAnalysisGenerator(Fields(), 626, TitleText())
{
    AttachTopicOptions(new MDiffAppCurveSketchingOptions(MainWindowForDialogs()));
}

CString MDiffAppCurveSketchingGenerator::BuildDirections()
{
    using namespace curve_sketching_generator;
    // Two passes: the first finds the last chosen phrase, the second joins the phrases and needs
    // that index to know where ", and " belongs. Intercepts and extrema alone give "find the: x
    // and y intercepts, and relative minima and maxima"; a single phrase gets no joiner.
    const MTopicRecord& o = Options();
    int last = -1;
    for (int i = 0; i < int(std::size(kPhrases)); ++i) {
        if (o.Int(kPhrases[i].field))
            last = i;
    }
    if (last < 0)
        return ApplyDirections("Sketch the graph of each function.", TitleText());
    CString directions = "For each problem, find the: ";
    bool first = true;
    for (int i = 0; i <= last; ++i) {
        if (!o.Int(kPhrases[i].field))
            continue;
        if (!first)
            directions += i == last ? ", and " : ", ";
        first = false;
        directions += kPhrases[i].text;
    }
    directions += ".  Using this information, sketch the graph of the function.";
    return ApplyDirections(directions, TitleText());
}

// ---------------------------------------------------------------- the function

void MDiffAppCurveSketchingGenerator::BuildRationalEasy(bool wrongAnswer, Sketch& out) const
{
    const MExpression& x = m_variable;
    // About two thirds of the draws take a form with a horizontal asymptote; the rest take a
    // quadratic over a linear term, which has a slant one.
    if (PercentChance(66)) {
        // The picker returns the index of an enabled entry, here 0 or 2, so the code is 5 or 7.
        // Only code 7 gets a shift b, and b is also the height of the horizontal asymptote; code 5
        // keeps it at 0.
        const int code = 5 + PickRandomEnabledKind5(1, 0, 1, 0, 0);
        int a = wrongAnswer ? RandomInt(-5, 5) : RandomInt(-3, 3, true);
        // The vertical asymptote stands at x = a. At 0 it would lie on the y-axis and leave no
        // y-intercept, which the window test needs.
        while (a == 0)
            a = RandomInt(-5, 5);
        const int b = code == 7 ? RandomInt(-3, 3, true) : 0;
        MExpression variable = x, ea(a), eb(b);
        RandomRationalFunction(code, &variable, &ea, &eb, &out.f);
        out.vertical.AddSolution(ea);
        out.horizontal.AddSolution(MExpression(b));
        return;
    }
    const MExpression a(RandomInt(2, 4));
    const MExpression c(RandomInt(-2, 2, true));
    // Making b a multiple of a keeps the pole -b / a at the integer -c.
    const MExpression b = Simplified(a * c);
    out.f = (x ^ MExpression(2)) / (a * x + b);
    out.vertical.AddSolution(Simplified(-b / a));
    // The quotient of the long division of x^2 by ax + b. With a = 2 and c = 1, b is 2, so f = x^2
    // / (2x + 2) has its pole at -1 and the slant asymptote x/2 - 1/2.
    out.slant = (MExpression(1) / a) * x - b / (a ^ MExpression(2));
    // Negating f mirrors it in the x-axis: the slant asymptote must change sign with it, while the
    // pole stays where it is.
    if (PercentChance(50)) {
        out.f = -out.f;
        out.slant = -out.slant;
    }
    out.slant.Simplify(MSimplifyMode::Divided);
}

void MDiffAppCurveSketchingGenerator::BuildRationalHard(bool wrongAnswer, Sketch& out) const
{
    const MExpression& x = m_variable;
    if (PercentChance(wrongAnswer ? 50 : 33)) {
        // Index 1 or 4, so code 6 or 9. Only code 6 has vertical asymptotes to record, at a and
        // -a; both codes approach 0 far out.
        const int code = 5 + PickRandomEnabledKind5(0, 1, 0, 0, 1);
        MExpression a(RandomInt(-4, 4, true));
        MExpression b(0);
        MExpression variable = x;
        RandomRationalFunction(code, &variable, &a, &b, &out.f);
        if (code == 6) {
            out.vertical.AddSolution(a);
            out.vertical.AddSolution(Simplified(-a));
        }
        out.horizontal.AddSolution(MExpression(0));
        return;
    }
    // The forms below are accepted without the window test. Some of them can have a pole at x = 0,
    // as (ax^2 - a) / x^3 does, and so have no y-intercept, which that test would reject on every
    // draw.
    out.exempt = true;
    // The chances are nested, each taken from what the earlier ones left: 16% here, then 33% of
    // 84%, about 28%, and the remaining 56% split evenly between the last two forms.
    if (PercentChance(16)) {
        const int a = RandomInt(-3, 3);
        int b = RandomInt(-3, 3);
        // Equal shifts would cancel and leave the constant 1 instead of a curve with a pole.
        while (b == a)
            b = RandomInt(-3, 3);
        out.f = Simplified((x + MExpression(b)) / (x + MExpression(a)));
        out.f = out.f ^ MExpression(2);
        out.vertical.AddSolution(Simplified(-MExpression(a)));
        // The squared quotient tends to 1 on both sides, or to -1 once f is negated. With a = 2
        // and b = -1 the curve is ((x - 1) / (x + 2))^2, with its pole at -2.
        int h = 1;
        if (PercentChance(50)) {
            out.f = -out.f;
            h = -1;
        }
        out.horizontal.AddSolution(MExpression(h));
    } else if (PercentChance(33)) {
        // The picker's index is the number itself: 1 or 4, so the poles are -1 and 1 or -2 and 2.
        const int a = PickRandomEnabledKind5(0, 1, 0, 0, 1);
        out.f = (x ^ MExpression(3)) / ((x ^ MExpression(2)) - MExpression(a));
        const int root = a == 4 ? 2 : 1;
        out.vertical.AddSolution(MExpression(-root));
        out.vertical.AddSolution(MExpression(root));
        // Dividing x^3 by x^2 - a gives x with the remainder ax, and ax / (x^2 - a) fades out, so
        // the line is y = x for either a.
        out.slant = x;
        if (PercentChance(50)) {
            out.f = -out.f;
            out.slant = -out.slant;
        }
    } else if (PercentChance(50)) {
        const int k = RandomInt(1, 4);
        // Subtracting the square k * k puts the poles at the integers -k and k. Negating f moves
        // neither them nor the asymptote y = 0.
        out.f = x / ((x ^ MExpression(2)) - MExpression(k * k));
        out.vertical.AddSolution(MExpression(-k));
        out.vertical.AddSolution(MExpression(k));
        out.horizontal.AddSolution(MExpression(0));
        if (PercentChance(50))
            out.f = -out.f;
    } else {
        const MExpression a(RandomInt(1, 9));
        out.f = (a * (x ^ MExpression(2)) - a) / (x ^ MExpression(3));
        out.vertical.AddSolution(MExpression(0));
        if (PercentChance(50))
            out.f = -out.f;
        out.horizontal.AddSolution(MExpression(0));
    }
}

void MDiffAppCurveSketchingGenerator::BuildRationalExponent(bool wrongAnswer, Sketch& out) const
{
    int a = 0;
    MExpression b;
    MExpression exponent;
    if (PercentChance(33)) {
        a = RandomInt(-7, 7, true);
        // The absolute value keeps b from going negative, so the square root is real at x = 0 and
        // a y-intercept exists. For a = -3 and a factor of 4, b is 12 and f is the root of -3x +
        // 12, defined up to x = 4.
        b = MExpression(std::abs(a * RandomInt(-6, 6, true)));
        exponent = MExpression(1) / MExpression(2);
    } else {
        const bool twoThirds = PercentChance(50);
        a = wrongAnswer ? RandomInt(-7, 7, true) : RandomInt(1, 7);
        // A multiple of a makes the zero of the inner line, -b / a, an integer. The sign of b is
        // free here because a cube root takes negative numbers as well. Only a wrong answer's
        // range for a reaches below zero.
        b = MExpression(a) * MExpression(RandomInt(-6, 6, true));
        exponent = twoThirds ? MExpression(2) / MExpression(3) : MExpression(1) / MExpression(3);
    }
    b.Simplify(MSimplifyMode::Shortest);
    out.f = (MExpression(a) * m_variable + b) ^ exponent;
    if (PercentChance(50))
        out.f = -out.f;
}

// Fills out with a function of the kind and reports whether it can be used. A kind without its own
// case, the quadratic one among them, is built as a polynomial of degree 2.
bool MDiffAppCurveSketchingGenerator::BuildSketchFunction(int kind, bool wrongAnswer, Sketch& out) const
{
    // The caller passes the same Sketch again on each redraw, so asymptotes, slant line and
    // exemption of a rejected draw must be removed first. A slant of 0 means there is none.
    out.vertical.Clear();
    out.horizontal.Clear();
    out.slant = MExpression(0);
    out.exempt = false;
    MExpression x = m_variable;
    switch (kind) {
    case CubicKind:
        return RandomPolynomialOfDegree(3, m_variable, out.f, 0, 3, 0);
    case QuarticKind:
        return RandomPolynomialOfDegree(4, m_variable, out.f, 0, 3, 0);
    case RationalEasySketch:
        BuildRationalEasy(wrongAnswer, out);
        return out.f.IsValid();
    case RationalHardSketch:
        BuildRationalHard(wrongAnswer, out);
        return out.f.IsValid();
    case RationalExpEasyKind:
        BuildRationalExponent(wrongAnswer, out);
        return true;
    case RationalExpHardKind:
        RandomFractionalPowerFunction(&x, &out.f, 1, 0);
        return out.f.IsValid();
    default:
        return RandomPolynomialOfDegree(2, m_variable, out.f, 0, 0, 0);
    }
}

bool MDiffAppCurveSketchingGenerator::PassesWindowTest(const MExpression& f, bool cubic)
{
    MSolutionSet zeros, yIntercept;
    const bool found = FindIntercepts(f, zeros, yIntercept);
    MExpression y0;
    // Without a y-intercept the test has no value to try: it fails.
    if (!yIntercept.GetValue(0, y0))
        return false;
    // A cubic must also have had all its zeros found, with at least one in the set; for the other
    // kinds the outcome of the zero search does not matter here.
    return PointFitsWindow(f, y0, 0) && (!cubic || (found && zeros.GetCount() > 0));
}

// ---------------------------------------------------------------- the answer

MVerticalList MDiffAppCurveSketchingGenerator::AnalysisRows(const Sketch& sketch, Analysis& a) const
{
    const MTopicRecord& o = Options();
    const MExpression& f = sketch.f;
    const char letter = m_variable.SoleVariable();
    const CString v(letter);
    const MMathObject variable(m_variable);
    const MMathObject y(MExpression("y"));
    // Differentiate changes the expression in place, so each derivative starts as a copy of the
    // one before it.
    MExpression fp = f;
    fp.Differentiate(letter, 0);
    MExpression fpp = fp;
    fpp.Differentiate(letter, 0);

    curve_sketching_generator::Rows rows;
    rows.large = o.Int(GraphSizeField) == 1;
    if (o.Int(FindInterceptsField)) {
        // The search stands to the left of && so that it still runs when an earlier item has
        // already set complete to false; the other way round its rows would stay empty. The same
        // order is kept in the items below.
        a.complete = FindIntercepts(f, a.zeros, a.yIntercept) && a.complete;
        a.zeros.Sort();
        a.yIntercept.Sort();
        rows.ValueLine(a.zeros, "No " + v + "-intercepts.", v + "-intercept at ", v + "-intercepts at ", variable);
        rows.Separate();
        rows.ValueLine(a.yIntercept, "No y-intercepts.", "y-intercept at ", "y-intercepts at ", y);
        rows.End();
    }
    if (o.Int(FindAsymptotesField)) {
        // Copies, because the sketch is const and the values have to be sorted for display. They
        // come from the builder, not from a search, so they have no effect on complete.
        MSolutionSet vertical = sketch.vertical;
        MSolutionSet horizontal = sketch.horizontal;
        vertical.Sort();
        horizontal.Sort();
        rows.ValueLine(vertical, "No vertical asymptotes exist.", "Vertical asymptote at: ", "Vertical asymptotes at: ",
                       variable);
        rows.End();
        rows.ValueLine(horizontal, "No horizontal asymptotes exist.", "Horizontal asymptote at: ",
                       "Horizontal asymptotes at: ", MMathObject(m_letter));
        rows.End();
        // The line is printed only for a slant other than 0; a curve that approaches y = 0 has
        // that value in its horizontal set instead. There is no sentence for a missing slant
        // asymptote.
        if (sketch.slant.IsNotEqual(MExpression(0))) {
            rows.Text("Slant asymptote: ");
            rows.row.Add(y);
            rows.Text(" = ");
            rows.Math(sketch.slant);
            rows.End();
        }
    }
    if (o.Int(FindCriticalPointsField)) {
        a.complete = FindCriticalPoints(f, fp, a.critical, 0) && a.complete;
        a.critical.Sort();
        rows.ValueLine(a.critical, "No critical points exist.", "Critical point at: ", "Critical points at: ", variable);
        rows.End();
    }
    if (o.Int(FindIncDecField)) {
        // The sign of f' gives both lists in one call: intervals where it is positive go to
        // increasing, the others to decreasing. Concavity does the same with f'' further down.
        a.complete = SignIntervals(f, fp, &a.increasing, &a.decreasing, MExpression(0), 0, 0) && a.complete;
        rows.IntervalHalf("Increasing: ", a.increasing);
        rows.Separate();
        rows.IntervalHalf("Decreasing: ", a.decreasing);
        rows.End();
    }
    if (o.Int(FindInflectionPointsField)) {
        a.complete = FindInflectionPoints(f, fpp, a.inflection, 0) && a.complete;
        a.inflection.Sort();
        rows.ValueLine(a.inflection, "No inflection points exist.", "Inflection point at: ", "Inflection points at: ",
                       variable);
        rows.End();
    }
    if (o.Int(FindConcavityField)) {
        a.complete = SignIntervals(f, fpp, &a.concaveUp, &a.concaveDown, MExpression(0), 1, 0) && a.complete;
        rows.IntervalHalf("Concave up: ", a.concaveUp);
        rows.Separate();
        rows.IntervalHalf("Concave down: ", a.concaveDown);
        rows.End();
    }
    if (o.Int(FindExtremaField)) {
        // The critical points are searched for here as well, since the extrema may be asked for
        // without the critical points item. Each one is then sorted into minima or maxima, or
        // neither.
        a.complete = FindCriticalPoints(f, fp, a.critical, 0) && a.complete;
        for (int i = 0; i < a.critical.GetCount(); ++i) {
            MExpression c;
            a.critical.GetValue(i, c);
            ClassifyRelativeExtremum(f, c, &a.minima, &a.maxima, 0);
        }
        rows.PointHalf(a.minima, "No relative minima.", "Relative minimum: ", "Relative minima: ");
        rows.Separate();
        rows.PointHalf(a.maxima, "No relative maxima.", "Relative maximum: ", "Relative maxima: ");
        rows.End();
    }
    return rows.list;
}

// Returns a new plane that the caller has to take over. MakeQuestion relies on two planes of the
// same size having the same axes, one shown blank and one used under the answer curve.
MGeometryGraph* MDiffAppCurveSketchingGenerator::NewPlane(double size) const
{
    auto* graph = new MGeometryGraph(CString());
    graph->SetXAxisName(CString(m_variable.SoleVariable()));
    graph->SetYAxisName(YAxisName(m_functionNotation, m_letter, m_variable));
    graph->SetWindow(-8, 8, -8, 8, size, size);
    graph->BuildAxes(true, true, true, true, 1, 1, false);
    return graph;
}

// The rows come in by value, so the font size set here stays with this label. The same rows can
// therefore appear at size 140 on a choice and at 240 on the figure.
void MDiffAppCurveSketchingGenerator::AddAnalysisLabel(MGeometryGraph& graph, MVerticalList rows, int32_t fontSize,
                                                       double anchorX, double anchorY)
{
    rows.SetFontSize(fontSize);
    auto* label = new MLabel(MMathObject(rows), MPoint(anchorX, anchorY), MVector(0, 0), CString());
    label->SetPlacement(0);
    graph.Add(label);
}

MGeometryGraph* MDiffAppCurveSketchingGenerator::ChoiceGraph(const Sketch& sketch, const MVerticalList& rows) const
{
    using namespace curve_sketching_generator;
    MGeometryGraph* graph = NewPlane(kChoiceSize);
    DrawFunctionCurve(*graph, sketch.f, false);
    // With no find item set there are no rows and the graph stands alone. Otherwise the label
    // starts at 1872 / 2 + 255 = 1191 to the right and 936 up.
    if (rows.GetRowCount() > 0)
        AddAnalysisLabel(*graph, rows, kChoiceFont, kChoiceSize / 2 + kLabelGap, kChoiceSize / 2);
    return graph;
}

const MDiffAppCurveSketchingGenerator::KeptSketch&
MDiffAppCurveSketchingGenerator::SketchResults(const Sketch& sketch)
{
    // Starting from an empty KeptSketch gives AnalysisRows empty lists and complete set to true;
    // without it the points of the previous function would mix with the new ones.
    m_madeSketch = KeptSketch();
    m_madeSketch.rows = AnalysisRows(sketch, m_madeSketch.analysis);
    // The graph is owned for this call only and deleted on return, so its address must not be
    // kept.
    std::unique_ptr<MGeometryGraph> graph(ChoiceGraph(sketch, m_madeSketch.rows));
    m_madeSketch.choice = MMathObject(static_cast<const MShape&>(*graph));
    return m_madeSketch;
}

// ---------------------------------------------------------------- the question

bool MDiffAppCurveSketchingGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace curve_sketching_generator;
    const MTopicRecord& o = Options();
    // Notation and letters are settled before anything is built, because the function, the
    // asymptote rows and the axis names all use them, and the wrong choices reuse them later.
    m_functionNotation = DrawFunctionNotation(o.Int(NotationField));
    PickVariableAndFunctionLetters(m_functionNotation, 0, &m_variable, &m_letter);
    // The position of an argument is the kind it stands for, which is not the order of the fields:
    // easy rational is fourth counting from 0 and hard rational is eleventh, matching
    // RationalEasySketch and RationalHardSketch. The constant zeros are kinds this topic does not
    // offer.
    m_kind = PickRandomEnabledKind12(o.Int(SketchQuadraticField), o.Int(SketchCubicField), o.Int(SketchQuarticField),
                                     0, o.Int(SketchRationalEasyField), o.Int(SketchExponentEasyField), 0, 0, 0, 0,
                                     o.Int(SketchExponentHardField), o.Int(SketchRationalHardField));
    m_family = kFamilyBase + m_kind;

    // Drawn again until the window test accepts it or its form is exempt; a question that finds none
    // within the bound is given up.
    bool sound = false;
    for (int draw = 0; draw < RedrawBound() && !sound; ++draw) {
        const bool built = BuildSketchFunction(m_kind, false, m_sketch);
        sound = built && (m_sketch.exempt || PassesWindowTest(m_sketch.f, m_kind == CubicKind));
    }
    // The steps below still run with the last function drawn, but the false returned at the end
    // marks the question as given up.
    if (!sound)
        WarnExhausted("the window test");
    m_function = m_sketch.f;
    draft.question = FunctionRows(m_sketch.f, MMathList());

    const bool blank = o.Int(SketchBlankGraphField) != 0;
    const double size = o.Int(GraphSizeField) == 1 ? kLargeSize : kSmallSize;
    // The reference points into m_madeSketch, which the next wrong choice overwrites. The analysis
    // and rows are therefore copied into members of their own, so that LastAnalysis and LastRows
    // keep describing the question.
    const KeptSketch& results = SketchResults(m_sketch);
    // Emptied first, so that every value is a new copy, as the analysis would have made it.
    m_analysis = Analysis();
    m_analysis = results.analysis;
    m_rows = results.rows;
    // A question whose solver missed a value is turned down too, since its answer lines could be
    // incomplete.
    sound = sound && m_analysis.complete;

    draft.answer = MMathList(results.choice);
    MGeometryGraph* figure = NewPlane(size);
    // Counted before the curve and the label are added, so it covers exactly the axis items at the
    // front of the list.
    const int axes = figure->GetCount();
    DrawFunctionCurve(*figure, m_sketch.f, false);
    if (m_rows.GetRowCount() > 0)
        AddAnalysisLabel(*figure, m_rows, kFigureFont, size / 2 + kLabelGap, size / 2);
    // Red over the blank plane: the figure keeps the curve and the analysis, not its own axes.
    figure->SetColour(kAnswerMarkColour, 0, true);
    // Removing an item moves the rest down, so index 0 is the next axis item each time; the loop
    // stops at the curve.
    for (int i = 0; i < axes; ++i)
        figure->RemoveAt(0);
    question.SetAnswerShape(figure);
    // A second plane of the same size as the figure, so that the red curve falls on the right
    // coordinates.
    if (blank)
        question.SetShape(NewPlane(size));

    draft.signature[0] = m_sketch.f.HashCode();
    draft.signature[1] = SampleValueFingerprint(m_sketch.f);
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    draft.firstCounter = 1;
    // With a blank plane the sketch has its place already and little extra room is asked for;
    // without one the space has to hold the whole drawing.
    draft.freeResponseSpace = blank ? kBlankGraphSpace : kNoGraphSpace;
    return sound;
}

// Builds another function of the question's kind with the wider wrong-answer draws and offers its
// choice graph. It works on a local Sketch, so m_sketch and m_analysis still belong to the
// question; only m_madeSketch is replaced. The window test is not applied, as it is meant for the
// question's own function.
bool MDiffAppCurveSketchingGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    Sketch wrong;
    BuildSketchFunction(m_kind, true, wrong);
    candidate = MMathList(SketchResults(wrong).choice);
    FallbackChoice(counter, candidate);
    return true;
}
