// Pictures to look at: the option dialog with its samples, and one question of each function kind
// with a graph of the function and with a blank graph under the answers.
#include "TestMain.h"
#include "LimitsBasicProperties.h"

#include "LookAt.h"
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

namespace {

// The question drawn at 15 twips a pixel, its top-left corner near the picture's.
QImage DrawBasic(MExpQuestion& q, bool answers)
{
    QImage image(560, 460, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    q.SetAnswersShown(answers);
    q.PrintQuestion(&painter, CPoint(150, -150), false, true, false);
    painter.end();
    return image;
}

// Pixels of the curve colours: the question's dark blue or the answers' red (0x00BBGGRR words).
int CountBasicColour(const QImage& image, bool answerColour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (answerColour ? (qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90)
                             : (qBlue(c) > 140 && qRed(c) < 60 && qGreen(c) < 60))
                ++n;
        }
    return n;
}

} // namespace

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
    d->m_settings.SetInt(BasicSet::BlankGraphField, 1);
    d->m_settings.SetInt(BasicSet::RadicalField, 1);
    d->m_settings.SetInt(BasicSet::TrigonometricField, 1);
    d->m_quantity = 10;
    d->show();
    QVERIFY(d->GetSample(3));
    QVERIFY(!SaveLookAt(d, "limits-basic-dialog.png").isEmpty());
    QVERIFY(d->width() >= 1016 && d->height() >= 635);
    d->hide();
}

void TestLimitsBasicLookAt::questionOfEachKind_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("degree");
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
        QCOMPARE(int(set.LastKind()), kind);
        auto* question = static_cast<MExpQuestion*>(q.get());
        QVERIFY(question->GetShape());
        const QImage hidden = DrawBasic(*question, false);
        const QImage shown = DrawBasic(*question, true);
        if (function) {
            QVERIFY(CountBasicColour(hidden, false) > 50);
        } else {
            // The curve shows only with the answers.
            QCOMPARE(CountBasicColour(hidden, true), 0);
            QVERIFY(CountBasicColour(shown, true) > 50);
        }
        const QString name = QString("limits-basic-%1-%2.png").arg(QTest::currentDataTag(), function ? "function" : "blank");
        QVERIFY(!SaveLookAt(function ? hidden : shown, name).isEmpty());
    }
}

void TestLimitsBasicLookAt::multipleChoiceQuestions()
{
    // A trigonometric and a rational question with their five choices, the answer marked.
    for (int flag : {5, 4}) {
        BasicSet set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        LimitsBasic::OnlyKind(o, flag);
        o.SetInt(BasicSet::QuestionTypeField, 1);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        QCOMPARE(question->GetFormat(), 8);
        const QImage shown = DrawBasic(*question, true);
        QVERIFY(CountBasicColour(shown, true) > 0);
        QVERIFY(!SaveLookAt(shown, QString("limits-basic-choices-%1.png").arg(flag == 5 ? "trigonometric" : "rational"))
                     .isEmpty());
    }
}

WS_TEST_MAIN(TestLimitsBasicLookAt)
#include "tst_LimitsBasicLookAt.moc"
