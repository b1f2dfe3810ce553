// Pictures to look at: the dialog of motion along a line revisited with its samples, and a question with
// three planes (s, v and a) before and with its answer overlay, the given v drawn on its plane.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MIntegrationMotionLineGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "MShape.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace motion_revisited_look_at {

using M = MIntegrationMotionLineGenerator;

// Draws the options dialog and a three-plane question and saves the pictures for a person to look
// at, while counting curve-coloured pixels so that a missing or misplaced curve fails by itself.
// Each test sets the dialog's copy of the settings before it draws. The question is drawn twice,
// with the answer hidden and then shown, and the two images are checked against each other's
// colours.
class TestMotionRevisitedLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        // A fixed seed keeps the pictures the same from run to run, so they can be compared.
        std::srand(43);
    }
    void dialog();
    void threePlanes_data();
    void threePlanes();
};

void TestMotionRevisitedLookAt::dialog()
{
    M set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(M::BlankGraphsField, 1);
    r.SetInt(M::FindField, M::AtTime);
    r.SetInt(M::AccelerationAtField, 1);
    TopicPictures::CheckDialogPicture(set.TopicOptions(), "motion-revisited-dialog.png", 997, 617);
}

void TestMotionRevisitedLookAt::threePlanes_data()
{
    QTest::addColumn<int>("givenGraph");
    QTest::newRow("blank planes") << 0;
    QTest::newRow("the given v drawn") << 1;
}

void TestMotionRevisitedLookAt::threePlanes()
{
    QFETCH(int, givenGraph);
    M set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(M::BlankGraphsField, 1);
    r.SetInt(M::GivenGraphField, givenGraph);
    r.SetInt(M::FindField, M::AtTime);
    // With v given, asking for position and acceleration brings in the planes of s and a beside
    // that of v.
    r.SetInt(M::PositionAtField, 1);
    r.SetInt(M::AccelerationAtField, 1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    QCOMPARE(question->GetShape()->GetCount(), 3);
    // A given v is already drawn on the question, so the overlay has 2 curves instead of 3.
    QCOMPARE(question->GetAnswerShape()->GetCount(), 3 - givenGraph);
    const QImage hidden = TopicPictures::DrawQuestion(*question, false, 1500, 520);
    const QImage shown = TopicPictures::DrawQuestion(*question, true, 1500, 700, true);
    // The last argument picks the colour counted: false for the given curve, true for the
    // answer's. Before the answer is shown, the given curve appears only when asked for and the
    // answer's colour not at all.
    QCOMPARE(TopicPictures::CountCurveColour(hidden, false) > 50, givenGraph == 1);
    QCOMPARE(TopicPictures::CountCurveColour(hidden, true), 0);
    QVERIFY(TopicPictures::CountCurveColour(shown, true) > 100);
    // Each row needs its own file name, or the second would overwrite the first row's pictures.
    const QString name = givenGraph ? "motion-revisited-given-v" : "motion-revisited-three-planes";
    QVERIFY(!SaveLookAt(hidden, name + ".png").isEmpty());
    QVERIFY(!SaveLookAt(shown, name + "-answer.png").isEmpty());
}

} // namespace motion_revisited_look_at

WS_TEST_MAIN(motion_revisited_look_at::TestMotionRevisitedLookAt)
#include "tst_MotionRevisitedLookAt.moc"
