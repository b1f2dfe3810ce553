// Seeded questions of limits at essential discontinuities asking for one-sided limits: the answer
// against the function beside the point, "Does not exist." exactly where the sides differ, distinct
// wrong choices of the kinds the topic offers.
#include "TestMain.h"
#include "EssentialProperties.h"

#include "MPreferences.h"

class TestEssentialOneSided : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void propertiesHoldOverSeeds_data() { Essential::AddPropertyRows(); }
    void propertiesHoldOverSeeds()
    {
        QFETCH(int, existence);
        QFETCH(int, family);
        QFETCH(int, fractions);
        Essential::CheckPropertiesOverSeeds(0, existence, family, fractions);
    }
};

WS_TEST_MAIN(TestEssentialOneSided)
#include "tst_EssentialOneSided.moc"
