// The worksheet rows (tst_TopicWorksheets.cpp) of the differential equations chapter.
#include "TestMain.h"
#include "TopicWorksheetRows.h"

#include <QtTest/QtTest>

namespace topic_worksheets {

// Runs the differential equations chapter's worksheet rows as one data-driven Qt test, with the
// program environment set up once around the whole run and preferences reset per row.
class TestTopicWorksheetsDiffEq : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TopicWorksheetChecks::EnterProgram(m_info); }
    void cleanupTestCase() { TopicWorksheetChecks::LeaveProgram(); }
    void init() { MPreferences::Current()->SetDefaults(); }

    // Part 0 of 1 is the whole chapter. Qt Test pairs this with its test by the _data suffix, so
    // rename both together.
    void presetSetsJoinTheWorksheetAndReopen_data() { AddChapterRows("diffeq", 0, 1); }
    void presetSetsJoinTheWorksheetAndReopen() { RunWorksheetRow(); }

private:
    ProgramInfo m_info;
};

} // namespace topic_worksheets

WS_TEST_MAIN(topic_worksheets::TestTopicWorksheetsDiffEq)
#include "tst_TopicWorksheetsDiffEq.moc"
