// The exact values of every answer and choice (tst_TopicExactValues.cpp) of the derivatives chapter, second
// share.
#include "TestMain.h"
#include "TopicExactValueRows.h"

#include <QtTest/QtTest>

namespace topic_exact_values_derivatives2 {

class TestTopicExactValuesDerivatives2 : public QObject
{
    Q_OBJECT

private slots:
    void noExactValueLeftStanding_data() { topic_full_sets::AddChapterRows("derivatives", 1, 2); }
    void noExactValueLeftStanding() { topic_exact_values::RunExactValueRow(); }
};

} // namespace topic_exact_values_derivatives2

WS_TEST_MAIN(topic_exact_values_derivatives2::TestTopicExactValuesDerivatives2)
#include "tst_TopicExactValuesDerivatives2.moc"
