// MLimitsAtHolesGenerator: the option fields and the question body.
#include "MLimitsAtHolesGenerator.h"

#include "LimitsValues.h"
#include "MLimitsAtHolesOptions.h"
#include "MTopicFieldTable.h"

#include "PiecewiseBuilders.h"
#include "RandomKindPickers.h"
#include "RationalFunctions.h"

#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MTerm.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <QtCore/QCoreApplication>

#include <cmath>
#include <optional>

// Builds calculus questions that ask for a two-sided limit at a point where direct substitution
// fails or gives the wrong value. MakeBody picks one enabled kind and hands over to that kind's
// question method, which fills the point, the shown function and the answer in the shared
// MLimitsWork, choosing coefficients so that the limit is known in closed form. SetWindow then
// derives the graph window from the point and the answer, so it has to run after them. The kind
// number, form, plot expression and piecewise function stay in members, where the window, wrong
// answer, drawing and rebuild steps read them until the next MakeBody call resets them.
IMPLEMENT_SERIAL(MLimitsAtHolesGenerator, CObject, 1)

namespace limits_at_holes {

using G = MLimitsAtHolesGenerator;

// Fields are added in the order of the Field enum, because the rest of the class reads options by
// those numbers. A field inserted here needs its enum entry at the same position, or later options
// would be read from the wrong slot.
MTopicFieldTable MakeHolesFields()
{
    const std::vector<CString> ranges = MLimitsGenerator::UsualRanges();
    MTopicFieldTable t{"MLimitsAtHolesGenerator", 2, {}, {}, {}};
    MLimitsGenerator::AddTypeAndLetterFields(t);
    MLimitsGenerator::AddRangeFields(t, ranges);
    t.Add(TopicFlag("allowSimilarTrig", "IDC_CHECK_MORE_TRIG", 0));
    MLimitsGenerator::AddGraphFields(t, "IDC_CHECK_FUNCTION2");
    t.Add(TopicFlag("piecewiseFunctions", "IDC_CHECK_PIECEWISE", 0));
    t.Add(TopicFlag("rationalFunctions", "IDC_CHECK_QUOTIENT_FACTOR", 1));
    t.Add(TopicFlag("radicalQuotients", "IDC_CHECK_QUOTIENT_RATIONALIZE", 0));
    t.Add(TopicFlag("complexFractions", "IDC_CHECK_QUOTIENT_MULTIPLY", 0));
    t.Add(TopicFlag("trigBeginner", "IDC_CHECK_TRIG_EASY", 0));
    t.Add(TopicFlag("trigHard", "IDC_CHECK_TRIG_MEDIUM", 0));
    t.Add(TopicFlag("trigVeryHard", "IDC_CHECK_TRIG_HARD", 0));
    // The record order differs from the memory order: FunctionGraphField sits between
    // BlankGraphField and PiecewiseFunctionsField in the enum but comes last here.
    t.recordOrder = {G::QuestionTypeField,       G::VaryLettersField,        G::XValueRangeField,
                     G::IncludeFractionsField,   G::AllowSimilarTrigField,   G::BlankGraphField,
                     G::PiecewiseFunctionsField, G::RationalFunctionsField,  G::RadicalQuotientsField,
                     G::ComplexFractionsField,   G::TrigBeginnerField,       G::TrigHardField,
                     G::TrigVeryHardField,       G::FunctionGraphField};
    // Relies on the enum being contiguous, with QuestionTypeField first and TrigVeryHardField
    // last. A field numbered after TrigVeryHardField would be left out of the exchange unless this
    // bound moves too.
    for (int field = G::QuestionTypeField; field <= G::TrigVeryHardField; ++field)
        t.exchangeOrder.push_back(field);
    return t;
}

using LimitsValues::NumberOf;
using LimitsValues::Pi;
using LimitsValues::Simplified;
using LimitsValues::Truncated;

// n·x, written x for n = 1.
MExpression TimesX(int n, const MExpression& x)
{
    return n == 1 ? x : MExpression(n) * x;
}

// Turns the library's out-parameter call into a value, so the question methods can nest
// trigonometric terms inside larger expressions. CosOf and TanOf do the same.
MExpression SinOf(const MExpression& u)
{
    MExpression r;
    Sin(r, u);
    return r;
}

MExpression CosOf(const MExpression& u)
{
    MExpression r;
    Cos(r, u);
    return r;
}

MExpression TanOf(const MExpression& u)
{
    MExpression r;
    Tan(r, u);
    return r;
}

} // namespace limits_at_holes

