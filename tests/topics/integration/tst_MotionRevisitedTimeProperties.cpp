// Seeded questions of motion along a line revisited at a given time, per degree, given function and
// each quantity alone and all together, the format and the graphs turning with the seed: the given
// function and the initial values against s by central differences, every value at the time by
// evaluation; one correct choice, none blank, no two alike.
#include "TestMain.h"
#include "MotionRevisitedChecks.h"

class TestMotionRevisitedTimeProperties : public QObject
{
    Q_OBJECT

private slots:
    void propertiesHoldOverSeeds_data() { MotionRevisitedChecks::AddRows({MotionRevisitedChecks::G::AtTime}); }
    void propertiesHoldOverSeeds()
    {
        QFETCH(int, degree);
        QFETCH(int, given);
        QFETCH(int, find);
        QFETCH(int, item);
        MotionRevisitedChecks::Run(degree, given, find, item, 3);
    }
};

WS_TEST_MAIN(TestMotionRevisitedTimeProperties)
#include "tst_MotionRevisitedTimeProperties.moc"
