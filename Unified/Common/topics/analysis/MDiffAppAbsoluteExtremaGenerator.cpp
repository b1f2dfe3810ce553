// MDiffAppAbsoluteExtremaGenerator: the option fields, the function of each kind, its interval, the
// search over the interval's ends and critical points, and the wrong choices.
#include "MDiffAppAbsoluteExtremaGenerator.h"

#include "MDiffAppAbsoluteExtremaOptions.h"
#include "MTopicFieldTable.h"

#include "AnalysisItems.h"
#include "CriticalPoints.h"
#include "RandomKindPickers.h"
#include "RationalFunctions.h"
#include "TrigFunctionWrappers.h"

#include "ExpressionValues.h"
#include "MExpQuestion.h"
#include "MMathObject.h"
#include "MOrderedPair.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <cmath>
#include <cstdint>

// Makes questions that ask for the absolute minima and maxima of a random function on an interval,
// and their wrong choices. MakeQuestion draws a function with its critical points and
// discontinuities, draws an interval near them, seeds two point lists from the interval's ends and
// lets each critical point compete. NextWrongChoice runs the same two search methods with a
// nonzero mode, which makes them guess. Both share the member lists and values, so the ends have
// to be seeded before candidates are considered, and MakeQuestion has to run before
// NextWrongChoice, which reuses its function, ends and critical points.
IMPLEMENT_SERIAL(MDiffAppAbsoluteExtremaGenerator, CObject, 1)

namespace absolute_extrema_generator {

using G = MDiffAppAbsoluteExtremaGenerator;

// Distance to each side of a critical point at which f is sampled to tell a peak or valley from a
// flat spot.
constexpr double kSideOffset = 0.1;
// Functions drawn again when no interval fits them, before the question is given up.
constexpr int kUnfittingFunctions = 5;

// v cut toward zero, clamped first so that no value leaves the int range.
int Truncated(double v)
{
    // Converting NaN, an infinity or a value outside the int range to int is undefined in C++, so
    // these are handled before the cast.
    if (!std::isfinite(v))
        return 0;
    if (v > 1.0e6)
        return 1000000;
    if (v < -1.0e6)
        return -1000000;
    return int(v);
}

MExpression PiOver(int numerator, int denominator)
{
    // Numerators of 1 and -1 are built without a factor, so PiOver(-1, 3) is -Pi()/3 and not
    // (-1)*Pi()/3.
    MExpression top = numerator == 1 ? Pi() : numerator == -1 ? -Pi() : MExpression(numerator) * Pi();
    MExpression value = top / MExpression(denominator);
    if (numerator == 3 || numerator == -3)
        value.Simplify(MSimplifyMode::Standard);
    return value;
}

// Every point of the list has a value that could be formed.
bool AllValuesFormed(const MMathList& points)
{
    // Items that are null or not ordered pairs are passed over, and an empty list counts as
    // formed.
    for (int i = 0; i < points.GetCount(); ++i) {
        const MMathObject* item = points.GetAt(i);
        if (item && item->GetType() == MathObjectOrderedPair
            && !analysis::IsRealValue(static_cast<const MOrderedPair*>(item->GetPrintable())->GetY()))
            return false;
    }
    return true;
}

// f at x in radians; false when it has no finite value there.
bool ValueNear(const MExpression& f, double x, double& out)
{
    double y = 0;
    // On failure out keeps its earlier value, so a caller may read it only after a true result.
    if (!f.EvaluateAt(&x, y, 0) || !std::isfinite(y))
        return false;
    out = y;
    return true;
}

} // namespace absolute_extrema_generator

const MTopicFieldTable& MDiffAppAbsoluteExtremaGenerator::Fields()
{
    // Built on the first call and shared from then on. The five radio buttons give interval kinds
    // 0 to 4: closed, open, half-open, reaching to infinity, and a random one of these.
    static const MTopicFieldTable table =
        ExtremaFields("MDiffAppAbsoluteExtremaGenerator", "intervalKind", "IDC_RADIO_CLOSED", 5);
    return table;
}

const char* MDiffAppAbsoluteExtremaGenerator::TitleText()
{
    return "Applications of Differentiation - Absolute Extrema";
}

MDiffAppAbsoluteExtremaGenerator::MDiffAppAbsoluteExtremaGenerator()
    : MAnalysisGenerator(Fields(), 625, TitleText())
{
    AttachTopicOptions(new MDiffAppAbsoluteExtremaOptions(MainWindowForDialogs()));
}

