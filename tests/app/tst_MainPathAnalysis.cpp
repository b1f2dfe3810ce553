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
    AddMainPathRows("newton", "newton", "Newton's Method", "MNewtonsMethodOptions", "MNewtonsMethodGenerator");
    // The index order lists the topic among the limits.
    AddMainPathRows("derivative form", "form of definition", "In form of definition of derivative",
                    "MLimitsDerivativeFormOptions", "MLimitsDerivativeFormGenerator");
    // Ten problems of the power form alone would need every one of its ten codes.
    AddMainPathRows("l'hopital", "pital", "L'H\xC3\xB4pital's Rule", "MLHopitalsOptions", "MLHopitalsGenerator",
                    {"easy", "medium"});
    // Medium first, for ten questions: the easy preset has five problem structures.
    AddMainPathRows("related rates", "related", "Related rates", "MDiffAppRelatedRatesOptions",
                    "MDiffAppRelatedRatesGenerator", {"medium", "easy", "hard"});
}

} // namespace main_path_analysis

WS_TEST_MAIN(main_path_analysis::TestMainPathAnalysis)
#include "tst_MainPathAnalysis.moc"
