// MIntegrationUSubstitutionGenerator: the option fields, the problem catalogue and the questions.
#include "MIntegrationUSubstitutionGenerator.h"

#include "MIntegrationInnerFunction.h"
#include "MIntegrationUSubstitutionOptions.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"
#include "RandomTerms.h"

#include "ExpressionValues.h"
#include "MainWindowHook.h"
#include "NumberHelpers.h"
#include "RandomNumbers.h"

// Makes integrals solved by substitution together with their antiderivatives, both written from
// the same random numbers so that no integration is carried out. MakeIntegral draws u, the
// exponent kind and the constants a and b, stores them in members and passes them to BuildProblem.
// WrongAntiderivative calls BuildProblem again with the stored values and keeps only the new
// answer, so it depends on an earlier successful MakeIntegral.
IMPLEMENT_SERIAL(MIntegrationUSubstitutionGenerator, CObject, 1)

namespace integration_u_substitution_generator {

using G = MIntegrationUSubstitutionGenerator;

// From this wrong-answer attempt on the candidates are multiples k·x.
constexpr int kFirstMultipleAttempt = 27;

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationUSubstitutionGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::NumberSizeField());
    t.Add(MIntegrationGenerator::LettersField());
    t.Add(TopicFlag("positiveExponents", "IDC_CHECK_POS_INT_EXP", 1));
    t.Add(TopicFlag("negativeExponents", "IDC_CHECK_NEGATIVE_EXPONENTS", 0));
    t.Add(TopicFlag("radicalExponents", "IDC_CHECK_ROOTS", 0));
    t.Add(TopicFlag("rationalExponents", "IDC_CHECK_FRACTIONAL_EXPONENTS", 0));
    t.Add(TopicFlag("denominatorExponents", "IDC_CHECK_FRACTIONAL_TERMS", 0));
    t.Add(TopicRadio("substitution", "IDC_RADIO_STRAIGHTFORWARD", 3, 0));
    MIntegrationInnerFunction::AddKindFields(t);
    t.Add(MIntegrationGenerator::ProvideUField());
    t.exchangeOrder = {G::QuestionTypeField,   G::NumberSizeField,  G::RadicalField,       G::RationalField,
                       G::NegativeField,       G::DenominatorField, G::VaryLettersField,   G::PositiveField,
                       G::SubstitutionField,   G::PolynomialUField, G::TrigonometricUField, G::LogarithmicUField,
                       G::ExponentialUField,   G::ProvideUField};
    return t;
}

MExpression RootOf(int index, const MExpression& radicand)
{
    MExpression root;
    Root(root, MExpression(index), radicand);
    return root;
}

// P·r or r·P at even chances.
MExpression EitherOrder(const MExpression& p, const MExpression& r)
{
    return PercentChance(50) ? p * r : r * p;
}

// c / q^j, or (numerator of c) / (denominator of c · q^j) when c is a quotient.
MExpression OverPower(const MExpression& c, const MExpression& q, int j)
{
    const MExpression power = q ^ MExpression(j);
    MExpression numerator, denominator;
    // With c = 3/4 and j = 2 this gives 3/(4·q²) instead of a fraction stacked on a fraction.
    if (c.GetDenominator(denominator) && c.GetNumerator(numerator))
        return numerator / (denominator * power);
    return c / power;
}

// −c / u^m, the negation carried by c's numerator when c is a quotient.
MExpression NegativePowerAnswer(const MExpression& c, const MExpression& power)
{
    MExpression numerator, denominator;
    if (c.GetDenominator(denominator) && c.GetNumerator(numerator))
        return (-numerator) / (denominator * power);
    return (-c) / power;
}

} // namespace integration_u_substitution_generator

const MTopicFieldTable& MIntegrationUSubstitutionGenerator::Fields()
{
    static const MTopicFieldTable table = integration_u_substitution_generator::MakeFields();
    return table;
}

const char* MIntegrationUSubstitutionGenerator::TitleText()
{
    return "Indefinite Integration - Power Rule with Substitution";
}

MIntegrationUSubstitutionGenerator::MIntegrationUSubstitutionGenerator()
    // The exponents K of a solved-for x are drawn from 4 to N.
    : MIntegrationGenerator(Fields(), TitleText(), 633, 4)
{
    AttachTopicOptions(new MIntegrationUSubstitutionOptions(MainWindowForDialogs()));
}

