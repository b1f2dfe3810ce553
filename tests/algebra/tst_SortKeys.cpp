// Tests of the sort keys of expressions and of ordering the terms of a sum by them.
#include "TestMain.h"
#include "LeafForms.h"
#include "MExpression.h"

#include "CString.h"

#include <QtTest/QtTest>

// Checks the number by which the terms of a sum are ordered, and then the ordering itself. The
// first tests call ComputeSortKey on single expressions: keys runs the rows of keys_data, while
// failures and sumKeepsTheKey cover the calls that store no key. The sort tests call
// SortTermsByKey on whole sums and compare trees, where the larger key comes first. Each slot
// builds its own expressions, so the tests share no state.
class TestSortKeys : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void failures();
    void sumKeepsTheKey();
    void sort_data();
    void sort();
    void sortOnlySums();
};

// A key is in general the total degree of the term: powers add, a denominator subtracts and a root
// divides. So x^2*sqrt(x) gives 2 + 0.5 = 2.5, and 5/x^3 gives -3.
void TestSortKeys::keys_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("trigGrouping");
    QTest::addColumn<QChar>("keep");
    QTest::addColumn<double>("key");
    QTest::newRow("3x^2") << "3x^2" << 0 << QChar('0') << 2.0;
    QTest::newRow("-2x") << "-2x" << 0 << QChar('0') << 1.0;
    QTest::newRow("5") << "5" << 0 << QChar('0') << 0.0;
    QTest::newRow("e is not counted") << "e*x^2" << 0 << QChar('0') << 2.0;
    // Pi is a factor of 1 here, not a degree of 1: the key stays 2, where a counted letter would
    // make it 3.
    QTest::newRow("pi counts as 1") << "pi*x^2" << 0 << QChar('0') << 2.0;
    QTest::newRow("x^a") << "x^a" << 0 << QChar('0') << 100000000.0;
    QTest::newRow("x^(2b)") << "x^(2b)" << 0 << QChar('0') << 200000.0;
    QTest::newRow("x^c") << "x^c" << 0 << QChar('0') << 100.0;
    QTest::newRow("x^n: no value") << "x^n" << 0 << QChar('0') << 0.0;
    QTest::newRow("(x+1)^3") << "(x+1)^3" << 0 << QChar('0') << 3.0;
    QTest::newRow("x^(3/2)") << "(x+1)^(3/2)" << 0 << QChar('0') << 1.5;
    QTest::newRow("5/x^3") << "5/x^3" << 0 << QChar('0') << -3.0;
    QTest::newRow("1/x^(1/2)") << "1/x^(1/2)" << 0 << QChar('0') << -0.5;
    QTest::newRow("sqrt(x)") << "sqrt(x)" << 0 << QChar('0') << 0.5;
    QTest::newRow("cube root of x^2") << "root(3,x^2)" << 0 << QChar('0') << 2.0 / 3.0;
    QTest::newRow("root(3,(x+1)^2)") << "root(3,(x+1)^2)" << 0 << QChar('0') << 2.0 / 3.0;
    QTest::newRow("x^2 sqrt(x): parts add") << "x^2*sqrt(x)" << 0 << QChar('0') << 2.5;
    QTest::newRow("x^3/2") << "x^3/2" << 0 << QChar('0') << 3.0;
    // The last argument names the one letter whose degree counts, which leaves 3 here. With '0' no
    // letter is singled out, and a adds its own 1 to make 4 in the next row.
    QTest::newRow("a x^3 keeping x") << "a*x^3" << 0 << QChar('x') << 3.0;
    QTest::newRow("a x^3 keeping none") << "a*x^3" << 0 << QChar('0') << 4.0;
    // A trigonometric factor replaces the degree: x*cos(x) gives -99 with nothing added for the x.
    // Grouping also swaps sine and cosine: sine is higher with it (-98 against -99), cosine
    // without it (-92 against -93).
    QTest::newRow("cos, grouped") << "x*cos(x)" << 1 << QChar('0') << -99.0;
    QTest::newRow("sin, grouped") << "sin(x)" << 1 << QChar('0') << -98.0;
    QTest::newRow("sec x alone, grouped") << "sec(x)" << 1 << QChar('0') << -97.0;
    QTest::newRow("csc x cot x, grouped") << "csc(x)*cot(x)" << 1 << QChar('0') << -96.0;
    QTest::newRow("sec x tan x, grouped") << "sec(x)*tan(x)" << 1 << QChar('0') << -95.0;
    QTest::newRow("csc x, grouped") << "csc(x)" << 1 << QChar('0') << -94.0;
    QTest::newRow("sin x") << "sin(x)" << 0 << QChar('0') << -93.0;
    QTest::newRow("cos x") << "cos(x)" << 0 << QChar('0') << -92.0;
    QTest::newRow("sec x tan x: tangent first") << "sec(x)*tan(x)" << 0 << QChar('0') << -91.0;
    QTest::newRow("csc x cot x") << "csc(x)*cot(x)" << 0 << QChar('0') << -90.0;
    QTest::newRow("sec x alone") << "sec(x)" << 0 << QChar('0') << -89.0;
    QTest::newRow("cot x") << "cot(x)" << 0 << QChar('0') << -88.0;
}

