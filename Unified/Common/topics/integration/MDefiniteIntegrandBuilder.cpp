// MDefiniteIntegrandBuilder: the kinds' integrands, intervals and values, their fields and drawing.
#include "MDefiniteIntegrandBuilder.h"

#include "MIntegrationDefiniteGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicRecord.h"

#include "CriticalPoints.h"
#include "PiMultiples.h"
#include "PolynomialBuilders.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"
#include "RandomTerms.h"
#include "SplitPiecewise.h"

#include "ExpressionValues.h"
#include "MEvaluation.h"
#include "MGeometryGraph.h"
#include "MPiecewiseFunction.h"
#include "RandomNumbers.h"
#include "WholeNumberLogs.h"

#include <algorithm>
#include <cmath>

namespace definite_integrand_builder {

// Root writes its result through its first argument; this wrapper and the next return it instead,
// so the results can stand inside larger expressions.
MExpression SquareRootOf(const MExpression& e)
{
    MExpression root;
    Root(root, MExpression(2), e);
    return root;
}

MExpression AbsOf(const MExpression& e)
{
    MExpression r;
    Abs(r, e);
    return r;
}

// A value simplified (643), its logarithms of whole numbers gathered: ln|x| from 2 to 4 is ln 2, not
// ln 4 − ln 2.
MExpression& Tidied(MExpression& v)
{
    // Simplifies first and repeats it only when logarithms were gathered, since gathering leaves a
    // new expression to reduce.
    v.Simplify(MSimplifyMode::PositiveExponentsCombined);
    if (CombineWholeNumberLogs(v))
        v.Simplify(MSimplifyMode::PositiveExponentsCombined);
    // The reference is to the caller's own expression, changed in place. Bracket returns it by
    // value, so its local does not escape.
    return v;
}

// F from a to b, tidied.
MExpression Bracket(const MExpression& F, const MExpression& a, const MExpression& b)
{
    MExpression v;
    MEvaluation(F, a, b).ComputeValue(v);
    return Tidied(v);
}

// The letter is the variable of integration: the topic's own variable, or 'u' for the substitution
// kinds before u is replaced.
MExpression AntiderivativeOf(const MExpression& f, char letter)
{
    MExpression F;
    f.Antiderivative(letter, F);
    return F;
}

// Tests a single point, so callers ask once for each end of the interval.
bool Fits(const MExpression& f, const MExpression& at)
{
    return PointFitsWindow(f, at, 0);
}

// A piece that is a line: its second differences vanish.
bool IsLine(const MExpression& e, char letter)
{
    // Samples at -1, 0.5 and 2 lie 1.5 apart, and the slopes of the two steps are compared. For
    // x^2 the values 1, 0.25 and 4 give slopes -0.5 and 2.5, so it is no line. That settles lines
    // against parabolas; some cubics would pass. A failed evaluation counts as no line.
    double y0 = 0, y1 = 0, y2 = 0;
    return e.Evaluate(y0, letter, -1) && e.Evaluate(y1, letter, 0.5) && e.Evaluate(y2, letter, 2)
           && std::fabs((y2 - y1) / 1.5 - (y1 - y0) / 1.5) < 1e-9;
}

// Read in step with KindControls by AddKindFields, so an entry added or moved here must be added
// or moved there too. The order also decides which kinds start ticked.
const char* const KindNames[IntegrandKindCount] = {
    "linear", "quadratic", "cubic", "quartic", "quintic", "rational", "rationalExponent", "trig", "linearAbs",
    "piecewiseLinear", "piecewiseLinearQuadratic", "quadraticAbs", "rationalLn", "exponential",
    "rationalExponentSubs", "rationalSubs", "rationalLnSubs", "exponentialSubs", "inverseTrig"};
const char* const KindControls[IntegrandKindCount] = {
    "IDC_CHECK_LINEAR", "IDC_CHECK_QUADRATIC", "IDC_CHECK_CUBIC", "IDC_CHECK_QUARTIC", "IDC_CHECK_QUINTIC",
    "IDC_CHECK_RATIONAL", "IDC_CHECK_RATIONAL_EXPONENT", "IDC_CHECK_TRIG", "IDC_CHECK_LINEAR_ABS",
    "IDC_CHECK_PIECEWISE_LINEAR", "IDC_CHECK_PIECEWISE_LINEAR_QUAD", "IDC_CHECK_QUADRATIC_ABS",
    "IDC_CHECK_RATIONAL_LN", "IDC_CHECK_EXPONENTIAL", "IDC_CHECK_RATIONAL_EXPONENT_SUBS", "IDC_CHECK_RATIONAL_SUBS",
    "IDC_CHECK_RATIONAL_LN_SUBS", "IDC_CHECK_EXPONENTIAL_SUBS", "IDC_CHECK_INVERSE_TRIG"};

} // namespace definite_integrand_builder

