// Pictures to look at: the option dialog with its samples, and questions of each family at a pole and
// as a look-alike, with a graph of the function and with a blank graph under the answers.
#include "TestMain.h"

#include "MLimitsAtVerticalAsymptotesGenerator.h"
#include "MLimitsAtVerticalAsymptotesOptions.h"

#include "LookAt.h"
#include "MExpQuestion.h"
#include "MPreferences.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace EssentialLookAtTest {

using G = MLimitsAtVerticalAsymptotesGenerator;

// The question drawn at 15 twips a pixel, its top-left corner near the picture's.
QImage Draw(MExpQuestion& q, bool answers)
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
int CountColour(const QImage& image, bool answerColour)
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

class TestEssentialLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialog();
    void questionOfEachFamily_data();
    void questionOfEachFamily();
};

void TestEssentialLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(52);
}

void TestEssentialLookAt::dialog()
{
    G set;
    auto* d = set.TopicOptions();
    d->m_settings.SetInt(G::BlankGraphField, 1);
    d->m_settings.SetInt(G::LimitSidesField, 2);
    d->m_settings.SetInt(G::LimitExistenceField, 2);
    d->m_settings.SetInt(G::TrigonometricField, 1);
    d->m_quantity = 10;
    d->show();
    QVERIFY(d->GetSample(3));
    QVERIFY(!SaveLookAt(d, "limits-essential-dialog.png").isEmpty());
    QVERIFY(d->width() >= 1016 && d->height() >= 635);
    d->hide();
}

void TestEssentialLookAt::questionOfEachFamily_data()
{
    QTest::addColumn<int>("trig");
    QTest::addColumn<int>("existence");
    QTest::addColumn<int>("sides");
    QTest::newRow("rational-pole") << 0 << 0 << 0;
    QTest::newRow("rational-lookalike") << 0 << 1 << 1;
    QTest::newRow("trig-pole") << 1 << 0 << 1;
    QTest::newRow("trig-lookalike") << 1 << 1 << 0;
}

void TestEssentialLookAt::questionOfEachFamily()
{
    QFETCH(int, trig);
    QFETCH(int, existence);
    QFETCH(int, sides);
    for (int function = 1; function >= 0; --function) {
        G set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        o.SetInt(G::LimitSidesField, sides);
        o.SetInt(G::LimitExistenceField, existence);
        o.SetInt(G::RationalField, !trig);
        o.SetInt(G::TrigonometricField, trig);
        o.SetInt(G::BlankGraphField, 1);
        o.SetInt(G::FunctionGraphField, function);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        QVERIFY(question->GetShape());
        QCOMPARE(question->GetAnswerShape() != nullptr, function == 0);
        const QImage hidden = Draw(*question, false);
        const QImage shown = Draw(*question, true);
        if (function) {
            QVERIFY(CountColour(hidden, false) > 50);
        } else {
            // The curve shows only with the answers.
            QCOMPARE(CountColour(hidden, true), 0);
            QVERIFY(CountColour(shown, true) > 50);
        }
        const QString name = QString("limits-essential-%1-%2.png")
                                 .arg(QString::fromLatin1(QTest::currentDataTag()), function ? "function" : "blank");
        QVERIFY(!SaveLookAt(function ? hidden : shown, name).isEmpty());
    }
}

} // namespace EssentialLookAtTest

using EssentialLookAtTest::TestEssentialLookAt;

WS_TEST_MAIN(TestEssentialLookAt)
#include "tst_EssentialLookAt.moc"
