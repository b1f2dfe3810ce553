// Tests of the integer-polynomial factor search, factor sign normalisation and the cubic splits.
#include "TestMain.h"
#include "CubicFactoring.h"
#include "MIntegerPolynomial.h"
#include "PolynomialText.h"
#include "MNumber.h"

#include "CPtrList.h"

#include <QtTest/QtTest>

#include <memory>
#include <vector>

// Runs the integer factor search, the sign step and the two cubic splits on polynomials with known
// answers. The _data slots fill tables that QtTest feeds row by row to the slot of the same name,
// where QFETCH reads each column by its name. Factors are compared as text, while the cubic splits
// are checked by multiplying the parts back. No slot relies on state left by another.
class TestCubicFactoring : public QObject
{
    Q_OBJECT

private slots:
    void factorSearch_data();
    void factorSearch();
    void signs();
    void integerCubic_data();
    void integerCubic();
    void generalCubic();
    void primeLeadingCoefficient();
};

void TestCubicFactoring::factorSearch_data()
{
    QTest::addColumn<QList<int>>("coefficients");
    QTest::addColumn<QStringList>("factors");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<bool>("found");
    QTest::newRow("2x^2 + 4x") << QList<int>{2, 4, 0} << QStringList{"2x"} << "x+2" << true;
    QTest::newRow("x^2 - 1: positive roots first") << QList<int>{1, 0, -1} << QStringList{"x-1"} << "x+1" << true;
    QTest::newRow("x^2 + 3x + 2: larger divisor first") << QList<int>{1, 3, 2} << QStringList{"x+2"} << "x+1" << true;
    QTest::newRow("4x^2 - 9") << QList<int>{4, 0, -9} << QStringList{"2x-3"} << "2x+3" << true;
    QTest::newRow("x^2 + 1") << QList<int>{1, 0, 1} << QStringList{} << "x^2+1" << false;
    QTest::newRow("(x - 1)^2 (x + 2)") << QList<int>{1, 0, -3, 2} << QStringList{"x-1", "x-1"} << "x+2" << true;
    QTest::newRow("2x^3 - 2: the content first") << QList<int>{2, 0, 0, -2} << QStringList{"2", "x-1"} << "x^2+x+1"
                                                  << true;
}

void TestCubicFactoring::factorSearch()
{
    QFETCH(QList<int>, coefficients);
    QFETCH(QStringList, factors);
    QFETCH(QString, rest);
    QFETCH(bool, found);
    std::unique_ptr<MIntegerPolynomial> p;
    // A row needs three or four coefficients, highest power first. Every count other than 3 is
    // read as a cubic, so a shorter list would be indexed past its end.
    if (coefficients.size() == 3)
        p.reset(new MIntegerPolynomial(coefficients[0], coefficients[1], coefficients[2]));
    else
        p.reset(new MIntegerPolynomial(coefficients[0], coefficients[1], coefficients[2], coefficients[3]));
    CPtrList list;
    // The content comes out before the search, into the same list, so it stands ahead of the
    // linear factors. For 2x^3 - 2 the list ends as 2, x-1 and p itself has shrunk to x^2+x+1.
    p->ExtractCommonFactor(list);
    QCOMPARE(p->FindLinearFactors(list), found);
    QCOMPARE(Factors(list), factors);
    QCOMPARE(Text(*p), rest);
}

void TestCubicFactoring::signs()
{
    CPtrList two;
    two.AddTail(new MIntegerPolynomial(-1, 2));
    two.AddTail(new MIntegerPolynomial(-3, -1));
    // Both leading coefficients are negative, so both factors flip: (-x+2)(-3x-1) equals
    // (x-2)(3x+1), since the two sign changes cancel.
    NormalizeFactorSigns(two, false);
    QCOMPARE(Factors(two), (QStringList{"x-2", "3x+1"}));

    CPtrList one;
    one.AddTail(new MIntegerPolynomial(-1, 2));
    one.AddTail(new MIntegerPolynomial(1, 5));
    // Flipping the single negative factor would change the sign of the product, so the list has to
    // stay as it is.
    NormalizeFactorSigns(one, false);
    QCOMPARE(Factors(one), (QStringList{"-x+2", "x+5"}));

    CPtrList ascending;
    ascending.AddTail(new MIntegerPolynomial(1, -2));
    ascending.AddTail(new MIntegerPolynomial(1, -5));
    NormalizeFactorSigns(ascending, true);
    QCOMPARE(Factors(ascending), (QStringList{"-x+2", "-x+5"}));
}

