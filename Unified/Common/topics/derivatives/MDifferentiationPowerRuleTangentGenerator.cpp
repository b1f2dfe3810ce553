// MDifferentiationPowerRuleTangentGenerator: the families, the point, the answer of each kind, the graphs
// and the wrong choices.
#include "MDifferentiationPowerRuleTangentGenerator.h"

#include "MDifferentiationPowerRuleTangentOptions.h"
#include "MTopicFieldTable.h"
#include "TopicRows.h"

#include "DerivativeAnswers.h"
#include "LettersAndFingerprints.h"
#include "MotionIntervals.h"
#include "PiMultiples.h"
#include "PolynomialBuilders.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"
#include "RandomTerms.h"
#include "RationalFunctions.h"
#include "TrigDistractorEntryPoints.h"
#include "TrigFunctionWrappers.h"

#include "ExpressionValues.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MTerm.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>
#include <cstdlib>

// Builds one question at a time about the slope, the horizontal tangents, or a tangent or normal
// line of a random function. MakeQuestion fixes letters, kind and family, redraws through
// BuildFunction until the function is usable, and keeps its simplified form and derivative in
// members. ChoosePoint and ValuesAt then find a point with a small value, or the horizontal kinds
// collect points instead, and KindRow or PointsRow writes the answer. AttachTangentGraphs and
// NextWrongChoice read those same members, so they depend on MakeQuestion having run first.
IMPLEMENT_SERIAL(MDifferentiationPowerRuleTangentGenerator, CObject, 1)

namespace tangent_generator {

// MakeQuestion hands this to the draft as the first counter, and NextWrongChoice compares against
// it to recognise its first call for the horizontal kinds.
constexpr int kFirstCandidate = 301;
// PointsRow keeps the list items of this type number and drops the rest.
constexpr int kPairType = 908;
// |f| at the point (or at 0 for horizontal tangents) stays within this.
constexpr double kValueBound = 7.0;

// The number of a constant (radians); false when it has none or it is not finite.
// The number of a valid, legal and real constant; false (value untouched) for any other.
bool RealNumberOf(const MExpression& e, double& value)
{
    // The tests run from left to right, so the conversion to a number is reached only by an
    // expression that passed the first three.
    return e.IsValid() && e.IsLegal() && !e.ContainsImaginary() && NumberOfInRadiansIfTrig(e, value);
}

// m·x + b, b, m·x or 0, as the slope and intercept vanish.
MExpression Line(const MExpression& m, const MExpression& b, const MExpression& x)
{
    // Leaving out a vanishing part avoids rows such as y = 0x + 3. Slope 2 with intercept 0 gives
    // 2x, slope 0 with intercept 3 gives 3, and two zeros give 0.
    const MExpression zero(0);
    const bool hasSlope = m.IsNotEqual(zero);
    const bool hasIntercept = b.IsNotEqual(zero);
    MExpression l = zero;
    if (hasSlope && hasIntercept)
        l = m * x + b;
    else if (hasIntercept)
        l = b;
    else if (hasSlope)
        l = m * x;
    l.Simplify(MSimplifyMode::Normalize);
    return l;
}

MMathList YEquals(const MExpression& line)
{
    return MMathList(MMathObject(MEquation(MExpression("y"), line)));
}

} // namespace tangent_generator

