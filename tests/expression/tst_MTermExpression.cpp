// Tests of the term operations that hand a part of a term to an expression.
#include "TestMain.h"
#include "NumberMetaTypes.h"
#include "MExpression.h"
#include "MTerm.h"

#include <QtTest/QtTest>

// Checks the split of an exponent from a term. In the rows, a lone variable with coefficient 1 and
// an exponent other than 1 hands that exponent over and stays behind with exponent 1. The other
// terms are refused, and then neither the term nor the output expression may change. Each row
// names the term, the verdict and the exponent.
class TestMTermExpression : public QObject
{
    Q_OBJECT

private slots:
    void splitOffExponent_data();
    void splitOffExponent();
};

void TestMTermExpression::splitOffExponent_data()
{
    QTest::addColumn<MTerm>("term");
    QTest::addColumn<bool>("splits");
    QTest::addColumn<int>("exponent");

    QTest::newRow("x^3") << MTerm('x', 3) << true << 3;
    QTest::newRow("x^-2") << MTerm('x', -2) << true << -2;
    QTest::newRow("x") << MTerm('x', 1) << false << 0;
    QTest::newRow("2x^3") << MTerm(MNumber(2, 0), MVariableEntry('x', 3)) << false << 0;
    QTest::newRow("x y") << MTerm('x', 1).Multiply(MTerm('y', 1)) << false << 0;
    QTest::newRow("5") << MTerm(5) << false << 0;
}

void TestMTermExpression::splitOffExponent()
{
    QFETCH(MTerm, term);
    QFETCH(bool, splits);
    QFETCH(int, exponent);
    const MTerm before(term);
    // No row has the exponent 77, so a refused split that still writes to out is noticed.
    MExpression out(77);
    QCOMPARE(term.SplitOffExponent(out), splits);
    QCOMPARE(out.GetNodeType(), int(NodeTerm));
    if (splits) {
        QVERIFY(out.GetTerm().EqualsInteger(exponent));
        QCOMPARE(term.GetExponent(term.HighestPowerCode(false)), 1);
        QCOMPARE(term.CountVariables(false, false), 1);
    } else {
        QVERIFY(out.GetTerm().EqualsInteger(77));
        QVERIFY(term.IsEqual(before));
    }
}

WS_TEST_GUILESS_MAIN(TestMTermExpression)
#include "tst_MTermExpression.moc"
