// Tests of the random perturbation of constants: which constants move, by how much, and what never moves.
#include "TestMain.h"
#include "ExpressionShape.h"
#include "MExpression.h"
#include "MMatrix.h"
#include "MNumber.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>

namespace PerturbTest {

// Reads the coefficient of a term node, so callers first step down to the constant they mean.
double CoefficientOf(const MExpression* e)
{
    return e->GetTerm().GetCoefficient().GetValue();
}

// Every visited node: all but the exponents of powers and the indexes of roots.
bool AllDirty(const MExpression& e)
{
    if (e.GetState() != SimplifyStateDirty || e.IsLayoutCached())
        return false;
    for (int32_t i = 0; i < e.GetChildCount(); ++i) {
        // Child 1 of a power is the exponent and child 0 of a root the index. Perturbing does not
        // visit them, so their state says nothing.
        const bool skipped = (e.GetNodeType() == NodePower && i == 1) || (e.GetNodeType() == NodeRoot && i == 0);
        if (!skipped && e.GetChild(i) && !AllDirty(*e.GetChild(i)))
            return false;
    }
    return true;
}

// Exercises PerturbConstants, whose arguments are the amplitude, the chance in percent, a flag
// that keeps results non-negative and a flag that leaves the base of a logarithm alone.
// PerturbConstantsByPercent derives the amplitude from the constant itself. As results are random,
// the tests repeat many draws and check bounds on each one, then use a flag such as moved to show
// that something changed at all.
class TestExpressionPerturb : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row, so draws from rand() start
    // from the same seed whichever tests run before.
    void init() { srand(12345); }

    void zeroAmplitudeKeepsIntegersAndMarksEverything();
    void exponentsAndIndexesNeverMove();
    void integersMoveByWholeSteps();
    void decimalsMoveByTenths();
    void keepNonNegative();
    void logBase();
    void matrixEntries();
    void chanceZeroChangesNothing();
    void amplitudeFromPercent_data();
    void amplitudeFromPercent();
    void hugeAmplitudeStaysDefined();
};

void TestExpressionPerturb::zeroAmplitudeKeepsIntegersAndMarksEverything()
{
    MExpression e("3x^2+5x-7");
    // Freshly parsed nodes are already dirty. Setting them to standard first means the dirty
    // states found below must come from the perturbation.
    e.SetSimplifyState(SimplifyStateStandard, true);
    const QString before = Shape(e);
    e.PerturbConstants(0, 100, 0, 0);
    QCOMPARE(Shape(e), before);
    QVERIFY(AllDirty(e));
}

void TestExpressionPerturb::exponentsAndIndexesNeverMove()
{
    for (int round = 0; round < 50; ++round) {
        MExpression power("x^2+3");
        power.PerturbConstants(10, 100, 0, 0);
        const MExpression* square = power.GetChild(0);
        QCOMPARE(square->GetNodeType(), int(NodePower));
        QVERIFY(square->GetChild(1)->EqualsInteger(2));

        MExpression root("root(3, x+5)");
        root.PerturbConstants(10, 100, 0, 0);
        // The 5 is child 1 of the sum x+5. An amplitude of 10 could take it down to -5, and the
        // non-negative flag is 0 here, so the root itself must impose the limit.
        QVERIFY(root.GetChild(0)->EqualsInteger(3));
        // The radicand's constant is kept non-negative.
        QVERIFY(CoefficientOf(root.GetChild(1)->GetChild(1)) >= 0);
    }
}

void TestExpressionPerturb::integersMoveByWholeSteps()
{
    bool moved = false;
    for (int round = 0; round < 100; ++round) {
        MExpression e(3);
        e.PerturbConstants(10, 100, 0, 0);
        const double v = CoefficientOf(&e);
        // The range is 3 - 10 to 3 + 10, and the rounding check below rules out fractional steps.
        QVERIFY(v >= -7 && v <= 13);
        QCOMPARE(v, std::round(v));
        moved = moved || v != 3;

        // Within 1e-11 of an integer counts as that integer.
        MExpression nearly(2.000000000001);
        nearly.PerturbConstants(5, 100, 0, 0);
        const double w = CoefficientOf(&nearly);
        // Either outcome is accepted: the small excess of 1e-12 survives the whole steps, or the
        // value has been snapped to the integer.
        QVERIFY(std::fabs(w - std::round(w) - 0.000000000001) < 1e-9 || w == std::round(w));
    }
    QVERIFY(moved);
}

void TestExpressionPerturb::decimalsMoveByTenths()
{
    for (int round = 0; round < 100; ++round) {
        MExpression e(2.5);
        e.PerturbConstants(10, 100, 0, 0);
        const double v = CoefficientOf(&e);
        QVERIFY(v >= 2.5 - 10 - 1e-9 && v <= 2.5 + 10 + 1e-9);
        // Counts the steps of 0.1 from the start, so 2.7 gives 2. The check allows a tolerance
        // because 0.1 has no exact binary form.
        const double tenths = (v - 2.5) * 10;
        QVERIFY(std::fabs(tenths - std::round(tenths)) < 1e-6);
    }
}