CString MDiffAppAbsoluteExtremaGenerator::BuildDirections()
{
    const MTopicRecord& o = Options();
    CString directions = "For each problem, find all points of absolute minima and maxima on the given interval.";
    if (o.Int(BlankGraphField) && !o.Int(FunctionGraphField))
        directions += BlankGraphSentence();
    return ApplyDirections(directions, TitleText());
}

// ---------------------------------------------------------------- the search

MExpression MDiffAppAbsoluteExtremaGenerator::ValueAt(const MExpression& f, const MExpression& p) const
{
    MExpression value(f);
    // A constant f has no variable of its own, so the question's letter stands in. Radians are set
    // on the copy before it is simplified, because the interval ends of trigonometric questions
    // are multiples of pi.
    const char letter = f.SoleVariable() ? f.SoleVariable() : m_variable.SoleVariable();
    value.SubstituteVariable(letter, p, 0);
    if (value.ContainsTrig())
        value.SetDisplayOption(AngleRadians);
    value.Simplify(MSimplifyMode::Standard);
    return value;
}

// These flags matter to the seeding in mode 0 alone, where they replace an end's value by the
// value far out on the tail.
void MDiffAppAbsoluteExtremaGenerator::SetInfiniteEnds(bool left, bool right)
{
    m_leftInfinite = left;
    m_rightInfinite = right;
}

void MDiffAppAbsoluteExtremaGenerator::SeedExtremaFromEndpoints(const MExpression& f, const MExpression& a,
                                                                bool leftOpen, const MExpression& b, bool rightOpen,
                                                                int randomMode)
{
    m_intervalStart = a;
    m_intervalEnd = b;
    MExpression ya = ValueAt(f, a);
    MExpression yb = ValueAt(f, b);
    // An end at infinity bounds the tail by the value the tail approaches, read far out.
    double far = 0;
    MExpression plain(f);
    if (plain.ContainsTrig())
        plain.SetDisplayOption(AngleRadians);
    // The tail's value serves as a bound and not as an answer: DrawInterval marks infinite ends as
    // open, so their points are not listed. The pairs below are built afterwards and carry the
    // replaced value.
    if (randomMode == 0 && m_leftInfinite && absolute_extrema_generator::ValueNear(plain, -kFarOut, far))
        ya = analysis::NumberExpression(far);
    if (randomMode == 0 && m_rightInfinite && absolute_extrema_generator::ValueNear(plain, kFarOut, far))
        yb = analysis::NumberExpression(far);
    const MMathObject pa(MOrderedPair(a, ya));
    const MMathObject pb(MOrderedPair(b, yb));
    // NaN marks a value that could not be turned into a number. The test nb < na is then false,
    // and the last branch takes the left end as the minimum.
    double na = NAN, nb = NAN;
    NumberOfInRadiansIfTrig(ya, na);
    NumberOfInRadiansIfTrig(yb, nb);
    const bool equal = ya.IsEqual(yb);

    if (randomMode == 0) {
        // With equal ends each closed end starts in both lists. For x^2 on [-2, 2] both hold (-2,
        // 4) and (2, 4); the critical point 0 then replaces the minima, and the maxima keep both
        // ends.
        if (equal) {
            if (!leftOpen) {
                m_minPoints.Add(pa);
                m_maxPoints.Add(pa);
            }
            if (!rightOpen) {
                m_minPoints.Add(pb);
                m_maxPoints.Add(pb);
            }
            m_minValue = ya;
            m_maxValue = yb;
        } else if (nb < na) {
            if (!leftOpen)
                m_maxPoints.Add(pa);
            if (!rightOpen)
                m_minPoints.Add(pb);
            m_minValue = yb;
            m_maxValue = ya;
        } else {
            // An open end sets the value to beat but adds no point. For x^2 on (1, 3] the minimum
            // value is 1 with an empty list, so the answer has no minimum, and the maximum is (3,
            // 9).
            if (!leftOpen)
                m_minPoints.Add(pa);
            if (!rightOpen)
                m_maxPoints.Add(pb);
            m_minValue = ya;
            m_maxValue = yb;
        }
        return;
    }

    // Wrong choices from here on. When the end values differ, the first two tests fail without a
    // draw and the chances 17, 20, 25, 33 and 50 percent, each of what is left, give the six last
    // branches about one sixth each.
    if (equal && PercentChance(33)) {
        m_minPoints.Add(pa);
        m_minPoints.Add(pb);
        m_minValue = ya;
    } else if (equal && PercentChance(25)) {
        m_maxPoints.Add(pa);
        m_maxPoints.Add(pb);
    } else if (PercentChance(17)) {
        m_minPoints.Add(pa);
        m_minValue = ya;
        m_maxPoints.Add(pb);
        m_maxValue = yb;
    } else if (PercentChance(20)) {
        m_minPoints.Add(pb);
        m_minValue = yb;
        m_maxPoints.Add(pa);
        m_maxValue = ya;
    } else if (PercentChance(25)) {
        // This branch and the three after it, apart from the last-but-none pairing of ends, leave
        // one list empty, which yields a choice claiming that one kind of extremum does not exist.
        m_minValue = ya;
        m_maxPoints.Add(pb);
        m_maxValue = yb;
    } else if (PercentChance(33)) {
        m_minPoints.Add(pa);
        m_minValue = ya;
        m_maxValue = yb;
    } else if (PercentChance(50)) {
        m_minValue = yb;
        m_maxPoints.Add(pa);
        m_maxValue = ya;
    } else {
        m_minPoints.Add(pb);
        m_minValue = yb;
        m_maxValue = ya;
    }
}

