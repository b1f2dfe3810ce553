// The page ink rows (tst_PageInk.cpp) of the applications of differentiation chapter, its first six topics
// (tangent lines to relative extrema).
#include "PageInkRows.h"
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include <QtTest/QtTest>

namespace page_ink {

class TestPageInkApplications1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TopicWorksheetChecks::EnterProgram(m_info); }
    void cleanupTestCase() { TopicWorksheetChecks::LeaveProgram(); }
    void init() { MPreferences::Current()->SetDefaults(); }

    void pagesKeepTheirInkApart_data() { AddChapterRows("applications of differentiation", 0, 6); }
    void pagesKeepTheirInkApart() { RunPageInkRow(); }

private:
    ProgramInfo m_info;
};

} // namespace page_ink

WS_TEST_MAIN(page_ink::TestPageInkApplications1)
#include "tst_PageInkApplications1.moc"
