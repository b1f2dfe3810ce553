// Pictures to look at: the option dialog of limits at removable discontinuities with its samples, and
// one question of each function kind with a graph of the function or a blank graph under the answers.
#include "TestMain.h"

#include "MLimitsAtHolesGenerator.h"
#include "MLimitsAtHolesOptions.h"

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

using G = MLimitsAtHolesGenerator;

namespace holes_look_at {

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

} // namespace holes_look_at

using namespace holes_look_at;

class TestLimitsAtHolesLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialog();
    void questionOfEachKind_data();
    void questionOfEachKind();
};

void TestLimitsAtHolesLookAt::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestLimitsAtHolesLookAt::dialog()
{
    std::srand(12);
    G set;
    auto* d = set.TopicOptions();
    d->m_settings.SetInt(G::BlankGraphField, 1);
    d->m_settings.SetInt(G::RadicalQuotientsField, 1);
    d->m_settings.SetInt(G::TrigHardField, 1);
    d->m_quantity = 10;
    d->show();
    QVERIFY(d->GetSample(3));
    QVERIFY(!SaveLookAt(d, "limits-holes-dialog.png").isEmpty());
    QVERIFY(d->width() >= 1016 && d->height() >= 635);
    d->hide();
}

void TestLimitsAtHolesLookAt::questionOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("function");
    QTest::addColumn<unsigned>("seed");
    const char* names[] = {"piecewise", "rational", "radical", "complex", "trig-beginner", "trig-hard",
                           "trig-very-hard"};
    for (int k = 0; k < 7; ++k)
        for (int f = 1; f >= 0; --f)
            QTest::addRow("%s-%s", names[k], f ? "function" : "blank") << k << f << unsigned(20 + 3 * k + f);
}

void TestLimitsAtHolesLookAt::questionOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(int, function);
    QFETCH(unsigned, seed);
    std::srand(seed);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int k = 0; k < 7; ++k)
        o.SetInt(G::PiecewiseFunctionsField + k, k == kind);
    o.SetInt(G::IncludeFractionsField, 1);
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
        QCOMPARE(CountColour(hidden, true), 0);
        QVERIFY(CountColour(shown, true) > 50);
    }
    const QString name = QString("limits-holes-%1.png").arg(QTest::currentDataTag());
    QVERIFY(!SaveLookAt(function ? hidden : shown, name).isEmpty());
}

WS_TEST_MAIN(TestLimitsAtHolesLookAt)
#include "tst_LimitsAtHolesLookAt.moc"
