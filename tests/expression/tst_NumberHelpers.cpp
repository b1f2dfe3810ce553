// Tests of the integer, rounding, tolerance and angle helpers and of the random source.
#include "TestMain.h"
#include "NumberHelpers.h"
#include "PointHelpers.h"
#include "RandomNumbers.h"

#include "MPoint.h"

#include <QtTest/QtTest>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace NumberHelpersTest {

// The tests share no fields, but rand() keeps one state for the whole process. Tests that depend
// on drawn values therefore seed it themselves and do not rely on the order of the slots.
class TestNumberHelpers : public QObject
{
    Q_OBJECT

private slots:
    void randomIntWithoutDrawing();
    void randomIntRanges_data();
    void randomIntRanges();
    void percentChance();
    void gcd_data();
    void gcd();
    void largestSquareFactor_data();
    void largestSquareFactor();
    void isPrime_data();
    void isPrime();
    void nextPrime_data();
    void nextPrime();
    void modPow_data();
    void modPow();
    void mulDivRounded_data();
    void mulDivRounded();
    void rotateRight32_data();
    void rotateRight32();
    void sortInts();
    void rounding_data();
    void rounding();
    void toleranceTests();
    void roundToFraction_data();
    void roundToFraction();
    void roundToMultiple_data();
    void roundToMultiple();
    void powInt_data();
    void powInt();
    void angles_data();
    void angles();
    void rotatePoint_data();
    void rotatePoint();
};

// Note that NaN compares unequal even to itself, which is why the angle tests ask std::isnan.
const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Remembers the first number after seed 5, seeds again, makes the calls and checks that the same
// number comes next. Had one of the calls drawn a number, rand() would already be one step
// further.
void TestNumberHelpers::randomIntWithoutDrawing()
{
    srand(5);
    const int expected = rand();
    srand(5);
    QCOMPARE(RandomInt(3, 3, true), 3);
    // With the bounds reversed the lower bound argument is returned as it is.
    QCOMPARE(RandomInt(5, 2, false), 5);
    // The only value in the range is the excluded one, so the exclusion gives way and 0 is
    // returned.
    QCOMPARE(RandomInt(0, 0, true), 0);
    QCOMPARE(rand(), expected);
}

void TestNumberHelpers::randomIntRanges_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<bool>("excludeZero");
    // Excluding 0 leaves the single value 1.
    QTest::newRow("zero or one, never zero") << 0 << 1 << true;
    QTest::newRow("symmetric, never zero") << -2 << 2 << true;
    QTest::newRow("symmetric with zero") << -2 << 2 << false;
    QTest::newRow("negative only") << -9 << -3 << false;
    // This range has 2^32 values, so its size does not fit an int.
    QTest::newRow("whole int32 range") << INT_MIN << INT_MAX << true;
    QTest::newRow("up to INT_MAX") << INT_MAX - 3 << INT_MAX << false;
}

void TestNumberHelpers::randomIntRanges()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(bool, excludeZero);
    // A fixed seed makes a failure repeatable.
    srand(1234);
    QSet<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = RandomInt(low, high, excludeZero);
        QVERIFY2(r >= low && r <= high, qPrintable(QString::number(r)));
        if (excludeZero)
            QVERIFY(r != 0);
        seen.insert(r);
    }
    // Computed in 64 bits, because INT_MAX - INT_MIN + 1 overflows int.
    const qint64 span = qint64(high) - low + 1;
    // For narrow ranges 2000 draws must hit the complete set: -2 to 2 without zero gives 5 - 1 = 4
    // values, -9 to -3 gives 7. Wide ranges are checked for their bounds only.
    if (span <= 10)
        QCOMPARE(seen.size(), int(span) - ((excludeZero && low <= 0 && high >= 0) ? 1 : 0));
}

