// MLimitsAtInfinityGenerator: the option fields and the question body.
#include "MLimitsAtInfinityGenerator.h"

#include "LimitsValues.h"
#include "MLimitsAtInfinityOptions.h"
#include "MTopicFieldTable.h"

#include "AnalysisItems.h"
#include "PolynomialBuilders.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"
#include "RationalFunctions.h"

#include "ExpressionValues.h"
#include "MMathObject.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>

// Makes questions about the behaviour of a function as its variable goes to plus or minus
// infinity. MakeBody draws a kind from the enabled flags and an end to approach, then one builder
// writes the function and the answer and may replace the end or move the graph centre. MakeBody
// finishes by writing the point, the window, the displayed limit and the signatures. WrongChoice
// depends on the kind left in m_kind, so it belongs after MakeBody for the same question. The
// field table is shared with the options dialog.
IMPLEMENT_SERIAL(MLimitsAtInfinityGenerator, CObject, 1)

namespace at_infinity {

using G = MLimitsAtInfinityGenerator;

// The flags are added in the order of the Field enumeration, because the options are read by those
// numbers. A flag inserted in the middle needs its enumerator at the same place.
MTopicFieldTable MakeFields()
{
    MTopicFieldTable t{"MLimitsAtInfinityGenerator", 2, {}, {}, {}};
    MLimitsGenerator::AddTypeAndLetterFields(t);
    // No range and no fractions: the limit point is an infinity, not a drawn number.
    MLimitsGenerator::AddGraphFields(t);
    t.Add(TopicFlag("rationalWithLimit", "IDC_CHECK_RATIONAL_L", 1));
    t.Add(TopicFlag("radicalQuotientWithLimit", "IDC_CHECK_QUOTIENT_L", 0));
    t.Add(TopicFlag("logExpWithLimit", "IDC_CHECK_LOGE_L", 0));
    t.Add(TopicFlag("trigWithLimit", "IDC_CHECK_TRIG_L", 0));
    t.Add(TopicFlag("polynomialToInfinity", "IDC_CHECK_POLY_I", 1));
    t.Add(TopicFlag("rationalToInfinity", "IDC_CHECK_RATIONAL_I", 1));
    t.Add(TopicFlag("logExpToInfinity", "IDC_CHECK_LOGE_I", 0));
    t.Add(TopicFlag("trigToInfinity", "IDC_CHECK_TRIG_I", 0));
    t.Add(TopicFlag("trigOscillating", "IDC_CHECK_TRIG_O", 0));
    // The record keeps the function graph last; the exchange takes it after the blank graph.
    t.recordOrder = t.MemoryOrderMoving(G::FunctionGraphField);
    return t;
}


MExpression E()
{
    // The base is the symbol e rather than a decimal, so powers and answers stay exact.
    return MExpression(CString("e"));
}

// f + m, with the term only when m is not 0.
MExpression PlusConstant(const MExpression& f, int m)
{
    return m != 0 ? f + MExpression(m) : f;
}

// k·e, written without a factor 1 or -1.
MExpression Times(int k, const MExpression& e)
{
    // The cases 1 and -1 give x and -x instead of 1x and -1x. A factor of 0 has no case of its own
    // and would leave a product with 0.
    if (k == 1)
        return e;
    if (k == -1)
        return -e;
    return MExpression(k) * e;
}

// e or -e.
MExpression Signed(bool negative, const MExpression& e)
{
    return negative ? -e : e;
}

bool IsPlusInfinity(const MExpression& e)
{
    return e.IsEqual(analysis::Infinity());
}

bool IsMinusInfinity(const MExpression& e)
{
    // True for an infinite value that is not plus infinity; a finite value gives false.
    return analysis::IsInfinite(e) && !IsPlusInfinity(e);
}

// The other end: -V for V, as infinity or minus infinity.
MExpression Opposite(const MExpression& v)
{
    // Meant for infinite values only: whatever is not plus infinity, even a finite number, comes
    // back as plus infinity.
    return IsPlusInfinity(v) ? analysis::MinusInfinity() : analysis::Infinity();
}

} // namespace at_infinity

