// Tests of term powers, roots, rationalizing factors, extracted powers, derivatives, substitution, values.
#include "TestMain.h"
#include "NumberMetaTypes.h"
#include "ExpressionShape.h"

#include "MMathObject.h"
#include "MTerm.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace MTermPowersTest {

// c x^a y^b (pass 0 for an absent variable).
MTerm TermOf(int c, int a, int b = 0)
{
    // A zero exponent adds no factor, so TermOf(5, 0, 1) holds y alone and has no x^0 entry.
    MTerm t(c);
    if (a != 0)
        t.MultiplyBy(MTerm(MNumber(1), MVariableEntry('x', a)));
    if (b != 0)
        t.MultiplyBy(MTerm(MNumber(1), MVariableEntry('y', b)));
    // Normalizing here gives the tests a term in the normal state; differentiate() relies on it
    // when it expects a constant to stay normal.
    t.Normalize();
    return t;
}

// Gives the number an expression stands for at x and y, or NaN if it cannot be evaluated. A NaN
// makes a check such as fabs(a - b) < 1e-12 false, so a failed evaluation cannot pass as a match.
double ValueAt(const MExpression& e, double x, double y)
{
    // Substitute y first so that only x is left to evaluate.
    MExpression copy(e);
    copy.SubstituteVariable('y', MExpression(y), 0);
    double out = std::nan("");
    if (!copy.Evaluate(out, 'x', x))
        return std::nan("");
    return out;
}

// Code and exponent of each entry, in order.
using Powers = ExponentPairs;

// Most tests here are table driven: a row picks its operand by the index "which" from an array
// inside the test, so rows and array entries have to be kept in step. Results are compared by
// structure through Shape, by readable text, or by value where several forms would be right.
class TestMTermPowers : public QObject
{
    Q_OBJECT

private slots:
    void power_data();
    void power();
    void splitRoot_data();
    void splitRoot();
    void splitRootKeepsEveryVariable_data();
    void splitRootKeepsEveryVariable();
    void rootQueries();
    void rationalizingFactor_data();
    void rationalizingFactor();
    void extractPower_data();
    void extractPower();
    void isPowerOf_data();
    void isPowerOf();
    void differentiate_data();
    void differentiate();
    void wrongDerivativesAreRandom();
    void substitute_data();
    void substitute();
    void evaluate();
    void evaluateKeptPowers();
    void evaluateEntries_data();
    void evaluateEntries();
};

void TestMTermPowers::power_data()
{
    // Index into the terms array of power().
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("shape");
    // NaN marks a row without a numeric check, as for 3i squared.
    QTest::addColumn<double>("valueAt2");
    // The power is spread over the factors but not worked out: 2^2 * x^(3*2), which at x = 2 is 4
    // * 64 = 256.
    QTest::newRow("2x^3 squared") << 0 << "prod(pow(2,2),pow(x,prod(3,2)))" << 256.0;
    QTest::newRow("3i squared") << 1 << "prod(pow(3,2),pow(i,2))" << std::nan("");
    QTest::newRow("1") << 2 << "1" << 1.0;
}

void TestMTermPowers::power()
{
    QFETCH(int, which);
    QFETCH(QString, shape);
    QFETCH(double, valueAt2);
    const MTerm terms[] = {TermOf(2, 3), MTerm(MNumber(3, 1)), MTerm(1)};
    // The 7 has to be replaced in each row, also in the one for 1, where the result is the plain
    // number 1.
    MExpression out(7);
    terms[which].Power(out, MExpression(2));
    QCOMPARE(Shape(out), shape);
    if (!std::isnan(valueAt2))
        QCOMPARE(ValueAt(out, 2, 0), valueAt2);
}