void TestNumberHelpers::percentChance()
{
    srand(99);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        QVERIFY(!PercentChance(0));
        QVERIFY(!PercentChance(-5));
        QVERIFY(PercentChance(100));
        QVERIFY(PercentChance(INT_MAX));
        hits += PercentChance(50) ? 1 : 0;
    }
    // About 500 hits are expected with a standard deviation near 16, so the limits are wide enough
    // for a fair source and still catch a badly skewed one.
    QVERIFY(hits > 350 && hits < 650);
}

void TestNumberHelpers::gcd_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    // A zero operand gives 1 and not the other operand, as the mathematical definition would.
    QTest::newRow("zero gives 1") << 0 << 7 << 1;
    QTest::newRow("zero second") << 9 << 0 << 1;
    QTest::newRow("negative") << -12 << 18 << 6;
    QTest::newRow("both negative") << -12 << -18 << 6;
    QTest::newRow("coprime") << 35 << 64 << 1;
    // The magnitude 2^31 does not exist as an int, so taking the absolute value in int would
    // overflow. Both numbers share just one factor 2.
    QTest::newRow("INT_MIN and 6") << INT_MIN << 6 << 2;
    // The true divisor 2^31 cannot be returned as an int, so the result falls back to 1.
    QTest::newRow("INT_MIN twice does not fit") << INT_MIN << INT_MIN << 1;
    QTest::newRow("INT_MAX twice") << INT_MAX << INT_MAX << INT_MAX;
}

void TestNumberHelpers::gcd()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    QCOMPARE(Gcd(a, b), expected);
}

// The result is the largest square that divides n, not its root: 72 = 36 * 2 gives 36. The sign is
// ignored, and 0 gives 1.
void TestNumberHelpers::largestSquareFactor_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("-1") << -1 << 1;
    QTest::newRow("square-free 30") << 30 << 1;
    QTest::newRow("72") << 72 << 36;
    QTest::newRow("48") << 48 << 16;
    QTest::newRow("8") << 8 << 4;
    QTest::newRow("-50") << -50 << 25;
    QTest::newRow("prime square 49") << 49 << 49;
    // 2^31 = 2^30 * 2, and 2^30 is the square of 2^15.
    QTest::newRow("INT_MIN") << INT_MIN << (1 << 30);
    QTest::newRow("INT_MAX prime") << INT_MAX << 1;
}

void TestNumberHelpers::largestSquareFactor()
{
    QFETCH(int, n);
    QFETCH(int, expected);
    QCOMPARE(LargestSquareFactor(n), expected);
}

void TestNumberHelpers::isPrime_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("expected");
    QTest::newRow("2") << 2 << true;
    QTest::newRow("29") << 29 << true;
    QTest::newRow("25") << 25 << false;
    QTest::newRow("839") << 839 << true;
    // Squares of primes catch a divisor loop that stops just before the root: 29 is the only prime
    // that divides 841.
    QTest::newRow("841 = 29^2") << 841 << false;
    QTest::newRow("961 = 31^2") << 961 << false;
    QTest::newRow("1003 = 17 * 59") << 1003 << false;
    QTest::newRow("10007") << 10007 << true;
    // A prime makes trial division run up to the root, 46340. The next candidate squared, 46341^2
    // = 2147488281, no longer fits an int, so a test of d * d <= n in int would overflow.
    QTest::newRow("INT_MAX") << INT_MAX << true;
    QTest::newRow("46337^2 would overflow a square test") << 2147117569 << false;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("negative") << -7 << false;
}

void TestNumberHelpers::isPrime()
{
    QFETCH(int, n);
    QFETCH(bool, expected);
    QCOMPARE(IsPrime(n), expected);
}

