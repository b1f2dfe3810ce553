// Tests of the integer polynomial: building from expressions, evaluation, division and the factor searches.
#include "TestMain.h"
#include "LeafForms.h"
#include "MExpression.h"
#include "MIntegerPolynomial.h"
#include "PolynomialText.h"

#include "CPtrList.h"

#include <QtTest/QtTest>

#include <memory>
#include <vector>

namespace MIntegerPolynomialTest {

// A polynomial from its coefficients, highest power first.
std::unique_ptr<MIntegerPolynomial> Make(const QList<int>& highestFirst)
{
    // A single constructor argument is the number of coefficients, not a constant: a list of three
    // gives room for degree 2. Two or more arguments are the coefficients themselves, highest
    // power first. The loop maps {2, -3, 1} to the powers 2, 1 and 0.
    std::unique_ptr<MIntegerPolynomial> p(new MIntegerPolynomial(highestFirst.size()));
    for (int i = 0; i < highestFirst.size(); ++i)
        p->SetCoefficient(unsigned(highestFirst.size() - 1 - i), highestFirst[i]);
    // Leading zeros are not expected in the rows.
    return p;
}

// The polynomial is changed in place by most of what is tested here. A division or search that
// finds a factor hands it out, as a new object or through the list, and leaves the quotient in the
// polynomial itself. The tests therefore compare two things, the factors and the rest, both as
// text so that a failure is readable. An operation that fails must leave the polynomial as it was.
class TestMIntegerPolynomial : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void fromExpression_data();
    void fromExpression();
    void backToExpression();
    void evaluate_data();
    void evaluate();
    void divisions();
    void noOverflow();
    void divisorLists();
    void maxDivisorCount_data();
    void maxDivisorCount();
    void commonFactor_data();
    void commonFactor();
    void factor_data();
    void factor();
    void searchResults();
    void quadraticSearchShortcut_data();
    void quadraticSearchShortcut();
    void hugeSearchEnds();
    void highDegreeFactoring();
};

void TestMIntegerPolynomial::construction()
{
    const MIntegerPolynomial zero(3);
    QVERIFY(zero.IsValid());
    QCOMPARE(zero.GetDegree(), 2);
    QCOMPARE(zero.CountNonZero(), 0);
    QVERIFY(!MIntegerPolynomial(0).IsValid());
    QVERIFY(!MIntegerPolynomial(-5).IsValid());
    // The argument counts coefficients, so MaxDegree + 1 of them reach exactly the degree
    // MaxDegree and one more is too many.
    QVERIFY(MIntegerPolynomial(MIntegerPolynomial::MaxDegree + 1).IsValid());
    QVERIFY(!MIntegerPolynomial(MIntegerPolynomial::MaxDegree + 2).IsValid());

    // Leading zeros lower the degree; all zeros give degree 0.
    QCOMPARE(MIntegerPolynomial(0, 0, 3, -1).GetDegree(), 1);
    QCOMPARE(MIntegerPolynomial(0, 0).GetDegree(), 0);
    const MIntegerPolynomial p(2, -3, 0, 1);
    QCOMPARE(Text(p), QStringLiteral("2x^3-3x^2+1"));
    // Asking for a power above the degree is allowed and gives 0.
    QCOMPARE(p.Coefficient(5), 0);
    QCOMPARE(p.CountNonZero(), 3);
    QVERIFY(!p.IsLeadingNegative());
    QVERIFY(!p.IsConstantNegative());
    MIntegerPolynomial q(p);
    q.Negate();
    QCOMPARE(Text(q), QStringLiteral("-2x^3+3x^2-1"));
    QVERIFY(q.IsLeadingNegative() && q.IsConstantNegative());
    // The bound is strict. The largest coefficient by size is 3, which lies within 4 but not
    // within 3.
    QVERIFY(p.AllCoefficientsWithin(4));
    QVERIFY(!p.AllCoefficientsWithin(3));
}

