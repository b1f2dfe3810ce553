// The exact values of every answer and choice (tst_TopicExactValues.cpp) of the integrals, first share.
#include "TestMain.h"
#include "TopicExactValueRows.h"

#include <QtTest/QtTest>

namespace topic_exact_values_integration1 {

class TestTopicExactValuesIntegration1 : public QObject
{
    Q_OBJECT

private slots:
    void noExactValueLeftStanding_data() { topic_full_sets::AddChapterRows("integration", 0, 3); }
    void noExactValueLeftStanding() { topic_exact_values::RunExactValueRow(); }
};

} // namespace topic_exact_values_integration1

WS_TEST_MAIN(topic_exact_values_integration1::TestTopicExactValuesIntegration1)
#include "tst_TopicExactValuesIntegration1.moc"
