// The exact values of every answer and choice (tst_TopicExactValues.cpp) of the derivatives chapter.
#include "TestMain.h"
#include "TopicExactValueRows.h"

#include <QtTest/QtTest>

namespace topic_exact_values_derivatives {

class TestTopicExactValuesDerivatives : public QObject
{
    Q_OBJECT

private slots:
    void noExactValueLeftStanding_data() { topic_full_sets::AddChapterRows("derivatives", 0, 1); }
    void noExactValueLeftStanding() { topic_exact_values::RunExactValueRow(); }
};

} // namespace topic_exact_values_derivatives

WS_TEST_MAIN(topic_exact_values_derivatives::TestTopicExactValuesDerivatives)
#include "tst_TopicExactValuesDerivatives.moc"