const MTopicFieldTable& MLimitsAtInfinityGenerator::Fields()
{
    // Built on the first call and kept for the life of the program, so the generator and the
    // dialog can hold references to the same table.
    static const MTopicFieldTable table = at_infinity::MakeFields();
    return table;
}

const char* MLimitsAtInfinityGenerator::TitleText()
{
    return "Limits - At Infinity";
}

const char* MLimitsAtInfinityGenerator::Oscillates()
{
    // NoLimitText returns this string, so it is the wording this topic gives to an answer without
    // a limit.
    return "Does not exist.  Oscillates.";
}

// The starting kind only gives LastKind a defined value until the first MakeBody replaces it.
MLimitsAtInfinityGenerator::MLimitsAtInfinityGenerator()
    : MLimitsGenerator(Fields(), TitleText(), 619)
    , m_kind(KindRationalWithLimit)
{
    AttachTopicOptions(new MLimitsAtInfinityOptions(MainWindowForDialogs()));
}

bool MLimitsAtInfinityGenerator::MakeBody(MLimitsWork& work)
{
    const MTopicRecord& o = Options();
    // The picked position is cast straight to Kind, so the arguments must stay in the order of
    // that enumeration. The eighth flag, trigToInfinity, therefore gives position 7,
    // KindTrigOscillates, and the ninth gives KindTrigGrows.
    m_kind = Kind(PickRandomEnabledKind9(o.Int(RationalWithLimitField), o.Int(RadicalQuotientWithLimitField),
                                         o.Int(LogExpWithLimitField), o.Int(TrigWithLimitField),
                                         o.Int(PolynomialToInfinityField), o.Int(RationalToInfinityField),
                                         o.Int(LogExpToInfinityField), o.Int(TrigToInfinityField),
                                         o.Int(TrigOscillatingField)));
    // Drawn before the kind's builder runs. Polynomial, rational and trigonometric builders work
    // with this end, while most logarithmic and exponential forms replace it with the one end that
    // suits them.
    MExpression approach = PercentChance(50) ? analysis::Infinity() : analysis::MinusInfinity();
    // A builder that sets no centre leaves the window at -8 to 8 on that axis.
    double xCentre = 0.0, yCentre = 0.0;
    switch (m_kind) {
    case KindRationalWithLimit:
        RationalWithLimit(work, xCentre, yCentre);
        break;
    case KindRadicalQuotientWithLimit:
        // False means the redraw limit was reached; the question is given up before its point,
        // window or row is written.
        if (!RadicalQuotient(work, at_infinity::IsMinusInfinity(approach), xCentre))
            return false;
        break;
    case KindLogExpWithLimit:
        LogExpWithLimit(work, approach, yCentre);
        break;
    case KindTrigWithLimit:
        TrigWithLimit(work);
        break;
    case KindPolynomialToInfinity:
        Polynomial(work, at_infinity::IsMinusInfinity(approach));
        break;
    case KindRationalToInfinity:
        RationalToInfinity(work, approach);
        break;
    case KindLogExpToInfinity:
        LogExpToInfinity(work, approach, yCentre);
        break;
    case KindTrigOscillates:
        TrigOscillates(work);
        break;
    case KindTrigGrows:
        TrigGrows(work, approach);
        break;
    }
    // Must follow the switch, since the logarithmic and exponential builders may have changed the
    // approach value.
    work.point = approach;
    work.direction = 0;

    if (m_kind == KindTrigWithLimit || m_kind == KindTrigOscillates || m_kind == KindTrigGrows) {
        // Set even without a graph: the limits of sin(1/x) forms hold in radians only.
        work.function.SetDisplayOption(AngleRadians);
        work.xTickType = 3;
    } else {
        const int x0 = LimitsValues::Truncated(xCentre);
        const int y0 = LimitsValues::Truncated(yCentre);
        // The window is 16 units each way around the centre. A rational function centred at (2,
        // -3) gets x from -6 to 10 and y from -11 to 5.
        work.window[0] = x0 - 8;
        work.window[1] = x0 + 8;
        work.window[2] = y0 - 8;
        work.window[3] = y0 + 8;
        work.xTickType = 1;
    }

    MExpression limit;
    // Built only now because it needs the final approach value and the finished function. The same
    // expression is shown in the row and hashed for the signature.
    Limit(limit, work.x, approach, work.function, 0);
    work.row = MMathList(MMathObject(limit));
    work.signature[0] = limit.HashCode();
    work.signature[1] = work.answer.HashCode();
    return true;
}