// answer is read as well as written: outside mode 2, exponent kind 1 expects it to hold u on entry
// and raises it to a power. Both callers set it to u beforehand. The result is false only for an
// exponent kind outside 1 to 5.
bool MIntegrationUSubstitutionGenerator::BuildProblem(int exponentKind, int mode, int kindOfU, int a, int b,
                                                      MExpression& integrand, MExpression& answer,
                                                      const MExpression& x, const MExpression& u,
                                                      const MExpression& du, int variant) const
{
    using namespace integration_u_substitution_generator;
    if (exponentKind < 1 || exponentKind > 5)
        return false;
    const int n = NumberSize();
    const int n0 = RandomInt(3, n);
    const int f = RandomInt(1, n);

    // Here x itself must be expressed through q = ax + b: x = (q - b)/a and dx = dq/a. The
    // integral of f·x·q^p is then f/a² times q^(p+2)/(p+2) - b·q^(p+1)/(p+1), and the cases below
    // differ only in p. The arguments u and du are not used.
    if (mode == 2) {
        const MExpression q = Simplified(MExpression(a) * x + MExpression(b), MSimplifyMode::Divided);
        const MExpression r = Simplified(MExpression(f) * x, MSimplifyMode::Divided);
        const int a2 = a * a;
        auto coefficient = [](const MExpression& numerator, const MExpression& denominator) {
            return Simplified(numerator / denominator, MSimplifyMode::Standard);
        };
        switch (exponentKind) {
        case 1: {
            integrand = EitherOrder(q ^ MExpression(n0), r);
            // With a = 2, b = 3, f = 5 and n0 = 3 the coefficients are 5/(4·5) = 1/4 and -15/(4·4)
            // = -15/16.
            const MExpression c2 = coefficient(MExpression(f), MExpression(a2 * (n0 + 2)));
            const MExpression c1 = coefficient(MExpression(-b * f), MExpression(a2 * (n0 + 1)));
            answer = c2 * (q ^ MExpression(n0 + 2)) + c1 * (q ^ MExpression(n0 + 1));
            return true;
        }
        case 2:
        case 3: {
            // K starts at 4, so neither 2 - K nor 1 - K can be zero and no logarithm arises. For a
            // = 1, b = 2, f = 3 and K = 4 the answer is (-3/2)/q² + 2/q³. Kinds 2 and 3 are the
            // same problem, written with a negative exponent or as a quotient.
            const int K = RandomInt(4, n);
            integrand = exponentKind == 2 ? EitherOrder(q ^ MExpression(-K), r) : r / (q ^ MExpression(K));
            const MExpression c2 = coefficient(MExpression(f), MExpression((2 - K) * a2));
            const MExpression c1 = coefficient(MExpression(-b * f), MExpression((1 - K) * a2));
            answer = OverPower(c2, q, K - 2) + OverPower(c1, q, K - 1);
            return true;
        }
        default: {
            MExpression p;
            int index = 0;
            if (exponentKind == 4) {
                RandomExponentOfKind(4, n0, n0, &p, nullptr);
                integrand = EitherOrder(q ^ p, r);
            } else {
                const bool square = PercentChance(50);
                index = square ? 2 : 3;
                // The root is shown as a radical, but the formula needs its exponent: a square
                // root has p = 1/2, so the answer's powers are 5/2 and 3/2.
                p = MExpression(1) / MExpression(index);
                integrand = r * RootOf(index, q);
            }
            const MExpression p2 = Simplified(p + MExpression(2), MSimplifyMode::Standard);
            const MExpression p1 = Simplified(p + MExpression(1), MSimplifyMode::Standard);
            const MExpression c2 = coefficient(MExpression(f), MExpression(a2) * p2);
            const MExpression c1 = coefficient(MExpression(-b * f), MExpression(a2) * p1);
            answer = c2 * (q ^ p2) + c1 * (q ^ p1);
            return true;
        }
        }
    }

    int k = 1;
    MExpression r;
    if (mode == 0) {
        // For the question itself variant is 0 and k stays 1, so the integrand contains du as it
        // is. A non-zero variant draws k from 2 up; as the real question has no such factor, the
        // answer's coefficient is then off by k.
        if (variant != 0)
            k = RandomInt(2, n);
        r = Simplified(du / MExpression(k), MSimplifyMode::Standard);
    } else {
        // In this mode k is a real constant factor: the integrand carries k·du and the answer's
        // coefficient carries the same k.
        k = RandomInt(2, n);
        r = Simplified(du * MExpression(k), MSimplifyMode::Standard);
    }
    const MExpression K(k);
    const bool logarithmic = kindOfU == 2;
    const bool trigonometric = kindOfU == 1;
    switch (exponentKind) {
    case 1: {
        // The integrand's power is one less than the answer's: e = 5 and k = 2 give 2·u⁴ du and
        // the answer (2/5)·u⁵.
        const int e = RandomInt(4, n + 1, true);
        const MExpression c = Simplified(K / MExpression(e), MSimplifyMode::Standard);
        // answer still holds u from the caller at this point; it is wrapped into the power before
        // being overwritten.
        MExpression power(answer);
        WrapInOuterFunction(1, e, e, &power, nullptr);
        answer = c * power;
        const MExpression P = u ^ MExpression(e - 1);
        // For a logarithmic u the factor is written directly as k over x instead of through r.
        integrand = logarithmic ? (K * P) / x : trigonometric ? r * P : EitherOrder(P, r);
        return true;
    }
    case 2:
    case 3: {
        // The answer -(k/m)/u^m belongs to the integrand k·du/u^(m+1): m = 3 and k = 2 give
        // -2/(3u³) from 2 du/u⁴. As m is at least 2, the exponent -1, which would need a
        // logarithm, does not occur.
        const int m = RandomInt(2, n - 1);
        const MExpression c = Simplified(K / MExpression(m), MSimplifyMode::Standard);
        answer = NegativePowerAnswer(c, u ^ MExpression(m));
        if (exponentKind == 2) {
            const MExpression P = u ^ MExpression(-(m + 1));
            integrand = logarithmic ? (K * P) / x : EitherOrder(P, r);
        } else {
            const MExpression power = u ^ MExpression(m + 1);
            integrand = logarithmic ? K / (x * power) : r / power;
        }
        return true;
    }
    case 4: {
        const int d = RandomInt(2, n + 1, true);
        MExpression y;
        // The fractional exponent y is the answer's, and the integrand gets y - 1. If y is 5/3 and
        // k is 2, the coefficient is 6/5 and the integrand has u to the 2/3.
        RandomExponentOfKind(8, d, d, &y, nullptr);
        y.Simplify(MSimplifyMode::Standard);
        const MExpression c = Simplified(K / y, MSimplifyMode::Standard);
        answer = c * (u ^ y);
        const MExpression P = u ^ Simplified(y - MExpression(1), MSimplifyMode::Standard);
        integrand = logarithmic ? (K * P) / x : trigonometric ? r * P : EitherOrder(P, r);
        return true;
    }
    default: {
        const bool square = PercentChance(50);
        const int index = square ? 2 : 3;
        // y is the root's exponent plus one: 1/2 + 1 = 3/2 or 1/3 + 1 = 4/3. Dividing by it gives,
        // for k = 3 and a square root, a coefficient of 2.
        const MExpression y = square ? MExpression(3) / MExpression(2) : MExpression(4) / MExpression(3);
        const MExpression c = Simplified(K / y, MSimplifyMode::Standard);
        answer = c * (u ^ y);
        const MExpression root = RootOf(index, u);
        integrand = logarithmic ? (K * root) / x : r * root;
        return true;
    }
    }
}