// The bound limits three separate loops: the intervals tried for one integrand, the functions
// tried for a split kind, and the draws of two straight pieces.
MDefiniteIntegrandBuilder::MDefiniteIntegrandBuilder(const MIntegrandRules& rules, int redrawBound)
    : m_rules(rules)
    , m_redrawBound(redrawBound)
{
}

// The first ticked kinds in table order start switched on: 3 ticks linear, quadratic and cubic.
// The returned index is the base PickKind adds to, so the fields must stay together in the table.
int MDefiniteIntegrandBuilder::AddKindFields(MTopicFieldTable& table, int ticked)
{
    using namespace definite_integrand_builder;
    int first = -1;
    for (int i = 0; i < IntegrandKindCount; ++i) {
        const int field = table.Add(TopicFlag(KindNames[i], KindControls[i], i < ticked ? 1 : 0));
        if (first < 0)
            first = field;
    }
    return first;
}

// A kind takes part when its field is ticked and the caller allows it; a null list allows all. The
// list is indexed by kind, while the record's field is found through KindField.
int MDefiniteIntegrandBuilder::PickKind(const MTopicRecord& record, int firstKind, const bool* allowed)
{
    bool flags[IntegrandKindCount];
    for (int kind = 0; kind < IntegrandKindCount; ++kind)
        flags[kind] = record.Int(firstKind + KindField(kind)) != 0 && (!allowed || allowed[kind]);
    return PickRandomEnabledKindOf(flags, IntegrandKindCount);
}

MExpression MDefiniteIntegrandBuilder::FunctionOf(const CString& letter, const MExpression& x)
{
    MExpression fx;
    EvaluationAt(fx, MExpression(letter), x);
    return fx;
}

bool MDefiniteIntegrandBuilder::Build(int kind, const MExpression& x, MDefiniteIntegrand& out) const
{
    using namespace definite_integrand_builder;
    // A second integrand when the first finds no interval; the split kinds count their own draws.
    for (int integrand = 0; integrand < 2; ++integrand) {
        // Starts from an empty integrand each time, so nothing of a failed attempt leaks into the
        // next.
        MDefiniteIntegrand w;
        // A kind outside the range falls back to the quadratic instead of reaching the switches
        // below.
        w.kind = kind >= 0 && kind < IntegrandKindCount ? kind : IntegrandQuadratic;
        w.x = x;
        const bool sound = w.Split() ? BuildSplit(w) : BuildSingle(w);
        // Copied out even when the attempt failed, so after false the output holds the last
        // attempt, which may lack a fitting interval and its value.
        out = w;
        if (sound)
            return true;
    }
    return false;
}