// The chances 25, 33 and 50 apply to what is left after each test, so the four forms come up about
// equally: 25%, 24.75%, and 25.125% for each of the last two. The answer does not use the approach
// value, because these functions have the same limit at both ends.
void MLimitsAtInfinityGenerator::RationalWithLimit(MLimitsWork& work, double& xCentre, double& yCentre)
{
    MExpression scratch;
    MExpression none(0);
    if (PercentChance(25)) {
        const int b = RandomInt(-3, 3, true);
        const int a = RandomInt(-3, 3, true);
        MExpression pa(a), pb(b);
        RandomRationalFunctionAtPoint(7, &work.x, &pa, &pb, &work.function, 0, 0, &scratch);
        // Taken from the integer b, not from pb, whose address was passed to the builder.
        work.answer = MExpression(b);
        xCentre = a;
        yCentre = b;
    } else if (PercentChance(33)) {
        // This form centres the window only on the height b; a is passed on but xCentre stays 0.
        const int b = RandomInt(-3, 3, true);
        const int a = RandomInt(2, 3);
        MExpression pa(a), pb(b);
        RandomRationalFunctionAtPoint(8, &work.x, &pa, &pb, &work.function, 0, 0, &scratch);
        work.answer = MExpression(b);
        yCentre = b;
    } else if (PercentChance(50)) {
        // Drawn and not used, so the draws that follow stay as they were.
        (void)RandomInt(-3, 3, true);
        RandomRationalFunctionAtPoint(4, &work.x, &none, &none, &work.function, 0, 0, &scratch);
        work.answer = MExpression(0);
    } else {
        RandomRationalFunctionAtPoint(9, &work.x, &none, &none, &work.function, 0, 0, &scratch);
        work.answer = MExpression(0);
    }
}

// Two families share b and c, both from 1 to 4, which keeps the roots real and the denominators
// nonzero. About two times in three a square root is set against a linear term; otherwise the root
// covers a whole quotient.
bool MLimitsAtInfinityGenerator::RadicalQuotient(MLimitsWork& work, bool toMinus, double& xCentre)
{
    const MExpression& x = work.x;
    const int b = RandomInt(1, 4);
    const int c = RandomInt(1, 4);
    if (PercentChance(67)) {
        MExpression radicand;
        // The quadratic's first coefficient range is b to b, which fixes the leading term that the
        // answer below is worked out from.
        RandomQuadraticFunction(x, b, b, 1, 4, radicand, 1);
        const int a = RandomInt(-3, 3);
        const MExpression linear = Simplified(at_infinity::PlusConstant(MExpression(c) * x, a));
        MExpression root;
        Root(root, MExpression(2), radicand);
        MExpression sqrtB;
        Root(sqrtB, MExpression(2), MExpression(b));
        // For large x the root grows like sqrt(b)·|x| and the line like c·x. With b = 4 and c = 3
        // the first form tends to 2/3 at infinity and the reversed one to 3/2.
        if (PercentChance(50)) {
            work.function = root / linear;
            work.answer = sqrtB / MExpression(c);
        } else {
            work.function = linear / root;
            work.answer = MExpression(c) / sqrtB;
        }
        // At minus infinity |x| is -x, so the ratio changes sign: the 2/3 above becomes -2/3. The
        // root of a quotient in the other branch needs no such change, since the quotient tends to
        // b/c at both ends.
        if (toMinus)
            work.answer = -work.answer;
        // Integer division toward 0, as the window's centre.
        xCentre = -(a / c);
    } else {
        bool found = false;
        for (int tries = 0; tries < RedrawBound() && !found; ++tries) {
            MExpression quotient;
            RandomRationalFromPolynomials(23, x, b, c, quotient);
            const MExpression ratio = MExpression(b) / MExpression(c);
            const MExpression index(PercentChance(50) ? 2 : 3);
            Root(work.function, index, quotient);
            Root(work.answer, index, ratio);
            // A draw whose variable has vanished is a plain constant and makes no limit question,
            // so it is drawn again.
            found = work.function.CountVariables(true, true) != 0;
        }
        if (!found) {
            WarnExhausted("the root of a quotient");
            return false;
        }
    }
    work.answer.Simplify(MSimplifyMode::Standard);
    return true;
}