void MDiffAppAbsoluteExtremaGenerator::ConsiderCandidate(const MExpression& f, const MExpression& x, int mode)
{
    using absolute_extrema_generator::ValueNear;
    // Attempt 1 empties both lists, so a function with a critical point gets the choice that there
    // are neither minima nor maxima. Without critical points this is not reached and the seeded
    // draw stands.
    if (mode == 1) {
        m_minPoints.RemoveAll();
        m_maxPoints.RemoveAll();
        return;
    }
    double a = NAN, b = NAN, xv = NAN;
    NumberOfInRadiansIfTrig(m_intervalStart, a);
    NumberOfInRadiansIfTrig(m_intervalEnd, b);
    MExpression y = ValueAt(f, x);
    const bool valid = y.IsValid() && analysis::IsRealValue(y);
    if (mode != 0 || !valid) {
        if (!valid)
            y = MExpression(0);
        const MMathObject p(MOrderedPair(x, y));
        // For a wrong choice the point takes over one list, picked by a coin, and the other list
        // is left alone. With several critical points the last one to land in a list is the one
        // that stays.
        if (PercentChance(50)) {
            m_minPoints.RemoveAll();
            m_minPoints.Add(p);
            m_minValue = y;
        } else {
            m_maxPoints.RemoveAll();
            m_maxPoints.Add(p);
            m_maxValue = y;
        }
        return;
    }
    // Only points strictly inside the interval compete, since the ends were seeded already. The
    // test for inequality as expressions also keeps out an end that rounding would place just
    // inside.
    if (!NumberOfInRadiansIfTrig(x, xv) || !x.IsNotEqual(m_intervalStart) || !x.IsNotEqual(m_intervalEnd) || !(a < xv && xv < b))
        return;
    const MMathObject p(MOrderedPair(x, y));
    MExpression g(f);
    if (g.ContainsTrig())
        g.SetDisplayOption(AngleRadians);
    double fx = NAN, fm = NAN, fp = NAN, minv = NAN, maxv = NAN;
    // All three samples have to be finite, or the point cannot replace an extreme. Comparing with
    // both sides keeps out critical points such as 0 in x^3, where f rises straight through.
    const bool near = ValueNear(g, xv, fx) && ValueNear(g, xv - absolute_extrema_generator::kSideOffset, fm)
                      && ValueNear(g, xv + absolute_extrema_generator::kSideOffset, fp);
    NumberOfInRadiansIfTrig(m_minValue, minv);
    NumberOfInRadiansIfTrig(m_maxValue, maxv);
    // A tie adds the point beside those already listed. For x^3 - 3x on [-2, 2] the ends give
    // minimum -2 and maximum 2; the critical point -1 then joins the maxima with (-1, 2), and 1
    // joins the minima with (1, -2).
    if (m_minValue.IsEqual(y))
        m_minPoints.Add(p);
    if (m_maxValue.IsEqual(y))
        m_maxPoints.Add(p);
    // A comparison with a number that could not be formed fails (NaN compares false).
    if (near && fx > fm && fx > fp && fx > maxv && !m_maxValue.IsEqual(y)) {
        // A strictly larger value makes the points listed so far wrong, so they are dropped before
        // this one is added. The new value is then the one later candidates have to beat.
        m_maxPoints.RemoveAll();
        m_maxPoints.Add(p);
        m_maxValue = y;
    }
    if (near && fx < fm && fx < fp && fx < minv && !m_minValue.IsEqual(y)) {
        m_minPoints.RemoveAll();
        m_minPoints.Add(p);
        m_minValue = y;
    }
}

