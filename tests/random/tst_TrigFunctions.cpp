// Tests of the random trigonometric functions: the feature tables checked against the functions, the
// value or one-sided limit at c in every mode, and the per-topic wrappers.
#include "TestMain.h"
#include "TrigFeatureChecks.h"
#include "TrigOutputs.h"

#include "TrigFunctionWithFeatures.h"
#include "TrigFunctionWrappers.h"

#include "MMathList.h"
#include "MSolutionSet.h"

#include "MExpression.h"

#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// The position is the kind number that the draws, TrigValue and TrigKindOf use, so the order must
// stay as it is.
const char* const KindNames[6] = {"sin", "cos", "tan", "csc", "sec", "cot"};

// Fixes the draws of every pass while it lives.
class FixedDraws
{
public:
    // c is cNumerator·π / cDenominator. The arguments are plain ints, with b ahead of a, so a
    // swapped pair still compiles: (3, 0, 4, 1, 1) is csc x at 0.
    FixedDraws(int kind, int cNumerator, int cDenominator, int b, int a)
    {
        TrigFunctionDraws d;
        d.kind = kind;
        d.cNumerator = cNumerator;
        d.cDenominator = cDenominator;
        d.b = b;
        d.a = a;
        SetFixedTrigFunctionDraws(&d);
    }
    ~FixedDraws() { SetFixedTrigFunctionDraws(nullptr); }
};

// Hands the builder the variable x and a place for each output, as a null one can make it refuse.
// side is 1 for the limit from the right, -1 from the left and 0 for none; the result is false
// when no function was found.
bool Call(int mode, TrigOutputs& o, MExpression& function, MExpression& value, MExpression& point, int side = 0)
{
    MExpression x = Expr("x");
    return RandomTrigFunctionWithFeatures(mode, &x, &function, &value, &o.discontinuities, &point, side,
                                          &o.criticalPoints, &o.increasing, &o.decreasing, &o.tangents,
                                          &o.relativeMinima, &o.relativeMaxima, &o.concaveUp, &o.concaveDown,
                                          &o.inflectionPoints, &o.absoluteMinima, &o.absoluteMaxima);
}

// A point where every a·trig(b·x) of the kind passes the test of mode 0.
int SafeQuarter(int kind, int b)
{
    // b makes no difference, as one point serves both values. At π/4, csc x = √2, csc 2x = 1, cot
    // x = 1 and cot 2x = 0, so with |a| = 2 the largest size is 2√2 ≈ 2.83, within the limit of 3
    // that modes() checks. At 0 the other kinds give 0 or 1.
    Q_UNUSED(b);
    return kind == 3 || kind == 5 ? 1 : 0; // csc and cot are undefined at 0
}

// Covers the feature sets and lists only; function, value and point aren't part of it. It is used
// after a refused call, when stale contents must be gone too.
bool AllEmpty(const TrigOutputs& o)
{
    for (const MSolutionSet* set : {&o.discontinuities, &o.criticalPoints, &o.inflectionPoints})
        if (set->GetCount() != 0)
            return false;
    for (const MMathList* list : {&o.increasing, &o.decreasing, &o.tangents, &o.relativeMinima, &o.relativeMaxima,
                                  &o.concaveUp, &o.concaveDown, &o.absoluteMinima, &o.absoluteMaxima})
        if (list->GetCount() != 0)
            return false;
    return true;
}

// Sets radians on a copy, so x counts as radians whatever unit f carries and the caller's
// expression stays as it was. Where f is undefined at x, ok is false and the returned number means
// nothing.
double Radians(const MExpression& f, double x, bool& ok)
{
    MExpression r = f;
    r.SetDisplayOption(AngleRadians);
    double y = 0;
    ok = r.EvaluateAt(&x, y, 0);
    return y;
}

} // namespace

class TestTrigFunctions : public QObject
{
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void listedExamples_data();
    void listedExamples();
    void valueAtPoint_data();
    void valueAtPoint();
    void modes_data();
    void modes();
    void wrappersKeepTheirOutputs_data();
    void wrappersKeepTheirOutputs();
    void wrappersPassOnFailure();
    void refusesBadInput();
};

void TestTrigFunctions::tables_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("a");
    for (int kind = 0; kind < 6; ++kind)
        for (int b = 1; b <= 2; ++b)
            for (int a : {1, 2, -1, -2})
                QTest::addRow("%s(%dx), a = %d", KindNames[kind], b, a) << kind << b << a;
}

