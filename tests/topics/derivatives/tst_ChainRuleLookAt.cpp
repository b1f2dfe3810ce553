// Pictures to look at: the chain rule, trigonometric and inverse trigonometric dialogs with their
// samples, and a question of each additional rule and chain count with its answer in both forms; the
// root questions show a radical in the question and fractional powers in the answer.
#include "TestMain.h"
#include "RuleAnswerChecks.h"
#include "TopicPictures.h"

#include "MDifferentiationChainRuleGenerator.h"
#include "MDifferentiationChainRuleInvTrigGenerator.h"
#include "MDifferentiationChainRuleTrigGenerator.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace chain_rule_look_at {

using C = MDifferentiationChainRuleGenerator;
using T = MDifferentiationChainRuleTrigGenerator;
using I = MDifferentiationChainRuleInvTrigGenerator;

// Counts the pixels that are not opaque white. The comparison includes alpha, so a transparent
// white pixel counts as ink too, and each unequal pixel adds 1 through the bool's conversion to
// int.
int Inked(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// Draws the question with its answer, checks that something was drawn and writes the picture. A
// failing QVERIFY returns from this helper only, not from the test that called it, so callers make
// it their last step; a nearly blank picture fails before it is written.
void SaveQuestion(MExpQuestion& q, const QString& fileName)
{
    const QImage image = TopicPictures::DrawQuestion(q, true, 1500, 520, true);
    QVERIFY(Inked(image) > 500);
    QVERIFY(!SaveLookAt(image, fileName).isEmpty());
}

class TestChainRuleLookAt : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every data row, so each row starts from default preferences and the
    // same rand() sequence, whichever rows ran before it.
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(61);
    }
    void dialogs_data();
    void dialogs();
    void chainRuleQuestions_data();
    void chainRuleQuestions();
    void trigAndInverseQuestions_data();
    void trigAndInverseQuestions();
};

void TestChainRuleLookAt::dialogs_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("chain rule") << 0;
    QTest::newRow("trigonometric") << 1;
    QTest::newRow("inverse trigonometric") << 2;
}

void TestChainRuleLookAt::dialogs()
{
    QFETCH(int, topic);
    std::unique_ptr<MTopicGenerator> set;
    if (topic == 0)
        set = std::make_unique<C>();
    else if (topic == 1)
        set = std::make_unique<T>();
    else
        set = std::make_unique<I>();
    // The options belong to the set, which has to outlive this pointer.
    MTopicOptions* d = set->TopicOptions();
    d->setHardOptions();
    const char* names[] = {"chain-rule-dialog.png", "trigonometric-dialog.png", "inverse-trigonometric-dialog.png"};
    // The topic number is also the index into the names, so a new row needs its own entry there.
    // Only the chain rule dialog is checked at height 685.
    TopicPictures::CheckDialogPicture(d, names[topic], 1016, topic == 0 ? 685 : 635);
}

void TestChainRuleLookAt::chainRuleQuestions_data()
{
    QTest::addColumn<int>("chain");
    QTest::addColumn<int>("rule");
    const char* chains[] = {"once", "twice"};
    const char* rules[] = {"alone", "product", "quotient"};
    // Six rows, chain count by rule: c = 1 and r = 2 give "twice, quotient" with the values 1 and
    // 2.
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r)
            QTest::newRow(qPrintable(QString("%1, %2").arg(chains[c], rules[r]))) << c << r;
}

