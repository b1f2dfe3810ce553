// The differentials options beyond the options table's row: the enable rules of the sketch and setup
// boxes over clicks, and the sketch that comes with one kind only.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MDifferentialsGenerator.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace differentials_options_test {

using G = MDifferentialsGenerator;

// Checks how the differentials options tie the sketch and setup boxes to the chosen problem kind,
// once in the dialog and once in the questions made. The first test clicks through the shown
// dialog and reads the boxes and the stored settings; the second writes the settings directly and
// looks only at whether the question has a shape. Topic classes are registered once for the run,
// while preferences and the random seed are put back before every test and data row.
class TestDifferentialsOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTopicClasses(); }
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(23);
    }
    void boxesFollowTheirKinds();
    void sketchWithTheIncrementOnly_data();
    void sketchWithTheIncrementOnly();
};

void TestDifferentialsOptions::boxesFollowTheirKinds()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QCheckBox* sketch = d->CheckBox(G::SketchField);
    QCheckBox* setup = d->CheckBox(G::SetupField);
    QCheckBox* setup2 = d->CheckBox(G::Setup2Field);
    QVERIFY(d->RadioButton(G::ProblemKindField, 0)->isChecked());
    QVERIFY(!sketch->isEnabled() && !setup->isEnabled() && !setup2->isEnabled());
    // One row per kind 0 to 4, with the columns sketch, setup and setup2: row 3 is {0, 1, 0}, so
    // kind 3 enables the first setup box alone.
    const bool enabled[5][3] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Kind 0 is checked at the start, so it comes last; that way each click really changes the
    // kind.
    for (int kind : {2, 3, 4, 1, 0}) {
        d->RadioButton(G::ProblemKindField, kind)->click();
        QCOMPARE(sketch->isEnabled(), enabled[kind][0]);
        QCOMPARE(setup->isEnabled(), enabled[kind][1]);
        QCOMPARE(setup2->isEnabled(), enabled[kind][2]);
    }
    // A box keeps its state and its field while disabled.
    d->RadioButton(G::ProblemKindField, 2)->click();
    sketch->click();
    d->RadioButton(G::ProblemKindField, 4)->click();
    setup2->click();
    d->RadioButton(G::ProblemKindField, 3)->click();
    // Kind 3 enables neither of the two boxes clicked before, so their marks must have outlived
    // being disabled.
    QVERIFY(sketch->isChecked() && !sketch->isEnabled() && setup2->isChecked() && !setup2->isEnabled());
    QCOMPARE(int(d->m_settings.Int(G::SketchField)), 1);
    QCOMPARE(int(d->m_settings.Int(G::Setup2Field)), 1);
    QCOMPARE(int(d->m_settings.Int(G::ProblemKindField)), 3);
    d->hide();
}

void TestDifferentialsOptions::sketchWithTheIncrementOnly_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sketch");
    QTest::newRow("differential") << 0 << 1;
    QTest::newRow("general") << 1 << 0;
    QTest::newRow("increment") << 2 << 0;
    QTest::newRow("increment, sketch") << 2 << 1;
    QTest::newRow("approximation") << 3 << 1;
    QTest::newRow("error") << 4 << 0;
}

void TestDifferentialsOptions::sketchWithTheIncrementOnly()
{
    // The sketch comes with kind 2 only.
    QFETCH(int, kind);
    QFETCH(int, sketch);
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::ProblemKindField, kind);
    r.SetInt(G::SketchField, sketch);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    // A sketch setting of 1 left over under another kind, as in the approximation row, must not
    // produce a shape.
    QCOMPARE(static_cast<MExpQuestion*>(q.get())->GetShape() != nullptr, kind == 2 && sketch == 1);
}

} // namespace differentials_options_test

WS_TEST_MAIN(differentials_options_test::TestDifferentialsOptions)
#include "tst_DifferentialsOptions.moc"
