// Tests of stepping through divisor pairs and signed and imaginary factor pairs.
#include "TestMain.h"
#include "FactorPairs.h"
#include "MNumber.h"

#include <QtTest/QtTest>

namespace FactorPairsTest {

// "3", "-2", "6i", "-i" for an integer number.
QString Text(const MNumber& n)
{
    const int v = n.ToInt();
    if (!n.IsImaginary())
        return QString::number(v);
    // A coefficient of 1 or -1 shrinks to its sign, so these come out as "i" and "-i" instead of
    // "1i" and "-1i".
    return (v == 1 ? QString() : v == -1 ? QStringLiteral("-") : QString::number(v)) + 'i';
}

QString Pair(const MNumber& a, const MNumber& b)
{
    return Text(a) + ',' + Text(b);
}

class TestFactorPairs : public QObject
{
    Q_OBJECT

private slots:
    void divisorPairs();
    void divisorPairEdges_data();
    void divisorPairEdges();
    void largePrime();
    void factorPairs();
    void factorPairRefusals();
};

void TestFactorPairs::divisorPairs()
{
    int a = 1;
    int b = 12;
    QStringList visited;
    // The step runs before anything is recorded, so the starting pair 1,12 is missing from the
    // expected list.
    while (NextDivisorPair(a, b))
        visited << QStringLiteral("%1,%2").arg(a).arg(b);
    QCOMPARE(visited, (QStringList{"2,6", "3,4", "4,3", "6,2", "12,1"}));
    // The call that returns false leaves the last pair in place instead of wrapping round to 1,12.
    QCOMPARE(a, 12);
    QCOMPARE(b, 1);

    // A square: the root appears once.
    a = 1;
    b = 9;
    visited.clear();
    while (NextDivisorPair(a, b))
        visited << QStringLiteral("%1,%2").arg(a).arg(b);
    QCOMPARE(visited, (QStringList{"3,3", "9,1"}));
}

void TestFactorPairs::divisorPairEdges_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<int>("nextA");
    QTest::addColumn<int>("nextB");
    // The product is 12, and the next divisor above 2 is 3, which gives 3,4.
    QTest::newRow("negatives become magnitudes") << -2 << -6 << true << 3 << 4;
    // From 4,3 the step skips 5, which does not divide 12, and lands on 6,2.
    QTest::newRow("from the large side") << 4 << 3 << true << 6 << 2;
    QTest::newRow("zero") << 0 << 5 << false << 0 << 5;
    QTest::newRow("b is 1") << 7 << 1 << false << 7 << 1;
    // The product is 2^32, too large for int32, so both numbers must stay as they were.
    QTest::newRow("a product beyond int32") << 65536 << 65536 << false << 65536 << 65536;
    // The magnitude of INT32_MIN is 2147483648, one more than int32 can hold, so it cannot be made
    // positive.
    QTest::newRow("the lowest int32") << int(INT32_MIN) << 1 << false << int(INT32_MIN) << 1;
}

void TestFactorPairs::divisorPairEdges()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, advanced);
    QFETCH(int, nextA);
    QFETCH(int, nextB);
    // The call changes a and b in place, so it must come before the two comparisons below.
    QCOMPARE(NextDivisorPair(a, b), advanced);
    QCOMPARE(a, nextA);
    QCOMPARE(b, nextB);
}

void TestFactorPairs::largePrime()
{
    // The largest int32 is prime: one step from (1, P) to (P, 1), without scanning to P.
    int a = 1;
    int b = 2147483647;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(NextDivisorPair(a, b));
    QCOMPARE(a, 2147483647);
    QCOMPARE(b, 1);
    QVERIFY(!NextDivisorPair(a, b));
    // 2 x 1073741789 (a prime): the cofactor is found below the square root.
    a = 2;
    b = 1073741789;
    QVERIFY(NextDivisorPair(a, b));
    QCOMPARE(a, 1073741789);
    QCOMPARE(b, 2);
    // The limit is loose: a search up to the square root tries about 46341 candidates, while a
    // scan to P would need some two billion.
    QVERIFY(timer.elapsed() < 5000);
}

void TestFactorPairs::factorPairs()
{
    MNumber a(1);
    MNumber b(6);
    QStringList visited;
    while (NextFactorPair(a, b))
        visited << Pair(a, b);
    // After the positive pairs come the negative ones, then the imaginary ones, whose signs differ
    // because i times -6i is 6.
    QCOMPARE(visited, (QStringList{"2,3", "3,2", "6,1", "-1,-6", "-2,-3", "-3,-2", "-6,-1", "i,-6i", "2i,-3i",
                                   "3i,-2i", "6i,-i", "-i,6i", "-2i,3i", "-3i,2i", "-6i,i"}));
    // The end leaves both unchanged.
    QCOMPARE(Pair(a, b), QStringLiteral("-6i,i"));

    // With a product of -5 the signs stay on their sides: -1,5 steps to -5,1.
    MNumber p(-1);
    MNumber q(5);
    QVERIFY(NextFactorPair(p, q));
    QCOMPARE(Pair(p, q), QStringLiteral("-5,1"));
}

void TestFactorPairs::factorPairRefusals()
{
    MNumber zero(0);
    MNumber five(5);
    QVERIFY(!NextFactorPair(zero, five));
    QCOMPARE(Pair(zero, five), QStringLiteral("0,5"));

    MNumber half(0.5);
    MNumber two(2);
    // The product 0.5 x 2 is the integer 1, yet a decimal factor is refused.
    QVERIFY(!NextFactorPair(half, two));
    QCOMPARE(half.GetValue(), 0.5);

    MNumber fraction(1, 2, 0);
    QVERIFY(!NextFactorPair(two, fraction));
    // This also covers the refusal above, where the same object was the second argument.
    QCOMPARE(two.ToInt(), 2);

    // The product 2^32 leaves int32 and becomes a decimal.
    MNumber big(65536);
    MNumber other(65536);
    QVERIFY(!NextFactorPair(big, other));
    QCOMPARE(big.ToInt(), 65536);
}

} // namespace FactorPairsTest

WS_TEST_GUILESS_MAIN(FactorPairsTest::TestFactorPairs)
#include "tst_FactorPairs.moc"
