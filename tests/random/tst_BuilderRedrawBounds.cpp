// Arguments that admit no passing draw: every builder ends through its bounded redraw loop and reports
// the failure instead of hanging.
#include "TestMain.h"
#include "SeededChecks.h"

#include "PiMultiples.h"
#include "PolynomialBuilders.h"
#include "PolynomialOfDegree.h"
#include "RevolutionRegions.h"

#include "MExpression.h"

#include <QtTest/QtTest>

#include <cmath>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// One call with arguments that cannot pass; true when it reported failure.
struct BadCall
{
    // Becomes the name of the test row, so it should stay distinct and tell which limit is hit.
    const char* name;
    // Returns true for the expected outcome, the reported failure. The builders' results are
    // therefore negated in the table.
    std::function<bool()> failed;
};

// The region builder reports failure by returning 0. The expressions and flags only receive its
// output and are dropped, since the return value is all that matters here.
bool RegionFails(int a, int axisKind)
{
    const MExpression x(MTerm('x', 1)), y(MTerm('y', 1));
    MExpression e[8];
    int flags[4];
    return SolidOfRevolutionRegion(a, 1, axisKind, x, y, e[0], e[1], e[2], flags[0], e[3], flags[1], e[4], e[5], e[6],
                                   flags[2], e[7], flags[3], 0)
        == 0;
}

const std::vector<BadCall>& BadCalls()
{
    // The lambdas create their output expressions inside the call, so nothing carries over from
    // one seed to the next.
    static const std::vector<BadCall> calls = {
        {"cubic range holding only 0", [] { MExpression f; return !RandomCubicFunction(X(), 0, 0, f, 4); }},
        {"quotient with a zero numerator",
         [] { MExpression f; return !RandomRationalFromPolynomials(30, X(), 0, 2, f); }},
        {"unknown quotient structure", [] { MExpression f; return !RandomRationalFromPolynomials(17, X(), 2, 2, f); }},
        {"no quartic fits the window", [] { MExpression f; return !RandomPolynomialOfDegree(4, X(), f, 1, 3, 3); }},
        {"degree 7", [] { MExpression f; return !RandomPolynomialOfDegree(7, X(), f, 1, 0, 0); }},
        {"angle range without a special angle",
         [] { MExpression a; return !RandomMultipleOfPiInRange(MExpression(1) / MExpression(10), MExpression(2) / MExpression(5), a); }},
        {"reversed angle range", [] { MExpression a; return !RandomMultipleOfPiInRange(Pi(), MExpression(0), a); }},
        {"interval range with one angle",
         [] {
             MExpression a, b;
             // Both bounds are pi/4, so the range is a single point and cannot hold two different
             // ends for an interval.
             const MExpression quarter = Pi() / MExpression(4);
             return !RandomPiIntervalInRange(quarter, quarter, a, b);
         }},
        {"axis offset 20, horizontal axis", [] { return RegionFails(20, 1); }},
        {"axis offset -20, vertical axis", [] { return RegionFails(-20, 3); }},
    };
    return calls;
}

} // namespace

class TestBuilderRedrawBounds : public QObject
{
    Q_OBJECT

private slots:
    void failureIsReported_data();
    void failureIsReported();
};

void TestBuilderRedrawBounds::failureIsReported_data()
{
    // The table carries only the position in BadCalls(), as a plain int that QFETCH can read back.
    // The callable is looked up again in the test.
    QTest::addColumn<int>("call");
    for (size_t i = 0; i < BadCalls().size(); ++i)
        QTest::newRow(BadCalls()[i].name) << int(i);
}

void TestBuilderRedrawBounds::failureIsReported()
{
    QFETCH(int, call);
    // Processor time: a busy machine stretches the wall clock, not the work.
    const std::clock_t start = std::clock();
    // The draws are random, so failure under one seed could be chance. It has to be reported under
    // all three.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        srand(seed);
        // A failed check leaves the function at once, and the time limit below is then not
        // examined.
        QVERIFY(BadCalls()[size_t(call)].failed());
    }
    // The cast comes before the division, so fractions of a second are kept.
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    // The limit covers the three seeds together. It catches a builder that ends too slowly; one
    // that loops forever does not come back to this check.
    QVERIFY2(seconds < 10, qPrintable(QString("%1 s").arg(seconds)));
}

WS_TEST_GUILESS_MAIN(TestBuilderRedrawBounds)
#include "tst_BuilderRedrawBounds.moc"
