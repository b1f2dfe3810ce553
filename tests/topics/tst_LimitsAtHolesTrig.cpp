// Seeded questions of limits at removable discontinuities with trigonometric quotients, evaluated in
// radians on both sides of 0.
#include "TestMain.h"
#include "HolesProperties.h"

#include "MPreferences.h"

class TestLimitsAtHolesTrig : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void propertiesHoldOverSeeds_data() { Holes::AddPropertyRows(4, 6); }
    void propertiesHoldOverSeeds()
    {
        QFETCH(int, kind);
        QFETCH(int, fractions);
        QFETCH(QString, range);
        Holes::CheckPropertiesOverSeeds(kind, fractions, range, 50);
    }
};

WS_TEST_MAIN(TestLimitsAtHolesTrig)
#include "tst_LimitsAtHolesTrig.moc"
