// MLHopitalsGenerator: the problem templates of the four forms, one function per problem code.
#include "MLHopitalsGenerator.h"

#include "MTopicRecord.h"

#include "AnalysisItems.h"
#include "RationalFunctions.h"

#include "MTerm.h"
#include "RandomNumbers.h"

#include <cmath>

namespace lhopital_templates {

using E = MExpression;
using P = MLHopitalProblem;

E Simplified(E e, MSimplifyMode mode = MSimplifyMode::Standard)
{
    e.Simplify(mode);
    return e;
}

E Exp(const E& u)
{
    return E("e") ^ u;
}

#define LHOPITAL_UNARY(Name, Builder) \
    E Name(const E& u)                \
    {                                 \
        E r;                          \
        Builder(r, u);                \
        return r;                     \
    }
LHOPITAL_UNARY(SinOf, Sin)
LHOPITAL_UNARY(CosOf, Cos)
LHOPITAL_UNARY(TanOf, Tan)
LHOPITAL_UNARY(SecOf, Sec)
LHOPITAL_UNARY(CscOf, Csc)
LHOPITAL_UNARY(CotOf, Cot)
LHOPITAL_UNARY(LnOf, Ln)
LHOPITAL_UNARY(AbsOf, Abs)
#undef LHOPITAL_UNARY

E SqrtOf(const E& u)
{
    E r;
    Root(r, E(2), u);
    return r;
}

// |value| > 7, or no value: the bounded redraws of codes 0, 1 and 100 draw again.
bool TooLarge(const E& e)
{
    E copy(e);
    copy.SetDisplayOption(AngleRadians);
    double v = 0;
    return !copy.Evaluate(v, 0, 0) || !std::isfinite(v) || std::fabs(v) > 7.0;
}

// The factor k in front unless it is 1.
E TimesUnlessOne(const E& k, const E& u)
{
    return k.IsEqual(E(1)) ? u : k * u;
}

// What a ratio template reads besides the problem.
struct Draw
{
    E x;
    int bound;             // the frame's redraw bound
    bool mostProblems;     // "Most problems": the variants the rule cannot be applied to may be built
    int fixedCannotApply;  // a test's choice of the variant; -1: drawn

