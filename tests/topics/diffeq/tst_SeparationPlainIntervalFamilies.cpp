// Separable questions of the families without an absolute value or a square on an interval (5xx, 6xx,
// 9xx): each family forced, with every solution kind and notation.
#include "TestMain.h"
#include "SeparationProperties.h"

#include "MPreferences.h"

#include <QtTest/QtTest>

namespace separation_plain_interval_families {

class TestSeparationPlainIntervalFamilies : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }
    void answersSolveTheEquation_data() { SeparationProperties::AddFamilyRows({500, 501, 600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 900, 901}); }
    void answersSolveTheEquation()
    {
        QFETCH(int, family);
        QFETCH(int, solution);
        SeparationProperties::CheckFamily(family, solution);
    }
};

} // namespace separation_plain_interval_families

WS_TEST_MAIN(separation_plain_interval_families::TestSeparationPlainIntervalFamilies)
#include "tst_SeparationPlainIntervalFamilies.moc"