// The table is built on the first call and shared by all generators afterwards. Being static, the
// method can be used in the constructor's initializer list, before the object's own members exist.
const MTopicFieldTable& MLimitsAtHolesGenerator::Fields()
{
    static const MTopicFieldTable table = limits_at_holes::MakeHolesFields();
    return table;
}

const char* MLimitsAtHolesGenerator::Title()
{
    return "Limits - At Removable Discontinuities";
}

// The initial member values are placeholders: MakeBody overwrites the kind, form and fraction flag
// before it draws anything.
MLimitsAtHolesGenerator::MLimitsAtHolesGenerator()
    : MLimitsGenerator(Fields(), Title(), 617)
    , m_kindNumber(KindPiecewise)
    , m_form(0)
    , m_fractionFlag(0)
    , m_equalScales(true)
{
    AttachTopicOptions(new MLimitsAtHolesOptions(MainWindowForDialogs()));
}

// The random draw is made only when fractions are allowed. Halving does not guarantee a fraction:
// 7 becomes 7/2, but 4 becomes 2 after simplification.
MExpression MLimitsAtHolesGenerator::MaybeHalved(int point) const
{
    MExpression a(point);
    if (Options().Int(IncludeFractionsField) && PercentChance(80))
        a = limits_at_holes::Simplified(a / MExpression(2));
    return a;
}

// An answer without a numeric value counts as out of bound, so callers redraw it just like one
// that is too large.
bool MLimitsAtHolesGenerator::WithinBound(const MExpression& answer)
{
    const std::optional<double> v = limits_at_holes::NumberOf(answer);
    return v && std::fabs(*v) <= 7.0;
}

