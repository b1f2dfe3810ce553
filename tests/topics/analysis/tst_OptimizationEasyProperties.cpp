// Seeded optimization questions of the two first levels: see OptimizationProperties.h.
#include "TestMain.h"
#include "OptimizationProperties.h"

// Hands complexity 0 and then 1 to the shared optimization_properties::Run with a count of 50. The
// rows carry nothing but the level, so a failing property is reported under the name of the level
// it broke on.
class TestOptimizationEasyProperties : public QObject
{
    Q_OBJECT

private slots:
    void propertiesHoldOverSeeds_data();
    void propertiesHoldOverSeeds();
};

void TestOptimizationEasyProperties::propertiesHoldOverSeeds_data()
{
    QTest::addColumn<int>("complexity");
    QTest::newRow("straightforward") << 0;
    QTest::newRow("more work") << 1;
}

void TestOptimizationEasyProperties::propertiesHoldOverSeeds()
{
    QFETCH(int, complexity);
    optimization_properties::Run(complexity, 50);
}

WS_TEST_MAIN(TestOptimizationEasyProperties)
#include "tst_OptimizationEasyProperties.moc"
