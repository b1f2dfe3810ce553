// MIntegrationByParts2Generator: the option fields, the catalogue of kinds, the derivation of the parts
// and the questions.
#include "MIntegrationByParts2Generator.h"

#include "MIntegrationByParts2Options.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"

#include "MMathObject.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

// Makes integration by parts questions by working backwards from a catalogue that gives, for a
// kind, u and the leftover integral R = ∫ v du. BuildProblem recovers v as R'/u', differentiates
// it to get the dv factor, and forms the integrand u·v' and the answer uv − R. MakeIntegral picks
// the kind and the constant from the options and stores the parts in members. WrongAntiderivative
// and ChoiceRow read those members, so they depend on MakeIntegral having run for the current
// question. Wrong choices are correct answers to related kinds, built by the same route.
IMPLEMENT_SERIAL(MIntegrationByParts2Generator, CObject, 1)

namespace integration_by_parts_generator {

using G = MIntegrationByParts2Generator;

// Counters 301 to 326 give 26 tries at a related kind; above that WrongAntiderivative falls back
// to a plain multiple of the variable.
constexpr int kFirstWrongVariant = 301;
constexpr int kLastWrongVariant = 326;

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationByParts2Generator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::NumberSizeField({"1", "5"}, "1"));
    t.Add(MIntegrationGenerator::LettersField());
    t.Add(TopicFlag("allowMultiple", "IDC_CHECK_ALLOW_MULTIPLE", 0));
    t.Add(TopicRadio("provideUdv", "IDC_RADIO_UDV_GIVEN", 3, 0));
    t.Add(TopicRadio("applications", "IDC_RADIO_ONE_APP", 3, 0));
    t.Add(TopicRadio("additionalWork", "IDC_RADIO_NOT_TRICKY", 3, 0));
    // Both orders are simply the order of the Add calls above, so inserting a field in the middle
    // shifts the position of the later ones in both.
    for (int i = 0; i < int(t.fields.size()); ++i)
        t.recordOrder.push_back(i);
    t.exchangeOrder = t.recordOrder;
    return t;
}

MExpression Simplified(MExpression e, MSimplifyMode mode)
{
    e.Simplify(mode);
    return e;
}

using Builder = void (*)(MExpression&, const MExpression&);

// Turns a builder that writes into its first argument into one that returns its result, so that
// the catalogue can nest calls. Log also needs a base and does not fit this shape, which is why
// kind 113 calls it directly.
MExpression Of(Builder builder, const MExpression& argument)
{
    MExpression r;
    builder(r, argument);
    return r;
}

MExpression Exp(const MExpression& exponent)
{
    // In C++ ^ binds more loosely than +, * and /, so a power inside a larger expression needs its
    // own parentheses: a / K ^ two would mean (a / K) ^ two.
    return MExpression("e") ^ exponent;
}

// x^(n/d), the exponent a quotient of integers.
MExpression PowerOver(const MExpression& x, int n, int d)
{
    // The division is between expressions, not ints; 3 / 2 on ints would give 1 and turn x^(3/2)
    // into x.
    return x ^ (MExpression(n) / MExpression(d));
}

