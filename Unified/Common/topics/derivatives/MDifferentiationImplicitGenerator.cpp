// MDifferentiationImplicitGenerator: the record with its version 2, the terms and sides, the point,
// the first and second derivatives and the wrong answers.
#include "MDifferentiationImplicitGenerator.h"

#include "MDifferentiationImplicitOptions.h"
#include "MTopicFieldTable.h"

#include "RandomKindPickers.h"
#include "RandomTerms.h"
#include "DerivativeAnswers.h"
#include "TermLists.h"

#include "MEquation.h"
#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MSolutionSet.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Builds equations in x and y and asks for y' or y'' by implicit differentiation, in general or at
// a point. MakeQuestion draws terms, groups them into two sides, takes the partial derivatives of
// each side and forms the answer, repeating until FindPoint or FindCurve accepts the equation or
// the bound is reached. The sides, partials, answer and point stay in members, from which
// NextWrongChoice makes its candidates, so it needs a MakeQuestion before it. BuildAnswerRow
// writes right and wrong answers alike.
IMPLEMENT_SERIAL(MDifferentiationImplicitGenerator, CObject, 1)

namespace implicit_generator {

using G = MDifferentiationImplicitGenerator;

const int kYFields[] = {G::OneYField, G::TwoYField, G::OneMixedXYField, G::TwoMixedXYField, G::OneYOneMixedXYField};
const int kRuleFields[] = {G::NoAdditionalRulesField, G::ProductRuleField, G::QuotientRuleField,
                           G::ChainRulePowerField,    G::ChainRuleTrigField, G::ChainRuleExpLogField};
// Terms in y alone and mixed terms, by the y choice.
const int kYAlone[] = {1, 2, 0, 0, 1};
// Both tables are indexed by the y choice: choice 4 reads one y term above and one mixed term
// here. No choice asks for more than two such terms, so even a three-term equation keeps room for
// its leading x term.
const int kMixed[] = {0, 0, 1, 2, 1};
// Tries of a point on one equation (the equations made are bounded by the redraw bound).
constexpr int kPointTries = 10;
// Points of the curve, with the answer's value, that a question in general needs.
constexpr int kCurvePoints = 4;

// A stored record with no y box or no rule box gets the one the dialog falls back on.
void MendBoxes(MTopicRecord& r)
{
    // The pickers in MakeQuestion choose among the ticked boxes, so each of the two groups must
    // have at least one.
    bool any = false;
    for (int f : kYFields)
        any = any || r.Int(f);
    if (!any)
        r.SetInt(G::OneYField, 1);
    any = false;
    for (int f : kRuleFields)
        any = any || r.Int(f);
    if (!any)
        r.SetInt(G::NoAdditionalRulesField, 1);
}

MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MDifferentiationImplicitGenerator", 2, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(TopicCombo("coefficientSize", "IDC_COMBO_COEF_SIZE", "5", {"5", "10"}));
    t.Add(TopicCombo("exponentSize", "IDC_COMBO_EXP_SIZE", "3", {"3", "4", "5", "10"}));
    t.Add(TopicRadio("numTerms", "IDC_RADIO_THREE_T_TERM", 3, 0));
    t.Add(TopicRadio("derivativeOrder", "IDC_RADIO_ORDER_ONE", 2, 0));
    t.Add(TopicRadio("notation", "IDC_FORMATY", 2, 0));
    t.Add(TopicFlag("oneY", "IDC_CHECK_ONE_Y", 1));
    t.Add(TopicFlag("twoY", "IDC_CHECK_TWO_Y", 0));
    t.Add(TopicFlag("oneMixedXY", "IDC_CHECK_ONE_XY", 0));
    t.Add(TopicFlag("twoMixedXY", "IDC_CHECK_TWO_XY", 0));
    t.Add(TopicFlag("oneYOneMixedXY", "IDC_CHECK_Y_XY", 0));
    t.Add(TopicFlag("noAdditionalRules", "IDC_CHECK_NEITHER_RULE", 1));
    t.Add(TopicFlag("productRule", "IDC_CHECK_PRODUCT", 0));
    t.Add(TopicFlag("quotientRule", "IDC_CHECK_QUOTIENT", 0));
    t.Add(TopicFlag("chainRulePower", "IDC_CHECK_CHAIN", 0));
    t.Add(TopicFlag("chainRuleTrig", "IDC_CHECK_TRIG", 0));
    t.Add(TopicFlag("chainRuleExpLog", "IDC_CHECK_EXP", 0));
    MTopicField find = TopicRadio("findDerivative", "radioButtonGeneral", 2, 0);
    // Records of version 1 ask in general.
    find.sinceVersion = 2;
    find.migrateValue = 0;
    t.Add(find);
    // Both orders are simply the field order. This has to run after the last Add, because it
    // covers the fields present at this moment. The version 2 field stands at the end, so the
    // older ones keep their positions.
    for (int i = 0; i < int(t.fields.size()); ++i)
        t.recordOrder.push_back(i);
    t.exchangeOrder = t.recordOrder;
    t.mend = MendBoxes;
    return t;
}

