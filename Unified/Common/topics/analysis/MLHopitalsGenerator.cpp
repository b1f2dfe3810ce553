// MLHopitalsGenerator: the option fields and the frame of a question (form, code, graph, choices); the
// problem templates are in MLHopitalsGeneratorTemplates.cpp.
#include "MLHopitalsGenerator.h"

#include "MLHopitalsOptions.h"
#include "MTopicFieldTable.h"
#include "MTopicRecord.h"

#include "AnalysisItems.h"
#include "LettersAndFingerprints.h"
#include "RandomKindPickers.h"

#include "IntervalBounds.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MTerm.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

// Turns a numeric problem code into a complete limit question. MakeQuestion picks the letters,
// takes a code from DrawCode or the fixed one, and has BuildProblem fill m_problem; the limit,
// signature, answer, graph and wrong choices are all read from that record, so it must be built
// first. DistinctQuestionBound counts the same codes through ProblemCodes, so a new code has to be
// entered there, in DrawCode's ranges and in the template catalogues alike.
IMPLEMENT_SERIAL(MLHopitalsGenerator, CObject, 1)

namespace lhopital_generator {

using G = MLHopitalsGenerator;
using E = MExpression;

// A record with no form checked becomes a ratio record, the same fallback DistinctQuestionBound
// assumes for the picker.
void MendRecord(MTopicRecord& r)
{
    if (!r.Int(G::RatioField) && !r.Int(G::PowerField) && !r.Int(G::ProductField) && !r.Int(G::DifferenceField))
        r.SetInt(G::RatioField, 1);
}

MTopicFieldTable MakeFields()
{
    // Fields are added in the order of the Field enum, because the enum values serve as indexes
    // into this table. A new field needs the same position in both.
    MTopicFieldTable t{"MLHopitalsGenerator", 2, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    t.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0));
    MTopicField functionGraph = TopicFlag("functionGraph", "IDC_CHECK_FUNCTION2", 0);
    // A version 1 record has no such field and takes the blank graph's value instead.
    functionGraph.sinceVersion = 2;
    functionGraph.migrateFrom = G::BlankGraphField;
    t.Add(functionGraph);
    t.Add(TopicFlag("ratio", "IDC_CHECK_ZERO_OVER_ZERO", 1));
    t.Add(TopicFlag("power", "IDC_CHECK_EXPONENTS", 0));
    t.Add(TopicFlag("product", "IDC_CHECK_ZERO_BY_INF", 0));
    t.Add(TopicFlag("difference", "IDC_CHECK_INF_MINUS_INF", 0));
    t.Add(TopicRadio("applications", "IDC_RADIO_ONE", 3, 0));
    // A nonzero value, the default, admits problems the rule cannot be applied to, whose answers
    // carry a star.
    t.Add(TopicRadio("canBeApplied", "IDC_RADIO_ALL_PROBLEMS", 2, 1));
    t.Add(TopicFlag("sameTechnique", "IDC_CHECK_MORE", 0));
    for (int i = 0; i < int(t.fields.size()); ++i)
        t.exchangeOrder.push_back(i);
    // The graph of the function came with version 2, stored last.
    t.recordOrder = t.exchangeOrder;
    // Erasing by position works because recordOrder is still 0, 1, 2 and so on here. The result is
    // 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 3.
    t.recordOrder.erase(t.recordOrder.begin() + G::FunctionGraphField);
    t.recordOrder.push_back(G::FunctionGraphField);
    t.mend = MendRecord;
    return t;
}

E Simplified(E e, MSimplifyMode mode = MSimplifyMode::Standard)
{
    e.Simplify(mode);
    return e;
}

E I(int n)
{
    return E(n);
}

E Pi()
{
    return E(MTerm(1, 1, 1));
}