void TestTrigFunctions::tables()
{
    QFETCH(int, kind);
    QFETCH(int, b);
    QFETCH(int, a);
    const FixedDraws draws(kind, SafeQuarter(kind, b), 4, b, a);
    TrigOutputs o;
    o.FillStale();
    MExpression function, value, point;
    QVERIFY(Call(0, o, function, value, point));

    // The sample points keep off the multiples of π/4, where a function with b = 1 or 2 can have a
    // pole, so the evaluation has to succeed at each of them. The closest is 2.4, about 0.04
    // beyond 3π/4 ≈ 2.356.
    for (double x : {-2.9, -1.3, 0.2, 0.7, 2.4}) {
        bool ok = false;
        const double y = Radians(function, x, ok);
        QVERIFY(ok);
        QVERIFY2(std::fabs(y - TrigValue(kind, b, a, x)) < 1e-9, qPrintable(QString::number(x)));
    }
    // The formula was checked first, so the function can now serve as the reference for its own
    // features, absolute extrema included.
    const QString error = CheckTrigFeatures(function, a, o.Features());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// A few of the tables' entries read back in multiples of pi.
void TestTrigFunctions::listedExamples_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("a");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expected");
    // -2cos x has the derivative 2sin x, positive on (0, π), and reaches 2 where cos x = -1, at
    // both ends of [-π, π].
    QTest::newRow("-2cos x increasing") << 1 << 1 << -2 << "increasing" << "(0, pi)";
    QTest::newRow("-2cos x maxima") << 1 << 1 << -2 << "relativeMaxima" << "(-pi, 2) (pi, 2)";
    QTest::newRow("-2cos x concave up") << 1 << 1 << -2 << "concaveUp" << "(-pi/2, pi/2)";
    // -sin 2x is 1 where sin 2x = -1, so 2x is -π/2 or 3π/2 and x is -π/4 or 3π/4.
    QTest::newRow("-sin 2x absolute maxima") << 0 << 2 << -1 << "absoluteMaxima" << "(-pi/4, 1) (3pi/4, 1)";
    QTest::newRow("-tan x decreasing") << 2 << 1 << -1 << "decreasing" << "(-pi, -pi/2) (-pi/2, pi/2) (pi/2, pi)";
    QTest::newRow("tan 2x discontinuities") << 2 << 2 << 1 << "discontinuities" << "-3pi/4 -pi/4 pi/4 3pi/4";
    QTest::newRow("-2csc 2x minima") << 3 << 2 << -2 << "relativeMinima" << "(-pi/4, 2) (3pi/4, 2)";
    QTest::newRow("sec 2x tangents") << 4 << 2 << 1 << "tangents" << "(-pi, 1) (-pi/2, -1) (0, 1) (pi/2, -1) (pi, 1)";
    // The second derivative of cot u is 2·cot u·csc² u, so -cot 2x is concave up where cot 2x < 0.
    // That holds for 2x in (π/2, π), hence for x in (π/4, π/2), and repeats every π/2.
    QTest::newRow("-cot 2x concave up") << 5 << 2 << -1 << "concaveUp"
                                        << "(-3pi/4, -pi/2) (-pi/4, 0) (pi/4, pi/2) (3pi/4, pi)";
    // csc x has a relative minimum of 1 at π/2 but falls without bound beside its poles, so there
    // is no absolute one.
    QTest::newRow("csc x no absolute minima") << 3 << 1 << 1 << "absoluteMinima" << "";
    // The derivative -csc² x is never zero, and the poles don't count as critical points.
    QTest::newRow("cot x no critical points") << 5 << 1 << 1 << "criticalPoints" << "";
}

void TestTrigFunctions::listedExamples()
{
    QFETCH(int, kind);
    QFETCH(int, b);
    QFETCH(int, a);
    QFETCH(QString, output);
    QFETCH(QString, expected);
    const FixedDraws draws(kind, SafeQuarter(kind, b), 4, b, a);
    TrigOutputs o;
    MExpression function, value, point;
    QVERIFY(Call(0, o, function, value, point));
    using trig_checks::ListText;
    using trig_checks::SetText;
    const QMap<QString, QString> texts = {
        {"discontinuities", SetText(o.discontinuities)}, {"criticalPoints", SetText(o.criticalPoints)},
        {"increasing", ListText(o.increasing, false)},   {"decreasing", ListText(o.decreasing, false)},
        {"tangents", ListText(o.tangents, true)},        {"relativeMinima", ListText(o.relativeMinima, true)},
        {"relativeMaxima", ListText(o.relativeMaxima, true)}, {"concaveUp", ListText(o.concaveUp, false)},
        {"absoluteMinima", ListText(o.absoluteMinima, true)},
        {"absoluteMaxima", ListText(o.absoluteMaxima, true)},
    };
    // The map has no entry for concaveDown or inflectionPoints. A row that named one would read an
    // empty text, so the key is checked before the comparison.
    QVERIFY(texts.contains(output));
    QCOMPARE(texts.value(output), expected);
}