MExpression Simplified(MExpression e, MSimplifyMode mode)
{
    // The argument was taken by value, so the caller's expression stays as it was.
    e.Simplify(mode);
    return e;
}

MExpression Partial(const MExpression& e, char letter)
{
    // The other letter has to count as a constant: the formula for y' and the total derivatives in
    // SecondDerivative add its share separately.
    MExpression d = e;
    d.Differentiate(letter, 0);
    return d;
}

// The expression at (x0, y0), simplified; invalid where it has no value.
MExpression AtPoint(const MExpression& e, int x0, int y0)
{
    MExpression v = e;
    v.SubstituteVariable('x', MExpression(x0), 0);
    v.SubstituteVariable('y', MExpression(y0), 0);
    v.Simplify(MSimplifyMode::Standard);
    return v;
}

// A constant with a finite value.
bool HasValue(const MExpression& v)
{
    // The tests run in order: only a valid expression is evaluated, and infinity or NaN is turned
    // down at the end.
    double d = 0;
    return v.IsValid() && v.Evaluate(d, 0, 0) && std::isfinite(d);
}

// The coefficient of a monomial with a positive coefficient: its value at x = y = 1.
MExpression Coefficient(const MExpression& term)
{
    // For 5x²y³ this gives 5·1·1 = 5.
    return AtPoint(term, 1, 1);
}

} // namespace implicit_generator

const MTopicFieldTable& MDifferentiationImplicitGenerator::Fields()
{
    static const MTopicFieldTable table = implicit_generator::MakeFields();
    return table;
}

const char* MDifferentiationImplicitGenerator::Title()
{
    return "Differentiation - Implicit";
}

MDifferentiationImplicitGenerator::MDifferentiationImplicitGenerator()
    : MTopicGenerator(Fields(), 608)
{
    AttachTopicOptions(new MDifferentiationImplicitOptions(MainWindowForDialogs()));
}

CString MDifferentiationImplicitGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    const bool second = o.Int(DerivativeOrderField) != 0;
    CString derivative;
    if (o.Int(NotationField))
        derivative = second ? "[lagrange(2, y)]" : "[lagrange(1, y)]";
    else
        derivative = second ? "[leibniz(2, y, x)]" : "[leibniz(1, y, x)]";
    const CString where = o.Int(FindDerivativeField) ? " at the given point." : " in terms of [x] and [y].";
    return ApplyDirections("For each problem, use implicit differentiation to find " + derivative + where, Title());
}

// Accepts v either as an expression in x and y or already as a number: at a point, the
// substitution leaves a constant unchanged. MakeQuestion passes the first kind, NextWrongChoice
// the second. Without a point, x0 and y0 are not read.
void MDifferentiationImplicitGenerator::BuildAnswerRow(const MExpression& v, const MExpression& x0,
                                                       const MExpression& y0, MMathList& list) const
{
    const MTopicRecord& o = Options();
    const int order = o.Int(DerivativeOrderField) ? 2 : 1;
    const MExpression x("x"), y("y");
    MExpression value = v;
    MMathList row;
    if (o.Int(FindDerivativeField)) {
        value.SubstituteVariable('x', x0, 0);
        value.SubstituteVariable('y', y0, 0);
        value.Simplify(MSimplifyMode::Standard);
        if (o.Int(NotationField)) {
            // The prime notation has no place for the point, so the point is written out in front
            // of the equation.
            MExpression prime;
            LagrangeDerivative(prime, y, order);
            row.Add(MMathObject("At "));
            row.Add(MMathObject(MOrderedPair(x0, y0)));
            row.Add(MMathObject(", "));
            row.Add(MMathObject(MEquation(prime, value)));
        } else {
            // In Leibniz notation the point goes with the derivative itself, as x = x0 stacked
            // over y = y0.
            MExpression leibniz;
            LeibnizDerivative(leibniz, y, x, order);
            MVerticalList bounds;
            bounds.AddRow(MMathList(MMathObject(MEquation(x, x0))));
            bounds.AddRow(MMathList(MMathObject(MEquation(y, y0))));
            const MMathList boundRow{MMathObject(bounds)};
            row.Add(MMathObject(MEquation(MExpression(MEvaluation(leibniz, boundRow, 2)), value)));
        }
    } else {
        MExpression left;
        if (o.Int(NotationField))
            LagrangeDerivative(left, y, order);
        else
            LeibnizDerivative(left, y, x, order);
        row.Add(MMathObject(MEquation(left, value)));
    }
    list = row;
}

