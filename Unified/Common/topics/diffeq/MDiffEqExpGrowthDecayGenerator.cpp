// MDiffEqExpGrowthDecayGenerator: the option fields and their rules, the answer of each pair, the wrong
// choices made from perturbed data, and the graph of the model.
#include "MDiffEqExpGrowthDecayGenerator.h"

#include "MDiffEqExpGrowthDecayOptions.h"
#include "MTopicFieldTable.h"
#include "MTopicRecord.h"

#include "FormatRoundedAnswer.h"

#include "ExpressionValues.h"
#include "MDocument.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MNumber.h"
#include "MainWindowHook.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Poses word problems on exponential growth and decay and makes the right answer and the wrong
// choices with the same formulas. MakeQuestion reads the provide and determine pair, draws two
// factors, has a scenario fill m_data, and copies its numbers into m_leaves, from which
// BuildGrowthDecayAnswer forms the answer. NextWrongChoice changes a copy of those leaves, sends
// it down the same path and refuses results that read like an earlier one. Both share m_used and
// m_attempts, which MakeQuestion resets, so it has to run before any wrong choice is asked for.
IMPLEMENT_SERIAL(MDiffEqExpGrowthDecayGenerator, CObject, 1)

namespace growth_decay_generator {

using G = MDiffEqExpGrowthDecayGenerator;

// Half the width of a page's text column in twips, for a question made without a document.
constexpr int kHalfPageWidth = 4680;

// Without a blank graph no curve; a determine its provide does not allow becomes the allowed one.
void MendGrowthDecay(MTopicRecord& r)
{
    if (!r.Int(G::BlankGraphField))
        r.SetInt(G::FunctionGraphField, 0);
    r.SetInt(G::DetermineField, G::CorrectedDetermine(r.Int(G::ProvideField), r.Int(G::DetermineField)));
}

// The order of the Add calls gives the fields their indices, so it has to agree with the Field
// enum by which the options are read. In problemType 0 is growth, 1 is decay and 2 lets each
// question choose at random.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MDiffEqExpGrowthDecayGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicRadio("answers", "radioButtonAnswerExact", 3, 2));
    t.Add(TopicFlag("blankGraph", "checkBoxGraph", 0));
    t.Add(TopicFlag("functionGraph", "checkBoxFunction", 0));
    t.Add(TopicRadio("problemType", "radioButtonProblemGrowth", 3, 0));
    t.Add(TopicRadio("provide", "radioButtonProvideRateQuantity", 4, 0));
    t.Add(TopicRadio("determine", "radioButtonDetermineQuantity", 5, 0));
    t.mend = MendGrowthDecay;
    return t;
}

MExpression Number(double x)
{
    return MExpression(MNumber(x));
}

MExpression Log(const MExpression& e)
{
    return MDiffEqGenerator::LogOf(e);
}

// Abs writes its result into its first argument, hence the local variable.
MExpression AbsOf(const MExpression& e)
{
    MExpression abs;
    Abs(abs, e);
    return abs;
}

// In C++ the operator ^ binds more loosely than * and +, so written inline in a product it would
// take the whole product as its base. The function call keeps the power together.
MExpression Exp(const MExpression& exponent)
{
    return MExpression("e") ^ exponent;
}

// The kind of a determine value: 0 quantity, 1 time, 2 rate.
int KindOf(int determine)
{
    // Values 0 and 1 ask for a quantity, 2 and 3 for a time, and 4 for a rate. The kind selects
    // the rounding, the unit and whether the offset applies.
    return determine <= 1 ? 0 : determine <= 3 ? 1 : 2;
}

// Simplified, then evaluated and rounded to a multiple of 1 / n (kept as it was when it has no value).
MExpression Rounded(const MExpression& e, int n)
{
    MExpression r = Simplified(e, MSimplifyMode::Divided);
    // Evaluation works on a second copy, so that when it fails the simplified expression can be
    // returned unchanged. With n = 10 a value of 3.333 becomes 3.3.
    MExpression copy(r);
    return copy.EvaluateAndRound(n) ? copy : r;
}

} // namespace growth_decay_generator

const MTopicFieldTable& MDiffEqExpGrowthDecayGenerator::Fields()
{
    // Built at the first call and kept until the program ends, so the reference stays valid for
    // whoever holds it.
    static const MTopicFieldTable table = growth_decay_generator::MakeFields();
    return table;
}