void TestNumberHelpers::nextPrime_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");
    QTest::newRow("negative") << -10 << 2;
    QTest::newRow("1") << 1 << 2;
    // The result is strictly greater than n, so a prime gives the one after it and not itself.
    QTest::newRow("2") << 2 << 3;
    QTest::newRow("3") << 3 << 5;
    QTest::newRow("4") << 4 << 5;
    QTest::newRow("5") << 5 << 7;
    QTest::newRow("7") << 7 << 11;
    QTest::newRow("even 24") << 24 << 29;
    QTest::newRow("odd 29") << 29 << 31;
    QTest::newRow("below 841") << 830 << 839;
    // Nothing between the two is prime. 841 = 29^2 and 851 = 23 * 37 have no small factor and are
    // the easiest to accept by mistake.
    QTest::newRow("over 841") << 839 << 853;
    QTest::newRow("to INT_MAX") << INT_MAX - 1 << INT_MAX;
    // INT_MAX is itself prime and no larger int exists, so 0 reports that there is no answer.
    QTest::newRow("none above INT_MAX") << INT_MAX << 0;
}

void TestNumberHelpers::nextPrime()
{
    QFETCH(int, n);
    QFETCH(int, expected);
    QCOMPARE(NextPrime(n), expected);
}

void TestNumberHelpers::modPow_data()
{
    QTest::addColumn<uint>("base");
    QTest::addColumn<uint>("exponent");
    QTest::addColumn<uint>("modulus");
    QTest::addColumn<uint>("expected");
    QTest::newRow("exponent 0") << 7u << 0u << 5u << 1u;
    QTest::newRow("base reduces to 0") << 10u << 3u << 5u << 0u;
    // The base is reduced first: 6 mod 5 = 1, and 1^9 stays 1.
    QTest::newRow("6^9 mod 5") << 6u << 9u << 5u << 1u;
    // 3^6 leaves 1 modulo 7, so 3^13 = 3^6 * 3^6 * 3 leaves 3.
    QTest::newRow("3^13 mod 7") << 3u << 13u << 7u << 3u;
    // A base that reduces to 0 gives 0 even for exponent 0, while 7^0 in the first row gives 1.
    // The zero base is decided before the exponent.
    QTest::newRow("reduced 0 with exponent 0") << 5u << 0u << 5u << 0u;
    // The base is the modulus minus 1, which behaves like -1, so its square is 1. The product on
    // the way needs nearly 64 bits.
    QTest::newRow("64-bit products") << 4294967290u << 2u << 4294967291u << 1u;
    QTest::newRow("Fermat 2^(p-1)") << 2u << 4294967290u << 4294967291u << 1u;
    QTest::newRow("modulus 0") << 3u << 4u << 0u << 0u;
    // Everything leaves 0 modulo 1, so a result that starts at 1 must still be reduced.
    QTest::newRow("modulus 1") << 3u << 4u << 1u << 0u;
}

void TestNumberHelpers::modPow()
{
    QFETCH(uint, base);
    QFETCH(uint, exponent);
    QFETCH(uint, modulus);
    QFETCH(uint, expected);
    // QCOMPARE needs both sides to have the same type, hence the cast.
    QCOMPARE(ModPow(base, exponent, modulus), uint32_t(expected));
}

void TestNumberHelpers::mulDivRounded_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("expected");
    // 5 * 3 / 2 = 7.5 rounds to 8. The next rows show that a half goes away from zero whichever
    // operand carries the sign.
    QTest::newRow("half up") << 5 << 3 << 2 << 8;
    QTest::newRow("half away from zero") << -5 << 3 << 2 << -8;
    QTest::newRow("negative divisor") << 5 << 3 << -2 << -8;
    QTest::newRow("both negative") << -5 << 3 << -2 << 8;
    QTest::newRow("below half") << 7 << 1 << 3 << 2;
    QTest::newRow("zero product") << 0 << 9 << -4 << 0;
    // -1 reports failure, here for the zero divisor and below for results outside int32.
    QTest::newRow("divide by zero") << 1 << 1 << 0 << -1;
    QTest::newRow("too big") << 65536 << 65536 << 1 << -1;
    QTest::newRow("too small") << -65536 << 65536 << 1 << -1;
    // The product needs 62 bits although the quotient fits again, so it must be formed in 64 bits
    // and checked only after the division.
    QTest::newRow("wide product fits after division") << INT_MAX << INT_MAX << INT_MAX << INT_MAX;
    QTest::newRow("INT_MIN by -1") << INT_MIN << 1 << -1 << -1;
    QTest::newRow("INT_MIN stays") << INT_MIN << 1 << 1 << INT_MIN;
}

