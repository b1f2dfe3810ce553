// Pictures to look at: the related-rates dialog with its samples, a cone and a ladder question with the
// problem setup, and a sphere question with a variable rate.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDiffAppRelatedRatesGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace related_rates_look_at {

using G = MDiffAppRelatedRatesGenerator;

// The checks only establish that a picture could be made and saved; whether it looks right is left
// to the person who opens it.
class TestRelatedRatesLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The defaults and the fixed seed are set again before each row, so a picture does not
        // depend on the rows run before it.
        MPreferences::Current()->SetDefaults();
        std::srand(41);
    }
    void dialog();
    void questions_data();
    void questions();
};

void TestRelatedRatesLookAt::dialog()
{
    G set;
    set.TopicOptions()->setMediumOptions();
    TopicPictures::CheckDialogPicture(set.TopicOptions(), "related-rates-dialog.png", 997, 617);
}

void TestRelatedRatesLookAt::questions_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("variable");
    QTest::addColumn<int>("answerType");
    QTest::addColumn<QString>("file");
    // All three rows use answer type 1, and only the sphere sets the rate field to 1. Each row has
    // its own file name, so no picture overwrites another.
    QTest::newRow("cone, setup") << int(G::Cones) << 3013 << 0 << 1 << "related-rates-cone-setup.png";
    QTest::newRow("ladder, setup") << int(G::RightTriangles) << 4001 << 0 << 1 << "related-rates-ladder-setup.png";
    QTest::newRow("sphere, variable rate") << int(G::Spheres) << 3007 << 1 << 1 << "related-rates-sphere-variable.png";
}

void TestRelatedRatesLookAt::questions()
{
    QFETCH(int, shape);
    QFETCH(int, code);
    QFETCH(int, variable);
    QFETCH(int, answerType);
    QFETCH(QString, file);
    G set;
    // A reference into the set's own settings, so the values written through it are in place when
    // CreateQuestion runs.
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::GivenRateField, variable);
    r.SetInt(G::AnswerTypeField, answerType);
    // Shape and code are fixed by the row, as each picture is meant to show one particular
    // scenario.
    set.ForceScenario(shape, code);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    // Checked before drawing, so an invalid question fails the row and leaves no picture from it.
    QVERIFY(!question->IsInvalid());
    QVERIFY(!SaveLookAt(TopicPictures::DrawQuestion(*question, true, 1100, 620, true), file).isEmpty());
}

} // namespace related_rates_look_at

// The macro stands outside the namespace, so the class needs its qualified name.
WS_TEST_MAIN(related_rates_look_at::TestRelatedRatesLookAt)
#include "tst_RelatedRatesLookAt.moc"