const char* MDiffEqExpGrowthDecayGenerator::TitleText()
{
    return "Differential Equations - Exponential Growth and Decay";
}

bool MDiffEqExpGrowthDecayGenerator::Allowed(int provide, int determine)
{
    return MExpGrowthDecayScenario::IsValidPair(provide, determine);
}

// Maps a pair without a formula to one that has it and leaves the others alone. Provide 0 goes
// with 0, 1 and 2; provide 1 with 3; provide 2 with 0, 2 and 4; provide 3 with 3 and 4. So provide
// 2 with determine 3 becomes 0. These sets have to stay in step with the cases of
// AnswerExpression.
int MDiffEqExpGrowthDecayGenerator::CorrectedDetermine(int provide, int determine)
{
    switch (provide) {
    case 0: return determine == 3 || determine == 4 ? 0 : determine;
    case 1: return 3;
    case 2: return determine == 1 || determine == 3 ? 0 : determine;
    case 3: return determine == 0 || determine == 1 || determine == 2 ? 3 : determine;
    default: return determine;
    }
}

MDiffEqExpGrowthDecayGenerator::MDiffEqExpGrowthDecayGenerator()
    : MDiffEqGenerator(Fields(), 665, TitleText())
{
    // Every position may take the attempts that reach the whole-number fallback.
    SetRedrawBound(kFallbackAfter + 100);
    AttachTopicOptions(new MDiffEqExpGrowthDecayOptions(MainWindowForDialogs()));
}

CString MDiffEqExpGrowthDecayGenerator::BuildDirections()
{
    return ApplyDirections("Solve each exponential growth/decay problem.", TitleText());
}

// ---------------------------------------------------------------- answers

MExpression MDiffEqExpGrowthDecayGenerator::AnswerExpression(int provide, int determine, bool decay,
                                                             const Leaves& l)
{
    using namespace growth_decay_generator;
    // Tens for provide and units for determine: provide 2 with determine 4 is 24. As determine
    // stays below 10, no two pairs share a code.
    const int pair = provide * 10 + determine;
    switch (pair) {
    // Time runs from the current quantity: t2 lies ahead of it, and the next case goes back by t1.
    case 0: return l.current * Exp(l.k * l.t2);
    case 1: return l.current / Exp(l.k * l.t1);
    case 2: return Log(l.later / l.current) / l.k;
    // The time until the quantity has changed by the factor J. For decay both parts are negative
    // and the time comes out positive: J = 1/2 and k = -0.1 give about 6.93.
    case 13: return Log(l.J) / l.k;
    // The rate comes from the first two quantities and is then carried on for t2. From 100 to 200
    // in 3 units, then 6 more, gives 200 * e^((ln 2 / 3) * 6) = 800.
    case 20: return l.current * Exp((Log(l.current / l.earlier) / l.t1) * l.t2);
    // The rate is replaced by its own formula, so k is not needed. With 100, 200 and 800 and t1 =
    // 3 the time is 3 * ln 4 / ln 2 = 6.
    case 22: return l.t1 * Log(l.later / l.current) / Log(l.current / l.earlier);
    case 24: {
        MExpression rate = Log(l.current / l.earlier) / l.t1;
        // A decay rate comes out negative from the logarithm of a ratio below 1; the answer gives
        // its size.
        return decay ? AbsOf(rate) : rate;
    }
    // The factor K takes t1, so the factor J takes t1 * ln J / ln K: K = 2 in 3 units and J = 5
    // give about 6.97.
    case 33: return l.t1 * Log(l.J) / Log(l.K);
    case 34: {
        MExpression rate = Log(l.K) / l.t1;
        return decay ? AbsOf(rate) : rate;
    }
    // An empty expression for a pair without a formula; BuildGrowthDecayAnswer turns such pairs
    // away before it gets here.
    default: return MExpression();
    }
}

