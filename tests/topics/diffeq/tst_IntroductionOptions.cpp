// The introduction's options beyond the options table's row: the layout of the "Options" group, the
// notation "either" a record may hold, and the graph and right-side rules as click sequences.
#include "TestMain.h"
#include "SolutionOptionsChecks.h"
#include "TopicChecks.h"

#include "MDiffEqIntroductionGenerator.h"
#include "MDiffEqIntroductionOptions.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLayout>

#include <cstdlib>

namespace introduction_options_test {

using G = MDiffEqIntroductionGenerator;

const QList<int32_t> kDefaultEleven{0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0};

class TestIntroductionOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void groupLayouts();
    void eitherNotationStays();
    void rules_data();
    void rules();
};

void TestIntroductionOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestIntroductionOptions::groupLayouts()
{
    // The groups' layouts keep the form's names.
    G set;
    MTopicOptions* d = set.TopicOptions();
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->layout()->objectName(), QString("verticalLayout_2"));
}

void TestIntroductionOptions::eitherNotationStays()
{
    SolutionOptionsChecks::CheckEitherNotationStays<G>(kDefaultEleven, G::TrigField);
}

void TestIntroductionOptions::rules_data()
{
    // The clicks after the dialog opens with its defaults, then the states of the slope field, solution
    // curve and dotted-lines boxes, the interval, and the linear box.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QStringList>("states");
    const QString off = "off, disabled";
    QTest::newRow("no blank graph") << "" << QStringList{off, off, off, "disabled", "on"};
    QTest::newRow("blank graph, general") << "IDC_CHECK_GRAPH" << QStringList{"off", off, off, "enabled", "on"};
    QTest::newRow("blank graph, particular")
        << "IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR" << QStringList{"off", "off", "off", "enabled", "on"};
    QTest::newRow("back to general clears the curve")
        << "IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR IDC_CHECK_SLOPE_FIELD IDC_CHECK_FUNCTION IDC_CHECK_SHOW_EXCLUDED "
           "IDC_RADIO_GENERAL"
        << QStringList{"on", off, off, "enabled", "on"};
    QTest::newRow("no blank graph clears everything")
        << "IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR_WITH_GEN IDC_CHECK_SLOPE_FIELD IDC_CHECK_FUNCTION IDC_CHECK_GRAPH"
        << QStringList{off, off, off, "disabled", "on"};
    QTest::newRow("the last right side comes back as linear")
        << "IDC_CHECK_POWER_RULE2 IDC_CHECK_LOG_EXP" << QStringList{off, off, off, "disabled", "on"};
    QTest::newRow("trigonometric alone") << "IDC_CHECK_TRIG IDC_CHECK_POWER_RULE2 IDC_CHECK_LOG_EXP"
                                         << QStringList{off, off, off, "disabled", "off"};
}

void TestIntroductionOptions::rules()
{
    QFETCH(QString, clicks);
    QFETCH(QStringList, states);
    G set;
    MTopicOptions* d = set.TopicOptions();
    SolutionOptionsChecks::CheckStatesAfterClicks(d, clicks, {"IDC_CHECK_SLOPE_FIELD", "IDC_CHECK_FUNCTION",
                                                  "IDC_CHECK_SHOW_EXCLUDED", "IDC_COMBO_PLOT_SIZE",
                                                  "IDC_CHECK_POWER_RULE2"}, states);
    // The values follow the boxes.
    for (int f : {G::SlopeFieldField, G::SolutionCurveField, G::ShowExcludedField, G::LinearField})
        QCOMPARE(d->m_settings.Int(f), int(d->CheckBox(f)->isChecked()));
    d->hide();
}

} // namespace introduction_options_test

WS_TEST_MAIN(introduction_options_test::TestIntroductionOptions)
#include "tst_IntroductionOptions.moc"
