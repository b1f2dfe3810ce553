// Tests of inequalities and systems on the plane: the drawable forms, dashed and solid boundaries, the
// shaded side, and, over seeded systems, every shaded point satisfying every member.
#include "TestMain.h"
#include "GeometryFixtures.h"
#include "ShadingChecks.h"

#include "MGeometryGraph.h"
#include "MGeometryGraphInequalities.h"

#include "MInequality.h"

#include "MExpression.h"
#include "PropertyScale.h"

#include <QtTest/QtTest>

#include <cmath>
#include <random>

namespace InequalitiesTest {

// Drawing units per unit of the plane. ReadRuns gets the same number for both axes, so that
// shading is read back in plane coordinates.
constexpr double Scale = 100;
// Slack, in the values of the two sides, when a shaded point is tested against an inequality. It
// absorbs the error of boundaries drawn as chains of samples.
constexpr double Tolerance = 0.02;

// A square window with the same range on both axes. The default of -5 to 5 gives a drawing of 100
// * 10 = 1000 units each way, so the scale used by ReadRuns holds; a size not derived from Scale
// would break that.
MGeometryGraph Plane(int32_t lo = -5, int32_t hi = 5)
{
    MGeometryGraph g("G");
    g.SetWindow(lo, hi, lo, hi, Scale * (hi - lo), Scale * (hi - lo));
    return g;
}

// Finds a child by name and gives null for a null shape, a missing name or a child that is not an
// MShape, so lookups can be passed on and checked once.
MShape* Child(MShape* shape, const char* name)
{
    return shape ? dynamic_cast<MShape*>(shape->FindByName(name, false)) : nullptr;
}

// Whether (x, y) satisfies the inequality, with a tolerance on the boundary.
bool Holds(const MInequality& inequality, double x, double y, double tolerance)
{
    // Works out one side at the point. The substitution is made on a copy because the inequality
    // is only borrowed and is tested again at the next point.
    auto side = [&](const MExpression& e, double& v) {
        MExpression copy(e);
        copy.SubstituteVariable('x', MExpression(x), 0);
        copy.SubstituteVariable('y', MExpression(y), 0);
        return copy.Evaluate(v, 0, 0.0);
    };
    double l = 0;
    double r = 0;
    // A side without a value counts as not satisfied. Shading where a square root is undefined is
    // therefore reported as an error.
    if (!side(inequality.Left(), l) || !side(inequality.Right(), r))
        return false;
    // Strict and non-strict relations are treated alike, since the tolerance blurs the boundary
    // anyway: for y < 4 the value 4.01 passes, as 4.01 <= 4.02, and 4.03 fails. The default branch
    // handles the greater-than forms; a relation such as <> must not be passed in, as it would be
    // judged as one of them.
    switch (inequality.GetRelation()) {
    case RelationLess:
    case RelationLessOrEqual:
        return l <= r + tolerance;
    default:
        return l + tolerance >= r;
    }
}

// The point midway between the boundaries at every sample of every run satisfies every member.
void CheckSystemShading(MShape* shading, const std::vector<MInequality>& members, const QByteArray& what)
{
    // The last argument makes the runs go along x, so t is x and the chains give y. With no runs
    // the loops check nothing and the function passes; a caller that expects shading has to count
    // the runs itself.
    const std::vector<ShadedRun> runs = ReadRuns(shading, Scale, Scale, true);
    for (const ShadedRun& run : runs) {
        // Adding 0.01 repeatedly gathers rounding error, so the sample at run.last itself may be
        // missed.
        for (double t = run.first; t <= run.last; t += 0.01) {
            const double mid = (ChainAt(run.upper, t) + ChainAt(run.lower, t)) / 2;
            // QVERIFY2 returns from this function only. The calling slot carries on unless it asks
            // QTest::currentTestFailed.
            for (const MInequality& m : members)
                QVERIFY2(Holds(m, t, mid, Tolerance),
                         what + " at (" + QByteArray::number(t) + ", " + QByteArray::number(mid) + ")");
        }
    }
}

// The single-inequality slots check how text is turned into a boundary and a side, then how the
// two children of the drawing look. The system slots draw several members at once and read the
// shading back as runs, each with an upper and a lower chain over an interval. Points halfway
// between the chains are then put back into the inequalities, which tests the shading without
// repeating the way it was computed.
class TestInequalities : public QObject
{
    Q_OBJECT

private slots:
    void drawableForms_data();
    void drawableForms();
    void boundaryStyles_data();
    void boundaryStyles();
    void systemNumbersItsBoundaries();
    void verticalBands();
    void seededSystemsShadeTheirCommonRegion();
};

// Mode 1 means the isolated variable is less than the boundary, and 0 that it is greater.
// functionOfX is 1 when y is the isolated variable and 0 when x is. In the refused rows the last
// three columns are placeholders, as the test returns before comparing them.
void TestInequalities::drawableForms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("functionOfX");
    QTest::addColumn<QByteArray>("boundary");
    // With y on the right the relation is turned round: x^2 > y is read as y < x^2, hence mode 1.
    QTest::newRow("x^2 > y reversed") << QByteArray("x^2 > y") << true << 1 << 1 << QByteArray("x^2");
    QTest::newRow("y >= 2x + 1") << QByteArray("y >= 2x+1") << true << 0 << 1 << QByteArray("2x+1");
    QTest::newRow("x < 3") << QByteArray("x < 3") << true << 1 << 0 << QByteArray("3");
    // The same reversal for x: 3 < x is read as x > 3, hence mode 0.
    QTest::newRow("3 < x reversed") << QByteArray("3 < x") << true << 0 << 0 << QByteArray("3");
    QTest::newRow("X <= Y^2") << QByteArray("X <= Y^2") << true << 1 << 0 << QByteArray("Y^2");
    // Refused, as <> leaves no single side to shade. The next two are refused because y or x does
    // not stand alone: one has the product xy, the other has y on both sides.
    QTest::newRow("y <> x") << QByteArray("y <> x") << false << 0 << 0 << QByteArray();
    QTest::newRow("x y < 1") << QByteArray("xy < 1") << false << 0 << 0 << QByteArray();
    QTest::newRow("y < y + x") << QByteArray("y < y + x") << false << 0 << 0 << QByteArray();
}

