// MIntegrationSecondTheoremGenerator: the option fields, the integrands, the bounds, the question rows
// with the graph, the answer and the wrong answers.
#include "MIntegrationSecondTheoremGenerator.h"

#include "MIntegrationDefiniteGenerator.h"
#include "MIntegrationSecondTheoremOptions.h"
#include "MTopicFieldTable.h"

#include "CriticalPoints.h"
#include "NumericComparisons.h"
#include "PolynomialBuilders.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"
#include "RandomTerms.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MLogFile.h"
#include "MMathObject.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>
#include <memory>

// Makes questions on the derivative of F(x), an integral of f(t) dt whose bounds may depend on x.
// MakeQuestion picks a kind, BuildIntegrand fills in f, DrawBounds looks for constants at which f
// fits the window, and DrawVariableBounds turns them into the bounds shown. The result is stored
// in m_work, which AnswerValue and GraphRow read rather than taking it as an argument.
// NextWrongChoice draws another integrand against that same state, so it needs a completed
// MakeQuestion first.
IMPLEMENT_SERIAL(MIntegrationSecondTheoremGenerator, CObject, 1)

namespace integration_second_theorem_generator {

using G = MIntegrationSecondTheoremGenerator;

// A stored record with no function kind makes linear integrands, as the dialog does.
void MendKinds(MTopicRecord& r)
{
    // The loop relies on the seven function flags standing next to each other in the Field enum,
    // from LinearField to ExponentialField. A new function flag placed outside that range would
    // not count as a ticked kind here.
    for (int field = G::LinearField; field <= G::ExponentialField; ++field) {
        if (r.Int(field))
            return;
    }
    r.SetInt(G::LinearField, 1);
}

// The Add calls follow the order of the Field enum, because the rest of the class reads the record
// by those numbers. A field inserted here without the matching enum change would shift the meaning
// of the ones after it.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationSecondTheoremGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    // The four choices are the dialog's requirement buttons; the last one, value 3, is "Any",
    // which MakeQuestion turns into a random 0, 1 or 2.
    t.Add(TopicRadio("requirement", "IDC_RADIO_DIRECT", 4, 0));
    t.Add(TopicFlag("linear", "IDC_CHECK_LINEAR", 1));
    t.Add(TopicFlag("quadratic", "IDC_CHECK_QUADRATIC", 1));
    t.Add(TopicFlag("cubic", "IDC_CHECK_CUBIC", 1));
    t.Add(TopicFlag("rational", "IDC_CHECK_RATIONAL", 0));
    t.Add(TopicFlag("rationalExponent", "IDC_CHECK_RATIONAL_EXPONENT", 0));
    t.Add(TopicFlag("trig", "IDC_CHECK_TRIG", 0));
    t.Add(TopicFlag("exponential", "IDC_CHECK_EXPONENTIAL", 0));
    t.Add(TopicRadio("notation", "IDC_FORMATY", 2, 1));
    t.Add(TopicFlag("graph", "IDC_CHECK_GRAPH", 0));
    t.mend = MendKinds;
    return t;
}

// The expression with the variable replaced by the value.
MExpression Replaced(const MExpression& e, const MExpression& variable, const MExpression& value)
{
    // ReplaceSubexpression changes the object it is called on, so the work is done on a copy and
    // the caller can go on using its integrand.
    MExpression copy(e);
    copy.ReplaceSubexpression(variable, value);
    return copy;
}

// The value agrees with the product as built wherever the product has a value (in radians): the
// simplifier can take the square root of x² for x, which is wrong for negative x.
bool AgreesWithProduct(const MExpression& value, const MExpression& product)
{
    const MExpression v = InRadians(value), p = InRadians(product);
    // The sample points lie on both sides of zero, so a sign lost for negative x shows up. Points
    // where the product has no finite value are skipped; if that happens at all ten, the result is
    // true.
    for (double x : {-3.1, -2.3, -1.45, -0.65, -0.2, 0.35, 0.9, 1.6, 2.45, 3.3}) {
        double expected = 0, got = 0;
        if (!p.Evaluate(expected, 'x', x) || !std::isfinite(expected))
            continue;
        // The tolerance is relative for large values and absolute for small ones: an expected 500
        // allows a difference of 5e-7, an expected 0.01 allows 1e-9. A value that cannot be
        // evaluated where the product can counts as a disagreement.
        if (!v.Evaluate(got, 'x', x) || std::fabs(got - expected) > 1e-9 * std::max(1.0, std::fabs(expected)))
            return false;
    }
    return true;
}