MMathList MDiffEqExpGrowthDecayGenerator::FormatGrowthDecayAnswer(MExpression expression, int rounding, bool percent,
                                                                  double offset) const
{
    using namespace growth_decay_generator;
    // The formulas describe the exponential part alone, and the offset is added just for showing:
    // an exponential part of 50 with an offset of 20 shows as 70.
    if (offset != 0)
        expression = Number(offset) + expression;
    switch (Options().Int(AnswersField)) {
    // The set-up form is the formula with its numbers in place, neither evaluated, rounded nor
    // turned into a percentage.
    case SetupAnswers:
        return MMathList(MMathObject(expression));
    case NumericAnswers: {
        double value = 0;
        if (!expression.Evaluate(value, 0, 0) || !std::isfinite(value))
            return MMathList(MMathObject(CString("Expression not numeric")));
        // Scaled before rounding, so the rounding applies to the percentage the student sees:
        // 0.0525 is rounded as 5.25.
        if (percent)
            value *= 100;
        MMathList list(MMathObject(Number(RoundToFraction(value, rounding))));
        if (percent)
            list.Add(MMathObject(CString("%")));
        return list;
    }
    default:
        return FormatRoundedAnswer(expression, rounding, percent);
    }
}

bool MDiffEqExpGrowthDecayGenerator::BuildGrowthDecayAnswer(int provide, int determine, bool decay, MMathList& list,
                                                            double& value, const Leaves& leaves,
                                                            const MExpGrowthDecayData& d, double* shown) const
{
    if (!Allowed(provide, determine))
        return false;
    const MExpression formula = AnswerExpression(provide, determine, decay, leaves);
    double exact = 0;
    // Evaluated before anything is appended, so the list is still untouched when the data give no
    // finite number, as a logarithm of zero would.
    if (!formula.Evaluate(exact, 0, 0) || !std::isfinite(exact))
        return false;
    const int kind = growth_decay_generator::KindOf(determine);
    const int rounding = kind == 0 ? d.quantityRounding : kind == 1 ? d.timeRounding : d.rateRounding;
    // The offset belongs to quantities only; times and rates do not move with it.
    list.Append(FormatGrowthDecayAnswer(formula, rounding, kind == 2, kind == 0 ? d.offset : 0));
    // The unit's own leading blank is the one after " per".
    const CString unit = kind == 0 ? d.quantityUnit : kind == 1 ? d.timeUnit : CString(" per") + d.timeUnit;
    if (!unit.IsEmpty())
        list.Add(MMathObject(unit));
    // The value leaves out the offset and is rounded to a tenth, while shown includes the offset
    // and is not rounded. With an offset of 20 an exact 50.04 gives value 50 and shown 70.04.
    value = RoundToFraction(kind == 2 ? exact * 100 : exact, 10);
    if (shown)
        *shown = kind == 2 ? exact * 100 : kind == 0 ? exact + d.offset : exact;
    return std::isfinite(value);
}

// ---------------------------------------------------------------- the question

bool MDiffEqExpGrowthDecayGenerator::DrawFactors(MExpression& K, MExpression& J) const
{
    const bool factorTime = m_provide == 3 && m_determine == 3;
    // At least one try is made, even with a bound of 0.
    for (int tries = 0; tries < std::max(1, RedrawBound()); ++tries) {
        // Decay always works with K = 1/2, so only J varies there.
        const int k = m_decay ? 2 : RandomInt(2, 5);
        const int j = RandomInt(2, 5);
        // With equal factors the time asked for would be t1 itself, which the question already
        // gives. The factors 2 and 4 are refused for every pair, because ln 4 / ln 2 = 2 makes one
        // time just double the other.
        if ((factorTime && k == j) || (k == 2 && j == 4) || (k == 4 && j == 2))
            continue;
        if (m_decay) {
            // Kept as fractions and not as decimals, so that 1/3 stays exact in the formula.
            K = Simplified(MExpression(1) / MExpression(k));
            J = Simplified(MExpression(1) / MExpression(j));
        } else {
            K = MExpression(k);
            J = MExpression(j);
        }
        return true;
    }
    return false;
}

bool MDiffEqExpGrowthDecayGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace growth_decay_generator;
    const MTopicRecord& o = Options();
    // Copied into members because the scenario is handed both values and may change them; the code
    // below uses these and not the options.
    m_provide = o.Int(ProvideField);
    m_determine = o.Int(DetermineField);
    // Clears what the previous question left. Old readings would refuse good wrong choices, and an
    // old count would bring the fallback too early.
    m_used.clear();
    m_attempts = 0;
    m_answerValue = 0;
    m_answerExpression = MExpression();
    const int type = o.Int(ProblemTypeField);
    m_decay = type == 1 || (type == 2 && PercentChance(50));

    MExpression K, J;
    bool sound = DrawFactors(K, J);
    if (!sound)
        WarnExhausted("the factors");
    const int scenario = m_decay ? RandomInt(10, 12) : RandomInt(1, 3);
    m_data = MExpGrowthDecayData();
    // Build stands to the left of && so that it runs even when the factors failed; the question is
    // then still made but reported as not sound.
    sound = MExpGrowthDecayScenario::Build(scenario, K, J, m_provide, m_determine, m_data) && sound;
    // Runs before the checks and before the leaves are taken, so both see the record as the hook
    // leaves it.
    if (m_scenarioHook)
        m_scenarioHook(m_data);
    // Only a record the rules did not see brings another pair; it has no question.
    if (!Allowed(m_provide, m_determine) || m_data.question.IsEmpty())
        return false;

    MDocument* doc = MDocument::Current();
    draft.question.SetMarkup(m_data.question, doc ? doc->GetHalfPageQuestionWidth() : kHalfPageWidth);
    // The values have to follow the order of the members of Leaves. They are expressions, so the
    // same formulas serve the set-up form, the number and the wrong choices.
    m_leaves = {Number(m_data.earlier), Number(m_data.current), Number(m_data.later), Number(m_data.k),
                Number(m_data.t1),      Number(m_data.t2),      m_data.K,            m_data.J};
    double shown = 0;
    if (!BuildGrowthDecayAnswer(m_provide, m_determine, m_decay, draft.answer, m_answerValue, m_leaves, m_data,
                                &shown))
        return false;
    m_answerExpression = AnswerExpression(m_provide, m_determine, m_decay, m_leaves);
    m_answerShown = shown;
    // The right answer is the first reading in the list, so no wrong choice can repeat it.
    m_used.push_back(ReadingOf(shown));

    if (o.Int(BlankGraphField))
        BuildGraph(question);

    const MExpression answerValue = Number(m_answerValue);
    // The scenario and the answer come first, then two hashes of given data. The switch chooses
    // the ones that the provide value puts into the question, so questions with other numbers get
    // another signature.
    draft.signature[0] = scenario;
    draft.signature[1] = answerValue.HashCode();
    switch (m_provide) {
    case 0:
        draft.signature[2] = m_leaves.k.HashCode();
        draft.signature[3] = m_leaves.current.HashCode();
        break;
    case 1:
        draft.signature[2] = m_leaves.k.HashCode();
        draft.signature[3] = m_leaves.J.HashCode();
        break;
    case 2:
        draft.signature[2] = m_leaves.earlier.HashCode();
        // Summed without overflow: the sum wraps.
        draft.signature[3] = int32_t(uint32_t(m_leaves.later.HashCode()) + uint32_t(m_leaves.current.HashCode()));
        break;
    default:
        draft.signature[2] = m_leaves.K.HashCode();
        draft.signature[3] = m_leaves.t1.HashCode();
        break;
    }
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    return sound;
}

void MDiffEqExpGrowthDecayGenerator::BuildGraph(MExpQuestion& question)
{
    using namespace growth_decay_generator;
    const MExpGrowthDecayData& d = m_data;
    // The later of the two times sets the width, and the largest quantity sets the height: the
    // earlier one for decay, the later one for growth. The factor 1.6 leaves room beyond them.
    const double m = d.t2 > d.t1 ? d.t2 : d.t1;
    const double top = 1.6 * (m_decay ? d.earlier : d.later);
    MTopicGraph plane;
    plane.xAxisName = d.timeAxis;
    plane.yAxisName = d.quantityAxis;
    // Truncated toward zero; a window never collapses.
    const int32_t half = std::max<int32_t>(1, int32_t(std::clamp(1.6 * m, 0.0, 1e6)));
    plane.window[0] = -half;
    plane.window[1] = half;
    plane.window[2] = 0;
    // Clamped before the cast, as converting a double outside the range of int32_t is undefined.
    // For growth to 500 the top is 800.
    plane.window[3] = std::max<int32_t>(1, int32_t(std::clamp(top, 0.0, 1e9)));
    plane.equalScales = false;
    plane.xTickType = 1;
    plane.curveOnQuestion = Options().Int(FunctionGraphField) != 0;
    // Time 0 is the moment of the current quantity, so the left half of the window shows the past.
    const MExpression model = Number(d.offset) + m_leaves.current * Exp(m_leaves.k * MExpression("x"));
    AttachGraph(question, plane,
                [&](MGeometryGraph& graph, bool answerColours) { DrawFunctionCurve(graph, model, answerColours); });
}

