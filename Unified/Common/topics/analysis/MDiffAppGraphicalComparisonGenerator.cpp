// MDiffAppGraphicalComparisonGenerator: the option record, the function of each kind, the given and
// blank planes with the answer overlay, and the small graphs of the choices.
#include "MDiffAppGraphicalComparisonGenerator.h"

#include "MDiffAppGraphicalComparisonOptions.h"
#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "LettersAndFingerprints.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"
#include "RationalFunctions.h"
#include "SignIntervals.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MRectangle.h"
#include "MSolutionSet.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>
#include <memory>

// Makes questions in which one of f, f' and f'' is graphed and another is to be sketched or
// picked. MakeQuestion draws f, derives both derivatives, builds the given figure and, with a
// blank graph, the red answer overlay, and leaves the functions in members. NextWrongChoice and
// its helpers read those members, so they depend on MakeQuestion having run for the same question.
// The record supplies the given and sketched indexes, where 0 is f, 1 is f' and 2 is f''.
IMPLEMENT_SERIAL(MDiffAppGraphicalComparisonGenerator, CObject, 1)

namespace graphical_comparison_generator {

using G = MDiffAppGraphicalComparisonGenerator;

constexpr int32_t kSignatureKind = 649;
// The given plane, the blank plane and the overlay share this size, which lets the overlay fit the
// blank one exactly. kBlankOffset is this value plus the gap, 2880 + 800 = 3680, so the two change
// together.
constexpr double kPlaneSize = 2880.0;
constexpr double kChoiceSize = 1430.0;
// The blank plane and the overlay stand this far right of the given plane (800 twips apart).
constexpr double kBlankOffset = 3680.0;
constexpr int32_t kSpaceAfter = 400;

// Repairs only an equal pair: given 0 with sketch 0 becomes sketch 1, and given 2 with sketch 2
// becomes sketch 0. A pair such as given 1 with sketch 2 passes unchanged, and MakeQuestion can
// build it.
void Mend(MTopicRecord& r)
{
    // The dialog never leaves one function both given and sketched: f' or f'' given sketches f, f given f'.
    if (r.Int(G::GivenField) == r.Int(G::SketchField))
        r.SetInt(G::SketchField, r.Int(G::GivenField) == 0 ? 1 : 0);
}

// Two functions of x agree at every sample point of the window where either has a value.
bool SameOnWindow(const MExpression& a, const MExpression& b, char letter)
{
    int compared = 0;
    for (int i = 0; i <= 60; ++i) {
        // The 61 samples run from -7.5 to 7.5 in steps of 0.25, inside the -8 to 8 window that
        // NewPlane sets. A wider window there would need more samples here.
        const double x = -7.5 + 0.25 * i;
        double u = 0.0, v = 0.0;
        const bool hasU = a.Evaluate(u, letter, x) && std::isfinite(u);
        const bool hasV = b.Evaluate(v, letter, x) && std::isfinite(v);
        // A point where just one function has a value, such as a pole or a hole, already makes the
        // graphs differ.
        if (hasU != hasV)
            return false;
        if (!hasU)
            continue;
        // The tolerance is absolute for values up to 1 and relative above: at u = 500 the two may
        // differ by 5e-7.
        if (std::fabs(u - v) > 1e-9 * std::fmax(1.0, std::fabs(u)))
            return false;
        ++compared;
    }
    // Two functions without a value at any sample have not been shown equal, so they count as
    // different.
    return compared > 0;
}

} // namespace graphical_comparison_generator

// The table is built once, on first use, and serves both the generator and its dialog. The rows
// follow the order of the Field enum, whose values index the record, so a new field goes at the
// same place in both. For the complexity, given and sketch rows the control name is that of the
// first radio button in the group.
const MTopicFieldTable& MDiffAppGraphicalComparisonGenerator::Fields()
{
    static const MTopicFieldTable table = [] {
        MTopicFieldTable t{"MDiffAppGraphicalComparisonGenerator", 1, {}, {}, {}};
        t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
        t.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 1));
        t.Add(TopicRadio("complexity", "IDC_RADIO_0_FUNC_EASY", 3, 0));
        t.Add(TopicRadio("given", "IDC_RADIO_3_GIVEN_F", 3, 0));
        t.Add(TopicRadio("sketch", "IDC_RADIO_6_SKETCH_F", 3, 1));
        t.mend = graphical_comparison_generator::Mend;
        return t;
    }();
    return table;
}