// Five forms, each with a chance of about 20%, pair a vanishing term with a constant m. The first
// four also set the approach value, because their varying term goes to 0 at one end only.
void MLimitsAtInfinityGenerator::LogExpWithLimit(MLimitsWork& work, MExpression& approach, double& yCentre)
{
    const MExpression& x = work.x;
    int m = 0;
    if (PercentChance(20)) {
        approach = analysis::Infinity();
        const int n = RandomInt(2, 4);
        m = RandomInt(-3, 3);
        // The exponential outgrows any power of x, so the ratio goes to 0 at plus infinity. At
        // minus infinity it would grow without bound.
        const MExpression ratio = (x ^ MExpression(n)) / (at_infinity::E() ^ x);
        work.function = at_infinity::PlusConstant(PercentChance(50) ? ratio : -ratio, m);
    } else if (PercentChance(25)) {
        // The logarithm needs positive x, so only plus infinity makes sense here.
        approach = analysis::Infinity();
        const int n = RandomInt(2, 4);
        m = RandomInt(-4, 4);
        MExpression log;
        Ln(log, x);
        const MExpression ratio = log / (x ^ MExpression(n));
        work.function = at_infinity::PlusConstant(PercentChance(50) ? ratio : -ratio, m);
    } else if (PercentChance(33)) {
        approach = analysis::MinusInfinity();
        const int k = RandomInt(1, 4);
        m = RandomInt(-4, 4);
        const MExpression power = at_infinity::E() ^ Simplified(MExpression(k) * x);
        work.function = at_infinity::PlusConstant(PercentChance(50) ? power : -power, m);
    } else if (PercentChance(50)) {
        approach = analysis::Infinity();
        const int k = RandomInt(1, 4);
        m = RandomInt(-4, 4);
        const MExpression power = at_infinity::E() ^ Simplified(MExpression(-k) * x);
        work.function = at_infinity::PlusConstant(PercentChance(50) ? power : -power, m);
    } else {
        const int k = RandomInt(-4, 4, true);
        // At either end 1/x goes to 0 and the power to 1, so the function tends to k and the drawn
        // approach value is kept. With k = -3 the answer is -3.
        work.function = at_infinity::Times(k, at_infinity::E() ^ (MExpression(1) / x));
        m = k;
    }
    // The varying part has gone to 0, or to k in the last form, so m alone is the limit. It is
    // also the height of the asymptote, which centres the window.
    work.answer = MExpression(m);
    yCentre = m;
}

// Three forms, about a third each, have the same limit m at both ends, so the approach value is
// not needed.
void MLimitsAtInfinityGenerator::TrigWithLimit(MLimitsWork& work)
{
    const MExpression& x = work.x;
    int m = 0;
    if (PercentChance(33)) {
        m = RandomInt(-4, 4);
        MExpression sine;
        Sin(sine, x);
        work.function = at_infinity::PlusConstant(sine / x, m);
    } else if (PercentChance(50)) {
        m = RandomInt(-4, 4, true);
        MExpression sine;
        Sin(sine, MExpression(1) / x);
        // With u = 1/x this is m·sin(u)/u as u goes to 0, so it tends to m. A factor of 0 would
        // reduce the function to 0.
        work.function = at_infinity::Times(m, x) * sine;
    } else {
        m = RandomInt(-4, 4);
        MExpression cosine;
        Cos(cosine, x);
        work.function = at_infinity::PlusConstant(cosine / x, m);
    }
    work.answer = MExpression(m);
}

