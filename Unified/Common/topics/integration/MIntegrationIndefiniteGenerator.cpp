// MIntegrationIndefiniteGenerator: the option fields, the terms, the rewriting and the wrong choices.
#include "MIntegrationIndefiniteGenerator.h"

#include "MIntegrationIndefiniteOptions.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"
#include "RandomTerms.h"
#include "TermLists.h"

#include "MLogFile.h"
#include "MSimplifyOptions.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>

// Builds an integral backwards: power terms are drawn as the answer and differentiated one by one,
// so the integrand matches by construction and a lone x^(−1) term cannot arise. MakeIntegral
// repeats DrawTerms until the integrand, factored when the options ask for it, has a fitting size.
// It then keeps the answer in m_answer, from which WrongAntiderivative derives its choices, so
// MakeIntegral has to run first.
IMPLEMENT_SERIAL(MIntegrationIndefiniteGenerator, CObject, 1)

namespace integration_power_generator {

using G = MIntegrationIndefiniteGenerator;

// The wrong-rule codes of the power rule.
constexpr int kFirstWrongRule = 301;
constexpr int kLastWrongRule = 399;

// An exponent kind in the picker's order: how its answer term is drawn, the integrand term's mode,
// the kind it rules out for the rest of the attempt.
struct ExponentKind
{
    int field;
    int exponentKind;   // of RandomPowerTerm
    // Differentiating lowers the degree by one, so the bound is shifted to keep the integrand
    // within N: with N = 5, x^6 becomes x^5, and x^(−4) becomes x^(−5).
    int highOverN;      // the exponent's high bound is N plus this
    int mode;           // the pass applied to the integrand term, 0 none
    int blocks;         // the picker index it blocks, -1 none
    bool fractional;
};

// The blocks column holds positions in this array, not field numbers, so reordering the rows means
// renumbering it. Rows 1 and 2 exclude each other, as do rows 3 and 4, so one integrand does not
// mix two notations for the same sort of power.
const ExponentKind kKinds[] = {
    {G::PositiveField, 1, 1, 0, -1, false},
    {G::NegativeField, 2, -1, 610, 2, false},
    {G::DenominatorField, 2, -1, 603, 1, false},
    {G::RationalField, 8, 0, 670, 4, true},
    {G::RadicalField, 9, 0, 603, 3, true},
};

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationIndefiniteGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::NumberSizeField());
    t.Add(TopicRadio("numTerms", "IDC_RADIO_ONE_TERM", 4, 0));
    t.Add(MIntegrationGenerator::LettersField());
    t.Add(TopicFlag("positiveExponents", "IDC_CHECK_POS_INT_EXP", 1));
    t.Add(TopicFlag("negativeExponents", "IDC_CHECK_NEGATIVE_EXPONENTS", 0));
    t.Add(TopicFlag("radicalExponents", "IDC_CHECK_ROOTS", 0));
    t.Add(TopicFlag("rationalExponents", "IDC_CHECK_FRACTIONAL_EXPONENTS", 0));
    t.Add(TopicFlag("denominatorExponents", "IDC_CHECK_FRACTIONAL_TERMS", 0));
    t.Add(TopicRadio("rewriting", "IDC_RADIO_NONE", 3, 0));
    t.exchangeOrder = {G::QuestionTypeField, G::NumberSizeField, G::NumTermsField,     G::RadicalField,
                       G::RationalField,     G::NegativeField,   G::DenominatorField, G::VaryLettersField,
                       G::PositiveField,     G::RewritingField};
    return t;
}

// A rewritten integrand of T terms is accepted only at these sizes, unless a fractional exponent is in it.
bool SizeFits(int wanted, int size)
{
    if (wanted == 2)
        return size >= 6 && size <= 8;
    if (wanted == 3)
        return size >= 8 && size <= 11;
    return true;
}

} // namespace integration_power_generator

const MTopicFieldTable& MIntegrationIndefiniteGenerator::Fields()
{
    static const MTopicFieldTable table = integration_power_generator::MakeFields();
    return table;
}

const char* MIntegrationIndefiniteGenerator::TitleText()
{
    return "Indefinite Integration - Power Rule";
}

MIntegrationIndefiniteGenerator::MIntegrationIndefiniteGenerator()
    : MIntegrationGenerator(Fields(), TitleText(), 630)
{
    AttachTopicOptions(new MIntegrationIndefiniteOptions(MainWindowForDialogs()));
}

