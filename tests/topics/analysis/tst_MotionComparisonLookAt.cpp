// Pictures to look at: the graphical comparison and motion dialogs with their samples; a graphical
// question in each format, with and without the blank graph (the red curve only with the answers over
// the blank plane); a motion question with three planes, the given one with its curve, and its overlay.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDiffAppGraphicalComparisonGenerator.h"
#include "MDiffAppMotionLineGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MShape.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace motion_comparison_look_at {

using C = MDiffAppGraphicalComparisonGenerator;
using M = MDiffAppMotionLineGenerator;

// Each test fills a generator's options record, then lets TopicPictures render the dialog or a
// question made from that record, so fields must be set before CreateQuestion. A question is drawn
// twice, without and with its answers, and the curve colours are counted to prove that the answer
// curve stays out of the first picture. Saving comes after the counts, so a failed check leaves no
// new question pictures.
class TestMotionComparisonLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The preferences are one shared object, and QtTest calls init before every test and every
        // data row, so no row inherits changes made by another.
        MPreferences::Current()->SetDefaults();
        std::srand(29);
    }
    void dialogs();
    void graphicalQuestions_data();
    void graphicalQuestions();
    void motionWithThreePlanes();
};

void TestMotionComparisonLookAt::dialogs()
{
    C comparison;
    comparison.TopicOptions()->m_settings.SetInt(C::QuestionTypeField, 1);
    TopicPictures::CheckDialogPicture(comparison.TopicOptions(), "graphical-comparison-dialog.png", 997, 617);
    M motion;
    MTopicRecord& r = motion.TopicOptions()->m_settings;
    // The dialog enables the given graph only while blank graphs are on, so the two fields are set
    // together.
    r.SetInt(M::BlankGraphsField, 1);
    r.SetInt(M::GivenGraphField, 1);
    TopicPictures::CheckDialogPicture(motion.TopicOptions(), "motion-line-dialog.png", 997, 694);
}

void TestMotionComparisonLookAt::graphicalQuestions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("blank");
    QTest::newRow("free response, blank graph") << 0 << 1;
    QTest::newRow("free response, no blank graph") << 0 << 0;
    QTest::newRow("multiple choice, blank graph") << 1 << 1;
    QTest::newRow("multiple choice, no blank graph") << 1 << 0;
}

void TestMotionComparisonLookAt::graphicalQuestions()
{
    QFETCH(int, type);
    QFETCH(int, blank);
    C set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(C::QuestionTypeField, type);
    r.SetInt(C::BlankGraphField, blank);
    r.SetInt(C::ComplexityField, 2);
    // Reseeding here replaces the 29 from init. The seed depends on the type alone (31 free
    // response, 32 multiple choice), so the blank and plain rows of a type start from the same
    // sequence.
    std::srand(31 + type);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    const QString name = QString("graphical-comparison-%1-%2").arg(type ? "choice" : "free", blank ? "blank" : "plain");
    // Multiple choice takes 900 in height both times; free response grows from 520 to 700 once the
    // answer is drawn.
    const QImage hidden = TopicPictures::DrawQuestion(*question, false, 900, type ? 900 : 520);
    const QImage shown = TopicPictures::DrawQuestion(*question, true, 900, type ? 900 : 700, true);
    QVERIFY(TopicPictures::CountCurveColour(hidden, false) > 50);
    QCOMPARE(TopicPictures::CountCurveColour(hidden, true), 0);
    // Only a question with a blank plane must show the red curve in its answer; the plain rows set
    // no condition on this count.
    if (blank)
        QVERIFY(TopicPictures::CountCurveColour(shown, true) > 50);
    QVERIFY(!SaveLookAt(hidden, name + ".png").isEmpty());
    QVERIFY(!SaveLookAt(shown, name + "-answer.png").isEmpty());
}

void TestMotionComparisonLookAt::motionWithThreePlanes()
{
    M set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(M::BlankGraphsField, 1);
    r.SetInt(M::GivenGraphField, 1);
    r.SetInt(M::QuadraticField, 0);
    r.SetInt(M::CubicField, 1);
    r.SetInt(M::FindWhenField, M::InGeneral);
    // These two items belong to the "in general" mode chosen above. Speeding up and slowing down
    // depend on the signs of both v and a, so both of those planes are needed.
    r.SetInt(M::ChangesDirectionField, 1);
    r.SetInt(M::SpeedIntervalsField, 1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    // Position, velocity and acceleration make 3 planes. The given plane already carries its
    // curve, so the overlay holds 3 - 1 = 2.
    QCOMPARE(question->GetShape()->GetCount(), 3);
    QCOMPARE(question->GetAnswerShape()->GetCount(), 2);
    const QImage hidden = TopicPictures::DrawQuestion(*question, false, 1500, 520);
    const QImage shown = TopicPictures::DrawQuestion(*question, true, 1500, 700, true);
    QVERIFY(TopicPictures::CountCurveColour(hidden, false) > 50);
    QCOMPARE(TopicPictures::CountCurveColour(hidden, true), 0);
    // This count covers both overlaid curves together.
    QVERIFY(TopicPictures::CountCurveColour(shown, true) > 100);
    QVERIFY(!SaveLookAt(hidden, "motion-line-three-planes.png").isEmpty());
    QVERIFY(!SaveLookAt(shown, "motion-line-three-planes-answer.png").isEmpty());
}

} // namespace motion_comparison_look_at

WS_TEST_MAIN(motion_comparison_look_at::TestMotionComparisonLookAt)
#include "tst_MotionComparisonLookAt.moc"
