// Every topic's option dialog at its least size, hard preset, free response and multiple choice: each
// sample inside the preview's width and whole, the directions line typeset (TopicPreviewChecks.h). This
// class runs the limits chapter and the differential equations.
#include "TestMain.h"
#include "TopicPreviewChecks.h"

#include "ProgramInfo.h"

#include <QtTest/QtTest>

namespace topic_previews {

class TestTopicPreviews : public QObject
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

    void samplesFitAndDirectionsAreTypeset_data() { AddTopicClassRows("limits", 0, 1); }
    void samplesFitAndDirectionsAreTypeset() { TopicPreviewChecks::RunPreviewRow(); }

private:
    ProgramInfo m_info;
};

} // namespace topic_previews

WS_TEST_MAIN(topic_previews::TestTopicPreviews)
#include "tst_TopicPreviews.moc"
