// The worksheet rows (tst_TopicWorksheets.cpp) of the applications of derivatives, last third.
#include "TestMain.h"
#include "TopicWorksheetRows.h"

#include <QtTest/QtTest>

namespace topic_worksheets {

// Runs the last third of the analysis chapter's worksheet rows as a data-driven Qt test, inside a
// program environment entered once before the rows and left after them.
class TestTopicWorksheetsAnalysis3 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EnterTopicProgram(m_info); }
    void cleanupTestCase() { LeaveTopicProgram(); }
    // Qt Test calls this before each data row, so preferences changed by one row don't reach the
    // next.
    void init() { MPreferences::Current()->SetDefaults(); }

    // The part index counts from zero: 2 of 3 is the last third.
    void presetSetsJoinTheWorksheetAndReopen_data() { AddChapterRows("analysis", 2, 3); }
    void presetSetsJoinTheWorksheetAndReopen() { RunWorksheetRow(); }

private:
    ProgramInfo m_info;
};

} // namespace topic_worksheets

WS_TEST_MAIN(topic_worksheets::TestTopicWorksheetsAnalysis3)
#include "tst_TopicWorksheetsAnalysis3.moc"