void TestMTermPowers::splitRoot_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("absValues");
    // The two parts belong together: outside times the n-th root of inside stands for the root of
    // the whole term.
    QTest::addColumn<QString>("outside");
    QTest::addColumn<QString>("inside");
    // An odd root lets the sign out: 2 * -1 = -2, and nothing but 1 stays under the root.
    QTest::newRow("cube root of -8") << 0 << 3 << true << "prod(2,-1)" << "1";
    // An even root keeps the sign inside: 16 = 2^4 leaves as 2, and -1 remains.
    QTest::newRow("fourth root of -16") << 1 << 4 << true << "2" << "prod(1,-1)";
    // The bars are needed because the square root of x^2 is 3, not -3, at x = -3.
    QTest::newRow("square root of x^2") << 2 << 2 << true << "prod(1,abs(x))" << "1";
    QTest::newRow("square root of x^2 without bars") << 2 << 2 << false << "prod(1,x)" << "1";
    // With x left inside, the sign stays inside too: 2i x^2 sqrt(2x) would be wrong wherever x < 0.
    QTest::newRow("square root of -8x^5") << 3 << 2 << true << "prod(2,xx)" << "prod(2,-1,x)";
    // No variable is left inside here, so the sign can leave as i: the root of -4x^2 is 2i|x|.
    QTest::newRow("square root of -4x^2") << 5 << 2 << true << "prod(2,i,abs(x))" << "1";
    // x^3 splits into x^2 * x: one |x| goes out with the 3, and one x stays.
    QTest::newRow("square root of 9x^3") << 4 << 2 << true << "prod(3,abs(x))" << "prod(1,x)";
}

void TestMTermPowers::splitRoot()
{
    QFETCH(int, which);
    QFETCH(int, n);
    QFETCH(bool, absValues);
    QFETCH(QString, outside);
    QFETCH(QString, inside);
    const MTerm terms[] = {MTerm(-8), MTerm(-16), TermOf(1, 2), TermOf(-8, 5), TermOf(9, 3), TermOf(-4, 2)};
    MSimplifyOptions options;
    options.absForEvenRoots = absValues ? 1 : 0;
    MExpression out;
    MExpression in;
    // The options are passed just for the row without bars. The other rows pass null, so they also
    // pin down that null options mean bars for even roots.
    terms[which].SplitRoot(n, out, in, absValues ? nullptr : &options);
    QCOMPARE(Shape(out), outside);
    QCOMPARE(Shape(in), inside);
}

// The columns are the coefficient c, the exponents a of x and b of y, and the root n. Each row has
// a negative exponent of x, where a split by division with remainder can easily lose or misplace a
// power.
void TestMTermPowers::splitRootKeepsEveryVariable_data()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("n");
    QTest::newRow("sqrt(x^-3 y^5)") << 1 << -3 << 5 << 2;
    QTest::newRow("cbrt(8 x^-4)") << 8 << -4 << 0 << 3;
    QTest::newRow("sqrt(x^-1)") << 1 << -1 << 0 << 2;
    QTest::newRow("sqrt(12 x^-2 y^3)") << 12 << -2 << 3 << 2;
}

// Multiplies the outside part by the root of the inside part and compares the number with the root
// taken directly. This accepts any correct way of sharing the powers between the two parts, while
// a variable lost from both changes the value. For 12 x^-2 y^3 the number under the root is 10.29,
// so about 3.208 is expected.
void TestMTermPowers::splitRootKeepsEveryVariable()
{
    QFETCH(int, c);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, n);
    const MTerm term = TermOf(c, a, b);
    MExpression out;
    MExpression in;
    term.SplitRoot(n, out, in, nullptr);
    MExpression root;
    Root(root, MExpression(n), in);
    const MExpression rebuilt = out * root;
    // Both values are positive, because std::pow gives NaN for a negative base with a fractional
    // exponent. Neither is 1, since a lost power of 1 would go unnoticed.
    const double x = 2.5;
    const double y = 1.75;
    const double expected = std::pow(c * std::pow(x, a) * std::pow(y, b), 1.0 / n);
    QVERIFY2(std::fabs(ValueAt(rebuilt, x, y) - expected) < 1e-12, qPrintable(Shape(out) + " / " + Shape(in)));
}