bool MIntegrationUSubstitutionGenerator::MakeIntegral(MIntegrationWork& work)
{
    const MTopicRecord& o = Options();
    const int n = NumberSize();
    m_x = work.x;
    m_mode = o.Int(SubstitutionField);
    m_kind = MIntegrationInnerFunction::PickKind(o, PolynomialUField);
    MInnerFunctionDraw draw;
    draw.kind = m_kind;
    draw.n = n;
    draw.trigLow = m_mode == 0 ? 1 : 2;
    draw.expLow = m_mode == 0 ? 1 : 2;
    MInnerFunction inner;
    if (!MIntegrationInnerFunction::Build(draw, work.x, RedrawBound(), inner)) {
        WarnExhausted("the irreducible polynomial");
        return false;
    }
    m_u = inner.u;
    m_du = MIntegrationInnerFunction::Derivative(m_u, work.x.SoleVariable());
    // BuildProblem needs u in the answer on entry, so this must come before the call.
    work.answer = m_u;
    // The picker counts from 0 and BuildProblem from 1. The argument order fixes the numbers:
    // positive 1, negative 2, denominator 3, rational 4 and radical 5.
    m_exponentKind = PickRandomEnabledKind5(o.Int(PositiveField), o.Int(NegativeField), o.Int(DenominatorField),
                                            o.Int(RationalField), o.Int(RadicalField))
                     + 1;
    bool coprime = false;
    for (int tries = 0; tries < RedrawBound() && !coprime; ++tries) {
        m_a = RandomInt(1, n, true);
        m_b = RandomInt(-n, n, true);
        // A common factor is rejected, so 4x + 6 is drawn again and 4x + 3 is kept. The draw is
        // made in every mode, although only mode 2 uses a and b.
        coprime = Gcd(m_a, m_b) <= 1;
    }
    if (!coprime) {
        WarnExhausted("the constants of u = ax + b");
        return false;
    }
    if (!BuildProblem(m_exponentKind, m_mode, m_kind, m_a, m_b, work.integrand, work.answer, work.x, m_u, m_du, 0))
        return false;
    if (Flag(ProvideUField)) {
        // The linear substitution the problem needs is what the question shows.
        if (m_mode == 2)
            m_u = MExpression(m_a) * work.x + MExpression(m_b);
        AppendProvidedU(work.tail, m_u);
    }
    work.signature[0] = m_u.HashCode();
    work.signature[1] = m_du.HashCode();
    return true;
}

bool MIntegrationUSubstitutionGenerator::WrongAntiderivative(int counter, MExpression& wrong)
{
    using namespace integration_u_substitution_generator;
    // Later attempts stop rebuilding the problem and offer 2x to 5x, which do not depend on the
    // drawn u.
    if (counter >= kFirstMultipleAttempt) {
        wrong = MExpression(RandomInt(2, 5)) * m_x;
        return true;
    }
    MExpression integrand;
    // The wrong answer starts as u for the same reason as in MakeIntegral. The counter goes in as
    // the variant, so in mode 0 attempts after 0 get a false constant factor; the integrand built
    // alongside is discarded.
    wrong = m_u;
    if (!BuildProblem(m_exponentKind, m_mode, m_kind, m_a, m_b, integrand, wrong, m_x, m_u, m_du, counter))
        wrong = MExpression(NodeIllegal, nullptr, nullptr);
    return true;
}
