// Tests of MNumber: normal forms, exact arithmetic and its 32-bit limits, text, typesetting, records.
#include "TestMain.h"
#include "NumberMetaTypes.h"
#include "MNumber.h"

#include "MathFonts.h"
#include "TextDrawing.h"

#include "CArchive.h"
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace MNumberTest {

// Taken from int32_t, because the results below depend on where a 32-bit value stops fitting.
constexpr int IntMax = std::numeric_limits<int32_t>::max();
constexpr int IntMin = std::numeric_limits<int32_t>::min();

// The second argument is the imaginary flag, so Int and Imag differ in the flag alone.
MNumber Int(int n) { return MNumber(n, 0); }
MNumber Imag(int n) { return MNumber(n, 1); }
// With two integers, the third argument is the mixed flag, not the imaginary one. Frac and Mixed
// therefore build real numbers, and the tests get an imaginary fraction by multiplying by i.
MNumber Frac(int n, int d) { return MNumber(n, d, 0); }
MNumber Mixed(int n, int d) { return MNumber(n, d, 1); }
// Passing a double does not guarantee a decimal: a whole value that fits int32 turns into an
// integer, so Dec(2.0) is the integer 2.
MNumber Dec(double x) { return MNumber(x, 0); }
// A zero denominator is what makes an error number. Its GetValue() is 1.0, so value comparisons
// alone cannot tell it from the integer 1.
MNumber Error() { return MNumber(1, 0, 0); }

// Builds the expected archive bytes, low byte first, whatever the byte order of the host: 1003 is
// 0x3EB and gives EB 03 00 00. The cast to uint32_t makes the shift work on the two's complement
// bits, so -3 gives FD FF FF FF.
QByteArray Int32s(std::initializer_list<int32_t> values)
{
    QByteArray bytes;
    for (int32_t v : values) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
    }
    return bytes;
}

QByteArray StoreNumber(const MNumber& n)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    MNumber::Store(ar, n);
    // The archive is closed before the bytes are taken, so the buffer is read only once the
    // archive has finished with it.
    ar.Close();
    return buffer.data();
}

// The record is loaded over a copy of start, so what the record does not set keeps the value from
// start. olderRecords relies on this for the imaginary flag. Exceptions from Load pass through to
// the caller.
MNumber LoadNumber(const QByteArray& bytes, MNumber start = MNumber())
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    MNumber::Load(ar, start);
    return start;
}

