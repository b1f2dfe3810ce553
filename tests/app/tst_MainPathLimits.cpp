// The limits chapter's worksheets end to end, a row per topic and preset (RealTopicMainPath.h).
#include "TestMain.h"
#include "RealTopicMainPath.h"

namespace main_path_limits {

// Runs the shared worksheet routine for one limits topic, with a fixture that lives from before
// the first row until after the last.
class TestMainPathLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_fixture.Start(); }
    void cleanupTestCase() { m_fixture.Stop(); }
    void mainPath_data();
    void mainPath() { real_topic_main_path::RunMainPath(m_fixture); }

private:
    real_topic_main_path::MainPathFixture m_fixture;
};

void TestMainPathLimits::mainPath_data()
{
    using real_topic_main_path::AddMainPathRows;
    // Must precede the row: Qt Test accepts rows once the columns are declared.
    real_topic_main_path::AddMainPathColumns();
    // The closing list is given explicitly with one entry, in place of the default list.
    AddMainPathRows("limits at jumps", "kinks", "At jump discontinuities and kinks", "MLimitsAtKinksJumpsOptions",
                    "MLimitsAtKinksJumpsGenerator", {""});
}

} // namespace main_path_limits

WS_TEST_MAIN(main_path_limits::TestMainPathLimits)
#include "tst_MainPathLimits.moc"
