// Seeded motion questions "in general", per degree and each item alone and all together, the line and
// the given function turning with the seed: v and a by central differences of s, the direction changes,
// moving intervals, acceleration zeros and speed intervals by sign sampling of v, a and v·a, open or
// closed at 0 as v(0) and a say; one correct choice, none blank, no two alike.
#include "TestMain.h"
#include "MotionChecks.h"

class TestMotionLineGeneralProperties : public QObject
{
    Q_OBJECT

private slots:
    void propertiesHoldOverSeeds_data() { MotionChecks::AddRows({MotionChecks::G::InGeneral}); }
    void propertiesHoldOverSeeds()
    {
        QFETCH(int, degree);
        QFETCH(int, find);
        QFETCH(int, item);
        MotionChecks::Run(degree, find, item, 3);
    }
};

WS_TEST_MAIN(TestMotionLineGeneralProperties)
#include "tst_MotionLineGeneralProperties.moc"