// The pass of a kind's answers: the answer pass, but c/(t - a)^n's own and, for the trigonometric
// kind, the standard pass (the answer pass writes csc² x as csc x csc x).
MSimplifyMode AnswerMode(int kind)
{
    if (kind == G::ShiftedRationalKind)
        return MSimplifyMode::CoefficientForm;
    return kind == G::TrigKind ? MSimplifyMode::Standard : MSimplifyMode::PositiveExponentsSplit;
}

} // namespace integration_second_theorem_generator

const MTopicFieldTable& MIntegrationSecondTheoremGenerator::Fields()
{
    // The table is built on the first call and then kept, so the generator, its dialog and the log
    // message in MakeQuestion refer to the same one.
    static const MTopicFieldTable table = integration_second_theorem_generator::MakeFields();
    return table;
}

const char* MIntegrationSecondTheoremGenerator::TitleText()
{
    return "Definite Integration - Second Fundamental Theorem of Calculus";
}

MIntegrationSecondTheoremGenerator::MIntegrationSecondTheoremGenerator()
    : MTopicGenerator(Fields(), 642, TitleText())
{
    AttachTopicOptions(new MIntegrationSecondTheoremOptions(MainWindowForDialogs()));
}

CString MIntegrationSecondTheoremGenerator::BuildDirections()
{
    // Field value 0 is the dialog's first notation button, Leibniz. AnswerRow makes the same test,
    // which keeps the answer's left side in the notation asked for here.
    const CString directions = Options().Int(NotationField) == 0 ? "For each problem, find [leibniz(1,F,x)]."
                                                                  : "For each problem, find [lagrange(1,F,x)]([x]).";
    return ApplyDirections(directions, TitleText());
}

// Only the members a kind needs are written, so out should be a fresh MSecondTheoremIntegrand;
// otherwise a, c or s could survive from an earlier draw. The variable passed in must be "t" for
// questions and wrong answers, since AnswerValue substitutes for that name.
void MIntegrationSecondTheoremGenerator::BuildIntegrand(int kind, const MExpression& t, MSecondTheoremIntegrand& out)
{
    using namespace integration_second_theorem_generator;
    const MExpression u("u"), e("e"), two(2);
    switch (kind) {
    case QuadraticKind:
    case CubicKind:
        // The degree comes from the kind's number: 0 + 2 gives a quadratic and 1 + 2 a cubic, so
        // these two enum values cannot be renumbered freely.
        RandomPolynomialOfDegree(kind + 2, t, out.f, 0, 1, 0);
        break;
    case RationalPowerKind:
        RandomPowerTerm(3, 1, 2, 3, -5, 5, t, &out.f, nullptr);
        // DrawBounds reads a as the place of the asymptote and keeps both constants on one side of
        // it.
        out.a = MExpression(0);
        break;
    case RootKind: {
        const int r = RandomInt(1, 3);
        RandomPowerTerm(4, 1, r, r, -5, 5, t, &out.f, nullptr);
        break;
    }
    case TrigKind: {
        out.c = RandomInt(-2, 2, true);
        out.s = RandomInt(0, 5);
        const MExpression c(out.c);
        MExpression sin, cos, sec, csc, tan, cot;
        Sin(sin, t);
        Cos(cos, t);
        Sec(sec, t);
        Csc(csc, t);
        Tan(tan, t);
        Cot(cot, t);
        // Each case is the derivative of c times one trigonometric function: with c = 2, case 1
        // gives -2 sin t, the derivative of 2 cos t. The number s is kept in out because
        // DrawBounds needs it to choose an interval without an asymptote.
        switch (out.s) {
        case 0: out.f = c * cos; break;
        case 1: out.f = -c * sin; break;
        case 2: out.f = c * (sec ^ two); break;
        case 3: out.f = -c * csc * cot; break;
        case 4: out.f = c * sec * tan; break;
        default: out.f = -c * (csc ^ two); break;
        }
        // Its bounds are multiples of π: it reads and evaluates in radians.
        out.f = InRadians(Simplified(out.f));
        break;
    }
    case ReciprocalKind:
        RandomPowerTerm(3, 1, 1, 1, -5, 5, t, &out.f, nullptr);
        out.a = MExpression(0);
        break;
    case ExponentialKind:
        out.f = MExpression(RandomInt(-3, 3, true)) * (e ^ t);
        break;
    case ShiftedRootKind: {
        const int r = RandomInt(1, 3);
        MExpression root;
        // The term is drawn in a placeholder u, which is then replaced by t + k, so the shift
        // applies wherever the variable occurs. The bounds of this kind come from the general
        // rule, which does not use a, so k is not recorded.
        RandomPowerTerm(4, 1, r, r, -5, 5, u, &root, nullptr);
        const int k = RandomInt(-3, 3, true);
        out.f = Replaced(root, u, t + MExpression(k));
        break;
    }
    case ShiftedRationalKind: {
        const int n = RandomInt(2, 3);
        const int c = RandomInt(-5, 5, true);
        out.a = MExpression(RandomInt(-3, 3, true));
        // The difference is simplified before it is put in for u, so that a = -2 is meant to read
        // as t + 2 and not as t - (-2). The same a tells DrawBounds where the asymptote lies.
        out.f = Replaced(MExpression(c) / (u ^ MExpression(n)), u, Simplified(t - out.a));
        break;
    }
    case ShiftedExponentialKind: {
        const int c = RandomInt(-3, 3, true);
        out.a = MExpression(RandomInt(-3, 3, true));
        out.f = Replaced(MExpression(c) * (e ^ u), u, Simplified(t - out.a));
        break;
    }
    default:
        RandomLinearFunction(t, -2, 2, -2, 2, out.f, 0);
        break;
    }
}

