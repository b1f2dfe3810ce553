// MIntegrationIndefiniteTrigInverseGenerator: the option fields, the three rules and the wrong answers.
#include "MIntegrationIndefiniteTrigInverseGenerator.h"

#include "MIntegrationIndefiniteTrigInverseOptions.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"

#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <climits>
#include <cstdint>

// Draws a rule and a constant a, then builds both sides of the question from that pair:
// RuleIntegrand gives the integrand and RuleAnswer its antiderivative. MakeIntegral stores the
// letter, the rule and a in members, and WrongAntiderivative reuses the letter, so it has to run
// after MakeIntegral. The ticked rules and N come from the option record, whose layout MakeFields
// fixes and whose dialog the constructor attaches.
IMPLEMENT_SERIAL(MIntegrationIndefiniteTrigInverseGenerator, CObject, 1)

namespace integration_trig_inverse_generator {

using G = MIntegrationIndefiniteTrigInverseGenerator;

// The Add calls must follow the order of the Field enum, because Options().Int(InverseSineField)
// and the like use the enum value as the position in this table.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MIntegrationIndefiniteTrigInverseGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::NumberSizeField());
    t.Add(MIntegrationGenerator::LettersField());
    t.Add(TopicFlag("inverseSine", "IDC_CHECK_INVERSE_SINE", 1));
    t.Add(TopicFlag("inverseTangent", "IDC_CHECK_INVERSE_TANGENT", 1));
    t.Add(TopicFlag("inverseSecant", "IDC_CHECK_INVERSE_SECANT", 1));
    // With six fields this gives the record order 0, 1, 2, 3, 4, 5, and the exchange order is a
    // copy of it. The loop has to come after the last Add, or later fields would be left out of
    // both.
    for (int i = 0; i < int(t.fields.size()); ++i)
        t.recordOrder.push_back(i);
    t.exchangeOrder = t.recordOrder;
    return t;
}

// Root writes into its first argument; this wrapper returns the node instead, so that
// RuleIntegrand can nest it in one expression.
MExpression SquareRootNode(const MExpression& radicand)
{
    MExpression root;
    Root(root, MExpression(2), radicand);
    return root;
}

} // namespace integration_trig_inverse_generator

const MTopicFieldTable& MIntegrationIndefiniteTrigInverseGenerator::Fields()
{
    // Built on the first call and shared from then on by the generator and its dialog, so both
    // work with the same field numbers.
    static const MTopicFieldTable table = integration_trig_inverse_generator::MakeFields();
    return table;
}

const char* MIntegrationIndefiniteTrigInverseGenerator::Title()
{
    return "Indefinite Integration - Inverse Trigonometric";
}

MIntegrationIndefiniteTrigInverseGenerator::MIntegrationIndefiniteTrigInverseGenerator()
    // Three rules times N constants leave four wrong answers from N = 2 on.
    : MIntegrationGenerator(Fields(), Title(), 635, 2)
{
    AttachTopicOptions(new MIntegrationIndefiniteTrigInverseOptions(MainWindowForDialogs()));
}

int MIntegrationIndefiniteTrigInverseGenerator::DistinctQuestionBound() const
{
    const MTopicRecord& o = Options();
    int rules = (o.Int(InverseSineField) != 0) + (o.Int(InverseTangentField) != 0) + (o.Int(InverseSecantField) != 0);
    // None enabled draws the inverse sine.
    rules = std::max(rules, 1);
    // Two ticked rules with N = 5 give 10. The product is formed in 64 bits because three times a
    // large N can exceed an int; the result is then capped at INT_MAX.
    return int(std::min<int64_t>(int64_t(rules) * NumberSize(), INT_MAX));
}

MExpression MIntegrationIndefiniteTrigInverseGenerator::RuleAnswer(int kind, int a, const MExpression& u)
{
    const bool one = a == 1;
    const MExpression constant(a);
    MExpression result;
    switch (kind) {
    case 0:
        // The arcsine rule has no 1/a in front, so it returns here and skips the factor that the
        // last line puts before the other two.
        ArcSin(result, one ? u : u / constant);
        return result;
    case 1:
        ArcTan(result, one ? u : u / constant);
        break;
    default: {
        MExpression abs;
        Abs(abs, u);
        ArcSec(result, one ? abs : abs / constant);
        break;
    }
    }
    // For a = 3 the tangent rule gives (1/3)·arctan(u/3); for a = 1 it gives plain arctan(u).
    return one ? result : (MExpression(1) / constant) * result;
}

MExpression MIntegrationIndefiniteTrigInverseGenerator::RuleIntegrand(int kind, int a, const MExpression& x)
{
    using namespace integration_trig_inverse_generator;
    // a² is one integer leaf.
    const MExpression square(a * a);
    // The power is formed on its own since ^ binds more loosely than + and − in C++: square - x ^
    // 2 would be read as (square - x) ^ 2.
    const MExpression x2 = x ^ MExpression(2);
    switch (kind) {
    case 0:
        return MExpression(1) / SquareRootNode(square - x2);
    case 1:
        return MExpression(1) / (square + x2);
    default:
        return MExpression(1) / (x * SquareRootNode(x2 - square));
    }
}

bool MIntegrationIndefiniteTrigInverseGenerator::MakeIntegral(MIntegrationWork& work)
{
    const MTopicRecord& o = Options();
    m_x = work.x;
    const int n = NumberSize();
    m_a = RandomInt(1, n, true);
    // The argument order sets the numbering: 0 sine, 1 tangent, 2 secant, as the switches in
    // RuleAnswer and RuleIntegrand expect.
    m_kind = PickRandomEnabledKind3(o.Int(InverseSineField), o.Int(InverseTangentField), o.Int(InverseSecantField));
    work.integrand = RuleIntegrand(m_kind, m_a, work.x);
    work.answer = RuleAnswer(m_kind, m_a, work.x);
    work.signature[0] = work.answer.HashCode();
    work.signature[1] = work.integrand.HashCode();
    return true;
}

bool MIntegrationIndefiniteTrigInverseGenerator::WrongAntiderivative(int, MExpression& wrong)
{
    // The rule is drawn from all three, ticked or not. The pair can equal m_kind and m_a, so a
    // true result does not promise an answer different from the right one.
    const int kind = RandomInt(0, 2);
    const int b = RandomInt(1, NumberSize(), true);
    wrong = RuleAnswer(kind, b, m_x);
    return true;
}
