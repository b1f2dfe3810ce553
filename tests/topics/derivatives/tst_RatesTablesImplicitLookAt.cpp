// Pictures to look at: the dialogs of the average and instantaneous rates, the rules with tables and
// implicit differentiation with their samples; rates questions with a blank plane, with the function's
// curve, and with the answer overlay of curve, secant and tangent; a six-part table question with its
// answer; implicit questions in general and at a point.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDifferentiationChainTablesGenerator.h"
#include "MDifferentiationImplicitGenerator.h"
#include "MDifferentiationInstROCGenerator.h"
#include "MDifferentiationSecantsGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace rates_look_at {

using S = MDifferentiationSecantsGenerator;
using I = MDifferentiationInstROCGenerator;

// Counts the pixels that differ from opaque white. The whole 32-bit value is compared, so an
// off-white pixel of a smoothed edge counts like a black one, and a null image gives 0.
int Inked(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// QVERIFY leaves only this helper when it fails, not the test that called it. Both callers use it
// as their last statement, so nothing runs on after a failure.
void SaveWithAnswer(MExpQuestion& q, const QString& fileName, int width, int height)
{
    const QImage image = TopicPictures::DrawQuestion(q, true, width, height, true);
    // A picture with next to nothing drawn fails here, before it is saved as something to look at.
    QVERIFY(Inked(image) > 500);
    QVERIFY(!SaveLookAt(image, fileName).isEmpty());
}

class TestRatesTablesImplicitLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialogs_data();
    void dialogs();
    void ratesPlanes_data();
    void ratesPlanes();
    void sixPartTable();
    void implicitForms_data();
    void implicitForms();
};

void TestRatesTablesImplicitLookAt::init()
{
    // Qt Test runs init before each data row, so a row starts from the default preferences and the
    // same std::rand state whichever rows ran before it.
    MPreferences::Current()->SetDefaults();
    std::srand(21);
}

void TestRatesTablesImplicitLookAt::dialogs_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("average rates") << 0;
    QTest::newRow("instantaneous rates") << 1;
    QTest::newRow("tables") << 2;
    QTest::newRow("implicit") << 3;
}

// The topic number picks the generator and is also the index into the three arrays below, so a new
// row needs a case and an entry in each array. Topic 3 is taken by the default case.
void TestRatesTablesImplicitLookAt::dialogs()
{
    QFETCH(int, topic);
    std::unique_ptr<MTopicGenerator> set;
    switch (topic) {
    case 0: set = std::make_unique<S>(); break;
    case 1: set = std::make_unique<I>(); break;
    case 2: set = std::make_unique<MDifferentiationChainTablesGenerator>(); break;
    default: set = std::make_unique<MDifferentiationImplicitGenerator>(); break;
    }
    MTopicOptions* d = set->TopicOptions();
    // Set before the dialog is pictured, so the picture shows the hard options.
    d->setHardOptions();
    const char* names[] = {"average-rates-dialog.png", "instantaneous-rates-dialog.png", "tables-dialog.png",
                           "implicit-dialog.png"};
    // Widths and heights pair up by topic: topic 2 takes tables-dialog.png with 1116 by 685.
    const int widths[] = {1016, 1016, 1116, 1016};
    const int heights[] = {585, 585, 685, 706};
    TopicPictures::CheckDialogPicture(d, names[topic], widths[topic], heights[topic]);
}

void TestRatesTablesImplicitLookAt::ratesPlanes_data()
{
    // Mode goes straight into FindWhatField, while graph is only compared with 2, which puts the
    // function's curve on the question's plane.
    QTest::addColumn<bool>("instant");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("graph");
    QTest::addColumn<QString>("name");
    QTest::newRow("blank plane") << false << 0 << 1 << "average-rates-blank-plane.png";
    QTest::newRow("function on the plane") << false << 1 << 2 << "average-rates-function-plane.png";
    // The cast keeps the streamed type int, because Qt Test wants a value of exactly the column's
    // type.
    QTest::newRow("overlay: curve, secant, tangent") << true << int(I::BothLines) << 1
                                                     << "instantaneous-rates-overlay.png";
}