// The kind, the requirement and the integrand must be set before the call. low and up are written
// only once a pair has passed; on false they keep what they held.
bool MIntegrationSecondTheoremGenerator::DrawBounds(MSecondTheoremWork& work) const
{
    using namespace integration_second_theorem_generator;
    const MExpression& f = work.integrand.f;
    const MExpression& a = work.integrand.a;
    const int s = work.integrand.s;
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        MExpression low, up;
        switch (work.kind) {
        case TrigKind:
            if (s <= 1) {
                // Each chance applies only if the ones before it failed. That gives -π about 6% of
                // the time, -π/2 11%, -π/3 21%, and -π/4 and -π/6 31% each; the upper bound uses
                // the same odds from π/6 up to π.
                low = PercentChance(6) ? -Pi() : PercentChance(12) ? PiTimes(-1, 2) : PercentChance(25) ? PiTimes(-1, 3)
                      : PercentChance(50) ? PiTimes(-1, 4) : PiTimes(-1, 6);
                up = PercentChance(6) ? PiTimes(1, 6) : PercentChance(12) ? PiTimes(1, 4) : PercentChance(25) ? PiTimes(1, 3)
                     : PercentChance(50) ? PiTimes(1, 2) : Pi();
            } else if (s == 2 || s == 4) {
                // sec² t and sec t tan t have asymptotes at ±π/2, so both bounds stay within ±π/4.
                low = PercentChance(50) ? PiTimes(-1, 4) : PiTimes(-1, 6);
                up = PercentChance(50) ? PiTimes(1, 6) : PiTimes(1, 4);
            } else {
                // The ends are in quarters of π, so {-3, -2} means -3π/4 to -π/2. None of the
                // pairs reaches or crosses a multiple of π, where the cosecant integrands are
                // undefined.
                static const int ends[4][2] = {{-3, -2}, {-2, -1}, {1, 2}, {2, 3}};
                int pair = 3;
                if (work.requirement == 1)
                    pair = PercentChance(50) ? 2 : 3;
                else
                    pair = PercentChance(12) ? 0 : PercentChance(25) ? 1 : PercentChance(50) ? 2 : 3;
                low = PiTimes(ends[pair][0], 4);
                up = PiTimes(ends[pair][1], 4);
            }
            low = InRadians(Simplified(low));
            up = InRadians(Simplified(up));
            break;
        case ExponentialKind:
            low = MExpression(RandomInt(-3, -1));
            up = MExpression(RandomInt(0, 3));
            break;
        case ShiftedExponentialKind:
            // Adding a to both draws keeps the exponent t - a in the range the unshifted kind has:
            // with a = 2, draws of -3 and 1 give bounds -1 and 3, and the exponent again runs from
            // -3 to 1.
            low = Simplified(MExpression(RandomInt(-3, -1)) + a);
            up = Simplified(MExpression(RandomInt(0, 3)) + a);
            break;
        case RationalPowerKind:
        case ReciprocalKind:
        case ShiftedRationalKind:
            // The interval stays on one side of the asymptote t = a.
            if (work.requirement == 1) {
                low = Simplified(a + MExpression(RandomInt(1, 2)));
                // For requirement 1 the lower constant is kept from being negative. With a = -3
                // the first draw gives -2 or -1 and is replaced by 0 to 3, which is still to the
                // right of the asymptote because a negative low implies a negative a.
                if (IsNumericallyLess(low, MExpression(0)))
                    low = MExpression(RandomInt(0, 3));
                up = Simplified(low + MExpression(RandomInt(1, 3)));
            } else if (PercentChance(50)) {
                up = Simplified(a - MExpression(RandomInt(1, 2)));
                low = Simplified(up - MExpression(RandomInt(1, 3)));
            } else {
                low = Simplified(a + MExpression(RandomInt(1, 2)));
                up = Simplified(low + MExpression(RandomInt(1, 3)));
            }
            break;
        default: {
            // One end is drawn and the other lies d away, so low is always below up: a first of -5
            // with d = 4 gives -5 to -1 from the low side, and a first of 5 gives 1 to 5 from the
            // high side. The width is 3 to 5 in 90% of draws, and 2 or 1 in 5% each.
            const bool fromLow = PercentChance(50);
            int first = 0;
            if (fromLow)
                first = PercentChance(90) ? RandomInt(-7, -3) : RandomInt(-2, 4);
            else
                first = PercentChance(90) ? RandomInt(3, 7) : RandomInt(-4, 2);
            const int d = PercentChance(90) ? RandomInt(3, 5) : PercentChance(50) ? 2 : 1;
            low = MExpression(fromLow ? first : first - d);
            up = MExpression(fromLow ? first + d : first);
            break;
        }
        }
        // Only the two ends are tested, so the interval rules above are what keep asymptotes out
        // of the middle.
        if (PointFitsWindow(f, low, 0) && PointFitsWindow(f, up, 0)) {
            work.low = low;
            work.up = up;
            return true;
        }
    }
    return false;
}

