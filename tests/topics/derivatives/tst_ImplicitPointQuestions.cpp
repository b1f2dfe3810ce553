// Implicit differentiation's questions at a point, seeded, per preset and per y choice, rule and order
// the dialog allows: the point lies on the curve with x0 and y0 as the rule allows, the answer is the
// derivative there by central differences, and the values are told apart (ImplicitChecks); then the
// record no dialog leaves (trigonometry at a point), ending as a reported shortfall.
#include "TestMain.h"
#include "ImplicitChecks.h"

#include "MPreferences.h"

#include <QtTest/QtTest>

#include <memory>

namespace implicit_point_questions {

using namespace implicit_checks;

class TestImplicitPointQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init() { MPreferences::Current()->SetDefaults(); }

    void answersAreTheDerivativeAtThePoint_data() { AddSeededRows(true); }
    void answersAreTheDerivativeAtThePoint() { CheckSeededQuestions(); }
    void trigonometryAtAPointIsAShortfall();
};

void TestImplicitPointQuestions::trigonometryAtAPointIsAShortfall()
{
    // The dialog forbids it; a stored record may still ask. Each question gives up after a bounded
    // number of equations, is dropped with a log line, and the set reports making fewer.
    ReadableLog log;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int i = 0; i < 6; ++i)
        o.SetInt(kRuleFields[i], i == G::TrigRule);
    o.SetInt(G::FindDerivativeField, 1);
    std::srand(9);
    int invalid = 0;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        {
            ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "trigonometry at a point");
            q.reset(set.CreateQuestion());
        }
        invalid += q->IsInvalid() ? 1 : 0;
        (void)question;
    }
    QVERIFY(invalid > 0);
    QVERIFY2(log.Text().contains("the point on the curve"), qPrintable(log.Text()));
}

} // namespace implicit_point_questions

WS_TEST_MAIN(implicit_point_questions::TestImplicitPointQuestions)
#include "tst_ImplicitPointQuestions.moc"
