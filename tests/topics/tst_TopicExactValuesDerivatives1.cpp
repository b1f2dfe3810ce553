// The exact values of every answer and choice (tst_TopicExactValues.cpp) of the derivatives chapter, first
// share.
#include "TestMain.h"
#include "TopicExactValueRows.h"

#include <QtTest/QtTest>

namespace topic_exact_values_derivatives1 {

class TestTopicExactValuesDerivatives1 : public QObject
{
    Q_OBJECT

private slots:
    void noExactValueLeftStanding_data() { topic_full_sets::AddChapterRows("derivatives", 0, 2); }
    void noExactValueLeftStanding() { topic_exact_values::RunExactValueRow(); }
};

} // namespace topic_exact_values_derivatives1

WS_TEST_MAIN(topic_exact_values_derivatives1::TestTopicExactValuesDerivatives1)
#include "tst_TopicExactValuesDerivatives1.moc"