void TestMTermPowers::rootQueries()
{
    // 12 = 2^2 * 3 holds a square, while 10 = 2 * 5 does not. In the same way x^3 holds x^2, and x
    // alone has nothing to take out.
    QVERIFY(MTerm(12).CanSimplifyRoot(2));
    QVERIFY(!MTerm(10).CanSimplifyRoot(2));
    QVERIFY(TermOf(1, 3).CanSimplifyRoot(2));
    QVERIFY(!TermOf(1, 1).CanSimplifyRoot(2));

    // A term counts as non-negative here when its sign holds for each real x: 4x^2 does, -x^2 does
    // not, 3x changes sign with x, and 2i is not real at all.
    MTerm even = TermOf(4, 2);
    QVERIFY(even.IsNonNegative());
    MTerm negative = TermOf(-1, 2);
    QVERIFY(!negative.IsNonNegative());
    MTerm odd = TermOf(3, 1);
    QVERIFY(!odd.IsNonNegative());
    MTerm imaginary(MNumber(2, 1));
    QVERIFY(!imaginary.IsNonNegative());

    MTerm out(5);
    // The coefficient plays no part: 3 is no square, yet the call succeeds and gives x^2 y,
    // without the 3.
    QVERIFY(TermOf(3, 4, 2).RootOfVariables(2, out));
    QVERIFY(out.IsEqual(TermOf(1, 2, 1)));
    // x^3 has no square root with whole exponents, so the call is refused and the 5 has to
    // survive.
    MTerm untouched(5);
    QVERIFY(!TermOf(1, 3).RootOfVariables(2, untouched));
    QVERIFY(untouched.EqualsInteger(5));
}

void TestMTermPowers::rationalizingFactor_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("factor");
    // The whole term comes back as the factor; it is not cut down to the 3x that would already
    // make 12x a square.
    QTest::newRow("12x") << 0 << 2 << "12x";
    QTest::newRow("3x^2") << 1 << 2 << "3xx";
    // A decimal coefficient gives a factor that is itself still a root, unlike the integer rows;
    // the row for 2i does the same.
    QTest::newRow("0.5") << 2 << 2 << "root(2,pow(0.500000,1))";
    QTest::newRow("8 under a cube root") << 3 << 3 << "8";
    QTest::newRow("2i") << 4 << 2 << "root(2,pow(2i,1))";
    // 2147483647 is prime and the largest 32-bit int. A factor search that tests d * d <= n in int
    // would reach 46341 * 46341 = 2147488281, which no longer fits.
    QTest::newRow("a large prime") << 5 << 2 << "2147483647";
}

void TestMTermPowers::rationalizingFactor()
{
    QFETCH(int, which);
    QFETCH(int, n);
    QFETCH(QString, factor);
    const MTerm terms[] = {TermOf(12, 1), TermOf(3, 2), MTerm(MNumber(0.5)), MTerm(8), MTerm(MNumber(2, 1)),
                           MTerm(2147483647)};
    MExpression out;
    terms[which].RationalizingFactor(out, n);
    QCOMPARE(Shape(out), factor);
}

void TestMTermPowers::extractPower_data()
{
    QTest::addColumn<int>("which");
    // The number of times the second term divides the first, as returned by the call; "left" is
    // what remains of the first term afterwards.
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("left");
    QTest::newRow("8x^3 by 2x") << 0 << 3 << "1";
    // (2x^2)^2 = 4x^4 goes into 12x^4 and leaves 3.
    QTest::newRow("12x^4 by 2x^2") << 1 << 2 << "3";
    QTest::newRow("8 by 2") << 2 << 3 << "1";
    // x would divide once, but 4 does not divide 6, so nothing is taken and the term stays whole.
    QTest::newRow("6x by 4x") << 3 << 0 << "6x";
    QTest::newRow("5 by x") << 4 << 0 << "5";
    // The exponent 5 holds 2 twice, and the remainder 1 stays as x.
    QTest::newRow("x^5 by x^2") << 5 << 2 << "x";
    QTest::newRow("decimal 0.25 by 0.5") << 6 << 2 << "1";
    QTest::newRow("real by imaginary: (2i)^4 = 16") << 7 << 4 << "1";
    QTest::newRow("imaginary by imaginary") << 8 << 1 << "1";
    // 8 is 2^3 in size, but (2i)^3 is -8i, so three factors would not give a real 8. At the
    // lowered count 0 the term is left as it was.
    QTest::newRow("real 8 by imaginary 2i: 3 is lowered to 0") << 9 << 0 << "8";
}

