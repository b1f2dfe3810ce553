// Derivatives keep the angle unit of what they differentiate, so that their values are those of the unit.
#include "TestMain.h"
#include "MExpression.h"
#include "MSimplifyOptions.h"

#include <QtTest/QtTest>

#include <cmath>

namespace DerivativeUnitsTest {

// Nodes whose unit is not the given one, counted over the whole tree.
int NodesInOtherUnit(const MExpression& e, int32_t unit)
{
    // The root counts too, so a result of 0 means that the whole tree is in the given unit.
    int count = e.GetAngleUnit() == unit ? 0 : 1;
    for (int i = 0; i < e.GetChildCount(); ++i) {
        if (const MExpression* child = e.GetChild(i))
            count += NodesInOtherUnit(*child, unit);
    }
    return count;
}

// Differentiates each input in a given unit, then checks the unit of every node and the value at
// one point, both before and after simplifying.
class TestDerivativeUnits : public QObject
{
    Q_OBJECT

private slots:
    void derivativeKeepsUnit_data();
    void derivativeKeepsUnit();
};

void TestDerivativeUnits::derivativeKeepsUnit_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    const double x = 0.3;
    // Converts degrees to radians for the expected values only. At x = 0.3 the argument -5x + 4 is
    // 2.5 degrees, so the first degree row expects -5·cos(2.5·d), about -4.99524, with no further
    // factor d from the chain rule.
    const double d = M_PI / 180.0;
    QTest::newRow("sin(-5x+4) in radians") << "sin(-5x+4)" << int(AngleRadians) << x << -5.0 * std::cos(-5.0 * x + 4.0);
    QTest::newRow("cos(2x) in radians") << "cos(2x)" << int(AngleRadians) << x << -2.0 * std::sin(2.0 * x);
    QTest::newRow("tan(x) in radians") << "tan(x)" << int(AngleRadians) << x << 1.0 / std::pow(std::cos(x), 2);
    QTest::newRow("x*sin(x) in radians") << "x*sin(x)" << int(AngleRadians) << x << std::sin(x) + x * std::cos(x);
    QTest::newRow("sec(3x) in radians") << "sec(3x)" << int(AngleRadians) << x
                                        << 3.0 * std::tan(3.0 * x) / std::cos(3.0 * x);
    // The formulas are the radian ones in both units; in degrees the functions read their argument in degrees.
    QTest::newRow("sin(-5x+4) in degrees") << "sin(-5x+4)" << int(AngleDegrees) << x
                                           << -5.0 * std::cos((-5.0 * x + 4.0) * d);
    QTest::newRow("x*sin(x) in degrees") << "x*sin(x)" << int(AngleDegrees) << x
                                         << std::sin(x * d) + x * std::cos(x * d);
}

void TestDerivativeUnits::derivativeKeepsUnit()
{
    QFETCH(QString, input);
    QFETCH(int, unit);
    QFETCH(double, x);
    QFETCH(double, expected);
    MExpression e(input.toUtf8().constData());
    // The unit must be set before differentiating, because the nodes of the derivative take theirs
    // from the input.
    e.SetDisplayOption(unit);
    QCOMPARE(e.Differentiate('x', 0), 1);
    QCOMPARE(NodesInOtherUnit(e, unit), 0);

    double value = 0.0;
    QVERIFY(e.Evaluate(value, 'x', x));
    QVERIFY2(std::fabs(value - expected) < 1e-9, QByteArray::number(value, 'g', 15).constData());

    // Simplifying may replace nodes, so units and value are checked again. The expected number
    // stays the same, as a rewrite may change the form but not the value.
    e.Simplify(MSimplifyMode::Standard);
    QCOMPARE(NodesInOtherUnit(e, unit), 0);
    QVERIFY(e.Evaluate(value, 'x', x));
    QVERIFY2(std::fabs(value - expected) < 1e-9, QByteArray::number(value, 'g', 15).constData());
}

} // namespace DerivativeUnitsTest

WS_TEST_GUILESS_MAIN(DerivativeUnitsTest::TestDerivativeUnits)

#include "tst_DerivativeUnits.moc"