// u and R of a kind (the catalogue); k and q adjusted where the kind needs.
bool KindParts(int kind, const MExpression& x, int& k, int& q, MExpression& u, MExpression& R)
{
    // With k = 1, ln k is 0 and would be a divisor in kinds 110, 112 and 304, and 1 is no base for
    // the logarithm of 113. Kind 111 shares the change. As k is a reference, the caller sees the
    // new value.
    if ((kind >= 110 && kind <= 113) || kind == 304) {
        if (k == 1)
            k = 2;
    }
    // q must be k² here so that the arctangent in R has the whole number k as its divisor. For k =
    // 5, k becomes 3 and q 9, giving u = ln(x² + 9) and R = 2x − 6 arctan(x/3).
    if (kind == 202) {
        if (k >= 3)
            k = 3;
        q = k * k;
    }
    const MExpression K(k), Q(q), one(1), two(2), three(3);
    const MExpression kx = K * x;
    const MExpression ln = Of(Ln, kx);
    const MExpression lnK = Of(Ln, K);
    // An entry is right when R'/u' is the intended v, so a new kind needs just these two
    // expressions. Kind 108 shows it: R' = −1/x² and u' = 1/x give v = −1/x, hence dv = 1/x² dx.
    switch (kind) {
    case 100: u = x; R = Exp(kx) / (K ^ two); return true;
    case 101: u = ln; R = x; return true;
    case 102: u = x; R = Exp(-kx) / (K ^ two); return true;
    case 103: u = x; R = -Of(Sin, kx) / (K ^ two); return true;
    case 104: u = ln; R = (MExpression(4) / MExpression(9)) * PowerOver(x, 3, 2); return true;
    case 105: u = x; R = -Of(Cos, kx) / (K ^ two); return true;
    case 106: u = ln; R = (x ^ two) / MExpression(4); return true;
    case 107: u = ln; R = MExpression(4) * PowerOver(x, 1, 2); return true;
    case 108: u = ln; R = one / x; return true;
    case 109: u = Simplified(Of(Ln, K * (x ^ two)), MSimplifyMode::Standard); R = (x ^ two) / two; return true;
    case 110: u = x; R = (K ^ x) / (lnK ^ two); return true;
    case 111: u = Of(Ln, x); R = (x ^ MExpression(k + 1)) / (MExpression(k + 1) ^ two); return true;
    case 112: u = x; R = one / ((K ^ x) * (lnK ^ two)); return true;
    case 113: Log(u, K, x); R = x / lnK; return true;
    case 200: u = ln; R = (ln ^ three) / MExpression(6); return true;
    case 201: {
        const MExpression inner = Q * x + K;
        u = Of(Ln, inner);
        R = x - (K / Q) * Of(Ln, inner);
        return true;
    }
    case 202: u = Of(Ln, (x ^ two) + Q); R = two * x - (two * K) * Of(ArcTan, x / K); return true;
    case 203: u = Of(ArcSin, kx); R = -PowerOver(one - (K ^ two) * (x ^ two), 1, 2) / K; return true;
    case 204: u = Of(ArcTan, kx); R = Of(Ln, (x ^ two) + one / (K ^ two)) / (two * K); return true;
    case 205: u = x; R = Of(Ln, Of(Sec, kx)) / (K ^ two); return true;
    case 206: u = x ^ two; R = Exp(K * (x ^ two)) / ((K * K) * two); return true;
    case 207: u = Of(ArcCos, kx); R = PowerOver(one - (K ^ two) * (x ^ two), 1, 2) / K; return true;
    // The v that follows from this R carries a constant: for k = 2 it is x²/2 − 1/8. The constant
    // vanishes in v' = x and cancels in uv − R, so the integrand is still x·arctan(kx).
    case 208: u = Of(ArcTan, kx); R = (x - Of(ArcTan, kx)) / (two * K); return true;
    // Here v = −1/(k(x + 1)). For k = 2 the integrand is x·e^x / (2(x + 1)²) and uv − R collapses
    // to e^x / (2(x + 1)).
    case 209: u = x * Exp(x); R = -Exp(x) / K; return true;
    case 210: u = x; R = Of(Ln, Of(Csc, kx)) / (K ^ two); return true;
    // In the 300 kinds the leftover integral needs parts once more, and R already holds the
    // outcome of that second application, which is why it has two terms.
    case 300: u = x ^ two; R = (two * x) * Exp(kx) / (K ^ two) - (two * Exp(kx)) / (K ^ three); return true;
    case 301:
        u = x ^ two;
        R = -((two * x) * Of(Cos, kx)) / (K ^ two) + (two * Of(Sin, kx)) / (K ^ three);
        return true;
    case 302: u = x ^ two; R = (two * x) * Exp(-kx) / (K ^ two) + (two * Exp(-kx)) / (K ^ three); return true;
    case 303:
        u = x ^ two;
        R = -((two * x) * Of(Sin, kx)) / (K ^ two) - (two * Of(Cos, kx)) / (K ^ three);
        return true;
    case 304: u = x ^ two; R = (two * x) * (K ^ x) / (lnK ^ two) - (two * (K ^ x)) / (lnK ^ three); return true;
    // The leftover integral, of e^(kx)·sin(kx), would come back to itself under repeated parts, so
    // R is its solved closed form.
    case 400: u = Exp(kx); R = (Exp(kx) * Of(Sin, kx) - Exp(kx) * Of(Cos, kx)) / (K * two); return true;
    case 401: u = ln ^ two; R = (two * x) * ln - two * x; return true;
    case 402:
        u = Of(Sin, kx);
        R = (K * Exp(x) * Of(Cos, kx) + (K ^ two) * Exp(x) * Of(Sin, kx)) / ((K ^ two) + one);
        return true;
    case 403: u = Of(Sin, ln); R = (x * Of(Cos, ln) + x * Of(Sin, ln)) / two; return true;
    case 404: u = Exp(-kx); R = (Of(Sin, kx) * Exp(-kx) - Of(Cos, kx) * Exp(-kx)) / (two * K); return true;
    case 405: u = Of(Cos, ln); R = (x * Of(Cos, ln) - x * Of(Sin, ln)) / two; return true;
    case 406:
        u = Exp(-x);
        R = (K * Of(Cos, kx) * Exp(-x) + Of(Sin, kx) * Exp(-x)) / (K * ((K ^ two) + one));
        return true;
    default: return false;
    }
}

