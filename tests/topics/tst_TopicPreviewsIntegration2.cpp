// The option-dialog previews (tst_TopicPreviews.cpp) of the integrals, second half.
#include "TestMain.h"
#include "TopicPreviewChecks.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace topic_previews_integration2 {

// Runs the second of two shares of the "integration" classes, number 1 counted from 0, through the
// same preview check as the first share.
class TestTopicPreviewsIntegration2 : public QObject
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
    void cleanupTestCase() { ProgramInfo::SetCurrent(nullptr); }

    void samplesFitAndDirectionsAreTypeset_data() { AddTopicClassRows("integration", 1, 2); }
    void samplesFitAndDirectionsAreTypeset() { TopicPreviewChecks::RunPreviewRow(); }

private:
    // Its address is handed to ProgramInfo, so it has to be a member and not a local of
    // initTestCase.
    ProgramInfo m_info;
};

} // namespace topic_previews_integration2

WS_TEST_MAIN(topic_previews_integration2::TestTopicPreviewsIntegration2)
#include "tst_TopicPreviewsIntegration2.moc"
