// The page ink rows (tst_PageInk.cpp) of the applications of integration chapter: areas under and between
// curves.
#include "PageInkRows.h"
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include <QtTest/QtTest>

namespace page_ink {

class TestPageInkIntegrationApps1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TopicWorksheetChecks::EnterProgram(m_info); }
    void cleanupTestCase() { TopicWorksheetChecks::LeaveProgram(); }
    void init() { MPreferences::Current()->SetDefaults(); }

    void pagesKeepTheirInkApart_data() { AddChapterRows("applications of integration", 0, 2); }
    void pagesKeepTheirInkApart() { RunPageInkRow(); }

private:
    ProgramInfo m_info;
};

} // namespace page_ink

WS_TEST_MAIN(page_ink::TestPageInkIntegrationApps1)
#include "tst_PageInkIntegrationApps1.moc"
