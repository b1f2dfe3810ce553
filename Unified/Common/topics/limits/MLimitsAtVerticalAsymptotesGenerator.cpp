// MLimitsAtVerticalAsymptotesGenerator: the option fields and the question body.
#include "MLimitsAtVerticalAsymptotesGenerator.h"

#include "LimitsValues.h"
#include "MLimitsAtVerticalAsymptotesOptions.h"
#include "MTopicFieldTable.h"

#include "AnalysisItems.h"
#include "RandomKindPickers.h"
#include "RationalFunctions.h"
#include "TrigFunctionWrappers.h"

#include "ExpressionValues.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

// Draws limit questions at a point where a rational or trigonometric function is undefined, or at
// a look-alike point where the limit exists. MakeBody settles the look-alike choice, the direction
// and the point, then hands over to one of two family routines that fill in the function and the
// answer. The window, the prompt and the signature are derived afterwards, since the trigonometric
// routine replaces the point. The members describing the latest question are rewritten on each
// call. A draw that runs out of tries logs a warning and makes MakeBody return false.
IMPLEMENT_SERIAL(MLimitsAtVerticalAsymptotesGenerator, CObject, 1)

namespace MLimitsAtVerticalAsymptotesGeneratorFile {

using G = MLimitsAtVerticalAsymptotesGenerator;

MTopicFieldTable MakeFields()
{
    const std::vector<CString> ranges = MLimitsGenerator::UsualRanges();
    MTopicFieldTable t{"MLimitsAtVerticalAsymptotesGenerator", 2, {}, {}, {}};
    MLimitsGenerator::AddTypeAndLetterFields(t);
    MLimitsGenerator::AddRangeFields(t, ranges);
    MLimitsGenerator::AddGraphFields(t);
    // The three helpers above fill field numbers 0 to 5, so the fields added here start at
    // LimitSidesField, which is 6. The calls must keep the order of the Field enum.
    t.Add(TopicRadio("limitSides", "IDC_RADIO_ONE_SIDED", 3, 0));
    t.Add(TopicRadio("limitExistence", "IDC_RADIO_NONE", 3, 0));
    t.Add(TopicFlag("rational", "IDC_CHECK_RATIONAL", 1));
    t.Add(TopicFlag("trigonometric", "IDC_CHECK_TRIG", 0));
    // Differs from the exchange order below only in that FunctionGraphField comes last instead of
    // after BlankGraphField. A new field needs a place in the enum and in both lists.
    t.recordOrder = {G::QuestionTypeField, G::VaryLettersField,  G::XValueRangeField,    G::IncludeFractionsField,
                     G::BlankGraphField,   G::LimitSidesField,   G::LimitExistenceField, G::RationalField,
                     G::TrigonometricField, G::FunctionGraphField};
    t.exchangeOrder = {G::QuestionTypeField,  G::VaryLettersField,   G::XValueRangeField,    G::IncludeFractionsField,
                       G::BlankGraphField,    G::FunctionGraphField, G::LimitSidesField,     G::LimitExistenceField,
                       G::RationalField,      G::TrigonometricField};
    return t;
}

using LimitsValues::Truncated;

} // namespace MLimitsAtVerticalAsymptotesGeneratorFile

namespace AsymptotesFile = MLimitsAtVerticalAsymptotesGeneratorFile;

const MTopicFieldTable& MLimitsAtVerticalAsymptotesGenerator::Fields()
{
    // Built on the first call and kept for the life of the program, so the constructor can pass it
    // to the base class before the object's own members exist.
    static const MTopicFieldTable table = AsymptotesFile::MakeFields();
    return table;
}

const char* MLimitsAtVerticalAsymptotesGenerator::TitleText()
{
    return "Limits - At Essential Discontinuities";
}

MLimitsAtVerticalAsymptotesGenerator::MLimitsAtVerticalAsymptotesGenerator()
    : MLimitsGenerator(Fields(), TitleText(), 620)
    , m_family(FamilyRational)
    , m_distractor(false)
    , m_structure(-1)
{
    AttachTopicOptions(new MLimitsAtVerticalAsymptotesOptions(MainWindowForDialogs()));
}