void TestExpressionPerturb::keepNonNegative()
{
    for (int round = 0; round < 100; ++round) {
        MExpression e(3);
        e.PerturbConstants(10, 100, 1, 0);
        QVERIFY(CoefficientOf(&e) >= 0);
    }
    // An imaginary coefficient becomes real; the variables stay.
    MExpression i{MNumber(2, 1)};
    QVERIFY(!i.GetTerm().GetCoefficient().IsReal());
    // With amplitude 0 the value cannot move, so the 2 that remains is exactly the real part of
    // the original number.
    i.PerturbConstants(0, 100, 0, 0);
    QVERIFY(i.GetTerm().GetCoefficient().IsReal());
    QCOMPARE(CoefficientOf(&i), 2.0);
    MExpression x("2x");
    x.PerturbConstants(3, 100, 0, 0);
    QVERIFY(x.ContainsVariable('x'));
}

void TestExpressionPerturb::logBase()
{
    bool baseMoved = false;
    for (int round = 0; round < 50; ++round) {
        MExpression kept("log(2, x)");
        kept.PerturbConstants(10, 100, 0, 1);
        // The fourth argument protects the base even at chance 100. With 0 the base is an ordinary
        // constant, and one change in 50 rounds is enough to show it.
        QVERIFY(kept.GetChild(0)->EqualsInteger(2));
        MExpression free("log(2, x)");
        free.PerturbConstants(10, 100, 0, 0);
        baseMoved = baseMoved || !free.GetChild(0)->EqualsInteger(2);
    }
    QVERIFY(baseMoved);
}

void TestExpressionPerturb::matrixEntries()
{
    MExpression m("[[1, 2], [3, 4]]");
    QCOMPARE(m.GetNodeType(), int(NodeMatrix));
    bool moved = false;
    for (int round = 0; round < 20 && !moved; ++round) {
        // The same matrix is perturbed again in each round, so offsets could add up. The loop
        // therefore stops at the first round that moves an entry.
        m.PerturbConstants(10, 100, 1, 0);
        for (int r = 1; r <= 2; ++r) {
            for (int c = 1; c <= 2; ++c) {
                const double v = CoefficientOf(m.GetMatrix()->At(r, c));
                QVERIFY(v >= 0);
                // Rows and columns count from 1, and the formula rebuilds the original entries:
                // row 2, column 1 gives 2 * 1 + 1 = 3.
                moved = moved || v != 2 * (r - 1) + c;
            }
        }
    }
    QVERIFY(moved);
    QCOMPARE(m.GetMatrix()->GetRows(), 2);
}

void TestExpressionPerturb::chanceZeroChangesNothing()
{
    MExpression e("3x^2+5x-7");
    const QString before = Shape(e);
    e.PerturbConstants(10, 0, 0, 0);
    QCOMPARE(Shape(e), before);
    QVERIFY(AllDirty(e));
}

void TestExpressionPerturb::amplitudeFromPercent_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("amplitude");
    // Half of 60 is 30, and the sign of the constant does not matter. Half of 8 is only 4, so the
    // minimum of 10 applies, as it does for x.
    QTest::newRow("value 60") << QByteArray("60") << 30;
    QTest::newRow("value -60") << QByteArray("-60") << 30;
    QTest::newRow("value 8") << QByteArray("8") << 10;
    QTest::newRow("no value") << QByteArray("x") << 10;
}

// The amplitude shows in the spread of the results: with chance 100 every offset is within it, and
// over many draws the largest offset reaches it.
void TestExpressionPerturb::amplitudeFromPercent()
{
    QFETCH(QByteArray, text);
    QFETCH(int, amplitude);
    const MExpression source(text.constData());
    const double start = CoefficientOf(&source);
    double largest = 0;
    for (int round = 0; round < 2000; ++round) {
        // Each draw starts from a fresh copy. Reusing one expression would add the offsets up and
        // break the bound.
        MExpression e(source);
        e.PerturbConstantsByPercent(50, 10, 100, 0);
        const double offset = std::fabs(CoefficientOf(&e) - start);
        QVERIFY(offset <= amplitude);
        largest = std::max(largest, offset);
    }
    // The exact comparison works because integers move by whole steps, so the offsets are whole
    // numbers.
    QCOMPARE(largest, double(amplitude));
}

void TestExpressionPerturb::hugeAmplitudeStaysDefined()
{
    MExpression e("2.5x+3");
    // At these extremes 32-bit arithmetic on the amplitude can overflow: doubling INT32_MAX does
    // not fit, and neither does negating INT32_MIN.
    e.PerturbConstants(INT32_MAX, 100, 0, 0);
    e.PerturbConstants(INT32_MIN, 100, 1, 0);
    QVERIFY(e.IsLegal());
    MExpression big(1e300);
    // The full 100 percent of 1e300 is far beyond the range of an integer, and converting such a
    // double directly to one is undefined in C++.
    big.PerturbConstantsByPercent(100, 10, 100, 0);
    QVERIFY(big.IsLegal());
}

} // namespace PerturbTest

// The macro stands outside the namespace, so the class needs its qualified name.
WS_TEST_GUILESS_MAIN(PerturbTest::TestExpressionPerturb)
#include "tst_ExpressionPerturb.moc"
