// Tests of the sigma and closed forms of power sums.
#include "TestMain.h"
#include "MExpression.h"
#include "PowerSums.h"

#include <QtTest/QtTest>

#include <cmath>

namespace PowerSumsTest {

// The value of the closed form at n (k does not occur in it).
double At(const MExpression& e, double n)
{
    double v = NAN;
    return e.Evaluate(v, 'n', n) ? v : NAN;
}

class TestPowerSums : public QObject
{
    Q_OBJECT

private slots:
    void closedForms_data();
    void closedForms();
    void degreeOutOfRange();
};

void TestPowerSums::closedForms_data()
{
    QTest::addColumn<QString>("summand");
    QTest::addColumn<int>("sigmaCount");
    QTest::newRow("3k^2/n^3 + 2k/n^2") << "(3*k^2)/(n^3) + (2*k)/(n^2)" << 2;
    QTest::newRow("constant 5/n") << "5/n" << 1;
    QTest::newRow("cubes") << "k^3" << 1;
    QTest::newRow("plain sum") << "4*k + 1" << 2;
}

void TestPowerSums::closedForms()
{
    QFETCH(QString, summand);
    QFETCH(int, sigmaCount);
    MExpression sum(CString(summand.toUtf8().constData()));
    MExpression sigma;
    MExpression closed;
    QVERIFY(BuildPowerSumForms(sum, sigma, closed));
    // The closed form agrees with the sum computed term by term.
    for (int n : {1, 2, 5, 9}) {
        double direct = 0;
        for (int k = 1; k <= n; ++k) {
            MExpression s(sum);
            double v = 0;
            MExpression withN(s);
            withN.SubstituteVariable('n', MExpression(n), 0);
            QVERIFY(withN.Evaluate(v, 'k', k));
            direct += v;
        }
        QVERIFY2(std::fabs(At(closed, n) - direct) < 1e-9, qPrintable(QString::number(n)));
    }
    const int found = sigma.GetNodeType() == NodeSum ? sigma.GetChildCount() : 1;
    QCOMPARE(found, sigmaCount);
    MExpression held;
    QVERIFY(sigma.FindNodeOfType(NodeSummation, held, false));
}

void TestPowerSums::degreeOutOfRange()
{
    MExpression sigma;
    MExpression closed;
    QVERIFY(!BuildPowerSumForms(MExpression("k^4/n^5 + k"), sigma, closed));
}

} // namespace PowerSumsTest

WS_TEST_GUILESS_MAIN(PowerSumsTest::TestPowerSums)
#include "tst_PowerSums.moc"
