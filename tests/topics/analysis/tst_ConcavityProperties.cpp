// Seeded questions of intervals of concavity, each kind of function alone with every set of
// find items and notation in turn: the stated points, discontinuities and intervals hold numerically,
// nothing the scan finds is missing, and the choices hold exactly one right answer, none blank and
// no two alike.
#include "TestMain.h"
#include "IntervalProperties.h"

class TestConcavityProperties : public QObject
{
    Q_OBJECT

private slots:
    void propertiesHoldOverSeeds_data();
    void propertiesHoldOverSeeds();
};

void TestConcavityProperties::propertiesHoldOverSeeds_data()
{
    IntervalProperties::AddKindRows();
}

void TestConcavityProperties::propertiesHoldOverSeeds()
{
    QFETCH(int, kind);
    IntervalProperties::Run<MDiffAppConcavityGenerator>(kind, 5, 5000u + 1000u * unsigned(kind), QTest::currentDataTag());
}

WS_TEST_MAIN(TestConcavityProperties)
#include "tst_ConcavityProperties.moc"
