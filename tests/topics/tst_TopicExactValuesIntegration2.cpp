// The exact values of every answer and choice (tst_TopicExactValues.cpp) of the integrals, second share.
#include "TestMain.h"
#include "TopicExactValueRows.h"

#include <QtTest/QtTest>

namespace topic_exact_values_integration2 {

class TestTopicExactValuesIntegration2 : public QObject
{
    Q_OBJECT

private slots:
    void noExactValueLeftStanding_data() { topic_full_sets::AddChapterRows("integration", 1, 3); }
    void noExactValueLeftStanding() { topic_exact_values::RunExactValueRow(); }
};

} // namespace topic_exact_values_integration2

WS_TEST_MAIN(topic_exact_values_integration2::TestTopicExactValuesIntegration2)
#include "tst_TopicExactValuesIntegration2.moc"
