// Separable sets of twenty at each preset: without similar forms one question per family the preset
// reaches, all different, and the set knows how many there are.
#include "TestMain.h"
#include "FullSetChecks.h"

#include "MDiffEqSeparationGenerator.h"

#include "MPreferences.h"

#include <QtTest/QtTest>

#include <algorithm>

namespace separation_full_sets {

using G = MDiffEqSeparationGenerator;

class TestSeparationFullSets : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }

    void setOfTwentyByPreset_data();
    void setOfTwentyByPreset();
};

void TestSeparationFullSets::setOfTwentyByPreset_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("distinct");
    // General without an absolute value or square: 400-403, 600-607 and 609 (404, 405 and 608 give
    // way to 600, 604 and 609), 900 and 901; with one: 100-107, 200-203, 700 and 701. Hard, particular
    // with either domain and either form: all 38.
    QTest::newRow("easy, as the defaults") << "easy" << 15;
    QTest::newRow("medium") << "medium" << 14;
    QTest::newRow("hard") << "hard" << 38;
}

void TestSeparationFullSets::setOfTwentyByPreset()
{
    QFETCH(QString, preset);
    QFETCH(int, distinct);
    G set;
    FullSetChecks::ApplyPreset(set, preset);
    QCOMPARE(set.DistinctQuestionBound(), distinct);
    const int made = FullSetChecks::MakeSet(set, 20, 5);
    QCOMPARE(made, std::min(distinct, 20));
    QCOMPARE(FullSetChecks::DistinctQuestions(set), made);
}

} // namespace separation_full_sets

WS_TEST_MAIN(separation_full_sets::TestSeparationFullSets)
#include "tst_SeparationFullSets.moc"