// On false the work may be partly filled and must not be used. The redraw loops have already
// warned by then, so a failed question method is passed on without another warning.
bool MLimitsAtHolesGenerator::MakeBody(MLimitsWork& work)
{
    const MTopicRecord& o = Options();
    const int kind = PickRandomEnabledKind7(o.Int(PiecewiseFunctionsField), o.Int(RationalFunctionsField),
                                            o.Int(RadicalQuotientsField), o.Int(ComplexFractionsField),
                                            o.Int(TrigBeginnerField), o.Int(TrigHardField), o.Int(TrigVeryHardField));
    // The question methods may replace m_kindNumber with a special number (12 or 13), while the
    // local kind keeps the family that was picked.
    m_kindNumber = kind;
    m_form = 0;
    m_fractionFlag = 0;
    // Zero means "no separate plot form". Without this reset, DrawCurve would go on drawing the
    // tangent substitute of an earlier question.
    m_plot = MExpression(0);
    m_piecewise.RemoveAll();

    bool sound = true;
    switch (kind) {
    case KindPiecewise:
        sound = PiecewiseQuestion(work);
        break;
    case KindRational:
        sound = RationalQuestion(work);
        break;
    case KindRadical:
        sound = RadicalQuestion(work);
        break;
    case KindComplexFraction:
        sound = ComplexFractionQuestion(work);
        break;
    case KindTrigBeginner:
        TrigBeginnerQuestion(work);
        break;
    case KindTrigHard:
        sound = TrigHardQuestion(work);
        break;
    // Handles KindTrigVeryHard, the one remaining kind.
    default:
        sound = TrigVeryHardQuestion(work);
        break;
    }
    if (!sound)
        return false;

    // Tests the local kind and not m_kindNumber: KindRadicalAtSquare (12) and
    // KindComplexFractionOverX (13) lie above KindTrigBeginner and would wrongly pass as
    // trigonometric.
    const bool trig = kind >= KindTrigBeginner;
    if (trig) {
        work.function.SetDisplayOption(AngleRadians);
        if (!m_plot.EqualsInteger(0))
            m_plot.SetDisplayOption(AngleRadians);
    }
    if (!SetWindow(work)) {
        WarnExhausted("the graph window's centre");
        return false;
    }

    MExpression limit;
    Limit(limit, work.x, work.point, work.function, 0);
    work.row = MMathList(MMathObject(limit));
    // The limit shows just the function's name applied to x for this kind, so the definition is
    // appended to the row as a comma, the name, an equals sign and the table of pieces.
    if (kind == KindPiecewise) {
        work.row.Add(MMathObject(", "));
        work.row.Add(MMathObject(work.function));
        work.row.Add(MMathObject(" = "));
        MMathList table;
        m_piecewise.ToMathList(table);
        work.row.Append(table);
    }
    if (trig && !o.Int(AllowSimilarTrigField)) {
        // One question per trigonometric form, whatever its coefficients.
        work.signature[0] = kind;
        work.signature[1] = m_form;
    } else {
        // Here the coefficients count: two questions differ when the limit expression, the answer
        // or the fraction's orientation differs.
        work.signature[0] = limit.HashCode();
        work.signature[1] = work.answer.HashCode();
        work.signature[2] = m_fractionFlag;
    }
    return true;
}

// The shown function is a bare call such as f(x), and the real definition lives in m_piecewise.
// The answer is therefore taken from the pieces beside the point and not from the value at it,
// which is what makes the point a moved one.
bool MLimitsAtHolesGenerator::PiecewiseQuestion(MLimitsWork& work)
{
    work.point = MaybeHalved(RandomInXValueRange());
    MExpression x = work.x, a = work.point;
    // The builder takes non-const pointers, so it gets local copies and the work's own variable
    // and point stay as they are.
    PiecewiseHoleFunction(&x, &a, &m_piecewise, 0);
    EvaluationAt(work.function, MExpression(work.letter), work.x);
    m_piecewise.ValueAtSide(work.answer, work.point, work.x, 0);
    return work.answer.IsValid();
}

// Half of the questions use a second special point b next to the limit point a; the other half use
// one point and redraw until the answer is within the bound. The builder supplies both function
// and answer.
bool MLimitsAtHolesGenerator::RationalQuestion(MLimitsWork& work)
{
    MExpression x = work.x;
    if (PercentChance(50)) {
        work.point = MaybeHalved(RandomNonzeroInXValueRange());
        const double a = limits_at_holes::NumberOf(work.point).value_or(0);
        for (int tries = 0; tries < RedrawBound(); ++tries) {
            const int b = RandomNonzeroInXValueRange();
            // Keeps b different from a and at most 4 away. For a = 3, b may be -1 to 7 except 0
            // and 3, as far as the x range reaches. The tolerance is there because a may be a half
            // and is compared as a double.
            if (std::fabs(b - a) < 1e-9 || std::fabs(a - b) > 4)
                continue;
            MExpression pa = work.point, pb(b);
            RandomRationalFunctionAtPoint(0, &x, &pa, &pb, &work.function, 0, 0, &work.answer);
            return true;
        }
        WarnExhausted("the second point of the rational function");
        return false;
    }
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        work.point = MaybeHalved(RandomNonzeroInXValueRange());
        MExpression pa = work.point, unused(0);
        RandomRationalFunctionAtPoint(3, &x, &pa, &unused, &work.function, 0, 0, &work.answer);
        if (WithinBound(work.answer))
            return true;
    }
    WarnExhausted("the rational function");
    return false;
}