void MLimitsAtInfinityGenerator::Polynomial(MLimitsWork& work, bool toMinus)
{
    // Each chance applies to the remainder, so degrees 2 to 5 are each picked about a quarter of
    // the time.
    const int degree = PercentChance(25) ? 2 : PercentChance(33) ? 3 : PercentChance(50) ? 4 : 5;
    RandomPolynomialOfDegree(degree, work.x, work.function, 1, 0, 0);
    // An odd power changes sign at minus infinity, an even one does not. This takes the drawn
    // polynomial to have a positive leading coefficient; negating it then flips the result. A
    // negated cubic at minus infinity therefore goes to plus infinity, a negated quartic to minus
    // infinity.
    bool negative = toMinus && degree % 2 == 1;
    if (PercentChance(50)) {
        work.function = -work.function;
        negative = !negative;
    }
    work.function.Simplify(MSimplifyMode::Divided);
    work.function.SortTermsByDegree();
    work.answer =
        Simplified(negative ? analysis::MinusInfinity() : analysis::Infinity(), MSimplifyMode::Signs);
}

// The numerator always has a higher degree than the denominator, and m and p are positive, so the
// sign follows from the leading powers alone.
void MLimitsAtInfinityGenerator::RationalToInfinity(MLimitsWork& work, const MExpression& approach)
{
    const MExpression& x = work.x;
    const int p = RandomInt(2, 4);
    // With q at 0 the fraction would reduce to a single power of x.
    const int q = RandomInt(-4, 4, true);
    const int m = RandomInt(1, 3);
    const MExpression quadratic = MExpression(p) * (x ^ MExpression(2)) + MExpression(q);
    if (PercentChance(33)) {
        // Behaves like (m/p)·x, so it goes to the same infinity as x. The cubic over the quadratic
        // does likewise.
        work.function = at_infinity::Times(m, x ^ MExpression(2)) / (MExpression(p) * x + MExpression(q));
        work.answer = approach;
    } else if (PercentChance(50)) {
        work.function = at_infinity::Times(m, x ^ MExpression(3)) / quadratic;
        work.answer = approach;
    } else {
        // Behaves like (m/p)·x², which is positive at both ends, so the answer ignores the
        // approach value.
        work.function = at_infinity::Times(m, x ^ MExpression(4)) / quadratic;
        work.answer = analysis::Infinity();
    }
    if (PercentChance(50)) {
        work.function = -work.function;
        // Negating the function swaps the infinity. A cubic form approached at minus infinity
        // changes its answer from minus to plus infinity.
        work.answer = at_infinity::Opposite(work.answer);
    }
    work.function.Simplify(MSimplifyMode::Standard);
}

// Each of the three forms grows to plus infinity at the end set beside it and would go to 0 at the
// other, which is why the drawn approach value is replaced.
void MLimitsAtInfinityGenerator::LogExpToInfinity(MLimitsWork& work, MExpression& approach, double& yCentre)
{
    const MExpression& x = work.x;
    int m = 0;
    MExpression f;
    if (PercentChance(33)) {
        approach = analysis::Infinity();
        const int n = RandomInt(2, 4);
        m = RandomInt(-4, 4);
        f = (at_infinity::E() ^ x) / (x ^ MExpression(n));
    } else if (PercentChance(50)) {
        approach = analysis::Infinity();
        const int k = RandomInt(1, 4);
        m = RandomInt(-5, 5);
        f = at_infinity::E() ^ Simplified(MExpression(k) * x);
    } else {
        approach = analysis::MinusInfinity();
        const int k = RandomInt(1, 4);
        m = RandomInt(-4, 4);
        f = at_infinity::E() ^ Simplified(MExpression(-k) * x);
    }
    const bool negative = !PercentChance(50);
    // Only f takes the sign; m shifts the curve and its window but cannot change an infinite
    // limit.
    work.function = at_infinity::PlusConstant(at_infinity::Signed(negative, f), m);
    work.answer = negative ? analysis::MinusInfinity() : analysis::Infinity();
    yCentre = m;
}

