// MDifferentiationQuotientRuleGenerator: the numerator and the denominator, the quotient rule's
// derivative and its typical slips.
#include "MDifferentiationQuotientRuleGenerator.h"

#include "MDifferentiationQuotientRuleOptions.h"
#include "MTopicFieldTable.h"

#include "TermLists.h"
#include "TidyBuilders.h"

#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>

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

// n/q takes one value at three points that no such quotient's zeros or poles reach: a constant.
bool ConstantRatio(const MExpression& n, const MExpression& q)
{
    const char letter = n.SoleVariable() ? n.SoleVariable() : q.SoleVariable();
    double ratios[3] = {};
    const double points[3] = {1.3719, 2.1143, -0.7713};
    for (int k = 0; k < 3; ++k) {
        double a = 0, b = 0;
        if (!n.Evaluate(a, letter, points[k]) || !q.Evaluate(b, letter, points[k]) || b == 0)
            return false;
        ratios[k] = a / b;
    }
    const double tolerance = 1e-12 * std::max(1.0, std::fabs(ratios[0]));
    return std::fabs(ratios[1] - ratios[0]) <= tolerance && std::fabs(ratios[2] - ratios[0]) <= tolerance;
}

} // namespace quotient_rule_generator

const MTopicFieldTable& MDifferentiationQuotientRuleGenerator::Fields()
{
    static const MTopicFieldTable table = RecordFields("MDifferentiationQuotientRuleGenerator", "termsDivided");
    return table;
}

const char* MDifferentiationQuotientRuleGenerator::TitleText()
{
    return "Differentiation - Quotient Rule";
}

MDifferentiationQuotientRuleGenerator::MDifferentiationQuotientRuleGenerator()
    : MDifferentiationProductRuleGenerator(Fields(), 605, TitleText())
{
    AttachTopicOptions(new MDifferentiationQuotientRuleOptions(MainWindowForDialogs()));
}

CString MDifferentiationQuotientRuleGenerator::BuildDirections()
{
    return RuleDirections(TitleText());
}

bool MDifferentiationQuotientRuleGenerator::DrawNumerator(MExpression* terms, int& count)
{
    count = m_structure - 2;
    // With half a chance the first term is a constant; the others are power terms.
    int kinds[3] = {1, 1, 1};
    if (PercentChance(50))
        kinds[0] = 6;
    if (!DrawTerms(kinds, count, terms))
        return false;
    SumTermsByDegree(terms, &m_part[0], &count, 1, 0, 0);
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
    // The constant stays; the other term is redrawn while it has the constant's degree, or while the
    // denominator is a multiple of the numerator: (7x^8 + 7)/(6x^8 + 6) is a constant, and the rule's
    // numerator without the square below it, a wrong choice, would be its derivative 0 too.
    const int kind = Options().Int(DifferentTermTypesField) ? m_spareKind : 1;
    found = false;
    for (int attempt = 0; attempt < RedrawBound() && !found; ++attempt) {
        terms[1] = DrawTerm(kind);
        if (HaveSameDegrees(terms[1], terms[0], '0', '0') != 0)
            continue;
        // The sum sorts its terms in place: a copy keeps the constant at 0 for the next draw.
        MExpression sorted[2] = {terms[0], terms[1]};
        int two = 2;
        SumTermsByDegree(sorted, &m_part[1], &two, 1, 0, 0);
        found = !quotient_rule_generator::ConstantRatio(m_part[0], m_part[1]);
    }
    return found;
}

MExpression MDifferentiationQuotientRuleGenerator::RuleNumerator() const
{
    using namespace quotient_rule_generator;
    return Difference(Product(m_part[1], m_partSlope[0]), Product(m_part[0], m_partSlope[1]));
}

MExpression MDifferentiationQuotientRuleGenerator::SimplifiedForm(const MExpression& d, bool wrong) const
{
    MExpression numerator, denominator;
    if (!d.GetNumerator(numerator) || !d.GetDenominator(denominator))
        return TidiedTerms(d, true);
    numerator = TidiedTerms(numerator, wrong);
    denominator = TidiedTerms(denominator, wrong);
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

MExpression MDifferentiationQuotientRuleGenerator::FirstSlip() const
{
    using namespace quotient_rule_generator;
    return Quotient(RuleNumerator(), Squared(m_part[0]));
}

MExpression MDifferentiationQuotientRuleGenerator::LaterSlip() const
{
    using namespace quotient_rule_generator;
    switch (FirstChance({16, 33, 50})) {
    case 0: return RuleNumerator();
    case 1: return Product(m_part[0], m_partSlope[1]);
    case 2: return Quotient(RuleNumerator(), m_part[1]);
    default: return Quotient(Difference(m_partSlope[0], m_partSlope[1]), Squared(m_part[1]));
    }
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

    m_function = m_part[0] / m_part[1];
    sound = DifferentiateParts() && sound;
    // (Q·N' - N·Q') / Q²
    const MExpression d = Quotient(RuleNumerator(), Squared(m_part[1]));
    FillDraft(draft, m_part[0] / m_part[1], d, kWidestBlanks, MChoiceTest::Hash, 2000, 3500);
    return sound && d.IsValid();
}
