// Pictures to look at: the three logarithm and exponential dialogs with their samples, a question of
// each strategy for both bases with its answer in both forms, and a logarithmic question of each
// complexity with its answer (unsimplified for three parts and more, both forms below).
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDifferentiationExponentialGenerator.h"
#include "MDifferentiationExponentialOtherBaseGenerator.h"
#include "MDifferentiationLogGenerator.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace log_exp_look_at {

using L = MLogExpDerivativeGenerator;
using N = MDifferentiationExponentialGenerator;
using O = MDifferentiationExponentialOtherBaseGenerator;
using G = MDifferentiationLogGenerator;

// Counts every pixel that is not opaque white, so the grey edges of smoothed text count as ink;
// each comparison adds 0 or 1.
int InkedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// A failed QVERIFY returns from this helper only, not from the test that called it, so callers
// make it their last step.
void SaveLogExpQuestion(MGenerator& set, const QString& fileName)
{
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    // The cast gives null for a missing question as well as for one of another type, and the check
    // below catches both.
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(question && !question->IsInvalid());
    const QImage image = TopicPictures::DrawQuestion(*question, true, 1700, 600, true);
    // A blank picture has a count of 0, so the limit shows that something was really drawn.
    QVERIFY(InkedPixels(image) > 500);
    QVERIFY(!SaveLookAt(image, fileName).isEmpty());
}

// The rows check little beyond a valid question and a picture that is not empty; whether the
// mathematics looks right is left to the eye.
class TestLogExpLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        // The fixed seed gives each row the same random sequence in every run, so pictures can be
        // compared between runs.
        std::srand(52);
    }
    void dialogs_data();
    void dialogs();
    void strategies_data();
    void strategies();
    void complexities_data();
    void complexities();
};

void TestLogExpLookAt::dialogs_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("base e") << 0;
    QTest::newRow("other base") << 1;
    QTest::newRow("logarithmic") << 2;
}

void TestLogExpLookAt::dialogs()
{
    QFETCH(int, topic);
    // The common base type is needed because the logarithmic generator is handled apart from the
    // other two.
    std::unique_ptr<MTopicGenerator> set;
    if (topic == 0)
        set = std::make_unique<N>();
    else if (topic == 1)
        set = std::make_unique<O>();
    else
        set = std::make_unique<G>();
    MTopicOptions* d = set->TopicOptions();
    d->setHardOptions();
    // Indexed by topic, so the order must match the branches above and the rows.
    const char* names[] = {"log-exp-dialog.png", "other-base-dialog.png", "logarithmic-dialog.png"};
    TopicPictures::CheckDialogPicture(d, names[topic], 1016, topic == 2 ? 635 : 674);
}

void TestLogExpLookAt::strategies_data()
{
    QTest::addColumn<bool>("otherBase");
    QTest::addColumn<int>("strategy");
    for (bool other : {false, true})
        for (int s = 0; s < 4; ++s)
            QTest::newRow(qPrintable(QString("%1, strategy %2").arg(other ? "other base" : "base e").arg(s)))
                << other << s;
}

void TestLogExpLookAt::strategies()
{
    QFETCH(bool, otherBase);
    QFETCH(int, strategy);
    // L carries the field names that both bases share, so the settings below are written once.
    std::unique_ptr<L> set;
    if (otherBase)
        set = std::make_unique<O>();
    else
        set = std::make_unique<N>();
    MTopicRecord& o = set->TopicOptions()->m_settings;
    o.SetInt(L::StrategyField, strategy);
    // Once with a quotient, twice with roots and a product, the rules of logarithms with a root.
    o.SetInt(L::QuotientRuleField, strategy == 0);
    // Exactly one rule box is set for each strategy: quotient for 0, product for 1, none for 2 and
    // 3.
    o.SetInt(L::ProductRuleField, strategy == 1);
    o.SetInt(L::NoAdditionalRulesField, strategy >= 2);
    o.SetInt(L::RootsField, strategy == 1 || strategy == 2);
    o.SetInt(L::PositiveIntegerExponentsField, 0);
    // Strategies 0 and 2 get notation 0, 1 and 3 get notation 1, so each base shows both.
    o.SetInt(L::NotationField, strategy % 2);
    SaveLogExpQuestion(*set, QString("%1-strategy-%2.png").arg(otherBase ? "other-base" : "log-exp").arg(strategy));
}

void TestLogExpLookAt::complexities_data()
{
    QTest::addColumn<int>("complexity");
    // Complexity 5 is left out because it only draws one of the kinds 0 to 4.
    for (int k = 0; k <= 4; ++k)
        QTest::newRow(qPrintable(QString("complexity %1").arg(k))) << k;
}

void TestLogExpLookAt::complexities()
{
    QFETCH(int, complexity);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::ComplexityField, complexity);
    // Up to complexity 2 both forms are asked for; from 3 on only the unsimplified one, as the
    // dialog offers no simplified form there.
    o.SetInt(G::AnswersField, complexity <= 2 ? 2 : 0);
    SaveLogExpQuestion(set, QString("logarithmic-%1.png").arg(complexity));
}

} // namespace log_exp_look_at

WS_TEST_MAIN(log_exp_look_at::TestLogExpLookAt)
#include "tst_LogExpLookAt.moc"