void TestMTermPowers::extractPower()
{
    QFETCH(int, which);
    QFETCH(int, k);
    QFETCH(QString, left);
    const MTerm pairs[][2] = {{TermOf(8, 3), TermOf(2, 1)},
                              {TermOf(12, 4), TermOf(2, 2)},
                              {MTerm(8), MTerm(2)},
                              {TermOf(6, 1), TermOf(4, 1)},
                              {MTerm(5), TermOf(1, 1)},
                              {TermOf(1, 5), TermOf(1, 2)},
                              {MTerm(MNumber(0.25)), MTerm(MNumber(0.5))},
                              {MTerm(16), MTerm(MNumber(2, 1))},
                              {MTerm(MNumber(2, 1)), MTerm(MNumber(2, 1))},
                              {MTerm(8), MTerm(MNumber(2, 1))}};
    // ExtractPower changes its first argument in place, so it works on a copy and the array stays
    // const.
    MTerm t = pairs[which][0];
    QCOMPARE(ExtractPower(t, pairs[which][1]), k);
    // The text is read after normalizing, so the check does not depend on the state the extraction
    // leaves behind.
    t.Normalize();
    QCOMPARE(QString::fromUtf8(t.ToText().GetString()), left);
}

void TestMTermPowers::isPowerOf_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("power");
    QTest::addColumn<QString>("k");
    // The exponents give 6 / 2 = 3, and the coefficients agree with it: 2^3 = 8.
    QTest::newRow("8x^6 of 2x^2") << 0 << true << "3";
    // The ratio need not be whole: 6 / 4 comes back reduced, as the quotient 3 over 2.
    QTest::newRow("x^6 of x^4") << 1 << true << "quot(3,2)";
    // Plain numbers are refused although 2^3 = 8; these two terms have no variable to give the
    // exponent.
    QTest::newRow("8 of 2") << 2 << false << "";
    // Refused although (-3x)^2 is 9x^2, so a false result does not prove that no such power
    // exists.
    QTest::newRow("9x^2 of -3x") << 3 << false << "";
    QTest::newRow("x^2 y^4 of x y^2") << 4 << true << "2";
    // x asks for 2 and y for 3, and one exponent has to serve both.
    QTest::newRow("x^2 y^3 of x y") << 5 << false << "";
}

void TestMTermPowers::isPowerOf()
{
    QFETCH(int, which);
    QFETCH(bool, power);
    QFETCH(QString, k);
    const MTerm pairs[][2] = {{TermOf(8, 6), TermOf(2, 2)}, {TermOf(1, 6), TermOf(1, 4)}, {MTerm(8), MTerm(2)},
                              {TermOf(9, 2), TermOf(-3, 1)}, {TermOf(1, 2, 4), TermOf(1, 1, 2)},
                              {TermOf(1, 2, 3), TermOf(1, 1, 1)}};
    // A refused call has to leave this -5 in place.
    MExpression out(-5);
    QCOMPARE(pairs[which][0].IsPowerOf(pairs[which][1], out), power);
    if (power)
        QCOMPARE(Shape(out), k);
    else
        QVERIFY(out.EqualsInteger(-5));
}

