// The option-dialog previews (tst_TopicPreviews.cpp) of the integrals, first half.
#include "TestMain.h"
#include "TopicPreviewChecks.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace topic_previews_integration1 {

// Runs the first of two shares of the "integration" classes through the shared preview check; the
// rows come from the _data slot and the check reads the current one.
class TestTopicPreviewsIntegration1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_info.m_productName = "Fictional Sheets";
        m_info.m_productNameTr = "Fictional Sheets";
        ProgramInfo::SetCurrent(&m_info);
        RegisterTopicClasses();
    }
    // Clears the pointer to m_info before the member is destroyed with the test object.
    void cleanupTestCase() { ProgramInfo::SetCurrent(nullptr); }

    void samplesFitAndDirectionsAreTypeset_data() { AddTopicClassRows("integration", 0, 2); }
    void samplesFitAndDirectionsAreTypeset() { TopicPreviewChecks::RunPreviewRow(); }

private:
    ProgramInfo m_info;
};

} // namespace topic_previews_integration1

WS_TEST_MAIN(topic_previews_integration1::TestTopicPreviewsIntegration1)
#include "tst_TopicPreviewsIntegration1.moc"
