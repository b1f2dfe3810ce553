// The worksheet rows (tst_TopicWorksheets.cpp) of the integration chapter, first half.
#include "TestMain.h"
#include "TopicWorksheetRows.h"

#include <QtTest/QtTest>

namespace topic_worksheets {

// Feeds the first half of the integration chapter's rows to a single Qt test function, which runs
// once per row between one shared program setup and teardown.
class TestTopicWorksheetsIntegration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }
    void init() { MPreferences::Current()->SetDefaults(); }

    // Part 0 of 2 is the first half. Qt Test builds this table after initTestCase but before the
    // first init.
    void presetSetsJoinTheWorksheetAndReopen_data() { AddChapterRows("integration", 0, 2); }
    void presetSetsJoinTheWorksheetAndReopen() { RunWorksheetRow(); }

private:
    ProgramInfo m_info;
};

} // namespace topic_worksheets

WS_TEST_MAIN(topic_worksheets::TestTopicWorksheetsIntegration)
#include "tst_TopicWorksheetsIntegration.moc"