void TestNumberHelpers::mulDivRounded()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, expected);
    QCOMPARE(MulDivRounded(a, b, c), expected);
}

void TestNumberHelpers::rotateRight32_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("expected");
    // The low five bits of 0xFF move to the top as 0xF8000000, and the remaining three stay at the
    // bottom as 7.
    QTest::newRow("by 5") << 0x000000FFu << 5 << 0xF8000007u;
    QTest::newRow("by 0") << 0x12345678u << 0 << 0x12345678u;
    // Only the low five bits of the count matter. Without that reduction the shift by 32 would be
    // undefined in C++.
    QTest::newRow("by 32 is by 0") << 0x12345678u << 32 << 0x12345678u;
    QTest::newRow("by 37 is by 5") << 0x000000FFu << 37 << 0xF8000007u;
    QTest::newRow("by 1") << 1u << 1 << 0x80000000u;
    // The low five bits of -1 are 31, and a right rotation by 31 equals a left rotation by 1.
    QTest::newRow("negative count uses low bits") << 1u << -1 << 2u;
}

void TestNumberHelpers::rotateRight32()
{
    QFETCH(uint, value);
    QFETCH(int, count);
    QFETCH(uint, expected);
    QCOMPARE(RotateRight32(value, count), uint32_t(expected));
}

void TestNumberHelpers::sortInts()
{
    // Repeated values and both int extremes are mixed in, and the order expected is descending.
    int values[] = {5, -3, 12, 0, 7, INT_MIN, 7, 2, INT_MAX, -3, 9, 1};
    SortInts(values, 12);
    const int expected[] = {INT_MAX, 12, 9, 7, 7, 5, 2, 1, 0, -3, -3, INT_MIN};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(values[i], expected[i]);

    int three[] = {3, 1, 2};
    qsort(three, 3, sizeof(int), CompareIntsDescending);
    QCOMPARE(three[0], 3);
    QCOMPARE(three[1], 2);
    QCOMPARE(three[2], 1);

    // Extremes would overflow a subtracting comparator.
    const int lo = INT_MIN;
    const int hi = INT_MAX;
    // A positive result puts the first argument after the second, as qsort requires, so the
    // smaller value goes last.
    QVERIFY(CompareIntsDescending(&lo, &hi) > 0);
    QVERIFY(CompareIntsDescending(&hi, &lo) < 0);
    QCOMPARE(CompareIntsDescending(&hi, &hi), 0);

    // A null array is ignored even though the count is 4, and a count of 0 below must not touch
    // the value.
    SortInts(nullptr, 4);
    int one = 4;
    SortInts(&one, 0);
    QCOMPARE(one, 4);
}

