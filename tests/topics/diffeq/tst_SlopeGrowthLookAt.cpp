// Pictures to look at: the slope fields and growth and decay dialogs with their samples, a question of
// each slope-field problem (with and without answers, and in multiple choice), and a growth and a
// decay question with their graphs.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDiffEqExpGrowthDecayGenerator.h"
#include "MDiffEqSlopeFieldGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace slope_growth_look_at {

using S = MDiffEqSlopeFieldGenerator;
using E = MDiffEqExpGrowthDecayGenerator;

// Draws option dialogs and sample questions into image files for a person to look at, with coarse
// checks that something was drawn. Qt Test runs init before each test row, so a row starts from
// default preferences and the same random seed. The two question tests take their settings from
// the rows of the matching _data slot, put them into a fresh generator, make one question, require
// it to be valid and only then draw it.
class TestSlopeGrowthLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialogs();
    void slopeFieldProblem_data();
    void slopeFieldProblem();
    void growthAndDecay_data();
    void growthAndDecay();
};

void TestSlopeGrowthLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    // Reseeding here keeps rand from depending on which rows ran earlier, so a row run alone sees
    // the same sequence as in a full run.
    std::srand(21);
}

void TestSlopeGrowthLookAt::dialogs()
{
    S fields;
    fields.TopicOptions()->setHardOptions();
    TopicPictures::CheckDialogPicture(fields.TopicOptions(), "diffeq-slope-fields-dialog.png", 1016, 635);
    E growth;
    growth.TopicOptions()->setMediumOptions();
    // Set after the medium preset, so the choice holds whatever the preset does to this field.
    growth.TopicOptions()->m_settings.SetInt(E::BlankGraphField, 1);
    TopicPictures::CheckDialogPicture(growth.TopicOptions(), "diffeq-growth-decay-dialog.png", 1001, 619);
}

void TestSlopeGrowthLookAt::slopeFieldProblem_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("format");
    QTest::newRow("sketch") << 0 << 0;
    QTest::newRow("sketch, multiple choice") << 0 << 1;
    QTest::newRow("find an equation") << 1 << 0;
    QTest::newRow("find an equation, multiple choice") << 1 << 1;
}

void TestSlopeGrowthLookAt::slopeFieldProblem()
{
    QFETCH(int, problem);
    QFETCH(int, format);
    S set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(S::ProblemField, problem);
    o.SetInt(S::QuestionTypeField, format);
    o.SetInt(S::RightSideField, 2);
    o.SetText(S::SizeField, "6x6");
    o.SetText(S::IntervalField, "1/2");
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    // Problem 1 with format 1 gives diffeq-slope-field-find-choices. The four rows get four
    // different names, so no picture overwrites another.
    const QString name = QString("diffeq-slope-field-%1%2").arg(problem ? "find" : "sketch").arg(format ? "-choices" : "");
    const QImage plain = TopicPictures::DrawQuestion(*question, false, 900, format ? 900 : 480);
    // The sketch problem without choices is exempt because its curve belongs to the answer; the
    // other three rows must show more than 50 pixels of curve colour already in the plain picture.
    QVERIFY(TopicPictures::CountCurveColour(plain, false) > 50 || (problem == 0 && format == 0));
    QVERIFY(!SaveLookAt(plain, name + ".png").isEmpty());
    if (problem == 0 && format == 0) {
        // The same question object is drawn again, so the plain and the answered picture show one
        // and the same problem.
        const QImage answered = TopicPictures::DrawQuestion(*question, true, 900, 480);
        QVERIFY(TopicPictures::CountCurveColour(answered, true) > 50);
        QVERIFY(!SaveLookAt(answered, name + "-answers.png").isEmpty());
    }
}

void TestSlopeGrowthLookAt::growthAndDecay_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("provide");
    QTest::addColumn<int>("determine");
    QTest::addColumn<bool>("function");
    QTest::newRow("growth") << 0 << 2 << 0 << true;
    QTest::newRow("decay") << 1 << 0 << 2 << false;
}

void TestSlopeGrowthLookAt::growthAndDecay()
{
    QFETCH(int, type);
    QFETCH(int, provide);
    QFETCH(int, determine);
    QFETCH(bool, function);
    E set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(E::ProblemTypeField, type);
    o.SetInt(E::ProvideField, provide);
    o.SetInt(E::DetermineField, determine);
    o.SetInt(E::BlankGraphField, 1);
    o.SetInt(E::FunctionGraphField, function);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    // The flag that set FunctionGraphField is also handed to the picture check, so the setting and
    // the expectation cannot drift apart.
    TopicPictures::CheckGraphPicture(*question, function, 900, 700,
                                     QString("diffeq-%1.png").arg(type ? "decay" : "growth"));
    const QImage answered = TopicPictures::DrawQuestion(*question, true, 900, 900, true);
    QVERIFY(!SaveLookAt(answered, QString("diffeq-%1-answer.png").arg(type ? "decay" : "growth")).isEmpty());
}

} // namespace slope_growth_look_at

WS_TEST_MAIN(slope_growth_look_at::TestSlopeGrowthLookAt)
#include "tst_SlopeGrowthLookAt.moc"