void TestSortKeys::keys()
{
    QFETCH(QString, input);
    QFETCH(int, trigGrouping);
    QFETCH(QChar, keep);
    QFETCH(double, key);
    const MExpression e = Leafy(input.toUtf8().constData());
    QVERIFY(e.IsLegal());
    const MExpression before(e);
    double result = 0;
    QVERIFY(e.ComputeSortKey(result, trigGrouping, keep.toLatin1()));
    QCOMPARE(result, key);
    // The key is computed on a copy.
    QVERIFY(e.IsIdentical(before));
}

void TestSortKeys::failures()
{
    double key = 0;
    QVERIFY(!Leafy("x*ln(x)").ComputeSortKey(key, 0, '0'));
    QVERIFY(!Leafy("x^(x+1)").ComputeSortKey(key, 0, '0'));
    QVERIFY(!Leafy("x^(1/0)").ComputeSortKey(key, 0, '0'));
    QVERIFY(!Leafy("root(0,x)").ComputeSortKey(key, 0, '0'));
    // The logarithm in the numerator is enough to fail the whole quotient. A sum by itself does
    // not fail, as sumKeepsTheKey shows.
    QVERIFY(!Leafy("ln(x)/(x+1)").ComputeSortKey(key, 0, '0'));
}

void TestSortKeys::sumKeepsTheKey()
{
    // The 7 differs from the degree 2 of x^2+1 and from 0, so a write to key would show although
    // the call succeeds.
    double key = 7;
    QVERIFY(Leafy("x^2+1").ComputeSortKey(key, 0, '0'));
    QCOMPARE(key, 7.0);
}

void TestSortKeys::sort_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("sorted");
    QTest::newRow("3x^2 + 5 - 2x") << "3x^2+5-2x" << "3x^2-2x+5";
    // Both cubes have the key 3, so the order they were written in has to survive the sort.
    QTest::newRow("equal keys keep their order") << "x^3+2x^3+x" << "x^3+2x^3+x";
    QTest::newRow("a failed key comes first") << "x+x*ln(x)+x^2" << "x*ln(x)+x^2+x";
    QTest::newRow("negative powers last") << "5/x^3+x+1/x" << "x+1/x+5/x^3";
    QTest::newRow("parameters first") << "x^2+x^b+x^a" << "x^a+x^b+x^2";
    QTest::newRow("already sorted") << "x^2+x+1" << "x^2+x+1";
}

void TestSortKeys::sort()
{
    QFETCH(QString, input);
    QFETCH(QString, sorted);
    MExpression e = Leafy(input.toUtf8().constData());
    QVERIFY(e.SortTermsByKey());
    QVERIFY2(e.IsIdentical(Leafy(sorted.toUtf8().constData())), e.ToText().GetString());
}

// False means that the node is not a sum, not that nothing moved: a sum already in order still
// returns true in the rows above.
void TestSortKeys::sortOnlySums()
{
    MExpression product = Leafy("(x+1)*(x^2+1)");
    QVERIFY(!product.SortTermsByKey());
    QVERIFY(product.IsIdentical(Leafy("(x+1)*(x^2+1)")));
    MExpression single = Leafy("x^2");
    QVERIFY(!single.SortTermsByKey());
}

WS_TEST_GUILESS_MAIN(TestSortKeys)
#include "tst_SortKeys.moc"