// The first term is in x, then come the y and mixed terms that are due, then further x terms, and
// a constant if the last place is still free. Four terms with one y term give x, y, x, constant;
// three terms with two y terms give x, y, y and no constant.
bool MDifferentiationImplicitGenerator::DrawTerms(int yAlone, int mixed, bool unit, MExpression* terms) const
{
    const MTopicRecord& o = Options();
    const int C = std::max(1, int(o.LeadingNumber(CoefficientSizeField)));
    const int E = std::max(1, int(o.LeadingNumber(ExponentSizeField)));
    const bool second = o.Int(DerivativeOrderField) != 0;
    const MExpression x("x"), y("y");
    int placedY = 0, placedMixed = 0;
    // The count runs across all terms of the equation, not per term, so the whole set shares one
    // redraw bound.
    int draws = 0;
    for (int i = 0; i < m_termCount; ++i) {
        bool accepted = false;
        while (!accepted) {
            if (++draws > RedrawBound())
                return false;
            enum { XTerm, YTerm, MixedTerm, Constant } kind = XTerm;
            if (i > 0) {
                // What is still due is worked out anew for each draw, so a rejected term is
                // replaced by one that still meets the y choice. When both kinds are due, one of
                // them is picked at random.
                const int yDue = yAlone - placedY, mixedDue = mixed - placedMixed;
                if (mixedDue > 0)
                    kind = yDue <= 0 ? MixedTerm : (PickRandomEnabledKind3(0, 1, 1) == 1 ? YTerm : MixedTerm);
                else if (yDue > 0)
                    kind = YTerm;
                else
                    kind = i == m_termCount - 1 ? Constant : XTerm;
            }
            MExpression& t = terms[i];
            switch (kind) {
            case YTerm:
                // The exponent bound is 2 here whatever size was chosen; with c·y turned down
                // below, c·y² is what remains.
                if (second) {
                    RandomPowerTerm(1, 1, 1, 2, 1, C, y, &t, nullptr);
                } else {
                    // With unit set, the y and mixed terms get the coefficient 1 while x terms
                    // keep the full range.
                    RandomPowerTerm(1, 1, 1, E, 1, unit ? 1 : C, y, &t, nullptr);
                }
                // c·y alone would leave y' free of y; the second derivative wants c·y².
                if ((second || (yAlone == 1 && mixed == 0)) && HaveSameDegrees(t, y, 'y', '0'))
                    continue;
                break;
            case MixedTerm: {
                MExpression secondBase(y);
                RandomPowerTerm(1, 1, 1, E, 1, unit ? 1 : C, x, &t, &secondBase);
                break;
            }
            case Constant:
                RandomPowerTerm(6, 1, 1, E, 1, C, x, &t, nullptr);
                break;
            default:
                RandomPowerTerm(1, 1, 1, E, 1, C, x, &t, nullptr);
                break;
            }
            accepted = true;
            // Two terms of equal degrees in both letters, such as 3x² and 5x², would merge into
            // one and leave the equation a term short, so the later one is drawn again.
            for (int j = 0; j < i && accepted; ++j)
                accepted = !HaveSameDegrees(t, terms[j], 'x', 'y');
            // Only accepted terms are counted, which keeps the amounts due correct after a
            // rejection.
            if (accepted) {
                placedY += kind == YTerm ? 1 : 0;
                placedMixed += kind == MixedTerm ? 1 : 0;
            }
        }
    }
    return true;
}

