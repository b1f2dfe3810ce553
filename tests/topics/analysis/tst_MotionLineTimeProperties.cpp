// Seeded motion questions at a given time and over an interval, per degree and each item alone and all
// together, the line and the given function turning with the seed: every value checked against s by
// evaluation, central differences and quadrature; one correct choice, none blank, no two alike.
#include "TestMain.h"
#include "MotionChecks.h"

class TestMotionLineTimeProperties : public QObject
{
    Q_OBJECT

private slots:
    void propertiesHoldOverSeeds_data() { MotionChecks::AddRows({MotionChecks::G::AtTime, MotionChecks::G::OverInterval}); }
    void propertiesHoldOverSeeds()
    {
        QFETCH(int, degree);
        QFETCH(int, find);
        QFETCH(int, item);
        MotionChecks::Run(degree, find, item, 4);
    }
};

WS_TEST_MAIN(TestMotionLineTimeProperties)
#include "tst_MotionLineTimeProperties.moc"
