// Tests of decimal-to-fraction conversion, factorial, permutations, combinations and the multiple test.
#include "TestMain.h"
#include "FractionHelpers.h"

#include <QtTest/QtTest>

#include <climits>
#include <limits>

namespace NumberHelpersFractionsTest {

// Compares fraction conversion, factorials, permutations, combinations and the multiple test with
// known answers. A slot whose name ends in _data fills a table, and Qt Test then runs the slot of
// the same name once per row, so the column names and types must match what QFETCH asks for. The
// counting functions report bad input and int overflow alike by returning 0, while
// DecimalToFraction returns false. No state passes between the slots, and
// combinationsAgreeWithFactorials cross-checks the counting functions without a table.
class TestNumberHelpersFractions : public QObject
{
    Q_OBJECT

private slots:
    void decimalToFraction_data();
    void decimalToFraction();
    void decimalToFractionFailures_data();
    void decimalToFractionFailures();
    void factorial_data();
    void factorial();
    void permutations_data();
    void permutations();
    void combinations_data();
    void combinations();
    void combinationsAgreeWithFactorials();
    void isIntegerMultiple_data();
    void isIntegerMultiple();
};

const double Inf = std::numeric_limits<double>::infinity();
// NaN compares false with every number, so a range test written as "too small or too large" lets
// it through. The NaN rows keep that case covered.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The sign stays on the numerator and the denominator is positive, as in -2.5 giving -5 and 2. For
// 355/113 the quotients are 3, 7 and 16, so the convergents run 3/1, 22/7, 355/113. Values within
// about 1e-12 of a whole number give that number over 1, including 0 over 1.
void TestNumberHelpersFractions::decimalToFraction_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::newRow("three quarters") << 0.75 << 3 << 4;
    QTest::newRow("minus three quarters") << -0.75 << -3 << 4;
    QTest::newRow("minus five halves") << -2.5 << -5 << 2;
    QTest::newRow("one tenth") << 0.1 << 1 << 10;
    QTest::newRow("two sevenths") << 0.2857142857142857 << 2 << 7;
    QTest::newRow("one third") << 1.0 / 3.0 << 1 << 3;
    QTest::newRow("minus one third") << -1.0 / 3.0 << -1 << 3;
    QTest::newRow("355/113") << 355.0 / 113.0 << 355 << 113;
    QTest::newRow("near zero") << 1e-14 << 0 << 1;
    QTest::newRow("near the whole number 0") << 1e-12 << 0 << 1;
    QTest::newRow("near 3") << 3.000000000001 << 3 << 1;
    QTest::newRow("near -7") << -6.999999999999 << -7 << 1;
    QTest::newRow("INT_MAX") << 2147483647.0 << INT_MAX << 1;
    QTest::newRow("1/99") << 1.0 / 99.0 << 1 << 99;
}

void TestNumberHelpersFractions::decimalToFraction()
{
    QFETCH(double, x);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    // No row expects 12345, so an output that was not written cannot pass as a result.
    int p = 12345;
    int q = 12345;
    QVERIFY(DecimalToFraction(x, p, q));
    QCOMPARE(p, numerator);
    QCOMPARE(q, denominator);
}

// The untouched column separates two kinds of failure. Input refused by range leaves both outputs
// as they were: 4e-10 is below 1/INT_MAX, about 4.66e-10, and 2147483648 is one above INT_MAX. A
// search that starts and then gives up may have changed them. For the golden ratio the 19th
// convergent, 6765/4181, still misses by about 2.6e-8.
void TestNumberHelpersFractions::decimalToFractionFailures_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("untouched");
    QTest::newRow("below 1/INT_MAX") << 4e-10 << true;
    QTest::newRow("above INT_MAX") << 3e9 << true;
    QTest::newRow("negative above INT_MAX") << -3e9 << true;
    QTest::newRow("2^31 not near an int32") << 2147483648.0 << true;
    QTest::newRow("infinity") << Inf << true;
    QTest::newRow("NaN") << NaN << true;
    // No int32 fraction within 1e-13 in 19 convergents.
    QTest::newRow("golden ratio needs more than 19 convergents") << 1.618033988749895 << false;
    QTest::newRow("large with fraction") << 2147483000.3 << false;
    // After the whole part 1, the reciprocal of the remainder is about 1e10, a quotient that does
    // not fit in an int.
    QTest::newRow("near a huge quotient") << 1.0 + 1e-10 << false;
}

void TestNumberHelpersFractions::decimalToFractionFailures()
{
    QFETCH(double, x);
    QFETCH(bool, untouched);
    int p = 12345;
    int q = 12345;
    QVERIFY(!DecimalToFraction(x, p, q));
    if (untouched) {
        QCOMPARE(p, 12345);
        QCOMPARE(q, 12345);
    } else {
        // After an abandoned search the values are unspecified, except that the denominator must
        // still be usable as a divisor.
        QVERIFY(q >= 1);
    }
}

// 12! = 479001600 is the largest factorial that fits in an int, since 13! = 6227020800. A result
// of 0 is unambiguous because no true factorial is 0.
void TestNumberHelpersFractions::factorial_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("INT_MIN") << INT_MIN << 0;
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("5") << 5 << 120;
    QTest::newRow("12") << 12 << 479001600;
    QTest::newRow("13 overflows") << 13 << 0;
    QTest::newRow("INT_MAX") << INT_MAX << 0;
}

void TestNumberHelpersFractions::factorial()
{
    QFETCH(int, n);
    QFETCH(int, expected);
    QCOMPARE(Factorial(n), expected);
}