// Turns the terms into m_left and m_right for the current m_rule. The partial derivatives must be
// taken after this call, since it sets and may exchange the sides. It can also overwrite the last
// entry of terms.
void MDifferentiationImplicitGenerator::GroupSides(MExpression* terms, bool atPoint)
{
    const int n = m_termCount;
    MExpression first, second, rest;
    switch (m_rule) {
    case ProductRule:
        GroupTermsFirstSecondRest(terms, &first, &second, &rest, n);
        // One group stays alone on its side while the product of the other two makes up the other
        // side; the quotient rule does the same with a division.
        m_left = first;
        m_right = rest * second;
        break;
    case QuotientRule:
        GroupTermsFirstSecondRest(terms, &first, &second, &rest, n);
        m_left = first;
        m_right = rest / second;
        break;
    case PowerRule:
        GroupTermsOuterInner(terms, &first, &second, n);
        m_left = first;
        // Both bounds are 2, so the wrapped sum is squared.
        WrapInOuterFunction(1, 2, 2, &second, nullptr);
        m_right = second;
        break;
    case TrigRule: {
        const int k = RandomInt(1, 6);
        GroupTermsAroundSecond(terms, &first, &second, n);
        // With k from 1 to 6 the function codes run from 6 to 11; the exponential and logarithm
        // rule uses 12 and 13.
        WrapInOuterFunction(5 + k, 1, 1, &first, nullptr);
        m_left = first;
        m_right = second;
        break;
    }
    case ExpLogRule: {
        // At a point, the last term gives way to a constant made from the other coefficients.
        // Under this rule FindPoint tries only x0 = 1 and -1, where a power of x is 1 or -1, so
        // such a constant gives the sides a chance to balance at an integer y.
        if (atPoint) {
            using implicit_generator::Coefficient;
            const MExpression c0 = Coefficient(terms[0]);
            if (n == 3) {
                terms[2] = c0;
            } else {
                // With c0 = 3 and c2 = 5 the constant is 8, -2 or 2. The second chance applies to
                // the remaining 67 percent, so each difference comes up in about a third of the
                // cases.
                const MExpression c2 = Coefficient(terms[2]);
                if (PercentChance(33))
                    terms[3] = implicit_generator::Simplified(c0 + c2, MSimplifyMode::Standard);
                else if (PercentChance(50))
                    terms[3] = implicit_generator::Simplified(c0 - c2, MSimplifyMode::Standard);
                else
                    terms[3] = implicit_generator::Simplified(c2 - c0, MSimplifyMode::Standard);
            }
        }
        GroupTermsAroundSecond(terms, &first, &second, n);
        // At a point code 12 is fixed; otherwise 12 and 13 are equally likely.
        WrapInOuterFunction(atPoint || PercentChance(50) ? 12 : 13, 1, 1, &first, nullptr);
        m_left = first;
        m_right = second;
        break;
    }
    default:
        // Returns at once, so the exchange of sides below applies only to equations made by a
        // rule.
        SplitTermsIntoEquationSides(terms, &m_left, &m_right, n);
        return;
    }
    if (PercentChance(50))
        std::swap(m_left, m_right);
}

// Writes y' as s/u and applies the quotient rule, with y depending on x: the derivative of s is sx
// + sy·y', and likewise for u. For y' = -x/y, s = -x and u = y give (-y - x²/y)/y², which is -(x²
// + y²)/y³. The result still contains no y', because yp is put in for it.
MExpression MDifferentiationImplicitGenerator::SecondDerivative(const MExpression& w) const
{
    using implicit_generator::Partial;
    const MExpression yp = implicit_generator::Simplified(w, MSimplifyMode::PositiveExponentsCombined);
    // If yp does not split into numerator and denominator, s = yp over u = 1 stands, and the
    // formula reduces to sx + sy·y'.
    MExpression s = yp, u(1);
    MExpression top, bottom;
    if (yp.GetNumerator(top) && yp.GetDenominator(bottom)) {
        s = top;
        u = bottom;
    }
    const MExpression sx = Partial(s, 'x'), sy = Partial(s, 'y'), ux = Partial(u, 'x'), uy = Partial(u, 'y');
    return ((sx + sy * yp) * u - (ux + uy * yp) * s) / (u ^ MExpression(2));
}

// For order 2 the given first derivative is differentiated again, right or wrong, so a wrong y'
// leads to the y'' that would follow from it.
MExpression MDifferentiationImplicitGenerator::Asked(const MExpression& w) const
{
    const MExpression d = Options().Int(DerivativeOrderField) ? SecondDerivative(w) : w;
    return implicit_generator::Simplified(d, MSimplifyMode::PositiveExponentsCombined);
}

