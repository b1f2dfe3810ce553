// Pictures to look at: the option dialog with its samples, and one question of each function kind
// with a graph of the function and with a blank graph under the answers.
#include "TestMain.h"
#include "LimitsBasicProperties.h"

#include "TopicPictures.h"
#include "MExpQuestion.h"
#include "MGeometryGraph.h"
#include "MPreferences.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

using BasicSet = MLimitsBasicGenerator;

// Draws the option dialog and sample questions into pictures for a person to view, with a few
// automatic checks on the way. The tests set the dialog's record, let the set create questions
// from it and hand the result to TopicPictures. Function kinds come up at random, so
// questionOfEachKind draws again until the one its row names appears. The random seed is fixed
// before each test, which keeps the draws repeatable.
class TestLimitsBasicLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialog();
    void questionOfEachKind_data();
    void questionOfEachKind();
    void multipleChoiceQuestions();
};

void TestLimitsBasicLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(44);
}

void TestLimitsBasicLookAt::dialog()
{
    BasicSet set;
    auto* d = set.TopicOptions();
    // Graph, radical and trigonometric are switched on over the defaults, so the picture shows
    // more than the default linear samples.
    d->m_settings.SetInt(BasicSet::BlankGraphField, 1);
    d->m_settings.SetInt(BasicSet::RadicalField, 1);
    d->m_settings.SetInt(BasicSet::TrigonometricField, 1);
    TopicPictures::CheckDialogPicture(d, "limits-basic-dialog.png", 1016, 635);
}

void TestLimitsBasicLookAt::questionOfEachKind_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("degree");
    // The flag picks the option to switch on, while kind and degree name the result to wait for.
    // One flag can give two results: flag 2 yields quadratics and cubics, told apart by degree 2
    // or 3. The row names also become part of the picture file names, hence the hyphens.
    QTest::newRow("constant") << 1 << int(BasicSet::KindConstant) << 0;
    QTest::newRow("linear") << 1 << int(BasicSet::KindLinear) << 0;
    QTest::newRow("quadratic") << 2 << int(BasicSet::KindPolynomial) << 2;
    QTest::newRow("cubic") << 2 << int(BasicSet::KindPolynomial) << 3;
    QTest::newRow("cube-root") << 3 << int(BasicSet::KindCubeRoot) << 0;
    QTest::newRow("square-root") << 3 << int(BasicSet::KindSquareRoot) << 0;
    QTest::newRow("rational") << 4 << int(BasicSet::KindRational) << 0;
    QTest::newRow("trigonometric") << 5 << int(BasicSet::KindTrigonometric) << 0;
}

void TestLimitsBasicLookAt::questionOfEachKind()
{
    QFETCH(int, flag);
    QFETCH(int, kind);
    QFETCH(int, degree);
    // Two passes, each with a fresh set: first with the function's graph, then with the blank one.
    // The blank graph option stays on in both, and only FunctionGraphField changes.
    for (int function = 1; function >= 0; --function) {
        BasicSet set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        LimitsBasic::OnlyKind(o, flag);
        o.SetInt(BasicSet::IncludeFractionsField, 1);
        o.SetInt(BasicSet::BlankGraphField, 1);
        o.SetInt(BasicSet::FunctionGraphField, function);
        // Draw until the kind (and degree) of the row comes up.
        std::unique_ptr<MQuestion> q;
        for (int i = 0; i < 200; ++i) {
            q.reset(set.CreateQuestion());
            if (set.LastKind() == kind && set.LastDegree() == degree)
                break;
        }
        // The loop may end after 200 draws without a match, and q then holds the last question
        // drawn, so the kind is checked again before a picture is made under this row's name.
        QCOMPARE(int(set.LastKind()), kind);
        const QString name = QString("limits-basic-%1-%2.png").arg(QTest::currentDataTag(), function ? "function" : "blank");
        TopicPictures::CheckGraphPicture(*static_cast<MExpQuestion*>(q.get()), function, 560, 460, name);
        // A failed check inside the helper returns from the helper only. Without this test the
        // loop would go on to the second picture after a failure.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestLimitsBasicLookAt::multipleChoiceQuestions()
{
    // A trigonometric and a rational question with their five choices, the answer marked.
    for (int flag : {5, 4}) {
        BasicSet set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        // Flags 5 and 4 have the same meaning as in the rows of questionOfEachKind: trigonometric
        // and rational.
        LimitsBasic::OnlyKind(o, flag);
        o.SetInt(BasicSet::QuestionTypeField, 1);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        QCOMPARE(question->GetFormat(), 8);
        const QImage shown = TopicPictures::DrawQuestion(*question, true, 560, 460);
        QVERIFY(TopicPictures::CountCurveColour(shown, true) > 0);
        QVERIFY(!SaveLookAt(shown, QString("limits-basic-choices-%1.png").arg(flag == 5 ? "trigonometric" : "rational"))
                     .isEmpty());
    }
}

WS_TEST_MAIN(TestLimitsBasicLookAt)
#include "tst_LimitsBasicLookAt.moc"
