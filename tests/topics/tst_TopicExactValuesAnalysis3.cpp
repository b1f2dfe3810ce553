// The exact values of every answer and choice (tst_TopicExactValues.cpp) of the applications of
// derivatives, third share.
#include "TestMain.h"
#include "TopicExactValueRows.h"

#include <QtTest/QtTest>

namespace topic_exact_values_analysis3 {

class TestTopicExactValuesAnalysis3 : public QObject
{
    Q_OBJECT

private slots:
    void noExactValueLeftStanding_data() { topic_full_sets::AddChapterRows("analysis", 2, 3); }
    void noExactValueLeftStanding() { topic_exact_values::RunExactValueRow(); }
};

} // namespace topic_exact_values_analysis3

WS_TEST_MAIN(topic_exact_values_analysis3::TestTopicExactValuesAnalysis3)
#include "tst_TopicExactValuesAnalysis3.moc"