// Differentiates in place, so callers pass a copy when they still need the original; e is not
// usable after a false return.
bool Derivative(MExpression& e, char letter)
{
    return e.Differentiate(letter, 0) != 0 && e.IsValid();
}

} // namespace integration_by_parts_generator

const MTopicFieldTable& MIntegrationByParts2Generator::Fields()
{
    static const MTopicFieldTable table = integration_by_parts_generator::MakeFields();
    return table;
}

const char* MIntegrationByParts2Generator::Title()
{
    return "Techniques of Integration - Integration by Parts";
}

// Lists 37 kinds: 14, 11, 5 and 7 from the four hundreds. The last kind of each hundred must agree
// with the ranges in MakeIntegral and the cases of KindParts, or the bound below counts other
// kinds than those drawn.
const std::vector<int>& MIntegrationByParts2Generator::Kinds()
{
    static const std::vector<int> kinds = [] {
        std::vector<int> all;
        for (int range : {100, 200, 300, 400}) {
            const int last = range == 100 ? 113 : range == 200 ? 210 : range == 300 ? 304 : 406;
            for (int kind = range; kind <= last; ++kind)
                all.push_back(kind);
        }
        return all;
    }();
    return kinds;
}

MIntegrationByParts2Generator::MIntegrationByParts2Generator()
    : MIntegrationGenerator(Fields(), Title(), 647, 1)
{
    AttachTopicOptions(new MIntegrationByParts2Options(MainWindowForDialogs()));
}

CString MIntegrationByParts2Generator::BuildDirections()
{
    if (Options().Int(ProvideUdvField) == 0)
        return ApplyDirections("Evaluate each indefinite integral using integration by parts.  [u] and [dv] are provided.",
                               Title());
    return ApplyDirections(Directions(), Title());
}