void TestMIntegerPolynomial::fromExpression_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimumTerms");
    QTest::addColumn<QString>("polynomial");
    QTest::newRow("a sum") << "3x^2+5-2x" << 2 << "3x^2-2x+5";
    QTest::newRow("equal degrees add up") << "x^2+4+x^2" << 2 << "2x^2+4";
    // The minimum counts the terms of the expression and not what is left of them: three terms
    // satisfy the 2, although x^3 cancels and only the constant 1 remains.
    QTest::newRow("cancelling leading terms") << "x^3+1-x^3" << 2 << "1";
    QTest::newRow("a leaf with count 1") << "-4x^3" << 1 << "-4x^3";
    QTest::newRow("a leaf with count 2") << "x" << 2 << "invalid";
    QTest::newRow("too few terms") << "x+1" << 3 << "invalid";
    // e is accepted as the variable when it is the only one. Next to x, as in the row e*x+1, it is
    // a second variable and the polynomial is invalid.
    QTest::newRow("e counts as the variable") << "e^2+e" << 2 << "x^2+x";
    QTest::newRow("two variables") << "x^2+y" << 2 << "invalid";
    QTest::newRow("x and e") << "e*x+1" << 2 << "invalid";
    QTest::newRow("a fraction") << "x+1/2" << 2 << "invalid";
    QTest::newRow("a decimal") << "2.5x+1" << 2 << "invalid";
    QTest::newRow("an imaginary coefficient") << "3i*x+1" << 2 << "invalid";
    QTest::newRow("a negative power") << "x^-1+1" << 2 << "invalid";
    QTest::newRow("a function term") << "sin(x)+1" << 2 << "invalid";
    QTest::newRow("a product") << "(x+1)*(x-1)" << 1 << "invalid";
    QTest::newRow("degree at the bound") << "x^1000+1" << 2 << "x^1000+1";
    QTest::newRow("a typed huge degree") << "x^100000000+1" << 2 << "invalid";
    // Each coefficient alone is still in range, but their sum 4294967290 is not, so the check has
    // to follow the addition too.
    QTest::newRow("a sum leaving the range") << "2147483645x+2147483645x" << 2 << "invalid";
    // This number fits an int32 and is refused all the same, because the range for coefficients
    // ends at 2147483645.
    QTest::newRow("a coefficient beyond the range") << "2147483647x+1" << 2 << "invalid";
}

void TestMIntegerPolynomial::fromExpression()
{
    QFETCH(QString, text);
    QFETCH(int, minimumTerms);
    QFETCH(QString, polynomial);
    const MExpression e = Leafy(text.toUtf8().constData());
    QVERIFY(e.IsLegal());
    const MIntegerPolynomial p(e, minimumTerms);
    // An invalid polynomial is written as the text "invalid", so one comparison covers the
    // accepted and the refused rows.
    QCOMPARE(Text(p), polynomial);
}

void TestMIntegerPolynomial::backToExpression()
{
    const MIntegerPolynomial p(Leafy("3x^2+5-2x"), 2);
    // The last argument chooses the order of the terms: false starts with the highest power, true
    // with the constant. The variable is free, since the polynomial stores no name for it.
    QVERIFY(MExpression(p, 'x', false).IsIdentical(Leafy("3x^2-2x+5")));
    QVERIFY(MExpression(p, 't', true).IsIdentical(Leafy("5-2t+3t^2")));
}

void TestMIntegerPolynomial::evaluate_data()
{
    QTest::addColumn<QList<int>>("coefficients");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("2x^2 - 3x + 1 at 2") << QList<int>{2, -3, 1} << 2 << true << 3;
    QTest::newRow("at -1") << QList<int>{2, -3, 1} << -1 << true << 6;
    QTest::newRow("a constant") << QList<int>{-7} << 100 << true << -7;
    QTest::newRow("x^3 at 2000 leaves the range") << QList<int>{1, 0, 0, 0} << 2000 << false << 0;
    // The polynomial is just x, so the value equals the argument. 2147483646 would fit an int32
    // but is one above the largest value allowed.
    QTest::newRow("the range ends two short of int32") << QList<int>{1, 0} << 2147483646 << false << 0;
    QTest::newRow("the lowest int32") << QList<int>{1, 1} << int(INT32_MIN) << false << 0;
    // 2 * 1073741822 is 2147483644, still inside the range, and subtracting 2147483645 leaves -1.
    // A limit set too low on the product would refuse this row.
    QTest::newRow("a product near the limit") << QList<int>{2, -2147483645} << 1073741822 << true << -1;
}