void TestNumberHelpers::rounding_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("floor");
    QTest::addColumn<int>("ceil");
    QTest::newRow("2.5") << 2.5 << 3 << 2 << 3;
    // RoundToInt takes a half away from zero to -3, while FloorToInt and CeilToInt keep their
    // direction for negative numbers.
    QTest::newRow("-2.5") << -2.5 << -3 << -3 << -2;
    QTest::newRow("2.4") << 2.4 << 2 << 2 << 3;
    QTest::newRow("-0.4") << -0.4 << 0 << -1 << 0;
    QTest::newRow("whole") << 7.0 << 7 << 7 << 7;
    // The largest double below 0.5. Adding 0.5 to it gives exactly 1.0 in double arithmetic, so
    // rounding by floor(x + 0.5) would wrongly return 1.
    QTest::newRow("just below a half") << 0.49999999999999994 << 0 << 0 << 1;
    QTest::newRow("INT_MAX") << 2147483647.0 << INT_MAX << INT_MAX << INT_MAX;
    QTest::newRow("INT_MIN") << -2147483648.0 << INT_MIN << INT_MIN << INT_MIN;
    QTest::newRow("above int32 clamps") << 3e9 << INT_MAX << INT_MAX << INT_MAX;
    QTest::newRow("below int32 clamps") << -3e9 << INT_MIN << INT_MIN << INT_MIN;
    // Rounding and ceiling reach 2147483648, one beyond int32, so the range must be judged on the
    // rounded value or with this margin in mind.
    QTest::newRow("INT_MAX + 0.5 clamps") << 2147483647.5 << INT_MAX << INT_MAX << INT_MAX;
    QTest::newRow("infinity") << Inf << INT_MAX << INT_MAX << INT_MAX;
    QTest::newRow("minus infinity") << -Inf << INT_MIN << INT_MIN << INT_MIN;
    // NaN fails the comparisons a clamp relies on and needs its own answer, 0. Converting it
    // straight to int would be undefined.
    QTest::newRow("NaN") << NaN << 0 << 0 << 0;
}

void TestNumberHelpers::rounding()
{
    QFETCH(double, x);
    QFETCH(int, round);
    QFETCH(int, floor);
    QFETCH(int, ceil);
    QCOMPARE(RoundToInt(x), round);
    QCOMPARE(FloorToInt(x), floor);
    QCOMPARE(CeilToInt(x), ceil);
}

void TestNumberHelpers::toleranceTests()
{
    const double a = 1.0;
    const double b = 1.0 + 1e-14;
    const double c = 1.0 + 2e-13;
    // The differences are about 1e-14 and 2e-13, one on each side of the tolerance 1e-13. The
    // overload taking pointers and the one taking values must agree.
    QVERIFY(NearlyEqual(&a, &b, 1e-13));
    QVERIFY(!NearlyEqual(&a, &c, 1e-13));
    QVERIFY(NearlyEqual(a, b, 1e-13));
    QVERIFY(!NearlyEqual(0.5, 0.0, 0.5)); // strict
    // Comparisons with NaN are false, so it is not near itself whatever the tolerance.
    QVERIFY(!NearlyEqual(NaN, NaN, 1.0));

    QVERIFY(IsNearlyInteger(3.000000000001, 1e-11));
    QVERIFY(IsNearlyInteger(-2.999999999999, 1e-11));
    QVERIFY(!IsNearlyInteger(3.1, 1e-11));
    QVERIFY(!IsNearlyInteger(0.5, 0.5)); // strict
    // The lower end of int32 still counts as an integer, since RoundToInt can return it.
    QVERIFY(IsNearlyInteger(-2147483648.0, 1e-11));
    // Only values near an int32 count: callers convert them with RoundToInt next.
    QVERIFY(!IsNearlyInteger(3e9, 1e-11));
    QVERIFY(!IsNearlyInteger(Inf, 1e-11));
    QVERIFY(!IsNearlyInteger(NaN, 1e-11));

    // -1e308 is close to the limit of a double but finite, so size alone must not decide.
    const double values[] = {0.0, -1e308, Inf, -Inf, NaN};
    const bool finite[] = {true, true, false, false, false};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(IsFinite(&values[i]), finite[i]);
        QCOMPARE(IsFinite(values[i]), finite[i]);
    }
}