// Counts the different questions the current options allow, adding for each reachable kind the
// number of k values that stay distinct after KindParts adjusts them. With the 100 kinds alone,
// multiples allowed and a number size of 5, ten kinds give 5 and four give 4, so 66; without
// multiples the count is 14.
int MIntegrationByParts2Generator::DistinctQuestionBound() const
{
    // A forced kind or constant bypasses the draw that this count describes, so no count is given.
    if (m_forcedKind || m_forcedK)
        return -1;
    const MTopicRecord& o = Options();
    // A row reaches the kinds of its index 1 (two applications, additional work) or of any other, and
    // "Either" both, as MakeIntegral resolves them.
    auto reaches = [](int32_t row, bool second) { return row == 2 || (row == 1) == second; };
    const bool multiple = o.Int(AllowMultipleField) != 0;
    const int64_t n = NumberSize();
    int64_t count = 0;
    for (int kind : Kinds()) {
        const int hundreds = kind / 100;
        if (!reaches(o.Int(ApplicationsField), hundreds >= 3) || !reaches(o.Int(AdditionalWorkField), hundreds % 2 == 0))
            continue;
        if (!multiple)
            count += 1;
        else if ((kind >= 110 && kind <= 113) || kind == 304)
            count += std::max<int64_t>(n - 1, 1);  // k = 1 becomes 2
        else if (kind == 202)
            count += std::min<int64_t>(n, 3);  // k above 3 becomes 3
        else
            count += n;
    }
    return int(std::min<int64_t>(count, INT_MAX));
}

// Derives the whole problem from u and R, so integrand and answer cannot drift apart. k and q go
// in and out, as the kind may adjust them. On false the outputs may be partly filled and must not
// be used. Kind 100 with k = 3: R = e^(3x)/9 gives v = e^(3x)/3, the integrand x·e^(3x) and the
// answer x·e^(3x)/3 − e^(3x)/9.
bool MIntegrationByParts2Generator::BuildProblem(int kind, const MExpression& x, int& k, int& q, MExpression& u,
                                                 MExpression& dvFactor, MExpression& integrand,
                                                 MExpression& answer) const
{
    using namespace integration_by_parts_generator;
    MExpression R;
    if (!KindParts(kind, x, k, q, u, R))
        return false;
    const char letter = x.SoleVariable();
    u.Simplify(MSimplifyMode::ArrangeFactors);
    MExpression dR(R), du(u);
    if (!Derivative(dR, letter) || !Derivative(du, letter))
        return false;
    dR.Simplify(MSimplifyMode::Divided);
    du.Simplify(MSimplifyMode::Divided);
    MExpression v = Simplified(dR / du, MSimplifyMode::Divided);
    // This must come before v is used, because the dv factor, the integrand and uv are all built
    // from it.
    if (kind == 107 || kind == 203)
        v.RemoveAbsoluteValues();
    dvFactor = v;
    if (!Derivative(dvFactor, letter))
        return false;
    dvFactor.Simplify(MSimplifyMode::Divided);
    if (kind == 304)
        dvFactor.Simplify(MSimplifyMode::PositiveExponents);
    integrand = Simplified(u * dvFactor, MSimplifyMode::Divided);
    const MExpression uv = Simplified(u * v, MSimplifyMode::Divided);

    const MExpression K(k), kx = K * x;
    // These two answers are written out so that they show ln cos and ln sin; uv − R would give the
    // equal but less usual −ln sec and −ln csc.
    if (kind == 205)
        answer = x * Of(Tan, kx) / K + Of(Ln, Of(Cos, kx)) / (K ^ MExpression(2));
    else if (kind == 210)
        answer = -(x * Of(Cot, kx)) / K + Of(Ln, Of(Sin, kx)) / (K ^ MExpression(2));
    else
        answer = uv - R;
    if (kind != 110 && kind != 112 && kind != 113)
        answer.Simplify(MSimplifyMode::Divided);

    // The steps below change the form and not the value, and each pass works on the result of the
    // one before, so their order matters. u is left as it is.
    switch (kind) {
    case 104:
    case 107:
    case 203:
        dvFactor.RemoveAbsoluteValues();
        dvFactor.Simplify(MSimplifyMode::PositiveExponentsSplit);
        dvFactor.PowersToRoots();
        integrand.RemoveAbsoluteValues();
        integrand.Simplify(MSimplifyMode::PositiveExponentsSplit);
        answer.RemoveAbsoluteValues();
        answer.Simplify(MSimplifyMode::PositiveExponentsSplit);
        // The answer gets no such call, so the integrand and dv are shown with roots while the
        // answer keeps its fractional exponents.
        integrand.PowersToRoots();
        if (kind == 107) {
            integrand.Simplify(MSimplifyMode::CoefficientForm);
            integrand.PowersToRoots();
        }
        break;
    case 400:
    case 402:
    case 403:
    case 405:
    case 101:
    case 106:
    case 108:
    case 109:
        answer.Simplify(MSimplifyMode::Standard);
        break;
    case 208:
        if (k == 1)
            answer.Simplify(MSimplifyMode::Standard);
        break;
    case 102:
    case 112:
    case 201:
    case 406:
        integrand.Simplify(MSimplifyMode::NegativeExponents);
        dvFactor.Simplify(MSimplifyMode::NegativeExponents);
        break;
    // The exponential is divided out, the remaining polynomial simplified, and the factor put
    // back. For k = 1, x²·e^(x²)/2 − e^(x²)/2 becomes x²/2 − 1/2 times e^(x²).
    case 206: {
        const MExpression e = Exp(K * (x ^ MExpression(2)));
        answer = Simplified(answer / e, MSimplifyMode::Standard);
        answer = Simplified(answer * e, MSimplifyMode::CoefficientForm);
        break;
    }
    case 207:
        answer.Simplify(MSimplifyMode::CoefficientForm);
        break;
    case 209:
        integrand.Simplify(MSimplifyMode::Factored);
        dvFactor.Simplify(MSimplifyMode::Factored);
        break;
    case 304:
        integrand.Simplify(MSimplifyMode::CoefficientForm);
        dvFactor.Simplify(MSimplifyMode::CoefficientForm);
        answer.Simplify(MSimplifyMode::UntilStable);
        break;
    case 404:
        integrand.Simplify(MSimplifyMode::NegativeExponents);
        break;
    default:
        break;
    }
    return integrand.IsValid() && answer.IsValid() && dvFactor.IsValid();
}