const MTopicFieldTable& MDifferentiationPowerRuleTangentGenerator::Fields()
{
    // The fields must be added in the order of the Field enum, because the code reads options by
    // enum value, as in Int(FindField). The table is built once, on the first call, and later
    // calls return the same object.
    static const MTopicFieldTable table = [] {
        MTopicFieldTable t{"MDifferentiationPowerRuleTangentGenerator", 2, {}, {}, {}};
        t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
        t.Add(TopicCombo("xValueRange", "IDC_COMBO_COEF_SIZE", "3", {"3", "4", "5", "6", "7"}));
        t.Add(TopicRadio("notation", "IDC_FORMATY", 3, 0));
        t.Add(TopicRadio("find", "IDC_RADIO_0_AT_VALUE", 6, 0));
        t.Add(TopicFlag("varyLetters", "IDC_CHECK_LETTERS", 0));
        t.Add(TopicFlag("quadratic", "IDC_CHECK_QUADRATIC", 1));
        t.Add(TopicFlag("cubic", "IDC_CHECK_CUBIC", 1));
        t.Add(TopicFlag("rational", "IDC_CHECK_QUOTIENT", 1));
        t.Add(TopicFlag("rationalExponent", "IDC_CHECK_CHAIN", 1));
        t.Add(TopicFlag("trigonometric", "IDC_CHECK_TRIG", 0));
        t.Add(TopicFlag("lnExp", "IDC_CHECK_LN_EXP", 0));
        t.Add(TopicFlag("blankGraph", "IDC_CHECK_GRAPH", 0));
        MTopicField functionGraph = TopicFlag("functionGraph", "IDC_CHECK_FUNCTION", 0);
        // This field exists from record version 2 on. For an older record, migrateFrom names the
        // blank graph flag as the source of its value.
        functionGraph.sinceVersion = 2;
        functionGraph.migrateFrom = BlankGraphField;
        t.Add(functionGraph);
        return t;
    }();
    return table;
}

const char* MDifferentiationPowerRuleTangentGenerator::TitleText()
{
    return "Applications of Differentiation - Slope, Tangent, and Normal Lines";
}

const char* MDifferentiationPowerRuleTangentGenerator::NoHorizontalTangentText()
{
    return "No horizontal tangent line exits.";
}

const char* MDifferentiationPowerRuleTangentGenerator::VerticalNormalText()
{
    return "Normal line is vertical line at ";
}

MDifferentiationPowerRuleTangentGenerator::MDifferentiationPowerRuleTangentGenerator()
    : MTopicGenerator(Fields(), 603, TitleText())
    , m_letter("y")
    , m_x("x")
{
    // The dialog is built on the same Fields() table as this generator, so both sides agree on the
    // field numbers.
    AttachTopicOptions(new MDifferentiationPowerRuleTangentOptions(MainWindowForDialogs()));
}

int32_t MDifferentiationPowerRuleTangentGenerator::TangentQuestionKind(int32_t find)
{
    // The order follows the "Find:" buttons and not the enum values: index 2 is the kind where all
    // problems have solutions (8005), index 3 the one where some have none (8004). An index
    // outside 0 to 5 becomes DerivativeAtValue.
    static const int32_t kinds[] = {DerivativeAtValue, SlopeAtValue,    HorizontalAllKind,
                                    HorizontalSomeKind, TangentLineKind, NormalLineKind};
    return find >= 0 && find < 6 ? kinds[find] : DerivativeAtValue;
}

int MDifferentiationPowerRuleTangentGenerator::R() const
{
    // The record repairs a range no item offers; this only keeps the draws sane.
    const int r = Options().LeadingNumber(XValueRangeField);
    return r >= 1 && r <= 7 ? r : 3;
}

int MDifferentiationPowerRuleTangentGenerator::RandomNonzeroInXValueRange() const
{
    // The third argument excludes 0, so a range of 3 gives one of -3, -2, -1, 1, 2, 3.
    const int r = R();
    return RandomInt(-r, r, true);
}

CString MDifferentiationPowerRuleTangentGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    // Indexed by the "Find:" option, so the order must match the table in TangentQuestionKind. An
    // index outside the array falls back to m_directions.
    static const char* const sentences[] = {
        "For each problem, find the derivative of the function at the given value.",
        "For each problem, find the slope of the function at the given value.",
        "For each problem, find the points where the tangent line to the function is horizontal.",
        "For each problem, find the points where the tangent line to the function is horizontal.  Indicate if no "
        "horizontal tangent line exists.",
        "For each problem, find the equation of the line tangent to the function at the given point.  Your answer "
        "should be in slope-intercept form.",
        "For each problem, find the equation of the line normal to the function at the given point.  If the normal "
        "line is a vertical line, indicate so.  Otherwise, your answer should be in slope-intecept form."};
    const int32_t find = o.Int(FindField);
    CString directions = find >= 0 && find < 6 ? CString(sentences[find]) : m_directions;
    // The extra sentence is added only while the plane on the question is empty. Once the curve is
    // printed there, it is left out.
    if (o.Int(BlankGraphField) && !o.Int(FunctionGraphField))
        directions += BlankGraphSentence();
    return ApplyDirections(directions, TitleText());
}

