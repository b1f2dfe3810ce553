// The page ink rows (tst_PageInk.cpp) of the differentiation chapter, its first nine topics (average rates
// of change to rules using tables).
#include "PageInkRows.h"
#include "TestMain.h"
#include "TopicWorksheetChecks.h"

#include <QtTest/QtTest>

namespace page_ink {

class TestPageInkDifferentiation1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TopicWorksheetChecks::EnterProgram(m_info); }
    void cleanupTestCase() { TopicWorksheetChecks::LeaveProgram(); }
    void init() { MPreferences::Current()->SetDefaults(); }

    void pagesKeepTheirInkApart_data() { AddChapterRows("differentiation", 0, 9); }
    void pagesKeepTheirInkApart() { RunPageInkRow(); }

private:
    ProgramInfo m_info;
};

} // namespace page_ink

WS_TEST_MAIN(page_ink::TestPageInkDifferentiation1)
#include "tst_PageInkDifferentiation1.moc"
