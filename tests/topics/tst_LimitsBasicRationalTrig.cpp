// Seeded questions of limits by direct evaluation on rational and trigonometric functions: the answer
// is the function's value at the point (in radians) and beside it, at most 7 in size, the choices are
// distinct numbers.
#include "TestMain.h"
#include "LimitsBasicProperties.h"

#include "MPreferences.h"

class TestLimitsBasicRationalTrig : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void propertiesHoldOverSeeds_data() { LimitsBasic::AddPropertyRows({4, 5}); }
    void propertiesHoldOverSeeds()
    {
        QFETCH(int, flag);
        QFETCH(int, fractions);
        QFETCH(QString, range);
        LimitsBasic::CheckPropertiesOverSeeds(flag, fractions, range, 50);
    }
};

WS_TEST_MAIN(TestLimitsBasicRationalTrig)
#include "tst_LimitsBasicRationalTrig.moc"
