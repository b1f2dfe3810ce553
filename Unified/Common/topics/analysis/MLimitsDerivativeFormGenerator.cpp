// MLimitsDerivativeFormGenerator: the option fields, the quotient of each family, its graph and the
// wrong choices.
#include "MLimitsDerivativeFormGenerator.h"

#include "MLimitsDerivativeFormOptions.h"
#include "MTopicFieldTable.h"
#include "MTopicRecord.h"

#include "LettersAndFingerprints.h"
#include "PiMultiples.h"
#include "RandomKindPickers.h"

#include "ExpressionValues.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MTerm.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

// Makes limit questions whose expression is the difference quotient of a known function at a known
// point, so the answer is that function's derivative there. MakeQuestion picks the letters and one
// enabled family, then repeats Attempt until a draw gives an answer of moderate size. Attempt
// leaves the quotient and answer in members, from which the graph, the displayed limit and the
// signature are built. NextWrongChoice later varies the same answer, using counters that
// MakeQuestion resets for each question.
IMPLEMENT_SERIAL(MLimitsDerivativeFormGenerator, CObject, 1)

namespace derivative_form_generator {

using G = MLimitsDerivativeFormGenerator;

void MendRecord(MTopicRecord& r)
{
    // At least one family has to be on, because MakeQuestion picks among the enabled ones; a
    // record with none falls back to polynomials.
    if (!r.Int(G::PolynomialField) && !r.Int(G::QuarticQuinticField) && !r.Int(G::RootField) && !r.Int(G::LnField)
        && !r.Int(G::TrigField))
        r.SetInt(G::PolynomialField, 1);
    // Turning ln on clears the obscure option for the whole record, even when other families are
    // enabled beside it.
    if (r.Int(G::LnField))
        r.SetInt(G::ObscureField, 0);
}

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MLimitsDerivativeFormGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
    t.Add(TopicCombo("multiplierRange", "IDC_COMBO_X_VALUE_RANGE", "1", {"1", "5"}));
    t.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0));
    t.Add(TopicFlag("functionGraph", "IDC_CHECK_FUNCTION", 0));
    t.Add(TopicFlag("polynomial", "IDC_CHECK_POLYNOMIAL", 1));
    t.Add(TopicFlag("quarticQuintic", "checkBoxQuarticQuintic", 0));
    t.Add(TopicFlag("root", "IDC_CHECK_RADICAL", 0));
    t.Add(TopicFlag("ln", "IDC_CHECK_LN", 0));
    t.Add(TopicFlag("trig", "IDC_CHECK_TRIG", 0));
    t.Add(TopicFlag("obscure", "checkBoxObscure", 0));
    // The graph of the function is stored after the families.
    t.recordOrder = {G::QuestionTypeField, G::VaryLettersField, G::MultiplierRangeField, G::BlankGraphField,
                     G::PolynomialField,   G::QuarticQuinticField, G::RootField,           G::LnField,
                     G::TrigField,         G::FunctionGraphField,  G::ObscureField};
    t.mend = MendRecord;
    return t;
}

// The number of a valid constant; false (value untouched) for any other.
bool ValidNumberOfInRadians(const MExpression& e, double& value)
{
    // The validity test comes first, so an invalid expression never reaches the conversion.
    return e.IsValid() && NumberOfInRadians(e, value);
}

MExpression Substituted(const MExpression& g, char letter, const MExpression& value)
{
    // Works on a copy because Attempt needs the same function three times: at the shifted point,
    // at the point itself and for the derivative.
    MExpression copy(g);
    copy.SubstituteVariable(letter, value, 0);
    return copy;
}

} // namespace derivative_form_generator

const MTopicFieldTable& MLimitsDerivativeFormGenerator::Fields()
{
    static const MTopicFieldTable table = derivative_form_generator::MakeFields();
    return table;
}

const char* MLimitsDerivativeFormGenerator::TitleText()
{
    return "Limits - In Form of Definition of Derivative";
}

MLimitsDerivativeFormGenerator::MLimitsDerivativeFormGenerator()
    : MTopicGenerator(Fields(), 661, TitleText())
    , m_variable("h")
    , m_name("f")
{
    AttachTopicOptions(new MLimitsDerivativeFormOptions(MainWindowForDialogs()));
}

CString MLimitsDerivativeFormGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString d = "Evaluate each limit.";
    // The calculator hint appears only with an empty grid; once the curve is drawn there is
    // nothing left to sketch.
    if (o.Int(BlankGraphField) && !o.Int(FunctionGraphField))
        d += "  You may use a graphing calculator to sketch the function.";
    return ApplyDirections(d, TitleText());
}