void TestChainRuleLookAt::chainRuleQuestions()
{
    QFETCH(int, chain);
    QFETCH(int, rule);
    C set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // Roots and negative powers: a radical in the question, fractional powers in the answer.
    o.SetInt(C::PositiveIntegerExponentsField, 0);
    o.SetInt(C::NegativeIntegerExponentsField, 1);
    o.SetInt(C::RootsField, 1);
    o.SetInt(C::ChainRuleField, chain);
    // Exactly one of the three rule flags is set: rule 1 stores 0, 1, 0.
    o.SetInt(C::NoAdditionalRulesField, rule == 0);
    o.SetInt(C::ProductRuleField, rule == 1);
    o.SetInt(C::QuotientRuleField, rule == 2);
    // The product rows use notation 1 and the others 0, so the six pictures cover both values.
    o.SetInt(C::NotationField, rule == 1 ? 1 : 0);
    std::unique_ptr<MQuestion> q;
    // Roots are allowed but not certain, so up to 40 questions are drawn. Stopping right after a
    // creation keeps q and LastFunction() on the same question.
    for (int i = 0; i < 40; ++i) {
        q.reset(set.CreateQuestion());
        if (set.LastFunction().display.ContainsRoot())
            break;
    }
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(question && !question->IsInvalid());
    // Fails the row when all 40 tries passed without a root.
    QVERIFY(set.LastFunction().display.ContainsRoot());
    SaveQuestion(*question, QString("chain-rule-%1-%2.png").arg(chain ? "twice" : "once").arg(rule));
}

void TestChainRuleLookAt::trigAndInverseQuestions_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("chain");
    QTest::addColumn<int>("rule");
    QTest::newRow("trigonometric once") << 1 << 0 << 0;
    QTest::newRow("trigonometric once, product") << 1 << 0 << 1;
    QTest::newRow("trigonometric twice, quotient") << 1 << 1 << 2;
    QTest::newRow("trigonometric twice") << 1 << 1 << 0;
    QTest::newRow("inverse once") << 2 << 0 << 0;
    QTest::newRow("inverse twice") << 2 << 1 << 0;
}

void TestChainRuleLookAt::trigAndInverseQuestions()
{
    QFETCH(int, topic);
    QFETCH(int, chain);
    QFETCH(int, rule);
    // The base type gives the loop below LastFunction() for either generator.
    std::unique_ptr<MChainDerivativeGenerator> set;
    if (topic == 1) {
        set = std::make_unique<T>();
        MTopicRecord& o = set->TopicOptions()->m_settings;
        // Relies on the function fields being numbered consecutively from sine to cotangent.
        for (int f = T::SineField; f <= T::CotangentField; ++f)
            o.SetInt(f, 1);
        o.SetInt(T::ChainRuleField, chain);
        // Roots go with the double chain: the "once" rows switch them off.
        o.SetInt(T::RootsField, chain);
        o.SetInt(T::NoAdditionalRulesField, rule == 0);
        o.SetInt(T::ProductRuleField, rule == 1);
        o.SetInt(T::QuotientRuleField, rule == 2);
    } else {
        // The rule is not applied here; the inverse rows pass 0, which only goes into the file
        // name.
        set = std::make_unique<I>();
        MTopicRecord& o = set->TopicOptions()->m_settings;
        for (int f = I::InverseSineField; f <= I::InverseCotangentField; ++f)
            o.SetInt(f, 1);
        o.SetInt(I::ChainRuleField, chain);
        o.SetInt(I::RootsField, chain);
    }
    std::unique_ptr<MQuestion> q;
    for (int i = 0; i < 40; ++i) {
        q.reset(set->CreateQuestion());
        // A "once" row takes its first question. A "twice" row looks for a root and keeps the
        // fortieth question if none had one.
        if (!chain || set->LastFunction().display.ContainsRoot())
            break;
    }
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(question && !question->IsInvalid());
    // Topic 1, chain 1 and rule 2 give "trigonometric-twice-2.png"; the three values keep the
    // rows' files apart.
    SaveQuestion(*question, QString("%1-%2-%3.png").arg(topic == 1 ? "trigonometric" : "inverse-trigonometric")
                                .arg(chain ? "twice" : "once")
                                .arg(rule));
}

} // namespace chain_rule_look_at

WS_TEST_MAIN(chain_rule_look_at::TestChainRuleLookAt)
#include "tst_ChainRuleLookAt.moc"
