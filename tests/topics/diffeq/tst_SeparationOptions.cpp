// The separable topic's options beyond the options table's row: the layout of the "Options" group, the
// notation "either" a record may hold, and the graph, domain and absolute-value rules as click sequences.
#include "TestMain.h"
#include "SolutionOptionsChecks.h"
#include "TopicChecks.h"

#include "MDiffEqSeparationGenerator.h"
#include "MDiffEqSeparationOptions.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLayout>

#include <cstdlib>

namespace separation_options_test {

using G = MDiffEqSeparationGenerator;

const QList<int32_t> kDefaultEleven{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};

class TestSeparationOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void groupLayouts();
    void eitherNotationStays();
    void rules_data();
    void rules();
};

void TestSeparationOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestSeparationOptions::groupLayouts()
{
    // The groups' layouts keep the form's names.
    G set;
    MTopicOptions* d = set.TopicOptions();
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->layout()->objectName(), QString("verticalLayout_3"));
}

void TestSeparationOptions::eitherNotationStays()
{
    SolutionOptionsChecks::CheckEitherNotationStays<G>(kDefaultEleven, G::AllowSimilarField);
}

void TestSeparationOptions::rules_data()
{
    // The clicks after the dialog opens with its defaults, then the states of the slope field, solution
    // curve and dotted-lines boxes, the interval, and the domain and absolute-value buttons.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QStringList>("states");
    const QString off = "off, disabled";
    QTest::newRow("no blank graph")
        << "" << QStringList{off, off, off, "disabled", "on, disabled", "off, disabled", "on"};
    QTest::newRow("blank graph, general")
        << "IDC_CHECK_GRAPH" << QStringList{"off", off, off, "enabled", "on, disabled", "off, disabled", "on"};
    QTest::newRow("particular asks for the domain")
        << "IDC_RADIO_PARTICULAR" << QStringList{off, off, off, "disabled", "on", "off", "on"};
    QTest::newRow("blank graph, particular")
        << "IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR IDC_RADIO_DOMAIN_INTERVAL"
        << QStringList{"off", "off", "off", "enabled", "off", "on", "on"};
    QTest::newRow("back to general clears the curve")
        << "IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR_WITH_GEN IDC_CHECK_SLOPE_FIELD IDC_CHECK_FUNCTION "
           "IDC_CHECK_SHOW_EXCLUDED IDC_RADIO_GENERAL"
        << QStringList{"on", off, off, "enabled", "on, disabled", "off, disabled", "on"};
    QTest::newRow("no blank graph clears everything")
        << "IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR IDC_CHECK_SLOPE_FIELD IDC_CHECK_FUNCTION IDC_CHECK_GRAPH"
        << QStringList{off, off, off, "disabled", "on", "off", "on"};
}

void TestSeparationOptions::rules()
{
    QFETCH(QString, clicks);
    QFETCH(QStringList, states);
    G set;
    MTopicOptions* d = set.TopicOptions();
    SolutionOptionsChecks::CheckStatesAfterClicks(d, clicks, {"IDC_CHECK_SLOPE_FIELD", "IDC_CHECK_FUNCTION",
                                                  "IDC_CHECK_SHOW_EXCLUDED", "IDC_COMBO_PLOT_SIZE",
                                                  "IDC_RADIO_DOMAIN_REAL", "IDC_RADIO_DOMAIN_INTERVAL",
                                                  "IDC_RADIO_CHOOSE_NO"}, states);
    for (int f : {G::SlopeFieldField, G::SolutionCurveField, G::ShowExcludedField})
        QCOMPARE(d->m_settings.Int(f), int(d->CheckBox(f)->isChecked()));
    d->hide();
}

} // namespace separation_options_test

WS_TEST_MAIN(separation_options_test::TestSeparationOptions)
#include "tst_SeparationOptions.moc"