// Fixes a small nonzero x0, solves the equation for y and accepts the first real solution if it is
// a nonzero integer; further solutions are not examined. For x² + y² = 5 and x0 = 1, y² = 4 gives
// 2 or -2, and either will do.
bool MDifferentiationImplicitGenerator::FindPoint()
{
    using namespace implicit_generator;
    // A try repeats an x0 of an earlier try: the same equation fails there again, unsolved.
    bool failed[5] = {false, false, false, false, false};
    for (int tries = 0; tries < kPointTries; ++tries) {
        // The range is -2 to 2 without a rule and only -1 and 1 with one. Adding 2 maps x0 to the
        // indexes 0 to 4 of the array.
        const int x0 = m_rule == NoRule ? RandomInt(-2, 2, true) : RandomInt(-1, 1, true);
        if (failed[x0 + 2])
            continue;
        // Marked before the attempt, since success leaves the function and the mark no longer
        // matters.
        failed[x0 + 2] = true;
        MExpression f = m_left - m_right;
        f.SubstituteVariable('x', MExpression(x0), 0);
        f.Simplify(MSimplifyMode::Standard);
        MSolutionSet solutions;
        if (!f.SolveEqualsZero(solutions))
            continue;
        solutions.RemoveNonReal();
        MExpression y;
        int y0 = 0;
        if (solutions.GetCount() == 0 || !solutions.GetValue(0, y) || !y.GetIntegerConstant(y0) || y0 == 0)
            continue;
        // Where Ly - Ry vanishes the derivative is undefined: no point for a question.
        const MExpression slope = AtPoint(m_ly - m_ry, x0, y0);
        // The answer is tested separately from the slope, as it must have a finite value at the
        // point too.
        if (!HasValue(slope) || slope.IsEqual(MExpression(0)) || !HasValue(AtPoint(m_answer, x0, y0)))
            continue;
        m_x0 = x0;
        m_y0 = y0;
        return true;
    }
    return false;
}

bool MDifferentiationImplicitGenerator::FindCurve()
{
    // The curve is given by Left - Right = 0 together with the partial derivatives of that
    // difference, so all six members must belong to the same equation.
    m_curve = MImplicitCurve(m_left - m_right, m_lx - m_rx, m_ly - m_ry);
    m_answerValues = m_curve.ValuesAt(m_answer);
    // Points where the answer is infinite or not a number do not count towards the four required.
    const int valued = int(std::count_if(m_answerValues.begin(), m_answerValues.end(),
                                         [](double v) { return std::isfinite(v); }));
    // No points (an empty curve, a single point) or only lines: no wrong form can be told apart from
    // the answer there for sure.
    return valued >= implicit_generator::kCurvePoints && m_curve.Bends();
}

