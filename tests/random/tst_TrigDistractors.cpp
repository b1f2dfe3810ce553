// Tests of the trigonometric wrong-answer catalogue: each template checked against its function and
// against the feature tables of the random builder, and the per-topic entry points.
#include "TestMain.h"
#include "TrigFeatureChecks.h"
#include "TrigOutputs.h"

#include "TrigDistractorEntryPoints.h"
#include "TrigDistractorTemplate.h"
#include "TrigFunctionWithFeatures.h"

#include "MMathList.h"
#include "MSolutionSet.h"

#include "MExpression.h"

#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// The catalogue as the wrong answers must cover it: (kind, b) of each index.
const int TemplateCatalogue[12][2] = {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2},
                              {3, 1}, {4, 1}, {4, 1}, {5, 1}, {5, 1}, {5, 2}};

// Holds the template index and the factor a fixed while the object lives. The destructor passes
// nullptr, which brings the random draws back, so a QVERIFY that returns early can't leave its
// draws in force for the next row. Two of these must not overlap: the first one destroyed ends the
// fixing for both.
class FixedTemplate
{
public:
    FixedTemplate(int index, int a)
    {
        TrigTemplateDraws d;
        d.index = index;
        d.a = a;
        SetFixedTrigTemplateDraws(&d);
    }
    ~FixedTemplate() { SetFixedTrigTemplateDraws(nullptr); }
};

// Critical points come before discontinuities here, the reverse of the random builder's order, and
// both have the same type, so a swap would still compile. The absolute extrema aren't passed, as
// the template has no outputs for them.
void CallTemplate(TrigOutputs& o)
{
    TrigDistractorTemplate(&o.criticalPoints, &o.discontinuities, &o.increasing, &o.decreasing, &o.tangents,
                           &o.relativeMinima, &o.relativeMaxima, &o.concaveUp, &o.concaveDown,
                           &o.inflectionPoints);
}

// a·trig(b·x) and its outputs from the random builder with its draws fixed at c = π/4 or 0.
bool BuilderOutputs(int kind, int b, int a, TrigOutputs& o, MExpression& function)
{
    TrigFunctionDraws d;
    d.kind = kind;
    // csc and cot are undefined at 0, so they take c = π/4, where 2csc x is 2√2 ≈ 2.83; the other
    // kinds stay at 0. The denominator is left at its default, which has to be 4 for this to hold.
    d.cNumerator = kind == 3 || kind == 5 ? 1 : 0;
    d.b = b;
    d.a = a;
    SetFixedTrigFunctionDraws(&d);
    MExpression x = MExpression(CString("x")), value, point;
    // The result is kept in ok rather than returned at once, because the fixed draws must be
    // lifted on failure as well as on success.
    const bool ok = RandomTrigFunctionWithFeatures(0, &x, &function, &value, &o.discontinuities, &point, 0,
                                                   &o.criticalPoints, &o.increasing, &o.decreasing, &o.tangents,
                                                   &o.relativeMinima, &o.relativeMaxima, &o.concaveUp,
                                                   &o.concaveDown, &o.inflectionPoints, &o.absoluteMinima,
                                                   &o.absoluteMaxima);
    SetFixedTrigFunctionDraws(nullptr);
    return ok;
}

} // namespace

class TestTrigDistractors : public QObject
{
    Q_OBJECT

private slots:
    void templates_data();
    void templates();
    void listedExamples_data();
    void listedExamples();
    void entryPoints_data();
    void entryPoints();
    void oneScratchListCollectsEverything();
    void randomDrawsCoverTheCatalogue();
};

void TestTrigDistractors::templates_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("a");
    for (int index = 0; index < 12; ++index)
        for (int a : {1, 2, -1, -2})
            QTest::addRow("template %d, a = %d", index, a) << index << a;
}

// The features of every template are those of its function, and the builder's for the same function.
void TestTrigDistractors::templates()
{
    QFETCH(int, index);
    QFETCH(int, a);
    const int kind = TemplateCatalogue[index][0];
    const int b = TemplateCatalogue[index][1];
    TrigOutputs built;
    MExpression function;
    QVERIFY(BuilderOutputs(kind, b, a, built, function));

    const FixedTemplate draws(index, a);
    TrigOutputs o;
    // Old contents go in first, so an output that the template merely appended to or left alone
    // would show up as a difference below.
    o.FillStale();
    CallTemplate(o);
    // The template returns no function, so the builder's one serves as the reference. Passing
    // false leaves out the absolute extrema, which still hold stale items in o.
    const QString error = CheckTrigFeatures(function, a, o.Features(false));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString difference = CompareOutputs(o, built, false);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(o.absoluteMinima.GetCount(), 1); // not an output of the template: the stale item stays
}