// ---------------------------------------------------------------- the function and its interval

bool MDiffAppAbsoluteExtremaGenerator::BuildRational(MExpression& f)
{
    MExpression x = m_variable;
    if (PercentChance(75)) {
        const int k = 5 + PickRandomEnabledKind5(0, 1, 0, 0, 1);
        const int a = RandomInt(-4, 4, true);
        MExpression pa(a), b(0);
        RandomRationalFunction(k, &x, &pa, &b, &f);
        // The poles at a and -a are recorded because MakeQuestion empties the answer when one lies
        // inside the interval.
        if (k == 6) {
            m_discontinuities.AddSolution(Simplified(MExpression(a)), 1);
            m_discontinuities.AddSolution(Simplified(MExpression(-a)), 1);
        }
        return f.IsValid();
    }
    const int a = RandomInt(2, 4);
    // b is a multiple of a, so the pole -b/a is an integer, and so are the critical points. With a
    // = 3 and a draw of 2, b is 6, the pole is -2 and the critical points are 0 and -4.
    const MExpression b = Simplified(MExpression(a) * MExpression(RandomInt(-2, 2, true)));
    f = (m_variable ^ MExpression(2)) / (MExpression(a) * m_variable + b);
    m_discontinuities.AddSolution(Simplified(-b / MExpression(a)), 1);
    if (PercentChance(50))
        f = -f;
    return true;
}

void MDiffAppAbsoluteExtremaGenerator::BuildRationalExponent(MExpression& f)
{
    // Replaces the family code MakeQuestion set from the kind, so that assignment has to come
    // before the function is built.
    m_family = kBuiltRationalExp;
    int a = 0;
    MExpression b;
    MExpression exponent;
    if (PercentChance(33)) {
        a = RandomInt(-7, 7, true);
        b = MExpression(a < 0 ? -a : a) * MExpression(RandomInt(-6, 6, true));
        // A square root is defined on one side of its zero: 2 means to the right, 1 to the left.
        // With a = -3 and a draw of 2, b is 6 and the root of 6 - 3x needs x <= 2, so the side is
        // 1. The cube-root exponents below leave the side at 0, no restriction.
        m_domainSide = a > 0 ? 2 : 1;
        exponent = MExpression(1) / MExpression(2);
    } else {
        a = RandomInt(1, 7);
        b = MExpression(a) * MExpression(RandomInt(-6, 6, true));
        exponent = PercentChance(50) ? MExpression(2) / MExpression(3) : MExpression(1) / MExpression(3);
    }
    b.Simplify(MSimplifyMode::Shortest);
    f = (MExpression(a) * m_variable + b) ^ exponent;
    if (PercentChance(50))
        f = -f;
}

bool MDiffAppAbsoluteExtremaGenerator::BuildFunction(int kind, MExpression& f)
{
    switch (kind) {
    case RationalKind:
        return BuildRational(f);
    case RationalExpEasyKind:
        BuildRationalExponent(f);
        return true;
    case TrigonometricKind: {
        MExpression x = m_variable;
        MMathList minima, maxima;
        // The critical points come from this call, as MakeQuestion does not search for them in the
        // trigonometric case. The minima and maxima it returns are dropped, since the drawn
        // interval decides the answer.
        return TrigFunctionForAbsoluteExtrema(0, &x, &f, &m_discontinuities, &m_critical, &minima, &maxima);
    }
    default:
        return BuildSharedKind(kind, f);
    }
}

