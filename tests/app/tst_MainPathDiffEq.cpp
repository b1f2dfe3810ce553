// The differential equations chapter's worksheets end to end, a row per topic and preset (RealTopicMainPath.h).
#include "TestMain.h"
#include "RealTopicMainPath.h"

namespace main_path_diffeq {

class TestMainPathDiffEq : public QObject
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

void TestMainPathDiffEq::mainPath_data()
{
    using real_topic_main_path::AddMainPathRows;
    real_topic_main_path::AddMainPathColumns();
    AddMainPathRows("diffeq introduction", "introduction", "Introduction", "MDiffEqIntroductionOptions",
                    "MDiffEqIntroductionGenerator");
    AddMainPathRows("diffeq separable", "separable", "Separable", "MDiffEqSeparationOptions",
                    "MDiffEqSeparationGenerator");
    // The medium and hard presets draw from the nine right sides with both letters: fewer than ten.
    AddMainPathRows("diffeq slope fields", "slope", "Slope fields", "MDiffEqSlopeFieldOptions",
                    "MDiffEqSlopeFieldGenerator", {"", "easy"});
    AddMainPathRows("diffeq growth and decay", "growth", "Exponential growth and decay", "MDiffEqExpGrowthDecayOptions",
                    "MDiffEqExpGrowthDecayGenerator");
}

} // namespace main_path_diffeq

WS_TEST_MAIN(main_path_diffeq::TestMainPathDiffEq)
#include "tst_MainPathDiffEq.moc"
