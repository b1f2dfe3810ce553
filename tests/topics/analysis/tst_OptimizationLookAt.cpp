// Pictures to look at: the optimization dialog with and without its blue note, and each scenario with
// the sketch box, its illustration and the blank graph, drawn with its answers, and once more with the
// box left empty so that the drawing shows with the answers.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDiffAppOptimizationGenerator.h"
#include "MDiffAppOptimizationOptions.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <cstdlib>
#include <memory>

namespace optimization_look_at {

using G = MDiffAppOptimizationGenerator;

// The thousands of a kind give its level, and scenario() sets the complexity from them: 4 gives 0,
// 1003 gives 1, 2001 gives 2. A kind listed under the wrong thousand would be searched for at a
// level that does not draw it.
const int kKinds[] = {0, 1, 2, 3, 4, 1000, 1001, 1002, 1003, 1004, 1005, 2000, 2001};

} // namespace optimization_look_at

// Both tests set the options on a fresh generator before anything is drawn, then leave pictures
// under names built from the row.
class TestOptimizationLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(29);
    }
    void dialog_data();
    void dialog();
    void scenario_data();
    void scenario();
};

void TestOptimizationLookAt::dialog_data()
{
    QTest::addColumn<bool>("note");
    QTest::newRow("with the note") << true;
    QTest::newRow("without the note") << false;
}

void TestOptimizationLookAt::dialog()
{
    using optimization_look_at::G;
    QFETCH(bool, note);
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& r = d->m_settings;
    // The type and the graph option move in opposite directions: the row with the note has type 1
    // and no graph, the other type 0 and the graph. The warning label must then hold text in the
    // first row and be empty in the second.
    r.SetInt(G::TypeField, note ? 1 : 0);
    r.SetInt(G::AnswerStyleField, 1);
    r.SetInt(G::SketchAreaField, 1);
    r.SetInt(G::IllustrationField, 1);
    r.SetInt(G::GraphField, note ? 0 : 1);
    TopicPictures::CheckDialogPicture(d, note ? "optimization-dialog-note.png" : "optimization-dialog.png", 997, 667);
    d->show();
    QCOMPARE(d->findChild<QLabel*>("IDC_STATIC_WARNING")->text().isEmpty(), !note);
    d->hide();
}

void TestOptimizationLookAt::scenario_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("illustration");
    for (int kind : optimization_look_at::kKinds) {
        QTest::addRow("%d, illustrated", kind) << kind << true;
        QTest::addRow("%d, empty box", kind) << kind << false;
    }
}

void TestOptimizationLookAt::scenario()
{
    using optimization_look_at::G;
    QFETCH(int, kind);
    QFETCH(bool, illustration);
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::ComplexityField, kind >= 2000 ? 2 : kind >= 1000 ? 1 : 0);
    r.SetInt(G::AnswerStyleField, 1);
    r.SetInt(G::SketchAreaField, 1);
    r.SetInt(G::IllustrationField, illustration);
    r.SetInt(G::GraphField, 1);
    std::unique_ptr<MQuestion> q;
    // Seeds 1 to 399 are tried until the wanted kind comes. Testing q first keeps LastProblem from
    // being read before a question exists.
    for (unsigned seed = 1; seed < 400 && !(q && set.LastProblem().kind == kind); ++seed) {
        std::srand(seed);
        q.reset(set.CreateQuestion());
    }
    // When the seeds run out q still holds a question of another kind, so the kind is checked
    // again and not just the pointer.
    QVERIFY(q && set.LastProblem().kind == kind);
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    const QString name = QString("optimization-%1-%2").arg(kind).arg(illustration ? "illustrated" : "empty-box");
    TopicPictures::CheckGraphPicture(*question, false, 1500, 1000, name + ".png");
    const QImage image = TopicPictures::DrawQuestion(*question, true, 1500, 1400, true);
    QVERIFY(!SaveLookAt(image, name + "-answer.png").isEmpty());
}

WS_TEST_MAIN(TestOptimizationLookAt)
#include "tst_OptimizationLookAt.moc"
