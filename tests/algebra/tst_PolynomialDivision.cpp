// Tests of the polynomial test, ordering by degree, polynomial long division and splitting a quotient
// over its numerator's terms.
#include "TestMain.h"
#include "StepCases.h"

#include "SimplificationSteps.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QStringList>

// Parses small expressions from text, applies one polynomial operation to them and compares the
// result with a written answer. Slots with a table take their rows from the slot of the same name
// ending in _data; the others build their cases inline. Sorting and splitting rewrite the
// expression they are called on, while division answers true or false and delivers through two
// holders passed by reference. The slots share no state, so they can run in any order.
class TestPolynomialDivision : public QObject
{
    Q_OBJECT

private slots:
    void isPolynomial_data();
    void isPolynomial();
    void constantDivisorsAndExponents();
    void sortTermsByDegree_data();
    void sortTermsByDegree();
    void divide_data();
    void divide();
    void refusedDivisionsLeaveTheHolders();
    void splitQuotientOverTerms();
    void divisionEndsOnHugeDegrees();
};

// What counts is whether the variable is reached: sqrt(2)*x + 1 is accepted and sqrt(x) is not,
// and likewise 3ix + 1 is accepted while sqrt(3ix) + 1 is not.
void TestPolynomialDivision::isPolynomial_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("polynomial");
    QTest::newRow("quadratic") << "xx + 1" << true;
    QTest::newRow("power node") << "(x+1)^2 - 3" << true;
    QTest::newRow("constant quotient") << "(x + 1)/4" << true;
    QTest::newRow("exponential") << "2^x" << false;
    QTest::newRow("square root") << "sqrt(x)" << false;
    QTest::newRow("reciprocal") << "1/x" << false;
    QTest::newRow("constant root") << "sqrt(2)*x + 1" << true;
    QTest::newRow("imaginary coefficient") << "3ix + 1" << true;
    QTest::newRow("imaginary under a root") << "sqrt(3ix) + 1" << false;
}

void TestPolynomialDivision::isPolynomial()
{
    QFETCH(QString, input);
    QFETCH(bool, polynomial);
    QCOMPARE(IsPolynomialExpression(MExpression(input.toUtf8().constData())), polynomial);
}

void TestPolynomialDivision::constantDivisorsAndExponents()
{
    // An illegal expression must be refused both as the whole input and as one term of an
    // otherwise good sum.
    MExpression illegal;
    illegal.Reset();
    QVERIFY(!IsPolynomialExpression(illegal));
    QVERIFY(!IsPolynomialExpression(Var('x') + illegal));
    QVERIFY(HasConstantDivisorsAndExponents(MExpression("(x/2)^3 + x/y^2")) == false);
    // A power is judged by its exponent here: (1/x)^3 is accepted with a variable divisor in its
    // base, x^n is refused.
    QVERIFY(HasConstantDivisorsAndExponents(MExpression("(1/x)^3")));
    QVERIFY(!HasConstantDivisorsAndExponents(MExpression("x^n")));
}

void TestPolynomialDivision::sortTermsByDegree_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("descending") << "3 + xx + 2x" << "xx + 2x + 3";
    // The sort swaps terms and is not stable: exchanging x with xx in x + y + xx gives xx + y + x,
    // so y ends before x although both have degree 1.
    QTest::newRow("equal degrees by exchange") << "x + y + xx" << "xx + y + x";
    QTest::newRow("already sorted") << "xxx + x" << "xxx + x";
}

void TestPolynomialDivision::sortTermsByDegree()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    MExpression e(input.toUtf8().constData());
    // The answer tells whether the node is a sum, not whether anything moved: the sorted row must
    // give true as well, and the product below gives false.
    QVERIFY(e.SortTermsByDegree());
    VERIFY_IDENTICAL(e, expected.toUtf8().constData());
    MExpression notSum("x*y");
    QVERIFY(!notSum.SortTermsByDegree());
}