void TestNumberHelpers::roundToFraction_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");
    // Rounds to the nearest multiple of 1/n: -1.24 * 4 = -4.96 goes to -5, and -5 / 4 = -1.25.
    QTest::newRow("negative quarter") << -1.24 << 4 << -1.25;
    // 0.374999875 * 4 = 1.4999995 lies just under a half and is lifted over it, giving 2 / 4. In
    // the next row 1.496 is too far away and gives 1 / 4.
    QTest::newRow("bias rounds up") << 0.374999875 << 4 << 0.5;
    QTest::newRow("below the bias") << 0.374 << 4 << 0.25;
    QTest::newRow("bias with n = 1") << 2.4999995 << 1 << 3.0;
    QTest::newRow("tenths") << 3.14159 << 10 << 3.1;
    QTest::newRow("negative half") << -0.5 << 1 << -1.0;
    QTest::newRow("n = 0 keeps x") << 1.37 << 0 << 1.37;
}

void TestNumberHelpers::roundToFraction()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, expected);
    QCOMPARE(RoundToFraction(x, n), expected);
}

void TestNumberHelpers::roundToMultiple_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    // 12 / 5 = 2.4 rounds to 2, and 2 * 5 = 10.
    QTest::newRow("to 5") << 12.0 << 5.0 << 10.0;
    QTest::newRow("half away from zero") << 12.5 << 5.0 << 15.0;
    QTest::newRow("negative half away") << -12.5 << 5.0 << -15.0;
    QTest::newRow("to 0.5") << 1.3 << 0.5 << 1.5;
    // The quotient 333333333333.33 is far outside int32, so it must be rounded as a double.
    // RoundToInt would clamp it.
    QTest::newRow("quotient beyond int32") << 1e12 << 3.0 << 999999999999.0;
    QTest::newRow("b = 0 keeps a") << 7.3 << 0.0 << 7.3;
}

void TestNumberHelpers::roundToMultiple()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    QCOMPARE(RoundToMultiple(a, b), expected);
}

void TestNumberHelpers::powInt_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");
    QTest::newRow("n = 0") << 5.0 << 0 << 1.0;
    QTest::newRow("0^0") << 0.0 << 0 << 1.0;
    QTest::newRow("2^10") << 2.0 << 10 << 1024.0;
    QTest::newRow("-3^3") << -3.0 << 3 << -27.0;
    QTest::newRow("2^-3") << 2.0 << -3 << 0.125;
    // A negative exponent means the reciprocal, and 1 / 0.0 is infinity in IEEE arithmetic.
    QTest::newRow("0^-1") << 0.0 << -1 << Inf;
    // INT_MIN has no positive counterpart in int, so negating the exponent directly would
    // overflow. Its magnitude 2^31 is even, which gives 1 for base -1 as well.
    QTest::newRow("1^INT_MIN") << 1.0 << INT_MIN << 1.0;
    QTest::newRow("-1^INT_MIN") << -1.0 << INT_MIN << 1.0;
    QTest::newRow("2^INT_MIN is 0") << 2.0 << INT_MIN << 0.0;
}

void TestNumberHelpers::powInt()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, expected);
    QCOMPARE(PowInt(x, n), expected);
}

void TestNumberHelpers::angles_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("normalized");
    QTest::addColumn<double>("reference");
    QTest::newRow("-720") << -720.0 << 0.0 << 0.0;
    // -30 + 360 = 330, and the reference angle is the distance to the nearest half of the x axis,
    // 360 - 330 = 30.
    QTest::newRow("-30") << -30.0 << 330.0 << 30.0;
    QTest::newRow("725") << 725.0 << 5.0 << 5.0;
    QTest::newRow("210") << 210.0 << 210.0 << 30.0;
    QTest::newRow("300") << 300.0 << 300.0 << 60.0;
    QTest::newRow("90") << 90.0 << 90.0 << 90.0;
    QTest::newRow("135") << 135.0 << 135.0 << 45.0;
    QTest::newRow("270") << 270.0 << 270.0 << 90.0;
    QTest::newRow("360") << 360.0 << 0.0 << 0.0;
    QTest::newRow("-390") << -390.0 << 330.0 << 30.0;
    // 3.6e15 is a whole number of turns and the sum is still exact in a double, so 90 remains.
    // Counting the turns in an int would not work at this size.
    QTest::newRow("huge angle") << 3.6e15 + 90.0 << 90.0 << 90.0;
    // -1e-20 + 360 rounds to exactly 360.0, which lies outside the half-open range and has to
    // become 0.
    QTest::newRow("tiny negative stays below 360") << -1e-20 << 0.0 << 0.0;
}

