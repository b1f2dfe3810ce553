// Pictures to look at: the option dialog with its samples, and questions with their graphs: a
// two-row classification, a trigonometric function on [-pi, pi], a jump, and sin(1/x) or cos(1/x).
#include "TestMain.h"

#include "MContinuityGenerator.h"
#include "MContinuityOptions.h"

#include "TopicPictures.h"
#include "MExpQuestion.h"
#include "MPreferences.h"
#include "MVerticalList.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <functional>
#include <memory>

using CG = MContinuityGenerator;

// Both tests save pictures for a person to look at and assert only what can be checked by machine.
// questions() tries seeds until a generated question has the feature its row is meant to show,
// then draws it with its graph.
class TestContinuityLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialog();
    void questions_data();
    void questions();
};

// No seed is set here: dialog() sets its own, and questions() sets one for every attempt.
void TestContinuityLookAt::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestContinuityLookAt::dialog()
{
    // Seeded before the generator is built, so the samples in the picture are the same on each
    // run.
    std::srand(44);
    CG set;
    auto* d = set.TopicOptions();
    d->m_settings.SetInt(CG::BlankGraphField, 1);
    d->m_settings.SetInt(CG::ProblemModeField, 1);
    d->m_settings.SetInt(CG::OscillatingField, 1);
    TopicPictures::CheckDialogPicture(d, "continuity-dialog.png", 1016, 748);
}

// The name column does two jobs: it selects the test in the wanted lambda and becomes part of the
// picture's file name. The field constants are cast because Qt Test needs the streamed type to
// match the int column.
void TestContinuityLookAt::questions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kindField");
    QTest::addColumn<int>("function");
    QTest::newRow("two-row classification") << "classify-two-rows" << 1 << int(CG::EssentialField) << 0;
    QTest::newRow("trigonometric intervals") << "trig-intervals" << 0 << int(CG::EssentialField) << 1;
    QTest::newRow("jump intervals") << "jump-intervals" << 0 << int(CG::JumpField) << 1;
    QTest::newRow("oscillating classification") << "oscillating-classify" << 1 << int(CG::OscillatingField) << 0;
}

void TestContinuityLookAt::questions()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(int, kindField);
    QFETCH(int, function);
    CG set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // Turns on the row's own kind and switches the others off, except that an essential row also
    // gets removable: EssentialField gives oscillating 0, removable 1, jump 0, essential 1, while
    // JumpField gives only jump 1.
    for (int f : {CG::OscillatingField, CG::RemovableField, CG::JumpField, CG::EssentialField})
        o.SetInt(f, f == kindField || (kindField == CG::EssentialField && f == CG::RemovableField));
    o.SetInt(CG::ClearlyContinuousField, 0);
    o.SetInt(CG::ProblemModeField, mode);
    o.SetInt(CG::BlankGraphField, 1);
    o.SetInt(CG::FunctionGraphField, function);
    o.SetInt(CG::IncludeFractionsField, 1);
    // Reads the generator's last work, so it must be called right after the question is created
    // and before another one is. The jump and oscillating rows have no extra condition and accept
    // seed 1.
    auto wanted = [&](MExpQuestion& q) {
        const MContinuityWork& w = set.LastContinuityWork();
        if (name == "classify-two-rows") {
            MMathList answer;
            q.GetChoice(q.GetCorrectChoice(), answer);
            return answer.GetSingleVerticalList()->GetRowCount() == 2;
        }
        if (name == "trig-intervals")
            return w.kind == CG::KindEssentialTrig && w.sets.essentials.GetCount() > 0;
        return true;
    };
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = nullptr;
    for (unsigned seed = 1; seed < 400; ++seed) {
        std::srand(seed);
        q.reset(set.CreateQuestion());
        question = static_cast<MExpQuestion*>(q.get());
        if (wanted(*question))
            break;
        // Cleared after each rejected question, so a null pointer after seed 399 means that none
        // fitted; q itself still holds the last reject.
        question = nullptr;
    }
    QVERIFY(question);
    QVERIFY(question->GetShape());
    const QImage shown = TopicPictures::DrawQuestion(*question, true, 760, 560, true);
    // The curve colour is counted only when the question's graph is blank, where the curve has to
    // come from the answer overlay.
    if (!function)
        QVERIFY(TopicPictures::CountCurveColour(shown, true) > 50);
    QVERIFY(!SaveLookAt(shown, QString("continuity-%1.png").arg(name)).isEmpty());
}

WS_TEST_MAIN(TestContinuityLookAt)
#include "tst_ContinuityLookAt.moc"