// Both forms rest on (√u - k)(√u + k) = u - k²: the factor that vanishes cancels and leaves √u + k
// or its reciprocal. The positive draw for a also keeps the radicand positive on both sides of the
// point, so the limit is two-sided.
bool MLimitsAtHolesGenerator::RadicalQuestion(MLimitsWork& work)
{
    const MExpression& x = work.x;
    const MExpression a = MaybeHalved(RandomPositiveInXValueRange());
    if (PercentChance(50)) {
        for (int tries = 0; tries < RedrawBound(); ++tries) {
            const MExpression q = limits_at_holes::Simplified(x - a, MSimplifyMode::Divided);
            const int k = RandomInt(1, 4);
            // Shifts the radicand so that the root equals k exactly at x = a, which makes both
            // parts of the quotient 0 there. For a = 3 and k = 2, s is 1, and (√(x + 1) - 2)/(x -
            // 3) tends to 1/4.
            const MExpression s = limits_at_holes::Simplified(MExpression(k * k) - a);
            MExpression root;
            Root(root, MExpression(2), s.EqualsInteger(0) ? x : limits_at_holes::Simplified(x + s, MSimplifyMode::Divided));
            const MExpression r = root - MExpression(k);
            MExpression answer(2 * k);
            if (PercentChance(50)) {
                answer = MExpression(1) / answer;
                work.function = r / q;
            } else {
                work.function = q / r;
            }
            work.answer = limits_at_holes::Simplified(answer);
            work.point = a;
            // Rejects the upright answer 2k for k = 4, which is 8; its reciprocal 1/8 passes.
            if (WithinBound(work.answer))
                return true;
        }
        WarnExhausted("the radical quotient");
        return false;
    }
    // The special kind number gives this form its own window in SetWindow and freely scaled axes
    // in CreateQuestion.
    m_kindNumber = KindRadicalAtSquare;
    work.point = limits_at_holes::Simplified(a ^ MExpression(2));
    const MExpression q = limits_at_holes::Simplified(x - work.point, MSimplifyMode::Divided);
    MExpression root;
    Root(root, MExpression(2), x);
    const MExpression r = limits_at_holes::Simplified(root - a, MSimplifyMode::Signs);
    MExpression size;
    Abs(size, a);
    // With a positive, size + a is 2a. For a = 3 the point is 9, and (√x - 3)/(x - 9) tends to
    // 1/6, while its reciprocal tends to 6.
    if (PercentChance(50)) {
        work.function = r / q;
        work.answer = limits_at_holes::Simplified(MExpression(1) / (size + a));
    } else {
        work.function = q / r;
        work.answer = limits_at_holes::Simplified(size + a);
    }
    return true;
}

// The inner fraction 1/(n + x) - 1/n equals -x/(n(n + x)). Divided by x it tends to -1/n² at 0; as
// a divisor of x it leaves -n(n + x), which tends to -n² at 0 and to 0 at -n. For n = 2 these
// limits are -1/4, -4 and 0.
bool MLimitsAtHolesGenerator::ComplexFractionQuestion(MLimitsWork& work)
{
    const MExpression& x = work.x;
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        // Both members are set again on each try, because a rejected draw may have left the other
        // orientation's values behind.
        m_kindNumber = KindComplexFraction;
        m_fractionFlag = 0;
        const int n = RandomNonzeroInXValueRange();
        const MExpression m = limits_at_holes::Simplified(MExpression(-1) / MExpression(n));
        const MExpression q = MExpression(1) / (MExpression(n) + x) + m;
        const MExpression& r = x;
        MExpression answer;
        if (PercentChance(50)) {
            work.point = MExpression(0);
            answer = MExpression(-1) / (MExpression(n) ^ MExpression(2));
            if (PercentChance(50)) {
                answer = MExpression(1) / answer;
                work.function = r / q;
                m_fractionFlag = 1;
            } else {
                work.function = q / r;
                m_kindNumber = KindComplexFractionOverX;
            }
        } else {
            work.point = MExpression(-n);
            answer = MExpression(0);
            work.function = r / q;
            m_fractionFlag = 1;
        }
        work.point = limits_at_holes::Simplified(work.point);
        work.answer = limits_at_holes::Simplified(answer);
        // Rejects -n² once |n| reaches 3, since 9 is beyond 7; the other two answers fit for any
        // nonzero n.
        if (WithinBound(work.answer))
            return true;
    }
    WarnExhausted("the complex fraction");
    return false;
}

