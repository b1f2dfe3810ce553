// MIntegrationIndefiniteExpGenerator: the option fields, the four forms and the wrong answer shapes.
#include "MIntegrationIndefiniteExpGenerator.h"

#include "MIntegrationIndefiniteExpOptions.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"

#include "MainWindowHook.h"
#include "RandomNumbers.h"

// Draws a coefficient a, a base b and one of four integrand forms, and writes the known
// antiderivative beside the integrand instead of computing it. MakeIntegral leaves x, a and b in
// members and WrongAntiderivative builds its choices from them, so it has to run after
// MakeIntegral for the same question. The shape helpers serve both methods, which keeps right and
// wrong choices alike in form.
IMPLEMENT_SERIAL(MIntegrationIndefiniteExpGenerator, CObject, 1)

namespace integration_exp_generator {

using G = MIntegrationIndefiniteExpGenerator;

MTopicFieldTable MakeFields()
{
    // The Add calls must follow the order of the Field enum, because the options are read back by
    // those numbers.
    MTopicFieldTable t{"MIntegrationIndefiniteExpGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationGenerator::NumberSizeField());
    t.Add(MIntegrationGenerator::LettersField());
    t.Add(TopicFlag("negativeOneExponent", "IDC_CHECK_NEG_ONE", 1));
    t.Add(TopicFlag("quotientForm", "IDC_CHECK_X_DEN", 1));
    t.Add(TopicFlag("baseE", "IDC_CHECK_EXP_E", 0));
    t.Add(TopicFlag("otherBase", "IDC_CHECK_EXP_OTHER", 0));
    return t;
}

// ln|x|
MExpression LnAbs(const MExpression& x)
{
    MExpression abs, ln;
    Abs(abs, x);
    Ln(ln, abs);
    return ln;
}

// c · ln|x|
MExpression LogShape(const MExpression& c, const MExpression& x)
{
    return c * LnAbs(x);
}

// c · e^x
MExpression BaseEShape(const MExpression& c, const MExpression& x)
{
    // The parentheses are needed: in C++ ^ binds more loosely than *, so without them this would
    // be (c · e)^x.
    return c * (MExpression("e") ^ x);
}

// (c · b^x) / ln b
MExpression OtherBaseShape(const MExpression& c, int b, const MExpression& x)
{
    MExpression ln;
    Ln(ln, MExpression(b));
    return (c * (MExpression(b) ^ x)) / ln;
}

} // namespace integration_exp_generator

const MTopicFieldTable& MIntegrationIndefiniteExpGenerator::Fields()
{
    static const MTopicFieldTable table = integration_exp_generator::MakeFields();
    return table;
}

const char* MIntegrationIndefiniteExpGenerator::TitleText()
{
    return "Indefinite Integration - Logarithmic Rule and Exponentials";
}

MIntegrationIndefiniteExpGenerator::MIntegrationIndefiniteExpGenerator()
    // b in 2..N must differ from a: N is 3 at least.
    : MIntegrationGenerator(Fields(), TitleText(), 632, 3)
{
    AttachTopicOptions(new MIntegrationIndefiniteExpOptions(MainWindowForDialogs()));
}

bool MIntegrationIndefiniteExpGenerator::MakeIntegral(MIntegrationWork& work)
{
    using namespace integration_exp_generator;
    const MTopicRecord& o = Options();
    m_x = work.x;
    // The picked index is the case label of the switch below, so the argument order and the cases
    // must change together.
    m_form = PickRandomEnabledKind4(o.Int(NegativeOneField), o.Int(QuotientField), o.Int(BaseEField),
                                    o.Int(OtherBaseField));
    const int n = NumberSize();
    m_a = RandomInt(-n, n, true);
    bool drawn = false;
    for (int tries = 0; tries < RedrawBound() && !drawn; ++tries) {
        // b is drawn for every form, since the wrong choices use it even when the integrand has no
        // b^x. With N = 5 and a = 3, a drawn 3 is rejected and 2, 4 or 5 ends the loop; a negative
        // a accepts the first draw.
        m_b = RandomInt(2, n, true);
        drawn = m_b != m_a;
    }
    if (!drawn) {
        WarnExhausted("the other base");
        return false;
    }

    const MExpression a(m_a);
    const MExpression& x = work.x;
    switch (m_form) {
    case 0:
        work.integrand = a * (x ^ -MExpression(1));
        work.answer = LogShape(a, x);
        break;
    case 1:
        work.integrand = a / x;
        work.answer = LogShape(a, x);
        break;
    case 2:
        work.integrand = BaseEShape(a, x);
        work.answer = BaseEShape(a, x);
        break;
    default:
        work.integrand = a * (MExpression(m_b) ^ x);
        work.answer = OtherBaseShape(a, m_b, x);
        break;
    }
    work.signature[0] = work.answer.HashCode();
    // Forms 0 and 1 have the same answer for the same a, so this second hash is what tells 3 ·
    // x^(−1) from 3/x.
    work.signature[1] = work.integrand.HashCode();
    return true;
}

bool MIntegrationIndefiniteExpGenerator::WrongAntiderivative(int, MExpression& wrong)
{
    using namespace integration_exp_generator;
    const MExpression a(m_a);
    // With a = 1, ln|x| and e^x would be the first two shapes again.
    const MExpression two(2);
    // Each test applies to what the earlier ones left, so the six shapes come out nearly even:
    // 16%, then 20% of 84% = 16.8%, then 25% of 67.2% = 16.8%, and so on. The form of the question
    // is not consulted, so its own shape can be drawn too.
    if (PercentChance(16))
        wrong = LogShape(a, m_x);
    else if (PercentChance(20))
        wrong = BaseEShape(a, m_x);
    else if (PercentChance(25))
        wrong = OtherBaseShape(a, m_b, m_x);
    else if (PercentChance(33))
        wrong = m_a == 1 ? LogShape(two, m_x) : LnAbs(m_x);
    else if (PercentChance(50))
        wrong = m_a == 1 ? BaseEShape(two, m_x) : MExpression("e") ^ m_x;
    else
        wrong = MExpression(m_b) ^ m_x;
    return true;
}