void TestMIntegerPolynomial::evaluate()
{
    QFETCH(QList<int>, coefficients);
    QFETCH(int, x);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const std::unique_ptr<MIntegerPolynomial> p = Make(coefficients);
    // The odd start value shows whether a failed evaluation writes to its result: it must still be
    // 12345 afterwards.
    int result = 12345;
    QCOMPARE(p->Evaluate(x, result), ok);
    QCOMPARE(result, ok ? value : 12345);
    QVERIFY(!MIntegerPolynomial(0).Evaluate(1, result));
}

void TestMIntegerPolynomial::divisions()
{
    MIntegerPolynomial p(1, 0, -1);
    QVERIFY(!p.DivideByRoot(2));
    QCOMPARE(Text(p), QStringLiteral("x^2-1"));
    // The caller owns the returned factor, and p is now the quotient. A trial value that is no
    // root, such as 2 above, gives null and leaves p unchanged.
    std::unique_ptr<MIntegerPolynomial> f(p.DivideByRoot(1));
    QVERIFY(f);
    QCOMPARE(Text(*f), QStringLiteral("x-1"));
    QCOMPARE(Text(p), QStringLiteral("x+1"));
    // The capacity stays: the quotient moves down in the same array.
    QCOMPARE(p.GetCapacity(), 3);
    // The leading 0 is dropped, so this is the constant 5, from which no linear factor can be
    // divided.
    QVERIFY(!MIntegerPolynomial(0, 5).DivideByRoot(0));

    MIntegerPolynomial q(4, 0, -9);
    // The pair (a, b) stands for a x - b, that is for the root b/a. With 2 and 3 the root is 3/2,
    // and 4 * 9/4 - 9 is 0; swapped, the root 2/3 does not fit. A first number of 0 is no linear
    // factor and is refused.
    QVERIFY(q.HasLinearFactor(2, 3));
    QVERIFY(!q.HasLinearFactor(3, 2));
    QVERIFY(!q.HasLinearFactor(0, 1));
    QVERIFY(!q.DivideByLinear(0, 1));
    f.reset(q.DivideByLinear(2, 3));
    QCOMPARE(Text(*f), QStringLiteral("2x-3"));
    QCOMPARE(Text(q), QStringLiteral("2x+3"));

    const std::unique_ptr<MIntegerPolynomial> rp = Make({1, 0, 1, 0, 1});
    MIntegerPolynomial& r = *rp;
    QVERIFY(r.HasQuadraticFactor(1, 1, 1));
    QVERIFY(!r.HasQuadraticFactor(1, 0, 1));
    // The three numbers are the coefficients of a x^2 + b x + c with their own signs, unlike the
    // linear pair, whose second number is subtracted. Here (1, -1, 1) is x^2 - x + 1, and its
    // partner x^2 + x + 1 is left.
    f.reset(r.DivideByQuadratic(1, -1, 1));
    QCOMPARE(Text(*f), QStringLiteral("x^2-x+1"));
    QCOMPARE(Text(r), QStringLiteral("x^2+x+1"));
    QVERIFY(!MIntegerPolynomial(1, 2).HasQuadraticFactor(1, 2, 1));

    // A leading 0 hands the quadratic to the linear division by (b x + c).
    MIntegerPolynomial s(2, -4, -6);
    QVERIFY(s.HasQuadraticFactor(0, 2, -6));
    // (2x - 6)(x + 1) gives 2x^2 - 4x - 6 again. The factor keeps its content 2; it is not reduced
    // to x - 3.
    f.reset(s.DivideByQuadratic(0, 2, -6));
    QCOMPARE(Text(*f), QStringLiteral("2x-6"));
    QCOMPARE(Text(s), QStringLiteral("x+1"));
}