// The test on c with fixed draws: value (NaN for none) or limit (+-inf), or no function at all.
void TestTrigFunctions::valueAtPoint_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cNumerator");
    QTest::addColumn<int>("cDenominator");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("expected");
    const double inf = INFINITY;
    // 2·tan(π/3) = 2√3 ≈ 3.46 is refused, while 2·sec(π/4) = 2√2 ≈ 2.83 in the next row passes;
    // the limit of 3 lies between them.
    QTest::newRow("2tan x at pi/3 is too large") << 0 << 2 << 1 << 3 << 2 << 0 << false << 0.0;
    QTest::newRow("2sec x at pi/4 is 2 sqrt 2") << 0 << 4 << 1 << 4 << 2 << 0 << true << 2 * std::sqrt(2.0);
    QTest::newRow("-2sin x at -pi/6 is 1") << 0 << 0 << -1 << 6 << -2 << 0 << true << 1.0;
    QTest::newRow("2tan x at pi/4 is exactly 2") << 1 << 2 << 1 << 4 << 2 << 0 << true << 2.0;
    QTest::newRow("mode 1 refuses csc x at 0") << 1 << 3 << 0 << 4 << 1 << 0 << false << 0.0;
    // Just right of π/2 the cosine is negative and the sine near 1, so tan x falls to minus
    // infinity; from the left it rises to plus infinity.
    QTest::newRow("tan x at pi/2 from the right") << 2 << 2 << 1 << 2 << 1 << 1 << true << -inf;
    QTest::newRow("tan x at pi/2 from the left") << 2 << 2 << 1 << 2 << 1 << -1 << true << inf;
    QTest::newRow("-cot x at 0 from the right") << 2 << 5 << 0 << 4 << -1 << 1 << true << -inf;
    // With side 0 no limit is asked for. sec x goes to minus infinity on the left of -π/2 and to
    // plus infinity on the right, and the value stays unset, which NaN stands for.
    QTest::newRow("sec x at -pi/2, both sides") << 2 << 4 << -1 << 2 << 1 << 0 << true << double(NAN);
    // Mode 2 wants a pole at c, and tan(π/4) = 1 is an ordinary value, so the draw is refused.
    QTest::newRow("mode 2 refuses a defined value") << 2 << 2 << 1 << 4 << 1 << 1 << false << 0.0;
    QTest::newRow("mode 3 refuses csc x at 0") << 3 << 3 << 0 << 4 << 1 << 0 << false << 0.0;
    QTest::newRow("mode 4 refuses sec x at pi/2") << 4 << 4 << 1 << 2 << 1 << 0 << false << 0.0;
    QTest::newRow("mode 5 takes cos x at pi") << 5 << 1 << 1 << 1 << 1 << 0 << true << -1.0;
}

void TestTrigFunctions::valueAtPoint()
{
    QFETCH(int, mode);
    QFETCH(int, kind);
    QFETCH(int, cNumerator);
    QFETCH(int, cDenominator);
    QFETCH(int, a);
    QFETCH(int, side);
    QFETCH(bool, found);
    QFETCH(double, expected);
    const FixedDraws draws(kind, cNumerator, cDenominator, 1, a);
    TrigOutputs o;
    o.FillStale();
    MExpression function, value, point;
    QCOMPARE(Call(mode, o, function, value, point, side), found);
    if (!found) {
        // A refused call must clear the outputs, so that the stale items put in above don't pass
        // for features of a function.
        QVERIFY(AllEmpty(o));
        return;
    }
    double c = 0;
    QVERIFY(point.Evaluate(c, 0, 0));
    QVERIFY(std::fabs(c - cNumerator * M_PI / cDenominator) < 1e-12);
    // NaN is equal to nothing, itself included, so it has to be singled out before any comparison.
    // An infinite limit is read through ReadEnd, a finite value through Evaluate.
    if (std::isnan(expected)) {
        QVERIFY(!value.IsValid());
    } else if (std::isinf(expected)) {
        QCOMPARE(ReadEnd(value), expected);
    } else {
        double v = NAN;
        QVERIFY(value.IsValid() && value.Evaluate(v, 0, 0));
        QVERIFY2(std::fabs(v - expected) < 1e-12, qPrintable(QString::number(v)));
        QVERIFY(trig_checks::IsExactTree(value));
    }
}