// ---------------------------------------------------------------- the function

bool MDifferentiationPowerRuleTangentGenerator::BuildFunction(MExpression& f)
{
    const int r = R();
    // Some builders take x through a pointer. They get this copy, so m_x stays out of their reach.
    MExpression x = m_x;
    switch (m_family) {
    case CubicFamily:
        // One in five cubics of the "some have no solution" kind comes from a separate builder.
        // Its result is simplified and sorted by degree here, before it is shown.
        if (m_kind == HorizontalSomeKind && PercentChance(20)) {
            const bool built = RandomCubicFunction(m_x, -3, 3, f, 4);
            f.Simplify(MSimplifyMode::Divided);
            f.SortTermsByDegree();
            return built;
        }
        return RandomPolynomialOfDegree(3, m_x, f, 0, 0, 0);
    case RationalFamily: {
        MExpression p(RandomNonzeroInXValueRange());
        MExpression unused(0);
        // True for every kind but HorizontalAllKind, so the derivative, slope and line kinds share
        // the wider choice of rational forms.
        const bool some = m_kind != HorizontalAllKind;
        if (PercentChance(some ? 75 : 67)) {
            const int k = 5 + (some ? PickRandomEnabledKind5(1, 1, 0, 0, 1) : PickRandomEnabledKind5(0, 1, 0, 0, 1));
            RandomRationalFunction(k, &x, &p, &unused, &f);
            return f.IsValid();
        }
        MExpression denominator;
        if (some) {
            const int q = RandomInt(2, 4);
            // The denominator is q(x + k) multiplied out, so its zero is the integer -k. With q =
            // 3 and k = -2 the function is x²/(3x - 6), undefined at x = 2 and with horizontal
            // tangents at x = 0 and x = 4.
            denominator = MExpression(q) * m_x + Simplified(MExpression(q) * MExpression(RandomInt(-2, 2, true)));
        } else {
            // The constant is never 0, so x² does not cancel against the denominator and x²/(qx +
            // c) keeps its horizontal tangents at x = 0 and x = -2c/q. With q = 2 and c = 3 these
            // are 0 and -3.
            denominator = MExpression(RandomInt(2, 5)) * m_x + MExpression(RandomInt(-4, 4, true));
        }
        f = (m_x ^ MExpression(2)) / denominator;
        if (PercentChance(50))
            f = -f;
        return true;
    }
    case RationalExponentFamily:
    case BuiltRationalExponentFamily: {
        // From here on the family is the built one, which the line kinds of NextWrongChoice test
        // for. Both labels lead here, so a second pass with the changed family works too.
        m_family = BuiltRationalExponentFamily;
        if (PercentChance(33)) {
            const int p = RandomInt(-r, r, true);
            // The constant is a positive multiple of p, so the root is real at x = 0 and the
            // radicand vanishes at an integer. With p = -2 and a second factor of 1, g is 2 and
            // sqrt(-2x + 2) is real for x up to 1.
            const MExpression g(std::abs(p * RandomInt(1 - r, r - 1, true)));
            f = (MExpression(p) * m_x + g) ^ (MExpression(1) / MExpression(2));
        } else {
            const int p = RandomInt(1, 2);
            // Here the constant may be negative, since a cube root accepts any sign. With p = 2
            // and a factor of -1 the base is 2x - 2, which vanishes at x = 1.
            const MExpression g =
                Simplified(MExpression(p) * MExpression(RandomInt(1 - r, r - 1, true)), MSimplifyMode::Shortest);
            const MExpression exponent =
                PercentChance(50) ? MExpression(2) / MExpression(3) : MExpression(1) / MExpression(3);
            f = (MExpression(p) * m_x + g) ^ exponent;
        }
        if (PercentChance(50))
            f = -f;
        return true;
    }
    case TrigonometricFamily: {
        // The builder delivers the points of horizontal tangency along with the function. The list
        // is emptied first, so that points of a rejected draw do not remain.
        m_points.RemoveAll();
        MExpression unused;
        const bool built = TrigFunctionForTangents(m_kind == HorizontalAllKind ? 3 : 0, &x, &f, &m_points, &unused);
        f.SetDisplayOption(AngleRadians);
        return built;
    }
    case ExponentialFamily:
    case LogarithmFamily: {
        const int e = RandomInt(1 - r, r - 1);
        const int s = PercentChance(50) ? 1 : -1;
        // Kept for ChoosePoint and NextWrongChoice, which draw x near this value. For the
        // exponential it is the zero of the exponent: s = -1 and e = 2 give -x - 2, which vanishes
        // at -2.
        m_w = MExpression(-e);
        const bool logarithm = PercentChance(50);
        // The logarithm gets a constant that is never negative, so its argument at x = 0 is not
        // negative either. The exponential has no such limit and keeps the sign.
        const MExpression g(logarithm ? std::abs(s * e) : s * e);
        MExpression inner = MExpression(s) * m_x;
        // A zero constant is left out, so the inner part reads x and not x + 0.
        if (g.IsNotEqual(MExpression(0)))
            inner = inner + g;
        inner.Simplify(MSimplifyMode::Normalize);
        MExpression base(2);
        WrapInOuterFunction(logarithm ? 12 : 13, 1, 1, &inner, &base);
        f = inner;
        // The "lnExp" option is drawn as ExponentialFamily, and the coin toss above decides which
        // of the two it really is. The final family goes into the signature.
        m_family = logarithm ? LogarithmFamily : ExponentialFamily;
        if (PercentChance(50))
            f = -f;
        return true;
    }
    default:
        return RandomPolynomialOfDegree(2, m_x, f, 0, 0, 0);
    }
}

