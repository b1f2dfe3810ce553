// Seeded questions of limits by direct evaluation on constants, lines, quadratics and cubics, and
// roots of lines: the answer is the function's value at the point and beside it, at most 7 in size, a
// square root's radicand is not negative there, the choices are distinct numbers.
#include "TestMain.h"
#include "LimitsBasicProperties.h"

#include "MPreferences.h"

class TestLimitsBasicPolynomials : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void propertiesHoldOverSeeds_data() { LimitsBasic::AddPropertyRows({0, 1, 2, 3}); }
    void propertiesHoldOverSeeds()
    {
        QFETCH(int, flag);
        QFETCH(int, fractions);
        QFETCH(QString, range);
        LimitsBasic::CheckPropertiesOverSeeds(flag, fractions, range, 50);
    }
};

WS_TEST_MAIN(TestLimitsBasicPolynomials)
#include "tst_LimitsBasicPolynomials.moc"
