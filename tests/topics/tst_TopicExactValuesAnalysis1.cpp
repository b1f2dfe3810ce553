// The exact values of every answer and choice (tst_TopicExactValues.cpp) of the applications of
// derivatives, first share.
#include "TestMain.h"
#include "TopicExactValueRows.h"

#include <QtTest/QtTest>

namespace topic_exact_values_analysis1 {

class TestTopicExactValuesAnalysis1 : public QObject
{
    Q_OBJECT

private slots:
    void noExactValueLeftStanding_data() { topic_full_sets::AddChapterRows("analysis", 0, 3); }
    void noExactValueLeftStanding() { topic_exact_values::RunExactValueRow(); }
};

} // namespace topic_exact_values_analysis1

WS_TEST_MAIN(topic_exact_values_analysis1::TestTopicExactValuesAnalysis1)
#include "tst_TopicExactValuesAnalysis1.moc"
