// The option-dialog previews (tst_TopicPreviews.cpp) of the derivatives, first half.
#include "TestMain.h"
#include "TopicPreviewChecks.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace topic_previews_derivatives1 {

// Sends the first of two shares of the "derivatives" classes through the shared preview check,
// between entering and leaving the topic program.
class TestTopicPreviewsDerivatives1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void samplesFitAndDirectionsAreTypeset_data() { AddTopicClassRows("derivatives", 0, 2); }
    void samplesFitAndDirectionsAreTypeset() { TopicPreviewChecks::RunPreviewRow(); }

private:
    // A member, so that it lasts from initTestCase through every row to cleanupTestCase.
    ProgramInfo m_info;
};

} // namespace topic_previews_derivatives1

WS_TEST_MAIN(topic_previews_derivatives1::TestTopicPreviewsDerivatives1)
#include "tst_TopicPreviewsDerivatives1.moc"