// Evaluates a copy in radians, leaving the caller's expression untouched. On false, v may hold a
// value that is not finite, so AttachProblemGraph resets it to 0.
bool ValueOf(const E& e, double& v)
{
    E copy(e);
    copy.SetDisplayOption(AngleRadians);
    v = 0;
    return copy.Evaluate(v, 0, 0) && std::isfinite(v);
}

} // namespace lhopital_generator

const MTopicFieldTable& MLHopitalsGenerator::Fields()
{
    // Built once, on the first call, and kept until the program ends, so references to it stay
    // valid.
    static const MTopicFieldTable table = lhopital_generator::MakeFields();
    return table;
}

const char* MLHopitalsGenerator::TitleText()
{
    return "Applications of Differentiation - L'H\xC3\xB4pital's Rule";
}

std::vector<int> MLHopitalsGenerator::ProblemCodes(int form, int applications)
{
    std::vector<int> codes;
    auto range = [&](int low, int high) {
        for (int c = low; c <= high; ++c)
            codes.push_back(c);
    };
    // Any value other than 2 counts as one application. The ratio form then has 15 + 4 = 19 codes,
    // and with two applications 4 + 4 = 8.
    const bool two = applications == 2;
    switch (form) {
    case 0:
        if (two) {
            range(100, 103);
            range(300, 303);
        } else {
            range(0, 14);
            range(200, 203);
        }
        break;
    case 1:
        two ? range(1100, 1102) : range(1000, 1005);
        break;
    case 2:
        two ? range(2100, 2102) : range(2000, 2002);
        break;
    default:
        two ? range(3100, 3103) : range(3000, 3005);
        break;
    }
    return codes;
}

// Counts the questions whose signatures can differ. At the defaults (ratio, one application, stars
// allowed) code 0 gives 1, code 1 gives 2, code 2 gives 5, codes 3 and 4 give 1 each, codes 5 to
// 14 give 20 and codes 200 to 203 give 4, together 34.
int MLHopitalsGenerator::DistinctQuestionBound() const
{
    const MTopicRecord& o = Options();
    // The forms the picker can draw: with no form checked it gives the ratio form.
    bool forms[4] = {o.Int(RatioField) != 0, o.Int(ProductField) != 0, o.Int(DifferenceField) != 0,
                     o.Int(PowerField) != 0};
    if (!forms[0] && !forms[1] && !forms[2] && !forms[3])
        forms[0] = true;
    const bool repeats = o.Int(SameTechniqueField) != 0;
    // The ratio templates draw several numbers of their own, which are not counted here, so -1
    // stands for no bound.
    if (repeats && forms[0])
        return -1;
    const int32_t applications = o.Int(ApplicationsField);
    std::vector<int> counts;
    // The option holds 0 for one application, 1 for two and 2 for both, while ProblemCodes expects
    // 1 or 2. Option 2 therefore fills counts with both.
    if (applications != 1)
        counts.push_back(1);
    if (applications == 1 || applications == 2)
        counts.push_back(2);
    const bool starred = o.Int(CanBeAppliedField) != 0;
    // Letters enter the limit, which tells questions apart when repeats are allowed.
    const int letters = o.Int(VaryLettersField) ? 5 : 1;
    int bound = 0;
    for (int form = 0; form < 4; ++form) {
        if (!forms[form])
            continue;
        for (int n : counts) {
            for (int code : ProblemCodes(form, n)) {
                if (repeats) {
                    // Each k from 1 to the template's highest gives another limit. The power form
                    // with one application has 5 + 5 + 5 + 5 + 2 + 5 = 27, or 135 with varied
                    // letters.
                    bound += CoefficientHigh(code) * letters;
                    continue;
                }
                // (code, sub-variant, cannot-apply) as the signature holds them.
                int variants = 1;
                if (code == 1)
                    variants = 2;  // the second form is signed 500
                else if (code == 2)
                    variants = 4 + (starred ? 1 : 0);  // four sub-variants, the first with a starred form
                else if (code == 100)
                    variants = 2;
                else if ((code >= 5 && code <= 14) || (code >= 101 && code <= 103))
                    variants = starred ? 2 : 1;
                bound += variants;
            }
        }
    }
    return bound;
}