// Form 0 is sin x / x with limit 1, form 1 is (1 - cos x)/x with limit 0. Each is written in one
// of three equivalent ways by cofunction identities, for example cos(3π/2 + x) = sin x, so the
// answer does not depend on the variant. Testing 33 % and then 50 % of the rest makes the three
// about equally likely.
void MLimitsAtHolesGenerator::TrigBeginnerQuestion(MLimitsWork& work)
{
    const MExpression& x = work.x;
    work.point = MExpression(0);
    m_form = RandomInt(0, 1);
    const MExpression halfPi = limits_at_holes::Pi() / MExpression(2);
    MExpression q;
    if (m_form == 0) {
        if (PercentChance(33))
            q = limits_at_holes::SinOf(x);
        else if (PercentChance(50))
            q = limits_at_holes::CosOf((MExpression(3) * limits_at_holes::Pi()) / MExpression(2) + x);
        else
            q = limits_at_holes::CosOf(halfPi - x);
        work.answer = MExpression(1);
    } else {
        if (PercentChance(33))
            q = MExpression(1) - limits_at_holes::CosOf(x);
        else if (PercentChance(50))
            q = MExpression(1) - limits_at_holes::SinOf(halfPi + x);
        else
            q = MExpression(1) - limits_at_holes::SinOf(halfPi - x);
        work.answer = MExpression(0);
    }
    work.function = q / x;
    work.answer = limits_at_holes::Simplified(work.answer);
}

// The limits follow from sin u / u and tan u / u tending to 1 and (1 - cos u)/u tending to 0.
// Apart from the squared sine, which has its own test, the answers are n/m or 0 and so at most 5,
// and no general bound check is needed.
bool MLimitsAtHolesGenerator::TrigHardQuestion(MLimitsWork& work)
{
    const MExpression& x = work.x;
    work.point = MExpression(0);
    m_form = RandomInt(0, 5);
    int n = RandomInt(1, 5);
    // Avoids n = m = 1, which would give the plain sin x / x of the beginner kind. The redraws in
    // forms 2 and 4 do not keep this rule; form 2 has a stricter one.
    int m = n == 1 ? RandomInt(2, 5) : RandomInt(1, 5);
    MExpression q, r, answer;
    switch (m_form) {
    case 0:
        q = limits_at_holes::SinOf(limits_at_holes::TimesX(n, x));
        r = limits_at_holes::TimesX(m, x);
        answer = MExpression(n) / MExpression(m);
        break;
    case 1:
        q = MExpression(1) - limits_at_holes::CosOf(limits_at_holes::TimesX(n, x));
        r = limits_at_holes::TimesX(m, x);
        answer = MExpression(0);
        break;
    case 2: {
        bool found = false;
        for (int tries = 0; tries < RedrawBound() && !found; ++tries) {
            m = RandomInt(1, 5);
            // Equal coefficients would make the quotient of sines the constant 1.
            found = m != n;
        }
        if (!found) {
            WarnExhausted("the second sine coefficient");
            return false;
        }
        q = limits_at_holes::SinOf(limits_at_holes::TimesX(n, x));
        r = limits_at_holes::SinOf(limits_at_holes::TimesX(m, x));
        answer = MExpression(n) / MExpression(m);
        break;
    }
    case 3:
        q = limits_at_holes::TanOf(limits_at_holes::TimesX(n, x));
        r = limits_at_holes::TimesX(m, x);
        answer = MExpression(n) / MExpression(m);
        // The tangent's own plot marks its poles; the quotient of sine and cosine draws the same curve.
        m_plot = (limits_at_holes::SinOf(limits_at_holes::TimesX(n, x)) / limits_at_holes::CosOf(limits_at_holes::TimesX(n, x))) / limits_at_holes::TimesX(m, x);
        break;
    case 4: {
        // The answer is n²/m, so this is the bound of 7 in whole numbers, without dividing. For n
        // = 5, m = 1 fails (25 > 7) and m = 4 passes (25 ≤ 28). A first draw that fits skips the
        // loop.
        bool found = n * n <= 7 * m;
        for (int tries = 0; tries < RedrawBound() && !found; ++tries) {
            n = RandomInt(1, 5);
            m = RandomInt(1, 5);
            found = n * n <= 7 * m;
        }
        if (!found) {
            WarnExhausted("the squared sine");
            return false;
        }
        q = limits_at_holes::SinOf(limits_at_holes::TimesX(n, x)) ^ MExpression(2);
        r = m == 1 ? (x ^ MExpression(2)) : MExpression(m) * (x ^ MExpression(2));
        answer = MExpression(n * n) / MExpression(m);
        break;
    }
    default:
        q = limits_at_holes::TimesX(n, x);
        r = limits_at_holes::TanOf(limits_at_holes::TimesX(m, x));
        answer = MExpression(n) / MExpression(m);
        break;
    }
    work.function = q / r;
    work.answer = m_form == 1 ? answer : limits_at_holes::Simplified(answer);
    return true;
}