// Fills f together with a matching antiderivative F. Polynomials and power terms get theirs from
// the expression library; the trigonometric, exponential and inverse trigonometric kinds write it
// down directly. The split kinds do not come through here.
void MDefiniteIntegrandBuilder::BuildFunction(MDefiniteIntegrand& w) const
{
    using namespace definite_integrand_builder;
    const MExpression& x = w.x;
    const char letter = x.SoleVariable();
    // Kinds without a shift keep 0, so DrawInterval can place its intervals relative to k in every
    // case.
    w.k = MExpression(0);
    switch (w.kind) {
    case IntegrandQuadratic:
    case IntegrandCubic:
    case IntegrandQuartic:
    case IntegrandQuintic:
        // The first argument is computed from the enumerator, so the four kinds must keep
        // consecutive values in this order.
        RandomPolynomialOfDegree(w.kind + 2, x, w.f, 0, 0, 0);
        w.F = AntiderivativeOf(w.f, letter);
        break;
    case IntegrandRational:
        RandomPowerTerm(3, 1, 2, m_rules.squaresOnly ? 2 : 3, -5, 5, x, &w.f, nullptr);
        w.F = AntiderivativeOf(w.f, letter);
        break;
    case IntegrandRationalLn:
        RandomPowerTerm(3, 1, 1, 1, -5, 5, x, &w.f, nullptr);
        w.F = AntiderivativeOf(w.f, letter);
        break;
    case IntegrandRationalExponent:
        RandomPowerTerm(4, 1, m_rules.rootIndex, m_rules.rootIndex, -5, 5, x, &w.f, nullptr);
        w.F = AntiderivativeOf(w.f, letter);
        break;
    case IntegrandTrig: {
        const MExpression q(RandomInt(-2, 2, true));
        // Picks one of six derivative pairs. DrawInterval reads the number again to keep clear of
        // the poles: 0 and 1 are sine and cosine, 2 and 4 have tangent and secant, 3 and 5 have
        // cotangent and cosecant.
        w.subKind = RandomInt(0, 5);
        MExpression s, c, t, sec, csc, cot;
        Sin(s, x);
        Cos(c, x);
        Tan(t, x);
        Sec(sec, x);
        Csc(csc, x);
        Cot(cot, x);
        const MExpression two(2);
        switch (w.subKind) {
        case 0: w.f = q * c; w.F = q * s; break;
        // The minus sign sits in f so that F is plainly q times a function: the derivative of q
        // cos x is -q sin x. Cases 3 and 5 do the same.
        case 1: w.f = -q * s; w.F = q * c; break;
        case 2: w.f = q * (sec ^ two); w.F = q * t; break;
        case 3: w.f = -q * csc * cot; w.F = q * csc; break;
        case 4: w.f = q * sec * t; w.F = q * sec; break;
        default: w.f = -q * (csc ^ two); w.F = q * cot; break;
        }
        w.f.Simplify(MSimplifyMode::Standard);
        w.F.Simplify(MSimplifyMode::Standard);
        break;
    }
    case IntegrandExponential:
        w.f = MExpression(RandomInt(-3, 3, true)) * (MExpression("e") ^ x);
        w.F = w.f;
        break;
    case IntegrandRationalExponentSubs:
    case IntegrandRationalSubs:
    case IntegrandRationalLnSubs:
    case IntegrandExponentialSubs: {
        // The outer function is drawn in a placeholder u, integrated in u, and only then is u
        // replaced by the inner line. The name must match the 'u' passed to AntiderivativeOf
        // below.
        const MExpression u("u");
        MExpression g;
        switch (w.kind) {
        case IntegrandRationalExponentSubs:
            RandomPowerTerm(4, 1, m_rules.rootIndex, m_rules.rootIndex, -5, 5, u, &g, nullptr);
            break;
        case IntegrandRationalSubs: {
            const int n = m_rules.squaresOnly ? 2 : RandomInt(2, 3);
            g = MExpression(RandomInt(-5, 5, true)) / (u ^ MExpression(n));
            break;
        }
        case IntegrandRationalLnSubs:
            g = MExpression(RandomInt(-5, 5, true)) / u;
            break;
        default:
            g = MExpression(RandomInt(-3, 3, true)) * (MExpression("e") ^ u);
            break;
        }
        const int k = RandomInt(-3, 3, true);
        w.k = MExpression(k);
        const int factor = PercentChance(50) ? 1 : 2;
        // Both forms are zero at x = k, so DrawInterval needs k alone: k = 3 gives x - 3 or 2x -
        // 6.
        const MExpression inner =
            Simplified(factor == 1 ? x - MExpression(k) : MExpression(2) * x - MExpression(2 * k));
        w.f = g;
        w.f.ReplaceSubexpression(u, inner);
        MExpression G1;
        if (w.kind == IntegrandExponentialSubs) {
            // c times e^u is its own antiderivative, and f already has the inner line in place of
            // u.
            G1 = w.f;
        } else {
            G1 = AntiderivativeOf(g, 'u');
            G1.ReplaceSubexpression(u, inner);
        }
        // Undoes the chain rule's factor. For f = 4/(2x - 6)^2 the outer antiderivative is -4/(2x
        // - 6), and half of it, -2/(2x - 6), has f as its derivative.
        w.F = factor == 1 ? G1 : (MExpression(1) / MExpression(factor)) * G1;
        break;
    }
    case IntegrandInverseTrig: {
        w.c = RandomInt(1, 3);
        w.subKind = RandomInt(0, 2);
        const MExpression one(1), two(2), c(w.c), c2(w.c * w.c);
        // With c = 1 the bare x is used, so no division by 1 appears in the answer.
        const MExpression scaled = w.c == 1 ? x : x / c;
        MExpression arc;
        switch (w.subKind) {
        case 0:
            // The arcsine form needs no factor 1/c, unlike the two below: its derivative already
            // gives 1 over the root of c^2 - x^2.
            w.f = one / SquareRootOf(c2 - (x ^ two));
            ArcSin(arc, scaled);
            w.F = arc;
            break;
        case 1:
            // For c = 2 the integrand 1/(4 + x^2) has the antiderivative (1/2) arctan(x/2).
            w.f = one / (c2 + (x ^ two));
            ArcTan(arc, scaled);
            w.F = w.c == 1 ? arc : (one / c) * arc;
            break;
        default:
            w.f = one / (x * SquareRootOf((x ^ two) - c2));
            // The absolute value makes the antiderivative hold on both sides of zero.
            ArcSec(arc, w.c == 1 ? AbsOf(x) : AbsOf(x) / c);
            w.F = w.c == 1 ? arc : (one / c) * arc;
            break;
        }
        break;
    }
    default:  // Linear
        RandomLinearFunction(x, -2, 2, -2, 2, w.f, 0);
        w.F = AntiderivativeOf(w.f, letter);
        break;
    }
}