void TestRatesTablesImplicitLookAt::ratesPlanes()
{
    QFETCH(bool, instant);
    QFETCH(int, mode);
    QFETCH(int, graph);
    QFETCH(QString, name);
    std::unique_ptr<S> set = instant ? std::unique_ptr<S>(new I) : std::make_unique<S>();
    MTopicRecord& o = set->TopicOptions()->m_settings;
    o.SetInt(S::FindWhatField, mode);
    o.SetInt(S::GraphField, 1);
    o.SetInt(S::GraphFunctionField, graph == 2);
    o.SetInt(S::RationalField, 1);
    o.SetInt(S::NotationField, 1);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    // The cast is unchecked and relies on the generator making an MExpQuestion; q keeps the
    // ownership.
    auto* question = static_cast<MExpQuestion*>(q.get());
    // The plane and the overlay must both exist before the colours are counted.
    QVERIFY(question->GetShape() && question->GetAnswerShape());
    const QImage hidden = TopicPictures::DrawQuestion(*question, false, 900, 520);
    const QImage shown = TopicPictures::DrawQuestion(*question, true, 900, 520, true);
    if (graph == 2) {
        // The blue curve with the question; the secant in red with the answers only.
        QVERIFY(TopicPictures::CountCurveColour(hidden, false) > 50);
        // Red before the answers are shown would give the secant away.
        QCOMPARE(TopicPictures::CountCurveColour(hidden, true), 0);
        QVERIFY(TopicPictures::CountCurveColour(shown, true) > 50);
    } else {
        // Without the function's curve the question's plane must hold neither colour; red comes
        // with the answers.
        QCOMPARE(TopicPictures::CountCurveColour(hidden, true), 0);
        QCOMPARE(TopicPictures::CountCurveColour(hidden, false), 0);
        QVERIFY(TopicPictures::CountCurveColour(shown, true) > 50);
    }
    // Only the blank-plane row saves the picture without answers. The function row (graph 2, mode
    // 1) and the instantaneous row save the one with them.
    QVERIFY(!SaveLookAt(graph == 2 && mode == 1 ? shown : (instant ? shown : hidden), name).isEmpty());
}

void TestRatesTablesImplicitLookAt::sixPartTable()
{
    using G = MDifferentiationChainTablesGenerator;
    G set;
    set.TopicOptions()->setHardOptions();
    // Set after the hard options, so that preset cannot overwrite it.
    set.TopicOptions()->m_settings.SetInt(G::AnswersIncludeSetupField, 1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    SaveWithAnswer(*static_cast<MExpQuestion*>(q.get()), "tables-six-parts.png", 1400, 900);
}

void TestRatesTablesImplicitLookAt::implicitForms_data()
{
    QTest::addColumn<bool>("atPoint");
    QTest::addColumn<int>("notation");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("name");
    QTest::newRow("in general, Leibniz") << false << 0 << 0 << "implicit-general.png";
    QTest::newRow("second derivative, Lagrange") << false << 1 << 1 << "implicit-second.png";
    QTest::newRow("at a point, Leibniz") << true << 0 << 0 << "implicit-point-leibniz.png";
    QTest::newRow("at a point, Lagrange") << true << 1 << 0 << "implicit-point-lagrange.png";
}

// Settings are written before CreateQuestion, as the question is made from them.
void TestRatesTablesImplicitLookAt::implicitForms()
{
    using G = MDifferentiationImplicitGenerator;
    QFETCH(bool, atPoint);
    QFETCH(int, notation);
    QFETCH(int, order);
    QFETCH(QString, name);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::FindDerivativeField, atPoint);
    o.SetInt(G::NotationField, notation);
    o.SetInt(G::DerivativeOrderField, order);
    // On for order 0 only, so the second-derivative row goes without it.
    o.SetInt(G::OneMixedXYField, order == 0);
    // Follows atPoint just as FindDerivativeField does; the two are switched together.
    o.SetInt(G::QuestionTypeField, atPoint ? 1 : 0);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    // An invalid question fails the row here and is never drawn or saved.
    QVERIFY(!q->IsInvalid());
    SaveWithAnswer(*static_cast<MExpQuestion*>(q.get()), name, 1100, 460);
}

} // namespace rates_look_at

WS_TEST_MAIN(rates_look_at::TestRatesTablesImplicitLookAt)
#include "tst_RatesTablesImplicitLookAt.moc"