void TestTrigFunctions::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<int>>("kinds");
    QTest::newRow("0: all six") << 0 << QVector<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("1: tan csc sec cot") << 1 << QVector<int>{2, 3, 4, 5};
    QTest::newRow("2: tan csc sec cot at a pole") << 2 << QVector<int>{2, 3, 4, 5};
    // Mode 3 leaves out tan and cot, which have no extrema; mode 4 leaves out csc and cot, which
    // are undefined at 0; mode 5 keeps the two kinds without poles.
    QTest::newRow("3: sin cos csc sec") << 3 << QVector<int>{0, 1, 3, 4};
    QTest::newRow("4: sin cos tan sec") << 4 << QVector<int>{0, 1, 2, 4};
    QTest::newRow("5: sin cos") << 5 << QVector<int>{0, 1};
}

// Seeded calls: only the mode's kinds, c a special angle, f(c) defined and small with the returned value
// (modes other than 2), or f undefined at c with the one-sided limit of the sign of f beside c (mode 2).
void TestTrigFunctions::modes()
{
    QFETCH(int, mode);
    QFETCH(QVector<int>, kinds);
    const int count = PropertyCount(300);
    QSet<int> seen;
    for (int seed = 1; seed <= count; ++seed) {
        // Seeding from both numbers makes a failure repeatable from the seed in the message and
        // starts the modes from different seeds. Unsigned arithmetic wraps, so a large count can't
        // overflow here.
        std::srand(unsigned(seed) * 7919u + unsigned(mode));
        // Seeds 1, 2, 3 give the sides 0, 1, -1, and so on in turn.
        const int side = seed % 3 - 1;
        TrigOutputs o;
        MExpression function, value, point;
        const QByteArray where = QByteArray("seed ") + QByteArray::number(seed);
        QVERIFY2(Call(mode, o, function, value, point, side), where);
        const int kind = TrigKindOf(function);
        QVERIFY2(kinds.contains(kind), where);
        seen.insert(kind);

        double c = 0;
        QVERIFY2(point.Evaluate(c, 0, 0), where);
        // Counted in twelfths of π, the special angles are the multiples of π/6 and π/4 from -π to
        // π: π/4 is 3 and 5π/6 is 10. The numbers left out, 1, 5, 7 and 11, are multiples of
        // neither.
        const double twelfths = c / (M_PI / 12);
        const int k = int(std::lround(twelfths));
        QVERIFY2(std::fabs(twelfths - k) < 1e-9 && std::abs(k) <= 12 && std::abs(k) != 1 && std::abs(k) != 5
                     && std::abs(k) != 7 && std::abs(k) != 11,
                 where);

        bool defined = false;
        const double fc = Radians(function, c, defined);
        if (mode != 2) {
            QVERIFY2(defined && std::fabs(fc) <= 3 + 1e-12, where);
            double v = NAN;
            QVERIFY2(value.IsValid() && value.Evaluate(v, 0, 0) && std::fabs(v - fc) < 1e-9, where);
            continue;
        }
        QVERIFY2(!defined, where);
        if (side == 0) {
            QVERIFY2(!value.IsValid(), where);
            continue;
        }
        bool ok = false;
        // A step of 0.001 is far smaller than the π/4 between a pole and the nearest zero of tan
        // 2x or cot 2x, so the sign found there holds right up to the pole.
        const double beside = Radians(function, c + side * 1e-3, ok);
        QVERIFY2(ok, where);
        QCOMPARE(ReadEnd(value), beside > 0 ? double(INFINITY) : -double(INFINITY));
        MExpression radians = function;
        radians.SetDisplayOption(AngleRadians);
        // A second check that doesn't rest on the single sample beside c. The copy needs radians
        // because c is given in them.
        const NumericLimitResult limit = OneSidedLimit(FunctionOf(radians), c, side);
        QCOMPARE(int(limit.kind), int(beside > 0 ? NumericLimit::PlusInfinity : NumericLimit::MinusInfinity));
    }
    // No foreign kind got past the check in the loop, so equal sizes mean that each of the mode's
    // kinds was drawn at least once.
    QCOMPARE(seen.size(), kinds.size());
}