// k = 0 gives 1 for n = 5, but (0, 0) gives 0, so n = 0 counts as invalid input here. (INT_MAX,
// INT_MAX) already overflows at its second factor.
void TestNumberHelpersFractions::permutations_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("expected");
    QTest::newRow("(5, 0)") << 5 << 0 << 1;
    QTest::newRow("(5, 1)") << 5 << 1 << 5;
    QTest::newRow("(5, 2)") << 5 << 2 << 20;
    QTest::newRow("(5, 5)") << 5 << 5 << 120;
    QTest::newRow("(5, 6)") << 5 << 6 << 0;
    QTest::newRow("(0, 0)") << 0 << 0 << 0;
    QTest::newRow("negative k") << 5 << -1 << 0;
    QTest::newRow("(20, 7)") << 20 << 7 << 390700800;
    QTest::newRow("(13, 13) overflows") << 13 << 13 << 0;
    QTest::newRow("(INT_MAX, 1)") << INT_MAX << 1 << INT_MAX;
    QTest::newRow("(INT_MAX, 2) overflows") << INT_MAX << 2 << 0;
    QTest::newRow("(INT_MAX, INT_MAX) overflows") << INT_MAX << INT_MAX << 0;
}

void TestNumberHelpersFractions::permutations()
{
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, expected);
    QCOMPARE(Permutations(n, k), expected);
}

// The limit is set by the running product, not by the result. For (65536, 2) the product 65536 *
// 65535 = 4294901760 is too large although its half would fit, so 0 is expected. For (46341, 2)
// the product 2147441940 just fits and halves to 1073720970.
void TestNumberHelpersFractions::combinations_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("expected");
    QTest::newRow("(5, 0)") << 5 << 0 << 1;
    QTest::newRow("(5, 5)") << 5 << 5 << 1;
    QTest::newRow("(5, 1)") << 5 << 1 << 5;
    QTest::newRow("(5, 2)") << 5 << 2 << 10;
    QTest::newRow("(5, 3) uses the smaller side") << 5 << 3 << 10;
    QTest::newRow("(0, 0)") << 0 << 0 << 0;
    QTest::newRow("k > n") << 5 << 6 << 0;
    QTest::newRow("negative k") << 5 << -2 << 0;
    QTest::newRow("(29, 14)") << 29 << 14 << 77558760;
    QTest::newRow("(30, 15) product overflows first") << 30 << 15 << 0;
    QTest::newRow("(INT_MAX, 1)") << INT_MAX << 1 << INT_MAX;
    // Taking the smaller of k and n - k turns this into k = 1, a single factor instead of some two
    // thousand million.
    QTest::newRow("(INT_MAX, INT_MAX - 1)") << INT_MAX << INT_MAX - 1 << INT_MAX;
    QTest::newRow("(INT_MAX, 2) overflows") << INT_MAX << 2 << 0;
    QTest::newRow("(65536, 2) product overflows first") << 65536 << 2 << 0;
    QTest::newRow("(46341, 2)") << 46341 << 2 << 1073720970;
}

void TestNumberHelpersFractions::combinations()
{
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, expected);
    QCOMPARE(Combinations(n, k), expected);
}

void TestNumberHelpersFractions::combinationsAgreeWithFactorials()
{
    // The range starts at 1 because (0, 0) gives 0 rather than 1, and stops at 12 because
    // Factorial(13) returns 0. Within it the divisors are nonzero, and k! * (n - k)! divides n!,
    // so the product cannot overflow.
    for (int n = 1; n <= 12; ++n) {
        for (int k = 0; k <= n; ++k) {
            QCOMPARE(Combinations(n, k), Factorial(n) / (Factorial(k) * Factorial(n - k)));
            QCOMPARE(Permutations(n, k), Factorial(n) / Factorial(n - k));
        }
    }
}

// Being whole is tested exactly: 4.000000000001 fails, although DecimalToFraction accepts
// 3.000000000001 as 3. Values outside int32 give false even when divisible, such as 4e10 by 2.
void TestNumberHelpersFractions::isIntegerMultiple_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("expected");
    QTest::newRow("4 even") << 4.0 << 2 << true;
    QTest::newRow("3 odd") << 3.0 << 2 << false;
    QTest::newRow("4.5 not whole") << 4.5 << 2 << false;
    QTest::newRow("-6 by 3") << -6.0 << 3 << true;
    QTest::newRow("0 by 7") << 0.0 << 7 << true;
    QTest::newRow("nearly whole is not whole") << 4.000000000001 << 2 << false;
    QTest::newRow("n = 0") << 4.0 << 0 << false;
    // INT_MIN % -1 is undefined in C++ because the quotient does not fit in an int, so this answer
    // cannot come from a plain int remainder.
    QTest::newRow("INT_MIN by -1") << -2147483648.0 << -1 << true;
    QTest::newRow("beyond int32") << 4e10 << 2 << false;
    QTest::newRow("infinity") << Inf << 2 << false;
    QTest::newRow("NaN") << NaN << 2 << false;
}

void TestNumberHelpersFractions::isIntegerMultiple()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(bool, expected);
    QCOMPARE(IsIntegerMultiple(x, n), expected);
}

} // namespace NumberHelpersFractionsTest

// The class name is qualified because this line stands outside the namespace.
WS_TEST_GUILESS_MAIN(NumberHelpersFractionsTest::TestNumberHelpersFractions)
#include "tst_NumberHelpersFractions.moc"
