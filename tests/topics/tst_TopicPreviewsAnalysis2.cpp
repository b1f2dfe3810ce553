// The option-dialog previews (tst_TopicPreviews.cpp) of the applications of derivatives, second third.
#include "TestMain.h"
#include "TopicPreviewChecks.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace topic_previews_analysis2 {

// Runs the middle one of three shares of the "analysis" classes through the shared preview check;
// shares count from 0, so this one is number 1.
class TestTopicPreviewsAnalysis2 : public QObject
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
    // Takes back the pointer to m_info while the member still exists, as the program info must not
    // outlive this object.
    void cleanupTestCase() { ProgramInfo::SetCurrent(nullptr); }

    void samplesFitAndDirectionsAreTypeset_data() { AddTopicClassRows("analysis", 1, 3); }
    void samplesFitAndDirectionsAreTypeset() { TopicPreviewChecks::RunPreviewRow(); }

private:
    ProgramInfo m_info;
};

} // namespace topic_previews_analysis2

WS_TEST_MAIN(topic_previews_analysis2::TestTopicPreviewsAnalysis2)
#include "tst_TopicPreviewsAnalysis2.moc"