bool MLimitsAtVerticalAsymptotesGenerator::MakeBody(MLimitsWork& work)
{
    const MTopicRecord& o = Options();
    const int existence = o.Int(LimitExistenceField);
    // Setting 0 gives no look-alikes, 1 gives only look-alikes, and 2 gives them in about 34 of
    // 100 questions.
    m_distractor = existence == 0 ? false : existence == 1 ? true : !PercentChance(66);

    auto oneSided = [] { return PercentChance(50) ? -1 : 1; };
    switch (o.Int(LimitSidesField)) {
    case 0:
        work.direction = oneSided();
        break;
    case 1:
        work.direction = 0;
        break;
    default:
        // Half of these questions are two-sided; the rest split evenly between -1 and 1, about a
        // quarter each.
        work.direction = PercentChance(50) ? 0 : oneSided();
        break;
    }

    MExpression a(RandomNonzeroInXValueRange());
    // Halving keeps the point nonzero and inside the range, but an even value still gives an
    // integer: 3 becomes 3/2, while 2 becomes 1.
    if (o.Int(IncludeFractionsField) && PercentChance(80))
        a = Simplified(a / MExpression(2));

    // The picker's result counts from 0 in argument order, so 1 means trigonometric. Every other
    // result falls back to the rational family.
    m_family = PickRandomEnabledKind3(o.Int(RationalField), o.Int(TrigonometricField), 0) == 1 ? FamilyTrigonometric
                                                                                             : FamilyRational;
    // Reset before the draw, so a trigonometric question does not report the structure and second
    // point of an earlier rational one.
    m_structure = -1;
    m_secondPoint = MExpression();
    const bool sound = m_family == FamilyTrigonometric ? TrigonometricFunction(work, a) : RationalFunction(work, a);
    if (!sound)
        return false;
    // Stored only now, because TrigonometricFunction overwrites a with the angle it drew.
    work.point = a;

    const int p = AsymptotesFile::Truncated(NumberOf(a).value_or(0));
    if (m_family == FamilyTrigonometric) {
        if (Flag(BlankGraphField))
            work.function.SetDisplayOption(AngleRadians);
        work.window[0] = p - 4;
        work.window[1] = p + 4;
        work.window[2] = -4;
        work.window[3] = 4;
        work.xTickType = 3;
    } else {
        // Only structure 7 draws k; its horizontal asymptote y = k centres the window.
        const int q = m_structure == 7 ? AsymptotesFile::Truncated(NumberOf(m_secondPoint).value_or(0)) : 0;
        // With a = 2 and k = 3 in structure 7 the window runs from -6 to 10 across and from -5 to
        // 11 upwards. In the other structures q is 0 and the height is -8 to 8.
        work.window[0] = p - 8;
        work.window[1] = p + 8;
        work.window[2] = q - 8;
        work.window[3] = q + 8;
        work.xTickType = 1;
    }

    MExpression limit;
    Limit(limit, work.x, a, work.function, work.direction);
    work.row = MMathList(MMathObject(limit));
    // The hashes come last, when the function, point, direction and answer are final.
    work.signature[0] = limit.HashCode();
    work.signature[1] = work.answer.HashCode();
    return true;
}

bool MLimitsAtVerticalAsymptotesGenerator::TrigonometricFunction(MLimitsWork& work, MExpression& a)
{
    // The builder draws its own point, a special angle in [-pi, pi].
    if (!TrigFunctionForLimits(m_distractor ? 1 : 2, &work.x, &work.function, &work.answer, &a, work.direction)) {
        WarnExhausted("the trigonometric draw");
        return false;
    }
    return true;
}

bool MLimitsAtVerticalAsymptotesGenerator::RationalFunction(MLimitsWork& work, const MExpression& a)
{
    const int r = XValueRange();
    const double av = NumberOf(a).value_or(0);
    bool found = false;
    MExpression m;
    for (int tries = 0; tries < RedrawBound() && !found; ++tries) {
        const int drawn = RandomInt(-r, r);
        m = MExpression(drawn);
        // The second point must be nonzero, distinct from a and at most 4 away. With r = 3 and a =
        // 3, only -1, 1 and 2 pass.
        found = drawn != 0 && !m.IsEqual(a) && std::fabs(av - drawn) <= 4;
    }
    if (!found) {
        WarnExhausted("the second point");
        return false;
    }

    MExpression first = a, second = m;
    int flag = 0;
    MExpression k;
    // A look-alike uses structure 0 with a in first place. Otherwise each percentage applies to
    // what the earlier branches left over, so the six cases come out at about one sixth each: 16%
    // for the first, 20% of the remaining 84% for the next, and so on.
    if (m_distractor) {
        m_structure = 0;
    } else if (PercentChance(16)) {
        // The pole is the second point; the hole sits at m.
        m_structure = 0;
        first = m;
        second = a;
        flag = 1;
    } else if (PercentChance(20)) {
        m_structure = 2;
        first = m;
        second = a;
    } else if (PercentChance(25)) {
        m_structure = 5;
    } else if (PercentChance(33)) {
        m_structure = 6;
    } else if (PercentChance(50)) {
        m_structure = 7;
        k = MExpression(RandomInt(-4, 4, true));
        second = k;
    } else {
        m_structure = 10;
        second = k;
    }
    // This is whatever goes to the builder in second place: m in the plain cases, a itself where
    // the points were swapped, and k in structure 7.
    m_secondPoint = second;
    RandomRationalFunctionAtPoint(m_structure, &work.x, &first, &second, &work.function, work.direction, flag,
                                  &work.answer);
    return true;
}

bool MLimitsAtVerticalAsymptotesGenerator::WrongChoice(const MLimitsWork& work, int counter, MExpression& candidate)
{
    // With a one-sided limit, counter 2 fails this test and falls through to the random integer at
    // the end, so 1/0 is offered only for two-sided limits.
    if (counter == 2 && work.direction == 0) {
        candidate = Simplified(MExpression(1) / MExpression(0));
    } else if (counter == 3) {
        candidate = analysis::Infinity();
    } else if (counter == 4) {
        candidate = analysis::MinusInfinity();
    } else if (counter == 5) {
        // Gives a small fraction of either sign, from 1/2 down to 1/5 in size.
        MExpression fraction = MExpression(1) / MExpression(RandomInt(2, 5));
        if (PercentChance(50))
            fraction = -fraction;
        candidate = Simplified(fraction);
    } else {
        candidate = MExpression(RandomInt(-10, 10));
    }
    return true;
}
