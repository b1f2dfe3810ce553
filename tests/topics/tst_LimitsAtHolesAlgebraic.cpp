// Seeded questions of limits at removable discontinuities with piecewise, rational, radical and
// complex-fraction functions: the answer against the function on both sides of the point.
#include "TestMain.h"
#include "HolesProperties.h"

#include "MPreferences.h"

class TestLimitsAtHolesAlgebraic : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void propertiesHoldOverSeeds_data() { Holes::AddPropertyRows(0, 3); }
    void propertiesHoldOverSeeds()
    {
        QFETCH(int, kind);
        QFETCH(int, fractions);
        QFETCH(QString, range);
        Holes::CheckPropertiesOverSeeds(kind, fractions, range, 50);
    }
};

WS_TEST_MAIN(TestLimitsAtHolesAlgebraic)
#include "tst_LimitsAtHolesAlgebraic.moc"
