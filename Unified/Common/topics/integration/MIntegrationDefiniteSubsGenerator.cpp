// MIntegrationDefiniteSubsGenerator: the option fields, the two families of integrands, the limits and
// the value, and the wrong integrals and values.
#include "MIntegrationDefiniteSubsGenerator.h"

#include "MIntegrationDefiniteSubsOptions.h"
#include "MIntegrationGenerator.h"
#include "MTopicFieldTable.h"

#include "LettersAndFingerprints.h"
#include "RandomTerms.h"

#include "ExpressionValues.h"
#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>

// Makes definite integrals that are solved by substituting u and changing the limits. MakeQuestion
// draws the letters and the constant factor, then repeats Attempt until an integrand, its limits
// and its value pass the size tests. The accepted work is kept in m_work, from which the answer
// and later the wrong choices are built. The numeric values of the choices are kept in m_values,
// so MakeQuestion must run before NextWrongChoice.
IMPLEMENT_SERIAL(MIntegrationDefiniteSubsGenerator, CObject, 1)

namespace integration_definite_subs_generator {

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationDefiniteSubsGenerator", 2, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::LettersField());
    t.Add(TopicRadio("instructions", "IDC_RADIO_EXPRESS", 3, 0));
    t.Add(TopicFlag("allowOdd", "IDC_CHECK_ODD", 0));
    MTopicField provideU = MIntegrationGenerator::ProvideUField();
    // New records start with u provided, and records older than version 2 are given the same value
    // when they are read.
    provideU.defaultValue = 1;
    // Records of version 1 stated the substitution always.
    provideU.sinceVersion = 2;
    provideU.migrateValue = 1;
    t.Add(provideU);
    return t;
}

// u to the power m: u itself for m = 1.
MExpression PowerOf(const MExpression& u, int m)
{
    MExpression power(u);
    WrapInOuterFunction(1, m, m, &power, nullptr);
    return power;
}

} // namespace integration_definite_subs_generator

const MTopicFieldTable& MIntegrationDefiniteSubsGenerator::Fields()
{
    // The table is built on the first call and shared from then on, so the reference stays valid
    // for the generators that hold it.
    static const MTopicFieldTable table = integration_definite_subs_generator::MakeFields();
    return table;
}

const char* MIntegrationDefiniteSubsGenerator::TitleText()
{
    return "Definite Integration - Substitution with Change of Variable";
}

MIntegrationDefiniteSubsGenerator::MIntegrationDefiniteSubsGenerator()
    : MIntegrationDefiniteGenerator(Fields(), 639, TitleText())
{
    AttachTopicOptions(new MIntegrationDefiniteSubsOptions(MainWindowForDialogs()));
}

CString MIntegrationDefiniteSubsGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    const char* directions = "Evaluate each definite integral.";
    switch (o.Int(InstructionsField)) {
    case 0:
        directions = o.Int(ProvideUField)
                         ? "Express each definite integral in terms of [u], but do not evaluate."
                         : "Use [u] substitution to express each definite integral in terms of [u].  Do not evaluate "
                           "the integral.";
        break;
    case 1:
        directions = "Evaluate each definite integral using the two [u] substitution methods learned in class.";
        break;
    default:
        break;
    }
    return ApplyDirections(directions, TitleText());
}

// Tries denominators upward from 1, so the first that fits gives lowest terms: 0.75 becomes 1.5 at
// 2, 2.25 at 3 and 3 at 4, hence 3/4. Zero gives 0/1, and the sign stays in the numerator. Values
// beyond a million are refused, and the outputs are left unset on failure.
bool MIntegrationDefiniteSubsGenerator::ReducedFraction(double value, long& numerator, long& denominator)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e6)
        return false;
    for (long d = 1; d <= 1000; ++d) {
        const double scaled = value * double(d);
        if (std::fabs(scaled - std::round(scaled)) < 1e-9 * std::max(1.0, std::fabs(scaled))) {
            numerator = long(std::lround(scaled));
            denominator = d;
            return true;
        }
    }
    return false;
}