// ---------------------------------------------------------------- the point

bool MDifferentiationPowerRuleTangentGenerator::ValuesAt(const MExpression& p, MExpression& m, MExpression& y,
                                                         MExpression& b, bool forLine) const
{
    const bool trig = m_family == TrigonometricFamily;
    // This mode is for the slope and the value. The intercept is simplified in Standard mode for
    // every family.
    const MSimplifyMode polynomialMode =
        m_family == QuadraticFamily || m_family == CubicFamily || m_family == ExponentialFamily
            ? MSimplifyMode::Shortest
            : MSimplifyMode::Standard;
    // The trigonometric family replaces x inside a copy and marks the result as radians before
    // simplifying. The others use the one-variable substitution.
    auto at = [&](const MExpression& e, MSimplifyMode mode) {
        MExpression v;
        if (trig) {
            v = e;
            v.ReplaceSubexpression(m_x, p);
            v.SetDisplayOption(AngleRadians);
        } else {
            e.SubstituteSoleVariable(v, p);
        }
        v.Simplify(mode);
        return v;
    };
    m = at(m_derivative, polynomialMode);
    y = at(m_f, polynomialMode);
    double mv = 0, yv = 0;
    // Points outside the domain or at a pole end here, since the slope and the value must both be
    // real numbers. The output arguments may already be changed when false is returned.
    if (!tangent_generator::RealNumberOf(m, mv) || !tangent_generator::RealNumberOf(y, yv))
        return false;
    // A root in the slope would carry over into the line, so such points are refused for the
    // rational, rational exponent and trigonometric families. For sqrt(-2x + 2), x = 0 gives slope
    // -1/sqrt(2) and is refused, while x = -1 gives -1/2 and passes.
    if (forLine && m.ContainsRoot() && m_family != QuadraticFamily && m_family != CubicFamily
        && m_family != ExponentialFamily && m_family != LogarithmFamily)
        return false;
    // The intercept of the tangent line through (p, y). For sqrt(-2x + 2) at x = -1 it is 2 -
    // (-1/2)(-1) = 3/2.
    b = y - m * p;
    if (trig)
        b.SetDisplayOption(AngleRadians);
    b.Simplify(MSimplifyMode::Standard);
    return true;
}