int MIntegrationIndefiniteGenerator::DrawTerms(const MExpression& x, int wanted, MExpression& answer,
                                               MExpression& integrand, bool& fractional) const
{
    using namespace integration_power_generator;
    const MTopicRecord& o = Options();
    const int n = NumberSize();
    const char letter = x.SoleVariable();
    // Starts clear for each attempt. A drawn kind blocks its partner, which then cannot be drawn
    // and block it in return, so some kind stays available as long as the options enabled one.
    bool blocked[5] = {false, false, false, false, false};
    fractional = false;
    MExpression terms[3], derivatives[3];
    bool differentiated = true;
    auto draw = [&](int slot, MExpression& term) {
        auto enabled = [&](int index) { return o.Int(kKinds[index].field) != 0 && !blocked[index]; };
        const ExponentKind& kind =
            kKinds[PickRandomEnabledKind5(enabled(0), enabled(1), enabled(2), enabled(3), enabled(4))];
        if (kind.blocks >= 0)
            blocked[kind.blocks] = true;
        fractional = fractional || kind.fractional;
        RandomPowerTerm(kind.exponentKind, 1, 1, n + kind.highOverN, -n, n, x, &term, nullptr);
        MExpression& d = derivatives[slot];
        d = term;
        // Code 0 asks for the true derivative. The flag lives outside the lambda so that a failure
        // can still be seen after the drawing ends.
        differentiated = d.Differentiate(letter, 0) != 0;
        if (differentiated && kind.mode)
            d.Simplify(static_cast<MSimplifyMode>(kind.mode));
        return differentiated;
    };
    int count = DrawTermsOfDistinctDegrees(terms, wanted, RedrawBound(), draw);
    if (!differentiated)
        return 0;
    // Kinds that admit fewer distinct degrees than asked for leave fewer terms.
    const int drawn = count;
    SumTermsByDegree(terms, &answer, &count, 0, 0, 0);
    // The first sum takes count by address, so drawn preserves the number of filled slots and the
    // minimum keeps the second sum within them.
    int integrandCount = std::min(count, drawn);
    SumTermsByDegree(derivatives, &integrand, &integrandCount, 0, 0, 1);
    return count;
}

bool MIntegrationIndefiniteGenerator::MakeIntegral(MIntegrationWork& work)
{
    using namespace integration_power_generator;
    const MTopicRecord& o = Options();
    const int wanted = DrawnTermCount(o.Int(NumTermsField));
    const int rewriting = o.Int(RewritingField);

    MExpression answer, integrand;
    bool accepted = false;
    m_rewritten = false;
    // With no attempt allowed the loop would not run, and answer and integrand would stay empty.
    if (RedrawBound() < 1) {
        WarnExhausted("the attempts at a problem");
        return false;
    }
    for (int attempt = 0; attempt < RedrawBound() && !accepted; ++attempt) {
        // The chance is taken anew for each attempt, so with some problems rewritten, a factoring
        // that did not fit may be followed by a plain sum.
        const bool rewrite = rewriting == 2 || (rewriting == 1 && PercentChance(50));
        bool fractional = false;
        const int count = DrawTerms(work.x, wanted, answer, integrand, fractional);
        if (count == 0)
            return false;
        // Saved before the factoring changes integrand in place; it is also the fallback when no
        // attempt fits.
        m_expanded = integrand;
        if (!rewrite || count < 2) {
            accepted = true;
            break;
        }
        // The factored form, fractional exponents kept as powers.
        MSimplifyOptions options;
        options.rationalExponentsToRoots = 0;
        integrand.SimplifyNodeFactored(&options);
        const int size = integrand.Size();
        // An unchanged size is taken to mean that nothing was factored, so new terms are drawn.
        if (size == m_expanded.Size())
            continue;
        // For two terms a size of 7 passes and 9 leads to another attempt; a fractional exponent
        // waives the limits.
        accepted = fractional || SizeFits(wanted, size);
        m_rewritten = accepted;
    }
    if (!accepted) {
        MLogFile::Current()->log(2, "%s: no factored integrand fitted after %i attempts; the sum is shown",
                                 Fields().topic, RedrawBound());
        // The sum still belongs to the answer, as both come from the last attempt, and m_rewritten
        // is still false here.
        integrand = m_expanded;
    }

    answer.Simplify(MSimplifyMode::PositiveExponentsSplit);
    // Copied after the simplification, so the wrong choices start from the answer in the form it
    // is given.
    m_answer = answer;
    work.integrand = integrand;
    work.answer = answer;
    work.signature[0] = answer.HashCode();
    work.signature[1] = integrand.HashCode();
    work.firstCounter = kFirstWrongRule;
    return true;
}

bool MIntegrationIndefiniteGenerator::WrongAntiderivative(int counter, MExpression& wrong)
{
    // Codes above 399 differentiate truly.
    if (counter > integration_power_generator::kLastWrongRule)
        return false;
    wrong = m_answer;
    if (!wrong.Differentiate(Letter(), counter)) {
        // A code that the engine cannot apply yields an illegal node and true; false is kept for
        // the end of the code range.
        wrong = MExpression(NodeIllegal, nullptr, nullptr);
        return true;
    }
    wrong.Simplify(MSimplifyMode::PositiveExponentsSplit);
    return true;
}
