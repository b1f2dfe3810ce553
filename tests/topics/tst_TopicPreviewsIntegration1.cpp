// The option-dialog previews (tst_TopicPreviews.cpp) of the integrals, first half.
#include "TestMain.h"
#include "TopicPreviewChecks.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace topic_previews_integration1 {

class TestTopicPreviewsIntegration1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }

    void samplesFitAndDirectionsAreTypeset_data() { AddTopicClassRows("integration", 0, 2); }
    void samplesFitAndDirectionsAreTypeset() { TopicPreviewChecks::RunPreviewRow(); }

private:
    ProgramInfo m_info;
};

} // namespace topic_previews_integration1

WS_TEST_MAIN(topic_previews_integration1::TestTopicPreviewsIntegration1)
#include "tst_TopicPreviewsIntegration1.moc"
