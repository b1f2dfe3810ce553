// Tests of expanding logarithms by the laws of logarithms.
#include "TestMain.h"
#include "LeafForms.h"
#include "MExpression.h"

#include "CString.h"

#include <QtTest/QtTest>

namespace LogExpansionTest {

// Ln writes its result through its first argument; returning it instead lets builtForm nest
// logarithms in one expression.
MExpression LnOf(const MExpression& x)
{
    MExpression log;
    Ln(log, x);
    return log;
}

// Qt pairs expand with expand_data by name and runs it once for each row. Input and expected text
// both go through Leafy, so trees are compared, not strings.
class TestLogExpansion : public QObject
{
    Q_OBJECT

private slots:
    void expand_data();
    void expand();
    void builtForm();
    void states();
};

void TestLogExpansion::expand_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("ln(3x)") << "ln(3x)" << "ln(3)+ln(x)";
    QTest::newRow("ln(-x) stays") << "ln(-x)" << "ln(-x)";
    QTest::newRow("ln 5 stays") << "ln(5)" << "ln(5)";
    QTest::newRow("ln x stays") << "ln(x)" << "ln(x)";
    QTest::newRow("ln(x+1) stays") << "ln(x+1)" << "ln(x+1)";
    QTest::newRow("ln(x^2)") << "ln(x^2)" << "2*ln(x)";
    QTest::newRow("ln(x^-1)") << "ln(x^-1)" << "-1*ln(x)";
    QTest::newRow("ln(5x^2)") << "ln(5x^2)" << "ln(5)+2*ln(x)";
    QTest::newRow("ln(x^2 y^3)") << "ln(x^2*y^3)" << "2*ln(x)+3*ln(y)";
    // The number is split off as 3, so no ln(-3) appears.
    QTest::newRow("ln(-3x): the sign stays with x") << "ln(-3x)" << "ln(3)+ln(-x)";
    QTest::newRow("ln(-x^2) stays") << "ln(-x^2)" << "ln(-x^2)";
    QTest::newRow("ln(-xy) stays") << "ln(-x*y)" << "ln(-x*y)";
    QTest::newRow("ln(sqrt(x+1))") << "ln(sqrt(x+1))" << "ln(x+1)/2";
    // Only the exponent moves to the front. log(2,8) equals 3 but is left as it is.
    QTest::newRow("log2(8^x): the base stays") << "log(2,8^x)" << "x*log(2,8)";
    QTest::newRow("ln((x+1)(x-1))") << "ln((x+1)*(x-1))" << "ln(x+1)+ln(x-1)";
    QTest::newRow("ln((x+1)/(x-1))") << "ln((x+1)/(x-1))" << "ln(x+1)-ln(x-1)";
    QTest::newRow("ln((x+1)^3)") << "ln((x+1)^3)" << "3*ln(x+1)";
    QTest::newRow("nested in sin") << "sin(ln(x*y))" << "sin(ln(x)+ln(y))";
    // The square is outside the logarithm, so the power law does not apply here, unlike in
    // ln(x^2).
    QTest::newRow("ln x squared stays") << "ln(x)^2" << "ln(x)^2";
    QTest::newRow("no logarithm") << "x^2+1" << "x^2+1";
}

void TestLogExpansion::expand()
{
    QFETCH(QString, input);
    QFETCH(QString, expanded);
    MExpression e = Leafy(input.toUtf8().constData());
    QVERIFY(e.IsLegal());
    // The result is 1 in the rows that stay unchanged too, so it does not tell whether anything
    // was rewritten.
    QCOMPARE(e.ExpandLogarithms(), 1);
    QVERIFY2(e.IsIdentical(Leafy(expanded.toUtf8().constData())), e.ToText().GetString());
}

void TestLogExpansion::builtForm()
{
    // ln(x^2 (x + 1) / y): the quotient first, then each side.
    MExpression e = LnOf((Leafy("x^2") * Leafy("x+1")) / Leafy("y"));
    e.ExpandLogarithms();
    const MExpression want = (MExpression(2) * LnOf(Leafy("x")) + LnOf(Leafy("x+1"))) - LnOf(Leafy("y"));
    QVERIFY2(e.IsIdentical(want), e.ToText().GetString());
}

void TestLogExpansion::states()
{
    MExpression e = Leafy("x^2+sin(ln(3x))");
    e.SetSimplifyState(SimplifyStateStandard, false);
    e.ExpandLogarithms();
    // The rewritten logarithm makes its sine and the root dirty as well, while x^2 keeps its
    // state. A standard pass stops at a node already done, so a root left standard would hide the
    // change.
    QCOMPARE(e.GetState(), int32_t(SimplifyStateDirty));
    QCOMPARE(e.GetChild(0)->GetState(), int32_t(SimplifyStateStandard));
    QCOMPARE(e.GetChild(1)->GetState(), int32_t(SimplifyStateDirty));
    QCOMPARE(e.GetChild(1)->GetChild(0)->GetState(), int32_t(SimplifyStateDirty));

    MExpression unchanged = Leafy("ln(x+1)");
    unchanged.SetSimplifyState(SimplifyStateStandard, false);
    unchanged.ExpandLogarithms();
    QCOMPARE(unchanged.GetState(), int32_t(SimplifyStateStandard));
}

} // namespace LogExpansionTest

// The moc include below is needed because a class with Q_OBJECT is defined in this source file.
WS_TEST_GUILESS_MAIN(LogExpansionTest::TestLogExpansion)
#include "tst_LogExpansion.moc"