bool MDifferentiationImplicitGenerator::MakeQuestion(MExpQuestion&, MTopicDraft& draft)
{
    using namespace implicit_generator;
    const MTopicRecord& o = Options();
    const bool atPoint = o.Int(FindDerivativeField) != 0;
    // Option 0 gives three terms, 1 gives four and 2 draws between them. The count and the y
    // choice hold for all redraws of the question, while the rule is drawn anew each time.
    m_termCount = o.Int(NumTermsField) == 2 ? RandomInt(3, 4) : (o.Int(NumTermsField) == 1 ? 4 : 3);
    const int yChoice = PickRandomEnabledKind5(o.Int(OneYField), o.Int(TwoYField), o.Int(OneMixedXYField),
                                               o.Int(TwoMixedXYField), o.Int(OneYOneMixedXYField));
    const int yAlone = kYAlone[yChoice], mixed = kMixed[yChoice];

    bool sound = false;
    m_x0 = m_y0 = 0;
    // Values left from the previous question belong to another curve and would wrongly rule out
    // new choices.
    m_offeredValues.clear();
    for (int equation = 0; equation < RedrawBound() && !sound; ++equation) {
        m_rule = PickRandomEnabledKind6(o.Int(NoAdditionalRulesField), o.Int(ProductRuleField),
                                        o.Int(QuotientRuleField), o.Int(ChainRulePowerField),
                                        o.Int(ChainRuleTrigField), o.Int(ChainRuleExpLogField));
        const bool unit = atPoint && m_rule == ExpLogRule && m_termCount == 4;
        MExpression terms[4];
        if (!DrawTerms(yAlone, mixed, unit, terms))
            continue;
        GroupSides(terms, atPoint);
        m_lx = Partial(m_left, 'x');
        m_ly = Partial(m_left, 'y');
        m_rx = Partial(m_right, 'x');
        m_ry = Partial(m_right, 'y');
        // Differentiating both sides gives Lx + Ly·y' = Rx + Ry·y', hence this quotient. For x² =
        // 5 - y² it is (0 - 2x)/(0 + 2y) = -x/y.
        m_answer = Asked((m_rx - m_lx) / (m_ly - m_ry));
        sound = atPoint ? FindPoint() : FindCurve();
    }
    // The draft is still filled in from the last state of the members; the false result marks it
    // as unsound.
    if (!sound)
        WarnExhausted(atPoint ? "the point on the curve" : "a curve with a bend");

    MMathList row(MMathObject(MEquation(m_left, m_right)));
    if (atPoint) {
        row.Add(MMathObject(" at "));
        row.Add(MMathObject(MOrderedPair(MExpression(m_x0), MExpression(m_y0))));
    }
    draft.question = row;
    BuildAnswerRow(m_answer, MExpression(m_x0), MExpression(m_y0), draft.answer);
    // The signature covers the two sides only, so the same equation at another point has the same
    // one.
    draft.signature[0] = m_left.HashCode();
    draft.signature[1] = m_right.HashCode();
    draft.answerTest = MChoiceTest::Form;
    draft.wrongTest = MChoiceTest::Form;
    draft.firstCounter = 0;
    return sound;
}

// Counters 0 to 3 give the reciprocal of y', its numerator over the right side, and the two ratios
// of the sides; later counters give random fractions. The result is true in every case, and a
// candidate that says nothing new is left untouched. For x² = 5 - y², counter 0 gives -y/x in
// place of -x/y.
bool MDifferentiationImplicitGenerator::NextWrongChoice(int j, MMathList& candidate)
{
    using namespace implicit_generator;
    MExpression w;
    switch (j) {
    case 0:
        w = (m_ly - m_ry) / (m_rx - m_lx);
        break;
    case 1:
        w = (m_rx - m_lx) / m_right;
        break;
    case 2:
        w = m_left / m_right;
        break;
    case 3:
        w = m_right / m_left;
        break;
    default: {
        // A fraction in lowest terms that is not an integer.
        int a = RandomInt(-10, 10, true), b = 2;
        bool found = false;
        for (int tries = 0; tries < RedrawBound() && !found; ++tries) {
            // Only b is redrawn: for a = 6, b = 4 is refused and b = -5 passes. If no b fits
            // within the bound, 1/2 takes over.
            b = RandomInt(-10, 10, true);
            found = !TermsShareFactor(MExpression(a), MExpression(b));
        }
        if (!found) {
            a = 1;
            b = 2;
        }
        w = MExpression(a) / MExpression(b);
        break;
    }
    }
    // A constant's second derivative is 0 for every fraction: the fraction itself is the wrong y''.
    MExpression v = j >= 4 ? Simplified(w, MSimplifyMode::Standard) : Asked(w);
    if (Options().Int(FindDerivativeField)) {
        v = AtPoint(v, m_x0, m_y0);
        if (!HasValue(v) || j >= 20)
            v = Simplified(MExpression(RandomInt(-8, 8, true) / RandomInt(-8, 8, true)), MSimplifyMode::Standard);
    } else {
        // Agreeing with the answer, or with a choice offered before, at every point of the curve where
        // both have values, it says the same thing: no candidate.
        std::vector<double> values = m_curve.ValuesAt(v);
        // The forms are compared by their values along the curve, because two different-looking
        // expressions can agree wherever the equation holds.
        if (!MImplicitCurve::ToldApart(values, m_answerValues))
            return true;
        for (const std::vector<double>& earlier : m_offeredValues) {
            if (!MImplicitCurve::ToldApart(values, earlier))
                return true;
        }
        // Recorded only once the choice has passed both comparisons. The move empties values, so
        // it must not be read after this.
        m_offeredValues.push_back(std::move(values));
    }
    BuildAnswerRow(v, MExpression(m_x0), MExpression(m_y0), candidate);
    return true;
}