MLHopitalsGenerator::MLHopitalsGenerator()
    : MTopicGenerator(Fields(), 648)
    , m_variable("x")
    , m_letter("f")
{
    AttachTopicOptions(new MLHopitalsOptions(MainWindowForDialogs()));
}

CString MLHopitalsGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString d = o.Int(CanBeAppliedField) != 0
                    ? "Evaluate each limit.  Use L'H\xC3\xB4pital's Rule if it can be applied.  If it cannot be "
                      "applied, evaluate using another method and write a * next to your answer."
                    : "Evaluate each limit using L'H\xC3\xB4pital's Rule.";
    // The sentence about the blank graph is dropped when the question's graph already shows the
    // curve.
    if (o.Int(BlankGraphField) && !o.Int(FunctionGraphField))
        d += BlankGraphSentence();
    return ApplyDirections(d, TitleText());
}

// ---------------------------------------------------------------- the frame

int MLHopitalsGenerator::DrawCode() const
{
    const MTopicRecord& o = Options();
    // The ratio flag fills the first two slots, so results 0 and 1 both reach the default case
    // below, and product, difference and power are 2, 3 and 4.
    const int form = PickRandomEnabledKind5(o.Int(RatioField), o.Int(RatioField), o.Int(ProductField),
                                            o.Int(DifferenceField), o.Int(PowerField));
    const int applications = o.Int(ApplicationsField);
    const bool two = applications == 1 || (applications == 2 && RandomInt(0, 1) == 1);
    switch (form) {
    case 2:
        return two ? RandomInt(1100, 1102) : RandomInt(1000, 1005);
    case 3:
        return two ? RandomInt(2100, 2102) : RandomInt(2000, 2002);
    case 4:
        return two ? RandomInt(3100, 3103) : RandomInt(3000, 3005);
    default:
        if (two)
            return PercentChance(50) ? RandomInt(100, 103) : RandomInt(300, 303);
        // The 80 to 20 split nearly evens out the codes: 15 share 80 percent, about 5.3 each, and
        // 4 share 20 percent, 5 each.
        return PercentChance(80) ? RandomInt(0, 14) : RandomInt(200, 203);
    }
}

bool MLHopitalsGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    PickVariableAndFunctionLetters(1, o.Int(VaryLettersField), &m_variable, &m_letter);
    // Starting from a fresh record matters because templates set only the members they need; a
    // side, plot or star from the previous question would otherwise remain.
    m_problem = MLHopitalProblem();
    m_problem.code = m_fixedCode >= 0 ? m_fixedCode : DrawCode();
    // BuildProblem may change the code, as when the second root form becomes 500, so everything
    // below reads m_problem.code rather than the drawn number.
    if (!BuildProblem(m_problem)) {
        WarnExhausted("the problems");
        return false;
    }
    if (o.Int(BlankGraphField))
        AttachProblemGraph(question);

    MExpression limit;
    Limit(limit, m_variable, m_problem.point, m_problem.f, m_problem.side);
    MVerticalList rows;
    rows.AddRow(MMathList(MMathObject(limit)));
    draft.question = MMathList(MMathObject(rows));

    // With repeats allowed, the limit and answer identify a question, so one template may return
    // with other numbers. Otherwise the code and sub-variant do, and new numbers alone do not make
    // a new question.
    if (o.Int(SameTechniqueField)) {
        draft.signature[0] = limit.HashCode();
        draft.signature[1] = m_problem.answer.HashCode();
    } else {
        draft.signature[0] = m_problem.code;
        draft.signature[1] = m_problem.subVariant;
    }
    // This separates the starred variant from the plain one: code 2, sub-variant 0 signs as (2, 0,
    // 1) or (2, 0, 0).
    draft.signature[2] = m_problem.cannotApply;

    draft.answer.RemoveAll();
    draft.answer.Add(MMathObject(m_problem.answer));
    if (o.Int(CanBeAppliedField) != 0 && m_problem.cannotApply == 1)
        draft.answer.Add(MMathObject("  *"));
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    draft.freeResponseSpace = draft.answer.Measure().Height() + 400;
    // NextWrongChoice tests for counter 1 first, so counting has to start there.
    draft.firstCounter = 1;
    return true;
}