const char* MDiffAppGraphicalComparisonGenerator::TitleText()
{
    return "Applications of Differentiation - Graphical Comparison of a Function and its Derivatives";
}

CString MDiffAppGraphicalComparisonGenerator::Label(int index)
{
    return CString(index == 0 ? "f(x)" : index == 1 ? "f '(x)" : "f ''(x)");
}

MDiffAppGraphicalComparisonGenerator::MDiffAppGraphicalComparisonGenerator()
    : MTopicGenerator(Fields(), graphical_comparison_generator::kSignatureKind, TitleText())
    , m_x("x")
{
    AttachTopicOptions(new MDiffAppGraphicalComparisonOptions(MainWindowForDialogs()));
}

CString MDiffAppGraphicalComparisonGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    const int given = o.Int(GivenField);
    const int sketch = o.Int(SketchField);
    auto markup = [](int index) -> const char* {
        switch (index) {
        case 0:
            return "[eval(f, x )]";
        case 1:
            return "[eval( lagrange(1, f), x )]";
        case 2:
            return "[eval( lagrange(2, f), x )]";
        default:
            return "";
        }
    };
    CString directions = "Given the graph of ";
    directions += markup(given);
    // A graph of f fixes its derivative, so the wording is "approximate". A graph of f' or f''
    // fixes f only up to added terms, so there it is "possible".
    directions += given == 0 && (sketch == 1 || sketch == 2) ? ", sketch an approximate graph of "
                                                             : ", sketch a possible graph of ";
    directions += markup(sketch);
    directions += ".";
    return ApplyDirections(directions, TitleText());
}

MQuestion* MDiffAppGraphicalComparisonGenerator::CreateQuestion()
{
    MQuestion* question = MTopicGenerator::CreateQuestion();
    // Setting the count keeps the correct choice among those shown.
    if (question->GetShownChoices() > 4)
        question->SetShownChoices(4);
    return question;
}

// ---------------------------------------------------------------- the function

int32_t MDiffAppGraphicalComparisonGenerator::DrawKind() const
{
    const int32_t complexity = Options().Int(ComplexityField);
    if (complexity == 0 || (complexity == 2 && PercentChance(50)))
        return QuadraticKind + PickRandomEnabledKind12(1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0);
    return HardRationalKind;
}

// Reads m_kind and m_x, so both must be set before the call. It may return an unsuitable f, which
// the loop in MakeQuestion rejects.
void MDiffAppGraphicalComparisonGenerator::DrawFunction(MExpression& f) const
{
    const bool givenF = Options().Int(GivenField) == 0;
    MExpression x = m_x;
    switch (m_kind) {
    case QuadraticKind:
        // Without a vertical shift when a derivative is given: it cannot show one.
        RandomPolynomialOfDegree(2, m_x, f, 0, givenF ? 0 : 3, 1);
        return;
    case CubicKind:
        RandomPolynomialOfDegree(3, m_x, f, 0, 3, 1);
        return;
    case RationalKind: {
        MExpression a(RandomInt(-3, 3, true));
        // The enabled slots 0 and 2 give the forms 5 and 7. With a derivative given only form 5 is
        // used, and b stays 0 except for form 7.
        const int kind = givenF ? 5 + PickRandomEnabledKind5(1, 0, 1, 0, 0) : 5;
        MExpression b(kind == 7 ? RandomInt(-3, 3, true) : 0);
        RandomRationalFunction(kind, &x, &a, &b, &f);
        return;
    }
    default:
        if (PercentChance(75)) {
            // Slots 1 and 4 give the forms 6 and 9; a function of form 9 is doubled afterwards.
            const int kind = 5 + PickRandomEnabledKind5(0, 1, 0, 0, 1);
            MExpression a(RandomInt(-4, 4, true));
            MExpression b(0);
            RandomRationalFunction(kind, &x, &a, &b, &f);
            if (kind == 9)
                f = MExpression(2) * f;
        } else {
            const int a = RandomInt(2, 4);
            // Making c a multiple of a puts the pole at a whole number. With a = 3 and a drawn -2,
            // c is -6 and f is x^2/(3x - 6), undefined at x = 2.
            MExpression c = MExpression(a) * MExpression(RandomInt(-2, 2, true));
            c.Simplify(MSimplifyMode::Standard);
            f = (m_x ^ MExpression(2)) / (MExpression(a) * m_x + c);
            if (PercentChance(50))
                f = -f;
        }
        return;
    }
}

