// Pictures to look at: the option dialog with its samples, and questions of several kinds with a graph
// of the function and with a blank graph under the answers.
#include "TestMain.h"

#include "MLimitsAtInfinityGenerator.h"
#include "MLimitsAtInfinityOptions.h"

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

// Renders the option dialog and a choice of limit questions to named pictures of set sizes through
// TopicPictures. Each question row goes through two passes, first with a graph of the function and
// then with a blank one. Both passes start from the same seed, so the two pictures can be compared
// side by side.
class TestLimitsAtInfinityLookAt : public QObject
{
    Q_OBJECT

    using G = MLimitsAtInfinityGenerator;

private slots:
    void init();
    void dialog();
    void questionsWithGraphs_data();
    void questionsWithGraphs();
};

void TestLimitsAtInfinityLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    // The dialog's samples are drawn at random, so a fixed seed keeps its picture the same from
    // run to run.
    std::srand(52);
}

void TestLimitsAtInfinityLookAt::dialog()
{
    G set;
    auto* d = set.TopicOptions();
    // The settings go into the dialog's own record, which is the one the picture is made from.
    d->m_settings.SetInt(G::BlankGraphField, 1);
    d->m_settings.SetInt(G::TrigToInfinityField, 1);
    d->m_settings.SetInt(G::TrigOscillatingField, 1);
    TopicPictures::CheckDialogPicture(d, "limits-at-infinity-dialog.png", 1016, 635);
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
        // Seeding inside the loop makes both passes draw from the same sequence; seeding once
        // before it would give the second picture another question.
        std::srand(seed);
        G set;
        MTopicRecord& o = set.TopicOptions()->m_settings;
        // The kind flags lie one after another from RationalWithLimitField, so kind k is the field
        // k places on. Exactly one is left on.
        for (int k = 0; k < G::KindCount; ++k)
            o.SetInt(G::RationalWithLimitField + k, k == kind);
        // The blank graph stays on in both passes. Only the function graph flag changes, and it
        // decides which of the two is shown.
        o.SetInt(G::BlankGraphField, 1);
        o.SetInt(G::FunctionGraphField, function);
        o.SetInt(G::QuestionTypeField, 1);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        TopicPictures::CheckGraphPicture(*static_cast<MExpQuestion*>(q.get()), function, 620, 520,
                                         QString("limits-at-infinity-%1-%2.png").arg(tag, function ? "function" : "blank"));
        // A failed check inside CheckGraphPicture returns only from that helper, so the loop has
        // to ask for itself whether to go on.
        if (QTest::currentTestFailed())
            return;
    }
}

WS_TEST_MAIN(TestLimitsAtInfinityLookAt)
#include "tst_LimitsAtInfinityLookAt.moc"
