// The exact values of every answer and choice (tst_TopicExactValues.cpp) of the applications of
// derivatives, second share.
#include "TestMain.h"
#include "TopicExactValueRows.h"

#include <QtTest/QtTest>

namespace topic_exact_values_analysis2 {

class TestTopicExactValuesAnalysis2 : public QObject
{
    Q_OBJECT

private slots:
    void noExactValueLeftStanding_data() { topic_full_sets::AddChapterRows("analysis", 1, 3); }
    void noExactValueLeftStanding() { topic_exact_values::RunExactValueRow(); }
};

} // namespace topic_exact_values_analysis2

WS_TEST_MAIN(topic_exact_values_analysis2::TestTopicExactValuesAnalysis2)
#include "tst_TopicExactValuesAnalysis2.moc"