void MIntegrationSecondTheoremGenerator::DrawVariableBounds(MSecondTheoremWork& work, const MExpression& x)
{
    using namespace integration_second_theorem_generator;
    const MExpression two(2), three(3);
    switch (work.requirement) {
    case 1:
        work.lower = work.low;
        // The nested chances come out at roughly a quarter for each of 2x, 3x, x² and x³.
        work.g = PercentChance(25) ? two * x : PercentChance(33) ? three * x : PercentChance(50) ? x ^ two : x ^ three;
        break;
    case 2:
        work.lower = x;
        work.g = PercentChance(50) ? two * x : x ^ two;
        work.hPrime = Simplified(MExpression(1));
        break;
    default:
        work.lower = work.low;
        work.g = x;
        break;
    }
    // The derivative is taken in place on a copy of g. For requirement 0 it is simply 1, which
    // lets AnswerValue multiply by gPrime in every case.
    work.gPrime = work.g;
    work.gPrime.Differentiate(x.SoleVariable(), 0);
    work.gPrime.Simplify(MSimplifyMode::Standard);
}

// By the Leibniz rule the result is f(g(x))·g′(x), less B when the lower bound is x. For f = 2t +
// 1 and g = x² that is (2x² + 1)·2x = 4x³ + 2x, and subtracting B = 2x + 1 leaves 4x³ - 1. B must
// therefore be in m_work before the call.
MExpression MIntegrationSecondTheoremGenerator::AnswerValue(const MExpression& f) const
{
    using namespace integration_second_theorem_generator;
    const MSimplifyMode mode = AnswerMode(m_work.kind);
    // The product is left unsimplified as the reference against which the simplified forms are
    // checked.
    MExpression product = Replaced(f, MExpression("t"), m_work.g) * m_work.gPrime;
    if (m_work.requirement == 2)
        product = product - m_work.B;
    MExpression value = Simplified(Replaced(f, MExpression("t"), m_work.g) * m_work.gPrime, mode);
    if (m_work.requirement == 2)
        value = Simplified(value - m_work.B, mode);
    // Where the answer pass changed the value, the product lightly normalised; else no answer at all.
    if (!AgreesWithProduct(value, product)) {
        value = Simplified(product, MSimplifyMode::Normalize);
        if (!AgreesWithProduct(value, product))
            return MExpression(NodeIllegal, nullptr, nullptr);
    }
    if (m_work.kind == QuadraticKind || m_work.kind == CubicKind || m_work.kind == LinearKind)
        value.SortTermsByDegree();
    if (m_work.kind == TrigKind)
        value = InRadians(value);
    return value;
}

MMathList MIntegrationSecondTheoremGenerator::AnswerRow(const MExpression& value) const
{
    MExpression left;
    if (Options().Int(NotationField) == 0) {
        LeibnizDerivative(left, MExpression("F"), MExpression("x"), 1);
    } else {
        MExpression prime;
        LagrangeDerivativeAt(prime, MExpression("F"), MExpression("x"), 1);
        EvaluationNode(left, prime, MExpression("x"), 1);
    }
    return MMathList(MMathObject(MEquation(left, value)));
}