// Offers infinity, 0 and the coefficient k in turn, then altered answers or small integers. For
// the answer 2/3 with k = 2 that is infinity, 0, 2, then variations of 2/3. A fixed candidate
// equal to the answer is passed over for infinity and 0, and a later branch supplies the choice.
bool MLHopitalsGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    using namespace lhopital_generator;
    const MExpression& answer = m_problem.answer;
    const MExpression infinity = analysis::Infinity();
    MExpression d;
    if (counter == 1 && answer.IsNotEqual(infinity)) {
        d = infinity;
    } else if (counter == 2 && answer.IsNotEqual(I(0))) {
        d = I(0);
    } else if (counter == 3 && m_problem.k.IsValid()) {
        d = m_problem.k;
    } else if (answer.IsNotEqual(infinity) && answer.IsNotEqual(-infinity) && !analysis::IsInfinite(answer)
               && answer.IsValid() && !answer.IsInteger()) {
        bool valid = false;
        // Perturbing can leave an invalid expression, so it is retried up to the redraw bound,
        // after which an integer from -4 to 4 stands in.
        for (int tries = 0; tries < RedrawBound() && !valid; ++tries) {
            d = answer;
            d.PerturbConstantsByPercent(50, 10, 100, 0);
            d.Simplify(MSimplifyMode::Standard);
            valid = d.IsValid();
        }
        if (!valid)
            d = I(RandomInt(-4, 4));
    } else {
        d = I(RandomInt(-4, 4));
    }
    candidate.RemoveAll();
    candidate.Add(MMathObject(d));
    // Wrong choices get a star at random, whether or not the right answer has one, so the star
    // alone does not give the answer away.
    if (Options().Int(CanBeAppliedField) != 0 && PercentChance(33))
        candidate.Add(MMathObject("  *"));
    return true;
}