// True only when loading throws E or a type derived from it. A different exception and a load that
// succeeds both give false, so a wrong exception type shows up as a failed check instead of
// escaping from the test.
template <typename E>
bool LoadThrows(const QByteArray& bytes)
{
    try {
        LoadNumber(bytes);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

// Qt Test runs the private slots as test functions. A slot named X_data fills a table first, then
// X runs once for each row and fetches the columns by name, so QFETCH names and types must match
// addColumn.
class TestMNumber : public QObject
{
    Q_OBJECT

private slots:
    // Qt calls this once after the last test function, when typesetWidths and
    // drawingAdvancesPenByWidth no longer need the default math font.
    void cleanupTestCase() { ReleaseDefaultMathFont(); }
    void construction_data();
    void construction();
    void reduction_data();
    void reduction();
    void arithmetic_data();
    void arithmetic();
    void mixedRealAndImaginarySumIsRefused();
    void negation_data();
    void negation();
    void equality_data();
    void equality();
    void queries();
    void hashFollowsValueAndFlag();
    void splitRoot_data();
    void splitRoot();
    void canSimplifyRoot_data();
    void canSimplifyRoot();
    void reduceRatio_data();
    void reduceRatio();
    void intPower_data();
    void intPower();
    void typesetWidths();
    void drawingAdvancesPenByWidth();
    void recordBytes_data();
    void recordBytes();
    void roundTripsEveryKind_data();
    void roundTripsEveryKind();
    void olderRecords();
    void damagedRecords();
};

// ---------------------------------------------------------------- normal forms

void TestMNumber::construction_data()
{
    QTest::addColumn<MNumber>("number");
    // The kind travels as a plain int, which is why the rows cast the enumerators and
    // construction() fetches an int.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("default is 1") << MNumber() << int(NumberInteger) << "1";
    // Construction does not reduce: 6/4 is one whole with 2/4 left over. The same number after
    // Reduce() is "1 1/2" in reduction_data.
    QTest::newRow("6/4 mixed") << Mixed(6, 4) << int(NumberMixed) << "1 2/4";
    // Without a whole part there is nothing to show as mixed, so the flag is dropped and the kind
    // is a plain fraction.
    QTest::newRow("1/2 with mixed flag stays a fraction") << Mixed(1, 2) << int(NumberFraction) << "1/2";
    QTest::newRow("zero denominator") << Frac(3, 0) << int(NumberError) << "ERROR 011.4";
    // This and the next row use the doubles directly above and below 3, both about 4.4e-16 away.
    // The upper one becomes the integer 3, the lower one stays a decimal and only looks whole
    // because the text has six decimals.
    QTest::newRow("3.0000000000000004 becomes 3") << Dec(3.0000000000000004) << int(NumberInteger) << "3";
    QTest::newRow("2.9999999999999996 stays") << Dec(2.9999999999999996) << int(NumberDecimal) << "3.000000";
    // -2^31 is the lowest int32, so it still becomes an integer. 1e10 in the next row is whole too
    // but does not fit, so it stays a decimal.
    QTest::newRow("-2^31 as a double") << Dec(-2147483648.0) << int(NumberInteger) << "-2147483648";
    QTest::newRow("1e10 stays a decimal") << Dec(1e10) << int(NumberDecimal) << "10000000000.000000";
    QTest::newRow("NaN stays a decimal") << Dec(std::nan("")) << int(NumberDecimal) << "nan";
    // Zero drops the imaginary flag, so 0 and 0i are one number.
    QTest::newRow("imaginary 0.0 is the real 0") << MNumber(0.0, 1) << int(NumberInteger) << "0";
}

void TestMNumber::construction()
{
    QFETCH(MNumber, number);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QCOMPARE(number.GetKind(), kind);
    QCOMPARE(QString(number.ToText().GetString()), text);
}

void TestMNumber::reduction_data()
{
    QTest::addColumn<MNumber>("number");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("6/4 mixed reduces to 3/2, still mixed") << Mixed(6, 4) << int(NumberMixed) << "1 1/2";
    // The sign is shown once, in front of the whole part: -7/2 is -(3 + 1/2).
    QTest::newRow("-7/2 mixed") << Mixed(-7, 2) << int(NumberMixed) << "-3 1/2";
    // Dividing by the common factor 2 gives 3/-2, and the sign then moves to the numerator, so a
    // reduced denominator is positive.
    QTest::newRow("6/-4") << Frac(6, -4) << int(NumberFraction) << "-3/2";
    QTest::newRow("4/2") << Frac(4, 2) << int(NumberInteger) << "2";
    QTest::newRow("0/5") << Frac(0, 5) << int(NumberInteger) << "0";
    // The magnitude 2^31 does not fit int32, so the common factor and the sign change both need
    // wider arithmetic to arrive at 1.
    QTest::newRow("-2^31/-2^31") << Frac(IntMin, IntMin) << int(NumberInteger) << "1";
    QTest::newRow("-2^31/-1 leaves int32") << Frac(IntMin, -1) << int(NumberDecimal) << "2147483648.000000";
    // Moving the sign up would need the denominator 2^31, one more than int32 holds. The decimal
    // is about -4.7e-10, which six decimals show as -0.000000.
    QTest::newRow("1/-2^31 denominator leaves int32") << Frac(1, IntMin) << int(NumberDecimal) << "-0.000000";
    QTest::newRow("-2^31/6") << Frac(IntMin, 6) << int(NumberFraction) << "-1073741824/3";
}

void TestMNumber::reduction()
{
    QFETCH(MNumber, number);
    QFETCH(int, kind);
    QFETCH(QString, text);
    // Read before Reduce(), which changes the number in place. The last check then shows that
    // reducing altered the form but not the value; QCOMPARE compares doubles with a small relative
    // tolerance.
    const double value = number.GetValue();
    number.Reduce();
    QCOMPARE(number.GetKind(), kind);
    QCOMPARE(QString(number.ToText().GetString()), text);
    QCOMPARE(number.GetValue(), value);
}

// ---------------------------------------------------------------- arithmetic

void TestMNumber::arithmetic_data()
{
    QTest::addColumn<MNumber>("a");
    QTest::addColumn<char>("op");
    QTest::addColumn<MNumber>("b");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("1/2 + 1/2") << Frac(1, 2) << '+' << Frac(1, 2) << int(NumberInteger) << "1";
    QTest::newRow("1/6 + 1/3") << Frac(1, 6) << '+' << Frac(1, 3) << int(NumberFraction) << "1/2";
    // The mixed flag does not carry over into a sum: 7/2 + 2/2 is shown as 9/2, not as 4 1/2.
    QTest::newRow("7/2 mixed + 1 gives a fraction") << Mixed(7, 2) << '+' << Int(1) << int(NumberFraction) << "9/2";
    QTest::newRow("0.5 + 1/2") << Dec(0.5) << '+' << Frac(1, 2) << int(NumberInteger) << "1";
    QTest::newRow("0.1 + 0.2") << Dec(0.1) << '+' << Dec(0.2) << int(NumberDecimal) << "0.300000";
    // A real zero can be added to an imaginary number, and the sum takes the imaginary flag. Other
    // real and imaginary pairs are refused, see mixedRealAndImaginarySumIsRefused.
    QTest::newRow("0 + 2i") << Int(0) << '+' << Imag(2) << int(NumberInteger) << "2i";
    QTest::newRow("2i + 3i") << Imag(2) << '+' << Imag(3) << int(NumberInteger) << "5i";
    // An error operand makes the result an error, but the addition still reports success, as
    // arithmetic() requires for each '+' row.
    QTest::newRow("error + 1") << Error() << '+' << Int(1) << int(NumberError) << "ERROR 011.4";
    QTest::newRow("1/2 - 1/2 is 0") << Frac(1, 2) << '-' << Frac(1, 2) << int(NumberInteger) << "0";
    QTest::newRow("2 x 1/2") << Int(2) << '*' << Frac(1, 2) << int(NumberInteger) << "1";
    QTest::newRow("-1 x 1/3") << Int(-1) << '*' << Frac(1, 3) << int(NumberFraction) << "-1/3";
    QTest::newRow("7/3 mixed x 3") << Mixed(7, 3) << '*' << Int(3) << int(NumberInteger) << "7";
    QTest::newRow("2.5 x 2") << Dec(2.5) << '*' << Int(2) << int(NumberInteger) << "5";
    QTest::newRow("i x i") << Imag(1) << '*' << Imag(1) << int(NumberInteger) << "-1";
    QTest::newRow("2 x 3i") << Int(2) << '*' << Imag(3) << int(NumberInteger) << "6i";
    QTest::newRow("0 x 2i is the real 0") << Int(0) << '*' << Imag(2) << int(NumberInteger) << "0";
    QTest::newRow("1 / 3") << Int(1) << '/' << Int(3) << int(NumberFraction) << "1/3";
    QTest::newRow("6 / 3") << Int(6) << '/' << Int(3) << int(NumberInteger) << "2";
    QTest::newRow("1/2 / 3") << Frac(1, 2) << '/' << Int(3) << int(NumberFraction) << "1/6";
    QTest::newRow("1/2 / 1/4") << Frac(1, 2) << '/' << Frac(1, 4) << int(NumberInteger) << "2";
    QTest::newRow("1.5 / 1/2") << Dec(1.5) << '/' << Frac(1, 2) << int(NumberInteger) << "3";
    QTest::newRow("3/4 / 0") << Frac(3, 4) << '/' << Int(0) << int(NumberError) << "ERROR 011.4";
    // A divisor this close to zero counts as zero, although the quotient 1e14 would fit a double
    // easily.
    QTest::newRow("1 / 1e-14") << Int(1) << '/' << MNumber(1e-14, 0) << int(NumberError) << "ERROR 011.4";
    QTest::newRow("1 / i") << Int(1) << '/' << Imag(1) << int(NumberInteger) << "-i";
    QTest::newRow("2i / i") << Imag(2) << '/' << Imag(1) << int(NumberInteger) << "2";
    // 3/(2i) equals -3i/2, because 1/i is -i. The text is to be read as (-3/2)i, with the i
    // outside the fraction.
    QTest::newRow("3 / 2i") << Int(3) << '/' << Imag(2) << int(NumberFraction) << "-3/2i";
    QTest::newRow("4i / 2") << Imag(4) << '/' << Int(2) << int(NumberInteger) << "2i";
    QTest::newRow("error / 2") << Error() << '/' << Int(2) << int(NumberError) << "ERROR 011.4";
    // Results that leave int32 carry on as decimals of the exact value.
    QTest::newRow("2^31-1 + 1") << Int(IntMax) << '+' << Int(1) << int(NumberDecimal) << "2147483648.000000";
    QTest::newRow("-2^31 - 1") << Int(IntMin) << '-' << Int(1) << int(NumberDecimal) << "-2147483649.000000";
    QTest::newRow("65536 x 65536") << Int(65536) << '*' << Int(65536) << int(NumberDecimal) << "4294967296.000000";
    QTest::newRow("-2^31 x -1") << Int(IntMin) << '*' << Int(-1) << int(NumberDecimal) << "2147483648.000000";
    QTest::newRow("-2^31 / -1") << Int(IntMin) << '/' << Int(-1) << int(NumberDecimal) << "2147483648.000000";
    // 46341 squared is 2147488281, just above the int32 limit of 2147483647, so the denominator
    // cannot be kept. The decimal is about 4.7e-10 and prints as zero, which is why the kind is
    // checked as well.
    QTest::newRow("1/46341 x 1/46341") << Frac(1, 46341) << '*' << Frac(1, 46341) << int(NumberDecimal) << "0.000000";
    // Intermediate products beyond int32 that reduce back into it stay exact.
    QTest::newRow("(2^31-1)/2 + 1/2") << Frac(IntMax, 2) << '+' << Frac(1, 2) << int(NumberInteger) << "1073741824";
    QTest::newRow("65536/3 x 3/65536") << Frac(65536, 3) << '*' << Frac(3, 65536) << int(NumberInteger) << "1";
    // Cross-multiplying gives 2(2^31-1) over (2^31-1)^2, which needs about 62 bits. The common
    // factor 2^31-1 brings both parts back into int32, so the fraction stays exact.
    QTest::newRow("1/(2^31-1) + 1/(2^31-1)") << Frac(1, IntMax) << '+' << Frac(1, IntMax) << int(NumberFraction)
                                            << "2/2147483647";
}

void TestMNumber::arithmetic()
{
    QFETCH(MNumber, a);
    QFETCH(char, op);
    QFETCH(MNumber, b);
    QFETCH(int, kind);
    QFETCH(QString, text);
    MNumber result;
    // Sums and differences can be refused, so they return a bool and write to result. Products and
    // quotients always return a number, with a zero divisor giving an error number. Division is
    // the default case, so an unknown operator character would also divide.
    switch (op) {
    case '+':
        QVERIFY(AddNumbers(a, b, result));
        break;
    case '-':
        QVERIFY(SubtractNumbers(a, b, result));
        break;
    case '*':
        result = a * b;
        break;
    default:
        result = a / b;
        break;
    }
    QCOMPARE(result.GetKind(), kind);
    QCOMPARE(QString(result.ToText().GetString()), text);
}

void TestMNumber::mixedRealAndImaginarySumIsRefused()
{
    // Starts at 7 so that a refused operation that wrote to its output would be noticed.
    MNumber sum(7, 0);
    QVERIFY(!AddNumbers(Int(1), Imag(2), sum));
    QCOMPARE(QString(sum.ToText().GetString()), QString("7"));
    MNumber a = Imag(2);
    // AddToNumber works in place on its first argument, so a refusal must leave 2i as it was.
    QVERIFY(!AddToNumber(a, Frac(1, 2)));
    QCOMPARE(QString(a.ToText().GetString()), QString("2i"));
    QVERIFY(!SubtractNumbers(Imag(1), Dec(0.5), sum));
    QCOMPARE(QString(sum.ToText().GetString()), QString("7"));
}

void TestMNumber::negation_data()
{
    QTest::addColumn<MNumber>("number");
    QTest::addColumn<QString>("negated");

    QTest::newRow("3") << Int(3) << "-3";
    QTest::newRow("-3/4") << Frac(-3, 4) << "3/4";
    QTest::newRow("6/-4 reduces") << Frac(6, -4) << "3/2";
    QTest::newRow("2.5") << Dec(2.5) << "-2.500000";
    QTest::newRow("i") << Imag(1) << "-i";
    QTest::newRow("error") << Error() << "ERROR 011.4";
    // 2^31 does not fit int32, so the negated integer becomes a decimal.
    QTest::newRow("-2^31") << Int(IntMin) << "2147483648.000000";
    QTest::newRow("-2^31/3 leaves int32") << Frac(IntMin, 3) << "715827882.666667";
}

void TestMNumber::negation()
{
    QFETCH(MNumber, number);
    QFETCH(QString, negated);
    MNumber result = -number;
    QCOMPARE(QString(result.ToText().GetString()), negated);
    // Errors are left out because negating one gives an error whose value is still 1.0, not -1.0.
    if (!number.IsError())
        QCOMPARE(result.GetValue(), -number.GetValue());

    // Negate() changes the number itself and returns false for an error, so it runs on a copy and
    // the original stays available for comparison.
    MNumber inPlace = number;
    QCOMPARE(inPlace.Negate(), !number.IsError());
    QCOMPARE(inPlace.GetValue(), number.IsError() ? 1.0 : -number.GetValue());
}

void TestMNumber::equality_data()
{
    QTest::addColumn<MNumber>("a");
    QTest::addColumn<MNumber>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("0.5 and 1/2") << Dec(0.5) << Frac(1, 2) << true;
    // Thirteen 3s are about 3.3e-14 below 1/3 and still count as equal; twelve 3s in the next row
    // are about 3.3e-13 below and do not. The tolerance lies between the two.
    QTest::newRow("1/3 and thirteen 3s") << Frac(1, 3) << Dec(0.3333333333333) << true;
    QTest::newRow("1/3 and twelve 3s") << Frac(1, 3) << Dec(0.333333333333) << false;
    QTest::newRow("2 and 2i") << Int(2) << Imag(2) << false;
    QTest::newRow("2i and 4/2 i") << Imag(2) << Frac(4, 2) << false;
    QTest::newRow("2 and 2.0") << Int(2) << Dec(2.0) << true;
    // Both have the value 1.0, so equality has to look at the error kind as well.
    QTest::newRow("error and 1") << Error() << Int(1) << false;
    QTest::newRow("error and error") << Error() << Error() << true;
    QTest::newRow("unreduced 2/4 and 1/2") << Frac(2, 4) << Frac(1, 2) << true;
}

void TestMNumber::equality()
{
    QFETCH(MNumber, a);
    QFETCH(MNumber, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    // Compared in both orders because the operands may be of different kinds, and equality must
    // not depend on which one comes first.
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
}

void TestMNumber::queries()
{
    QVERIFY(!Error().IsZero());
    QVERIFY(Frac(-1, 2).IsNegative());
    // An imaginary number is not negative, whatever the sign of its coefficient.
    QVERIFY(!Imag(-2).IsNegative());
    QVERIFY(!Error().IsNegative());
    QVERIFY(Int(4).EqualsInteger(4));
    QVERIFY(!Imag(4).EqualsInteger(4));
    // EqualsInteger takes the number as it stands: 8/2 is still a fraction, so it does not match
    // 4. GetInteger below does recognise it as 4.
    QVERIFY(!Frac(8, 2).EqualsInteger(4));

    MNumber unreduced = Frac(8, 2);
    int n = 0;
    QVERIFY(unreduced.GetInteger(n));
    QCOMPARE(n, 4);
    QVERIFY(unreduced.IsInteger());
    MNumber imaginary = Imag(3);
    // The flag alone makes GetInteger refuse, even though the coefficient is the integer 3.
    QVERIFY(!imaginary.GetInteger(n));

    // ToInt cuts towards zero: -3.5 gives -3, where rounding down would give -4.
    QCOMPARE(Frac(-7, 2).ToInt(), -3);
    QCOMPARE(Dec(-2.9).ToInt(), -2);
    // Values beyond int32 are clamped to its nearest limit and NaN gives 0. A plain cast of such
    // doubles to int would be undefined in C++.
    QCOMPARE(Dec(1e300).ToInt(), IntMax);
    QCOMPARE(Dec(-1e300).ToInt(), IntMin);
    QCOMPARE(Dec(std::nan("")).ToInt(), 0);
    QCOMPARE(Error().ToInt(), 1);
    QCOMPARE(Error().GetValue(), 1.0);

    QCOMPARE(Frac(3, 4).GetNumerator().ToInt(), 3);
    QCOMPARE(Frac(3, 4).GetDenominator().ToInt(), 4);
    // An integer reports the denominator 0, not 1, so a caller must not divide by it unchecked.
    QCOMPARE(Int(5).GetDenominator().ToInt(), 0);

    QVERIFY(Frac(1, 2) > Dec(0.4));
    QVERIFY(Imag(1) < Int(2)); // flags are ignored
    // The decimal is slightly smaller than 1/3, but >= holds because the two are equal within the
    // tolerance that equality_data shows.
    QVERIFY(Dec(0.3333333333333) >= Frac(1, 3));

    QVERIFY(HaveSameImaginaryFlag(Imag(2), Imag(3)));
    QVERIFY(!HaveSameImaginaryFlag(Imag(2), Int(3)));
}

void TestMNumber::hashFollowsValueAndFlag()
{
    // Numbers that compare equal here must also hash alike, whatever their kind and whether or not
    // they are reduced, or a hashed container could miss them.
    QCOMPARE(Frac(1, 2).HashCode(), Dec(0.5).HashCode());
    QCOMPARE(Int(3).HashCode(), Frac(6, 2).HashCode());
    QVERIFY(Int(2).HashCode() != Imag(2).HashCode());
    QVERIFY(Int(2).HashCode() != Int(3).HashCode());
}

// ---------------------------------------------------------------- roots and ratios

void TestMNumber::splitRoot_data()
{
    QTest::addColumn<MNumber>("number");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("outside");
    QTest::addColumn<QString>("inside");

    QTest::newRow("sqrt 50") << Int(50) << 2 << "5" << "2";
    QTest::newRow("sqrt 72") << Int(72) << 2 << "6" << "2";
    // Numerator and denominator are split separately: 8 is 2^2 x 2, so one 2 leaves the root and
    // the other stays, giving 1/2 times the root of 1/2.
    QTest::newRow("sqrt 1/8") << Frac(1, 8) << 2 << "1/2" << "1/2";
    QTest::newRow("cube root 8/27") << Frac(8, 27) << 3 << "2/3" << "1";
    QTest::newRow("sqrt -12 is not split") << Int(-12) << 2 << "1" << "-12";
    QTest::newRow("sqrt 2.25") << Dec(2.25) << 2 << "1.500000" << "1";
    // An odd index allows a negative decimal: -1.5 cubed is -3.375. With an even index, as in the
    // next row, the number stays whole under the root.
    QTest::newRow("cube root -3.375") << Dec(-3.375) << 3 << "-1.500000" << "1";
    QTest::newRow("sqrt -2.5 is not split") << Dec(-2.5) << 2 << "1" << "-2.500000";
    QTest::newRow("sqrt of the prime 2^31-1") << Int(IntMax) << 2 << "1" << "2147483647";
    QTest::newRow("sqrt 2^30") << Int(1 << 30) << 2 << "32768" << "1";
    QTest::newRow("first root 12") << Int(12) << 1 << "12" << "1";
    QTest::newRow("index 0 is not split") << Int(12) << 0 << "1" << "12";
    QTest::newRow("error") << Error() << 2 << "ERROR 011.4" << "ERROR 011.4";
}

void TestMNumber::splitRoot()
{
    QFETCH(MNumber, number);
    QFETCH(int, index);
    QFETCH(QString, outside);
    QFETCH(QString, inside);
    MNumber out;
    MNumber in;
    // For numbers other than errors, out to the power of index, times in, gives the number back:
    // 50 is 5^2 x 2. When nothing can be taken out, out is 1 and in is the number itself.
    number.SplitRoot(index, out, in);
    QCOMPARE(QString(out.ToText().GetString()), outside);
    QCOMPARE(QString(in.ToText().GetString()), inside);
}

void TestMNumber::canSimplifyRoot_data()
{
    QTest::addColumn<MNumber>("number");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("simplifies");

    QTest::newRow("sqrt 12") << Int(12) << 2 << true;
    QTest::newRow("sqrt 10") << Int(10) << 2 << false;
    // 16 is 2^4, but a negative number under a fourth root is not simplified. The square root in
    // the next row is accepted for the same -16.
    QTest::newRow("4th root -16") << Int(-16) << 4 << false;
    QTest::newRow("sqrt -16") << Int(-16) << 2 << true;
    QTest::newRow("cube root -8") << Int(-8) << 3 << true;
    QTest::newRow("4th root 48") << Int(48) << 4 << true;
    // A fraction counts as simplifiable even though neither 1 nor 2 contains a square factor.
    QTest::newRow("sqrt 1/2") << Frac(1, 2) << 2 << true;
    QTest::newRow("sqrt 2.0001") << Dec(2.0001) << 2 << true;
    QTest::newRow("sqrt of the prime 2^31-1") << Int(IntMax) << 2 << false;
    // 64 is only 2^6, and even the smallest candidate, 2^40, is far beyond int32, so the factor
    // search must end without a false match.
    QTest::newRow("40th root 64") << Int(64) << 40 << false;
    QTest::newRow("first root 7") << Int(7) << 1 << true;
}

void TestMNumber::canSimplifyRoot()
{
    QFETCH(MNumber, number);
    QFETCH(int, index);
    QFETCH(bool, simplifies);
    QCOMPARE(number.CanSimplifyRoot(index), simplifies);
}

void TestMNumber::reduceRatio_data()
{
    QTest::addColumn<MNumber>("a");
    QTest::addColumn<MNumber>("b");
    QTest::addColumn<QString>("reducedA");
    QTest::addColumn<QString>("reducedB");

    QTest::newRow("6 : 4") << Int(6) << Int(4) << "3" << "2";
    QTest::newRow("-6 : -4") << Int(-6) << Int(-4) << "3" << "2";
    // The sign ends up on the first number, so the second one is positive.
    QTest::newRow("6 : -4") << Int(6) << Int(-4) << "-3" << "2";
    // Multiplying both sides by the common denominator 6 gives the integers 3 and 2.
    QTest::newRow("1/2 : 1/3") << Frac(1, 2) << Frac(1, 3) << "3" << "2";
    // An i on both sides cancels. In the next row only one side has it, so it stays there and just
    // the common factor 2 goes.
    QTest::newRow("3i : 6i") << Imag(3) << Imag(6) << "1" << "2";
    QTest::newRow("2i : 4") << Imag(2) << Int(4) << "i" << "2";
    // With a zero on one side the other is left alone; the pair does not become 0 : 1.
    QTest::newRow("0 : 5") << Int(0) << Int(5) << "0" << "5";
    QTest::newRow("1.5 : 0.5") << Dec(1.5) << Dec(0.5) << "3" << "1";
    // Decimals are simplified when one is a whole multiple of the other, in either direction: 1.5
    // / 0.5 is 3. For 0.3 and 0.7 neither quotient is whole, so the pair stays as it is.
    QTest::newRow("0.5 : 1.5") << Dec(0.5) << Dec(1.5) << "1" << "3";
    QTest::newRow("0.3 : 0.7") << Dec(0.3) << Dec(0.7) << "0.300000" << "0.700000";
    QTest::newRow("4 : 0.5") << Int(4) << Dec(0.5) << "8" << "1";
    QTest::newRow("1/2 : 0.5 is left") << Frac(1, 2) << Dec(0.5) << "1/2" << "0.500000";
    // The scaled integers would leave int32: the pair keeps its form.
    QTest::newRow("(2^31-1)/2 : 2/(2^31-1)") << Frac(IntMax, 2) << Frac(2, IntMax) << "2147483647/2"
                                              << "2/2147483647";
}

void TestMNumber::reduceRatio()
{
    QFETCH(MNumber, a);
    QFETCH(MNumber, b);
    QFETCH(QString, reducedA);
    QFETCH(QString, reducedB);
    // ReduceRatio rewrites both arguments in place, so the checks read a and b themselves.
    ReduceRatio(a, b);
    QCOMPARE(QString(a.ToText().GetString()), reducedA);
    QCOMPARE(QString(b.ToText().GetString()), reducedB);
}

void TestMNumber::intPower_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<int>("power");

    QTest::newRow("2^10") << 2 << 10 << 1024;
    QTest::newRow("3^0") << 3 << 0 << 1;
    QTest::newRow("2^30") << 2 << 30 << (1 << 30);
    QTest::newRow("-2^31 fits") << -2 << 31 << IntMin;
    // 0 signals that the power leaves int32. It cannot be mistaken for a real result as long as
    // the base is not 0.
    QTest::newRow("2^31 leaves int32") << 2 << 31 << 0;
    QTest::newRow("46341^2 leaves int32") << 46341 << 2 << 0;
    // Read as unsigned, -1 is 4294967295, so a base of 2 overflows and gives 0. With base 1 the
    // same exponent still gives 1.
    QTest::newRow("2^-1 is a huge unsigned exponent") << 2 << -1 << 0;
    QTest::newRow("1^-1") << 1 << -1 << 1;
    QTest::newRow("(-1)^3") << -1 << 3 << -1;
}

void TestMNumber::intPower()
{
    QFETCH(int, base);
    QFETCH(int, exponent);
    QFETCH(int, power);
    QCOMPARE(IntPower(base, exponent), power);
}

// ---------------------------------------------------------------- typesetting

void TestMNumber::typesetWidths()
{
    const QFont font = *DefaultMathFont();
    const QFont digits = SymbolFont(font, false);
    bool penMoved = false;
    // Measures with a null painter and notes in penMoved whether any call moved the pen; one check
    // after the width comparisons covers these calls.
    auto width = [&](const MNumber& n, int omitSign, int omitUnit) {
        MPenPosition pen(0, 0);
        MPrintExtent e = n.PrintWithFont(nullptr, &pen, font,
                                         MPrintFlags::Measure().WithoutSign(omitSign).WithoutUnit(omitUnit));
        penMoved = penMoved || pen.x != 0;
        return e.Width();
    };
    auto text = [&](const QFont& f, const QString& s) {
        MPenPosition pen(0, 0);
        return DrawText(nullptr, f, s, &pen, 1).Width();
    };
    // The minus sign is a glyph of its own, so the expected width of a negative number is this
    // width plus that of its digits.
    const int minus = text(digits, SymbolGlyph(12));

    // The sum is 0.30000000000000004 as a double but is typeset as 0.3. Typesetting drops trailing
    // digits, unlike ToText(), which writes six decimals.
    QCOMPARE(width(Dec(0.1 + 0.2), 0, 0), text(digits, "0.3"));
    QCOMPARE(width(Dec(1.5e-10), 0, 0), text(digits, "1.5e-10"));
    QCOMPARE(width(Dec(-2.5), 0, 0), minus + text(digits, "2.5"));
    QCOMPARE(width(Dec(-2.5), 1, 0), text(digits, "2.5"));
    QCOMPARE(width(Int(-12), 0, 0), minus + text(digits, "12"));
    // With both the sign and the unit left out, nothing of -1 remains, so the width is 0. A 1
    // without its unit in the next row vanishes in the same way.
    QCOMPARE(width(Int(-1), 1, 1), 0);
    QCOMPARE(width(Int(1), 0, 1), 0);
    QCOMPARE(width(Int(1), 0, 0), text(digits, "1"));
    // The magnitude 2147483648 does not fit int32, so the digits cannot come from simply negating
    // the int.
    QCOMPARE(width(Int(IntMin), 0, 0), minus + text(digits, "2147483648"));
    // A coefficient of 1 in front of i is not shown, even when the unit is not asked to be left
    // out.
    QCOMPARE(width(Imag(1), 0, 0), text(ItalicFont(font), "i"));
    QCOMPARE(width(Imag(-1), 0, 0), minus + text(ItalicFont(font), "i"));
    QCOMPARE(width(Imag(3), 0, 0), text(digits, "3") + text(ItalicFont(font), "i"));
    QCOMPARE(width(Error(), 0, 0), text(font, "ERROR 011.4"));
    MNumber mixed = Mixed(-7, 2);
    QVERIFY(width(mixed, 0, 0) > width(mixed, 1, 0));
    QVERIFY(!penMoved);

    MPenPosition pen(0, 0);
    MPrintExtent e = Int(5).PrintWithFont(nullptr, &pen, font, MPrintFlags::Measure());
    QCOMPARE(e.Height(), 293); // the fixed metrics of a Symbol font at 240
    QCOMPARE(e.Depth(), 53);
}

void TestMNumber::drawingAdvancesPenByWidth()
{
    // The image only gives the painter a surface; the test compares extents and pen positions, not
    // pixels.
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Declared after the image so that it is destroyed first: a QPainter must end before its paint
    // device goes away.
    QPainter painter(&image);
    const QFont font = *DefaultMathFont();
    const MNumber cases[] = {Int(-12), Frac(-3, 4), Mixed(7, 2), Dec(2.5), Imag(-1), Error()};
    for (const MNumber& n : cases) {
        MPenPosition measurePen(100, 500);
        const MPrintExtent measured = n.PrintWithFont(&painter, &measurePen, font, MPrintFlags::Measure());
        MPenPosition pen(100, 500);
        // Drawing must return the same extent as measuring and move the pen right by exactly that
        // width, or whatever follows would overlap or leave a gap. The pen's y must come back
        // unchanged, for the stacked fractions too.
        const MPrintExtent drawn = n.PrintWithFont(&painter, &pen, font, MPrintFlags::Draw());
        QCOMPARE(drawn, measured);
        QCOMPARE(pen.x, 100 + drawn.Width());
        QCOMPARE(pen.y, 500);
        QCOMPARE(measurePen.x, 100);
    }
}

// ---------------------------------------------------------------- archive record

void TestMNumber::recordBytes_data()
{
    QTest::addColumn<MNumber>("number");
    QTest::addColumn<QByteArray>("bytes");

    // A record is a marker, the version 2, the imaginary flag and then the values of the kind. The
    // marker is 1000 plus the kind number of older records: 1003 goes with 3 for integers, 901
    // with -99 for errors.
    QTest::newRow("integer 5") << Int(5) << Int32s({1003, 2, 0, 5});
    QTest::newRow("imaginary -3") << Imag(-3) << Int32s({1003, 2, 1, -3});
    QTest::newRow("fraction -3/4") << Frac(-3, 4) << Int32s({1002, 2, 0, -3, 4});
    QTest::newRow("mixed 7/2") << Mixed(7, 2) << Int32s({1004, 2, 0, 7, 2});
    QTest::newRow("error") << Error() << Int32s({901, 2, 0});
    QByteArray decimal = Int32s({1001, 2, 0});
    const double x = 2.5;
    uint64_t bits = 0;
    // memcpy reads the bits of the double without breaking the aliasing rules. 2.5 is
    // 0x4004000000000000, so the eight bytes, low byte first, end in 04 40.
    std::memcpy(&bits, &x, sizeof bits);
    for (int i = 0; i < 8; ++i)
        decimal.append(char((bits >> (8 * i)) & 0xFF));
    QTest::newRow("decimal 2.5") << Dec(2.5) << decimal;
}

void TestMNumber::recordBytes()
{
    QFETCH(MNumber, number);
    QFETCH(QByteArray, bytes);
    QCOMPARE(StoreNumber(number), bytes);
}

void TestMNumber::roundTripsEveryKind_data()
{
    QTest::addColumn<MNumber>("number");
    QTest::newRow("integer") << Int(-42);
    QTest::newRow("imaginary integer") << Imag(7);
    // Storing must not reduce: the record has to hold 6 and -4, not -3 and 2.
    QTest::newRow("unreduced fraction") << Frac(6, -4);
    QTest::newRow("imaginary fraction") << (Frac(1, 2) * Imag(1));
    QTest::newRow("mixed") << Mixed(-7, 3);
    QTest::newRow("decimal") << Dec(-0.1);
    QTest::newRow("imaginary decimal") << MNumber(1.25, 1);
    QTest::newRow("error") << Error();
    QTest::newRow("int32 extremes") << Frac(IntMin, IntMax);
}

void TestMNumber::roundTripsEveryKind()
{
    QFETCH(MNumber, number);
    const QByteArray bytes = StoreNumber(number);
    const MNumber loaded = LoadNumber(bytes);
    // Comparing bytes is stricter than ==, which accepts nearby decimals and treats 2/4 and 1/2 as
    // equal.
    QCOMPARE(StoreNumber(loaded), bytes);
    QCOMPARE(loaded.GetKind(), number.GetKind());
    QCOMPARE(loaded.IsImaginary(), number.IsImaginary());
    QCOMPARE(QString(loaded.ToText().GetString()), QString(number.ToText().GetString()));
}

void TestMNumber::olderRecords()
{
    // No marker: the first int32 is the kind itself, and the number is real.
    MNumber n = LoadNumber(Int32s({3, 7}), Imag(1));
    // EqualsInteger fails for imaginary numbers, so this also shows that loading cleared the flag
    // of the imaginary starting number.
    QVERIFY(n.EqualsInteger(7));
    n = LoadNumber(Int32s({2, 1, 3}));
    QCOMPARE(QString(n.ToText().GetString()), QString("1/3"));
    n = LoadNumber(Int32s({-99}));
    QVERIFY(n.IsError());
    // Version 1 has no flag: the flag of the number loaded into is kept.
    n = LoadNumber(Int32s({1003, 1, 9}), Imag(1));
    QCOMPARE(QString(n.ToText().GetString()), QString("9i"));
    n = LoadNumber(Int32s({1003, 1, 9}), Int(1));
    QCOMPARE(QString(n.ToText().GetString()), QString("9"));
}

void TestMNumber::damagedRecords()
{
    QVERIFY(LoadThrows<MLoadingFutureVersionException>(Int32s({1003, 3, 0, 5})));
    // The marker 1007 would mean kind 7, which is not a known kind. The two rows below do the same
    // for records without a marker, with 50 and 0.
    QVERIFY(LoadThrows<MArchiveCorruptData>(Int32s({1007, 2, 0, 5})));
    QVERIFY(LoadThrows<MArchiveCorruptData>(Int32s({50, 5})));
    QVERIFY(LoadThrows<MArchiveCorruptData>(Int32s({0})));
    // A zero denominator in a record is treated as damage and throws, whereas constructing such a
    // fraction gives an error number. The next row checks this for a record without a marker.
    QVERIFY(LoadThrows<MArchiveCorruptData>(Int32s({1002, 2, 0, 3, 0})));
    QVERIFY(LoadThrows<MArchiveCorruptData>(Int32s({2, 3, 0})));

    // A failed load leaves the number as it was.
    MNumber kept = Frac(2, 3);
    try {
        kept = LoadNumber(Int32s({1003, 3, 0, 5}), kept);
    } catch (const MException&) {
    }
    QCOMPARE(QString(kept.ToText().GetString()), QString("2/3"));

    // Truncated records read zeros past the end and never crash.
    const QByteArray full = Int32s({1002, 2, 1, -3, 4});
    // The record is 20 bytes long and is cut at each length from 0 to 19, so many cuts fall inside
    // an int32. Each load must either throw an MException or give a number that can still be
    // printed and multiplied.
    for (int cut = 0; cut < full.size(); ++cut) {
        try {
            MNumber partial = LoadNumber(full.left(cut));
            (void)partial.ToText();
            (void)(partial * Frac(1, 3));
        } catch (const MException&) {
        }
    }
}

} // namespace MNumberTest

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp; without
// it the class's meta-object code would not be built in, and the slots could not be found.
WS_TEST_MAIN(MNumberTest::TestMNumber)
#include "tst_MNumber.moc"