// Sets only the ends a and b. It does not check that the graph fits there; BuildSingle does that
// and calls again when it does not.
void MDefiniteIntegrandBuilder::DrawInterval(MDefiniteIntegrand& w) const
{
    using namespace definite_integrand_builder;
    double kValue = 0;
    w.k.Evaluate(kValue, 0, 0);
    // Rounded to the nearest integer, so a value such as 2.9999999 would not be cut to 2.
    const int k = int(std::lround(kValue));
    // Under the mean value rules the root kinds begin exactly at k, where the inner expression is
    // zero; for the kind without substitution that is 0.
    const bool rootStartsAtShift = m_rules.meanValueIntervals
                                   && (w.kind == IntegrandRationalExponent || w.kind == IntegrandRationalExponentSubs);
    int a = 0, b = 0;
    switch (w.kind) {
    case IntegrandRational:
    case IntegrandRationalLn:
    case IntegrandRationalSubs:
    case IntegrandRationalLnSubs:
        // One side of the singular point, at least 1 away from it.
        if (PercentChance(50)) {
            // With k = 2 the left side gives b of 0 or 1 and a from -3 to 0, the right side a of 3
            // or 4 and b from 4 to 7. The pole at k never lies inside the interval, which the
            // antiderivative needs.
            b = k - RandomInt(1, 2);
            a = b - RandomInt(1, 3);
        } else {
            a = k + RandomInt(1, 2);
            b = a + RandomInt(1, 3);
        }
        break;
    case IntegrandExponential:
        a = RandomInt(-3, -1);
        b = RandomInt(0, 3);
        break;
    case IntegrandExponentialSubs:
        // Shifted by k, so x - k stays between -3 and 3, and twice it between -6 and 6, which
        // limits the size of the exponential.
        a = k + RandomInt(-3, -1);
        b = k + RandomInt(0, 3);
        break;
    case IntegrandTrig:
        if (!m_rules.meanValueIntervals) {
            const bool sinCos = w.subKind <= 1, tanSec = w.subKind == 2 || w.subKind == 4;
            const bool positive = PercentChance(50);
            // These are outer limits from which the interval is picked. Tangent and secant stay
            // within a quarter of pi of zero, away from their poles at half pi; cotangent and
            // cosecant stay a quarter of pi away from the multiples of pi.
            MExpression low = sinCos ? -Pi() : tanSec ? PiTimes(-1, 4) : positive ? PiTimes(1, 4) : PiTimes(-3, 4);
            MExpression high = sinCos ? Pi() : tanSec ? PiTimes(1, 4) : positive ? PiTimes(3, 4) : PiTimes(-1, 4);
            RandomPiIntervalInRange(low, high, w.a, w.b);
        } else if (w.subKind <= 1) {
            // Each chance works on what the earlier ones left: about 6% for -pi, 11% for -pi/2,
            // 21% for -pi/3 and 31% for each of the last two. b below is always positive, so zero
            // lies inside the interval.
            w.a = PercentChance(6) ? -Pi() : PercentChance(12) ? PiTimes(-1, 2) : PercentChance(25) ? PiTimes(-1, 3)
                  : PercentChance(50) ? PiTimes(-1, 4) : PiTimes(-1, 6);
            w.b = PercentChance(6) ? PiTimes(1, 6) : PercentChance(12) ? PiTimes(1, 4) : PercentChance(25) ? PiTimes(1, 3)
                  : PercentChance(50) ? PiTimes(1, 2) : Pi();
        } else if (w.subKind == 2 || w.subKind == 4) {
            w.a = PercentChance(50) ? PiTimes(-1, 4) : PiTimes(-1, 6);
            w.b = PercentChance(50) ? PiTimes(1, 6) : PiTimes(1, 4);
        } else {
            const int pair = PercentChance(12) ? 0 : PercentChance(25) ? 1 : PercentChance(50) ? 2 : 3;
            // Ends in quarters of pi, each interval a quarter long. None touches 0 or pi, where
            // cotangent and cosecant have poles.
            static const int ends[4][2] = {{-3, -2}, {-2, -1}, {1, 2}, {2, 3}};
            w.a = PiTimes(ends[pair][0], 4);
            w.b = PiTimes(ends[pair][1], 4);
        }
        // The ends are already expressions; going on would overwrite them with the integers a and
        // b, which are still 0.
        return;
    case IntegrandInverseTrig: {
        const MExpression one(1), two(2), three(3), c(w.c);
        const MExpression r2 = SquareRootOf(two), r3 = SquareRootOf(three);
        MExpression lo, hi;
        // Three values in rising order give three intervals: pair 0 is lower to middle, 1 lower to
        // upper, 2 middle to upper. The lower end is thus always the smaller.
        const int pair = PercentChance(33) ? 0 : PercentChance(50) ? 1 : 2;
        switch (w.subKind) {
        case 0: {
            // The sines of pi/6, pi/4 and pi/3, so the arcsine has exact values at the ends. The
            // other two cases list the tangents and the secants of the same angles.
            const MExpression half = one / two, r2h = r2 / two, r3h = r3 / two;
            lo = pair == 2 ? r2h : half;
            hi = pair == 0 ? r2h : r3h;
            break;
        }
        case 1: {
            const MExpression r33 = r3 / three;
            lo = pair == 2 ? one : r33;
            hi = pair == 0 ? one : r3;
            break;
        }
        default: {
            const MExpression r233 = (two * r3) / three;
            lo = pair == 2 ? r2 : r233;
            hi = pair == 0 ? r2 : two;
            break;
        }
        }
        // Multiplying by c cancels the division inside the antiderivative. For the arctangent with
        // c = 3 and pair 0 the interval runs from the root of 3 to 3, and the value is (pi/4 -
        // pi/6)/3 = pi/36.
        w.a = Simplified(w.c == 1 ? lo : c * lo);
        w.b = Simplified(w.c == 1 ? hi : c * hi);
        return;
    }
    default:
        if (rootStartsAtShift) {
            a = k;
            b = a + RandomInt(1, 3);
        } else if (PercentChance(50)) {
            // Half the time the left end is drawn first, otherwise the right end, as a mirror
            // image. The width is 3 to 5 in nine of ten cases and 1 or 2 in the rest.
            a = PercentChance(90) ? RandomInt(-7, -3) : RandomInt(-2, 4);
            b = PercentChance(90) ? a + RandomInt(3, 5) : PercentChance(50) ? a + 2 : a + 1;
        } else {
            b = PercentChance(90) ? RandomInt(3, 7) : RandomInt(-4, 2);
            a = PercentChance(90) ? b - RandomInt(3, 5) : PercentChance(50) ? b - 2 : b - 1;
        }
        break;
    }
    w.a = MExpression(a);
    w.b = MExpression(b);
}

