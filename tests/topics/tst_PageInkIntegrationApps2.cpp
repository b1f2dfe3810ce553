// The page ink rows (tst_PageInk.cpp) of the applications of integration chapter, its volumes and motion
// along a line.
#include "PageInkRows.h"
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include <QtTest/QtTest>

namespace page_ink {

class TestPageInkIntegrationApps2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TopicWorksheetChecks::EnterProgram(m_info); }
    void cleanupTestCase() { TopicWorksheetChecks::LeaveProgram(); }
    void init() { MPreferences::Current()->SetDefaults(); }

    void pagesKeepTheirInkApart_data() { AddChapterRows("applications of integration", 2, 4); }
    void pagesKeepTheirInkApart() { RunPageInkRow(); }

private:
    ProgramInfo m_info;
};

} // namespace page_ink

WS_TEST_MAIN(page_ink::TestPageInkIntegrationApps2)
#include "tst_PageInkIntegrationApps2.moc"
