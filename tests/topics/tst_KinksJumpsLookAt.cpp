// Pictures to look at: the option dialog with its samples, and one question of each function type
// with a graph of the function and with a blank graph under the answers.
#include "TestMain.h"

#include "MLimitsAtKinksJumpsGenerator.h"
#include "MLimitsAtKinksJumpsOptions.h"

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

using G = MLimitsAtKinksJumpsGenerator;

namespace {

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

} // namespace

class TestKinksJumpsLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialog();
    void questionOfEachType_data();
    void questionOfEachType();
};

void TestKinksJumpsLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(44);
}

void TestKinksJumpsLookAt::dialog()
{
    G set;
    auto* d = set.TopicOptions();
    d->m_settings.SetInt(G::BlankGraphField, 1);
    d->m_settings.SetInt(G::LimitSidesField, 2);
    d->m_settings.SetInt(G::DiscontinuityKindField, 2);
    d->m_settings.SetInt(G::ExponentialField, 1);
    d->m_quantity = 10;
    d->show();
    QVERIFY(d->GetSample(3));
    QVERIFY(!SaveLookAt(d, "limits-kinks-jumps-dialog.png").isEmpty());
    // The form asks for 1016 x 635; a larger font can only make it bigger.
    QVERIFY2(d->width() >= 1016 && d->height() >= 635, qPrintable(QString("%1 x %2, at least %3 x %4").arg(d->width()).arg(d->height()).arg(d->minimumSizeHint().width()).arg(d->minimumSizeHint().height())));
    d->hide();
}

void TestKinksJumpsLookAt::questionOfEachType_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("absolute") << 0;
    QTest::newRow("greatest") << 1;
    QTest::newRow("piecewise") << 2;
    QTest::newRow("exponential") << 3;
}

void TestKinksJumpsLookAt::questionOfEachType()
{
    QFETCH(int, type);
    const char* names[] = {"absolute", "greatest", "piecewise", "exponential"};
    for (int function = 1; function >= 0; --function) {
        G set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        o.SetInt(G::LimitSidesField, 2);
        o.SetInt(G::DiscontinuityKindField, 2);
        o.SetInt(G::AbsoluteValueField, type == 0);
        o.SetInt(G::GreatestIntegerField, type == 1);
        o.SetInt(G::PiecewiseField, type == 2);
        o.SetInt(G::ExponentialField, type == 3);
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
        const QString name = QString("limits-kinks-jumps-%1-%2.png").arg(names[type], function ? "function" : "blank");
        QVERIFY(!SaveLookAt(function ? hidden : shown, name).isEmpty());
    }
}

WS_TEST_MAIN(TestKinksJumpsLookAt)
#include "tst_KinksJumpsLookAt.moc"