// Each wrapper writes exactly the builder's outputs for its topic, in place of stale values.
void TestTrigFunctions::wrappersKeepTheirOutputs_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("cQuarters");
    QTest::newRow("-2sin 2x at 0") << 0 << 2 << -2 << 0;
    QTest::newRow("sec x at 0") << 4 << 1 << 1 << 0;
    QTest::newRow("-cot 2x at pi/4") << 5 << 2 << -1 << 1;
    QTest::newRow("2tan 2x at the pole pi/4") << 2 << 2 << 2 << 1;
}

void TestTrigFunctions::wrappersKeepTheirOutputs()
{
    QFETCH(int, kind);
    QFETCH(int, b);
    QFETCH(int, a);
    const FixedDraws draws(kind, SafeQuarter(kind, b), 4, b, a);
    using Wrapper = std::function<bool(MExpression*, MExpression*, TrigOutputs&, MExpression&, MExpression&)>;
    struct Case
    {
        const char* name;
        Wrapper call;
        // The names "value" and "point" may stand here too; the loop compares those two
        // expressions separately from the TrigOutputs.
        QStringList keeps;
    };
    const Case cases[] = {
        {"limits", [](MExpression* x, MExpression* f, TrigOutputs&, MExpression& v, MExpression& p) {
             return TrigFunctionForLimits(0, x, f, &v, &p, 0);
         }, {"value", "point"}},
        {"continuity", [](MExpression* x, MExpression* f, TrigOutputs& o, MExpression&, MExpression&) {
             return TrigFunctionForContinuity(2, x, f, &o.discontinuities);
         }, {"discontinuities"}},
        {"incDec", [](MExpression* x, MExpression* f, TrigOutputs& o, MExpression&, MExpression&) {
             return TrigFunctionForIncDec(0, x, f, &o.discontinuities, &o.criticalPoints, &o.increasing,
                                          &o.decreasing);
         }, {"discontinuities", "criticalPoints", "increasing", "decreasing"}},
        {"relativeExtrema", [](MExpression* x, MExpression* f, TrigOutputs& o, MExpression&, MExpression&) {
             return TrigFunctionForRelativeExtrema(0, x, f, &o.discontinuities, &o.criticalPoints,
                                                   &o.relativeMinima, &o.relativeMaxima);
         }, {"discontinuities", "criticalPoints", "relativeMinima", "relativeMaxima"}},
        {"absoluteExtrema", [](MExpression* x, MExpression* f, TrigOutputs& o, MExpression&, MExpression&) {
             return TrigFunctionForAbsoluteExtrema(0, x, f, &o.discontinuities, &o.criticalPoints,
                                                   &o.absoluteMinima, &o.absoluteMaxima);
         }, {"discontinuities", "criticalPoints", "absoluteMinima", "absoluteMaxima"}},
        {"concavity", [](MExpression* x, MExpression* f, TrigOutputs& o, MExpression&, MExpression&) {
             return TrigFunctionForConcavity(0, x, f, &o.discontinuities, &o.concaveUp, &o.concaveDown,
                                             &o.inflectionPoints);
         }, {"discontinuities", "concaveUp", "concaveDown", "inflectionPoints"}},
        {"tangents", [](MExpression* x, MExpression* f, TrigOutputs& o, MExpression&, MExpression& p) {
             return TrigFunctionForTangents(0, x, f, &o.tangents, &p);
         }, {"tangents", "point"}},
        {"meanValue", [](MExpression* x, MExpression* f, TrigOutputs& o, MExpression&, MExpression&) {
             // Critical points come before discontinuities here, the reverse of the other wrappers
             // that take both; the types are the same, so a swap would compile.
             return TrigFunctionForMeanValue(5, x, f, &o.criticalPoints, &o.discontinuities);
         }, {"criticalPoints", "discontinuities"}},
    };
    TrigOutputs stale;
    stale.FillStale();
    for (const Case& c : cases) {
        // The continuity and mean-value topics use modes 2 and 5: the draws must pass there too.
        TrigOutputs full;
        MExpression fullFunction, fullValue, fullPoint;
        const int mode = QString(c.name) == "continuity" ? 2 : QString(c.name) == "meanValue" ? 5 : 0;
        // The builder is called with the topic's own mode and the same draws. If it refuses, the
        // wrapper has to refuse as well, and there is nothing further to compare.
        const bool passes = Call(mode, full, fullFunction, fullValue, fullPoint);

        TrigOutputs o;
        o.FillStale();
        MExpression x = Expr("x");
        // 7 marks an expression the wrapper didn't touch; the checks below expect it back in v or
        // p wherever value or point isn't among the kept names.
        MExpression f(7), v(7), p(7);
        QCOMPARE(c.call(&x, &f, o, v, p), passes);
        if (!passes)
            continue;
        QVERIFY2(x.IsEqual(Expr("x")), c.name);
        QVERIFY2(f.IsEqual(fullFunction), c.name);
        QVERIFY2(v.IsEqual(c.keeps.contains("value") ? fullValue : MExpression(7)), c.name);
        QVERIFY2(p.IsEqual(c.keeps.contains("point") ? fullPoint : MExpression(7)), c.name);
        // What a wrapper keeps holds the builder's values; everything else still holds the stale ones.
        const QString e = CompareKeptOutputs(o, full, stale, c.keeps, true);
        if (!e.isEmpty())
            QFAIL(qPrintable(QString("%1: %2").arg(c.name, e)));
    }
}

