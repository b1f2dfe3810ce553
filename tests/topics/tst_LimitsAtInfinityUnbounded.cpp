// Seeded questions of limits at infinity that are infinite or do not exist (kinds 4 to 8): growth
// with the answer's sign, oscillation exactly where the answer says so; distinct choices.
#include "TestMain.h"
#include "LimitsAtInfinityProperties.h"

#include "MPreferences.h"

class TestLimitsAtInfinityUnbounded : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void propertiesHoldOverSeeds_data() { LimitsAtInfinity::AddKindRows(4, 8); }
    void propertiesHoldOverSeeds()
    {
        QFETCH(int, kind);
        LimitsAtInfinity::CheckPropertiesOverSeeds(kind, 150);
    }
};

WS_TEST_MAIN(TestLimitsAtInfinityUnbounded)
#include "tst_LimitsAtInfinityUnbounded.moc"