// The form is drawn once, outside the loop, so a rejected answer changes the coefficients but not
// the form. Otherwise forms whose answers are often too large would turn up less often than the
// others.
bool MLimitsAtHolesGenerator::TrigVeryHardQuestion(MLimitsWork& work)
{
    const MExpression& x = work.x;
    work.point = MExpression(0);
    m_form = RandomInt(0, 3);
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        const int n = RandomInt(1, 5);
        int m = 0, l = 0;
        bool distinct = false;
        for (int k = 0; k < RedrawBound() && !distinct; ++k) {
            m = RandomInt(1, 5);
            l = RandomInt(1, 5);
            // Distinct coefficients keep the quotients from collapsing: n = m would make form 1
            // the constant -1 and form 3 zero throughout, and l equal to n or m would cancel a
            // sine in form 2.
            distinct = n != m && n != l && m != l;
        }
        if (!distinct)
            break;
        const int kCoefficient = RandomInt(1, 5);
        MExpression q, r, answer;
        switch (m_form) {
        case 0:
            q = kCoefficient == 1 ? (x ^ MExpression(2)) : MExpression(kCoefficient) * (x ^ MExpression(2));
            r = MExpression(1) - limits_at_holes::CosOf(limits_at_holes::TimesX(m, x));
            // Near 0, 1 - cos(mx) behaves like m²x²/2, which gives 2k/m² for the coefficient k.
            // With k = 5 and m = 3 the answer is 10/9; with k = 4 and m = 1 it is 8 and is
            // redrawn.
            answer = MExpression(2 * kCoefficient) / MExpression(m * m);
            break;
        case 1:
            q = MExpression(1) - limits_at_holes::CosOf(limits_at_holes::TimesX(n, x));
            r = limits_at_holes::CosOf(limits_at_holes::TimesX(m, x)) - MExpression(1);
            // The halves of n² and m² cancel and the reversed denominator gives the minus sign: n
            // = 2 and m = 3 give -4/9.
            answer = MExpression(-(n * n)) / MExpression(m * m);
            break;
        case 2:
            q = limits_at_holes::SinOf(limits_at_holes::TimesX(n, x)) * limits_at_holes::SinOf(limits_at_holes::TimesX(m, x));
            r = x * limits_at_holes::SinOf(limits_at_holes::TimesX(l, x));
            // One x of the numerator cancels against the bare x and the other against sin(lx),
            // leaving nm/l. For n = 2, m = 3 and l = 4 this is 3/2.
            answer = MExpression(n * m) / MExpression(l);
            break;
        default:
            q = limits_at_holes::CosOf(limits_at_holes::TimesX(n, x)) - limits_at_holes::CosOf(limits_at_holes::TimesX(m, x));
            r = x;
            answer = MExpression(0);
            break;
        }
        work.function = q / r;
        work.answer = m_form == 3 ? answer : limits_at_holes::Simplified(answer);
        if (WithinBound(work.answer))
            return true;
    }
    WarnExhausted("the trigonometric products");
    return false;
}

