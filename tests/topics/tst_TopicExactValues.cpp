// Every topic's seeded sets, with its defaults and each preset, in free response and in multiple choice:
// no answer or choice leaves an exact value standing, such as a trigonometric function of 0 or of a
// multiple of pi over 1, 2, 3, 4 or 6, ln 1, ln e, e^0, √4 or ln 4 − ln 2, also in an integral's bounds
// (TopicExactValueRows.h). The rows are dealt out by chapter to the classes of tst_TopicExactValues*.cpp;
// this class runs the limits chapter and the differential equations.
#include "TestMain.h"
#include "TopicExactValueRows.h"

#include <QtTest/QtTest>

namespace topic_exact_values_limits {

class TestTopicExactValues : public QObject
{
    Q_OBJECT

private slots:
    void noExactValueLeftStanding_data() { topic_full_sets::AddChapterRows("limits", 0, 1); }
    void noExactValueLeftStanding() { topic_exact_values::RunExactValueRow(); }
};

} // namespace topic_exact_values_limits

WS_TEST_MAIN(topic_exact_values_limits::TestTopicExactValues)
#include "tst_TopicExactValues.moc"