MMathList MIntegrationSecondTheoremGenerator::GraphRow(const MExpression& f) const
{
    const bool trig = m_work.kind == TrigKind;
    // The trigonometric bounds reach ±π at most, about 3.14, so a plane from -4 to 4 holds them.
    const int32_t size = trig ? 4 : 8;
    auto graph = std::make_unique<MGeometryGraph>(CString());
    graph->SetXAxisName("t");
    graph->SetYAxisName(Options().Int(NotationField) == 0 ? CString("f") : CString("f(t)"));
    graph->SetWindow(-size, size, -size, size, 2880.0, 2880.0);
    graph->BuildAxes(true, true, true, true, trig ? 3 : 1, 1, false);
    MExpression curve(f);
    if (trig)
        curve.SetDisplayOption(AngleRadians);
    graph->GraphFunction(curve, kQuestionColour, kQuestionMarkColour, 1, 1, 1, 1, 0.01, nullptr);
    return MMathList(MMathObject(static_cast<const MShape&>(*graph)));
}

bool MIntegrationSecondTheoremGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    using namespace integration_second_theorem_generator;
    const MTopicRecord& o = Options();
    const MExpression t("t"), x("x");
    MSecondTheoremWork work;
    // An argument's position is the Kind value it enables, so the order must match the enum. One
    // option can open several kinds: "Rational" enables 4, 11 and 14, "Rational exponent" 5 and
    // 13, and "Exponential" 12 and 16.
    work.kind = PickRandomEnabledKind19(o.Int(QuadraticField), o.Int(CubicField), 0, 0, o.Int(RationalField),
                                        o.Int(RationalExponentField), o.Int(TrigField), 0, 0, 0, 0, o.Int(RationalField),
                                        o.Int(ExponentialField), o.Int(RationalExponentField), o.Int(RationalField), 0,
                                        o.Int(ExponentialField), 0, o.Int(LinearField));
    // With no kind ticked the picker gives 0; the dialog keeps "Linear" ticked then.
    BuildIntegrand(work.kind, t, work.integrand);
    const int32_t requirement = o.Int(RequirementField);
    work.requirement = requirement >= 0 && requirement <= 2 ? int(requirement) : RandomInt(0, 2);
    // Some integrands are too large at every candidate bound (a steep cubic, 5 times a root): once the
    // bounds run out a new integrand of the kind is drawn, twice at most.
    bool sound = DrawBounds(work);
    for (int again = 0; again < 2 && !sound; ++again) {
        // The integrand is reset because BuildIntegrand leaves members the kind does not use
        // untouched.
        work.integrand = MSecondTheoremIntegrand();
        BuildIntegrand(work.kind, t, work.integrand);
        sound = DrawBounds(work);
    }
    if (!sound)
        WarnExhausted("the bounds");
    DrawVariableBounds(work, x);
    // GraphRow and AnswerValue read the kind from m_work, so the copy has to be made before either
    // is called.
    m_work = work;
    const MExpression& f = work.integrand.f;

    MExpression fx;
    EvaluationAt(fx, MExpression("F"), x);
    MMathList first{MMathObject(fx)};
    first.Add(MMathObject(" = "));
    first.Append(MIntegrationDefiniteGenerator::DefiniteIntegralRow(f, t, work.lower, work.g));
    MVerticalList rows;
    rows.AddRow(first);
    if (o.Int(GraphField))
        rows.AddRow(GraphRow(f));
    draft.question = MMathList(MMathObject(rows));
    if (!sound)
        return false;

    if (work.requirement == 2) {
        // This is the lower bound's share of the derivative, f(x) times 1. It has to precede
        // AnswerValue, which subtracts it.
        m_work.B = Simplified(Replaced(f, t, work.lower) * work.hPrime, AnswerMode(work.kind));
    }
    m_work.value = AnswerValue(f);
    if (!m_work.value.IsValid()) {
        MLogFile::Current()->log(2, "%s: no form of the answer keeps its value; the question is dropped",
                                 Fields().topic);
        return false;
    }
    draft.answer = AnswerRow(m_work.value);
    draft.signature[0] = MExpression().HashCode();
    draft.signature[1] = f.HashCode();
    draft.signature[3] = work.up.HashCode();
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Hash;
    return true;
}

bool MIntegrationSecondTheoremGenerator::NextWrongChoice(int, MMathList& candidate)
{
    // A fresh integrand of the same kind; the question's own numbers stay as they are.
    MSecondTheoremIntegrand other;
    BuildIntegrand(m_work.kind, MExpression("t"), other);
    const MExpression value = AnswerValue(other.f);
    // The candidate is left as it was passed in when no form of the value holds, and the return is
    // still true.
    if (!value.IsValid())
        return true;
    candidate = AnswerRow(value);
    return true;
}