void TestInequalities::drawableForms()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(int, mode);
    QFETCH(int, functionOfX);
    QFETCH(QByteArray, boundary);
    MExpression found;
    // Starting at -1, which is neither a mode nor an orientation in the table, shows up a result
    // that was not set.
    int32_t foundMode = -1;
    int32_t foundOrientation = -1;
    const MInequality inequality{CString(text.constData())};
    // InequalityBoundary and DrawInequality have to agree on which forms can be drawn.
    QCOMPARE(InequalityBoundary(inequality, found, foundMode, foundOrientation), ok);
    MGeometryGraph g = Plane();
    MShape* drawn = g.DrawInequality(&inequality, 0xFF, 0xFF, 0xFF00, 50, 1, 1, 1, 0.01);
    QCOMPARE(drawn != nullptr, ok);
    if (!ok) {
        // A refused inequality must leave the graph empty, with no half-built shape in it.
        QCOMPARE(g.GetCount(), 0);
        return;
    }
    QCOMPARE(int(foundMode), mode);
    QCOMPARE(int(foundOrientation), functionOfX);
    MExpression expected(boundary.constData());
    // Both expressions are simplified first, so the comparison does not hang on how the boundary
    // happened to be rearranged.
    expected.Simplify(MSimplifyMode::Standard);
    found.Simplify(MSimplifyMode::Standard);
    QVERIFY2(found.IsEqual(expected), found.ToText().GetString());
}

// The strict relations < and > expect a dashed boundary, and >= a solid one. The rows cover
// functions of x and of y.
void TestInequalities::boundaryStyles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("dashed");
    QTest::addColumn<int>("side"); // the shaded side of a function of x: 1 below, 0 above; of y: left, right
    QTest::addColumn<int>("functionOfX");
    QTest::newRow("x^2 > y") << QByteArray("x^2 > y") << true << 1 << 1;
    QTest::newRow("y >= 2x + 1") << QByteArray("y >= 2x+1") << false << 0 << 1;
    QTest::newRow("x < 3") << QByteArray("x < 3") << true << 1 << 0;
    QTest::newRow("x >= y^2 - 2") << QByteArray("x >= y^2-2") << false << 0 << 0;
}