bool MDiffAppAbsoluteExtremaGenerator::DrawTrigInterval(const MExpression& f)
{
    using absolute_extrema_generator::PiOver;
    for (int attempt = 0; attempt < RedrawBound(); ++attempt) {
        MExpression a, b;
        // A quarter of the draws take a short interval left of 0, about another quarter one right
        // of 0, and the rest run from a left end of at most 0 to a right end of at least 0.
        if (PercentChance(25)) {
            const int j = RandomInt(0, 2);
            a = PiOver(-1, j == 0 ? 2 : j == 1 ? 3 : 4);
            b = PiOver(-1, j == 0 ? 3 : j == 1 ? 4 : 6);
        } else if (PercentChance(33)) {
            const int j = RandomInt(0, 2);
            a = PiOver(1, j == 0 ? 3 : j == 1 ? 4 : 6);
            b = PiOver(1, j == 0 ? 2 : j == 1 ? 3 : 4);
        } else {
            const int j = RandomInt(0, 4);
            const int k = RandomInt(0, 4);
            const MExpression lefts[5] = {PiOver(-3, 4), PiOver(-1, 2), PiOver(-1, 4), MExpression(0), PiOver(-1, 6)};
            a = lefts[j];
            // With j == 3 the left end is 0, so the first right end becomes pi/4 in place of 0;
            // otherwise the interval could shrink to a point.
            const MExpression rights[5] = {j == 3 ? PiOver(1, 4) : MExpression(0), PiOver(1, 4), PiOver(1, 2),
                                           PiOver(3, 4), PiOver(1, 6)};
            b = rights[k];
        }
        if (PointFitsWindow(f, b, 0) && PointFitsWindow(f, a, 0)) {
            m_questionStart = a;
            m_questionEnd = b;
            return true;
        }
    }
    WarnExhausted("the trigonometric interval");
    return false;
}

bool MDiffAppAbsoluteExtremaGenerator::DrawInterval(const MExpression& f)
{
    using absolute_extrema_generator::Truncated;
    double first = 0, last = 0;
    // The list has to be sorted by now, as its first and last entries are taken as the outermost
    // critical points. With no critical points both anchors stay 0.
    if (m_critical.GetCount() > 0) {
        MExpression c;
        m_critical.GetValue(0, c);
        NumberOfInRadiansIfTrig(c, first);
        m_critical.GetValue(m_critical.GetCount() - 1, c);
        NumberOfInRadiansIfTrig(c, last);
    }
    const int c0 = Truncated(first);
    const int cl = Truncated(last);
    // Draws an integer within 3 of base until f fits the window there. After a false result end
    // holds the last rejected draw.
    auto fittingEnd = [&](int base, int sign, MExpression& end) {
        for (int attempt = 0; attempt < RedrawBound(); ++attempt) {
            end = Simplified(MExpression(base + sign * RandomInt(-3, 3)));
            if (PointFitsWindow(f, end, 0))
                return true;
        }
        return false;
    };
    if (m_intervalKind == 3) {
        const bool chance = PercentChance(33);
        // A restricted domain forces the infinite end onto the side where f is defined. Without a
        // restriction, right, left and both ends come up about equally often, so the case of both
        // is reached only with side 0.
        if (m_domainSide == 2 || (m_domainSide == 0 && chance)) {
            m_rightInfinite = true;
            m_questionEnd = MExpression(kInfiniteEnd);
            m_leftOpen = !PercentChance(50);
            m_displayKind = m_leftOpen ? 3 : 1;
            m_rightOpen = true;
            if (!fittingEnd(c0, -1, m_questionStart)) {
                WarnExhausted("the interval's left end");
                return false;
            }
            return true;
        }
        const bool left = PercentChance(50);
        if (m_domainSide == 1 || (m_domainSide == 0 && left)) {
            m_leftInfinite = true;
            m_questionStart = MExpression(-kInfiniteEnd);
            m_rightOpen = !PercentChance(50);
            m_displayKind = m_rightOpen ? 4 : 2;
            m_leftOpen = true;
            if (!fittingEnd(c0, 1, m_questionEnd)) {
                WarnExhausted("the interval's right end");
                return false;
            }
            return true;
        }
        m_leftInfinite = m_rightInfinite = true;
        m_questionStart = MExpression(-kInfiniteEnd);
        m_questionEnd = MExpression(kInfiniteEnd);
        m_displayKind = 5;
        m_leftOpen = m_rightOpen = true;
        return true;
    }
    for (int attempt = 0; attempt < RedrawBound(); ++attempt) {
        int a = 0, b = 0;
        // Anchors either the left end near the first critical point or the right end near the
        // last, with a width of 2 to 6, so a < b holds. With c0 = 1, draws of 2 and 4 give [-1,
        // 3].
        if (PercentChance(50)) {
            a = c0 - RandomInt(-3, 3);
            b = a + RandomInt(2, 6);
        } else {
            b = cl + RandomInt(-3, 3);
            a = b - RandomInt(2, 6);
        }
        const MExpression ea = Simplified(MExpression(a));
        const MExpression eb = Simplified(MExpression(b));
        if (PointFitsWindow(f, eb, 0) && PointFitsWindow(f, ea, 0)) {
            m_questionStart = ea;
            m_questionEnd = eb;
            return true;
        }
    }
    WarnExhausted("the interval");
    return false;
}

