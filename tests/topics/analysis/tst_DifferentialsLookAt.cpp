// Pictures to look at: the differentials dialog with its samples, a kind-2 question with its sketch
// and its answer overlay, kind 3 with the setup, and a right-triangle problem of kind 4 with the setup.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDifferentialsGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace differentials_look_at {

using G = MDifferentialsGenerator;

class TestDifferentialsLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(31);
    }
    void dialog();
    void sketch();
    void setups();
};

void TestDifferentialsLookAt::dialog()
{
    G set;
    set.TopicOptions()->setMediumOptions();
    TopicPictures::CheckDialogPicture(set.TopicOptions(), "differentials-dialog.png", 897, 617);
}

void TestDifferentialsLookAt::sketch()
{
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::ProblemKindField, 2);
    r.SetInt(G::SketchField, 1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    // The curve in blue with the question; the tangent and the marks in red only with the answers.
    const QImage hidden = TopicPictures::DrawQuestion(*question, false, 900, 560);
    const QImage shown = TopicPictures::DrawQuestion(*question, true, 900, 560);
    QVERIFY(TopicPictures::CountCurveColour(hidden, false) > 50);
    QCOMPARE(TopicPictures::CountCurveColour(hidden, true), 0);
    QVERIFY(TopicPictures::CountCurveColour(shown, true) > 50);
    QVERIFY(!SaveLookAt(hidden, "differentials-sketch.png").isEmpty());
    QVERIFY(!SaveLookAt(shown, "differentials-sketch-answer.png").isEmpty());
}

void TestDifferentialsLookAt::setups()
{
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::ProblemKindField, 3);
    r.SetInt(G::SetupField, 1);
    r.SetInt(G::Setup2Field, 1);
    r.SetInt(G::QuestionTypeField, 1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    QVERIFY(!SaveLookAt(TopicPictures::DrawQuestion(*question, true, 1000, 700, true), "differentials-approximation-setup.png")
                 .isEmpty());
    r.SetInt(G::ProblemKindField, 4);
    for (int i = 0; i < 200; ++i) {
        q.reset(set.CreateQuestion());
        if (set.LastSubKind() >= 5)
            break;
    }
    QVERIFY(set.LastSubKind() >= 5);
    question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!SaveLookAt(TopicPictures::DrawQuestion(*question, true, 1000, 760, true), "differentials-triangle-setup.png")
                 .isEmpty());
}

} // namespace differentials_look_at

WS_TEST_MAIN(differentials_look_at::TestDifferentialsLookAt)
#include "tst_DifferentialsLookAt.moc"