void TestTrigDistractors::listedExamples_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("a");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expected");
    // The derivative of -2sin x is -2cos x, zero at ±π/2 and positive where cos x < 0, which gives
    // the critical points and the two increasing intervals. The values there are -2·sin(-π/2) = 2
    // and -2·sin(π/2) = -2, as the tangents row expects.
    QTest::newRow("-2sin x critical points") << 0 << -2 << "criticalPoints" << "-pi/2 pi/2";
    QTest::newRow("-2sin x increasing") << 0 << -2 << "increasing" << "(-pi, -pi/2) (pi/2, pi)";
    QTest::newRow("-2sin x tangents") << 0 << -2 << "tangents" << "(-pi/2, 2) (pi/2, -2)";
    QTest::newRow("-2sin x concave down") << 0 << -2 << "concaveDown" << "(-pi, 0)";
    QTest::newRow("-2sin x inflection points") << 0 << -2 << "inflectionPoints" << "-pi 0 pi";
    QTest::newRow("-2sin x discontinuities") << 0 << -2 << "discontinuities" << "";
    QTest::newRow("-cos 2x maxima") << 3 << -1 << "relativeMaxima" << "(-pi/2, 1) (pi/2, 1)";
    // The ends of [-π, π] count as extrema: -2·sec(±π) = -2·(-1) = 2.
    QTest::newRow("-2sec x minima") << 7 << -2 << "relativeMinima" << "(-pi, 2) (pi, 2)";
    QTest::newRow("-2sec x (index 8) maxima") << 8 << -2 << "relativeMaxima" << "(0, -2)";
    QTest::newRow("-tan x increasing") << 4 << -1 << "increasing" << "";
    // The derivative of a·cot 2x is -2a·csc² 2x, positive for a < 0, so the function rises between
    // neighbouring poles, which lie at the multiples of π/2.
    QTest::newRow("-cot 2x increasing") << 11 << -2 << "increasing"
                                        << "(-pi, -pi/2) (-pi/2, 0) (0, pi/2) (pi/2, pi)";
}

void TestTrigDistractors::listedExamples()
{
    QFETCH(int, index);
    QFETCH(int, a);
    QFETCH(QString, output);
    QFETCH(QString, expected);
    const FixedTemplate draws(index, a);
    TrigOutputs o;
    CallTemplate(o);
    using trig_checks::ListText;
    using trig_checks::SetText;
    const QMap<QString, QString> texts = {
        {"discontinuities", SetText(o.discontinuities)},     {"criticalPoints", SetText(o.criticalPoints)},
        {"inflectionPoints", SetText(o.inflectionPoints)},   {"increasing", ListText(o.increasing, false)},
        {"tangents", ListText(o.tangents, true)},            {"relativeMinima", ListText(o.relativeMinima, true)},
        {"relativeMaxima", ListText(o.relativeMaxima, true)}, {"concaveDown", ListText(o.concaveDown, false)},
    };
    // QMap::value gives an empty string for an unknown key, and that would pass in the rows that
    // expect an empty text; a misspelt output name has to fail here instead.
    QVERIFY(texts.contains(output));
    QCOMPARE(texts.value(output), expected);
}

void TestTrigDistractors::entryPoints_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("a");
    QTest::newRow("-2sin 2x") << 1 << -2;
    QTest::newRow("csc x") << 6 << 1;
    QTest::newRow("-cot 2x") << 11 << -1;
}

// Each entry point writes exactly the template's outputs for its topic, in place of stale values, and
// nothing else of the caller's.
void TestTrigDistractors::entryPoints()
{
    QFETCH(int, index);
    QFETCH(int, a);
    const FixedTemplate draws(index, a);
    TrigOutputs full;
    CallTemplate(full);
    TrigOutputs stale;
    stale.FillStale();

    struct Case
    {
        const char* name;
        std::function<void(TrigOutputs&)> call;
        // Names of the outputs the entry point has to fill from the template; the others are
        // compared with the stale values.
        QStringList keeps;
    };
    const Case cases[] = {
        {"incDec", [](TrigOutputs& o) {
             TrigDistractorsForIncDec(&o.criticalPoints, &o.discontinuities, &o.increasing, &o.decreasing);
         }, {"criticalPoints", "discontinuities", "increasing", "decreasing"}},
        {"relativeExtrema", [](TrigOutputs& o) {
             TrigDistractorsForRelativeExtrema(&o.criticalPoints, &o.discontinuities, &o.relativeMinima,
                                               &o.relativeMaxima);
         }, {"criticalPoints", "discontinuities", "relativeMinima", "relativeMaxima"}},
        {"concavity", [](TrigOutputs& o) {
             TrigDistractorsForConcavity(&o.discontinuities, &o.concaveUp, &o.concaveDown, &o.inflectionPoints);
         }, {"discontinuities", "concaveUp", "concaveDown", "inflectionPoints"}},
        {"tangents", [](TrigOutputs& o) { TrigDistractorsForTangents(&o.tangents); }, {"tangents"}},
        {"meanValue", [](TrigOutputs& o) { TrigDistractorsForMeanValue(&o.criticalPoints, &o.discontinuities); },
         {"criticalPoints", "discontinuities"}},
    };
    for (const Case& c : cases) {
        TrigOutputs o;
        o.FillStale();
        c.call(o);
        const QString e = CompareKeptOutputs(o, full, stale, c.keeps, false);
        if (!e.isEmpty())
            QFAIL(qPrintable(QString("%1: %2").arg(c.name, e)));
    }
}