void TestMIntegerPolynomial::noOverflow()
{
    // Products of huge coefficients and huge trial values leave 64 bits: the tests answer false.
    const int big = 2147483645;
    MIntegerPolynomial p(big, big, big, big);
    QVERIFY(!p.HasQuadraticFactor(big, -big, big));
    QVERIFY(!p.HasQuadraticFactor(1, big, big));
    QVERIFY(!p.HasQuadraticFactor(-1, int(INT32_MIN), int(INT32_MIN)));
    QVERIFY(!p.DivideByQuadratic(0, 1, int(INT32_MIN)));
    QVERIFY(!p.HasLinearFactor(-1, int(INT32_MIN)));
    QVERIFY(!p.DivideByLinear(1, int(INT32_MIN)));
    MIntegerPolynomial q(int(INT32_MIN), 0, 1);
    QVERIFY(!q.HasLinearFactor(-1, 1));
    // None of the refused factors above may leave a partly divided polynomial behind.
    QCOMPARE(Text(p), QStringLiteral("2147483645x^3+2147483645x^2+2147483645x+2147483645"));

    CPtrList list;
    MIntegerPolynomial extreme(int(INT32_MIN), int(INT32_MAX), int(INT32_MIN), int(INT32_MAX));
    // Nothing is expected of the factors found here; the row only requires that the search copes
    // with coefficients at both ends of int32 and returns.
    extreme.Factor(list, 0, 1);
    Factors(list);
}

void TestMIntegerPolynomial::divisorLists()
{
    using List = std::vector<int64_t>;
    // The divisors come in ascending order. The searches try candidates from such lists, so their
    // order can influence the order in which factors are found.
    QCOMPARE(MIntegerPolynomial::PositiveDivisors(12), (List{1, 2, 3, 4, 6, 12}));
    QCOMPARE(MIntegerPolynomial::PositiveDivisors(-7), (List{1, 7}));
    QCOMPARE(MIntegerPolynomial::PositiveDivisors(1), (List{1}));
    // Zero has no finite list of divisors, so 1 and 0 itself stand in for it. SignedDivisors
    // repeats the list with the signs turned, which is why 0 occurs twice there.
    QCOMPARE(MIntegerPolynomial::PositiveDivisors(0), (List{1, 0}));
    // 6 * 6 is 36, and the divisor 6 must still be listed only once.
    QCOMPARE(MIntegerPolynomial::PositiveDivisors(36), (List{1, 2, 3, 4, 6, 9, 12, 18, 36}));
    QCOMPARE(MIntegerPolynomial::SignedDivisors(6), (List{1, 2, 3, 6, -1, -2, -3, -6}));
    QCOMPARE(MIntegerPolynomial::SignedDivisors(0), (List{1, 0, -1, 0}));
    // 2^31 has the divisors 2^0 to 2^31, which makes 32. The number is the size of the lowest
    // int32 and no longer fits an int32 itself, hence the 64-bit type.
    QCOMPARE(MIntegerPolynomial::PositiveDivisors(2147483648LL).size(), size_t(32));
}

// The count is an upper limit for all numbers up to the size of n, not the count for n itself. For
// an odd n only odd numbers are considered, which gives a tighter limit: 13 gives 3, from 9,
// although 12 has 6 divisors.
void TestMIntegerPolynomial::maxDivisorCount_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<int>("count");
    QTest::newRow("0") << qint64(0) << 1;
    QTest::newRow("1") << qint64(1) << 1;
    QTest::newRow("12") << qint64(12) << 6;
    QTest::newRow("13 (odd: 9 has 3)") << qint64(13) << 3;
    QTest::newRow("-47 (odd: 45 has 6)") << qint64(-47) << 6;
    QTest::newRow("1000 (840 has 32)") << qint64(1000) << 32;
    QTest::newRow("the largest even int32") << qint64(2147483646) << 1600;
    QTest::newRow("the largest int32") << qint64(2147483647) << 576;
    QTest::newRow("2^31") << qint64(2147483648LL) << 1600;
}

void TestMIntegerPolynomial::maxDivisorCount()
{
    QFETCH(qint64, n);
    QFETCH(int, count);
    QCOMPARE(MIntegerPolynomial::MaxDivisorCount(n), count);
    // The list for 0 holds the two entries 1 and 0 while the limit is 1, so zero needs one more.
    QVERIFY(int(MIntegerPolynomial::PositiveDivisors(n).size()) <= count + (n == 0 ? 1 : 0));
}

