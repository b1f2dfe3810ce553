// The page ink rows (tst_PageInk.cpp) of the definite integration chapter.
#include "PageInkRows.h"
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include <QtTest/QtTest>

namespace page_ink {

// Every row added for "definite integration" gets one RunPageInkRow call, with init restoring the
// default preferences before it; the program entered through m_info in initTestCase stays entered
// until cleanupTestCase, after the last row.
class TestPageInkDefinite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TopicWorksheetChecks::EnterProgram(m_info); }
    void cleanupTestCase() { TopicWorksheetChecks::LeaveProgram(); }
    void init() { MPreferences::Current()->SetDefaults(); }

    void pagesKeepTheirInkApart_data() { AddChapterRows("definite integration", 0, -1); }
    void pagesKeepTheirInkApart() { RunPageInkRow(); }

private:
    ProgramInfo m_info;
};

} // namespace page_ink

WS_TEST_MAIN(page_ink::TestPageInkDefinite)
#include "tst_PageInkDefinite.moc"