bool MDefiniteIntegrandBuilder::BuildSingle(MDefiniteIntegrand& w) const
{
    using namespace definite_integrand_builder;
    // The function is drawn once and kept while intervals are tried; Build supplies a new one if
    // none fits.
    BuildFunction(w);
    // The window test reads the integrand's values in radians, as the value and the graph do.
    if (w.Radians())
        w.f.SetDisplayOption(AngleRadians);
    for (int tries = 0; tries < m_redrawBound; ++tries) {
        DrawInterval(w);
        if (Fits(w.f, w.a) && Fits(w.f, w.b)) {
            // The ends and F need the radian option before the bracket is computed, because the
            // value is worked out from them.
            if (w.Radians()) {
                w.a.SetDisplayOption(AngleRadians);
                w.b.SetDisplayOption(AngleRadians);
                w.F.SetDisplayOption(AngleRadians);
            }
            w.V = Bracket(w.F, w.a, w.b);
            if (w.kind == IntegrandInverseTrig && w.subKind == 2)
                w.V = Simplified(AbsOf(w.V));
            return true;
        }
    }
    return false;
}

bool MDefiniteIntegrandBuilder::BuildSplit(MDefiniteIntegrand& w) const
{
    using namespace definite_integrand_builder;
    const MExpression& x = w.x;
    const char letter = x.SoleVariable();
    // Each round draws a new function, then its two ends; a round whose ends took too many draws
    // is dropped.
    for (int function = 0; function < m_redrawBound; ++function) {
        // Removes the piecewise object of a dropped round.
        w.piecewise.reset();
        switch (w.kind) {
        case IntegrandLinearAbs: {
            const int p = RandomInt(-3, 3);
            const int s = RandomInt(-3, 3, true), q = RandomInt(-3, 3, true);
            // One break, so both break points are the same; only the quadratic with absolute value
            // has two.
            w.p = w.p2 = MExpression(p);
            const MExpression X = MExpression(q) * x;
            w.f = p == 0 ? X + AbsOf(MExpression(s) * x) : X + AbsOf(MExpression(s) * x - MExpression(s * p));
            const int as = std::abs(s);
            // Since |sx - sp| is |s| times |x - p|, the pieces have slopes q - |s| and q + |s|.
            // For q = 1, s = -2, p = 3 they are -x + 6 and 3x - 6, which both give 3 at the break.
            w.left = Simplified(MExpression(q - as) * x + MExpression(as * p));
            w.right = Simplified(MExpression(q + as) * x - MExpression(as * p));
            break;
        }
        case IntegrandPiecewiseLinear:
        case IntegrandPiecewiseLinearQuadratic: {
            const MExpression p(RandomInt(-3, 3));
            w.p = w.p2 = p;
            w.piecewise = std::make_shared<MPiecewiseFunction>();
            const bool lines = w.kind == IntegrandPiecewiseLinear;
            // The builder's choice 1 mixes lines and parabolas: two lines are drawn until they come.
            for (int draw = 0; draw < m_redrawBound; ++draw) {
                BuildSplitPiecewise(x, p, p, w.piecewise.get(), lines ? 1 : 2, &w.left, &w.right);
                if (!lines || (IsLine(w.left, letter) && IsLine(w.right, letter)))
                    break;
            }
            if (lines && !(IsLine(w.left, letter) && IsLine(w.right, letter)))
                return false;
            // f holds only the left piece for these kinds; the whole function lives in the
            // piecewise object, which Draw uses.
            w.f = w.left;
            break;
        }
        default: {  // Quadratic with absolute value
            const int m = RandomInt(-5, 5, true);
            // The zeros 0 and m are the breaks, put in order because m may be negative: m = -3
            // gives -3 and 0.
            w.p = MExpression(std::min(m, 0));
            w.p2 = MExpression(std::max(m, 0));
            const MExpression two(2), M(m);
            w.f = AbsOf((x ^ two) - M * x);
            // This piece holds outside the two zeros, on both sides, and the one called right
            // holds between them.
            w.left = (x ^ two) - M * x;
            w.right = -(x ^ two) + M * x;
            if (PercentChance(50)) {
                w.f = -w.f;
                w.left = -w.left;
                w.right = -w.right;
            }
            w.left = Simplified(w.left);
            w.right = Simplified(w.right);
            break;
        }
        }
        // One counter for both ends; the function is kept when they took fewer than 30 draws.
        int counter = 0;
        // Beyond the second break the quadratic follows its outer piece again, so the right end is
        // tested against left.
        const MExpression& outerRight = w.kind == IntegrandQuadraticAbs ? w.left : w.right;
        do {
            // At least 1 to the left of the break, so the left piece always has some width. -8 and
            // -9 become -7, off the edge of the window that Plane sets.
            w.a = Simplified(w.p - MExpression(RandomInt(1, 6)));
            if (w.a.IsEqual(MExpression(-8)) || w.a.IsEqual(MExpression(-9)))
                w.a = MExpression(-7);
            ++counter;
        } while (!Fits(w.left, w.a) && counter <= 30);
        do {
            w.b = Simplified(w.p2 + MExpression(RandomInt(1, 6)));
            if (w.b.IsEqual(MExpression(8)) || w.b.IsEqual(MExpression(9)))
                w.b = MExpression(7);
            ++counter;
        } while (!Fits(outerRight, w.b) && counter <= 30);
        // A loop gives up on a misfit only once the count has passed 30, so this test also catches
        // every end that does not fit.
        if (counter >= 30)
            continue;

        const MExpression Fl = AntiderivativeOf(w.left, letter), Fr = AntiderivativeOf(w.right, letter);
        MExpression sum;
        // The quadratic needs three parts. For x^2 - 4x in absolute value from -1 to 5 they are
        // 7/3, 32/3 and 7/3, together 46/3.
        if (w.kind == IntegrandQuadraticAbs)
            sum = Bracket(Fl, w.a, w.p) + Bracket(Fr, w.p, w.p2) + Bracket(Fl, w.p2, w.b);
        else
            sum = Bracket(Fl, w.a, w.p) + Bracket(Fr, w.p, w.b);
        // The parts are tidied one by one, but their sum is not, so it goes through the same step
        // again.
        w.V = Tidied(sum);
        // No single antiderivative covers the pieces, so F is left empty and must not be read for
        // split kinds.
        w.F = MExpression();
        return true;
    }
    return false;
}

