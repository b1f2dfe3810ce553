// The differentiation chapter's worksheets end to end, a row per topic and preset (RealTopicMainPath.h).
#include "TestMain.h"
#include "RealTopicMainPath.h"

namespace main_path_derivatives {

// Runs the shared worksheet routine over a table of differentiation topics. Qt Test calls
// mainPath_data() once to fill the table, then mainPath() for one row after another. A single
// fixture, started before the first row and stopped after the last, serves them all, so whatever a
// row leaves in it is there for the next.
class TestMainPathDerivatives : public QObject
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

void TestMainPathDerivatives::mainPath_data()
{
    using real_topic_main_path::AddMainPathRows;
    // Comes first because Qt Test needs a table's columns declared before a row is added.
    real_topic_main_path::AddMainPathColumns();
    AddMainPathRows("power rule", "power rule", "Power Rule", "MDifferentiationPowerRuleOptions",
                    "MDifferentiationPowerRuleGenerator");
    AddMainPathRows("definition", "definition of the derivative", "Definition of the derivative",
                    "MDifferentiationDefinitionOptions", "MDifferentiationDefinitionGenerator");
    AddMainPathRows("higher order", "higher order", "Higher order derivatives", "MDifferentiationHigherOrderOptions",
                    "MDifferentiationHigherOrderGenerator");
    AddMainPathRows("product rule", "product rule", "Product Rule", "MDifferentiationProductRuleOptions",
                    "MDifferentiationProductRuleGenerator");
    AddMainPathRows("quotient rule", "quotient rule", "Quotient Rule", "MDifferentiationQuotientRuleOptions",
                    "MDifferentiationQuotientRuleGenerator");
}

} // namespace main_path_derivatives

// Outside the namespace, so the class is named in full.
WS_TEST_MAIN(main_path_derivatives::TestMainPathDerivatives)
#include "tst_MainPathDerivatives.moc"
