// Tests of sign intervals, intercepts and extremum classification: the worked cases, bad input, and
// properties over seeded polynomials and rational functions checked against dense numeric samples.
#include "TestMain.h"
#include "AnalysisChecks.h"
#include "NumericChecks.h"
#include "SeededChecks.h"

#include "CriticalPoints.h"
#include "SignIntervals.h"

#include "MMathList.h"
#include "MSolutionSet.h"

#include "MExpression.h"

#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// Differentiate and Simplify change the object they are called on, so the work is done on a copy
// and the caller's f stays as it was. Applied twice it gives the second derivative used for
// concavity.
MExpression Derivative(const MExpression& f)
{
    MExpression d(f);
    d.Differentiate('x', 0);
    d.Simplify(MSimplifyMode::Standard);
    return d;
}

// Draws from low to high, both included, and redraws until the value is not yet in used, then
// records it. The range must still hold an unused integer or the loop does not end; the callers
// draw at most four values from 11 or 13, or two from 20.
int DistinctInt(std::set<int>& used, int low, int high)
{
    int r;
    do
        r = low + rand() % (high - low + 1);
    while (used.count(r));
    used.insert(r);
    return r;
}

// c (x - r1)^m1 ... with distinct integer roots, degree 2 to 4.
MExpression SeededPolynomial()
{
    std::set<int> used;
    MExpression f(1 + rand() % 3);
    if (rand() % 2)
        f = -f;
    const int degree = 2 + rand() % 3;
    for (int d = 0; d < degree;) {
        // A double root is drawn one time in four, and only while two degrees are left. With
        // degree 3 and d = 2, the test 4 <= 3 fails, so m is 1 and the product ends at exactly the
        // chosen degree.
        const int m = d + 2 <= degree && rand() % 4 == 0 ? 2 : 1;
        // The parentheses around the power are needed, because ^ binds more loosely than * in C++.
        f = f * ((X() - MExpression(DistinctInt(used, -6, 6))) ^ MExpression(m));
        d += m;
    }
    return f;
}

// c (x - a)(x - b) / (x - p) or / ((x - p)(x - q)), all points distinct integers; the poles p and q
// are the function's and so its derivatives'.
MExpression SeededRational(std::vector<double>& poles)
{
    // Zeros and poles draw from one set, so no numerator factor cancels a denominator factor and
    // each listed pole is a real one.
    std::set<int> used;
    MExpression numerator = MExpression(1 + rand() % 3) * (X() - MExpression(DistinctInt(used, -5, 5)));
    if (rand() % 2)
        numerator = numerator * (X() - MExpression(DistinctInt(used, -5, 5)));
    const int p = DistinctInt(used, -5, 5);
    poles = {double(p)};
    MExpression denominator = X() - MExpression(p);
    if (rand() % 2) {
        const int q = DistinctInt(used, -5, 5);
        poles.push_back(q);
        denominator = denominator * (X() - MExpression(q));
    }
    return numerator / denominator;
}

// A polynomial or a rational function of the seed, with its poles.
MExpression SeededFunction(bool rational, std::vector<double>& poles)
{
    // Cleared first because SeededPolynomial does not touch the list, and poles left from another
    // function would count as critical values.
    poles.clear();
    return rational ? SeededRational(poles) : SeededPolynomial();
}

// An open interval on which the sign function is positive (sign 1) or negative (sign -1); either
// end may be infinite.
struct Interval {
    double left;
    double right;
    int sign;
};

// Tags each pair with the sign of the list it came from and sorts by left end, so that
// CheckIntervals can compare each interval with its neighbour whatever the order in the lists.
std::vector<Interval> Collect(const MMathList& positive, const MMathList& negative)
{
    std::vector<Interval> all;
    for (const auto& p : ReadPairs(positive))
        all.push_back({p.first, p.second, 1});
    for (const auto& p : ReadPairs(negative))
        all.push_back({p.first, p.second, -1});
    std::sort(all.begin(), all.end(), [](const Interval& a, const Interval& b) { return a.left < b.left; });
    return all;
}

// The distance itself does not count as near, and an empty list is near nothing.
bool NearAny(double t, const std::vector<double>& values, double distance)
{
    for (double v : values) {
        if (std::fabs(t - v) < distance)
            return true;
    }
    return false;
}

// Expects sorted values. A gap under 0.25 rejects the function: 1 and 1.2 are too close, 1 and 2
// are not. This keeps the probes at 0.01 and 0.05 beside a critical value clear of the next one.
bool WellSeparated(const std::vector<double>& values)
{
    for (size_t i = 1; i < values.size(); ++i) {
        if (values[i] - values[i - 1] < 0.25)
            return false;
    }
    return true;
}

