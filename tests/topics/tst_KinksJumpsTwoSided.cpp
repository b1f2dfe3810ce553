// Seeded questions of limits at jumps and kinks asking for two-sided limits: the answer against the
// function beside the point, "Does not exist." exactly where the sides differ, distinct choices.
#include "TestMain.h"
#include "KinksJumpsProperties.h"

#include "MPreferences.h"

class TestKinksJumpsTwoSided : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void propertiesHoldOverSeeds_data() { KinksJumps::AddPropertyRows(); }
    void propertiesHoldOverSeeds()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(int, fractions);
        KinksJumps::CheckPropertiesOverSeeds(1, kind, type, fractions);
    }
};

WS_TEST_MAIN(TestKinksJumpsTwoSided)
#include "tst_KinksJumpsTwoSided.moc"
