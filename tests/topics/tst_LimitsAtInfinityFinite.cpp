// Seeded questions of limits at infinity with finite limits (kinds 0 to 3): the answer against f far
// out, converging to it; distinct choices.
#include "TestMain.h"
#include "LimitsAtInfinityProperties.h"

#include "MPreferences.h"

class TestLimitsAtInfinityFinite : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void propertiesHoldOverSeeds_data() { LimitsAtInfinity::AddKindRows(0, 3); }
    void propertiesHoldOverSeeds()
    {
        QFETCH(int, kind);
        LimitsAtInfinity::CheckPropertiesOverSeeds(kind, 150);
    }
};

WS_TEST_MAIN(TestLimitsAtInfinityFinite)
#include "tst_LimitsAtInfinityFinite.moc"
