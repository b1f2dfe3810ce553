// Pictures to look at: the option dialog with its samples, and questions of several kinds with a graph
// of the function and with a blank graph under the answers.
#include "TestMain.h"

#include "MLimitsAtInfinityGenerator.h"
#include "MLimitsAtInfinityOptions.h"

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

using G = MLimitsAtInfinityGenerator;

namespace {

// The question drawn at 15 twips a pixel, its top-left corner near the picture's.
QImage DrawQuestion(MExpQuestion& q, bool answers)
{
    QImage image(620, 520, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 1.0);
    q.SetAnswersShown(answers);
    q.PrintQuestion(&painter, CPoint(150, -150), false, true, false);
    painter.end();
    return image;
}

// Pixels of the curve colours: the question's dark blue or the answers' red (0x00BBGGRR words).
int CountCurveColour(const QImage& image, bool answerColour)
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

class TestLimitsAtInfinityLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialog();
    void questionsWithGraphs_data();
    void questionsWithGraphs();
};

void TestLimitsAtInfinityLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(52);
}

void TestLimitsAtInfinityLookAt::dialog()
{
    G set;
    auto* d = set.TopicOptions();
    d->m_settings.SetInt(G::BlankGraphField, 1);
    d->m_settings.SetInt(G::TrigToInfinityField, 1);
    d->m_settings.SetInt(G::TrigOscillatingField, 1);
    d->m_quantity = 10;
    d->show();
    QVERIFY(d->GetSample(3));
    QVERIFY(!SaveLookAt(d, "limits-at-infinity-dialog.png").isEmpty());
    QVERIFY(d->width() >= 1016 && d->height() >= 635);
    d->hide();
}

void TestLimitsAtInfinityLookAt::questionsWithGraphs_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("rational") << int(G::KindRationalWithLimit) << 3u;
    QTest::newRow("radical") << int(G::KindRadicalQuotientWithLimit) << 4u;
    QTest::newRow("trig-limit") << int(G::KindTrigWithLimit) << 5u;
    QTest::newRow("exponential") << int(G::KindLogExpToInfinity) << 6u;
    QTest::newRow("oscillates") << int(G::KindTrigOscillates) << 7u;
    QTest::newRow("trig-grows") << int(G::KindTrigGrows) << 8u;
}

void TestLimitsAtInfinityLookAt::questionsWithGraphs()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    for (int function = 1; function >= 0; --function) {
        std::srand(seed);
        G set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        for (int k = 0; k < G::KindCount; ++k)
            o.SetInt(G::RationalWithLimitField + k, k == kind);
        o.SetInt(G::BlankGraphField, 1);
        o.SetInt(G::FunctionGraphField, function);
        o.SetInt(G::QuestionTypeField, 1);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        QVERIFY(question->GetShape());
        QCOMPARE(question->GetAnswerShape() != nullptr, function == 0);
        const QImage hidden = DrawQuestion(*question, false);
        const QImage shown = DrawQuestion(*question, true);
        if (function) {
            QVERIFY(CountCurveColour(hidden, false) > 50);
        } else {
            // The curve shows only with the answers.
            QCOMPARE(CountCurveColour(hidden, true), 0);
            QVERIFY(CountCurveColour(shown, true) > 50);
        }
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(!SaveLookAt(function ? hidden : shown,
                            QString("limits-at-infinity-%1-%2.png").arg(tag, function ? "function" : "blank"))
                     .isEmpty());
    }
}

WS_TEST_MAIN(TestLimitsAtInfinityLookAt)
#include "tst_LimitsAtInfinityLookAt.moc"