void TestMIntegerPolynomial::commonFactor_data()
{
    QTest::addColumn<QList<int>>("coefficients");
    QTest::addColumn<bool>("extracted");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("rest");
    QTest::newRow("2x^2 + 4x") << QList<int>{2, 4, 0} << true << "2x" << "x+2";
    // Number and power are taken out together: 3 divides 6 and 9, and x^2 divides both terms,
    // which leaves 2x - 3.
    QTest::newRow("6x^3 - 9x^2") << QList<int>{6, -9, 0, 0} << true << "3x^2" << "2x-3";
    // The factor taken out is positive even when the leading coefficient is negative; the sign
    // stays in the rest.
    QTest::newRow("-4x^2 + 6") << QList<int>{-4, 0, 6} << true << "2" << "-2x^2+3";
    QTest::newRow("x^3 - x: g = 1, j = 1") << QList<int>{1, 0, -1, 0} << true << "x" << "x^2-1";
    QTest::newRow("constant 1") << QList<int>{4, 2, 1} << false << "" << "4x^2+2x+1";
    QTest::newRow("constant -1") << QList<int>{3, -1} << false << "" << "3x-1";
    QTest::newRow("coprime") << QList<int>{2, 3} << false << "" << "2x+3";
    // A single term counts as finished. Taking out 5x^2 would leave only the constant 1, so
    // nothing is extracted.
    QTest::newRow("a single term") << QList<int>{5, 0, 0} << false << "" << "5x^2";
    QTest::newRow("a constant") << QList<int>{8} << false << "" << "8";
}

void TestMIntegerPolynomial::commonFactor()
{
    QFETCH(QList<int>, coefficients);
    QFETCH(bool, extracted);
    QFETCH(QString, factor);
    QFETCH(QString, rest);
    const std::unique_ptr<MIntegerPolynomial> p = Make(coefficients);
    CPtrList list;
    QCOMPARE(p->ExtractCommonFactor(list), extracted);
    QCOMPARE(Factors(list), extracted ? QStringList{factor} : QStringList{});
    QCOMPARE(Text(*p), rest);
}

void TestMIntegerPolynomial::factor_data()
{
    QTest::addColumn<QList<int>>("coefficients");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("allowMiddleTerm");
    QTest::addColumn<QStringList>("factors");
    QTest::addColumn<QString>("rest");
    QTest::newRow("2x^2 + 4x") << QList<int>{2, 4, 0} << 0 << 1 << QStringList{"2x"} << "x+2";
    QTest::newRow("x^2 - 1: positive roots first") << QList<int>{1, 0, -1} << 0 << 1 << QStringList{"x-1"} << "x+1";
    // The roots are -2 and -1. Both are negative, and the one from the larger divisor of 2 is
    // found first, so x + 2 goes to the list and x + 1 remains.
    QTest::newRow("x^2 + 3x + 2: larger divisor first") << QList<int>{1, 3, 2} << 0 << 1 << QStringList{"x+2"}
                                                         << "x+1";
    QTest::newRow("4x^2 - 9") << QList<int>{4, 0, -9} << 0 << 1 << QStringList{"2x-3"} << "2x+3";
    QTest::newRow("x^2 + 1") << QList<int>{1, 0, 1} << 0 << 1 << QStringList{} << "x^2+1";
    QTest::newRow("(x - 1)^2 (x + 2)") << QList<int>{1, 0, -3, 2} << 0 << 1 << QStringList{"x-1", "x-1"} << "x+2";
    QTest::newRow("x^3 - x: the x^j factor first") << QList<int>{1, 0, -1, 0} << 0 << 1 << QStringList{"x", "x-1"}
                                                    << "x+1";
    // With y = x^2 this is y^2 - 5y + 4 = (y - 4)(y - 1). Each half splits once more, x^2 - 4 into
    // x - 2 and x + 2, and x^2 - 1 likewise. All factors are in the list then, and the rest is 1.
    QTest::newRow("x^4 - 5x^2 + 4 through y = x^2")
        << QList<int>{1, 0, -5, 0, 4} << 0 << 1 << QStringList{"x-2", "x+2", "x-1", "x+1"} << "1";
    QTest::newRow("x^4 + x^2 + 1 with a middle term")
        << QList<int>{1, 0, 1, 0, 1} << 0 << 1 << QStringList{"x^2+x+1"} << "x^2-x+1";
    // The same polynomial as in the row above. Its factors need the terms x and -x, so with middle
    // terms forbidden it stays whole.
    QTest::newRow("x^4 + x^2 + 1 without") << QList<int>{1, 0, 1, 0, 1} << 0 << 0 << QStringList{}
                                            << "x^4+x^2+1";
    QTest::newRow("x^8 - 1 split twice")
        << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, -1} << 0 << 1 << QStringList{"x-1", "x+1", "x^2+1", "x^4+1"} << "1";
    // y^2 - 4 splits into y - 2 and y + 2. Neither x^2 - 2 nor x^2 + 2 has a rational root, so the
    // halves go to the list as quadratics.
    QTest::newRow("x^4 - 4: halves without roots")
        << QList<int>{1, 0, 0, 0, -4} << 0 << 1 << QStringList{"x^2-2", "x^2+2"} << "1";
    QTest::newRow("(x^2 + x + 1)(x^3 + 2)") << QList<int>{1, 1, 1, 2, 2, 2} << 0 << 1 << QStringList{"x^2+x+1"}
                                             << "x^3+2";
    // The content 2 is taken out first and leaves 10000x^2 - 1. Its leading coefficient reaches
    // the bound of 10000, so the search that would find 100x - 1 is not started. In the next row
    // the bound 0 stands for no limit, and the factor is found.
    QTest::newRow("a bound stops the searches, not the content")
        << QList<int>{20000, 0, -2} << 10000 << 1 << QStringList{"2"} << "10000x^2-1";
    QTest::newRow("without a bound") << QList<int>{20000, 0, -2} << 0 << 1 << QStringList{"2", "100x-1"}
                                     << "100x+1";
    QTest::newRow("a constant") << QList<int>{7} << 0 << 1 << QStringList{} << "7";
}

