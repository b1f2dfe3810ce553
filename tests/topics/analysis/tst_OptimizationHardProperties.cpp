// Seeded optimization questions of the most work and any level: see OptimizationProperties.h.
#include "TestMain.h"
#include "OptimizationProperties.h"

// Hands complexity 2 and then 3 to the shared optimization_properties::Run with a count of 50.
// Level 3 mixes the scenarios, so a failure there need not belong to the hardest ones of the row
// before.
class TestOptimizationHardProperties : public QObject
{
    Q_OBJECT

private slots:
    void propertiesHoldOverSeeds_data();
    void propertiesHoldOverSeeds();
};

void TestOptimizationHardProperties::propertiesHoldOverSeeds_data()
{
    QTest::addColumn<int>("complexity");
    QTest::newRow("most work") << 2;
    QTest::newRow("any") << 3;
}

void TestOptimizationHardProperties::propertiesHoldOverSeeds()
{
    QFETCH(int, complexity);
    optimization_properties::Run(complexity, 50);
}

WS_TEST_MAIN(TestOptimizationHardProperties)
#include "tst_OptimizationHardProperties.moc"