void TestMTermPowers::differentiate_data()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("exponent");
    // 0 asks for the true derivative. The 300 numbers ask for a chosen wrong one, and the rows
    // below fix what each of them does to 5x^3, whose derivative is 15x^2.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("derivative");
    QTest::newRow("5x^3") << 5 << 3 << 0 << "15xx";
    QTest::newRow("5") << 5 << 0 << 0 << "0";
    QTest::newRow("7x") << 7 << 1 << 0 << "7";
    // The coefficient is right, 5 * 3 = 15, but the exponent stays at 3.
    QTest::newRow("5x^3, 301") << 5 << 3 << 301 << "15xxx";
    // The exponent drops by 2 instead of 1, which gives 15x.
    QTest::newRow("5x^3, 302") << 5 << 3 << 302 << "15x";
    // The exponent drops as it should, but the 3 is not multiplied in.
    QTest::newRow("5x^3, 303") << 5 << 3 << 303 << "5xx";
    // The coefficient is multiplied by the lowered exponent: 5 * 2 = 10.
    QTest::newRow("5x^3, 304") << 5 << 3 << 304 << "10xx";
    QTest::newRow("2x^-1") << 2 << -1 << 0 << "-2x^-2";
}

void TestMTermPowers::differentiate()
{
    QFETCH(int, c);
    QFETCH(int, exponent);
    QFETCH(int, variant);
    QFETCH(QString, derivative);
    MTerm t = TermOf(c, exponent);
    t.Differentiate('x', variant);
    // With x present the term comes back dirty and has to be normalized before its text is read. A
    // constant becomes 0 and keeps its normal state.
    if (exponent != 0)
        QCOMPARE(t.GetState(), int(TermStateDirty));
    else
        QCOMPARE(t.GetState(), int(TermStateNormal));
    t.Normalize();
    // Expected text with a caret is not compared as text. The term to match is fixed at -2x^-2,
    // which fits the row for 2x^-1, so a new row with a caret needs its own term here.
    if (derivative.contains('^')) {
        QVERIFY(t.IsEqual(TermOf(-2, -2)));
        return;
    }
    QCOMPARE(QString::fromUtf8(t.ToText().GetString()), derivative);
}

void TestMTermPowers::wrongDerivativesAreRandom()
{
    // A fixed seed makes the values drawn from std::rand repeat from run to run.
    std::srand(7);
    for (int i = 0; i < 50; ++i) {
        MTerm constant(5);
        constant.Differentiate('x', 350);
        int value = 0;
        QVERIFY(constant.GetIntegerValue(value));
        // Zero is excluded because it is the true derivative of a constant, and this variant has
        // to give a wrong one.
        QVERIFY(value != 0 && value >= -10 && value <= 10);
        MTerm variable = TermOf(5, 3);
        variable.Differentiate('x', 399);
        // Here the coefficient is drawn at random and the exponent stays at 3, where the true
        // derivative would have 2.
        QCOMPARE(variable.GetExponent('x'), 3);
        const int coefficient = variable.GetCoefficient().ToInt();
        QVERIFY(coefficient != 0 && coefficient >= -10 && coefficient <= 10);
    }
}

void TestMTermPowers::substitute_data()
{
    QTest::addColumn<int>("which");
    // When set, an x that stands alone is replaced by the bare expression; otherwise the
    // coefficient 1 stays on as a factor.
    QTest::addColumn<int>("bare");
    QTest::addColumn<QString>("shape");
    // The replacement is put in as one unit under the power: 3 * (y+1)^2, not expanded.
    QTest::newRow("3x^2") << 0 << 0 << "prod(3,pow(sum(y,1),2))";
    QTest::newRow("x bare") << 1 << 1 << "sum(y,1)";
    QTest::newRow("x not bare") << 1 << 0 << "prod(1,sum(y,1))";
    QTest::newRow("2x^-1") << 2 << 0 << "prod(2,pow(sum(y,1),-1))";
    // A term without the letter comes out as it is, even when bare is set.
    QTest::newRow("no x") << 3 << 1 << "5y";
}