// Works backwards: it chooses u and the antiderivative F first and derives the integrand from
// them, so the exact value is always F(b) − F(a). A failed attempt may leave work half filled,
// which is why the caller passes a copy.
bool MIntegrationDefiniteSubsGenerator::Attempt(MDefiniteSubsWork& work) const
{
    using namespace integration_definite_subs_generator;
    const bool express = Options().Int(InstructionsField) == 0;
    const MExpression& x = work.x;
    const MExpression B(work.B);
    const MExpression U("u");

    work.reciprocal = !PercentChance(50);
    MExpression term;
    RandomPowerTerm(1, 1, 2, work.reciprocal ? 2 : 3, 1, 4, x, &term, nullptr);
    // In the reciprocal family the constant of u is positive, 1 to 5; in the power family it may
    // also be negative, but not 0.
    const int d = work.reciprocal ? RandomInt(1, 5, true) : RandomInt(-5, 5, true);
    work.u = term + MExpression(d);
    work.du = work.u;
    work.du.Differentiate(x.SoleVariable(), 0);
    const MExpression Bdu = Simplified(B * work.du, MSimplifyMode::Standard);
    if (!work.reciprocal) {
        // The higher powers are drawn only when the integral is to be expressed and not evaluated.
        work.n = express ? RandomInt(3, 6) : RandomInt(3, 4);
        // F = (B/n)·u^n, whose derivative is B·u'·u^(n-1). With B = 3, n = 4 and u = x² + 1, F is
        // 3/4·u^4, f is 6x·u³ and g is 3u³.
        work.F = Simplified(B / MExpression(work.n), MSimplifyMode::Standard) * PowerOf(work.u, work.n);
        work.f = Bdu * PowerOf(work.u, work.n - 1);
        // A factor of 1 is left out, so g does not carry a needless 1 in front of the power.
        work.g = work.B == 1 ? PowerOf(U, work.n - 1) : B * PowerOf(U, work.n - 1);
    } else {
        work.n = express ? RandomInt(1, 4) : 1;
        // Here F = −(B/n)/u^n, so the minus sign cancels on differentiation. With B = 2, n = 1 and
        // u = x² + 1, F is −2/u, f is 4x/u² and g is 2/u².
        work.F = Simplified(B / MExpression(-work.n), MSimplifyMode::Standard) / PowerOf(work.u, work.n);
        work.f = Bdu / PowerOf(work.u, work.n + 1);
        work.g = B / PowerOf(U, work.n + 1);
    }

    int a = 0, b = 0;
    // Both branches give a < b with a distance of 1 to 3. The first starts from a lower limit of
    // -3 to 0, the second from an upper limit of 0 to 3.
    if (PercentChance(50)) {
        a = RandomInt(-3, 0);
        b = a + RandomInt(1, 3);
    } else {
        b = RandomInt(0, 3);
        a = b - RandomInt(1, 3);
    }
    work.a = MExpression(a);
    work.b = MExpression(b);

    // The size tests first on F's numbers: most attempts fail them, and the exact value costs more.
    double Fa = 0, Fb = 0;
    const char letter = x.SoleVariable();
    if (!work.F.Evaluate(Fa, letter, a) || !work.F.Evaluate(Fb, letter, b) || !std::isfinite(Fb - Fa))
        return false;
    double size = std::fabs(Fb - Fa);
    // The small slack leaves a value of exactly 50 to the exact test below, should rounding push
    // the difference just over it.
    if (size > 50 + 1e-9)
        return false;
    work.V = MExpression();
    if (!MEvaluation(work.F, work.a, work.b).ComputeValue(work.V))
        return false;
    work.V.Simplify(MSimplifyMode::PositiveExponentsCombined);
    if (!work.V.IsValid() || !work.V.Evaluate(work.v, 0, 0) || !std::isfinite(work.v))
        return false;
    size = std::fabs(work.v);
    if (size > 50)
        return false;
    // A value near 0 passes only if the option allows it and the limits are opposite, as in -2 to
    // 2. An interval such as -1 to 2 with so small a value is drawn again.
    if (size < 0.2 && (!Options().Int(AllowOddField) || std::abs(a) != b))
        return false;
    // A fraction's numerator and denominator stay within 10, however the value's tree holds them.
    if (work.V.ContainsNodeType(NodeQuotient)) {
        // So 9/4 is kept, while 7/12 and 11/2 are refused. Values without a quotient need only
        // meet the limit of 50.
        long numerator = 0, denominator = 1;
        if (!ReducedFraction(work.v, numerator, denominator) || denominator > 10 || std::labs(numerator) > 10)
            return false;
    }
    // The new limits keep the places of a and b and are not sorted: with u = x² + 1, limits -2 and
    // 1 become 5 and 2, and the integral in u runs downward.
    work.u.SubstituteSoleVariable(work.ua, work.a);
    work.u.SubstituteSoleVariable(work.ub, work.b);
    work.ua.Simplify(MSimplifyMode::Standard);
    work.ub.Simplify(MSimplifyMode::Standard);
    return true;
}