bool MDifferentiationPowerRuleTangentGenerator::ChoosePoint()
{
    const bool forLine = m_kind == TangentLineKind || m_kind == NormalLineKind;
    const int r = R();
    // The number of tries is limited, because a function may have no fitting point in the range.
    for (int draw = 0; draw < RedrawBound(); ++draw) {
        MExpression p;
        switch (m_family) {
        case TrigonometricFamily:
            if (!RandomMultipleOfPiInRange(Simplified(-Pi()),
                                           Pi(), p))
                return false;
            break;
        case ExponentialFamily:
        case LogarithmFamily:
            // The offset is 1 or 2 to either side and never 0, so an exponential is not asked at
            // the zero of its exponent.
            p = Simplified(m_w + MExpression(RandomInt(-2, 2, true)));
            break;
        default:
            p = MExpression(RandomInt(-r, r));
            break;
        }
        MExpression m, y, b;
        if (!ValuesAt(p, m, y, b, forLine))
            continue;
        // Keeps answers small and the point within reach of the graph. For x² - 4, x = 3 gives 5
        // and passes, while x = 4 gives 12 and is drawn again.
        double yv = 0;
        if (!tangent_generator::RealNumberOf(y, yv) || std::fabs(yv) > tangent_generator::kValueBound)
            continue;
        // The members change only once a point has passed all tests, so a failed search leaves
        // them as they were.
        m_a = p;
        m_m = m;
        m_y = y;
        m_b = b;
        return true;
    }
    WarnExhausted("the point");
    return false;
}

// ---------------------------------------------------------------- rows

MMathList MDifferentiationPowerRuleTangentGenerator::KindRow(const MExpression& p, const MExpression& m,
                                                            const MExpression& y, const MExpression& b,
                                                            MExpression* line, bool* vertical) const
{
    if (vertical)
        *vertical = false;
    switch (m_kind) {
    case DerivativeAtValue: {
        MMathList row;
        // The row takes the point p only as a label for the slope m. NextWrongChoice relies on the
        // same split when it pairs a foreign slope with the asked point.
        AppendDerivativeEquation(DerivativeAtPoint, m_functionNotation ? 1 : 0, m_letter, m_x, m, p, &row);
        return row;
    }
    case SlopeAtValue:
        return MMathList(MMathObject(m));
    case TangentLineKind: {
        const MExpression l = tangent_generator::Line(m, b, m_x);
        if (line)
            *line = l;
        return tangent_generator::YEquals(l);
    }
    default: {
        // A slope of 0 has no negative reciprocal, so the normal is the vertical line x = p. The
        // line argument is left untouched here, and the vertical flag tells the caller so.
        if (m.IsEqual(MExpression(0))) {
            if (vertical)
                *vertical = true;
            MMathList row{MMathObject(VerticalNormalText())};
            row.Add(MMathObject(m_x));
            row.Add(MMathObject(" = "));
            row.Add(MMathObject(p));
            return row;
        }
        // The normal has slope -1/m and its own intercept, so the argument b serves only the
        // tangent line. For x² at x = 1, m = 2 and y = 1 give slope -1/2 and intercept 3/2.
        const MExpression n = Simplified(MExpression(-1) / m, MSimplifyMode::Shortest);
        MExpression c = y - n * p;
        if (m_family == TrigonometricFamily)
            c.SetDisplayOption(AngleRadians);
        c.Simplify(MSimplifyMode::Shortest);
        const MExpression l = tangent_generator::Line(n, c, m_x);
        if (line)
            *line = l;
        return tangent_generator::YEquals(l);
    }
    }
}

MMathList MDifferentiationPowerRuleTangentGenerator::PointsRow(const MMathList& points) const
{
    MMathList row;
    for (int i = 0; i < points.GetCount(); ++i) {
        const MMathObject* item = points.GetAt(i);
        // Anything but an ordered pair is skipped, and the separator depends on what the row
        // already holds, so skipped items leave no stray comma.
        if (!item || item->GetType() != tangent_generator::kPairType)
            continue;
        if (row.GetCount() > 0)
            row.Add(MMathObject(", "));
        row.Add(*item);
    }
    // No pair at all means that no horizontal tangent was found, and the row says so in words.
    if (row.GetCount() == 0)
        row.Add(MMathObject(NoHorizontalTangentText()));
    return row;
}

// ---------------------------------------------------------------- the question

bool MDifferentiationPowerRuleTangentGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    const MTopicRecord& o = Options();
    m_functionNotation = DrawFunctionNotation(o.Int(NotationField));
    PickVariableAndFunctionLetters(m_functionNotation, o.Int(VaryLettersField), &m_x, &m_letter);
    m_kind = TangentQuestionKind(o.Int(FindField));
    // The eight slots match the offsets of the Family values from 8010. Slots 2 and 3 are unused
    // and stay 0, so the rational option in slot 4 gives 8014 and "lnExp" in slot 7 gives 8017.
    const int32_t drawn = QuadraticFamily
                          + PickRandomEnabledKind8(o.Int(QuadraticField), o.Int(CubicField), 0, 0, o.Int(RationalField),
                                                   o.Int(RationalExponentField), o.Int(TrigonometricField),
                                                   o.Int(LnExpField));
    const bool horizontal = m_kind == HorizontalSomeKind || m_kind == HorizontalAllKind;
    // Line, vertical flag and points are cleared, so the accessors and the graphs cannot show
    // those of an earlier question.
    m_vertical = false;
    m_line = MExpression();
    m_points.RemoveAll();

    bool sound = false;
    MExpression f;
    for (int draw = 0; draw < RedrawBound() && !sound; ++draw) {
        // BuildFunction may change the family, so each draw starts again from the one that was
        // picked.
        m_family = drawn;
        sound = BuildFunction(f) && f.IsValid();
        if (!sound || !horizontal)
            continue;
        // f(0) must be a number within the bound; a function with no value at 0 is drawn again.
        MExpression at0;
        if (m_family == TrigonometricFamily) {
            at0 = f;
            at0.ReplaceSubexpression(m_x, MExpression(0));
            at0.SetDisplayOption(AngleRadians);
        } else {
            f.SubstituteSoleVariable(at0, MExpression(0));
        }
        at0.Simplify(MSimplifyMode::Shortest);
        double v = 0;
        // With the other kinds ChoosePoint checks the value. The horizontal kinds choose no point,
        // so f(0) stands in: x²/(3x - 6) gives 0 and passes, while ln(x) has no value there and is
        // drawn again.
        sound = tangent_generator::RealNumberOf(at0, v) && std::fabs(v) <= tangent_generator::kValueBound;
    }
    if (!sound)
        WarnExhausted("the function");

    // The question prints the function as it was built. The simplified form is used for the
    // derivative, the graphs and the signature.
    const MExpression shown = f;
    f.Simplify(MSimplifyMode::Divided);
    if (m_family == TrigonometricFamily)
        f.SetDisplayOption(AngleRadians);
    m_f = f;
    m_derivative = f;
    // Differentiate stands first in the condition, so it runs even when the function was not sound
    // and m_derivative is processed either way.
    sound = m_derivative.Differentiate(m_x.SoleVariable(), 0) != 0 && sound;
    m_derivative.Simplify(MSimplifyMode::Standard);
    if (m_family == TrigonometricFamily)
        m_derivative.SetDisplayOption(AngleRadians);

    MMathList row = FunctionDefinitionRow(m_functionNotation, m_letter, m_x, shown);
    if (horizontal) {
        m_a = MExpression(0);
        if (m_family == TrigonometricFamily) {
            // A periodic function can have endlessly many horizontal tangents, so the question
            // states the interval from -pi to pi. The points were already supplied by
            // BuildFunction.
            row.Add(MMathObject(";  ["));
            row.Add(MMathObject(Simplified(-Pi())));
            row.Add(MMathObject(", "));
            row.Add(MMathObject(Pi()));
            row.Add(MMathObject("]"));
        } else {
            // The last argument is 0 for the true points. NextWrongChoice passes its counter there
            // instead.
            PointsAtSolutions(&m_f, &m_derivative, &m_points, 0);
        }
        draft.answer = PointsRow(m_points);
    } else {
        // The point is searched only for a sound function, and the search must come before
        // KindRow, which reads the members it sets.
        sound = sound && ChoosePoint();
        draft.answer = KindRow(m_a, m_m, m_y, m_b, &m_line, &m_vertical);
        row.Add(MMathObject("  at "));
        if (m_kind == DerivativeAtValue || m_kind == SlopeAtValue) {
            row.Add(MMathObject(m_x));
            row.Add(MMathObject(" = "));
            row.Add(MMathObject(m_a));
        } else {
            row.Add(MMathObject(MOrderedPair(m_a, m_y)));
        }
    }
    MVerticalList rows;
    rows.AddRow(row);
    draft.question = MMathList(MMathObject(rows));
    if (o.Int(BlankGraphField) && sound)
        AttachTangentGraphs(question);

    // Function, family and kind together identify the question.
    draft.signature[0] = m_f.HashCode();
    draft.signature[1] = m_family;
    draft.signature[2] = m_kind;
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    draft.firstCounter = tangent_generator::kFirstCandidate;
    return sound;
}