void TestPolynomialDivision::divide_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("remainder");
    QTest::newRow("exact") << "xx + 3x + 2" << "x + 1" << "x + 2" << "0";
    // (x - 1)*(xx + x + 1) is xxx - 1, so 2 is left over to reach xxx + 1.
    QTest::newRow("with remainder") << "xxx + 1" << "x - 1" << "xx + x + 1" << "2";
    QTest::newRow("monomial divisor") << "xxx + x" << "x" << "xx + 1" << "0";
}

void TestPolynomialDivision::divide()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, quotient);
    QFETCH(QString, remainder);
    MExpression q;
    MExpression r;
    QVERIFY(PolynomialDivide(MExpression(dividend.toUtf8().constData()), MExpression(divisor.toUtf8().constData()),
                             q, r));
    VERIFY_EQUAL(q, quotient.toUtf8().constData());
    VERIFY_EQUAL(r, remainder.toUtf8().constData());
}

void TestPolynomialDivision::refusedDivisionsLeaveTheHolders()
{
    // In order: a dividend of lower degree than the divisor, a dividend that is no polynomial, a
    // divisor that is none, and a divisor in another variable. The first is refused too, not
    // answered with quotient 0.
    const QStringList cases[] = {{"x + 1", "xx + 1"}, {"sin(x) + 1", "x + 1"}, {"xx + 1", "1/x + 1"},
                                 {"xx + 1", "y + 1"}};
    for (const QStringList& c : cases) {
        // The holders start with values no division here would produce, so a partial write before
        // the refusal would show.
        MExpression q("7");
        MExpression r("8");
        QVERIFY2(!PolynomialDivide(MExpression(c[0].toUtf8().constData()), MExpression(c[1].toUtf8().constData()),
                                   q, r),
                 c.join(" by ").toUtf8().constData());
        VERIFY_IDENTICAL(q, "7");
        VERIFY_IDENTICAL(r, "8");
    }
}

void TestPolynomialDivision::splitQuotientOverTerms()
{
    MExpression e("(2x + 4)/2");
    QVERIFY(e.SplitQuotientOverTerms(nullptr));
    QCOMPARE(e.GetNodeType(), int(NodeSum));
    QCOMPARE(e.GetChildCount(), 2);
    VERIFY_EQUAL(e, "x + 2");
    // The second term 2.5/2 must come out as the single decimal 1.25, not as a quotient.
    MExpression decimal("(x + 2.5)/2");
    QVERIFY(decimal.SplitQuotientOverTerms(nullptr));
    VERIFY_IDENTICAL(*decimal.GetChild(1), "1.25");
    MExpression sumDenominator("(x + 1)/(x + 2)");
    QVERIFY(!sumDenominator.SplitQuotientOverTerms(nullptr));
    MExpression single("x/2");
    QVERIFY(!single.SplitQuotientOverTerms(nullptr));
}

// A typed degree must not drive the division loop: the step bound answers false at once.
void TestPolynomialDivision::divisionEndsOnHugeDegrees()
{
    QElapsedTimer timer;
    timer.start();
    MExpression q;
    MExpression r;
    // The full quotient by x - 1 would have 100000 terms, one for each degree from 99999 down to
    // 0.
    const MExpression dividend = Mono(1, 'x', 100000) + MExpression(1);
    QVERIFY(!PolynomialDivide(dividend, Var('x') + MExpression(-1), q, r));
    // Two terms of the top degree in the divisor never lower the remainder's degree.
    PolynomialDivide(MExpression("xx + yy"), MExpression("x + y"), q, r);
    // The second call's answer is ignored because only its return matters: taking x*(x + y) from
    // xx + yy leaves yy - x*y, again of degree 2.
    QVERIFY(timer.elapsed() < 60000);
}

WS_TEST_GUILESS_MAIN(TestPolynomialDivision)
#include "tst_PolynomialDivision.moc"
