// MIntegrationAreaBetweenCurvesGenerator: the option fields, the curve kinds and intervals, the six
// plans of the region, the area and its tests, the set-up, the graph and the wrong choices.
#include "MIntegrationAreaBetweenCurvesGenerator.h"

#include "MIntegrationAreaBetweenCurvesOptions.h"
#include "MIntegrationAreaUnderCurveGenerator.h"
#include "MTopicFieldTable.h"

#include "AreaRegions.h"
#include "CriticalPoints.h"
#include "LettersAndFingerprints.h"
#include "NumericComparisons.h"
#include "PiMultiples.h"
#include "PolynomialOfDegree.h"
#include "RandomKindPickers.h"
#include "RandomShift.h"
#include "RandomTerms.h"

#include "MEquation.h"
#include "MEvaluation.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MMathObject.h"
#include "MSolutionSet.h"
#include "MTerm.h"
#include "MVerticalList.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"

#include <algorithm>
#include <cmath>

// Makes questions on the area enclosed by two curves, written as functions of either variable.
// MakeQuestion turns the options into one of six plans, and FormRegion lets that plan fill an
// MAreaBetweenWork with curves, antiderivatives, bounds and crossings. AcceptRegion computes the
// exact area, checks it against a quadrature and sets the integrands; a refused region is formed
// again. The last region stays in m_work and its set-up rows in m_setupRows, from which
// NextWrongChoice works, so a successful MakeQuestion has to come first.
IMPLEMENT_SERIAL(MIntegrationAreaBetweenCurvesGenerator, CObject, 1)

namespace integration_area_between_generator {

using G = MIntegrationAreaBetweenCurvesGenerator;

// The catalogue codes of curves that cross between their outer meeting points, first and last of each
// pool; one of them, 105, meets only at 0 and 1: without a crossing its one piece (1/3) is under the
// least area, so it is never accepted.
constexpr int kCrossingCodes[2][2] = {{101, 108}, {300, 306}};
constexpr int kCrossingCodesNeverAccepted = 1;

MTopicFieldTable MakeFields()
{
    using D = MIntegrationDefiniteGenerator;
    MTopicFieldTable t{"MIntegrationAreaBetweenCurvesGenerator", 1, {}, {}, {}};
    t.Add(TopicRadio("questionType", "freeResponse", 2, 0));
    t.Add(MIntegrationAccumulationGenerator::FindOptionField(2));
    t.Add(TopicRadio("functionsOf", "IDC_RADIO_X", 3, 0));
    t.Add(TopicRadio("boundedByLines", "IDC_RADIO_ENDPOINTS_YES", 3, 0));
    t.Add(TopicRadio("curvesIntersect", "IDC_RADIO_INTERSECTIONS_NO", 3, 0));
    t.Add(TopicRadio("functionKind", "IDC_RADIO_ALGEBRAIC", 3, 0));
    t.Add(TopicFlag("symmetry", "IDC_CHECK_SYMMETRY", 0));
    t.Add(D::BlankGraphField());
    t.Add(D::FunctionGraphField("IDC_CHECK_GRAPH_FUNCTION"));
    // A field's index is its place in the list of Add calls. Record order and exchange order are
    // both that same order, so moving a field above moves it in both.
    for (int i = 0; i < int(t.fields.size()); ++i)
        t.recordOrder.push_back(i);
    t.exchangeOrder = t.recordOrder;
    return t;
}

// The argument is taken by value, so the caller's expression keeps its form and only the returned
// copy is simplified.
MExpression Simplified(MExpression e, MSimplifyMode mode = MSimplifyMode::Standard)
{
    e.Simplify(mode);
    return e;
}

MExpression N(int n)
{
    return MExpression(n);
}

MExpression Frac(int p, int q)
{
    return N(p) / N(q);
}

// (p/q)·π, simplified, in radians.
MExpression PiTimes(int p, int q)
{
    MExpression e = Simplified(MExpression(MTerm(1, 1, 1)) * N(p) / N(q));
    e.SetDisplayOption(AngleRadians);
    return e;
}

// Turns a maker that fills an output argument into one that returns its result, so that functions
// can be nested in one formula.
MExpression Trig(void (*make)(MExpression&, const MExpression&), const MExpression& v)
{
    MExpression e;
    make(e, v);
    return e;
}

// The numeric value of an expression without a variable. Infinities and NaN count as failure, and
// value must not be used when the result is false.
bool NumberOf(const MExpression& e, double& value)
{
    return e.Evaluate(value, 0, 0) && std::isfinite(value);
}

// p − q, without a term for a curve that is the axis (a shown "− 0").
MExpression Difference(const MExpression& p, const MExpression& q)
{
    if (q.IsEqual(MExpression(0)))
        return p;
    if (p.IsEqual(MExpression(0)))
        return -q;
    return p - q;
}

bool IsOneOf(int k, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), k) != list.end();
}

// Uniform among the listed values.
int OneOf(std::initializer_list<int> list)
{
    // A value listed twice would be twice as likely. The list must not be empty, since there would
    // be no valid index to draw.
    return *(list.begin() + RandomInt(0, int(list.size()) - 1));
}

// d keeps one sign on (lo, hi): no two of 400 inner samples of opposite signs beyond a hair of its
// largest value; false where d has no value.
bool KeepsSign(const MExpression& d, char letter, double lo, double hi)
{
    double largest = 0;
    std::vector<double> values;
    // Dividing by 401 keeps the samples off both ends, where the curves usually meet: on (0, 1)
    // they run from 1/401 to 400/401.
    for (int i = 1; i <= 400; ++i) {
        double y = 0;
        if (!d.Evaluate(y, letter, lo + (hi - lo) * i / 401.0) || !std::isfinite(y))
            return false;
        values.push_back(y);
        largest = std::max(largest, std::fabs(y));
    }
    // The tolerance is 1e-9 while the largest value is at most 1 and grows with it above that: a
    // largest value of 50 gives 5e-8. Rounding noise around zero is therefore not taken for a
    // change of sign. A d that is zero throughout passes too.
    const double hair = 1e-9 * std::max(1.0, largest);
    bool above = false, below = false;
    for (double y : values) {
        above = above || y > hair;
        below = below || y < -hair;
    }
    return !(above && below);
}