// Picks a kind whose answer resembles that of the given one. The groups do not overlap; the
// percentage chooses the first pool over the second. The result can be the given kind itself, and
// a kind in no group comes back unchanged.
int MIntegrationByParts2Generator::RelatedKind(int kind)
{
    struct Group
    {
        std::vector<int> members;
        int percent;
        std::vector<int> first;
        std::vector<int> second;
    };
    static const std::vector<Group> groups = {
        {{100, 101, 102, 104, 106, 107, 108, 109, 110, 111, 112, 113, 200, 201, 202, 206, 209},
         66,
         {100, 101, 102, 104, 106, 107, 108, 109, 110, 111, 112, 113},
         {200, 201, 202, 206, 209}},
        {{103, 105, 203, 204, 205, 207, 208, 210}, 33, {103, 105}, {203, 204, 205, 207, 208, 210}},
        {{300, 302, 304, 401}, 50, {300, 302, 304}, {401}},
        {{301, 303, 400, 402, 403, 404, 405, 406}, 33, {301, 303}, {400, 402, 403, 404, 405, 406}},
    };
    for (const Group& g : groups) {
        bool member = false;
        for (int m : g.members)
            member = member || m == kind;
        if (!member)
            continue;
        const std::vector<int>& pool = PercentChance(g.percent) ? g.first : g.second;
        // The pool's kinds as the enabled indexes of a picker counted from the pool's hundred.
        const int base = pool.front() / 100 * 100;
        // The flags are indexed by the offset within the hundred, so 113 sets flag 13. A pool must
        // stay within one hundred and below offset 19.
        bool flags[19] = {};
        int size = 0;
        for (int m : pool) {
            flags[m - base] = true;
            size = std::max(size, m - base + 1);
        }
        return base + PickRandomEnabledKindOf(flags, size);
    }
    return kind;
}

