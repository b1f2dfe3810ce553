// Pictures to look at: the three dialogs with their samples, a question of each kind of function of
// both interval topics with a blank graph (the curve with the answers), and curve-sketching questions
// on a small and a large blank graph with their answer figures, and one in multiple choice.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDiffAppConcavityGenerator.h"
#include "MDiffAppCurveSketchingGenerator.h"
#include "MDiffAppIncDecGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace interval_look_at {

using I = MIntervalTopicGenerator;
using C = MDiffAppCurveSketchingGenerator;

const struct {
    const char* name;
    int field;
} kKinds[] = {{"quadratic", I::QuadraticField},
              {"cubic", I::CubicField},
              {"quartic", I::QuarticField},
              {"quintic", I::QuinticField},
              {"rational-easy", I::RationalEasyField},
              {"rational-hard", I::RationalHardField},
              {"rational-exponent-easy", I::ExponentEasyField},
              {"rational-exponent-hard", I::ExponentHardField},
              {"trigonometric", I::TrigKindField}};

class TestIntervalLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(37);
    }
    void dialogs_data();
    void dialogs();
    void intervalQuestionOfEachKind_data();
    void intervalQuestionOfEachKind();
    void sketchingQuestions_data();
    void sketchingQuestions();
};

void TestIntervalLookAt::dialogs_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("increase and decrease") << 0;
    QTest::newRow("concavity") << 1;
    QTest::newRow("curve sketching") << 2;
}

void TestIntervalLookAt::dialogs()
{
    QFETCH(int, topic);
    std::unique_ptr<MAnalysisGenerator> set;
    if (topic == 0)
        set = std::make_unique<MDiffAppIncDecGenerator>();
    else if (topic == 1)
        set = std::make_unique<MDiffAppConcavityGenerator>();
    else
        set = std::make_unique<C>();
    MTopicOptions* d = set->TopicOptions();
    d->setMediumOptions();
    if (topic < 2) {
        d->m_settings.SetInt(I::GraphBoxField, 1);
        d->m_settings.SetInt(I::FindPointsField, 1);
    }
    const char* names[] = {"incdec-dialog.png", "concavity-dialog.png", "curve-sketching-dialog.png"};
    const QSize sizes[] = {QSize(904, 617), QSize(897, 617), QSize(997, 717)};
    TopicPictures::CheckDialogPicture(d, names[topic], sizes[topic].width(), sizes[topic].height());
}

void TestIntervalLookAt::intervalQuestionOfEachKind_data()
{
    QTest::addColumn<bool>("concavity");
    QTest::addColumn<int>("kind");
    for (bool concavity : {false, true}) {
        for (int k = 0; k < 9; ++k)
            QTest::addRow("%s %s", concavity ? "concavity" : "incdec", kKinds[k].name) << concavity << k;
    }
}

void TestIntervalLookAt::intervalQuestionOfEachKind()
{
    QFETCH(bool, concavity);
    QFETCH(int, kind);
    std::unique_ptr<MIntervalTopicGenerator> set;
    if (concavity)
        set = std::make_unique<MDiffAppConcavityGenerator>();
    else
        set = std::make_unique<MDiffAppIncDecGenerator>();
    MTopicRecord& r = set->TopicOptions()->m_settings;
    for (const auto& k : kKinds)
        r.SetInt(k.field, k.field == kKinds[kind].field);
    r.SetInt(I::GraphBoxField, 1);
    r.SetInt(I::NotationField, kind % 2);
    r.SetInt(I::FindPointsField, 1);
    r.SetInt(I::FindDiscontinuitiesField, 1);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    const QString name = QString("%1-%2").arg(concavity ? "concavity" : "incdec", kKinds[kind].name);
    TopicPictures::CheckGraphPicture(*question, false, 1300, 520, name + ".png");
    const QImage image = TopicPictures::DrawQuestion(*question, true, 1300, 560, true);
    QVERIFY(!SaveLookAt(image, name + "-answer.png").isEmpty());
}

void TestIntervalLookAt::sketchingQuestions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("type");
    QTest::newRow("quadratic small") << int(C::SketchQuadraticField) << 0 << 0;
    QTest::newRow("rational hard large") << int(C::SketchRationalHardField) << 1 << 0;
    QTest::newRow("rational easy multiple choice") << int(C::SketchRationalEasyField) << 0 << 1;
}

void TestIntervalLookAt::sketchingQuestions()
{
    QFETCH(int, kind);
    QFETCH(int, size);
    QFETCH(int, type);
    C set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    for (int f = C::SketchQuadraticField; f <= C::SketchExponentHardField; ++f)
        r.SetInt(f, f == kind);
    r.SetInt(C::GraphSizeField, size);
    r.SetInt(C::QuestionTypeField, type);
    r.SetInt(C::FindAsymptotesField, 1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    const int width = size ? 2000 : 1300;
    const int height = type ? 1600 : (size ? 1000 : 560);
    const QString name = QString("curve-sketching-%1").arg(QString(QTest::currentDataTag()).replace(' ', '-'));
    const QImage hidden = TopicPictures::DrawQuestion(*question, false, width, height);
    const QImage shown = TopicPictures::DrawQuestion(*question, true, width, height);
    if (type == 0) {
        QCOMPARE(TopicPictures::CountCurveColour(hidden, true), 0);
        QVERIFY(TopicPictures::CountCurveColour(shown, true) > 50);
    }
    QVERIFY(!SaveLookAt(hidden, name + ".png").isEmpty());
    QVERIFY(!SaveLookAt(shown, name + "-answer.png").isEmpty());
}

} // namespace interval_look_at

WS_TEST_MAIN(interval_look_at::TestIntervalLookAt)
#include "tst_IntervalLookAt.moc"