void TestMTermPowers::substitute()
{
    QFETCH(int, which);
    QFETCH(int, bare);
    QFETCH(QString, shape);
    const MTerm terms[] = {TermOf(3, 2), TermOf(1, 1), TermOf(2, -1), TermOf(5, 0, 1)};
    MExpression out;
    terms[which].Substitute(out, 'x', Var('y') + MExpression(1), bare);
    QCOMPARE(Shape(out), shape);

    // The letter i stands for the imaginary unit of the coefficient.
    MTerm imaginary(MNumber(3, 1));
    // out still holds the result of the row above, so this also shows that Substitute replaces the
    // old content.
    imaginary.Substitute(out, 'i', Var('z'), 0);
    QCOMPARE(Shape(out), QStringLiteral("prod(3,z)"));
}

void TestMTermPowers::evaluate()
{
    double out = 0;
    MTerm term = TermOf(2, 2);
    // With pi as a further factor the value at x = 3 is 2 * 9 * pi = 18 pi.
    term.MultiplyBy(MTerm(SymbolPi, 1, 1));
    QVERIFY(term.Evaluate(out, 'x', 3));
    QVERIFY(std::fabs(out - 18 * M_PI) < 1e-12);
    // Refused evaluations must not write to out, so the 42 has to be there afterwards.
    out = 42;
    // The value is given for x, so y has none and the term is refused.
    QVERIFY(!TermOf(2, 0, 1).Evaluate(out, 'x', 3));
    QCOMPARE(out, 42.0);
    // Letter 0 means that no variable has a value. An x is then refused, but constants such as 3e
    // below still evaluate.
    QVERIFY(!TermOf(2, 1).Evaluate(out, 0, 3));
    QVERIFY(!MTerm(MNumber(2, 1)).Evaluate(out, 0, 0));
    MTerm threeE(3);
    threeE.MultiplyBy(MTerm::E);
    QVERIFY(threeE.Evaluate(out, 0, 0));
    QVERIFY(std::fabs(out - 3 * M_E) < 1e-12);
    QVERIFY(TermOf(4, 0).Evaluate(out, 'x', 9));
    QCOMPARE(out, 4.0);
}

// Powers of the letter are kept for the last value: each must be the very double std::pow gives, whatever
// came before (a new value, the same value again, -0 after 0, exponents past the kept range).
void TestMTermPowers::evaluateKeptPowers()
{
    // 0.0 and -0.0 compare equal, yet their odd negative powers differ: std::pow(0.0, -1) is
    // +infinity and std::pow(-0.0, -1) is -infinity. Powers kept for 0 must therefore not be
    // reused for -0.
    const double values[] = {0.3712, 0.3712, -1.3755, 0.3712, 0.0, -0.0, 2.2917, -2.2917};
    // 13 and 2 come again at the end, to read powers that were asked for before the large
    // exponents.
    const int exponents[] = {1, 2, 13, -1, -7, 32, 33, -31, -32, 40, -40, 13, 2};
    for (const double x : values) {
        for (const int k : exponents) {
            double out = 0;
            // The term is a new temporary for each exponent, so powers kept between calls cannot
            // live in the term itself.
            QVERIFY(TermOf(1, k).Evaluate(out, 'x', x));
            const double expected = std::pow(x, k);
            // The bits are compared, because == would take -0 for 0.
            uint64_t a = 0;
            uint64_t b = 0;
            std::memcpy(&a, &out, sizeof a);
            std::memcpy(&b, &expected, sizeof b);
            QVERIFY2(a == b, qPrintable(QStringLiteral("x = %1, k = %2").arg(x).arg(k)));
        }
    }
}

