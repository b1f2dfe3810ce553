// Tests of exact products and quotients at the edge of 32 bits, where the sign of i x i decides the kind.
#include "TestMain.h"
#include "NumberMetaTypes.h"
#include "MNumber.h"

#include <QtTest/QtTest>

#include <limits>

namespace ExactEdgeTest {

// Checks that products and quotients of MNumber stay exact integers or fractions while the result
// fits 32 bits, and become decimals of the right sign when it does not. The cases sit around
// -2^31, which fits while +2^31 does not, so the sign that i x i = -1 brings in decides between
// exact and decimal. The arithmetic runs while the data tables are filled; the test functions then
// only inspect the finished numbers.
constexpr int IntMin = std::numeric_limits<int32_t>::min();

MNumber Int(int n) { return MNumber(n, 0); }
MNumber Imag(int n) { return MNumber(n, 1); }
MNumber Dec(double x, int imaginary = 0) { return MNumber(x, imaginary); }
// The fraction is built real and turned imaginary afterwards.
MNumber ImagFrac(int n, int d)
{
    MNumber f(n, d, 0);
    f.MakeImaginary();
    return f;
}

class TestExactEdge : public QObject
{
    Q_OBJECT

private slots:
    void exactResults_data();
    void exactResults();
    void decimalsBeyond32Bits_data();
    void decimalsBeyond32Bits();
};

void TestExactEdge::exactResults_data()
{
    QTest::addColumn<MNumber>("result");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("numerator"); // the integer for an integer result
    QTest::addColumn<int>("denominator");
    QTest::addColumn<bool>("imaginary");

    // The magnitude 65536 x 32768 = 2^31 is one too large for a positive int, but i x i turns it
    // into -2^31, which fits. The kind is cast to int because a QTest row must match its column
    // types exactly.
    QTest::newRow("65536i x 32768i") << Imag(65536) * Imag(32768) << int(NumberInteger) << IntMin << 1 << false;
    QTest::newRow("-65536 x 32768") << Int(-65536) * Int(32768) << int(NumberInteger) << IntMin << 1 << false;
    // A decimal operand with a whole value still leads to an integer result.
    QTest::newRow("65536.0i x 32768i") << Dec(65536.0, 1) * Imag(32768) << int(NumberInteger) << IntMin << 1
                                       << false;
    QTest::newRow("65536i x 32768/9 i") << Imag(65536) * ImagFrac(32768, 9) << int(NumberFraction) << IntMin << 9
                                        << false;
    // Dividing by i multiplies by -i: -2^31 / -i = 2^31 / i = -2^31 i.
    QTest::newRow("-2^31 / -i") << Int(IntMin) / Imag(-1) << int(NumberInteger) << IntMin << 1 << true;
    QTest::newRow("2^30 / 0.5i") << Int(1 << 30) / Dec(0.5, 1) << int(NumberInteger) << IntMin << 1 << true;
    // The numerator ends at -2^31, and 9 shares no factor with it, so the fraction stays as it is.
    QTest::newRow("-2^31 / -9i") << Int(IntMin) / Imag(-9) << int(NumberFraction) << IntMin << 9
                                               << true;
    QTest::newRow("2^30 / (1/2 i)") << Int(1 << 30) / ImagFrac(1, 2) << int(NumberInteger) << IntMin << 1 << true;
    // Small values follow the same sign rules: 3i x 2i = -6 and 1 / i = -i.
    QTest::newRow("3i x 2i") << Imag(3) * Imag(2) << int(NumberInteger) << -6 << 1 << false;
    QTest::newRow("1 / i") << Int(1) / Imag(1) << int(NumberInteger) << -1 << 1 << true;
    QTest::newRow("6i / 3i") << Imag(6) / Imag(3) << int(NumberInteger) << 2 << 1 << false;
}

void TestExactEdge::exactResults()
{
    QFETCH(MNumber, result);
    QFETCH(int, kind);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(bool, imaginary);
    QCOMPARE(int(result.GetKind()), kind);
    QCOMPARE(result.IsImaginary(), imaginary);
    // For an integer the denominator column is not checked; the rows just hold 1 there.
    if (kind == NumberInteger) {
        QCOMPARE(int(result.RawInteger()), numerator);
    } else {
        QCOMPARE(int(result.RawNumerator()), numerator);
        QCOMPARE(int(result.RawDenominator()), denominator);
    }
}

void TestExactEdge::decimalsBeyond32Bits_data()
{
    QTest::addColumn<MNumber>("result");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("imaginary");

    QTest::newRow("65536i x 65536i") << Imag(65536) * Imag(65536) << -4294967296.0 << false;
    // The result is +2^31 i, one more than the largest 32-bit integer.
    QTest::newRow("-2^31 / i") << Int(IntMin) / Imag(1) << 2147483648.0 << true;
    // The value, about 238.6 million, would fit, but as an exact fraction it needs the numerator
    // 2^31, which does not.
    QTest::newRow("-2^31 / 9i") << Int(IntMin) / Imag(9) << 2147483648.0 / 9.0 << true;
    QTest::newRow("32768i x 65536i x -1") << Imag(32768) * Imag(-65536) << 2147483648.0 << false;
}

// Results that leave 32 bits are still carried on as decimals of the right sign.
void TestExactEdge::decimalsBeyond32Bits()
{
    QFETCH(MNumber, result);
    QFETCH(double, value);
    QFETCH(bool, imaginary);
    QVERIFY(result.IsDecimal());
    QCOMPARE(result.IsImaginary(), imaginary);
    // QCOMPARE compares doubles with a relative tolerance, so the division by 9 need not match to
    // the last bit.
    QCOMPARE(result.GetValue(), value);
}

} // namespace ExactEdgeTest

WS_TEST_GUILESS_MAIN(ExactEdgeTest::TestExactEdge)

#include "tst_ExactEdge.moc"