bool MIntegrationByParts2Generator::MakeIntegral(MIntegrationWork& work)
{
    using namespace integration_by_parts_generator;
    const MTopicRecord& o = Options();
    m_x = work.x;
    m_provide = o.Int(ProvideUdvField);
    int applications = o.Int(ApplicationsField);
    // "Either" is settled afresh for each question, before the range is looked up.
    if (applications == 2)
        applications = RandomInt(0, 1);
    int additional = o.Int(AdditionalWorkField);
    if (additional == 2)
        additional = RandomInt(0, 1);
    static const int ranges[2][2][2] = {{{100, 113}, {200, 210}}, {{300, 304}, {400, 406}}};
    const int* range = ranges[applications == 1][additional == 1];
    m_kind = m_forcedKind ? m_forcedKind : RandomInt(range[0], range[1]);
    m_k = m_forcedK ? m_forcedK : RandomInt(1, NumberSize());
    // Kind 201 uses q as the coefficient of x, so a question of that kind has ln(x + k); kind 202
    // replaces q by k².
    m_q = 1;
    if (!BuildProblem(m_kind, work.x, m_k, m_q, m_u, m_dvFactor, m_integrand, work.answer))
        return false;
    work.integrand = m_integrand;
    // Keeps the question's own constants, since building wrong choices can alter m_k and m_q.
    m_questionK = m_k;
    m_questionQ = m_q;

    // u = ..., dv = v' dx
    MExpression d("d");
    MExpression dx = Simplified(d * work.x, MSimplifyMode::Standard);
    MExpression dv = Simplified(d * MExpression("v"), MSimplifyMode::Standard);
    MMathList parts;
    parts.Add(MMathObject(MExpression("u")));
    parts.Add(MMathObject(" = "));
    parts.Add(MMathObject(m_u));
    parts.Add(MMathObject(",  "));
    parts.Add(MMathObject(dv));
    parts.Add(MMathObject(" = "));
    // When v is just x, the factor is 1 and the line reads dv = dx.
    if (m_dvFactor.IsNotEqual(MExpression(1))) {
        parts.Add(MMathObject(m_dvFactor));
        parts.Add(MMathObject(" "));
    }
    parts.Add(MMathObject(dx));
    // Cleared for every question because only setting 1 fills it again; otherwise an earlier
    // question's line would remain.
    m_udvLine.RemoveAll();
    if (m_provide == 0) {
        work.tail.Add(MMathObject(";  "));
        work.tail.Append(parts);
    } else if (m_provide == 1) {
        m_udvLine.Add(MMathObject("Use: "));
        m_udvLine.Append(parts);
        if (m_kind == 201)
            m_udvLine.Add(MMathObject(" *or use u-subs first"));
    }
    work.signature[0] = m_kind;
    // Without multiples the signature is the kind alone, so two questions that differ only in k
    // count as the same, in step with DistinctQuestionBound.
    if (o.Int(AllowMultipleField)) {
        work.signature[1] = MExpression(m_k).HashCode();
        work.signature[2] = MExpression(m_q).HashCode();
    }
    work.firstCounter = kFirstWrongVariant;
    return true;
}

bool MIntegrationByParts2Generator::WrongAntiderivative(int counter, MExpression& wrong)
{
    using namespace integration_by_parts_generator;
    if (counter > kLastWrongVariant) {
        wrong = MExpression(RandomInt(2, 5)) * m_x;
        return true;
    }
    MExpression u, dvFactor, integrand;
    // The members m_k and m_q are passed by reference, so an adjustment made for one related kind
    // stays in force for the next wrong choice. A failed build yields an illegal expression, still
    // with a true return.
    if (!BuildProblem(RelatedKind(m_kind), m_x, m_k, m_q, u, dvFactor, integrand, wrong))
        wrong = MExpression(NodeIllegal, nullptr, nullptr);
    return true;
}

// For setting 1 a choice has two rows: the "Use:" line and the full equation with the integral on
// the left. Both come from the question's own parts, so right and wrong choices differ only in the
// antiderivative.
MMathList MIntegrationByParts2Generator::ChoiceRow(const MExpression& antiderivative) const
{
    MMathList answer = AntiderivativeRow(antiderivative);
    if (m_provide != 1)
        return answer;
    MMathList result = IntegralRow(m_integrand, m_x);
    result.Add(MMathObject(" = "));
    result.Append(answer);
    MVerticalList rows;
    rows.AddRow(m_udvLine);
    rows.AddRow(result);
    return MMathList(MMathObject(rows));
}