// Values read in one pass over the entries: e, pi and the letter without a subscript, any other entry refused.
void TestMTermPowers::evaluateEntries_data()
{
    QTest::addColumn<Powers>("powers");
    // Index of the entry that gets a subscript, or -1 for none.
    QTest::addColumn<int>("subscripted");
    QTest::addColumn<bool>("normalised");
    QTest::addColumn<int>("letter");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    // Each row has coefficient 2 and is evaluated at 3, so x^2 gives 9 and the value is 2 * e * pi
    // * 9.
    const double x9piE = 2 * std::pow(M_E, 1) * std::pow(M_PI, 1) * std::pow(3.0, 2);
    const Powers xPiE{{'x', 2}, {SymbolPi, 1}, {VariableE, 1}};
    QTest::newRow("x^2 pi e") << xPiE << -1 << true << int('x') << true << x9piE;
    QTest::newRow("x^2 pi e, not normalised") << xPiE << -1 << false << int('x') << true << x9piE;
    // The repeated x entries have to multiply up to 3 * 1/3 = 1, and y^0 counts as 1 although y
    // has no value. That leaves the coefficient 2.
    QTest::newRow("x x^-1 y^0, not normalised")
        << Powers{{'x', 1}, {'x', -1}, {'y', 0}} << -1 << false << int('x') << true << 2.0;
    QTest::newRow("x with a subscript") << Powers{{'x', 1}} << 0 << true << int('x') << false << 0.0;
    QTest::newRow("e with a subscript") << Powers{{VariableE, 1}} << 0 << true << int('x') << false << 0.0;
    // The subscript sits on the second entry, so the refusal comes after x has been accepted, and
    // out must still be unchanged.
    QTest::newRow("pi with a subscript after x")
        << Powers{{'x', 1}, {SymbolPi, 1}} << 1 << true << int('x') << false << 0.0;
    QTest::newRow("another letter") << Powers{{'y', 1}} << -1 << true << int('x') << false << 0.0;
    QTest::newRow("pi^2 alone") << Powers{{SymbolPi, 2}} << -1 << true << int('x') << true << 2 * std::pow(M_PI, 2);
    QTest::newRow("no letter") << Powers{{'x', 1}} << -1 << true << 0 << false << 0.0;
    // The code for e is read as the constant even when it is also the letter being given a value:
    // 2e^2, not 2 * 3^2.
    QTest::newRow("letter e is the constant")
        << Powers{{VariableE, 2}} << -1 << true << int(VariableE) << true << 2 * std::pow(M_E, 2);
    QTest::newRow("pi^-1 x^-1")
        << Powers{{SymbolPi, -1}, {'x', -1}} << -1 << true << int('x') << true
        << 2 * std::pow(M_PI, -1) * std::pow(3.0, -1);
}

void TestMTermPowers::evaluateEntries()
{
    QFETCH(Powers, powers);
    QFETCH(int, subscripted);
    QFETCH(bool, normalised);
    QFETCH(int, letter);
    QFETCH(bool, ok);
    QFETCH(double, value);
    MVariableList list;
    for (int i = 0; i < powers.size(); ++i) {
        // Nothing here deletes the subscript; it belongs to the entry it is handed to.
        MMathObject* subscript = i == subscripted ? new MMathObject(MExpression("k")) : nullptr;
        list.Append(MVariableEntry(uint8_t(powers[i].first), powers[i].second, subscript));
    }
    MTerm term(2);
    term.SetVariables(list);
    if (normalised)
        term.Normalize();
    // Makes sure the row tests the state it names: a list set directly leaves the term not normal
    // until Normalize runs.
    QCOMPARE(term.GetState() == TermStateNormal, normalised);
    double out = 42;
    QCOMPARE(term.Evaluate(out, char(letter), 3), ok);
    // The tolerance is relative to the value. None of the accepted rows expects 0, for which it
    // would shrink to nothing.
    if (ok)
        QVERIFY(std::fabs(out - value) <= 1e-12 * std::fabs(value));
    else
        QCOMPARE(out, 42.0);
}

} // namespace MTermPowersTest

WS_TEST_GUILESS_MAIN(MTermPowersTest::TestMTermPowers)
#include "tst_MTermPowers.moc"