void MLHopitalsGenerator::AttachProblemGraph(MExpQuestion& question)
{
    using namespace lhopital_generator;
    const MTopicRecord& o = Options();
    MLHopitalProblem& p = m_problem;
    double a0 = 0, l0 = 0;
    // A limit at infinity has no finite point, so the window is centred on 0; an infinite answer
    // is treated likewise.
    if (!ValueOf(p.point, a0))
        a0 = 0;
    if (!ValueOf(p.answer, l0))
        l0 = 0;
    MTopicGraph plane;
    plane.xAxisName = CString(m_variable.SoleVariable());
    plane.yAxisName = YAxisName(true, m_letter, m_variable);
    if (p.trig) {
        plane.window[0] = int(std::trunc(a0 - 4));
        plane.window[1] = int(std::trunc(a0 + 4));
        // Centring on half the answer keeps both the x-axis and the limit in view. An answer of 5
        // gives -6 to 10.
        plane.window[2] = int(std::trunc(l0 / 2)) - 8;
        plane.window[3] = int(std::trunc(l0 / 2)) + 8;
        plane.equalScales = false;
        plane.xTickType = 3;
        p.f.SetDisplayOption(AngleRadians);
        p.plot.SetDisplayOption(AngleRadians);
    } else if (p.code == 500) {
        // The square root has no real values left of 0, so the window starts there and runs to
        // twice the point and twice the limit. With k = 3 these are 9 and 6, giving 18 by 12; for
        // the inverted form 1/6 the height truncates to 0 and is raised to 1.
        plane.window[0] = 0;
        plane.window[2] = 0;
        plane.window[1] = a0 != 0 ? int(std::trunc(2 * a0)) : 1;
        plane.window[3] = l0 != 0 ? int(std::trunc(2 * l0)) : 1;
        plane.equalScales = a0 == 0 && l0 == 0;
        // A small answer (1/(2k)) truncates to an empty window; keep a unit of height.
        if (plane.window[3] < 1)
            plane.window[3] = 1;
        if (plane.window[1] < 1)
            plane.window[1] = 1;
    } else {
        plane.window[0] = int(std::trunc(a0 - 8));
        plane.window[1] = int(std::trunc(a0 + 8));
        plane.window[2] = int(std::trunc(l0 - 8));
        plane.window[3] = int(std::trunc(l0 + 8));
        plane.equalScales = true;
    }
    plane.curveOnQuestion = o.Int(FunctionGraphField) != 0;

    // The curve by code: which expression, the mark colour, hole marks, the x stretch and a point mark.
    const int code = p.code;
    const bool ca = p.cannotApply == 1;
    // A template sets plot where another form of f is to be drawn, such as sine over cosine for a
    // tangent. Several branches below go back to f.
    MExpression curve = p.plot.IsEqual(I(0)) ? p.f : p.plot;
    bool sameColours = true;
    int holes = 1;
    bool bounded = false;
    IntervalBounds stretch(0, 1, 10, 1);
    bool mark = true;
    MExpression markX = I(0), markY = I(0);
    // The mark is the limit point: (0, k) here, and (0, 2k) for code 103, so k = 3 marks height 6.
    if ((code == 13 || code == 14) && !ca) {
        curve = p.f;
        markY = p.k;
    } else if (code == 103 && !ca) {
        curve = p.f;
        markY = Simplified(I(2) * p.k);
    } else if ((code == 103 && ca) || code == 2001 || code == 1101 || code == 1102) {
        // The limit of these is 0 at x = 0, so the mark keeps its default place at the origin.
        curve = p.f;
    } else if (code == 2000) {
        curve = p.f;
        markX = Simplified(Pi() / I(2));
    } else if (code == 3000 || code == 3003 || code == 3101 || code == 3102) {
        curve = p.f;
        holes = 0;
        bounded = true;
        markY = p.k;
    } else if (code == 3001) {
        // The question's limit is at infinity, but the mark stays at the origin, which the curve
        // approaches as x falls to 0.
        curve = p.f;
        holes = 0;
        bounded = true;
    } else if (code == 3002 || code == 3005 || code == 3100 || code == 3103) {
        curve = p.f;
        holes = 0;
        bounded = true;
        // The bases here are sines and tangents, which are positive on parts of the negative axis
        // too, so the stretch begins at -10 instead of 0.
        stretch = IntervalBounds(-10, 1, 10, 1);
        markY = p.k;
    } else if (code == 3004) {
        curve = p.f;
        bounded = true;
        // For k = 1 the base x + 1 is positive only right of -1, which sets the start of the
        // stretch.
        stretch = IntervalBounds(-1, 1, 10, 1);
        mark = false;
    } else {
        sameColours = false;
        mark = false;
    }
    if (p.trig)
        curve.SetDisplayOption(AngleRadians);
    // Capturing by value gives the callback its own curve, stretch and mark, so it does not depend
    // on this method's locals; &stretch points to that copy.
    AttachGraph(question, plane, [=](MGeometryGraph& graph, bool answerColours) {
        const int32_t first = answerColours ? 0x0505F0 : 0xAA0000;
        const int32_t second = answerColours ? 0x0000FF : 0xFF0000;
        graph.GraphFunction(curve, first, sameColours ? first : second, 1, holes, 0, 0, 0.01,
                            bounded ? &stretch : nullptr);
        if (mark)
            graph.PlotPoint(MOrderedPair(markX, markY), first);
    });
}