// A draw that can never pass ends in failure instead of looping, and every wrapper says so.
void TestTrigFunctions::wrappersPassOnFailure()
{
    const FixedDraws draws(3, 0, 4, 1, 1); // csc x at 0: undefined, so every mode but 2 draws again
    MExpression x = Expr("x"), f, v, p;
    MSolutionSet s1, s2;
    MMathList l1, l2;
    QVERIFY(!TrigFunctionForLimits(0, &x, &f, &v, &p, 0));
    QVERIFY(!TrigFunctionForContinuity(1, &x, &f, &s1));
    QVERIFY(!TrigFunctionForIncDec(0, &x, &f, &s1, &s2, &l1, &l2));
    QVERIFY(!TrigFunctionForRelativeExtrema(3, &x, &f, &s1, &s2, &l1, &l2));
    QVERIFY(!TrigFunctionForAbsoluteExtrema(0, &x, &f, &s1, &s2, &l1, &l2));
    QVERIFY(!TrigFunctionForConcavity(0, &x, &f, &s1, &l1, &l2, &s2));
    QVERIFY(!TrigFunctionForTangents(3, &x, &f, &l1, &p));
    QVERIFY(!TrigFunctionForMeanValue(4, &x, &f, &s1, &s2));
    // Counts can't be negative, so a zero sum means that all four containers are empty.
    QCOMPARE(s1.GetCount() + s2.GetCount() + l1.GetCount() + l2.GetCount(), 0);
    // The same draw stands in mode 2.
    QVERIFY(TrigFunctionForContinuity(2, &x, &f, &s1));
    // csc x has its poles where sin x = 0, and both ends of [-π, π] are listed. Success with
    // unchanged draws shows that the earlier refusals came from the mode's test on c.
    QCOMPARE(trig_checks::SetText(s1), QString("-pi 0 pi"));
}

void TestTrigFunctions::refusesBadInput()
{
    TrigOutputs o;
    o.FillStale();
    MExpression function, value, point;
    // Modes run from 0 to 5, so 6 and -1 are the nearest numbers outside. The stale items put in
    // above must be gone after the refusal.
    QVERIFY(!Call(6, o, function, value, point));
    QVERIFY(AllEmpty(o));
    QVERIFY(!Call(-1, o, function, value, point));
    MExpression x = Expr("x");
    // The place for the discontinuities is null here, with a valid mode and the other arguments in
    // order, so the null pointer alone has to cause the refusal.
    QVERIFY(!RandomTrigFunctionWithFeatures(0, &x, &function, &value, nullptr, &point, 0, &o.criticalPoints,
                                            &o.increasing, &o.decreasing, &o.tangents, &o.relativeMinima,
                                            &o.relativeMaxima, &o.concaveUp, &o.concaveDown, &o.inflectionPoints,
                                            &o.absoluteMinima, &o.absoluteMaxima));
    QVERIFY(!TrigFunctionForLimits(0, nullptr, &function, &value, &point, 0));
}

WS_TEST_GUILESS_MAIN(TestTrigFunctions)
#include "tst_TrigFunctions.moc"
