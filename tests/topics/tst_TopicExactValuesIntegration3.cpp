// The exact values of every answer and choice (tst_TopicExactValues.cpp) of the integrals, third share.
#include "TestMain.h"
#include "TopicExactValueRows.h"

#include <QtTest/QtTest>

namespace topic_exact_values_integration3 {

class TestTopicExactValuesIntegration3 : public QObject
{
    Q_OBJECT

private slots:
    void noExactValueLeftStanding_data() { topic_full_sets::AddChapterRows("integration", 2, 3); }
    void noExactValueLeftStanding() { topic_exact_values::RunExactValueRow(); }
};

} // namespace topic_exact_values_integration3

WS_TEST_MAIN(topic_exact_values_integration3::TestTopicExactValuesIntegration3)
#include "tst_TopicExactValuesIntegration3.moc"