// ---------------------------------------------------------------- the quotient

MExpression MLimitsDerivativeFormGenerator::DrawFractionPoint() const
{
    // Starts from an integer and divides by 2 or 3 until it stops being one. For example 4 may
    // become 2 and then 2/3, where the loop ends.
    MExpression a(RandomInt(-5, 5, true));
    // Each division shrinks the numerator, so a few always reach a fraction.
    for (int i = 0; i < 16 && a.IsInteger(); ++i)
        a = Simplified(a / MExpression(PercentChance(50) ? 2 : 3));
    return a;
}

// Draws one function g, point a and multiplier c, and builds (c·g(a+h) - c·g(a))/h with its limit
// c·g'(a). False means the draw is unusable and the caller should try again; the members then hold
// leftovers of the failed draw.
bool MLimitsDerivativeFormGenerator::Attempt()
{
    using namespace derivative_form_generator;
    const MTopicRecord& o = Options();
    const MExpression& v = m_variable;
    const char letter = v.SoleVariable();
    const int32_t range = o.LeadingNumber(MultiplierRangeField);
    m_multiplier = RandomInt(1, range < 1 ? 1 : range);
    m_g = MExpression();
    switch (m_family) {
    case RootFamily:
        // The obscure form fixes the point at 4 so that its square root folds to an integer. With
        // multiplier 3 the quotient reads (3·sqrt(4+h) - 6)/h and the limit is 3/4.
        if (o.Int(ObscureField)) {
            m_point = MExpression(4);
            Root(m_g, MExpression(2), v);
        } else {
            m_point = MExpression(RandomInt(2, 5));
            Root(m_g, MExpression(PercentChance(50) ? 2 : 3), v);
        }
        break;
    case TrigFamily: {
        // Sine and cosine have slopes of at most 1 in size, so a multiplier of up to 4 keeps their
        // answers within the trig limit of 4.0 tested at the end.
        if (m_multiplier > 4)
            m_multiplier = 4;
        if (PercentChance(33))
            Sin(m_g, v);
        else if (PercentChance(50))
            Cos(m_g, v);
        else
            Tan(m_g, v);
        bool fits = false;
        // Redraws the angle until the function has a finite, nonzero value there. Tangent at pi/2
        // and sine at pi both fail, the second because its constant term would vanish from the
        // quotient.
        for (int draw = 0; draw < RedrawBound() && !fits; ++draw) {
            if (!RandomMultipleOfPiInRange(Pi() / MExpression(6), Pi(), m_point))
                return false;
            MExpression at = Substituted(m_g, letter, m_point);
            at.SetDisplayOption(AngleRadians);
            at.Simplify(MSimplifyMode::Standard);
            double value = 0;
            fits = ValidNumberOfInRadians(at, value) && std::fabs(value) > 1e-9;
        }
        if (!fits)
            return false;
        break;
    }
    case LnFamily:
        Ln(m_g, v);
        // Starting at 2 avoids ln 1 = 0, which would remove the second term of the quotient.
        m_point = MExpression(RandomInt(2, 10));
        break;
    case QuarticQuinticFamily:
        m_point = DrawFractionPoint();
        m_g = v ^ MExpression(PercentChance(50) ? 4 : 5);
        break;
    default:
        m_point = DrawFractionPoint();
        m_g = v ^ MExpression(PercentChance(50) ? 2 : 3);
        break;
    }
    const bool trig = m_family == TrigFamily;
    const MExpression c(m_multiplier);
    // The point plus the variable replaces the variable itself. With g = h^2, a = 2/3 and c = 3
    // this gives 3(2/3+h)^2, and the answer below becomes 3·2·(2/3) = 4.
    const MExpression shifted = c * Substituted(m_g, letter, m_point + v);
    MExpression atPoint = c * Substituted(m_g, letter, m_point);
    // Folding the constant term hides the point from the student; otherwise it stays written as
    // the function at that point.
    if (o.Int(ObscureField)) {
        if (trig)
            atPoint.SetDisplayOption(AngleRadians);
        atPoint.Simplify(MSimplifyMode::Standard);
    }
    m_quotient = (shifted - atPoint) / v;
    if (o.Int(ObscureField))
        m_quotient.Simplify(MSimplifyMode::Signs);

    // The slope comes from differentiating g before the point is put in, since substituting first
    // would leave a constant.
    MExpression slope(m_g);
    if (slope.Differentiate(letter, 0) == 0)
        return false;
    slope.SubstituteVariable(letter, m_point, 0);
    if (trig)
        slope.SetDisplayOption(AngleRadians);
    m_answer = Simplified(c * slope);
    double value = 0;
    if (!ValidNumberOfInRadians(m_answer, value))
        return false;
    // Rejects steep and flat results. A fifth power at 5/3 has slope of about 38.6 and fails,
    // while at 2/3 it is about 0.99 and passes. Cosine at pi passes the angle test but has slope
    // 0, so it is refused here.
    return std::fabs(value) <= (trig ? 4.0 : 7.0) && std::fabs(value) > 1e-12;
}

bool MLimitsDerivativeFormGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    CString name;
    PickVariableAndFunctionLetters(1, o.Int(VaryLettersField), &m_variable, &name);
    // With fixed letters the variable is h, whatever the picker returned.
    if (!o.Int(VaryLettersField))
        m_variable = MExpression("h");
    m_name = name;
    // The result is used directly as the family, so the argument order has to agree with the
    // family numbering.
    m_family = PickRandomEnabledKind5(o.Int(PolynomialField), o.Int(RootField), o.Int(TrigField), o.Int(LnField),
                                      o.Int(QuarticQuinticField));
    bool accepted = false;
    // The family stays fixed through the redraws; only the function, point and multiplier change.
    for (int draw = 0; draw < RedrawBound() && !accepted; ++draw)
        accepted = Attempt();
    m_candidates = 0;
    m_smallIntegers = false;
    if (!accepted) {
        WarnExhausted("the quotients");
        return false;
    }

    const bool trig = m_family == TrigFamily;
    if (o.Int(BlankGraphField)) {
        MTopicGraph plane;
        plane.xAxisName = CString(m_variable.SoleVariable());
        plane.yAxisName = YAxisName(true, m_name, m_variable);
        if (trig) {
            // Set before the curve and the limit are built from the quotient, so both carry the
            // radian setting.
            m_quotient.SetDisplayOption(AngleRadians);
            plane.window[0] = plane.window[2] = -4;
            plane.window[1] = plane.window[3] = 4;
            plane.xTickType = 3;
        } else {
            double value = 0;
            derivative_form_generator::ValidNumberOfInRadians(m_answer, value);
            // Centres the vertical range on the answer, which the curve approaches as the variable
            // nears 0. An answer of -2.75 truncates to -2 and gives -10 to 6.
            const int n = int(std::trunc(value));
            plane.window[2] = n - 8;
            plane.window[3] = n + 8;
        }
        plane.curveOnQuestion = o.Int(FunctionGraphField) != 0;
        // The lambda captures this local copy by value, so drawing does not depend on the member,
        // which the next question overwrites.
        const MExpression curve = m_quotient;
        AttachGraph(question, plane, [curve](MGeometryGraph& graph, bool answerColours) {
            DrawFunctionCurve(graph, curve, answerColours);
        });
    }

    MExpression limit;
    Limit(limit, m_variable, MExpression(0), m_quotient, 0);
    MVerticalList rows;
    rows.AddRow(MMathList(MMathObject(limit)));
    draft.question = MMathList(MMathObject(rows));
    draft.answer = m_answer.IsValid() ? MMathList(MMathObject(m_answer)) : MMathList(MMathObject("Does not exist."));
    draft.signature[0] = limit.HashCode();
    draft.signature[1] = m_answer.HashCode();
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    draft.freeResponseSpace = 1300;
    return true;
}

bool MLimitsDerivativeFormGenerator::NextWrongChoice(int, MMathList& candidate)
{
    MExpression d;
    // Once fifty moved copies in a row fell outside, moving the constants of this answer does not fit
    // (a negative fraction's parts move apart): small integers from then on, so the choices come within
    // the bound.
    if (m_smallIntegers || ++m_candidates > 50) {
        // These integers lie within the bound below, so range no longer causes refusals. The flag
        // stays set until MakeQuestion starts another question.
        d = MExpression(RandomInt(-3, 3, true));
        m_candidates = 0;
        m_smallIntegers = true;
    } else {
        // Perturbs a copy, leaving the true answer intact for later candidates.
        d = m_answer;
        d.PerturbConstantsByPercent(50, 10, 100, 1);
        d.Simplify(MSimplifyMode::Standard);
    }
    double value = 0;
    // Emptied first, so a refused value returns true with an empty candidate instead of an old
    // one.
    candidate.RemoveAll();
    // The range is open at -4 and closed at 4: a value of 4 is accepted, -4 is refused.
    if (!derivative_form_generator::ValidNumberOfInRadians(d, value) || !(value > -4 && value <= 4))
        return true;
    // Whether it is stored or refused, the next choice counts its candidates afresh.
    m_candidates = 0;
    candidate.Add(MMathObject(d));
    return true;
}
