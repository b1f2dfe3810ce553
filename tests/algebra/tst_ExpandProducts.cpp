// Multiplying out products of sums: every pair of sum factors, inner products first, like terms collected,
// the value kept, no product of sums left behind, and a product too large to hold left as it stands.
#include "TestMain.h"

#include "MExpression.h"

#include <QtTest/QtTest>

#include <cmath>

namespace expand_products_test {

// A product node with a sum among its factors, anywhere in the tree.
bool HasProductOfSums(const MExpression& e)
{
    int sums = 0;
    for (int i = 0; i < e.GetChildCount(); ++i) {
        const MExpression* c = e.GetChild(i);
        if (!c)
            continue;
        if (HasProductOfSums(*c))
            return true;
        sums += c->GetNodeType() == NodeSum;
    }
    return e.GetNodeType() == NodeProduct && sums >= 2;
}

bool NestedSum(const MExpression& e)
{
    for (int i = 0; i < e.GetChildCount(); ++i) {
        const MExpression* c = e.GetChild(i);
        if (c && ((e.GetNodeType() == NodeSum && c->GetNodeType() == NodeSum) || NestedSum(*c)))
            return true;
    }
    return false;
}

class TestExpandProducts : public QObject
{
    Q_OBJECT

private slots:
    void multipliesOut_data();
    void multipliesOut();
    void leavesTooLargeProducts();
    void illegalStaysIllegal();
};

void TestExpandProducts::multipliesOut_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("terms");  // terms of the top sum afterwards; 0: not a sum
    QTest::newRow("two binomials") << QByteArray("(x+1)*(x-2)") << 3;
    QTest::newRow("three binomials") << QByteArray("(x+1)*(x+2)*(x+3)") << 4;
    QTest::newRow("with a plain factor") << QByteArray("3*x*(x+1)*(x^2-1)") << 0;
    QTest::newRow("like terms collected") << QByteArray("(x^2+1)*(x^4-x^2+1)") << 2;
    QTest::newRow("one sum is left") << QByteArray("2*(x+1)") << 0;
    QTest::newRow("inside a quotient") << QByteArray("((x+1)*(x-1))/(x+3)") << 0;
    QTest::newRow("inside a root") << QByteArray("sqrt((x+1)*(2*x+3))*(x+4)*(x-4)") << 0;
    QTest::newRow("no product") << QByteArray("x^2+1") << 2;
}

void TestExpandProducts::multipliesOut()
{
    QFETCH(QByteArray, text);
    QFETCH(int, terms);
    const MExpression before(text.constData());
    MExpression after(before);
    after.ExpandProducts(MSimplifyMode::Standard);
    QVERIFY2(after.IsValid(), text.constData());
    QVERIFY2(!HasProductOfSums(after), qPrintable(after.ToText().ToQString()));
    QVERIFY2(!NestedSum(after), qPrintable(after.ToText().ToQString()));
    if (terms > 0) {
        QCOMPARE(after.GetNodeType(), int32_t(NodeSum));
        QCOMPARE(after.GetChildCount(), terms);
    }
    for (double x : {0.3, 1.7, 2.9}) {
        double a = 0, b = 0;
        QVERIFY(before.Evaluate(a, 'x', x));
        QVERIFY(after.Evaluate(b, 'x', x));
        QVERIFY2(std::fabs(a - b) <= 1e-9 * std::fmax(1.0, std::fabs(a)), qPrintable(after.ToText().ToQString()));
    }
}

void TestExpandProducts::leavesTooLargeProducts()
{
    // Two sums of 150 terms each make 22500 partial products, more than a tree may hold.
    QByteArray a = "x", b = "y";
    for (int k = 1; k < 150; ++k) {
        a += "+x^" + QByteArray::number(k + 1);
        b += "+y^" + QByteArray::number(k + 1);
    }
    MExpression e(("(" + a + ")*(" + b + ")").constData());
    QVERIFY(e.IsValid());
    const MExpression before(e);
    e.ExpandProducts(MSimplifyMode::Standard);
    QCOMPARE(e.GetNodeType(), int32_t(NodeProduct));
    QVERIFY(e.IsIdentical(before));
}

void TestExpandProducts::illegalStaysIllegal()
{
    MExpression e(NodeIllegal, nullptr, nullptr);
    e.ExpandProducts(MSimplifyMode::Standard);
    QVERIFY(!e.IsLegal());
}

} // namespace expand_products_test

WS_TEST_GUILESS_MAIN(expand_products_test::TestExpandProducts)
#include "tst_ExpandProducts.moc"