// ---------------------------------------------------------------- planes and choices

MGeometryGraph* MDiffAppGraphicalComparisonGenerator::NewPlane(const CString& yName, double pageSize,
                                                               bool overlay) const
{
    auto* plane = new MGeometryGraph(CString());
    plane->SetXAxisName(CString(m_x.SoleVariable()));
    plane->SetYAxisName(yName);
    plane->SetWindow(-8, 8, -8, 8, pageSize, pageSize);
    if (overlay)
        plane->BuildAxes(false, false, true, false, 1, 1, false);
    else
        plane->BuildAxes(true, true, true, true, 1, 1, false);
    return plane;
}

namespace graphical_comparison_generator {

void DrawCurve(MGeometryGraph& plane, const MExpression& g, bool red, bool holeMarks)
{
    plane.GraphFunction(g, MTopicGenerator::CurveColour(red), MTopicGenerator::MarkColour(red), 1, holeMarks ? 1 : 0,
                        0, 0, 0.01, nullptr);
}

} // namespace graphical_comparison_generator

MMathList MDiffAppGraphicalComparisonGenerator::ChoiceRow(const MExpression& g, bool holeMarks) const
{
    // The y axis carries the sketched function's label for wrong choices too, so the label does
    // not give the answer away. The plane is freed on return, so the row may hold only what
    // MMathObject takes from it here.
    std::unique_ptr<MGeometryGraph> plane(
        NewPlane(Label(Options().Int(SketchField)), graphical_comparison_generator::kChoiceSize, false));
    graphical_comparison_generator::DrawCurve(*plane, g, false, holeMarks);
    MMathList row;
    row.Add(MMathObject(static_cast<const MShape&>(*plane)));
    return row;
}

// ---------------------------------------------------------------- the question

bool MDiffAppGraphicalComparisonGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace graphical_comparison_generator;
    const MTopicRecord& o = Options();
    CString name;
    PickVariableAndFunctionLetters(1, 0, &m_x, &name);
    // The wrong choices of the previous question are forgotten here, otherwise NextWrongChoice
    // would compare against them.
    m_wrong.clear();
    m_usedConstant = false;
    m_kind = DrawKind();

    // f is drawn again, within the bound, until f at its y-intercept value lies in the window.
    bool accepted = false;
    for (int draw = 0; draw < RedrawBound() && !accepted; ++draw) {
        DrawFunction(m_f);
        MSolutionSet zeros, yIntercept;
        const bool found = FindIntercepts(m_f, zeros, yIntercept);
        MExpression c0;
        // A function undefined at x = 0 has no y-intercept and is rejected. A cubic must also have
        // at least one zero that FindIntercepts can find.
        accepted = yIntercept.GetValue(0, c0) && PointFitsWindow(m_f, c0, 0)
                   && (m_kind != CubicKind || (found && zeros.GetCount() > 0));
    }
    // After the bound the last draw is still turned into a full question, but the return value
    // below is false.
    if (!accepted)
        WarnExhausted("the function");

    const char letter = m_x.SoleVariable();
    m_f1 = m_f;
    m_f1.Differentiate(letter, 0);
    // f' is copied before it is simplified, so f'' is derived from the raw derivative and each is
    // simplified on its own.
    m_f2 = m_f1;
    m_f2.Differentiate(letter, 0);
    m_f1.Simplify(MSimplifyMode::PositiveExponents);
    m_f2.Simplify(MSimplifyMode::PositiveExponents);

    const int given = o.Int(GivenField);
    const int sketch = o.Int(SketchField);
    const CString sketchLabel = Label(sketch);
    m_given = given == 0 ? m_f : given == 1 ? m_f1 : m_f2;
    const bool known = sketch >= 0 && sketch <= 2;
    m_sketched = sketch == 0 ? m_f : sketch == 1 ? m_f1 : m_f2;

    MGeometryGraph* givenPlane = NewPlane(Label(given), kPlaneSize, false);
    MGeometryGraph* answerPlane = NewPlane(sketchLabel, kPlaneSize, true);
    // Counted before the curve is drawn, so it covers the axis parts alone; the removal loop below
    // depends on that.
    const int axisElements = answerPlane->GetCount();
    if (known) {
        // f' has no holes of its own to mark on the overlay; f and f'' keep those of the rational kinds.
        DrawCurve(*answerPlane, m_sketched, true, sketch == 2);
        draft.answer = ChoiceRow(m_sketched, sketch != 1);
    }
    DrawCurve(*givenPlane, m_given, false, false);

    auto* figure = new MRectangle(CString());
    figure->Add(givenPlane);
    if (o.Int(BlankGraphField)) {
        MGeometryGraph* blank = NewPlane(sketchLabel, kPlaneSize, false);
        blank->Move(kBlankOffset, 0);
        figure->Add(blank);
        // Removing at index 0 shifts the rest forward, so this strips the axis parts and leaves
        // the curve. The blank plane already has its own axes.
        for (int i = 0; i < axisElements; ++i)
            answerPlane->RemoveAt(0);
        answerPlane->Move(kBlankOffset, 0);
        auto* overlay = new MRectangle(CString());
        overlay->Add(answerPlane);
        question.SetAnswerShape(overlay);
    } else {
        // Without a blank graph nothing takes over the answer plane, so it is deleted here.
        delete answerPlane;
    }
    question.SetShape(figure);
    question.SetShapeAlwaysShown(true);
    question.SetAnswerTextWithShape(false);

    // Both parts of the signature come from f alone; which function is given or sketched does not
    // enter it.
    draft.signature[0] = m_f.HashCode();
    draft.signature[1] = SampleValueFingerprint(m_f);
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    draft.freeResponseSpace = kSpaceAfter;
    return accepted && known;
}

int MDiffAppGraphicalComparisonGenerator::DrawDistractorCode() const
{
    switch (m_kind) {
    case QuadraticKind:
        return PickRandomEnabledKind10(0, 1, 1, 1, 1, 1, 0, 0, 1, 1);
    case CubicKind:
        return RandomInt(1, 5);
    default:
        return PickRandomEnabledKind10(0, 1, 0, 1, 1, 0, 1, 1, 0, 0);
    }
}

// Codes 1 to 5 follow the current f: for f = x^2 they give 2x, 2, -x^2, -2x and -2. Codes 6 to 9
// depend only on the variable.
MExpression MDiffAppGraphicalComparisonGenerator::Distractor(int code) const
{
    switch (code) {
    case 1:
        return m_f1;
    case 2:
        return m_f2;
    case 3:
        return -m_f;
    case 4:
        return -m_f1;
    case 5:
        return -m_f2;
    case 6:
        return m_x;
    case 7:
        return -m_x;
    case 8:
        return m_x ^ MExpression(3);
    default:
        return -(m_x ^ MExpression(3));
    }
}

// A rejected draw returns true with the candidate untouched and nothing recorded. When f' is
// sketched, for instance, code 1 is the answer itself and is turned down by the comparison.
bool MDiffAppGraphicalComparisonGenerator::NextWrongChoice(int, MMathList& candidate)
{
    const MExpression r = Distractor(DrawDistractorCode());
    const bool constant = r.CountVariables(true, true) == 0;
    // One constant among the wrong choices at most; none with the values of the answer or of an earlier one.
    if (constant && m_usedConstant)
        return true;
    const char letter = m_x.SoleVariable();
    if (graphical_comparison_generator::SameOnWindow(r, m_sketched, letter))
        return true;
    for (const MExpression& earlier : m_wrong) {
        if (graphical_comparison_generator::SameOnWindow(r, earlier, letter))
            return true;
    }
    // Set only after the comparisons, so a rejected constant does not use up the single place. For
    // a quadratic with f'' = 2, accepting 2 rules out -2 later.
    if (constant)
        m_usedConstant = true;
    m_wrong.push_back(r);
    candidate = ChoiceRow(r, false);
    return true;
}
