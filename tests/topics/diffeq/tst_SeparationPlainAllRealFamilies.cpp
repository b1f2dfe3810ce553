// Separable questions of the families without an absolute value or a square on all reals (4xx, 8xx)
// and of the square-root families (3xx): each family forced, with every solution kind and notation.
#include "TestMain.h"
#include "SeparationProperties.h"

#include "MPreferences.h"

#include <QtTest/QtTest>

namespace separation_plain_all_real_families {

class TestSeparationPlainAllRealFamilies : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void answersSolveTheEquation_data() { SeparationProperties::AddFamilyRows({400, 401, 402, 403, 404, 405, 800, 801, 300, 301}); }
    void answersSolveTheEquation()
    {
        QFETCH(int, family);
        QFETCH(int, solution);
        SeparationProperties::CheckFamily(family, solution);
    }
};

} // namespace separation_plain_all_real_families

WS_TEST_MAIN(separation_plain_all_real_families::TestSeparationPlainAllRealFamilies)
#include "tst_SeparationPlainAllRealFamilies.moc"