bool MDiffAppAbsoluteExtremaGenerator::HasFeatureBeyondInfiniteEnds() const
{
    for (const MSolutionSet* set : {&m_critical, &m_discontinuities}) {
        for (int i = 0; i < set->GetCount(); ++i) {
            MExpression v;
            double n = 0;
            // The bound itself counts as beyond, because ConsiderCandidate accepts points strictly
            // inside the ends and would skip one lying exactly there.
            if (set->GetValue(i, v) && NumberOfInRadiansIfTrig(v, n) && std::fabs(n) >= kInfiniteEnd)
                return true;
        }
    }
    return false;
}

MMathList MDiffAppAbsoluteExtremaGenerator::IntervalItems() const
{
    MMathList items;
    items.Add(MMathObject(m_leftOpen ? ";   (" : ";   ["));
    // The brackets come from the open flags, so these have to be final before the items are built.
    // Display kind 3 gives "(", the left end, infinity and ")".
    const bool minusInfinity = m_displayKind == 2 || m_displayKind == 4 || m_displayKind == 5;
    const bool plusInfinity = m_displayKind == 1 || m_displayKind == 3 || m_displayKind == 5;
    items.Add(MMathObject(minusInfinity ? analysis::MinusInfinity() : m_questionStart));
    items.Add(MMathObject(", "));
    items.Add(MMathObject(plusInfinity ? analysis::Infinity() : m_questionEnd));
    items.Add(MMathObject(m_rightOpen ? ")" : "]"));
    return items;
}

// ---------------------------------------------------------------- the question

bool MDiffAppAbsoluteExtremaGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using absolute_extrema_generator::kUnfittingFunctions;
    const MTopicRecord& o = Options();
    m_minPoints.RemoveAll();
    m_maxPoints.RemoveAll();
    DrawLetters();
    m_intervalKind = o.Int(IntervalKindField);
    if (m_intervalKind == 4)
        m_intervalKind = RandomInt(0, 3);
    // The trigonometric kind never gets an interval reaching to infinity.
    if (m_intervalKind == 3 && !o.Int(QuadraticField) && !o.Int(CubicField) && !o.Int(QuarticField)
        && !o.Int(RationalField) && !o.Int(RationalExpEasyField) && !o.Int(RationalExpHardField))
        m_intervalKind = RandomInt(0, 2);

    bool sound = false;
    bool drawn = false;
    int unfitting = 0;
    MExpression f;
    // An end at infinity stands at +-9: a function with a feature beyond it is drawn again. So is one
    // whose interval ends found no fitting draw (a square root defined only at the window's edge),
    // a few times; then the question is invalid.
    for (int attempt = 0; attempt < RedrawBound() && !drawn; ++attempt) {
        // The builders add to these sets and set the domain side for square roots alone, so
        // anything left from a rejected attempt would carry over into the next function.
        m_critical.Clear();
        m_discontinuities.Clear();
        m_domainSide = 0;
        m_displayKind = 0;
        m_leftInfinite = m_rightInfinite = false;
        const int kind = DrawKind(m_intervalKind != 3);
        m_family = kFamilyBase + kind;
        f = MExpression();
        if (!BuildFunction(kind, f))
            continue;
        MExpression derivative = f;
        if (!derivative.Differentiate(m_variable.SoleVariable(), 0))
            continue;
        if (IsTrigonometric()) {
            sound = DrawTrigInterval(f);
        } else {
            // An extremum at a critical point not found would be missed.
            if (!FindCriticalPoints(f, derivative, m_critical, 0))
                continue;
            m_critical.Sort();
            if (m_intervalKind == 3 && HasFeatureBeyondInfiniteEnds())
                continue;
            sound = DrawInterval(f);
        }
        // Five functions without a fitting interval end the loop with sound still false, which the
        // method returns at the end. Attempts skipped by continue are not counted among them.
        drawn = sound || ++unfitting >= kUnfittingFunctions;
    }
    if (!drawn)
        WarnExhausted("the function and its interval");
    m_function = f;
    // For kind 3 DrawInterval has already set the open flags to match the infinite ends, so they
    // are kept.
    if (m_intervalKind != 3) {
        if (m_intervalKind == 0) {
            m_leftOpen = m_rightOpen = false;
        } else if (m_intervalKind == 1) {
            m_leftOpen = m_rightOpen = true;
        } else {
            m_leftOpen = PercentChance(50);
            m_rightOpen = !m_leftOpen;
        }
    }

    // The search.
    SeedExtremaFromEndpoints(f, m_questionStart, m_leftOpen, m_questionEnd, m_rightOpen, 0);
    for (int i = 0; i < m_critical.GetCount(); ++i) {
        MExpression c;
        m_critical.GetValue(i, c);
        ConsiderCandidate(f, c, 0);
    }
    double a = NAN, b = NAN;
    NumberOfInRadiansIfTrig(m_intervalStart, a);
    NumberOfInRadiansIfTrig(m_intervalEnd, b);
    if (m_leftInfinite)
        a = -INFINITY;
    if (m_rightInfinite)
        b = INFINITY;
    // A pole inside leaves no absolute extrema.
    for (int i = 0; i < m_discontinuities.GetCount(); ++i) {
        MExpression s;
        double n = NAN;
        // This runs after the search because it overrides the result. For x^2/(3x + 6) on [-4, 1]
        // the pole at -2 lies inside, so both lists are emptied.
        if (m_discontinuities.GetValue(i, s) && NumberOfInRadiansIfTrig(s, n) && a < n && n < b) {
            m_minPoints.RemoveAll();
            m_maxPoints.RemoveAll();
        }
    }

    draft.question = FunctionRows(f, IntervalItems());
    AttachAnalysisGraph(question, m_function);
    draft.answer = ExtremaRows(m_minPoints, m_maxPoints, "absolute");
    draft.signature[0] = f.HashCode();
    draft.signature[1] = m_intervalKind;
    // The hash codes are added as unsigned numbers, where overflow wraps, while signed overflow
    // would be undefined.
    draft.signature[2] =
        int32_t(uint32_t(m_intervalEnd.HashCode()) + uint32_t(m_intervalStart.HashCode()));
    draft.signature[3] = m_leftOpen ? 1 : 0;
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    // The counter is passed on as the search mode, and 0 is the true search, so counting starts at
    // 1.
    draft.firstCounter = 1;
    return sound;
}

bool MDiffAppAbsoluteExtremaGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    // The lists can be reused here because the right answer was already turned into rows in the
    // draft.
    m_minPoints.RemoveAll();
    m_maxPoints.RemoveAll();
    const bool leftInfinite = m_leftInfinite;
    const bool rightInfinite = m_rightInfinite;
    m_leftInfinite = m_rightInfinite = false;
    MExpression a = m_questionStart;
    MExpression b = m_questionEnd;
    if (m_intervalKind == 3) {
        a = MExpression(RandomInt(-3, -1));
        b = MExpression(RandomInt(1, 3));
    }
    SeedExtremaFromEndpoints(m_function, a, false, b, false, counter);
    for (int i = 0; i < m_critical.GetCount(); ++i) {
        MExpression c;
        m_critical.GetValue(i, c);
        ConsiderCandidate(m_function, c, counter);
    }
    // The flags are put back so that later calls still see the question's own interval.
    m_leftInfinite = leftInfinite;
    m_rightInfinite = rightInfinite;
    candidate = ExtremaRows(m_minPoints, m_maxPoints, "absolute");
    // An end drawn for an interval reaching to infinity may fall on a pole: no candidate then.
    if (!absolute_extrema_generator::AllValuesFormed(m_minPoints)
        || !absolute_extrema_generator::AllValuesFormed(m_maxPoints))
        candidate.RemoveAll();
    // Runs after the check above, so that a fallback integer still replaces a candidate that was
    // emptied.
    FallbackChoice(counter, candidate);
    return true;
}
