// The page ink rows (tst_PageInk.cpp) of the differential equations chapter.
#include "PageInkRows.h"
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include <QtTest/QtTest>

namespace page_ink {

// Qt fills the table from the "differential equations" rows, then calls RunPageInkRow once per
// row. EnterProgram comes before the first row and LeaveProgram after the last, while init resets
// preferences so rows start alike.
class TestPageInkDiffEq : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TopicWorksheetChecks::EnterProgram(m_info); }
    void cleanupTestCase() { TopicWorksheetChecks::LeaveProgram(); }
    void init() { MPreferences::Current()->SetDefaults(); }

    void pagesKeepTheirInkApart_data() { AddChapterRows("differential equations", 0, -1); }
    void pagesKeepTheirInkApart() { RunPageInkRow(); }

private:
    ProgramInfo m_info;
};

} // namespace page_ink

WS_TEST_MAIN(page_ink::TestPageInkDiffEq)
#include "tst_PageInkDiffEq.moc"