// The entry points pass one scratch list for several positions: it gathers every interval and point.
void TestTrigDistractors::oneScratchListCollectsEverything()
{
    const FixedTemplate draws(3, 2);
    TrigOutputs separate;
    CallTemplate(separate);
    MSolutionSet set;
    MMathList list;
    // One stale item goes into the set and one into the list: if they weren't cleared, the counts
    // below would be one too high. The clearing also has to come before any output is filled, or
    // the shared container would lose what was gathered so far.
    set.AddSolution(MExpression(7), 1);
    list.Add(MMathObject(MOrderedPair(MExpression(7), MExpression(7))));
    TrigDistractorTemplate(&set, &set, &list, &list, &list, &list, &list, &list, &list, &set);
    // The sum counts equal entries again: for 2cos 2x the point (0, 2) is both a tangent point and
    // a relative maximum, so the shared list must keep duplicates.
    int lists = 0;
    for (const MMathList* l : {&separate.increasing, &separate.decreasing, &separate.tangents,
                               &separate.relativeMinima, &separate.relativeMaxima, &separate.concaveUp,
                               &separate.concaveDown})
        lists += l->GetCount();
    QCOMPARE(list.GetCount(), lists);
    // Critical and inflection points of a·cos 2x are disjoint, so the shared set holds all of them.
    QCOMPARE(set.GetCount(), separate.criticalPoints.GetCount() + separate.inflectionPoints.GetCount());
}

// Seeded calls without fixed draws: every one passes the checks of some function of the catalogue
// with a in {±1, ±2}, and all ten functions and four factors come up.
void TestTrigDistractors::randomDrawsCoverTheCatalogue()
{
    std::vector<TrigOutputs> expected(48);
    for (int i = 0; i < 48; ++i) {
        // Four entries per template, with a in the order 1, -1, 2, -2. For i = 31 the index is 31
        // / 4 = 7 and 31 % 4 = 3, so a = -2. The guard dies with each pass, so the seeded calls
        // below draw freely.
        const FixedTemplate draws(i / 4, (i % 2 ? -1 : 1) * (i % 4 < 2 ? 1 : 2));
        CallTemplate(expected[size_t(i)]);
    }
    const int count = PropertyCount(200);
    QSet<QString> functions;
    QSet<int> factors;
    for (int seed = 1; seed <= count; ++seed) {
        std::srand(unsigned(seed));
        TrigOutputs o;
        CallTemplate(o);
        int match = -1;
        // The first match wins. Templates 7 and 8 share sec x, and 9 and 10 share cot x, so the
        // later ones are found as the earlier. tan and cot have no extrema or horizontal tangents,
        // so a = 2 is found as a = 1; the factors ±2 have to show up through the other kinds.
        for (int i = 0; i < 48 && match < 0; ++i)
            if (CompareOutputs(o, expected[size_t(i)], false).isEmpty())
                match = i;
        QVERIFY2(match >= 0, qPrintable(QString("seed %1").arg(seed)));
        functions.insert(QString("%1/%2").arg(TemplateCatalogue[match / 4][0]).arg(TemplateCatalogue[match / 4][1]));
        factors.insert((match % 2 ? -1 : 1) * (match % 4 < 2 ? 1 : 2));
    }
    // Twelve templates, but sec x and cot x stand in the catalogue twice, which leaves ten
    // distinct pairs.
    QCOMPARE(functions.size(), 10);
    QCOMPARE(factors.size(), 4);
}

// The .moc include below brings in the meta-object code; a Q_OBJECT class defined in a .cpp file
// doesn't link without it.
WS_TEST_GUILESS_MAIN(TestTrigDistractors)
#include "tst_TrigDistractors.moc"
