// Separable questions of the families whose implicit solution has an absolute value or a square
// and whose domain is an interval (2xx, 7xx): each family forced, with every solution kind and notation.
#include "TestMain.h"
#include "SeparationProperties.h"

#include "MPreferences.h"

#include <QtTest/QtTest>

namespace separation_abs_interval_families {

class TestSeparationAbsIntervalFamilies : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void answersSolveTheEquation_data() { SeparationProperties::AddFamilyRows({200, 201, 202, 203, 700, 701}); }
    void answersSolveTheEquation()
    {
        QFETCH(int, family);
        QFETCH(int, solution);
        SeparationProperties::CheckFamily(family, solution);
    }
};

} // namespace separation_abs_interval_families

WS_TEST_MAIN(separation_abs_interval_families::TestSeparationAbsIntervalFamilies)
#include "tst_SeparationAbsIntervalFamilies.moc"
