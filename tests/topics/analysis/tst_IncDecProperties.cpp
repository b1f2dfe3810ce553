// Seeded questions of intervals of increase and decrease, each kind of function alone with every set of
// find items and notation in turn: the stated points, discontinuities and intervals hold numerically,
// nothing the scan finds is missing, and the choices hold exactly one right answer, none blank and
// no two alike.
#include "TestMain.h"
#include "IntervalProperties.h"

class TestIncDecProperties : public QObject
{
    Q_OBJECT

private slots:
    void propertiesHoldOverSeeds_data();
    void propertiesHoldOverSeeds();
};

void TestIncDecProperties::propertiesHoldOverSeeds_data()
{
    using I = MIntervalTopicGenerator;
    QTest::addColumn<int>("kind");
    QTest::newRow("quadratic") << int(I::QuadraticField);
    QTest::newRow("cubic") << int(I::CubicField);
    QTest::newRow("quartic") << int(I::QuarticField);
    QTest::newRow("quintic") << int(I::QuinticField);
    QTest::newRow("rational easy") << int(I::RationalEasyField);
    QTest::newRow("rational hard") << int(I::RationalHardField);
    QTest::newRow("rational exponent easy") << int(I::ExponentEasyField);
    QTest::newRow("rational exponent hard") << int(I::ExponentHardField);
    QTest::newRow("trigonometric") << int(I::TrigKindField);
}

void TestIncDecProperties::propertiesHoldOverSeeds()
{
    QFETCH(int, kind);
    IntervalProperties::Run<MDiffAppIncDecGenerator>(kind, 5, 5000u + 1000u * unsigned(kind), QTest::currentDataTag());
}

WS_TEST_MAIN(TestIncDecProperties)
#include "tst_IncDecProperties.moc"