MTopicGraph MDefiniteIntegrandBuilder::Plane(const MDefiniteIntegrand& w, const CString& functionLetter)
{
    MTopicGraph plane;
    plane.xAxisName = CString(w.x.SoleVariable());
    plane.yAxisName = MTopicGenerator::YAxisName(true, functionLetter, w.x);
    // The trigonometric kinds get a window from -4 to 4, just wide enough for intervals that reach
    // pi; the others get -8 to 8.
    const int32_t size = w.kind == IntegrandTrig ? 4 : 8;
    plane.window[0] = plane.window[2] = -size;
    plane.window[1] = plane.window[3] = size;
    plane.xTickType = w.kind == IntegrandTrig ? 3 : 1;
    return plane;
}

void MDefiniteIntegrandBuilder::Draw(MGeometryGraph& graph, const MDefiniteIntegrand& w, bool answerColours)
{
    using G = MIntegrationDefiniteGenerator;
    const int32_t stroke = G::CurveColour(answerColours), fill = G::MarkColour(answerColours);
    double a = 0, b = 0, p = 0;
    w.a.Evaluate(a, 0, 0);
    w.b.Evaluate(b, 0, 0);
    w.p.Evaluate(p, 0, 0);
    // Both tests are needed: without the object there is nothing to graph as pieces, and f is
    // drawn instead. The shading is split at p because each piece has its own expression.
    if (w.Piecewise() && w.piecewise) {
        w.piecewise->GraphOn(graph, stroke);
        graph.ShadeCurveRange(w.left, MGeometryGraph::ShadeToZero, a, p, 1, stroke, 64);
        graph.ShadeCurveRange(w.right, MGeometryGraph::ShadeToZero, p, b, 1, stroke, 64);
        return;
    }
    // The integrand is constant here, so the radian option is set on a copy. The absolute value
    // kinds also go this way, as their f covers the whole interval in one expression.
    MExpression f(w.f);
    if (w.kind == IntegrandTrig)
        f.SetDisplayOption(AngleRadians);
    graph.GraphFunction(f, stroke, fill, 1, 1, 1, 1, 0.01, nullptr);
    graph.ShadeCurveRange(f, MGeometryGraph::ShadeToZero, a, b, 1, stroke, 64);
}