void TestMIntegerPolynomial::factor()
{
    QFETCH(QList<int>, coefficients);
    QFETCH(int, bound);
    QFETCH(int, allowMiddleTerm);
    QFETCH(QStringList, factors);
    QFETCH(QString, rest);
    const std::unique_ptr<MIntegerPolynomial> p = Make(coefficients);
    CPtrList list;
    // Factor also returns true when there is nothing to split, as for x^2 + 1 or the constant 7;
    // the list tells whether something was found.
    QVERIFY(p->Factor(list, bound, allowMiddleTerm));
    QCOMPARE(Factors(list), factors);
    QCOMPARE(Text(*p), rest);
}

void TestMIntegerPolynomial::searchResults()
{
    CPtrList list;
    MIntegerPolynomial noRealRoots(1, 0, 1);
    QVERIFY(!noRealRoots.FindLinearFactors(list));
    QVERIFY(list.IsEmpty());
    MIntegerPolynomial linear(2, 1);
    // A linear polynomial is finished, so both searches report success without adding it to the
    // list. The result thus differs from that for x^2 + 1, where the linear search returns false.
    QVERIFY(linear.FindLinearFactors(list));
    QVERIFY(linear.FindQuadraticFactors(list, 1));
    QVERIFY(list.IsEmpty());

    // P(1) = 2147483647 is beyond the range.
    MIntegerPolynomial wide(1073741823, 1073741823, 0, 1);
    QVERIFY(!wide.FindQuadraticFactors(list, 1));
    QVERIFY(list.IsEmpty());

    // The split needs the powers 0, m and 2m only.
    const std::unique_ptr<MIntegerPolynomial> shape = Make({1, 1, -5, 0, 4});
    QVERIFY(!shape->FactorBiquadratic(list, 0, 1));
    MIntegerPolynomial odd(1, 0, -1, 0);
    QVERIFY(!odd.FactorBiquadratic(list, 0, 1));
    QVERIFY(list.IsEmpty());

    // Called directly on a polynomial whose y-quadratic has a content, no factor is lost: 2y^2 - 2.
    const std::unique_ptr<MIntegerPolynomial> content = Make({2, 0, 0, 0, -2});
    QVERIFY(content->FactorBiquadratic(list, 0, 1));
    QCOMPARE(Factors(list), (QStringList{"2", "x-1", "x+1", "x^2+1"}));
    QCOMPARE(Text(*content), QStringLiteral("1"));
}

