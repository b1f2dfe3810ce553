// The extrema topics' worksheets end to end, a row per topic and preset (RealTopicMainPath.h).
#include "TestMain.h"
#include "RealTopicMainPath.h"

namespace main_path_analysis {

class TestMainPathAnalysis : public QObject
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

void TestMainPathAnalysis::mainPath_data()
{
    using real_topic_main_path::AddMainPathRows;
    real_topic_main_path::AddMainPathColumns();
    AddMainPathRows("relative extrema", "relative extrema", "Relative extrema", "MDiffAppRelativeExtremaOptions",
                    "MDiffAppRelativeExtremaGenerator");
    AddMainPathRows("absolute extrema", "absolute extrema", "Absolute extrema", "MDiffAppAbsoluteExtremaOptions",
                    "MDiffAppAbsoluteExtremaGenerator");
}

} // namespace main_path_analysis

WS_TEST_MAIN(main_path_analysis::TestMainPathAnalysis)
#include "tst_MainPathAnalysis.moc"
