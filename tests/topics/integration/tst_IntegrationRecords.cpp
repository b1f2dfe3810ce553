// The antiderivative topics' records beyond the options table's rows: records with no kind ticked, and a
// size box left without a selection.
#include "TestMain.h"
#include "AntiderivativeChecks.h"
#include "IntegrationTopics.h"

#include "MIntegrationGenerator.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>

#include <cstdlib>
#include <memory>

namespace integration_records {

using namespace IntegrationTopics;

class TestIntegrationRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void noKindTickedStillMakesQuestions_data() { AddRows(); }
    void noKindTickedStillMakesQuestions();
    void sizeWithoutSelectionStillDraws_data() { AddRows(); }
    void sizeWithoutSelectionStillDraws();
};

void TestIntegrationRecords::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(3);
}

void TestIntegrationRecords::noKindTickedStillMakesQuestions()
{
    // The file is read as it stands; the question routine falls back on its first kind.
    QFETCH(int, topic);
    const Topic& t = Row(topic);
    std::unique_ptr<MTopicGenerator> model = NewSet(t);
    for (const auto& group : t.kindGroups) {
        for (const char* name : group)
            model->m_settings.SetInt(Field(*model, name), 0);
    }
    std::unique_ptr<MTopicGenerator> set = LoadedSetNamed<MTopicGenerator>(t.generator, StoredSet(*model));
    for (const auto& group : t.kindGroups) {
        for (const char* name : group)
            QCOMPARE(set->m_settings.Int(Field(*set, name)), 0);
    }
    AntiderivativeChecks::CheckSeededQuestions(*set, 17, 8, t.tag);
}

void TestIntegrationRecords::sizeWithoutSelectionStillDraws()
{
    // A size box left without a selection reads as no number: the draws use the least size they need.
    QFETCH(int, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(Row(topic));
    MTopicOptions* d = set->TopicOptions();
    const int size = Field(*set, "numberSize");
    d->UpdateData(false);
    d->ComboBox(size)->setCurrentIndex(-1);
    d->UpdateData(true);
    QCOMPARE(d->m_settings.Text(size), CString(""));
    AntiderivativeChecks::CheckSeededQuestions(*set, 41, 10, "no size");
}

} // namespace integration_records

WS_TEST_MAIN(integration_records::TestIntegrationRecords)
#include "tst_IntegrationRecords.moc"
