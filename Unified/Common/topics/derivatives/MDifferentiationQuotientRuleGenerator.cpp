// MDifferentiationQuotientRuleGenerator: the numerator and the denominator, the quotient rule's
// derivative and its typical slips.
#include "MDifferentiationQuotientRuleGenerator.h"

#include "MDifferentiationQuotientRuleOptions.h"
#include "MTopicFieldTable.h"

#include "TermLists.h"
#include "TidyBuilders.h"

#include "MainWindowHook.h"
#include "RandomNumbers.h"

IMPLEMENT_SERIAL(MDifferentiationQuotientRuleGenerator, CObject, 1)

namespace quotient_rule_generator {

// Blanks after a three over two question's equation.
constexpr int kWidestBlanks = 73;

MExpression Product(const MExpression& a, const MExpression& b)
{
    MExpression out;
    return TidyProduct(out, a, b);
}

MExpression Difference(const MExpression& a, const MExpression& b)
{
    MExpression out;
    return TidyDifference(out, a, b);
}

MExpression Quotient(const MExpression& a, const MExpression& b)
{
    MExpression out;
    return TidyQuotient(out, a, b);
}

MExpression Squared(const MExpression& e)
{
    return e ^ MExpression(2);
}

void SimplifyPart(MExpression& part, bool sortFirst)
{
    part.Simplify(MSimplifyMode::NegativeExponents);
    part.Simplify(MSimplifyMode::PositiveExponents);
    if (sortFirst)
        part.SortTermsByKey();
    part.Simplify(MSimplifyMode::CoefficientForm);
}

} // namespace quotient_rule_generator

const MTopicFieldTable& MDifferentiationQuotientRuleGenerator::Fields()
{
    static const MTopicFieldTable table = RecordFields("MDifferentiationQuotientRuleGenerator", "termsDivided");
    return table;
}

const char* MDifferentiationQuotientRuleGenerator::Title()
{
    return "Differentiation - Quotient Rule";
}

MDifferentiationQuotientRuleGenerator::MDifferentiationQuotientRuleGenerator()
    : MDifferentiationProductRuleGenerator(Fields(), 605)
{
    AttachTopicOptions(new MDifferentiationQuotientRuleOptions(MainWindowForDialogs()));
}

CString MDifferentiationQuotientRuleGenerator::BuildDirections()
{
    return RuleDirections(Title());
}

bool MDifferentiationQuotientRuleGenerator::DrawNumerator(MExpression* terms, int& count)
{
    count = m_structure - 2;
    // With half a chance the first term is a constant; the others are power terms.
    const bool constantFirst = PercentChance(50);
    int kinds[3] = {1, 1, 1};
    if (constantFirst)
        kinds[0] = 6;
    if (!DrawTerms(kinds, count, terms))
        return false;
    SumTermsByDegree(terms, &m_n, &count, 1, 0, 0);
    return true;
}

bool MDifferentiationQuotientRuleGenerator::DrawDenominator(const MExpression* numeratorTerms, int count)
{
    MExpression terms[2];
    // A constant other than ±1 and the numerator, coprime to one of its coefficients.
    bool found = false;
    for (int attempt = 0; attempt < RedrawBound() && !found; ++attempt) {
        terms[0] = DrawTerm(6);
        found = TermListsShareFactor(numeratorTerms, count, &terms[0], 1) == 0;
    }
    if (!found)
        return false;
    const int kinds[2] = {6, Options().Int(DifferentTermTypesField) ? m_spareKind : 1};
    // The constant stays; the power term is redrawn while it has the constant's degree.
    found = false;
    for (int attempt = 0; attempt < RedrawBound() && !found; ++attempt) {
        terms[1] = DrawTerm(kinds[1]);
        found = HaveSameDegrees(terms[1], terms[0], '0', '0') == 0;
    }
    if (!found)
        return false;
    int two = 2;
    SumTermsByDegree(terms, &m_q, &two, 1, 0, 0);
    return true;
}

MExpression MDifferentiationQuotientRuleGenerator::Simplified(const MExpression& d, bool sortFirst)
{
    using quotient_rule_generator::SimplifyPart;
    MExpression numerator, denominator;
    if (!d.GetNumerator(numerator) || !d.GetDenominator(denominator)) {
        MExpression s(d);
        SimplifyPart(s, true);
        return s;
    }
    SimplifyPart(numerator, sortFirst);
    SimplifyPart(denominator, sortFirst);
    MExpression s = numerator / denominator;
    s.Simplify(MSimplifyMode::PositiveExponents);
    // A quotient gives its new parts; otherwise the parts before the pass stand.
    MExpression n2, d2;
    if (s.GetNumerator(n2) && s.GetDenominator(d2)) {
        numerator = n2;
        denominator = d2;
    }
    numerator.SortTermsByKey();
    denominator.SortTermsByKey();
    return numerator / denominator;
}

bool MDifferentiationQuotientRuleGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    using namespace quotient_rule_generator;
    DrawQuestionShape();
    MExpression numeratorTerms[3];
    int count = 0;
    bool sound = DrawNumerator(numeratorTerms, count) && DrawDenominator(numeratorTerms, count);
    if (!sound)
        WarnExhausted("the numerator and denominator terms");

    // The question shows N/Q as drawn; the derivative is made from their tidied forms.
    m_function = m_n / m_q;
    m_n.Simplify(MSimplifyMode::NegativeExponentsSplit);
    m_q.Simplify(MSimplifyMode::NegativeExponentsSplit);
    const MExpression p = m_n / m_q;
    const char letter = m_variable.SoleVariable();
    m_dn = m_n;
    m_dq = m_q;
    sound = m_dn.Differentiate(letter, 0) != 0 && m_dq.Differentiate(letter, 0) != 0 && sound;
    m_dn.Simplify(MSimplifyMode::ArrangeFactorsMerged);
    m_dq.Simplify(MSimplifyMode::ArrangeFactorsMerged);

    // (Q·N' - N·Q') / Q²
    const MExpression d = Quotient(Difference(Product(m_q, m_dn), Product(m_n, m_dq)), Squared(m_q));
    draft.question = QuestionRow(m_function, kWidestBlanks);
    draft.signature[0] = p.HashCode();
    draft.signature[1] = d.HashCode();
    draft.answer = AnswerRows(d, ShowsSimplified() ? Simplified(d, false) : d, MSecondRow::UnlessSameHash);
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Hash;
    draft.firstCounter = 1;
    draft.freeResponseSpace = Options().Int(AnswersField) == 2 ? 3500 : 2000;
    return sound && d.IsValid();
}

bool MDifferentiationQuotientRuleGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    using namespace quotient_rule_generator;
    const MExpression top = Difference(Product(m_q, m_dn), Product(m_n, m_dq));
    MExpression w;
    if (counter == 1) {
        // The numerator squared below in place of the denominator.
        w = Quotient(top, Squared(m_n));
    } else if (counter <= 24) {
        switch (FirstChance({16, 33, 50})) {
        case 0: w = top; break;
        case 1: w = Product(m_n, m_dq); break;
        case 2: w = Quotient(top, m_q); break;
        default: w = Quotient(Difference(m_dn, m_dq), Squared(m_q)); break;
        }
    } else if (counter == 25) {
        w = m_dn;
    } else if (counter == 26) {
        w = m_dq;
    } else {
        w = MExpression(RandomInt(-10, 10));
    }
    candidate = AnswerRows(w, ShowsSimplified() ? Simplified(w, true) : w, MSecondRow::UnlessSameOrderedHash);
    return true;
}
