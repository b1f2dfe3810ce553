// The integration chapters' worksheets end to end, a row per topic and preset (RealTopicMainPath.h).
#include "TestMain.h"
#include "RealTopicMainPath.h"

namespace main_path_integration {

// Runs the shared worksheet routine over a table of integration topics, from antiderivatives to
// volumes and the Second Fundamental Theorem. The table is filled once by mainPath_data(), and
// mainPath() then hands the one fixture to the routine for a row at a time. Since the fixture
// starts before the first row and stops after the last, its state carries over between rows.
class TestMainPathIntegration : public QObject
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

void TestMainPathIntegration::mainPath_data()
{
    using real_topic_main_path::AddMainPathRows;
    // The columns have to be declared before the first row, or Qt Test refuses the row.
    real_topic_main_path::AddMainPathColumns();
    // The second argument is the same as in the inverse trigonometric row below, so the third and
    // the class names tell the two topics apart.
    AddMainPathRows("antiderivatives: Power Rule", "indefinite integration", "Power Rule",
                    "MIntegrationIndefiniteOptions", "MIntegrationIndefiniteGenerator");
    AddMainPathRows("antiderivatives: Logarithmic rule and exponentials", "rule and exponentials",
                    "Logarithmic rule and exponentials", "MIntegrationIndefiniteExpOptions",
                    "MIntegrationIndefiniteExpGenerator");
    // The second argument also occurs within "Inverse trigonometric", so by itself it does not
    // single out this topic.
    AddMainPathRows("antiderivatives: Trigonometric", "trigonometric", "Trigonometric",
                    "MIntegrationIndefiniteTrigOptions", "MIntegrationIndefiniteTrigGenerator");
    AddMainPathRows("antiderivatives: Inverse trigonometric", "indefinite integration", "Inverse trigonometric",
                    "MIntegrationIndefiniteTrigInverseOptions", "MIntegrationIndefiniteTrigInverseGenerator");
    AddMainPathRows("volume by disks and washers", "disks and washers", "Volume by slicing, disks and washers",
                    "MIntegrationVolumeWashersOptions", "MIntegrationVolumeWashersGenerator");
    AddMainPathRows("volume by cylinders", "cylinders", "Volume by cylinders", "MIntegrationVolumeCylindersOptions",
                    "MIntegrationVolumeCylindersGenerator");
    AddMainPathRows("applications: Motion along a line revisited", "motion along a line revisited",
                    "Motion along a line revisited", "MIntegrationMotionLineOptions", "MIntegrationMotionLineGenerator");
    AddMainPathRows("volume with known cross sections", "known cross sections",
                    "Solids with known cross sections", "MIntegrationVolumeKnownCrossSectionsOptions",
                    "MIntegrationVolumeKnownCrossSectionsGenerator");
    // The second argument may be a lower-case piece of the third, as here, and need not be the
    // whole of it.
    AddMainPathRows("definite: Area under a curve by limits", "curve by limits", "Area under a curve by limits",
                    "MIntegrationAreaByLimitsOptions", "MIntegrationAreaByLimitsGenerator");
    AddMainPathRows("definite: Second Fundamental Theorem of Calculus", "second fundamental",
                    "Second Fundamental Theorem of Calculus", "MIntegrationSecondTheoremOptions",
                    "MIntegrationSecondTheoremGenerator");
}

} // namespace main_path_integration

WS_TEST_MAIN(main_path_integration::TestMainPathIntegration)
#include "tst_MainPathIntegration.moc"