// The intervals tile [start, +infinity) with joints at critical values, and g has each interval's sign
// at dense samples away from the critical values (up to the horizon).
QString CheckIntervals(const MExpression& g, const MMathList& positive, const MMathList& negative,
                       const std::vector<double>& critical, double start, double horizon = INFINITY)
{
    const std::vector<Interval> all = Collect(positive, negative);
    if (all.empty())
        return "no interval";
    // Compared exactly, since start may be minus infinity and the difference of two equal
    // infinities is NaN, which no tolerance test would catch.
    if (all.front().left != start)
        return QString("starts at %1").arg(all.front().left);
    // isinf holds for both infinities, so the second condition is what rejects an end at minus
    // infinity.
    if (!std::isinf(all.back().right) || all.back().right < 0)
        return QString("ends at %1").arg(all.back().right);
    for (size_t i = 0; i < all.size(); ++i) {
        const Interval& in = all[i];
        if (!(in.left < in.right))
            return QString("empty interval (%1, %2)").arg(in.left).arg(in.right);
        if (i > 0 && std::fabs(all[i - 1].right - in.left) > 1e-9)
            return QString("gap or overlap at %1").arg(in.left);
        // The check runs one way only: each finite end must be a critical value, but a critical
        // value need not be an end, as for x^3 at 0. A sign change that was passed over shows up
        // in the samples below.
        if (std::isfinite(in.right) && !NearAny(in.right, critical, 1e-9))
            return QString("end %1 is no critical value").arg(in.right);
        // An infinite side is cut to a finite stretch for sampling: (-inf, -1) is sampled from
        // -41. On the right, (3, inf) with horizon 16 runs to min(43, max(16, 4)) = 16, while an
        // interval starting at 18 still gets one unit, up to 19.
        const double a = std::isinf(in.left) ? in.right - 40 : in.left;
        // Beyond the horizon the last sign is not claimed.
        const double b = std::isinf(in.right) ? std::fmin(a + 40, std::fmax(horizon, a + 1)) : in.right;
        for (int k = 0; k < 64; ++k) {
            // Samples are the midpoints of 64 equal parts, so the ends are not hit; in (0, 1) the
            // first is 0.5 / 64 = 0.0078125.
            const double t = a + (b - a) * (k + 0.5) / 64;
            if (NearAny(t, critical, 1e-6))
                continue;
            const double y = At(g, t);
            // A value that is missing or within rounding of zero says nothing about the sign.
            if (!std::isfinite(y) || std::fabs(y) < 1e-12)
                continue;
            if ((y > 0 ? 1 : -1) != in.sign)
                return QString("sign %1 at %2 in (%3, %4)").arg(y).arg(t).arg(in.left).arg(in.right);
        }
    }
    return QString();
}

// Whether the routine under test finds the critical values at all (a cubic with irrational zeros, say,
// it cannot); the values themselves come from ScannedCriticalValues.
bool SolverCopes(const MExpression& g)
{
    // The four sets are only there to be filled by the call; the answer is its return value.
    MSolutionSet merged, zeros, undefinedPoints, poles;
    return MergeCriticalValues(g, merged, zeros, undefinedPoints, poles);
}

