// Separable questions of the families whose implicit solution has an absolute value or a square
// and whose domain is all real (1xx): each family forced, with every solution kind and notation.
#include "TestMain.h"
#include "SeparationProperties.h"

#include "MPreferences.h"

#include <QtTest/QtTest>

namespace separation_abs_all_real_families {

class TestSeparationAbsAllRealFamilies : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void answersSolveTheEquation_data() { SeparationProperties::AddFamilyRows({100, 101, 102, 103, 104, 105, 106, 107}); }
    void answersSolveTheEquation()
    {
        QFETCH(int, family);
        QFETCH(int, solution);
        SeparationProperties::CheckFamily(family, solution);
    }
};

} // namespace separation_abs_all_real_families

WS_TEST_MAIN(separation_abs_all_real_families::TestSeparationAbsAllRealFamilies)
#include "tst_SeparationAbsAllRealFamilies.moc"