void TestNumberHelpers::angles()
{
    QFETCH(double, x);
    QFETCH(double, normalized);
    QFETCH(double, reference);
    QCOMPARE(NormalizeDegrees(x), normalized);
    QCOMPARE(ReferenceAngle(x), reference);
    const double a = NormalizeDegrees(x);
    QVERIFY(a >= 0 && a < 360);
    QCOMPARE(DegreesToRadians(180.0), 3.141592653589793);
    QCOMPARE(RadiansToDegrees(3.141592653589793), 180.0);
    // An infinite angle has no remainder, so the answer is NaN and not some angle in range.
    QVERIFY(std::isnan(NormalizeDegrees(Inf)));
    QVERIFY(std::isnan(NormalizeDegrees(NaN)));
}

void TestNumberHelpers::rotatePoint_data()
{
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");
    QTest::addColumn<double>("cx");
    QTest::addColumn<double>("cy");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("ex");
    QTest::addColumn<double>("ey");
    QTest::newRow("quarter turn counter-clockwise") << 1.0 << 0.0 << 0.0 << 0.0 << 90.0 << 0.0 << 1.0;
    // Relative to the centre the point is (2, 1). The half turn makes it (-2, -1), and adding the
    // centre back gives (-1, 0).
    QTest::newRow("half turn") << 3.0 << 2.0 << 1.0 << 1.0 << 180.0 << -1.0 << 0.0;
    // A negative angle turns clockwise: the offset (1, 0) becomes (0, -1), and with the centre (1,
    // 1) added the result is (1, 0).
    QTest::newRow("clockwise quarter about a centre") << 2.0 << 1.0 << 1.0 << 1.0 << -90.0 << 1.0 << 0.0;
    QTest::newRow("zero angle") << 4.5 << -2.0 << 7.0 << 3.0 << 0.0 << 4.5 << -2.0;
    QTest::newRow("centre stays") << 7.0 << 3.0 << 7.0 << 3.0 << 33.0 << 7.0 << 3.0;
    QTest::newRow("45 degrees") << 1.0 << 0.0 << 0.0 << 0.0 << 45.0 << std::sqrt(0.5) << std::sqrt(0.5);
}

void TestNumberHelpers::rotatePoint()
{
    QFETCH(double, px);
    QFETCH(double, py);
    QFETCH(double, cx);
    QFETCH(double, cy);
    QFETCH(double, degrees);
    QFETCH(double, ex);
    QFETCH(double, ey);
    const MPoint p(px, py);
    const MPoint c(cx, cy);
    const MPoint r = RotatePoint(p, c, degrees);
    // A tolerance is needed because the cosine of 90 degrees, computed from a rounded pi, is not
    // exactly 0. The message prints 17 digits, enough to tell neighbouring doubles apart.
    QVERIFY2(std::fabs(r.x - ex) < 1e-12 && std::fabs(r.y - ey) < 1e-12,
             qPrintable(QString("(%1, %2)").arg(r.x, 0, 'g', 17).arg(r.y, 0, 'g', 17)));
    // The inputs must keep their coordinates; the rotated point is a separate result.
    QCOMPARE(p.x, px);
    QCOMPARE(c.y, cy);
}

} // namespace NumberHelpersTest

// The moc file that follows belongs after the class definition, since the class with Q_OBJECT
// lives in this .cpp file and not in a header.
WS_TEST_GUILESS_MAIN(NumberHelpersTest::TestNumberHelpers)
#include "tst_NumberHelpers.moc"