// The integral of h on [lo, hi] by the eight-point Gauss-Legendre rule on panels that halve towards
// both ends, down to 2^-40 of the width: the cube and square roots meet their partners where their
// slope has no bound, which a uniform rule would need thousands of panels for. False where h has no
// finite value at a node.
bool GradedIntegral(const MExpression& h, char letter, double lo, double hi, double& value)
{
    // The rule is symmetric about the middle of a panel, so four nodes and weights serve all eight
    // points, each used once to the left and once to the right.
    static const double nodes[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
    static const double weights[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
    // The copy is set to radians, the unit of the trigonometric bounds, while h keeps its own
    // display option.
    MExpression radians(h);
    radians.SetDisplayOption(AngleRadians);
    auto panel = [&](double l, double r, double& sum) {
        const double mid = (l + r) / 2, half = (r - l) / 2;
        for (int k = 0; k < 4; ++k) {
            for (double side : {-1.0, 1.0}) {
                double y = 0;
                if (!radians.Evaluate(y, letter, mid + side * half * nodes[k]) || !std::isfinite(y))
                    return false;
                sum += weights[k] * half * y;
            }
        }
        return true;
    };
    const double half = (hi - lo) / 2;
    double sum = 0;
    for (int k = 0; k < 40; ++k) {
        // Panel k covers the distances from half/2^(k+1) to half/2^k from each end. On [0, 8],
        // where half is 4, k = 0 takes [2, 4] and [4, 6], and k = 1 takes [1, 2] and [6, 7]. The
        // last pair reaches the ends themselves so that no strip is left out; the nodes lie inside
        // the panels, so h is not evaluated at an end.
        const double outer = half / std::ldexp(1.0, k), inner = half / std::ldexp(1.0, k + 1);
        const bool last = k == 39;
        if (!panel(lo + (last ? 0 : inner), lo + outer, sum) || !panel(hi - outer, hi - (last ? 0 : inner), sum))
            return false;
    }
    // The output is written only after every panel has succeeded, so a failure leaves the caller's
    // value as it was.
    value = sum;
    return std::isfinite(sum);
}

} // namespace integration_area_between_generator

const MTopicFieldTable& MIntegrationAreaBetweenCurvesGenerator::Fields()
{
    // The table is built on the first call and lives until the program ends, so references to it
    // stay valid for every generator made from it.
    static const MTopicFieldTable table = integration_area_between_generator::MakeFields();
    return table;
}

const char* MIntegrationAreaBetweenCurvesGenerator::Title()
{
    return "Applications of Integration - Area Between Curves";
}

MIntegrationAreaBetweenCurvesGenerator::MIntegrationAreaBetweenCurvesGenerator()
    : MIntegrationAccumulationGenerator(Fields(), 641)
{
    AttachTopicOptions(new MIntegrationAreaBetweenCurvesOptions(MainWindowForDialogs()));
}

CString MIntegrationAreaBetweenCurvesGenerator::BuildDirections()
{
    return FindDirections("For each problem, find the area of the region enclosed by the curves.",
                          "  You may use the provided graph to sketch the curves and shade the enclosed region.",
                          Title());
}

int MIntegrationAreaBetweenCurvesGenerator::DistinctQuestionBound() const
{
    using namespace integration_area_between_generator;
    const MTopicRecord& o = Options();
    // Only without lines, with a crossing and without symmetry is every question a catalogue region,
    // one question each; the other plans draw their curves.
    const int32_t bounded = o.Int(BoundedByLinesField);
    // A setting of 2 leaves the choice to chance in MakeQuestion, so it can lead to freely drawn
    // curves as well. Only the combination 1, 1 and no symmetry leads to plan 5 every time.
    if (bounded == 0 || bounded == 2 || o.Int(CurvesIntersectField) != 1 || o.Int(SymmetryField))
        return -1;
    // The pools 101 to 108 and 300 to 306 hold 8 and 7 codes; less the one that is not accepted,
    // the bound is 14.
    int codes = 0;
    for (const auto& pool : kCrossingCodes)
        codes += pool[1] - pool[0] + 1;
    return codes - kCrossingCodesNeverAccepted;
}

// ---------------------------------------------------------------- curves, intervals and roots

void MIntegrationAreaBetweenCurvesGenerator::RandomCurveOfKind(int kind, const MExpression& v, MExpression& f,
                                                              MExpression& F, MExpression& Z, int subKind)
{
    using namespace integration_area_between_generator;
    // Fills f and its antiderivative F. The trigonometric kind 6 sets both from the same factor
    // and returns early; the other kinds leave the switch for the common antiderivative at the
    // end. Only kind 4 writes Z, the point that RandomIntervalForKind later keeps its interval
    // away from.
    switch (kind) {
    case 0: RandomPolynomialOfDegree(2, v, f, 0, 0, 0); break;
    case 4:
        RandomPowerTerm(3, 1, 2, 2, -4, 4, v, &f, nullptr);
        Z = N(0);
        break;
    case 5: RandomPowerTerm(4, 1, 2, 2, -3, 3, v, &f, nullptr); break;
    case 6: {
        MExpression k = N(RandomInt(-2, 2, true));
        if (subKind == 3)
            k = N(RandomInt(-1, 1, true));
        // F carries +k in all six cases, and f takes −k where differentiation brings a minus sign:
        // k = 2 with subKind 1 gives F = 2 cos v and f = −2 sin v.
        const MExpression nk = Simplified(-k);
        switch (subKind) {
        case 0: f = k * Trig(Cos, v); F = k * Trig(Sin, v); break;
        case 1: f = nk * Trig(Sin, v); F = k * Trig(Cos, v); break;
        case 2: f = k * (Trig(Sec, v) ^ N(2)); F = k * Trig(Tan, v); break;
        case 3: f = (nk * Trig(Csc, v)) * Trig(Cot, v); F = k * Trig(Csc, v); break;
        case 4: f = (k * Trig(Sec, v)) * Trig(Tan, v); F = k * Trig(Sec, v); break;
        default: f = nk * (Trig(Csc, v) ^ N(2)); F = k * Trig(Cot, v); break;
        }
        f.Simplify(MSimplifyMode::Standard);
        F.Simplify(MSimplifyMode::Standard);
        f.SetDisplayOption(AngleRadians);
        F.SetDisplayOption(AngleRadians);
        return;
    }
    case 13: {
        // The slopes 1, 2 and 1/2 are about equally likely, and half of the lines fall instead of
        // rising.
        MExpression line = PercentChance(33) ? v : (PercentChance(50) ? N(2) * v : v / N(2));
        if (PercentChance(50))
            line = -line;
        // Three quarters of the lines get a constant added. Of the rest, half are replaced by a
        // horizontal line, about one in eight overall, and the other half stay without a constant
        // term.
        if (PercentChance(75))
            line = line + N(RandomInt(-4, 4, true));
        else if (PercentChance(50))
            line = N(RandomInt(-4, 4));
        f = Simplified(line);
        break;
    }
    case 15: f = N(RandomInt(-4, 4, true)); break;
    case 18: f = Frac(1, 2) * v; break;
    case 19: f = v; break;
    case 20: f = Frac(3, 4) * v; break;
    case 21: f = -v; break;
    case 22: f = (v ^ N(2)) / N(4); break;
    case 24: f = PercentChance(50) ? v ^ Frac(1, 2) : v ^ Frac(2, 3); break;
    case 25: f = N(2) * (v ^ Frac(2, 3)); break;
    case 26: f = N(2) * (v ^ Frac(1, 3)); break;
    case 27: f = N(3) * (v ^ Frac(1, 3)); break;
    case 29: f = N(2) * (v ^ Frac(1, 2)); break;
    case 30: f = v ^ N(3); break;
    default: f = v ^ Frac(1, 3); break;  // 28 and 31
    }
    // F is emptied first so that nothing of an earlier draw stays in it. AcceptRegion compares the
    // area found from F and G with a quadrature of f − g, so f and F have to belong together.
    F = MExpression();
    f.Antiderivative(v.SoleVariable(), F);
}

bool MIntegrationAreaBetweenCurvesGenerator::RandomIntervalForKind(int kind, MExpression& a, MExpression& b,
                                                                   const MExpression& Z, int code)
{
    using namespace integration_area_between_generator;
    if (kind == 6) {
        // The range depends on where the functions have poles or meet. Codes 2 and 4 (sec² and
        // sec·tan) stay within ±π/4, clear of the poles at ±π/2. Codes 3 and 5 (csc·cot and csc²)
        // take the default branch, π/4 to 3π/4 or its mirror image, clear of the poles at 0 and
        // ±π.
        int low = -1, high = 1, q = 2;  // the range (low·π/q, high·π/q)
        int around = 99, aroundQ = 1;   // drawn again until a < around·π/aroundQ < b
        switch (code) {
        case 0: break;
        case 2: case 4: case 6: low = -1; high = 1; q = 4; break;
        case 7: low = -1; high = 1; q = 6; break;
        case 8: if (PercentChance(50)) { low = -1; high = 0; } else { low = 0; high = 1; } q = 1; break;
        // Codes 9 to 11 serve curves that must cross. For code 9 the range runs from −π to π/2 and
        // the interval has to hold −π/2 inside; code 10 is its mirror image, and code 11 asks for
        // 0 inside (−π, π).
        case 9: low = -2; high = 1; q = 2; around = -1; aroundQ = 2; break;
        case 10: low = -1; high = 2; q = 2; around = 1; aroundQ = 2; break;
        case 11: low = -1; high = 1; q = 1; around = 0; aroundQ = 1; break;
        default: if (PercentChance(50)) { low = -3; high = -1; } else { low = 1; high = 3; } q = 4; break;
        }
        bool drawn = false;
        // The value 99 asks for no inner point, so the first draw is taken. If 200 draws all miss
        // a required point, the last interval stays in a and b but the result is false.
        for (int tries = 0; tries < 200 && !drawn; ++tries) {
            if (!RandomPiIntervalInRange(PiTimes(low, q), PiTimes(high, q), a, b))
                return false;
            drawn = around == 99 || IsStrictlyBetween(a, b, PiTimes(around, aroundQ));
        }
        a.Simplify(MSimplifyMode::Standard);
        b.Simplify(MSimplifyMode::Standard);
        a.SetDisplayOption(AngleRadians);
        b.SetDisplayOption(AngleRadians);
        return drawn;
    }
    if (kind == 5) {
        a = N(0);
        b = N(4);
        return true;
    }
    if (kind == 28) {
        a = N(PercentChance(50) ? -8 : -1);
        b = N(PercentChance(50) ? 8 : 1);
        return true;
    }
    if (kind == 4) {
        // The interval lies on one side of Z, at least 1 away from it and 1 to 3 wide: with Z = 0
        // it can be [−5, −2] or [1, 4].
        if (PercentChance(50)) {
            b = Simplified(Z - N(RandomInt(1, 2)));
            a = Simplified(b - N(RandomInt(1, 3)));
        } else {
            a = Simplified(Z + N(RandomInt(1, 2)));
            b = Simplified(a + N(RandomInt(1, 3)));
        }
        return true;
    }
    // Nine widths in ten are 3 to 5, the rest 2 or 1. One end is then drawn and the other follows
    // from the width: a = −4 with width 3 gives [−4, −1]. The ends are not limited here; the plans
    // test the curves at them with PointFitsWindow.
    const int w = PercentChance(90) ? RandomInt(3, 5) : (PercentChance(50) ? 2 : 1);
    if (PercentChance(50)) {
        a = N(PercentChance(90) ? RandomInt(-7, -3) : RandomInt(-2, 4));
        b = Simplified(a + N(w));
    } else {
        b = N(PercentChance(90) ? RandomInt(3, 7) : RandomInt(-4, 2));
        a = Simplified(b - N(w));
    }
    return true;
}

// Solves d = 0 for the meeting points and returns how many lie between the outer two: the roots
// −2, 0 and 2 give a = −2, b = 2, C = {0} and the result 1. The result is −1 when the solutions
// are not finitely many, fewer than two are real, one contains a root or a quotient, or an inner
// point does not fit the window. The bounds may already be overwritten then, so callers must not
// use them.
int MIntegrationAreaBetweenCurvesGenerator::IntersectionBounds(const MExpression& d, const MExpression& f,
                                                               MExpression& a, MExpression& b,
                                                               std::vector<MExpression>& C)
{
    MSolutionSet roots;
    C.clear();
    if (!d.SolveEqualsZero(roots) || roots.GetKind() != SolutionFinite)
        return -1;
    roots.RemoveNonReal();
    roots.Sort();
    const int n = roots.GetCount();
    // Sorting beforehand is what makes the first and last root the bounds. A single root sets only
    // a, and b would still come from an earlier draw; the test for n < 2 at the end refuses that
    // case.
    for (int i = 0; i < n; ++i) {
        MExpression r;
        roots.GetValue(i, r);
        if (r.ContainsNodeType(NodeRoot) || r.ContainsNodeType(NodeQuotient))
            return -1;
        if (i == 0)
            a = r;
        else if (i == n - 1)
            b = r;
        else
            C.push_back(r);
    }
    for (const MExpression& r : C) {
        if (!PointFitsWindow(f, r, 0))
            return -1;
    }
    return n < 2 ? -1 : int(C.size());
}

// Returns 0 and leaves c unchanged unless there are finitely many solutions, at least one of them
// is real and c holds a single term on entry. The root taken is the first in the set's own order,
// since it is not sorted here.
int MIntegrationAreaBetweenCurvesGenerator::FirstRealRoot(const MExpression& d, MExpression& c)
{
    MSolutionSet roots;
    if (!d.SolveEqualsZero(roots) || roots.GetKind() != SolutionFinite)
        return 0;
    roots.RemoveNonReal();
    if (roots.GetCount() == 0 || c.CountTerms() != 1)
        return 0;
    roots.GetValue(0, c);
    return 1;
}

// Compares the lowest degree among the children of the divided form with the degree of the whole.
// Terms of degree 3 and 1 pass, since 1 ≥ 3 − 2, while 4 and 1 fail. An expression without
// children passes.
bool MIntegrationAreaBetweenCurvesGenerator::DegreeSpreadWithinTwo(const MExpression& d)
{
    const MExpression divided = integration_area_between_generator::Simplified(d, MSimplifyMode::Divided);
    int smallest = 99;
    for (int i = 0; i < divided.GetChildCount(); ++i) {
        if (const MExpression* child = divided.GetChild(i))
            smallest = std::min(smallest, child->Degree(false, false));
    }
    return divided.GetChildCount() == 0 || smallest >= divided.Degree(false, false) - 2;
}

// ---------------------------------------------------------------- the plans

bool MIntegrationAreaBetweenCurvesGenerator::PlanLinesWithoutCrossing(MAreaBetweenWork& w) const
{
    using namespace integration_area_between_generator;
    // The second function is chosen to stay finite on the first one's range. The secant functions
    // 2 and 4 are kept around 0, where cosecant and cotangent have poles; 3 and 5 are kept around
    // ±π/2, where secant and tangent have theirs. So the two groups are not mixed, while cosine
    // and sine go with both.
    if (w.trig) {
        w.kind1 = w.kind2 = 6;
        w.sub1 = RandomInt(0, 5);
        if (w.sub1 <= 1)
            w.sub2 = RandomInt(0, 1);
        else if (w.sub1 == 2 || w.sub1 == 4)
            w.sub2 = OneOf({0, 1, 2, 4});
        else
            w.sub2 = OneOf({0, 1, 3, 5});
    } else {
        w.kind1 = OneOf({0, 4, 5});
        w.kind2 = w.kind1 == 4 ? 15 : (w.kind1 == 5 ? 5 : OneOf({0, 13}));
    }
    // The interval code is the first curve's function unless the pair needs a range of its own.
    // Two sines meet at 0, so code 8 keeps the interval on one side of it. Cosine with sine is
    // held within ±π/4, and sec·tan with cosine or sec² within ±π/6.
    int code = w.sub1;
    const std::pair<int, int> pair(w.sub1, w.sub2);
    if (pair == std::make_pair(0, 1) || pair == std::make_pair(1, 0))
        code = 6;
    else if (pair == std::make_pair(0, 4) || pair == std::make_pair(4, 0) || pair == std::make_pair(4, 2)
             || pair == std::make_pair(2, 4))
        code = 7;
    else if (pair == std::make_pair(1, 1))
        code = 8;
    for (int first = 0; first < RedrawBound(); ++first) {
        RandomCurveOfKind(w.kind1, w.v, w.f, w.F, w.Z, w.sub1);
        bool fits = false;
        for (int tries = 0; tries < RedrawBound() && !fits; ++tries) {
            if (!RandomIntervalForKind(w.kind1, w.a, w.b, w.Z, code))
                return false;
            fits = PointFitsWindow(w.f, w.a, 0) && PointFitsWindow(w.f, w.b, 0);
        }
        // When no interval suits this first curve, only the curve is given up and the outer loop
        // draws another.
        if (!fits)
            continue;
        bool second = false;
        // The interval stays fixed while up to 19 second curves are tried; if none fits at both
        // ends, the first curve goes as well.
        for (int tries = 1; tries < 20 && !second; ++tries) {
            RandomCurveOfKind(w.kind2, w.v, w.g, w.G, w.Z, w.sub2);
            second = PointFitsWindow(w.g, w.a, 0) && PointFitsWindow(w.g, w.b, 0);
        }
        if (!second)
            continue;
        const MExpression d = Simplified(w.f - w.g);
        // Curves that meet between the bounds are refused, as this plan promises no crossing.
        // Trigonometric pairs skip the test: cos v and 2 sin v meet near 0.46, inside (−π/4, π/4),
        // and an interval around that point is refused only by KeepsSign in AcceptRegion.
        MMathList inside;
        if (w.kind1 != 6 && MIntegrationAreaUnderCurveGenerator::RootsInsideInterval(d, w.f, w.a, w.b, inside) != 0)
            continue;
        if (!DegreeSpreadWithinTwo(d))
            continue;
        // An empty C is what sends AcceptRegion and MakeQuestion down the path with a single
        // integral.
        w.C.clear();
        return true;
    }
    return false;
}

bool MIntegrationAreaBetweenCurvesGenerator::PlanLinesWithCrossing(MAreaBetweenWork& w) const
{
    using namespace integration_area_between_generator;
    if (w.trig) {
        // Both curves are multiples of one function, so with different factors they meet exactly
        // at its zeros: cosines at ±π/2, sines at 0. The crossing is known in advance and no
        // equation has to be solved for it.
        w.kind1 = w.kind2 = 6;
        w.sub1 = w.sub2 = PercentChance(50) ? 0 : 1;
    } else {
        w.kind1 = OneOf({0, 5});
        if (w.kind1 == 5) {
            w.kind1 = 28;
            w.kind2 = 21;
        } else {
            w.kind2 = OneOf({0, 13});
        }
    }
    for (int first = 0; first < RedrawBound(); ++first) {
        RandomCurveOfKind(w.kind1, w.v, w.f, w.F, w.Z, w.sub1);
        bool found = false;
        for (int interval = 0; interval < RedrawBound() && !found; ++interval) {
            bool fits = false;
            for (int tries = 0; tries < RedrawBound() && !fits; ++tries) {
                if (w.kind1 == 6) {
                    int code = 11;
                    MExpression crossing = PiTimes(0, 1);
                    // Cosine has a zero on either side of 0, so the side is drawn first. The
                    // interval code and the crossing must agree: 9 goes with −π/2 and 10 with π/2.
                    if (w.sub1 == 0) {
                        const bool left = PercentChance(50);
                        code = left ? 9 : 10;
                        crossing = PiTimes(left ? -1 : 1, 2);
                    }
                    if (!RandomIntervalForKind(6, w.a, w.b, w.Z, code))
                        return false;
                    w.C.assign(1, crossing);
                } else if (!RandomIntervalForKind(w.kind1, w.a, w.b, w.Z, w.sub1)) {
                    return false;
                }
                fits = w.kind1 == 28 || (PointFitsWindow(w.f, w.a, 0) && PointFitsWindow(w.f, w.b, 0));
            }
            // Unlike in the plan without a crossing, an interval that does not fit ends the whole
            // plan; the loop in MakeQuestion then starts a new attempt. A second curve that does
            // not fit merely leads to a new interval for the same first curve.
            if (!fits)
                return false;
            for (int tries = 1; tries < 20 && !found; ++tries) {
                RandomCurveOfKind(w.kind2, w.v, w.g, w.G, w.Z, w.sub2);
                found = w.kind1 == 28 || (PointFitsWindow(w.g, w.a, 0) && PointFitsWindow(w.g, w.b, 0));
            }
        }
        if (!found)
            continue;
        const MExpression d = Simplified(w.f - w.g);
        if (w.kind1 != 6) {
            MMathList inside;
            // Exactly one meeting point has to lie inside, because AcceptRegion handles two pieces
            // at most. That point becomes the split between them.
            if (MIntegrationAreaUnderCurveGenerator::RootsInsideInterval(d, w.f, w.a, w.b, inside) != 1)
                continue;
            w.C.assign(1, *inside.GetAt(0)->GetExpression());
        }
        if (!DegreeSpreadWithinTwo(d))
            continue;
        return true;
    }
    return false;
}

bool MIntegrationAreaBetweenCurvesGenerator::PlanSymmetricCrossing(MAreaBetweenWork& w) const
{
    using namespace integration_area_between_generator;
    w.regionCode = -1;
    w.kind1 = w.kind2 = 0;
    const int selector = OneOf({0, 1, 3});
    if (selector == 0) {
        if (PercentChance(50)) {
            w.kind1 = 26;
            w.kind2 = 18;
            // The codes from 1000 on are not passed to AreaBetweenCurvesRegion. They mark the
            // fixed pairs of curves for AcceptRegion and for the question's signature. This pair,
            // 2v^(1/3) and v/2, meets at −8, 0 and 8.
            w.regionCode = 1000;
        } else {
            w.kind1 = 27;
            w.kind2 = 20;
            w.regionCode = 1001;
        }
        RandomCurveOfKind(w.kind1, w.v, w.f, w.F, w.Z, w.sub1);
        RandomCurveOfKind(w.kind2, w.v, w.g, w.G, w.Z, w.sub1);
    } else {
        w.regionCode = selector == 1 ? RandomInt(0, 8) : RandomInt(200, 201);
        MExpression v(w.v);
        AreaBetweenCurvesRegion(w.regionCode, &v, &w.f, &w.g, 0);
        w.F = MExpression();
        w.G = MExpression();
        w.f.Antiderivative(w.v.SoleVariable(), w.F);
        w.g.Antiderivative(w.v.SoleVariable(), w.G);
    }
    const MExpression d = Simplified(w.f - w.g);
    w.C.clear();
    if (selector == 3) {
        FirstRealRoot(d, w.c);
        w.C.assign(1, w.c);
        // The bounding lines stand equally far from the crossing on both sides, since AcceptRegion
        // requires equal pieces of a symmetric region: c = 0 and h = 2 give [−2, 2].
        const MExpression h = N(w.regionCode == 200 ? RandomInt(1, 3) : RandomInt(1, 2));
        w.a = Simplified(w.c - h);
        w.b = Simplified(w.c + h);
        return true;
    }
    // Bounds left over from a failed search would not belong to these curves: the attempt fails.
    if (IntersectionBounds(d, w.f, w.a, w.b, w.C) < 0)
        return false;
    if (PercentChance(66)) {
        if (selector == 0) {
            w.a = N(-1);
            w.b = N(1);
        } else if (w.b.IsEqual(N(3)) && PercentChance(50)) {
            // Moving both ends by the same step keeps the centre of the interval: [−3, 3] becomes
            // [−1, 1] here and [−2, 2] in the branch below.
            w.a = Simplified(w.a + N(2));
            w.b = Simplified(w.b - N(2));
        } else {
            w.a = Simplified(w.a + N(1));
            w.b = Simplified(w.b - N(1));
        }
    }
    return true;
}

bool MIntegrationAreaBetweenCurvesGenerator::PlanCurvesMeetTwice(MAreaBetweenWork& w) const
{
    using namespace integration_area_between_generator;
    w.regionCode = -1;
    w.kind1 = OneOf({0, 5});
    if (w.kind1 == 5) {
        // The 5 drawn above only selects this group of root curves and is replaced at once. Their
        // meeting points are whole numbers: √v = v/2 at 0 and 4, v^(2/3) = v/2 and 2v^(2/3) = v at
        // 0 and 8, 2√v = v²/4 at 0 and 4.
        if (PercentChance(50)) {
            w.kind1 = 24;
            w.kind2 = 18;
        } else if (PercentChance(50)) {
            w.kind1 = 25;
            w.kind2 = 19;
        } else {
            w.kind1 = 29;
            w.kind2 = 22;
        }
    } else {
        w.kind2 = OneOf({0, 13});
    }
    for (int tries = 0; tries < RedrawBound(); ++tries) {
        RandomCurveOfKind(w.kind1, w.v, w.f, w.F, w.Z, w.sub1);
        RandomCurveOfKind(w.kind2, w.v, w.g, w.G, w.Z, w.sub1);
        const MExpression d = Simplified(w.f - w.g);
        if (!DegreeSpreadWithinTwo(d))
            continue;
        const int n = IntersectionBounds(d, w.f, w.a, w.b, w.C);
        // The curves must meet; for the two root kinds the meeting points alone are asked for.
        if (w.kind1 == 24 || w.kind1 == 25)
            return n >= 0;
        // A count of 0 means exactly two meeting points with nothing between them, so one integral
        // covers the region. A count of −1 or of inner points leads to new curves.
        if (n == 0 && PointFitsWindow(w.f, w.a, 0) && PointFitsWindow(w.f, w.b, 0))
            return true;
    }
    return false;
}

bool MIntegrationAreaBetweenCurvesGenerator::PlanCatalogueCrossing(MAreaBetweenWork& w) const
{
    using namespace integration_area_between_generator;
    // The first pool is taken in 60 % of the draws, so each of its 8 codes comes up in about 7.5 %
    // of them, and each of the 7 codes of the second pool in about 5.7 %.
    const int(&pool)[2] = kCrossingCodes[PercentChance(60) ? 0 : 1];
    w.regionCode = RandomInt(pool[0], pool[1]);
    MExpression v(w.v);
    AreaBetweenCurvesRegion(w.regionCode, &v, &w.f, &w.g, 0);
    w.F = MExpression();
    w.G = MExpression();
    w.f.Antiderivative(w.v.SoleVariable(), w.F);
    w.g.Antiderivative(w.v.SoleVariable(), w.G);
    const MExpression d = integration_area_between_generator::Simplified(w.f - w.g);
    // The number of inner meeting points is not tested here; AcceptRegion refuses a region with
    // more than one.
    return IntersectionBounds(d, w.f, w.a, w.b, w.C) >= 0;
}

bool MIntegrationAreaBetweenCurvesGenerator::PlanSymmetricPair(MAreaBetweenWork& w) const
{
    using namespace integration_area_between_generator;
    // Half of the draws take a catalogue region from 0 to 8, the other half one of three fixed
    // pairs, each about equally likely. In both cases the bounds are the outer meeting points.
    if (OneOf({0, 2}) == 2) {
        if (PercentChance(33)) {
            w.kind1 = 26;
            w.kind2 = 18;
            w.regionCode = 1000;
        } else if (PercentChance(50)) {
            w.kind1 = 27;
            w.kind2 = 20;
            w.regionCode = 1001;
        } else {
            w.kind1 = 31;
            w.kind2 = 30;
            w.regionCode = 1002;
        }
        RandomCurveOfKind(w.kind1, w.v, w.f, w.F, w.Z, w.sub1);
        RandomCurveOfKind(w.kind2, w.v, w.g, w.G, w.Z, w.sub1);
    } else {
        w.regionCode = RandomInt(0, 8);
        MExpression v(w.v);
        AreaBetweenCurvesRegion(w.regionCode, &v, &w.f, &w.g, 0);
        w.F = MExpression();
        w.G = MExpression();
        w.f.Antiderivative(w.v.SoleVariable(), w.F);
        w.g.Antiderivative(w.v.SoleVariable(), w.G);
    }
    const MExpression d = Simplified(w.f - w.g);
    return IntersectionBounds(d, w.f, w.a, w.b, w.C) >= 0;
}

bool MIntegrationAreaBetweenCurvesGenerator::FormRegion(MAreaBetweenWork& w) const
{
    switch (w.plan) {
    case 1: return PlanLinesWithoutCrossing(w);
    case 2: return PlanLinesWithCrossing(w);
    // Symmetric trigonometric curves have no plan of their own: the interval is drawn around the
    // crossing without regard to symmetry, and AcceptRegion keeps only those with two equal
    // pieces. Plans 4 to 6 do not look at w.trig.
    case 3: return w.trig ? PlanLinesWithCrossing(w) : PlanSymmetricCrossing(w);
    case 4: return PlanCurvesMeetTwice(w);
    case 5: return PlanCatalogueCrossing(w);
    default: return PlanSymmetricPair(w);
    }
}

// ---------------------------------------------------------------- the area and its tests

bool MIntegrationAreaBetweenCurvesGenerator::IntegralNumber(const MExpression& h, const MExpression& lower,
                                                            const MExpression& upper, double& value) const
{
    using namespace integration_area_between_generator;
    double lo = 0, hi = 0, c = 0;
    if (!NumberOf(lower, lo) || !NumberOf(upper, hi))
        return false;
    // The letter and the crossing are read from m_work, so the region must be stored there before
    // any integral is evaluated.
    const char letter = m_work.v.SoleVariable();
    // Split at a crossing inside, where a root's slope may have no bound.
    if (!m_work.C.empty() && NumberOf(m_work.C.front(), c) && lo < c && c < hi) {
        double left = 0, right = 0;
        if (!GradedIntegral(h, letter, lo, c, left) || !GradedIntegral(h, letter, c, hi, right))
            return false;
        value = left + right;
        return true;
    }
    return GradedIntegral(h, letter, lo, hi, value);
}

MMathList MIntegrationAreaBetweenCurvesGenerator::IntegralItem(const MExpression& h, const MExpression& lower,
                                                               const MExpression& upper) const
{
    return DefiniteIntegralRow(h, m_work.v, lower, upper);
}

// Decides whether a formed region can be asked and completes it with its area, its value and the
// integrands first and second. The cheap tests of the bounds come before the exact integrals, and
// the quadrature follows those. A refused w may already be partly changed; the next FormRegion
// draws over it.
bool MIntegrationAreaBetweenCurvesGenerator::AcceptRegion(MAreaBetweenWork& w) const
{
    using namespace integration_area_between_generator;
    const char letter = w.v.SoleVariable();
    if (w.kind1 == 6) {
        w.F.SetDisplayOption(AngleRadians);
        w.f.SetDisplayOption(AngleRadians);
    }
    if (w.kind2 == 6) {
        w.G.SetDisplayOption(AngleRadians);
        w.g.SetDisplayOption(AngleRadians);
    }
    double a = 0, b = 0;
    // Everything below reads C.front() alone, so a second crossing has to be refused here.
    if (!NumberOf(w.a, a) || !NumberOf(w.b, b) || !(a < b) || w.C.size() > 1)
        return false;
    // Without bounding lines a and b are where the curves meet.
    const MExpression d = Simplified(w.f - w.g);
    if (!w.bounded) {
        for (double end : {a, b}) {
            double y = 0;
            if (!d.Evaluate(y, letter, end) || std::fabs(y) > 1e-9)
                return false;
        }
    }
    auto change = [&](const MExpression& A, const MExpression& lo, const MExpression& hi) {
        MExpression value;
        MEvaluation(A, lo, hi).ComputeValue(value);
        value.Simplify(MSimplifyMode::PositiveExponentsCombined);
        return value;
    };
    const MExpression two(2), zero(0);
    // These two regions are exempt from the least area of 2 per piece. Code 1002, v^(1/3) against
    // v³ from −1 to 1, has pieces of 3/4 − 1/4 = 1/2 and could not pass otherwise.
    const bool lenient = w.regionCode == 104 || w.regionCode == 1002;
    // A symmetric pair met inside without the crossing option takes the two-piece path too: one piece
    // over [a, b] would let the two halves cancel.
    const bool crossing = !w.C.empty();
    bool sameSide = false, equalPieces = false;
    std::vector<std::pair<double, double>> pieces;
    if (crossing) {
        const MExpression& c = w.C.front();
        double cv = 0;
        if (!NumberOf(c, cv) || !(a < cv && cv < b))
            return false;
        // w1 and w2 keep their signs for the side test below, and the area adds their absolute
        // values. For v³ and 4v on [−2, 2] they are 4 and −4: the area is 8, while a single
        // integral would give 0.
        const MExpression w1 = Simplified(change(w.F, w.a, c) - change(w.G, w.a, c));
        MExpression piece1;
        Abs(piece1, w1);
        piece1.Simplify(MSimplifyMode::Standard);
        if (IsNumericallyLess(piece1, two) && !lenient)
            return false;
        const MExpression w2 = Simplified(change(w.F, c, w.b) - change(w.G, c, w.b));
        MExpression piece2;
        Abs(piece2, w2);
        piece2.Simplify(MSimplifyMode::Standard);
        // The codes 100 to 108 count as unequal even when their pieces agree. They are used with
        // w.symmetric false, and the comparison below would otherwise refuse such a region.
        equalPieces = piece2.IsEqual(piece1) && !(w.regionCode >= 100 && w.regionCode <= 108);
        w.area = Simplified(piece1 + piece2);
        if (w.bounded) {
            if (IsNumericallyLess(piece2, two))
                return false;
            // Two signed integrals of the same sign mean that the same curve has the larger share
            // on both sides of c, so the curves do not change places there and the region is
            // refused as a crossing.
            sameSide = (IsNumericallyLess(w1, zero) && IsNumericallyLess(w2, zero))
                       || (IsNumericallyGreater(w1, zero) && IsNumericallyGreater(w2, zero));
        } else if (IsNumericallyLess(piece2, two) && !lenient) {
            return false;
        }
        // A symmetric question needs equal pieces, and any other crossing needs unequal ones; a
        // mismatch either way costs the attempt.
        if (w.symmetric != equalPieces || sameSide)
            return false;
        pieces = {{a, cv}, {cv, b}};
    } else {
        Abs(w.area, change(w.F, w.a, w.b) - change(w.G, w.a, w.b));
        w.area.Simplify(MSimplifyMode::Standard);
        if (IsNumericallyLess(w.area, two))
            return false;
        pieces = {{a, b}};
    }
    // A trigonometric area written with both a sum and a quotient, such as 1 + √2/2, is refused.
    // NextWrongChoice holds its values to the same rule, so the form of a choice does not give the
    // answer away.
    if (w.trig && w.area.ContainsNodeType(NodeQuotient) && w.area.ContainsNodeType(NodeSum))
        return false;
    if (!w.area.IsValid() || !NumberOf(w.area, w.value))
        return false;
    // The exact area must be what the region holds: on each piece f - g keeps its sign, and the pieces'
    // integrals by quadrature add up to it.
    double total = 0;
    for (const auto& piece : pieces) {
        double part = 0;
        if (!KeepsSign(d, letter, piece.first, piece.second) || !GradedIntegral(d, letter, piece.first, piece.second, part))
            return false;
        // The absolute value is taken piece by piece because f − g has opposite signs on the two
        // sides of a crossing. It equals the area of the piece only because KeepsSign has just
        // ruled out a change of sign within it.
        total += std::fabs(part);
    }
    if (!SameNumber(total, w.value))
        return false;

    if (IsOneOf(w.kind1, {5, 24, 25, 26, 27, 28, 29, 31}))
        w.f.Simplify(MSimplifyMode::Standard);
    if (IsOneOf(w.kind2, {5, 24, 25, 26, 27, 28, 29, 31}))
        w.g.Simplify(MSimplifyMode::Standard);
    // Which curve is on top, read in the middle of each piece (not a unit from its end, which a short
    // piece would pass).
    auto upperFirst = [&](double lo, double hi) {
        // One sample is enough, since f − g has been found to keep its sign on the piece. If
        // either curve has no value there, g is taken as the upper one.
        const double m = (lo + hi) / 2;
        double fv = 0, gv = 0;
        return w.f.Evaluate(fv, letter, m) && w.g.Evaluate(gv, letter, m) && fv > gv;
    };
    if (crossing) {
        double cv = 0;
        NumberOf(w.C.front(), cv);
        // Both integrands are upper minus lower curve, so the set-up is a sum of positive
        // integrals. For v³ and 4v on [−2, 2], first is v³ − 4v and second is 4v − v³.
        w.first = upperFirst(a, cv) ? Difference(w.f, w.g) : Difference(w.g, w.f);
        w.first.Simplify(MSimplifyMode::Signs);
        w.first.Simplify(MSimplifyMode::Normalize);
        w.second = upperFirst(cv, b) ? Difference(w.f, w.g) : Difference(w.g, w.f);
        w.second.Simplify(MSimplifyMode::Signs);
    } else {
        w.first = upperFirst(a, b) ? Difference(w.f, w.g) : Difference(w.g, w.f);
        w.first.Simplify(MSimplifyMode::Signs);
        w.second = MExpression();
    }
    return true;
}

// ---------------------------------------------------------------- the question

bool MIntegrationAreaBetweenCurvesGenerator::MakeQuestion(MExpQuestion& question, MTopicDraft& draft)
{
    using namespace integration_area_between_generator;
    const MTopicRecord& o = Options();
    MAreaBetweenWork w;
    PickVariableAndFunctionLetters(0, 0, &w.v, &w.L);
    const int32_t bounded = o.Int(BoundedByLinesField), crossing = o.Int(CurvesIntersectField);
    // The two options count in opposite directions: 0 means bounding lines in the first but no
    // crossing in the second. In both, 2 decides by chance for each question.
    w.bounded = bounded == 0 || (bounded == 2 && PercentChance(50));
    w.crossing = crossing == 1 || (crossing == 2 && PercentChance(50));
    // The symmetry option does not make every question symmetric, only about one in three.
    w.symmetric = o.Int(SymmetryField) != 0 && PercentChance(33);
    const int32_t of = o.Int(FunctionsOfField);
    w.functionsOfX = of == 0 || (of == 2 && PercentChance(50));
    if (!w.functionsOfX) {
        // The letters change places, not the formulas: the plans go on writing both curves in w.v,
        // and only the axes and the drawing ask for functionsOfX.
        const CString other(w.v.SoleVariable());
        w.v = MExpression(w.L);
        w.L = other;
    }
    if (w.symmetric)
        w.plan = w.bounded && w.crossing ? 3 : 6;
    else if (w.bounded)
        w.plan = w.crossing ? 2 : 1;
    else
        w.plan = w.crossing ? 5 : 4;

    const int32_t kind = o.Int(FunctionKindField);
    // Symmetric trigonometric pieces need an interval centred on the crossing, which few draws give:
    // ten times the usual bound of attempts.
    bool sound = false;
    for (int attempt = 0; attempt < 10 * RedrawBound() && !sound; ++attempt) {
        // With the mixed setting the kind is drawn for each attempt, so a quarter of the attempts
        // are trigonometric. The share among finished questions also depends on how often each
        // kind is accepted.
        w.trig = kind == 1 || (kind == 2 && PercentChance(25));
        sound = FormRegion(w) && AcceptRegion(w);
    }
    // This has to come before the set-up is built, because IntegralItem takes the variable from
    // m_work. It is stored even when no attempt succeeded, and then holds the last one refused.
    m_work = w;
    if (!sound) {
        WarnExhausted("the region");
        draft.question = MMathList(MMathObject(CString("")));
        return false;
    }

    const bool crossingPiece = !w.C.empty();
    MVerticalList setup;
    if (crossingPiece) {
        MMathList row = IntegralItem(w.first, w.a, w.C.front());
        // The plus sign ends the first row, so the two rows read as one sum.
        row.Add(MMathObject(" +"));
        setup.AddRow(row);
        setup.AddRow(IntegralItem(w.second, w.C.front(), w.b));
    } else {
        setup.AddRow(IntegralItem(w.first, w.a, w.b));
    }
    // Kept for NextWrongChoice, which expects the first item to be the vertical list itself.
    m_setupRows = MMathList(MMathObject(setup));
    draft.answer = FindRows(Find(), setup, w.area);

    MVerticalList rows;
    MMathList row1(MMathObject(MEquation(MExpression(w.L), w.f)));
    row1.Add(MMathObject(",  "));
    row1.Add(MMathObject(MEquation(MExpression(w.L), w.g)));
    if (w.bounded)
        row1.Add(MMathObject(","));
    rows.AddRow(row1);
    if (w.bounded) {
        MMathList row2(MMathObject(w.v));
        row2.Add(MMathObject(" = "));
        row2.Add(MMathObject(w.a));
        row2.Add(MMathObject(",  "));
        row2.Add(MMathObject(w.v));
        row2.Add(MMathObject(" = "));
        row2.Add(MMathObject(w.b));
        rows.AddRow(row2);
    }
    draft.question = MMathList(MMathObject(rows));

    if (HasGraph()) {
        const bool trigAxes = w.kind1 == 6 || w.kind2 == 6;
        const CString vLetter(w.v.SoleVariable());
        MTopicGraph plane;
        // The variable belongs on the horizontal axis for functions of x and on the vertical axis
        // otherwise. The trigonometric tick type below follows it, since the bounds are multiples
        // of π in that variable.
        plane.xAxisName = w.functionsOfX ? vLetter : w.L;
        plane.yAxisName = w.functionsOfX ? w.L : vLetter;
        if (trigAxes) {
            plane.window[0] = plane.window[2] = -4;
            plane.window[1] = plane.window[3] = 4;
            (w.functionsOfX ? plane.xTickType : plane.yTickType) = 3;
        }
        MExpression f(w.f), g(w.g), a(w.a), b(w.b);
        if (trigAxes) {
            f.SetDisplayOption(AngleRadians);
            g.SetDisplayOption(AngleRadians);
        }
        const int32_t flag = w.functionsOfX ? 1 : 0;
        const bool bounded = w.bounded;
        AttachDrawing(question, plane, [&](MGeometryGraph& graph, bool answerColours) {
            const int32_t stroke = StrokeColour(answerColours), fill = FillColour(answerColours);
            graph.GraphFunction(f, stroke, fill, flag, 0, 0, 0, 0.01, nullptr);
            graph.GraphFunction(g, stroke, fill, flag, 0, 0, 0, 0.01, nullptr);
            if (bounded) {
                // A bounding line runs across the curves' variable, so it is graphed with the
                // opposite flag: where the curves are functions of x, the line x = a is a constant
                // function of y.
                graph.GraphFunction(a, stroke, fill, 1 - flag, 1, 1, 1, 0.01, nullptr);
                graph.GraphFunction(b, stroke, fill, 1 - flag, 1, 1, 1, 0.01, nullptr);
            }
            graph.ShadeBetweenCurves(&f, &g, a, b, flag, fill, 64);
        });
    }

    // One question per catalogue region; the free draws by their area and kinds.
    if (w.regionCode == 200 || w.regionCode == 201) {
        // These two codes are drawn with different half-widths around the crossing, so the code
        // alone would treat [−1, 1] and [−2, 2] as the same question; the area tells them apart.
        draft.signature[0] = w.regionCode;
        draft.signature[1] = w.area.HashCode();
    } else if (w.regionCode == -1) {
        // Smaller and larger kind are stored in that order, so a pair counts the same whichever
        // curve came first: kinds 13 and 0 are recorded as 0 and 13. Two trigonometric curves are
        // told apart by their functions, as both have kind 6.
        const int p = w.kind1 == 6 ? w.sub1 : w.kind1, q = w.kind1 == 6 ? w.sub2 : w.kind2;
        draft.signature[0] = w.area.HashCode();
        draft.signature[1] = std::min(p, q);
        draft.signature[2] = std::max(p, q);
    } else {
        draft.signature[0] = w.regionCode;
    }
    draft.answerTest = MChoiceTest::Hash;
    draft.wrongTest = MChoiceTest::Form;
    draft.freeResponseSpace = FreeResponseSpace(draft.answer);
    StartChoiceValues(w.value);
    return true;
}

// Proposes one wrong choice per call: another set-up when only the integral is asked for,
// otherwise a changed value. Every path returns true; a draw that cannot be used leaves candidate
// untouched.
bool MIntegrationAreaBetweenCurvesGenerator::NextWrongChoice(int counter, MMathList& candidate)
{
    using namespace integration_area_between_generator;
    const MAreaBetweenWork& w = m_work;
    const int32_t find = Find();
    if (find == 0) {
        MVerticalList rows;
        double value = 0;
        auto oriented = [&] { return PercentChance(50) ? Difference(w.f, w.g) : Difference(w.g, w.f); };
        if (counter >= FallbackCounter) {
            // Symmetric regions of odd curves give most of the set-ups above one value (0, say): from
            // here on, multiples of the first piece's integrand over that piece.
            const MExpression& upper = w.C.empty() ? w.b : w.C.front();
            // The factor can still reproduce the answer's value: 1 does so for a region without a
            // crossing, and 2 for two equal pieces, as 2·4 = 4 + 4. The value test below refuses
            // these.
            MExpression h = N(RandomInt(-4, 4, true)) * w.first;
            h.Simplify(MSimplifyMode::Normalize);
            h.Simplify(MSimplifyMode::Signs);
            if (!IntegralNumber(h, w.a, upper, value))
                return true;
            rows.AddRow(IntegralItem(h, w.a, upper));
        } else if (!w.C.empty() && PercentChance(50)) {
            // Each piece gets its own random orientation. Of the four combinations one is the
            // answer itself and one its negative; the other two use the same difference on both
            // sides, which gives 0 when the pieces are equal.
            MExpression first = oriented(), second = oriented();
            first.Simplify(MSimplifyMode::Signs);
            second.Simplify(MSimplifyMode::Normalize);
            second.Simplify(MSimplifyMode::Signs);
            double p = 0, q = 0;
            if (!IntegralNumber(first, w.a, w.C.front(), p) || !IntegralNumber(second, w.C.front(), w.b, q))
                return true;
            value = p + q;
            MMathList row = IntegralItem(first, w.a, w.C.front());
            row.Add(MMathObject(" +"));
            rows.AddRow(row);
            rows.AddRow(IntegralItem(second, w.C.front(), w.b));
        } else {
            MExpression h;
            // Each percentage applies only to what the tests above it let through. The two
            // differences therefore come up in about 10 % and 11 % of the draws, and each of the
            // six forms with a single curve in about 13 %.
            if (PercentChance(10))
                h = w.f - w.g;
            else if (PercentChance(12))
                h = w.g - w.f;
            else if (PercentChance(17))
                h = w.f;
            else if (PercentChance(20))
                h = w.g;
            else if (PercentChance(25))
                h = -w.f;
            else if (PercentChance(33))
                h = -w.g;
            else if (PercentChance(50))
                h = N(RandomInt(-3, 3, true)) * w.f;
            else
                h = N(RandomInt(-3, 3, true)) * w.g;
            h.Simplify(MSimplifyMode::Normalize);
            h.Simplify(MSimplifyMode::Signs);
            if (!IntegralNumber(h, w.a, w.b, value))
                return true;
            rows.AddRow(IntegralItem(h, w.a, w.b));
        }
        // A set-up of the answer's value (the answer's own orientation, say) would be a second right choice.
        if (!TakeChoiceValue(value))
            return true;
        candidate = MMathList(MMathObject(rows));
        return true;
    }
    MExpression value(w.area);
    // The change is made to a copy of the exact area, so the wrong value keeps a similar form.
    RandomShiftOrScale(&value, w.trig ? 1 : 0);
    bool reject = w.trig && value.ContainsNodeType(NodeQuotient) && value.ContainsNodeType(NodeSum);
    // The fallback gives a whole or half number from 2 to 10. It contains no sum, so an earlier
    // rejection for its form no longer applies and is cleared.
    if (!value.IsValid() || counter >= FallbackCounter || value.IsEqual(N(0))) {
        reject = false;
        value = FallbackValue(4, 10, false);
    }
    double number = 0;
    if (reject || !NumberOf(value, number) || !TakeChoiceValue(number))
        return true;
    // The cast relies on MakeQuestion having stored a vertical list as the first item. With 2 the
    // correct set-up is shown beside the wrong value, and with 1 FindRows leaves it out.
    const MVerticalList* setup = static_cast<const MVerticalList*>(m_setupRows.GetAt(0)->GetPrintable());
    candidate = FindRows(find, *setup, value);
    return true;
}