MMathList MIntegrationDefiniteSubsGenerator::IntegralInU(const MExpression& lower, const MExpression& upper) const
{
    MMathList row = DefiniteIntegralRow(m_work.g, MExpression("u"), lower, upper);
    if (!Options().Int(ProvideUField))
        MIntegrationGenerator::AppendProvidedU(row, m_work.u);
    return row;
}

bool MIntegrationDefiniteSubsGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    MDefiniteSubsWork work;
    CString letter;
    PickVariableAndFunctionLetters(0, o.Int(VaryLettersField), &work.x, &letter);
    // The letters and B are fixed before the loop, so a retry redraws only the integrand, the
    // limits and what follows from them.
    work.B = RandomInt(-3, 3, true);
    bool sound = false;
    for (int tries = 0; tries < RedrawBound() && !sound; ++tries) {
        MDefiniteSubsWork attempt = work;
        if (Attempt(attempt)) {
            work = attempt;
            sound = true;
        }
    }
    // Stored before the answer is made, because IntegralInU reads g and u from m_work.
    m_work = work;
    m_values.clear();
    if (!sound) {
        WarnExhausted("the integrand and limits");
        draft.question = MMathList(MMathObject(CString("")));
        return false;
    }

    draft.question = DefiniteIntegralRow(work.f, work.x, work.a, work.b);
    if (o.Int(ProvideUField))
        MIntegrationGenerator::AppendProvidedU(draft.question, work.u);
    draft.answer = o.Int(InstructionsField) == 0 ? IntegralInU(work.ua, work.ub) : ValueRow(work.V);
    // The answer's value goes in first, in both forms of the question: the integral in u has the
    // same value as the one in x.
    m_values.push_back(work.v);
    draft.signature[0] = work.F.HashCode();
    draft.signature[1] = work.f.HashCode();
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Hash;
    return true;
}

// Returns true in every case. An attempt that fails leaves candidate as it was or empties it, so
// true alone does not mean that a choice was made.
bool MIntegrationDefiniteSubsGenerator::NextWrongChoice(int, MMathList& candidate)
{
    MExpression shown;
    double value = 0;
    if (Options().Int(InstructionsField) == 0) {
        MExpression lower(m_work.ua), upper(m_work.ub);
        lower.PerturbConstants(10, 40, 0, 0);
        upper.PerturbConstants(10, 40, 0, 0);
        double l = 0, h = 0;
        if (!lower.Evaluate(l, 0, 0) || !upper.Evaluate(h, 0, 0))
            return true;
        // No integral through the pole of 1/u^(n+1): it has no value.
        if (m_work.reciprocal && std::min(l, h) <= 0 && std::max(l, h) >= 0)
            return true;
        // The moved limits are valued numerically, which allows a direct comparison with the
        // answer's value in m_values.
        if (!QuadratureValue(m_work.g, 'u', l, h, value))
            return true;
        candidate = IntegralInU(lower, upper);
    } else {
        MExpression wrong(m_work.V);
        wrong.PerturbConstants(10, 40, 0, 0);
        wrong.Simplify(MSimplifyMode::Standard);
        if (!wrong.IsValid() || !wrong.Evaluate(value, 0, 0) || !std::isfinite(value))
            return true;
        candidate = ValueRow(wrong);
    }
    // Another integral of the answer's value (its limits negated for an even g, say) would be a second
    // right choice; one of an earlier choice's value, a repeat.
    for (double earlier : m_values) {
        if (SameNumber(value, earlier)) {
            // In both branches candidate is already filled by now, so it has to be emptied to
            // withdraw the choice.
            candidate = MMathList();
            return true;
        }
    }
    // Only values that passed the comparison are kept, so a refused attempt does not block later
    // ones.
    m_values.push_back(value);
    return true;
}