void TestInequalities::boundaryStyles()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, dashed);
    QFETCH(int, side);
    QFETCH(int, functionOfX);
    MGeometryGraph g = Plane();
    const MInequality inequality{CString(text.constData())};
    MShape* drawn = g.DrawInequality(&inequality, 0xFF, 0xFF, 0xFF00, 50, 1, 1, 1, 0.01);
    QVERIFY(drawn);
    QCOMPARE(drawn->GetName(), CString("Inequality"));
    QCOMPARE(drawn->GetCount(), 2);
    // The order is fixed: the boundary is child 0 and the shading child 1.
    MShape* boundary = dynamic_cast<MShape*>(drawn->GetAt(0));
    MShape* shading = dynamic_cast<MShape*>(drawn->GetAt(1));
    QVERIFY(boundary && shading);
    QCOMPARE(boundary->GetName(), CString("Boundary"));
    QCOMPARE(shading->GetName(), CString("Shading"));
    MShape* curves = Child(boundary, "Curve Group");
    QVERIFY(curves && curves->GetCount() > 0);
    QVERIFY(Child(boundary, "Arrowhead Group") && Child(boundary, "Point Elements Group"));
    QCOMPARE(curves->GetAt(0)->Style().GetWidth(), 30);
    // The low four bits of the style word carry the line pattern. The mask keeps other bits of the
    // word out of the comparison.
    QCOMPARE(curves->GetAt(0)->Style().GetStyleWord() & 0xF, dashed ? int(PatternBigDash) : int(PatternSolid));
    // The arrowhead group must exist but may be empty, so a width is read only when there is a
    // head.
    MShape* heads = Child(boundary, "Arrowhead Group");
    if (heads->GetCount() > 0)
        QCOMPARE(heads->GetAt(0)->Style().GetWidth(), 25);

    // Every shaded midpoint is on the right side of the boundary.
    const std::vector<ShadedRun> runs = ReadRuns(shading, Scale, Scale, functionOfX != 0);
    // Without this check an empty shading would pass, because the loop below would have nothing to
    // test.
    QVERIFY(!runs.empty());
    // The 50 passed to DrawInequality comes back as the opacity of the run.
    QCOMPARE(runs.front().alpha, 50);
    for (const ShadedRun& run : runs) {
        for (double t = run.first; t <= run.last; t += 0.05) {
            const double mid = (ChainAt(run.upper, t) + ChainAt(run.lower, t)) / 2;
            // For a function of x, t runs along x and the midpoint is a y value. For a function of
            // y, such as x < 3, the two change places.
            const double x = functionOfX ? t : mid;
            const double y = functionOfX ? mid : t;
            QVERIFY2(Holds(inequality, x, y, Tolerance), text);
            Q_UNUSED(side);
        }
    }
}

void TestInequalities::systemNumbersItsBoundaries()
{
    MGeometryGraph g = Plane();
    const std::vector<MInequality> members = {MInequality(CString("y > x^2")), MInequality(CString("y < 4")),
                                              MInequality(CString("x > -1"))};
    // The members are passed as a pointer and a count, so the 3 has to match the length of the
    // vector.
    MShape* system = g.DrawInequalitySystem(members.data(), 3, 0xFF, 0xFF, 0xFF00, 50, 1, 1, 1, 0.01, 1);
    QVERIFY(system);
    QCOMPARE(system->GetName(), CString("System of Inequalities"));
    MShape* curves = Child(system, "Curve Group");
    QVERIFY(curves);
    QCOMPARE(curves->GetCount(), 3);
    for (int k = 0; k < 3; ++k) {
        auto* curve = dynamic_cast<MShape*>(curves->GetAt(k));
        // Boundary names count from 1 in the order of the members, while the index k counts from
        // 0. The curves must stand in that same order.
        QCOMPARE(curve->GetName(), CString(QByteArray("Boundary " + QByteArray::number(k + 1) + " Curve").constData()));
        QVERIFY(curve->GetCount() > 0);
        QCOMPARE(curve->GetAt(0)->Style().GetStyleWord() & 0xF, int(PatternBigDash));
    }
    QVERIFY(Child(system, "Boundary 1 Arrowheads"));
    MShape* shading = Child(system, "Shading");
    const std::vector<ShadedRun> runs = ReadRuns(shading, Scale, Scale, true);
    // y > x^2 and y < 4 meet where x^2 < 4, that is -2 < x < 2, and x > -1 cuts off the left part.
    // One unbroken run is left.
    QCOMPARE(int(runs.size()), 1);
    // Between the parabola and y = 4 for -1 <= x <= 2.
    QVERIFY(std::fabs(runs[0].first + 1) < 1e-9);
    // The left end is a member's own bound and has to be exact. The right end comes from two
    // curves crossing and may be off by one 0.01 step and a little rounding.
    QVERIFY(std::fabs(runs[0].last - 2) < 0.011);
    CheckSystemShading(shading, members, "y > x^2, y < 4, x > -1");
    // A member that cannot be drawn fails the whole system, and nothing is left behind.
    MGeometryGraph h = Plane();
    const std::vector<MInequality> bad = {MInequality(CString("y > x")), MInequality(CString("y <> 2"))};
    // The first member alone could be drawn, so the empty graph shows that its boundary was not
    // left behind when the second one failed. A fresh graph is used because g already holds a
    // system.
    QVERIFY(!h.DrawInequalitySystem(bad.data(), 2, 0, 0, 0, 50, 1, 1, 1, 0.01, 1));
    QCOMPARE(h.GetCount(), 0);
}

