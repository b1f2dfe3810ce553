// Seeded questions of motion along a line revisited in general and over an interval, per degree, given
// function and each item alone and both, the format and the graphs turning with the seed: a position
// answer has derivative v and the stated s(0), a velocity answer derivative a and the stated v(0);
// displacement and distance equal quadrature of v and |v| on [p, q], which holds the first stationary
// time; one correct choice, none blank, no two alike.
#include "TestMain.h"
#include "MotionRevisitedChecks.h"

class TestMotionRevisitedIntervalProperties : public QObject
{
    Q_OBJECT

private slots:
    void propertiesHoldOverSeeds_data()
    {
        MotionRevisitedChecks::AddRows({MotionRevisitedChecks::G::InGeneral, MotionRevisitedChecks::G::OverInterval});
    }
    void propertiesHoldOverSeeds()
    {
        QFETCH(int, degree);
        QFETCH(int, given);
        QFETCH(int, find);
        QFETCH(int, item);
        MotionRevisitedChecks::Run(degree, given, find, item, 2);
    }
};

WS_TEST_MAIN(TestMotionRevisitedIntervalProperties)
#include "tst_MotionRevisitedIntervalProperties.moc"