// The window holds left, right, bottom and top in whole units. The switch goes by m_kindNumber, so
// the special forms get their own treatment, and the plain rational, radical and complex fraction
// kinds share the default of 8 units around the point and the limit.
bool MLimitsAtHolesGenerator::SetWindow(MLimitsWork& work) const
{
    const std::optional<double> point = limits_at_holes::NumberOf(work.point);
    const std::optional<double> answer = limits_at_holes::NumberOf(work.answer);
    if (!point || !answer)
        return false;
    const int p = limits_at_holes::Truncated(*point);
    const int l = limits_at_holes::Truncated(*answer);
    const int h = limits_at_holes::Truncated(*answer / 2);
    int* w = work.window;
    work.xTickType = 1;
    switch (m_kindNumber) {
    case KindPiecewise: {
        MExpression c;
        m_piecewise.Evaluate(work.point, work.x, c);
        const std::optional<double> value = limits_at_holes::NumberOf(c);
        if (!value)
            return false;
        // Centres the height between the value at the point and the limit, so both can be seen. A
        // value of 5 and a limit of -1 give a middle of 2 and a window from -6 to 10.
        const int middle = limits_at_holes::Truncated((*value + *answer) / 2);
        w[0] = p - 8, w[1] = p + 8, w[2] = middle - 8, w[3] = middle + 8;
        break;
    }
    case KindTrigBeginner:
        w[0] = p - 8, w[1] = p + 8, w[2] = h - 8, w[3] = h + 8;
        work.xTickType = 3;
        break;
    case KindTrigHard:
    case KindTrigVeryHard:
        // Four units wide but sixteen tall, which is why CreateQuestion rebuilds these graphs.
        // Centring on half the answer keeps both the x-axis and the limit in view: for 5, h is 2
        // and the height runs from -6 to 10.
        w[0] = p - 2, w[1] = p + 2, w[2] = h - 8, w[3] = h + 8;
        work.xTickType = 3;
        break;
    case KindRadicalAtSquare:
        // Starts at 0 because √x has no real values to the left of it. The fallbacks to 1 prevent
        // an empty range when truncation gives 0, as with the point 1/4 or the limit 1/6.
        w[0] = 0, w[1] = p == 0 ? 1 : 2 * p, w[2] = 0, w[3] = l == 0 ? 1 : 2 * l;
        break;
    default:
        w[0] = p - 8, w[1] = p + 8, w[2] = l - 8, w[3] = l + 8;
        break;
    }
    return true;
}