// Systems whose limits come from x alone, from contradictory bounds, or from where a function is
// defined.
void TestInequalities::verticalBands()
{
    MGeometryGraph g = Plane();
    const std::vector<MInequality> band = {MInequality(CString("x > 1")), MInequality(CString("x < 3"))};
    MShape* system = g.DrawInequalitySystem(band.data(), 2, 0xFF, 0xFF, 0xFF00, 50, 1, 1, 1, 0.01, 1);
    QVERIFY(system);
    std::vector<ShadedRun> runs = ReadRuns(Child(system, "Shading"), Scale, Scale, true);
    QCOMPARE(int(runs.size()), 1);
    QVERIFY(std::fabs(runs[0].first - 1) < 1e-9 && std::fabs(runs[0].last - 3) < 0.011);
    // No member limits y, so the shading reaches the edges of the window, 5 and -5.
    QCOMPARE(ChainAt(runs[0].upper, 2), 5.0);
    QCOMPARE(ChainAt(runs[0].lower, 2), -5.0);

    // Crossed bounds draw the boundaries but shade nothing.
    const std::vector<MInequality> crossed = {MInequality(CString("x > 3")), MInequality(CString("x < 1"))};
    system = g.DrawInequalitySystem(crossed.data(), 2, 0xFF, 0xFF, 0xFF00, 50, 1, 1, 1, 0.01, 1);
    QVERIFY(system);
    // No x is both above 3 and below 1. The call still succeeds with two boundary curves, so a
    // non-null system does not mean that anything is shaded.
    QCOMPARE(Child(system, "Curve Group")->GetCount(), 2);
    QCOMPARE(Child(system, "Shading")->GetCount(), 0);

    // Only where the root is defined.
    const std::vector<MInequality> root = {MInequality(CString("y > sqrt(x)")), MInequality(CString("y < 4"))};
    system = g.DrawInequalitySystem(root.data(), 2, 0xFF, 0xFF, 0xFF00, 50, 1, 1, 1, 0.01, 1);
    runs = ReadRuns(Child(system, "Shading"), Scale, Scale, true);
    QCOMPARE(int(runs.size()), 1);
    // sqrt(x) has no value below 0, so the run starts at 0. It would reach 4 only at x = 16,
    // outside the window, so the crossing plays no part here.
    QVERIFY(std::fabs(runs[0].first) < 1e-9);
}

// Builds systems of two to four members from a seeded generator and checks the shading of each.
// How many systems there are comes from PropertyCount.
void TestInequalities::seededSystemsShadeTheirCommonRegion()
{
    std::mt19937 rng(31415);
    // Both bounds are included. Every call advances the shared generator, so adding or moving a
    // pick changes all the systems that follow.
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    static const char* const relations[4] = {"<", ">", "<=", ">="};
    const int cases = PropertyCount(40);
    for (int n = 0; n < cases; ++n) {
        std::vector<MInequality> members;
        QByteArray what;
        const int count = pick(2, 4);
        for (int k = 0; k < count; ++k) {
            QByteArray text;
            const char* relation = relations[pick(0, 3)];
            switch (pick(0, 3)) {
            // A parabola, for example y<-2x^2/3+-3. A negative constant leaves +- in the text,
            // which the parser has to accept, and a coefficient of 0 gives a level line.
            case 0:
                text = "y" + QByteArray(relation) + QByteArray::number(pick(-2, 2)) + "x^2/3+" +
                       QByteArray::number(pick(-3, 3));
                break;
            case 1:
                text = "y" + QByteArray(relation) + QByteArray::number(pick(-3, 3)) + "x/2+" +
                       QByteArray::number(pick(-3, 3));
                break;
            // The root starts at x = -4 to 0, inside the window, so part of the plane has no
            // boundary value at all.
            case 2:
                text = "y" + QByteArray(relation) + "sqrt(x+" + QByteArray::number(pick(0, 4)) + ")";
                break;
            // A vertical bound, the only form here that limits x directly.
            default:
                text = "x" + QByteArray(relation) + QByteArray::number(pick(-4, 4));
                break;
            }
            members.emplace_back(CString(text.constData()));
            // Collects the texts of the members, so that a failure message names the system that
            // caused it.
            what += text + "; ";
        }
        MGeometryGraph g = Plane();
        MShape* system = g.DrawInequalitySystem(members.data(), int32_t(members.size()), 0xFF, 0xFF, 0xFF00, 50, 1,
                                                1, 1, 0.01, 1);
        // Each form above can be drawn, so null is a failure even when the members have no common
        // region. An empty region is allowed and shades nothing.
        QVERIFY2(system, what);
        CheckSystemShading(Child(system, "Shading"), members, what);
        // A failed check inside CheckSystemShading only leaves that function. Without this return
        // the loop would go on to the next system after a failure.
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace InequalitiesTest

WS_TEST_MAIN(InequalitiesTest::TestInequalities)

#include "tst_Inequalities.moc"