// ---------------------------------------------------------------- wrong choices

MDiffEqExpGrowthDecayGenerator::Reading MDiffEqExpGrowthDecayGenerator::ReadingOf(double shown) const
{
    const int kind = growth_decay_generator::KindOf(m_determine);
    const int rounding = kind == 0 ? m_data.quantityRounding : kind == 1 ? m_data.timeRounding : m_data.rateRounding;
    // Three readings of one number: to a tenth, as the answer shows it, and the shown number to a
    // tenth. With rounding to whole units 6.6 gives 6.6, 7 and 7.
    const double asShown = RoundToFraction(shown, rounding);
    return {RoundToFraction(shown, 10), asShown, RoundToFraction(asShown, 10)};
}

bool MDiffEqExpGrowthDecayGenerator::Used(const Reading& r) const
{
    auto same = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    for (const Reading& u : m_used) {
        // One match is enough. Rounded to whole units, 6.6 and 7.4 differ at the tenth but both
        // show 7, so the second is refused.
        if (same(u.tenth, r.tenth) || same(u.shown, r.shown) || same(u.shownTenth, r.shownTenth))
            return true;
    }
    return false;
}

// Changes the leaves the way a misread problem might, depending on the data provided. The draws
// may leave everything as it was; NextWrongChoice then meets the right answer again and refuses
// it.
void MDiffEqExpGrowthDecayGenerator::Perturb(Leaves& l) const
{
    using namespace growth_decay_generator;
    const int q = m_data.quantityRounding;
    // k is a fraction while the rate shows as a percentage, so it needs 100 times finer rounding:
    // a percentage to 1/100 means k to 1/10000.
    const int r = 100 * m_data.rateRounding;
    const bool decay = m_decay;
    // Each use draws anew, so two changes in one call may take different multipliers.
    auto m23 = [] { return MExpression(RandomInt(2, 3)); };
    switch (m_provide) {
    case 0:
        if (PercentChance(50)) {
            const MExpression m(RandomInt(2, 4));
            l.k = PercentChance(50) ? l.k / m : l.k * m;
        }
        if (PercentChance(20)) {
            const MExpression m(RandomInt(2, 4));
            // Decay gets a larger starting quantity and growth a smaller one.
            l.current = decay ? l.current * m : l.current / m;
        }
        l.k = Rounded(l.k, r);
        l.current = Rounded(l.current, q);
        break;
    case 1:
        // Another target factor of the same direction: 1/2 to 1/20 for decay, 2 to 10 for growth.
        // The true J can come up too and is then refused by its reading.
        l.J = decay ? MExpression(1) / MExpression(RandomInt(2, 20)) : MExpression(RandomInt(2, 10));
        l.J = Simplified(l.J, MSimplifyMode::Divided);
        break;
    case 2:
        if (m_determine == 0) {
            if (PercentChance(30)) {
                if (PercentChance(50)) {
                    // The change goes the way the process does, up for an earlier quantity in
                    // decay and down in growth, so the ratio moves further from 1 and the rate
                    // keeps its sign. This branch comes up in 15 % of the calls.
                    l.earlier = decay ? Simplified(l.earlier * m23(), MSimplifyMode::Divided)
                                      : Rounded(l.earlier / m23(), q);
                } else if (PercentChance(50)) {
                    l.current = decay ? Rounded(l.current / m23(), q)
                                      : Simplified(l.current * m23(), MSimplifyMode::Divided);
                }
            }
            // In 15 % of the calls the two times trade places, as if one had been taken for the
            // other.
            if (PercentChance(50) && PercentChance(30))
                std::swap(l.t1, l.t2);
        } else if (m_determine == 2) {
            if (PercentChance(50)) {
                // Drawn before the branch, so growth and decay use the same coin for the later
                // quantity; the earlier one has a coin of its own.
                const bool a = PercentChance(50);
                if (!decay) {
                    if (a)
                        l.later = Simplified(l.later * m23(), MSimplifyMode::Divided);
                    if (PercentChance(50))
                        l.earlier = Rounded(l.earlier / m23(), q);
                } else {
                    if (a)
                        l.later = Rounded(l.later / m23(), q);
                    if (PercentChance(50))
                        l.earlier = Simplified(l.earlier * m23(), MSimplifyMode::Divided);
                }
            } else {
                // Reading the data backwards turns both ratios around, so the time stays positive.
                // With 10, 20 and 80 and t1 = 3 the right time is 6, and the swapped data give 3 *
                // ln(1/2) / ln(1/4) = 1.5.
                std::swap(l.earlier, l.later);
            }
        } else {
            // The rate depends on t1 and the two quantities, and each may change on its own. In
            // about 42 % of the calls none does.
            if (PercentChance(25))
                l.t1 = Simplified(l.t1 * m23(), MSimplifyMode::Divided);
            if (PercentChance(25))
                l.current = decay ? Rounded(l.current / m23(), q)
                                  : Simplified(l.current * m23(), MSimplifyMode::Divided);
            if (PercentChance(25))
                l.earlier = decay ? Simplified(l.earlier * m23(), MSimplifyMode::Divided)
                                  : Rounded(l.earlier / m23(), q);
        }
        break;
    default:
        // The factors are redrawn independently, from 2 to 20 or their reciprocals, which is wider
        // than the 2 to 5 of DrawFactors.
        if (PercentChance(33)) {
            const int m = RandomInt(2, 20);
            l.J = decay ? MExpression(1) / MExpression(m) : MExpression(m);
        }
        if (PercentChance(33)) {
            const int m = RandomInt(2, 20);
            l.K = decay ? MExpression(1) / MExpression(m) : MExpression(m);
        }
        l.K = Simplified(l.K, MSimplifyMode::Divided);
        l.J = Simplified(l.J, MSimplifyMode::Divided);
        break;
    }
}