    // The test of a template that has a variant the rule cannot be applied to.
    bool CannotApply() const
    {
        if (!mostProblems)
            return false;
        if (fixedCannotApply >= 0)
            return fixedCannotApply == 1;
        return PercentChance(33);
    }
};

// ---------------------------------------------------------------- ratio: one application

// lim x→a of a rational function with a hole at a: (x - a)/((x - a)(x - b)) = ±1/(a - b) with k = b,
// or (x - a)(x - c)/(x - a) = ±(a - c) with |a - c| ≤ 7.
bool RemovableRational(P& p, const Draw& d)
{
    if (PercentChance(50)) {
        const int a = RandomInt(-5, 5, true);
        int b = RandomInt(-5, 5, true);
        for (int i = 0; i < d.bound && (b == a || std::abs(a - b) > 4); ++i)
            b = RandomInt(-5, 5, true);
        if (b == a || std::abs(a - b) > 4)
            return false;
        E pa(a), pb(b), xx(d.x);
        RandomRationalFunctionAtPoint(0, &xx, &pa, &pb, &p.f, 0, 0, &p.answer);
        p.point = pa;
        p.k = pb;
        return true;
    }
    bool fits = false;
    for (int i = 0; i < d.bound && !fits; ++i) {
        E pa(RandomInt(-5, 5, true)), pb(0), xx(d.x);
        RandomRationalFunctionAtPoint(3, &xx, &pa, &pb, &p.f, 0, 0, &p.answer);
        p.point = pa;
        fits = !TooLarge(p.answer);
    }
    return fits;
}

// lim x→a (x - a)/(√(x + c) - k) = 2k with c = k² - a (√x when c = 0), or upside down = 1/(2k), both
// at most 7; otherwise (code 500) lim x→k² (x - k²)/(√x - k) = |k| + k = 2k, or upside down 1/(|k| + k).
bool RootQuotient(P& p, const Draw& d)
{
    const E& x = d.x;
    const E one(1), two(2);
    const int a = RandomInt(1, 5);
    if (PercentChance(50)) {
        bool fits = false;
        for (int i = 0; i < d.bound && !fits; ++i) {
            const int k = RandomInt(1, 4);
            p.k = E(k);
            const E c = Simplified(E(k * k) - E(a));
            const E s = c.IsEqual(E(0)) ? SqrtOf(x) - p.k : SqrtOf(x + c) - p.k;
            p.answer = two * p.k;
            if (PercentChance(50)) {
                p.answer = one / (two * p.k);
                p.f = s / (x - E(a));
            } else {
                p.f = (x - E(a)) / s;
            }
            p.answer.Simplify(MSimplifyMode::Standard);
            fits = !TooLarge(p.answer);
        }
        p.point = E(a);
        return fits;
    }
    // The second form is signed apart and gets its own graph window.
    p.code = 500;
    p.k = E(a);
    p.point = Simplified(p.k ^ two);
    const E s = Simplified(SqrtOf(x) - p.k, MSimplifyMode::Signs);
    if (PercentChance(50)) {
        p.f = s / (x - p.point);
        p.answer = one / (AbsOf(p.k) + p.k);
    } else {
        p.f = (x - p.point) / s;
        p.answer = AbsOf(p.k) + p.k;
    }
    p.answer.Simplify(MSimplifyMode::Standard);
    return true;
}

// lim x→0 of four sub-variants, each = k/m: sin(kx)/(mx), CA: lim x→0⁺ cos(kx)/(mx) = +∞;
// sin(kx)/sin(mx) with m ≠ k, 1; tan(kx)/(mx), plotted as (sin(kx)/cos(kx))/(mx); (kx)/tan(mx).
bool TrigQuotient(P& p, const Draw& d)
{
    const E& x = d.x;
    p.trig = 1;
    p.subVariant = RandomInt(0, 3);
    // Only the first sub-variant has a variant the rule cannot be applied to.
    if (d.fixedCannotApply == 1)
        p.subVariant = 0;
    const int kk = RandomInt(1, 5);
    p.k = E(kk);
    int m = RandomInt(1, 5);
    const E& k = p.k;
    switch (p.subVariant) {
    case 0:
        if (d.CannotApply()) {
            p.cannotApply = 1;
            p.side = 1;
            p.f = CosOf(k * x) / (E(m) * x);
            p.answer = analysis::Infinity();
            return true;
        }
        p.f = SinOf(k * x) / (E(m) * x);
        break;
    case 1:
        for (int i = 0; i < d.bound && (m == kk || m == 1); ++i)
            m = RandomInt(1, 5);
        if (m == kk || m == 1)
            return false;
        p.f = SinOf(k * x) / SinOf(E(m) * x);
        break;
    case 2:
        p.f = TanOf(k * x) / (E(m) * x);
        p.plot = (SinOf(k * x) / CosOf(k * x)) / (E(m) * x);
        break;
    default:
        p.f = (k * x) / TanOf(E(m) * x);
        break;
    }
    p.answer = Simplified(k / E(m));
    return true;
}

// lim x→0 (e^(kx) - 1)/(mx) = k/m
bool ExpMinusOneOverLinear(P& p, const Draw& d)
{
    p.k = E(RandomInt(1, 5));
    const E m(RandomInt(1, 5));
    p.f = (Exp(p.k * d.x) - E(1)) / (m * d.x);
    p.answer = Simplified(p.k / m);
    return true;
}

// lim x→0 (e^(kx) - 1)/(m·x³) = +∞
bool ExpMinusOneOverCube(P& p, const Draw& d)
{
    p.k = E(RandomInt(1, 2));
    const E m(RandomInt(1, 5));
    p.f = (Exp(p.k * d.x) - E(1)) / (m * (d.x ^ E(3)));
    p.answer = analysis::Infinity();
    return true;
}

// lim x→1 (k·ln x)/(x - 1) = k; CA: (k·ln x)/x = 0
bool LogOverXMinusOne(P& p, const Draw& d)
{
    const E& x = d.x;
    p.point = E(1);
    p.k = E(RandomInt(1, 5));
    if (d.CannotApply()) {
        p.cannotApply = 1;
        p.f = (p.k * LnOf(x)) / x;
        p.answer = E(0);
    } else {
        p.f = (p.k * LnOf(x)) / (x - E(1));
        p.answer = p.k;
    }
    return true;
}

// lim x→1 k(x - 1)/ln x = k; CA: lim x→1⁺ (kx)/ln x = +∞
bool XMinusOneOverLog(P& p, const Draw& d)
{
    const E& x = d.x;
    p.point = E(1);
    if (d.CannotApply()) {
        p.cannotApply = 1;
        p.side = 1;
        p.k = E(RandomInt(1, 2));
        p.f = (p.k * x) / LnOf(x);
        p.answer = analysis::Infinity();
    } else {
        p.k = E(RandomInt(1, 5));
        p.f = (p.k * (x - E(1))) / LnOf(x);
        p.answer = p.k;
    }
    return true;
}

// lim x→0 (e^(kx) - 1)/sin(mx) = k/m; CA: lim x→0⁺ e^(kx)/sin(mx) = +∞
bool ExpMinusOneOverSine(P& p, const Draw& d)
{
    const E& x = d.x;
    p.trig = 1;
    if (d.CannotApply()) {
        p.cannotApply = 1;
        p.side = 1;
        p.k = E(RandomInt(1, 2));
        const E m(RandomInt(1, 2));
        p.f = Exp(p.k * x) / SinOf(m * x);
        p.answer = analysis::Infinity();
    } else {
        p.k = E(RandomInt(1, 5));
        const E m(RandomInt(1, 5));
        p.f = (Exp(p.k * x) - E(1)) / SinOf(m * x);
        p.answer = Simplified(p.k / m);
    }
    return true;
}

// lim x→±1 (k·ln x²)/(x² - 1) = k; CA: (k·ln x²)/x² = 0
bool LogSquareOverSquareMinusOne(P& p, const Draw& d)
{
    const E& x = d.x;
    const E one(1), two(2);
    p.point = PercentChance(50) ? one : E(-1);
    const bool ca = d.CannotApply();
    p.k = E(RandomInt(1, 5));
    if (ca) {
        p.cannotApply = 1;
        p.f = (p.k * LnOf(x ^ two)) / (x ^ two);
        p.answer = E(0);
    } else {
        p.f = (p.k * LnOf(x ^ two)) / ((x ^ two) - one);
        p.answer = p.k;
    }
    return true;
}

// lim x→±1 k(x² - 1)/ln x² = k; CA: lim x→1⁺ (kx²)/ln x² = +∞
bool SquareMinusOneOverLogSquare(P& p, const Draw& d)
{
    const E& x = d.x;
    const E one(1), two(2);
    if (d.CannotApply()) {
        p.cannotApply = 1;
        p.point = one;
        p.side = 1;
        p.k = E(RandomInt(1, 2));
        p.f = (p.k * (x ^ two)) / LnOf(x ^ two);
        p.answer = analysis::Infinity();
    } else {
        p.point = PercentChance(50) ? one : E(-1);
        p.k = E(RandomInt(1, 5));
        p.f = (p.k * ((x ^ two) - one)) / LnOf(x ^ two);
        p.answer = p.k;
    }
    return true;
}

// lim x→0 k(e^x - e^(-x))/x = 2k; CA: lim x→0⁺ k(e^x + e^(-x))/x = +∞
bool ExpDifferenceOverX(P& p, const Draw& d)
{
    const E& x = d.x;
    if (d.CannotApply()) {
        p.cannotApply = 1;
        p.side = 1;
        p.k = E(RandomInt(1, 2));
        p.f = TimesUnlessOne(p.k, Exp(x) + Exp(-x)) / x;
        p.answer = analysis::Infinity();
    } else {
        p.k = E(RandomInt(1, 3));
        p.f = TimesUnlessOne(p.k, Exp(x) - Exp(-x)) / x;
        p.answer = Simplified(E(2) * p.k);
    }
    return true;
}

// lim x→0 k(e^x - e^(-x))/sin(mx) = 2k/m; CA: lim x→0⁺ k(e^x + e^(-x))/sin(mx) = +∞
bool ExpDifferenceOverSine(P& p, const Draw& d)
{
    const E& x = d.x;
    const E one(1);
    p.trig = 1;
    const bool ca = d.CannotApply();
    p.k = E(ca ? RandomInt(1, 2) : RandomInt(1, 5));
    const E m(RandomInt(1, 2));
    const E below = m.IsEqual(one) ? SinOf(x) : SinOf(m * x);
    if (ca) {
        p.cannotApply = 1;
        p.side = 1;
        p.f = TimesUnlessOne(p.k, Exp(x) + Exp(-x)) / below;
        p.answer = analysis::Infinity();
    } else {
        p.f = TimesUnlessOne(p.k, Exp(x) - Exp(-x)) / below;
        p.answer = Simplified((E(2) * p.k) / m);
    }
    return true;
}

// lim x→0 kx/ln(x + 1) = k; CA: lim x→0⁺ kx/ln x = 0
bool XOverLogXPlusOne(P& p, const Draw& d)
{
    const E& x = d.x;
    if (d.CannotApply()) {
        p.cannotApply = 1;
        p.side = 1;
        p.k = E(RandomInt(1, 5));
        p.f = TimesUnlessOne(p.k, x) / LnOf(x);
        p.answer = E(0);
    } else {
        p.k = E(RandomInt(1, 5));
        p.f = TimesUnlessOne(p.k, x) / LnOf(x + E(1));
        p.answer = p.k;
    }
    return true;
}

// lim x→0⁺ k·ln(sin x)/ln(tan x) = k; CA: k·ln(cos x)/ln(tan x) = 0
bool LogSineOverLogTangent(P& p, const Draw& d)
{
    const E& x = d.x;
    p.trig = 1;
    p.side = 1;
    p.k = E(RandomInt(1, 5));
    if (d.CannotApply()) {
        p.cannotApply = 1;
        p.f = (p.k * LnOf(CosOf(x))) / LnOf(TanOf(x));
        p.answer = E(0);
    } else {
        p.f = (p.k * LnOf(SinOf(x))) / LnOf(TanOf(x));
        p.answer = p.k;
    }
    return true;
}

// lim x→0⁺ k·ln(tan x)/ln(sin x) = k; CA: k·ln(tan x)/ln(cos x) = +∞
bool LogTangentOverLogSine(P& p, const Draw& d)
{
    const E& x = d.x;
    p.trig = 1;
    p.side = 1;
    p.k = E(RandomInt(1, 5));
    if (d.CannotApply()) {
        p.cannotApply = 1;
        p.f = (p.k * LnOf(TanOf(x))) / LnOf(CosOf(x));
        p.answer = analysis::Infinity();
    } else {
        p.f = (p.k * LnOf(TanOf(x))) / LnOf(SinOf(x));
        p.answer = p.k;
    }
    return true;
}

// lim x→+∞ kx/ln x = +∞
bool LinearOverLog(P& p, const Draw& d)
{
    p.point = analysis::Infinity();
    p.k = E(RandomInt(1, 2));
    p.f = (p.k * d.x) / LnOf(d.x);
    p.answer = analysis::Infinity();
    return true;
}

// lim x→+∞ ln x/(kx) = 0
bool LogOverLinear(P& p, const Draw& d)
{
    p.point = analysis::Infinity();
    p.k = E(RandomInt(1, 2));
    p.f = LnOf(d.x) / (p.k * d.x);
    p.answer = E(0);
    return true;
}

// lim x→+∞ kx/e^(mx) = 0
bool LinearOverExp(P& p, const Draw& d)
{
    p.point = analysis::Infinity();
    p.k = E(RandomInt(1, 2));
    const E m(RandomInt(1, 2));
    p.f = (p.k * d.x) / Exp(m * d.x);
    p.answer = E(0);
    return true;
}

// lim x→+∞ e^(kx)/(mx) = +∞
bool ExpOverLinear(P& p, const Draw& d)
{
    p.point = analysis::Infinity();
    p.k = E(RandomInt(1, 2));
    const E m(RandomInt(1, 2));
    p.f = Exp(p.k * d.x) / (m * d.x);
    p.answer = analysis::Infinity();
    return true;
}

// ---------------------------------------------------------------- ratio: two applications

// lim x→0 (1 - cos kx)/(cos mx - 1) = -k²/m², or (p·x²)/(1 - cos mx) = 2p/m², with m ≠ k and the
// answer at most 7.
bool CosineQuotient(P& p, const Draw& d)
{
    const E& x = d.x;
    const E one(1), two(2);
    p.trig = 1;
    p.subVariant = RandomInt(0, 1);
    bool fits = false;
    for (int i = 0; i < d.bound && !fits; ++i) {
        const int k = RandomInt(1, 5);
        int m = RandomInt(1, 5);
        for (int j = 0; j < d.bound && m == k; ++j)
            m = RandomInt(1, 5);
        if (m == k)
            continue;
        const E pk = E(RandomInt(1, 5));
        p.k = E(k);
        const E mm(m);
        if (p.subVariant == 1) {
            p.f = (one - CosOf(p.k * x)) / (CosOf(mm * x) - one);
            p.answer = (-(p.k ^ two)) / (mm ^ two);
        } else {
            p.f = (pk * (x ^ two)) / (one - CosOf(mm * x));
            p.answer = (two * pk) / (mm ^ two);
        }
        p.answer.Simplify(MSimplifyMode::Standard);
        fits = !TooLarge(p.answer);
    }
    return fits;
}

// lim x→0 k(e^x - 1 - x)/x² = k/2; CA: k(e^x - x)/x² = +∞
bool ExpRemainderOverSquare(P& p, const Draw& d)
{
    const E& x = d.x;
    p.k = E(RandomInt(1, 4));
    // The chance is drawn before the option is read, with "All problems" too.
    const bool chance = d.fixedCannotApply >= 0 ? d.fixedCannotApply == 1 : PercentChance(33);
    if (d.mostProblems && chance) {
        p.cannotApply = 1;
        p.f = TimesUnlessOne(p.k, Exp(x) - x) / (x ^ E(2));
        p.answer = analysis::Infinity();
    } else {
        p.f = TimesUnlessOne(p.k, (Exp(x) - E(1)) - x) / (x ^ E(2));
        p.answer = Simplified(p.k / E(2));
    }
    return true;
}

// lim x→0 k(e^x - 1 - x)/(1 - cos x) = k; CA: k(e^x - x)/(1 - cos x) = +∞
bool ExpRemainderOverVersine(P& p, const Draw& d)
{
    const E& x = d.x;
    const E one(1);
    p.trig = 1;
    if (d.CannotApply()) {
        p.cannotApply = 1;
        p.k = E(RandomInt(1, 2));
        p.f = TimesUnlessOne(p.k, Exp(x) - x) / (one - CosOf(x));
        p.answer = analysis::Infinity();
    } else {
        p.k = E(RandomInt(1, 5));
        p.f = TimesUnlessOne(p.k, (Exp(x) - one) - x) / (one - CosOf(x));
        p.answer = p.k;
    }
    return true;
}

// lim x→0 kx²/(e^x - 1 - x) = 2k; CA: kx²/(e^x - x) = 0
bool SquareOverExpRemainder(P& p, const Draw& d)
{
    const E& x = d.x;
    const E two(2);
    if (d.CannotApply()) {
        p.cannotApply = 1;
        p.k = E(RandomInt(1, 3));
        p.f = TimesUnlessOne(p.k, x ^ two) / (Exp(x) - x);
        p.answer = E(0);
    } else {
        p.k = E(RandomInt(1, 3));
        p.f = TimesUnlessOne(p.k, x ^ two) / ((Exp(x) - E(1)) - x);
        p.answer = Simplified(two * p.k);
    }
    return true;
}

// lim x→+∞ kx²/e^(mx) = 0
bool SquareOverExp(P& p, const Draw& d)
{
    p.point = analysis::Infinity();
    p.k = E(RandomInt(1, 2));
    const E m(RandomInt(1, 2));
    p.f = (p.k * (d.x ^ E(2))) / Exp(m * d.x);
    p.answer = E(0);
    return true;
}

// lim x→+∞ e^(kx)/(m·x²) = +∞
bool ExpOverSquare(P& p, const Draw& d)
{
    p.point = analysis::Infinity();
    p.k = E(RandomInt(1, 2));
    const E m(RandomInt(1, 2));
    p.f = Exp(p.k * d.x) / (m * (d.x ^ E(2)));
    p.answer = analysis::Infinity();
    return true;
}

// lim x→+∞ ln((x + c)^k)/ln(x^m) = k/m
bool LogShiftedPowerOverLogPower(P& p, const Draw& d)
{
    p.point = analysis::Infinity();
    p.k = E(RandomInt(2, 5));
    const E m(RandomInt(2, 5));
    const E c(RandomInt(1, 5));
    p.f = LnOf((d.x + c) ^ p.k) / LnOf(d.x ^ m);
    p.answer = Simplified(p.k / m);
    return true;
}

// lim x→+∞ ln(x^k)/ln((x + c)^m) = k/m
bool LogPowerOverLogShiftedPower(P& p, const Draw& d)
{
    p.point = analysis::Infinity();
    p.k = E(RandomInt(2, 5));
    const E m(RandomInt(2, 5));
    const E c(RandomInt(1, 5));
    p.f = LnOf(d.x ^ p.k) / LnOf((d.x + c) ^ m);
    p.answer = Simplified(p.k / m);
    return true;
}

// ---------------------------------------------------------------- product 0·∞ (k drawn by the caller)

// lim x→+∞ (kx)·sin(1/x) = k
void TimesSineOfReciprocal(P& p, const E& x)
{
    p.point = analysis::Infinity();
    p.f = (p.k * x) * SinOf(E(1) / x);
    p.answer = p.k;
    p.trig = 1;
}

// lim x→0 (kx)·cot x = k, plotted as (kx)/tan x
void TimesCotangent(P& p, const E& x)
{
    p.f = (p.k * x) * CotOf(x);
    p.plot = (p.k * x) / TanOf(x);
    p.answer = p.k;
    p.trig = 1;
}

// lim x→+∞ (kx)·e^(-x) = 0
void LinearTimesDecay(P& p, const E& x)
{
    p.point = analysis::Infinity();
    p.f = (p.k * x) * Exp(-x);
    p.answer = E(0);
}

// lim x→0⁺ (kx)·ln x = 0
void LinearTimesLog(P& p, const E& x)
{
    p.side = 1;
    p.f = (p.k * x) * LnOf(x);
    p.answer = E(0);
}

// lim x→0⁺ (kx²)·ln x = 0
void SquareTimesLog(P& p, const E& x)
{
    p.side = 1;
    p.f = (p.k * (x ^ E(2))) * LnOf(x);
    p.answer = E(0);
}

// lim x→0⁺ (kx)·ln(1/x) = 0
void LinearTimesLogOfReciprocal(P& p, const E& x)
{
    p.side = 1;
    p.f = (p.k * x) * LnOf(E(1) / x);
    p.answer = E(0);
}

// lim x→+∞ (kx²)·e^(-x) = 0
void SquareTimesDecay(P& p, const E& x)
{
    p.point = analysis::Infinity();
    p.f = (p.k * (x ^ E(2))) * Exp(-x);
    p.answer = E(0);
}

// lim x→0⁺ (k·sin x)·ln x = 0
void SineTimesLog(P& p, const E& x)
{
    p.side = 1;
    p.f = (p.k * SinOf(x)) * LnOf(x);
    p.answer = E(0);
    p.trig = 1;
}

// lim x→0⁺ (k·tan x)·ln x = 0
void TangentTimesLog(P& p, const E& x)
{
    p.side = 1;
    p.f = (p.k * TanOf(x)) * LnOf(x);
    p.answer = E(0);
    p.trig = 1;
}

// ---------------------------------------------------------------- difference ∞ - ∞ (k drawn by the caller)

// lim x→π/2 k·sec x - k·tan x = 0 (sec x - tan x when k = 1)
void SecantMinusTangent(P& p, const E& x)
{
    const E& k = p.k;
    p.point = Simplified(E(MTerm(1, 1, 1)) / E(2));  // π/2
    p.f = k.IsEqual(E(1)) ? SecOf(x) - TanOf(x) : (k * SecOf(x)) - (k * TanOf(x));
    p.answer = E(0);
    p.trig = 1;
}

// lim x→0 k·csc x - k·cot x = 0 (csc x - cot x when k = 1)
void CosecantMinusCotangent(P& p, const E& x)
{
    const E& k = p.k;
    p.f = k.IsEqual(E(1)) ? CscOf(x) - CotOf(x) : (k * CscOf(x)) - (k * CotOf(x));
    p.answer = E(0);
    p.trig = 1;
}

// lim x→+∞ kx²/(x - 1) - kx²/(x + 1) = 2k
void QuotientsOfSquare(P& p, const E& x)
{
    const E& k = p.k;
    const E one(1), two(2);
    p.point = analysis::Infinity();
    p.f = ((k * (x ^ two)) / (x - one)) - ((k * (x ^ two)) / (x + one));
    p.answer = Simplified(two * k);
}

// lim x→0 k/sin x - k/x = 0
void ReciprocalSineMinusReciprocal(P& p, const E& x)
{
    p.f = (p.k / SinOf(x)) - (p.k / x);
    p.answer = E(0);
    p.trig = 1;
}

// lim x→0 k/x - k/(e^x - 1) = k/2
void ReciprocalMinusReciprocalExp(P& p, const E& x)
{
    p.f = (p.k / x) - (p.k / (Exp(x) - E(1)));
    p.answer = Simplified(p.k / E(2));
}

// lim x→1 k/(x - 1) - k/ln x = -k/2
void ReciprocalMinusReciprocalLog(P& p, const E& x)
{
    const E one(1);
    p.point = one;
    p.f = (p.k / (x - one)) - (p.k / LnOf(x));
    p.answer = Simplified((-p.k) / E(2));
}

// ---------------------------------------------------------------- power 0^0, ∞^0, 1^∞ (k drawn by the caller)

// lim x→0⁺ k·x^x = k
void XToTheX(P& p, const E& x)
{
    p.side = 1;
    p.f = p.k * (x ^ x);
    p.answer = p.k;
}

// lim x→+∞ k·x^(1/x) = k
void XToTheReciprocal(P& p, const E& x)
{
    p.point = analysis::Infinity();
    p.f = p.k * (x ^ (E(1) / x));
    p.answer = p.k;
}

// lim x→0⁺ k·(tan x)^(sin x) = k
void TangentToTheSine(P& p, const E& x)
{
    p.side = 1;
    p.f = p.k * (TanOf(x) ^ SinOf(x));
    p.answer = p.k;
    p.trig = 1;
}

// lim x→0⁺ k·x^(2x) = k
void XToTheTwoX(P& p, const E& x)
{
    p.side = 1;
    p.f = p.k * (x ^ (E(2) * x));
    p.answer = p.k;
}

// lim x→0 (kx + 1)^(1/x) = e^k
void CompoundInterest(P& p, const E& x)
{
    const E one(1);
    p.f = ((p.k * x) + one) ^ (one / x);
    p.answer = Simplified(E("e") ^ p.k);
}

// lim x→0⁺ k·(sin x)^(tan x) = k
void SineToTheTangent(P& p, const E& x)
{
    p.side = 1;
    p.f = p.k * (SinOf(x) ^ TanOf(x));
    p.answer = p.k;
    p.trig = 1;
}

// lim x→0⁺ k·(sin x)^x = k
void SineToTheX(P& p, const E& x)
{
    p.side = 1;
    p.f = p.k * (SinOf(x) ^ x);
    p.answer = p.k;
    p.trig = 1;
}

// lim x→0⁺ k·x^(sin x) = k
void XToTheSine(P& p, const E& x)
{
    p.side = 1;
    p.f = p.k * (x ^ SinOf(x));
    p.answer = p.k;
    p.trig = 1;
}

// lim x→0⁺ k·x^(tan x) = k
void XToTheTangent(P& p, const E& x)
{
    p.side = 1;
    p.f = p.k * (x ^ TanOf(x));
    p.answer = p.k;
    p.trig = 1;
}

// lim x→0⁺ k·(tan x)^x = k
void TangentToTheX(P& p, const E& x)
{
    p.side = 1;
    p.f = p.k * (TanOf(x) ^ x);
    p.answer = p.k;
    p.trig = 1;
}

// ---------------------------------------------------------------- the catalogues

// A ratio template draws its own numbers; false when a bounded redraw ran out.
struct RatioCase
{
    int code;
    bool (*build)(P& p, const Draw& d);
};

const RatioCase kRatioCases[] = {
    {0, RemovableRational},
    {1, RootQuotient},
    {2, TrigQuotient},
    {3, ExpMinusOneOverLinear},
    {4, ExpMinusOneOverCube},
    {5, LogOverXMinusOne},
    {6, XMinusOneOverLog},
    {7, ExpMinusOneOverSine},
    {8, LogSquareOverSquareMinusOne},
    {9, SquareMinusOneOverLogSquare},
    {10, ExpDifferenceOverX},
    {11, ExpDifferenceOverSine},
    {12, XOverLogXPlusOne},
    {13, LogSineOverLogTangent},
    {14, LogTangentOverLogSine},
    {100, CosineQuotient},
    {101, ExpRemainderOverSquare},
    {102, ExpRemainderOverVersine},
    {103, SquareOverExpRemainder},
    {200, LinearOverLog},
    {201, LogOverLinear},
    {202, LinearOverExp},
    {203, ExpOverLinear},
    {300, SquareOverExp},
    {301, ExpOverSquare},
    {302, LogShiftedPowerOverLogPower},
    {303, LogPowerOverLogShiftedPower},
};

// The product, difference and power templates: k from 1 to kHigh is their only draw, made before.
struct FormCase
{
    int code;
    int kHigh;
    void (*build)(P& p, const E& x);
};

const FormCase kFormCases[] = {
    {1000, 5, TimesSineOfReciprocal},
    {1001, 5, TimesCotangent},
    {1002, 5, LinearTimesDecay},
    {1003, 5, LinearTimesLog},
    {1004, 5, SquareTimesLog},
    {1005, 5, LinearTimesLogOfReciprocal},
    {1100, 5, SquareTimesDecay},
    {1101, 5, SineTimesLog},
    {1102, 5, TangentTimesLog},
    {2000, 5, SecantMinusTangent},
    {2001, 5, CosecantMinusCotangent},
    {2002, 3, QuotientsOfSquare},
    {2100, 5, ReciprocalSineMinusReciprocal},
    {2101, 5, ReciprocalMinusReciprocalExp},
    {2102, 5, ReciprocalMinusReciprocalLog},
    {3000, 5, XToTheX},
    {3001, 5, XToTheReciprocal},
    {3002, 5, TangentToTheSine},
    {3003, 5, XToTheTwoX},
    {3004, 2, CompoundInterest},
    {3005, 5, SineToTheTangent},
    {3100, 5, SineToTheX},
    {3101, 5, XToTheSine},
    {3102, 5, XToTheTangent},
    {3103, 5, TangentToTheX},
};

template <class Case, size_t N>
const Case* Find(const Case (&cases)[N], int code)
{
    for (const Case& c : cases) {
        if (c.code == code)
            return &c;
    }
    return nullptr;
}

} // namespace lhopital_templates

int MLHopitalsGenerator::CoefficientHigh(int code)
{
    const lhopital_templates::FormCase* c = lhopital_templates::Find(lhopital_templates::kFormCases, code);
    return c ? c->kHigh : 5;
}

bool MLHopitalsGenerator::BuildProblem(MLHopitalProblem& p) const
{
    using namespace lhopital_templates;
    if (p.code < 1000) {
        const RatioCase* c = Find(kRatioCases, p.code);
        // A code no form draws (a damaged fixed code): the first ratio template.
        if (!c) {
            p.code = 3;
            c = Find(kRatioCases, p.code);
        }
        const Draw d{m_variable, RedrawBound(), Options().Int(CanBeAppliedField) != 0, m_fixedCannotApply};
        return c->build(p, d);
    }
    const FormCase* c = Find(kFormCases, p.code);
    // Any code above the forms' ranges (only a fixed code can be one): the last power template.
    if (!c) {
        p.code = 3103;
        c = Find(kFormCases, p.code);
    }
    p.k = E(RandomInt(1, c->kHigh));
    c->build(p, m_variable);
    return true;
}