void TestMIntegerPolynomial::quadraticSearchShortcut_data()
{
    QTest::addColumn<QList<int>>("coefficients");
    QTest::addColumn<int>("allowMiddleTerm");
    // Without a factor of degree 2 modulo some small prime the search is skipped; it must give what the
    // search gives.
    QTest::newRow("cubic without roots modulo 2") << QList<int>{1, 0, -1, 1} << 1;
    QTest::newRow("negative cubic") << QList<int>{-1, 0, 1, -1} << 1;
    QTest::newRow("quartic irreducible modulo 2") << QList<int>{1, 0, 0, 1, 1} << 1;
    QTest::newRow("the same without middle terms") << QList<int>{1, 0, 0, 1, 1} << 0;
    QTest::newRow("quartic with content") << QList<int>{-4, -4, 4, -2, -6} << 1;
    QTest::newRow("quartic with a root modulo small primes") << QList<int>{2, 9, -2, -8, -5} << 1;
    QTest::newRow("degree 16") << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1} << 1;
    QTest::newRow("P(1) beyond the range") << QList<int>{1073741823, 1073741823, 0, 1} << 1;
    // With one, the search must run.
    QTest::newRow("(x^2 + x + 1)(x^2 + x + 2)") << QList<int>{1, 2, 4, 3, 2} << 1;
    QTest::newRow("(x^2 + x + 1)(x + 2)") << QList<int>{1, 3, 3, 2} << 1;
    QTest::newRow("(x - 1)(x + 2)(x^2 + 1)") << QList<int>{1, 1, -1, 1, -2} << 1;
    // Modulo 2 the factor x^2 + 1 is a double root; modulo 5 both factors are quadratics without a root.
    QTest::newRow("(x^2 + 1)(x^2 + x + 1)") << QList<int>{1, 1, 2, 1, 1} << 1;
    // Modulo 3 the factor 3x^2 + x + 1 loses its degree: the prime of the leading coefficient proves nothing.
    QTest::newRow("(3x^2 + x + 1)(x^3 - x + 1)") << QList<int>{3, 1, -2, 2, 0, 1} << 1;
}

void TestMIntegerPolynomial::quadraticSearchShortcut()
{
    QFETCH(QList<int>, coefficients);
    QFETCH(int, allowMiddleTerm);
    const std::unique_ptr<MIntegerPolynomial> p = Make(coefficients);
    // The search divides the polynomial in place, so each of the two runs needs a copy of its own.
    const std::unique_ptr<MIntegerPolynomial> q = Make(coefficients);
    CPtrList found;
    CPtrList searched;
    // The third argument false turns the shortcut off. The result, the factors with their order
    // and the rest must all be the same with it and without it.
    QCOMPARE(p->FindQuadraticFactors(found, allowMiddleTerm), q->FindQuadraticFactors(searched, allowMiddleTerm, false));
    QCOMPARE(Factors(found), Factors(searched));
    QCOMPARE(Text(*p), Text(*q));
}

void TestMIntegerPolynomial::hugeSearchEnds()
{
    // P(-1), P(0) and P(1) all equal 735134400 (1344 divisors): about 10^10 candidate triples,
    // which the search budget cuts short.
    MIntegerPolynomial p(1, 0, -1, 735134400);
    QElapsedTimer timer;
    timer.start();
    CPtrList list;
    // The search reports true here as well, so this result does not prove that every candidate was
    // tried.
    QVERIFY(p.FindQuadraticFactors(list, 1));
    Factors(list);
    QVERIFY(timer.elapsed() < 30000);
}

void TestMIntegerPolynomial::highDegreeFactoring()
{
    // x^1000 - 1 splits through x^500, x^250 and x^125 and ends in finite time.
    const MIntegerPolynomial p(Leafy("x^1000-1"), 2);
    QCOMPARE(p.GetDegree(), 1000);
    MIntegerPolynomial q(p);
    CPtrList list;
    // The coefficients are only 1 and -1, far below the bound of 10000, so the bound does not stop
    // the searches.
    QVERIFY(q.Factor(list, 10000, 1));
    const QStringList factors = Factors(list);
    QVERIFY(factors.contains(QStringLiteral("x-1")));
    QVERIFY(factors.contains(QStringLiteral("x+1")));
    // The factor x^500 + 1 stays whole although x^4 + 1 divides it, since 500 is 4 times the odd
    // number 125. Factors in the list are therefore not necessarily irreducible.
    QVERIFY(factors.contains(QStringLiteral("x^500+1")));
    // The rest is 1, so the complete polynomial has been moved into the list.
    QCOMPARE(Text(q), QStringLiteral("1"));
}

} // namespace MIntegerPolynomialTest

WS_TEST_GUILESS_MAIN(MIntegerPolynomialTest::TestMIntegerPolynomial)
#include "tst_MIntegerPolynomial.moc"