void MDifferentiationPowerRuleTangentGenerator::AttachTangentGraphs(MExpQuestion& question)
{
    const MTopicRecord& o = Options();
    const bool horizontal = m_kind == HorizontalSomeKind || m_kind == HorizontalAllKind;
    const bool trig = m_family == TrigonometricFamily;
    // Only points the question chose are read: horizontal tangents need neither a nor f(a).
    int x0 = 0, y0 = 0;
    if (!horizontal) {
        double av = 0, yv = 0;
        // The cast cuts toward zero to get whole window limits. A point at 3pi/4, about 2.36,
        // gives x0 = 2 and a trigonometric window from -2 to 6.
        if (tangent_generator::RealNumberOf(m_a, av))
            x0 = int(av);
        if (tangent_generator::RealNumberOf(m_y, yv))
            y0 = int(yv);
    }
    int window[4] = {-8, 8, -8, 8};
    if (trig) {
        // Without a point the window runs from -4 to 4, which holds the whole interval from -pi to
        // pi.
        window[0] = horizontal ? -4 : x0 - 4;
        window[1] = horizontal ? 4 : x0 + 4;
        window[2] = -4;
        window[3] = 4;
    } else if (!horizontal) {
        window[0] = x0 - 8;
        window[1] = x0 + 8;
        // A cubic keeps the y range of -8 to 8, which holds the point because ChoosePoint limits
        // its value to 7 either way. The other families here are centred on the point.
        if (m_family != CubicFamily) {
            window[2] = y0 - 8;
            window[3] = y0 + 8;
        }
    }
    // Plane and overlay use the same window and size, so that what is drawn on the overlay lines
    // up with the plane. Only the plane gets axes.
    auto makeGraph = [&](bool withAxes) {
        auto* graph = new MGeometryGraph(CString());
        graph->SetXAxisName(CString(m_x.SoleVariable()));
        graph->SetYAxisName(YAxisName(m_functionNotation, m_letter, m_x));
        graph->SetWindow(window[0], window[1], window[2], window[3], 2880.0, 2880.0);
        if (withAxes)
            graph->BuildAxes(true, true, true, true, trig ? 3 : 1, 1, false);
        return graph;
    };
    MGeometryGraph* plane = makeGraph(true);
    MGeometryGraph* overlay = makeGraph(false);
    const bool curveOnQuestion = o.Int(FunctionGraphField) != 0;
    // The curve is drawn once, on the question's plane if the option asks for it, otherwise on the
    // answer overlay. The last argument is true for whatever goes on the overlay.
    DrawFunctionCurve(curveOnQuestion ? *plane : *overlay, m_f, !curveOnQuestion);
    if (m_kind == NormalLineKind && m_vertical) {
        // x = a: the constant drawn as x in terms of y.
        overlay->GraphFunction(m_a, kAnswerColour, kAnswerMarkColour, 0, 1, 1, 1, 0.01, nullptr);
    } else if (m_kind == TangentLineKind || m_kind == NormalLineKind) {
        MExpression line = m_line;
        if (trig)
            line.SetDisplayOption(AngleRadians);
        DrawFunctionCurve(*overlay, line, true);
    }
    // Both graphs were created with new and are handed to the question here. This method does not
    // delete them.
    question.SetShape(plane);
    question.SetAnswerShape(overlay);
    question.SetShapeAlwaysShown(true);
    question.SetAnswerTextWithShape(true);
}

bool MDifferentiationPowerRuleTangentGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    const int r = R();
    candidate.RemoveAll();
    if (m_kind == HorizontalSomeKind || m_kind == HorizontalAllKind) {
        MMathList points;
        // On the first counter a family other than the trigonometric one leaves the list empty, so
        // PointsRow turns it into the sentence that no horizontal tangent exists.
        if (m_family == TrigonometricFamily)
            TrigDistractorsForTangents(&points);
        else if (counter != tangent_generator::kFirstCandidate)
            PointsAtSolutions(&m_f, &m_derivative, &points, counter);
        candidate = PointsRow(points);
    } else {
        // Another point of the function, drawn by family whatever the kind.
        MExpression p, m, y, b;
        bool found = false;
        for (int draw = 0; draw < RedrawBound() && !found; ++draw) {
            switch (m_family) {
            case TrigonometricFamily:
                // Multiples of pi/4 from 0 to 2pi, so a draw of 3 gives 3pi/4.
                p = Simplified(MExpression(RandomInt(0, 8)) * Pi() / MExpression(4),
                               MSimplifyMode::Shortest);
                break;
            case ExponentialFamily:
            case LogarithmFamily:
                p = Simplified(m_w + MExpression(RandomInt(-2, 2, true)));
                break;
            default:
                // One step wider than the range used for the question itself, so with a range of 3
                // the points run from -4 to 4.
                p = MExpression(RandomInt(-r - 1, r + 1));
                break;
            }
            // False for forLine allows slopes with a root here, which ChoosePoint refuses for some
            // families.
            found = ValuesAt(p, m, y, b, false);
        }
        if (!found)
            return true;
        // Up to counter 320 the choices come mainly from other points of the function. Beyond
        // that, random small numbers replace them, which helps when the function has few different
        // slopes, as a linear derivative of small range does.
        const bool late = counter > 320;
        switch (m_kind) {
        case DerivativeAtValue:
            if (late)
                m = MExpression(RandomInt(-3, 3));
            // The row names the asked point m_a but carries the slope found at p, so it looks like
            // the answer with another value.
            AppendDerivativeEquation(DerivativeAtPoint, m_functionNotation ? 1 : 0, m_letter, m_x, m, m_a, &candidate);
            break;
        case SlopeAtValue:
            if (late)
                m = MExpression(RandomInt(-3, 3));
            candidate = MMathList(MMathObject(m));
            break;
        case TangentLineKind:
            if (m_family == BuiltRationalExponentFamily && PercentChance(50)) {
                // Gives the built rational exponent family lines with fractional slopes. Draws of
                // 3 and -2 give y = x/3 - 2.
                const MExpression l = MExpression(1) / MExpression(RandomInt(2, 5, true)) * m_x
                                      + MExpression(RandomInt(-3, 3, true));
                candidate = tangent_generator::YEquals(Simplified(l, MSimplifyMode::Normalize));
            } else if (late) {
                const MExpression l = MExpression(RandomInt(-3, 3, true)) * m_x + MExpression(RandomInt(-3, 3, true));
                candidate = tangent_generator::YEquals(Simplified(l, MSimplifyMode::Normalize));
            } else {
                // A real tangent of the same function, but at the point p. The null pointers keep
                // m_line and m_vertical of the question unchanged.
                candidate = KindRow(p, m, y, b, nullptr, nullptr);
            }
            break;
        default:
            // The normal line kind has no fractional variant: its random lines have whole,
            // non-zero slopes from -3 to 3, so they are never vertical or horizontal.
            if ((m_family == BuiltRationalExponentFamily && PercentChance(50)) || late) {
                const MExpression l = MExpression(RandomInt(-3, 3, true)) * m_x + MExpression(RandomInt(-3, 3, true));
                candidate = tangent_generator::YEquals(Simplified(l, MSimplifyMode::Normalize));
            } else {
                candidate = KindRow(p, m, y, b, nullptr, nullptr);
            }
            break;
        }
    }
    // In this span a plain integer from -10 to 10 replaces whatever was built above, for every
    // kind.
    if (counter >= 381 && counter <= 398) {
        candidate.RemoveAll();
        candidate.Add(MMathObject(MExpression(RandomInt(-10, 10))));
    }
    return true;
}