// Returns true with the candidate untouched when an attempt is refused, so true does not mean that
// a choice was found. False comes only when the fallback has no whole number left.
bool MDiffEqExpGrowthDecayGenerator::NextWrongChoice(int, MMathList& candidate)
{
    using namespace growth_decay_generator;
    // Every attempt counts, refused ones too, so the fallback is reached.
    ++m_attempts;
    if (m_attempts > m_fallbackAfter) {
        // A bare number shows beside answers with units: it must differ from every number shown (7
        // beside "7 yr" reads as the same choice).
        std::vector<int> free;
        for (int v = 1; v <= 10; ++v) {
            if (!Used({double(v), double(v), double(v)}))
                free.push_back(v);
        }
        if (free.empty())
            return false;
        // Drawn from the list of free numbers, so one draw is enough and none can repeat a
        // reading.
        const int v = free[size_t(RandomInt(0, int(free.size()) - 1))];
        m_used.push_back({double(v), double(v), double(v)});
        candidate = MMathList(MMathObject(MExpression(v)));
        return true;
    }
    // Changes a copy, because each attempt has to start from the true data and not from the last
    // perturbed ones.
    Leaves copies = m_leaves;
    Perturb(copies);
    MMathList list;
    double value = 0, shown = 0;
    // Data that give no finite value count as a refused attempt, not as an error.
    if (!BuildGrowthDecayAnswer(m_provide, m_determine, m_decay, list, value, copies, m_data, &shown))
        return true;
    // Refused as well when it shows as an earlier choice at its own rounding (75.049 % and 75.050 %
    // differ at one decimal but both show 75.05 %).
    const Reading reading = ReadingOf(shown);
    // A zero is refused as well; the value is already rounded to a tenth, so 0.04 counts as zero.
    if (value == 0 || Used(reading))
        return true;
    // Within half a tenth of the answer it reads as right to a student who rounds on the way (a formula
    // worth 35.17 beside the answer's 35.13).
    if (std::fabs(shown - m_answerShown) < 0.05)
        return true;
    // Recorded after the last test, so a refused attempt does not block later ones.
    m_used.push_back(reading);
    candidate = list;
    return true;
}