// Where g changes sign on [-60, 60], found apart from the routine under test (a grid scan at steps of
// 0.01, off the integers, each change bisected to a zero), with the poles the function was built with.
// Sorted.
std::vector<double> ScannedCriticalValues(const MExpression& g, const std::vector<double>& poles)
{
    const RealFunction f = FunctionOf(g);
    std::vector<double> found = poles;
    // The shift keeps grid points off the integers, where the seeded roots and poles lie. A zero
    // at 0 falls between the points -0.0063 and 0.0037, so it is seen as a sign change and not as
    // an exact zero that the test below would drop.
    const double step = 0.01, start = -60 + 0.0037;
    const int n = int(120 / step);
    double previous = NAN;
    for (int i = 0; i <= n; ++i) {
        const double x = start + i * step;
        double y = NAN;
        if (!f(x, y))
            y = NAN;
        // The sign may also flip across a pole, which is not a zero. Steps whose middle is within
        // one step of a pole are passed over; the pole itself is already in found.
        const bool besidePole = NearAny(x - step / 2, poles, step);
        // Both ends of the step need a finite, nonzero value of opposite sign. A zero that g only
        // touches, such as that of 3x^2, is therefore not listed.
        if (i > 0 && !besidePole && std::isfinite(previous) && std::isfinite(y) && previous != 0 && y != 0
            && (previous > 0) != (y > 0)) {
            double root = 0;
            if (BisectRoot(f, x - step, x, root, 1e-13))
                found.push_back(root);
        }
        // Stored even when the value is NaN, so that a sign change is only looked for between
        // direct neighbours on the grid.
        previous = y;
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Runs body with seeds 11, 7930, 15849 and so on, reseeding rand before each, so a case depends on
// its own seed alone and can be repeated from the seed in the message. A return, or a failed
// QVERIFY, inside the body leaves that seed only and the loop goes on.
template <class Body>
void ForSignSeeds(int baseCount, Body body)
{
    const int n = PropertyCount(baseCount);
    for (int i = 0; i < n; ++i) {
        const unsigned seed = 7919u * unsigned(i) + 11u;
        srand(seed);
        body(seed);
    }
}

} // namespace

// Fixed rows pin down exact results, while the seeded slots build functions with known poles and
// compare the routines with ScannedCriticalValues and numeric samples. Each slot with a _data
// partner runs once per row.
class TestSignIntervals : public QObject
{
    Q_OBJECT

private slots:
    void workedCases_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("g");
        QTest::addColumn<int>("testPoint");
        QTest::addColumn<int>("split");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("positive");
        QTest::addColumn<QString>("negative");
        QTest::newRow("increase of x^3 - 3x") << "x^3 - 3x" << "3x^2 - 3" << 0 << 0 << 0
                                              << "(-inf, -1) (1, inf)" << "(-1, 1)";
        // 3x^2 is zero at 0 without changing sign and x^3 has a value there, so the two sides are
        // joined into one interval.
        QTest::newRow("x^3: the interval continues at 0") << "x^3" << "3x^2" << 0 << 0 << 0 << "(-inf, inf)" << "";
        // The sign is negative on both sides, but 1/x has no value at 0, so the interval must not
        // run across it.
        QTest::newRow("1/x: split at the pole") << "1/x" << "-1/x^2" << 0 << 0 << 0 << "" << "(-inf, 0) (0, inf)";
        QTest::newRow("concavity of 1/x") << "1/x" << "2/x^3" << 0 << 1 << 0 << "(0, inf)" << "(-inf, 0)";
        // The velocity is (t - 1)(t - 3), and with time set the line starts at 0 instead of minus
        // infinity.
        QTest::newRow("motion t^2 - 4t + 3") << "t^3/3 - 2t^2 + 3t" << "t^2 - 4t + 3" << 8 << 0 << 1
                                             << "(0, 1) (3, inf)" << "(1, 3)";
        // The velocity turns positive at 20, but that zero is past the horizon, so the sign before
        // it is reported for the whole line.
        QTest::newRow("motion beyond the horizon") << "t^2/2 - 20t" << "t - 20" << 8 << 0 << 1 << "" << "(0, inf)";
        // The end is ln 2, compared here as decimal text; intervalEndsStayExact looks at the form
        // of an end.
        QTest::newRow("with e") << "e^x - 2x" << "e^x - 2" << 0 << 0 << 0 << "(0.693147, inf)" << "(-inf, 0.693147)";
        QTest::newRow("sqrt: start where F is defined") << "sqrt(x)" << "1/(2sqrt(x))" << 0 << 0 << 0 << "(0, inf)" << "";
        QTest::newRow("no critical value, sign at the test point") << "5x" << "5" << 0 << 0 << 0 << "(-inf, inf)" << "";
        QTest::newRow("no critical value, no sign") << "3" << "0" << 0 << 0 << 0 << "" << "";
        QTest::newRow("critical value beyond 9999") << "x^2/2 - 10000x" << "x - 10000" << 0 << 0 << 0
                                                    << "(10000, inf)" << "(-inf, 10000)";
    }
    void workedCases()
    {
        QFETCH(QString, f);
        QFETCH(QString, g);
        QFETCH(int, testPoint);
        QFETCH(int, split);
        QFETCH(int, time);
        QFETCH(QString, positive);
        QFETCH(QString, negative);
        MMathList pos, neg;
        SignIntervals(Expr(qPrintable(f)), Expr(qPrintable(g)), &pos, &neg, MExpression(testPoint), split, time);
        QCOMPARE(PairsText(pos), positive);
        QCOMPARE(PairsText(neg), negative);
    }

    void intervalEndsStayExact()
    {
        MMathList pos, neg;
        SignIntervals(Expr("x^3 - 6x"), Expr("3x^2 - 6"), &pos, &neg, MExpression(0), 0, 0);
        // 3x^2 - 6 is positive outside the two roots, so the first pair is (-inf, -sqrt(2)) and
        // its Y is the right end.
        QCOMPARE(pos.GetCount(), 2);
        // The end sqrt(2) is a root, not a decimal.
        const MExpression& end = PairAt(pos, 0)->GetY();
        QVERIFY2(end.GetNodeType() != NodeTerm, end.ToText().GetString());
        // The form alone would let a wrong root through, so the value is checked as well.
        QVERIFY(std::fabs(ReadEnd(end) + std::sqrt(2.0)) < 1e-12);
    }

    // A second call adds its pairs after those of the first, so a caller who reuses lists must
    // empty them.
    void appendsWithoutClearing()
    {
        MMathList pos, neg;
        SignIntervals(Expr("x^2"), Expr("2x"), &pos, &neg, MExpression(0), 0, 0);
        SignIntervals(Expr("x^2"), Expr("2x"), &pos, &neg, MExpression(0), 0, 0);
        QCOMPARE(PairsText(pos), QString("(0, inf) (0, inf)"));
        QCOMPARE(PairsText(neg), QString("(-inf, 0) (-inf, 0)"));
    }

    void badInputEndsWithoutIntervals_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("g");
        QTest::newRow("unparsable sign function") << "x^2" << "x+)";
        QTest::newRow("two variables") << "x*y" << "x*y - 1";
        // The sign function has plain zeros at -1 and 1; it is f, without a real value for any x,
        // that must keep the lists empty.
        QTest::newRow("function undefined everywhere") << "sqrt(-1 - x^2)" << "x^2 - 1";
        QTest::newRow("solver failure") << "x^4" << "-8x^3 - 36x^2 + 112x + 432";
        QTest::newRow("critical values without numbers") << "sin(x)" << "cos(x)";
        // (x^2 - 25)^3 multiplied out has numbers past the factoring searches: poles the solver cannot
        // find, which once split the line at 0 alone.
        QTest::newRow("unsolved poles") << "3x/((x - 5)(x + 5))" << "(6x^3 + 450x)/(x^6 - 75x^4 + 1875x^2 - 15625)";
        QTest::newRow("unsolved poles, no zeros") << "3(x + 2)(x - 2)/((x + 5)(x - 5))"
                                                  << "(378x^2 + 3150)/(x^6 - 75x^4 + 1875x^2 - 15625)";
        // The base is (x - 25)^3, so the pole at 25 comes from a negative power and not from a
        // quotient.
        QTest::newRow("unsolved pole of a power") << "x" << "(x^3 - 75x^2 + 1875x - 15625)^(-1)";
    }
    void badInputEndsWithoutIntervals()
    {
        QFETCH(QString, f);
        QFETCH(QString, g);
        MMathList pos, neg;
        // These inputs must be reported as failures, except in the row where f is undefined
        // everywhere: there either return value is accepted and only the empty lists count.
        QVERIFY(!SignIntervals(Expr(qPrintable(f)), Expr(qPrintable(g)), &pos, &neg, MExpression(0), 0, 0)
                || QString(QTest::currentDataTag()) == "function undefined everywhere");
        QCOMPARE(pos.GetCount() + neg.GetCount(), 0);
        // Null lists must be accepted along with the split and time options; the call only has to
        // return.
        SignIntervals(Expr(qPrintable(f)), Expr(qPrintable(g)), nullptr, nullptr, MExpression(0), 1, 1);
    }

    void intercepts()
    {
        MSolutionSet xs, y;
        QVERIFY(FindIntercepts(Expr("x^2 - 4"), xs, y));
        QCOMPARE(ValuesText(y), QString("-4"));
        std::vector<double> zeros = ReadValues(xs);
        // Sorted so that the test does not depend on the order in which the solver lists the
        // zeros.
        std::sort(zeros.begin(), zeros.end());
        QCOMPARE(zeros, (std::vector<double>{-2, 2}));

        MSolutionSet xs2, y2;
        FindIntercepts(Expr("1/x"), xs2, y2);
        QCOMPARE(y2.GetCount(), 0);
        QCOMPARE(xs2.GetCount(), 0);

        // A zero the solver cannot write is no proof that there is none; a constant has none to miss.
        MSolutionSet xs3, y3;
        // The y intercept is still delivered when the search for zeros fails.
        QVERIFY(!FindIntercepts(Expr("x^5 - x - 1"), xs3, y3));
        QCOMPARE(ValuesText(y3), QString("-1"));
        MSolutionSet xs4, y4;
        QVERIFY(FindIntercepts(Expr("3"), xs4, y4));
        QCOMPARE(xs4.GetCount(), 0);
    }

    void classifyExtremum_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("minima");
        QTest::addColumn<QString>("maxima");
        QTest::newRow("x^2 at 0") << "x^2" << "0" << "(0, 0)" << "";
        QTest::newRow("4 - x^2 at 0") << "4 - x^2" << "0" << "" << "(0, 4)";
        QTest::newRow("x^3 at 0") << "x^3" << "0" << "" << "";
        QTest::newRow("sqrt(x) at 0") << "sqrt(x)" << "0" << "" << "";
        QTest::newRow("1/x at 0") << "1/x" << "0" << "" << "";
        // The corner has no derivative, yet it is a minimum, since the function is larger on both
        // sides.
        QTest::newRow("|x - 1| at 1") << "abs(x - 1)" << "1" << "(1, 0)" << "";
    }
    void classifyExtremum()
    {
        QFETCH(QString, f);
        QFETCH(QString, x);
        QFETCH(QString, minima);
        QFETCH(QString, maxima);
        MMathList mins, maxs;
        ClassifyRelativeExtremum(Expr(qPrintable(f)), Expr(qPrintable(x)), &mins, &maxs, 0);
        QCOMPARE(PairsText(mins), minima);
        QCOMPARE(PairsText(maxs), maxima);
    }

    // With the last argument 1 the point goes into either list, whatever its real kind, so the
    // minimum of x^2 can land among the maxima. Exactly one list gets it, and over 40 seeds the
    // maxima must get between 6 and 34, which shows that both lists are used.
    void classifyIntoRandomList()
    {
        int toMaxima = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            srand(seed);
            MMathList mins, maxs;
            ClassifyRelativeExtremum(Expr("x^2"), MExpression(0), &mins, &maxs, 1);
            QCOMPARE(mins.GetCount() + maxs.GetCount(), 1);
            QCOMPARE(PairsText(mins.GetCount() ? mins : maxs), QString("(0, 0)"));
            toMaxima += maxs.GetCount();
            // No value at the point: (x, 0).
            MMathList mins2, maxs2;
            ClassifyRelativeExtremum(Expr("1/x"), MExpression(0), &mins2, &maxs2, 1);
            QCOMPARE(PairsText(mins2.GetCount() ? mins2 : maxs2), QString("(0, 0)"));
        }
        QVERIFY(toMaxima > 5 && toMaxima < 35);
    }

    // Increase/decrease and concavity of seeded polynomials and rational functions.
    void intervalsHaveTheirSignEverywhere_data()
    {
        QTest::addColumn<bool>("rational");
        QTest::newRow("polynomials") << false;
        QTest::newRow("rational functions") << true;
    }
    void intervalsHaveTheirSignEverywhere()
    {
        QFETCH(bool, rational);
        int checked = 0, unsolved = 0;
        ForSignSeeds(20, [&](unsigned seed) {
            std::vector<double> poles;
            const MExpression f = SeededFunction(rational, poles);
            const MExpression d1 = Derivative(f);
            const MExpression d2 = Derivative(d1);
            // Order 1 tests increase and decrease with f', order 2 concavity with f''; order - 1
            // is passed as the split option, 0 and then 1.
            for (int order = 1; order <= 2; ++order) {
                const MExpression& g = order == 1 ? d1 : d2;
                MMathList pos, neg;
                if (!SolverCopes(g)) {
                    // A failed solve reports nothing rather than intervals that miss a critical value.
                    SignIntervals(f, g, &pos, &neg, MExpression(0), order - 1, 0);
                    QCOMPARE(pos.GetCount() + neg.GetCount(), 0);
                    ++unsolved;
                    continue;
                }
                const std::vector<double> critical = ScannedCriticalValues(g, poles);
                if (!WellSeparated(critical))
                    continue;
                SignIntervals(f, g, &pos, &neg, MExpression(0), order - 1, 0);
                const QString fault = CheckIntervals(g, pos, neg, critical, -INFINITY);
                QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1, f = %2, g = %3: %4")
                                                         .arg(seed)
                                                         .arg(f.ToText().GetString(), g.ToText().GetString(), fault)));
                ++checked;
            }
        });
        // Each seed offers two checks, so at least half of them must have been carried out.
        // Without this the test could pass by skipping nearly everything.
        QVERIFY2(checked >= PropertyCount(20), qPrintable(QString("%1 checked, %2 unsolved").arg(checked).arg(unsolved)));
    }

    void motionIntervalsCoverTheTimes()
    {
        ForSignSeeds(20, [&](unsigned seed) {
            // Velocity c (t - a)(t - b) with a, b in 1..20.
            std::set<int> used;
            const MExpression t(MTerm('t', 1));
            const int a = DistinctInt(used, 1, 20), b = DistinctInt(used, 1, 20);
            const MExpression velocity = MExpression(1 + rand() % 3) * (t - MExpression(a)) * (t - MExpression(b));
            MExpression position(velocity);
            position = position * t; // any function defined everywhere will do as the position
            MMathList right, left;
            SignIntervals(position, velocity, &right, &left, MExpression(8), 0, 1);
            std::vector<double> critical;
            // Only zeros before 16 are allowed as interval ends. With a = 5 and b = 18 the list is
            // {5}, so the result must be (0, 5) and (5, inf), and the second is sampled up to 16
            // only.
            for (int r : {a, b}) {
                if (r > 0 && r < 16)
                    critical.push_back(r);
            }
            const QString fault = CheckIntervals(velocity, right, left, critical, 0, 16);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(fault)));
        });
    }

    void criticalPointsChangeSignAndClassify_data()
    {
        intervalsHaveTheirSignEverywhere_data();
    }
    void criticalPointsChangeSignAndClassify()
    {
        QFETCH(bool, rational);
        int checked = 0;
        ForSignSeeds(20, [&](unsigned seed) {
            std::vector<double> poles;
            const MExpression f = SeededFunction(rational, poles);
            const MExpression g = Derivative(f);
            if (!SolverCopes(g))
                return;
            const std::vector<double> critical = ScannedCriticalValues(g, poles);
            // Strict order also rules out duplicates, such as a scanned zero that coincides with a
            // pole.
            for (size_t i = 1; i < critical.size(); ++i)
                QVERIFY(critical[i - 1] < critical[i]);
            if (!WellSeparated(critical))
                return;
            ++checked;
            const QString where = QString("seed %1, f = %2").arg(seed).arg(f.ToText().GetString());
            MSolutionSet withChange, all;
            // The last argument 1 asks only for points where g changes sign, 0 for all critical
            // points. The first list is checked both ways: each of its points changes sign, and
            // each scanned change where f has a value is in it. Poles drop out because f has none
            // there.
            FindCriticalPoints(f, g, withChange, 1);
            FindCriticalPoints(f, g, all, 0);
            for (double v : ReadValues(withChange))
                QVERIFY2(At(g, v - 0.01) * At(g, v + 0.01) < 0, qPrintable(where));
            // Every merged value where f has a value and g changes sign is found.
            for (double v : critical) {
                if (std::isfinite(At(f, v)) && At(g, v - 0.01) * At(g, v + 0.01) < 0)
                    QVERIFY2(NearAny(v, ReadValues(withChange), 1e-9), qPrintable(where));
            }
            for (int i = 0; i < all.GetCount(); ++i) {
                MExpression x;
                all.GetValue(i, x);
                const double v = ReadEnd(x);
                MMathList mins, maxs;
                ClassifyRelativeExtremum(f, x, &mins, &maxs, 0);
                // The value is compared with those 0.05 to either side, well within the 0.25 gap
                // between critical values. A point where g only touches zero is higher than one
                // neighbour and lower than the other, so both lists must stay empty.
                const double y = At(f, v), l = At(f, v - 0.05), r = At(f, v + 0.05);
                QCOMPARE(maxs.GetCount(), y > l && y > r ? 1 : 0);
                QCOMPARE(mins.GetCount(), y < l && y < r ? 1 : 0);
                for (const MMathList* list : {&mins, &maxs}) {
                    for (const auto& p : ReadPairs(*list))
                        QVERIFY2(std::fabs(p.first - v) < 1e-9 && std::fabs(p.second - y) < 1e-9, qPrintable(where));
                }
            }
        });
        QVERIFY2(checked >= PropertyCount(20) / 2, qPrintable(QString("%1 checked").arg(checked)));
    }
};

// The moc file is included after this because the Q_OBJECT class is defined in a source file and
// its generated code needs the full class.
WS_TEST_GUILESS_MAIN(TestSignIntervals)
#include "tst_SignIntervals.moc"