// Has to agree with the signatures set in MakeBody and with the form ranges drawn in the
// trigonometric methods. A new form there needs a higher count here.
int MLimitsAtHolesGenerator::DistinctQuestionBound() const
{
    const MTopicRecord& o = Options();
    const bool beginner = o.Int(TrigBeginnerField) != 0;
    const bool hard = o.Int(TrigHardField) != 0;
    const bool veryHard = o.Int(TrigVeryHardField) != 0;
    // With no kind checked the picker gives the piecewise kind.
    if (o.Int(PiecewiseFunctionsField) || o.Int(RationalFunctionsField) || o.Int(RadicalQuotientsField)
        || o.Int(ComplexFractionsField) || !(beginner || hard || veryHard))
        return -1;
    // The flags count as 0 or 1, so all three kinds together give 2 + 6 + 4 = 12.
    if (!o.Int(AllowSimilarTrigField))
        return 2 * beginner + 6 * hard + 4 * veryHard;
    if (hard || veryHard)
        return -1;
    // Three disguises of each beginner form, in the variable's letter.
    return 6 * (o.Int(VaryLettersField) ? 5 : 1);
}

// The kind is read after the base class has made the question, since m_kindNumber describes the
// latest draw. Questions that are invalid, have no graph or are not an MExpQuestion are returned
// as the base class made them.
MQuestion* MLimitsAtHolesGenerator::CreateQuestion()
{
    MQuestion* question = MLimitsGenerator::CreateQuestion();
    const int kind = m_kindNumber;
    if (Options().Int(BlankGraphField) && LastGraph() && !question->IsInvalid()
        && (kind == KindTrigHard || kind == KindTrigVeryHard || kind == KindRadicalAtSquare)) {
        if (auto* q = dynamic_cast<MExpQuestion*>(question)) {
            RebuildGraphWithFreeScales(q);
            q->KeepAxisLabelsClear();
        }
    }
    return question;
}

void MLimitsAtHolesGenerator::RebuildGraphWithFreeScales(MExpQuestion* question)
{
    // These windows are far taller than wide (or the other way): equal units would squeeze the page.
    BuildGraph(question, LastWork(), false);
}

// Nothing here compares the candidate with the right answer, so the two can coincide, for instance
// when the beginner kind draws 1.
bool MLimitsAtHolesGenerator::WrongChoice(const MLimitsWork& work, int /*counter*/, MExpression& candidate)
{
    if (m_kindNumber == KindComplexFraction) {
        const int r = XValueRange();
        const int k = RandomInt(-r, r);
        // Imitates the shape of the real answers -n² and -1/n²: k = 3 can give 9, -9, 1/9 or -1/9.
        // The test for k = 0 prevents a division by zero.
        MExpression w = MExpression(k) ^ MExpression(2);
        if (PercentChance(50) && k != 0)
            w = MExpression(1) / w;
        if (PercentChance(50))
            w = -w;
        candidate = limits_at_holes::Simplified(w);
        return true;
    }
    if (m_kindNumber == KindTrigBeginner) {
        candidate = MExpression(RandomInt(-2, 3));
        return true;
    }
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        // Each try starts again from the answer, because the perturbation changes the candidate in
        // place and would otherwise build up over failed tries.
        candidate = work.answer;
        candidate.PerturbConstantsByPercent(50, 10, 100, 0);
        candidate.Simplify(MSimplifyMode::Standard);
        if (candidate.IsValid())
            return true;
    }
    WarnExhausted("the wrong answer");
    return false;
}

// A piecewise question is drawn from its pieces, since work.function holds just the name applied
// to x. Otherwise the base class draws the shown function, unless m_plot holds a substitute with
// the same values.
void MLimitsAtHolesGenerator::DrawCurve(const MLimitsWork& work, MGeometryGraph& graph, bool answerGraph)
{
    if (m_kindNumber == KindPiecewise) {
        m_piecewise.GraphOn(graph, answerGraph ? 0x0505F0 : 0xAA0000);
        return;
    }
    if (m_plot.EqualsInteger(0)) {
        MLimitsGenerator::DrawCurve(work, graph, answerGraph);
        return;
    }
    graph.GraphFunction(m_plot, answerGraph ? 0x0505F0 : 0xAA0000, answerGraph ? 0x0000FF : 0xFF0000, 1, 1, 1, 1,
                        0.01, nullptr);
}