void TestCubicFactoring::integerCubic_data()
{
    QTest::addColumn<QList<int>>("cubic");
    QTest::addColumn<bool>("split");
    QTest::newRow("x^3 - 1") << QList<int>{1, 0, 0, -1} << true;
    QTest::newRow("2x^3 - 2") << QList<int>{2, 0, 0, -2} << true;
    // This is (x - 1)(x - 2)(x - 3), so false does not mean that the cubic has no rational root.
    QTest::newRow("three rational roots") << QList<int>{1, -6, 11, -6} << false;
    QTest::newRow("no rational root") << QList<int>{1, 0, 0, 2} << false;
    QTest::newRow("x^3 + x (d = 0)") << QList<int>{1, 0, 1, 0} << true;
    QTest::newRow("3x^3 - 6x^2 (x^2 content)") << QList<int>{3, -6, 0, 0} << true;
    QTest::newRow("5x^3: the root 0 three times") << QList<int>{5, 0, 0, 0} << false;
}

void TestCubicFactoring::integerCubic()
{
    QFETCH(QList<int>, cubic);
    QFETCH(bool, split);
    MNumber p;
    MNumber q;
    MNumber r;
    MNumber s;
    MNumber t;
    QCOMPARE(FactorIntegerCubic(MNumber(cubic[0]), MNumber(cubic[1]), MNumber(cubic[2]), MNumber(cubic[3]), p, q, r, s,
                                t),
             split);
    if (!split)
        return;
    // (p x + q)(r x^2 + s x + t) multiplied out gives the cubic back.
    const int a = p.ToInt(), b = q.ToInt(), c = r.ToInt(), d = s.ToInt(), e = t.ToInt();
    // For x^3 - 1 split as (x - 1)(x^2 + x + 1) this gives 1, 1 - 1 = 0, 1 - 1 = 0, -1. Only the
    // product is compared, so a common number may sit in either factor.
    QCOMPARE((QList<int>{a * c, a * d + b * c, a * e + b * d, b * e}), cubic);
}

void TestCubicFactoring::generalCubic()
{
    // 2t^3 + t^2 + t + 0.5 = (2t + 1)(t^2 + 0.5) is found through the factor pairs.
    MNumber o1, o2, o3, o4, o5;
    QVERIFY(FactorCubicCoefficients(MNumber(2), MNumber(1), MNumber(1), MNumber(0.5), o1, o2, o3, o4, o5));
    QCOMPARE(o1.GetValue() * o3.GetValue(), 2.0);
    QCOMPARE(o1.GetValue() * o4.GetValue() + o2.GetValue() * o3.GetValue(), 1.0);
    QCOMPARE(o1.GetValue() * o5.GetValue() + o2.GetValue() * o4.GetValue(), 1.0);
    QCOMPARE(o2.GetValue() * o5.GetValue(), 0.5);
    // Refused although d = 0 makes t a factor: the leading coefficient 0.5 is not an integer.
    QVERIFY(!FactorCubicCoefficients(MNumber(0.5), MNumber(1), MNumber(1), MNumber(0), o1, o2, o3, o4, o5));
    // Integers go to the integer split.
    QVERIFY(FactorCubicCoefficients(MNumber(1), MNumber(0), MNumber(0), MNumber(-1), o1, o2, o3, o4, o5));
    QCOMPARE(o2.ToInt(), -1);
}

void TestCubicFactoring::primeLeadingCoefficient()
{
    // The factor pairs of the prime 2^31 - 1 are stepped without scanning every number up to it.
    QElapsedTimer timer;
    timer.start();
    MNumber o1, o2, o3, o4, o5;
    // The coefficient 0.5 keeps this cubic away from the integer split, so the factor pairs of the
    // leading coefficient are really searched.
    QVERIFY(!FactorCubicCoefficients(MNumber(2147483647), MNumber(0.5), MNumber(1), MNumber(1), o1, o2, o3, o4, o5));
    QVERIFY(timer.elapsed() < 5000);
}

WS_TEST_GUILESS_MAIN(TestCubicFactoring)
#include "tst_CubicFactoring.moc"