// Six forms with a chance of about one sixth each. The factor k must not be 0, or the sine forms
// would be constant or divide by 0.
void MLimitsAtInfinityGenerator::TrigOscillates(MLimitsWork& work)
{
    const MExpression& x = work.x;
    const int k = RandomInt(-3, 3, true);
    const MExpression kx = at_infinity::Times(k, x);
    MExpression f;
    if (PercentChance(17)) {
        Sin(f, x);
        f = at_infinity::Times(k, x) * f;
    } else if (PercentChance(20)) {
        Cos(f, x);
        f = at_infinity::Times(k, x) * f;
    } else if (PercentChance(25)) {
        Sin(f, kx);
    } else if (PercentChance(33)) {
        Cos(f, kx);
    } else if (PercentChance(50)) {
        Sin(f, kx);
        f = x / f;
    } else {
        Cos(f, kx);
        f = x / f;
    }
    work.function = f;
    // The same answer serves both ends, since the sine and cosine keep swinging whichever way x
    // goes.
    work.answer = LimitsValues::NoLimitValue();
}

// As 1/x goes to 0 the cosine goes to 1, so multiplying or dividing by it leaves the behaviour of
// m·x.
void MLimitsAtInfinityGenerator::TrigGrows(MLimitsWork& work, const MExpression& approach)
{
    const MExpression& x = work.x;
    MExpression cosine;
    Cos(cosine, MExpression(1) / x);
    // m is drawn again once the form is chosen.
    (void)RandomInt(1, 3);
    const bool product = PercentChance(50);
    const int m = RandomInt(1, 3);
    const bool negative = !PercentChance(50);
    const MExpression mx = at_infinity::Times(negative ? -m : m, x);
    work.function = product ? mx * cosine : mx / cosine;
    // The sign of the factor decides the end: -2x·cos(1/x) approached at minus infinity goes to
    // plus infinity.
    work.answer = negative ? at_infinity::Opposite(approach) : approach;
}

bool MLimitsAtInfinityGenerator::WrongChoice(const MLimitsWork& work, int counter, MExpression& candidate)
{
    const MExpression& answer = work.answer;
    // The oscillating kind is left out because having no limit is its right answer.
    if (counter == 1 && (m_kind == KindTrigWithLimit || m_kind == KindTrigGrows)) {
        candidate = LimitsValues::NoLimitValue();
        return true;
    }
    // Each infinity is offered only when it is not the answer. If it is, the call falls through to
    // the whole number at the end.
    if (counter == 2 && !at_infinity::IsPlusInfinity(answer)) {
        candidate = analysis::Infinity();
        return true;
    }
    if (counter == 3 && !at_infinity::IsMinusInfinity(answer)) {
        candidate = analysis::MinusInfinity();
        return true;
    }
    // Among these kinds only the radical quotients give finite answers that are not whole numbers,
    // such as 2/3. Those are perturbed, so the wrong choice keeps a similar form.
    if (answer.IsValid() && !analysis::IsInfinite(answer) && !answer.IsInteger()) {
        for (int tries = 0; tries < RedrawBound(); ++tries) {
            candidate = answer;
            candidate.PerturbConstantsByPercent(50, 10, 100, 0);
            candidate.Simplify(MSimplifyMode::Standard);
            if (candidate.IsValid())
                return true;
        }
        WarnExhausted("the perturbed answer");
        return false;
    }
    // Reached for whole-number answers, and for infinite or missing limits once the special
    // choices above do not apply.
    candidate = MExpression(RandomInt(-4, 4));
    return true;
}
