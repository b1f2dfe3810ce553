// The option-dialog previews (tst_TopicPreviews.cpp) of the applications of derivatives, first third.
#include "TestMain.h"
#include "TopicPreviewChecks.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace topic_previews_analysis1 {

// Runs the first of three shares of the "analysis" classes through the shared preview check, one
// data row at a time, with a program identity set for the whole run.
class TestTopicPreviewsAnalysis1 : public QObject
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
    // SetCurrent holds a pointer to m_info, so it is cleared before this object goes away.
    void cleanupTestCase() { ProgramInfo::SetCurrent(nullptr); }

    void samplesFitAndDirectionsAreTypeset_data() { AddTopicClassRows("analysis", 0, 3); }
    void samplesFitAndDirectionsAreTypeset() { TopicPreviewChecks::RunPreviewRow(); }

private:
    ProgramInfo m_info;
};

} // namespace topic_previews_analysis1

WS_TEST_MAIN(topic_previews_analysis1::TestTopicPreviewsAnalysis1)
#include "tst_TopicPreviewsAnalysis1.moc"
