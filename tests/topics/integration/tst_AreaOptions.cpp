// The two area topics beyond the options table's rows: the enable rules as clicks (graph boxes,
// trigonometric curves only between lines, symmetry only with a crossing) and the blue note.
#include "TestMain.h"
#include "DefiniteTopics.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <cstdlib>
#include <memory>

namespace area_options {

using namespace DialogStateChecks;

// Checks how the option dialogs of the two area topics react to clicks, and when the
// curves-between dialog shows its note. Each data row gives settings as text; a slot makes the
// topic here, applies the settings, shows the dialog and compares controls and stored fields with
// the expected text. The rules slot also clicks named buttons in order between showing and
// comparing. Settings have to be applied before the dialog is shown, as the rows describe the
// state it opens in.
std::unique_ptr<MTopicGenerator> NewSet(const QString& tag)
{
    // The topic is made from its class name given as text, so the classes are registered first.
    RegisterTopicClasses();
    // Any tag other than "under" gives the curves-between topic, so a mistyped tag would not fail
    // here.
    return NewSetNamed<MTopicGenerator>(tag == "under" ? "MIntegrationAreaUnderCurveGenerator"
                                                       : "MIntegrationAreaBetweenCurvesGenerator");
}

// Each test slot takes its rows from the slot of the same name ending in _data, which Qt Test
// pairs by that name.
class TestAreaOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rules_data();
    void rules();
    void note_data();
    void note();
};

void TestAreaOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(11);
}

void TestAreaOptions::rules_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    // The expected text lists controls with their states, as in NAME=off,disabled, and stored
    // fields marked with #, as in #blankGraph=1. A row can thus check both what the dialog shows
    // and what it saves.
    QTest::addColumn<QString>("expected");
    // Both topics have the same two graph boxes, so these three rows run for each; the topic in
    // the row name keeps the names distinct.
    for (const char* topic : {"under", "between"}) {
        QTest::addRow("%s: no blank graph greys the second box", topic)
            << topic << "" << QStringList{} << "IDC_CHECK_GRAPH=off IDC_CHECK_GRAPH_FUNCTION=off,disabled";
        QTest::addRow("%s: a blank graph frees it unticked", topic)
            << topic << "" << QStringList{"IDC_CHECK_GRAPH"} << "IDC_CHECK_GRAPH_FUNCTION=off,enabled #blankGraph=1";
        // Starts with both boxes ticked, so a single click takes the first one off. The second
        // must then be cleared in the settings too, not just greyed.
        QTest::addRow("%s: unticking the blank graph clears the second", topic)
            << topic << "blankGraph=1 functionGraph=1" << QStringList{"IDC_CHECK_GRAPH"}
            << "IDC_CHECK_GRAPH_FUNCTION=off,disabled #functionGraph=0";
    }
    // In this topic the kind is not tied to any bounding choice, so picking either kind leaves the
    // trigonometric button enabled.
    QTest::newRow("under: every kind stays") << "under" << "" << QStringList{"IDC_RADIO_EITHER_FUNCTION"}
                                             << "IDC_RADIO_TRIG=enabled #functionKind=2";
    QTest::newRow("between: algebraic frees every bounding row")
        << "between" << "" << QStringList{}
        << "IDC_RADIO_ENDPOINTS_NO=enabled IDC_RADIO_ENDPOINTS_EITHER=enabled IDC_RADIO_TRIG=enabled "
           "IDC_RADIO_EITHER_FUNCTION=enabled";
    // With trigonometric curves both other bounding choices are greyed, which leaves the lines as
    // the one choice.
    QTest::newRow("between: trigonometric keeps the lines")
        << "between" << "" << QStringList{"IDC_RADIO_TRIG"}
        << "IDC_RADIO_ENDPOINTS_NO=disabled IDC_RADIO_ENDPOINTS_EITHER=disabled #functionKind=1";
    QTest::newRow("between: either kind forbids no lines")
        << "between" << "" << QStringList{"IDC_RADIO_EITHER_FUNCTION"}
        << "IDC_RADIO_ENDPOINTS_NO=disabled IDC_RADIO_ENDPOINTS_EITHER=enabled";
    // The same rule from the other side: once the curves have no bounding lines, both kinds that
    // could give trigonometric curves are greyed.
    QTest::newRow("between: no lines forbids trigonometric curves")
        << "between" << "" << QStringList{"IDC_RADIO_ENDPOINTS_NO"}
        << "IDC_RADIO_TRIG=disabled IDC_RADIO_EITHER_FUNCTION=disabled #boundedByLines=1";
    // Either bounding still goes with either kind; it is the purely trigonometric choice that is
    // ruled out.
    QTest::newRow("between: either lines forbids trigonometric alone")
        << "between" << "" << QStringList{"IDC_RADIO_ENDPOINTS_EITHER"}
        << "IDC_RADIO_TRIG=disabled IDC_RADIO_EITHER_FUNCTION=enabled";
    // The stored symmetry=1 conflicts with the lack of a crossing, so opening the dialog has to
    // reset the field as well as grey the box, without any click.
    QTest::newRow("between: no crossing greys symmetry")
        << "between" << "symmetry=1" << QStringList{} << "IDC_CHECK_SYMMETRY=off,disabled #symmetry=0";
    QTest::newRow("between: a crossing frees it unticked")
        << "between" << "" << QStringList{"IDC_RADIO_INTERSECTIONS_YES"} << "IDC_CHECK_SYMMETRY=off,enabled";
    // The order of the clicks matters: the first one frees the symmetry box, and the second could
    // not be made before it.
    QTest::newRow("between: symmetry with either")
        << "between" << "" << QStringList{"IDC_RADIO_INTERSECTIONS_EITHER", "IDC_CHECK_SYMMETRY"}
        << "IDC_CHECK_SYMMETRY=on #symmetry=1 #curvesIntersect=2";
}

void TestAreaOptions::rules()
{
    QFETCH(QString, topic);
    QFETCH(QString, settings);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    ApplySettings(*set, d->m_settings, settings);
    // Every click refreshes the samples; one sample shows the refresh ran, the rules are the buttons'.
    d->SetSampleCount(1);
    d->show();
    for (const QString& name : clicks) {
        auto* button = d->findChild<QAbstractButton*>(name);
        // A click on a disabled button does nothing, so without this check a row could pass or
        // fail for the wrong reason. The message names the button.
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    // The states are compared while the dialog is still shown, after the last click has taken
    // effect.
    CheckStates(*set, d, d->m_settings, expected);
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestAreaOptions::note_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("shown");
    // This row meets all three conditions for the note; each row after it changes one of them and
    // expects no note.
    QTest::newRow("multiple choice, both, graph") << "questionType=1 find=2 blankGraph=1" << true;
    QTest::newRow("free response") << "questionType=0 find=2 blankGraph=1" << false;
    QTest::newRow("value only") << "questionType=1 find=1 blankGraph=1" << false;
    QTest::newRow("no graph") << "questionType=1 find=2 blankGraph=0" << false;
}

void TestAreaOptions::note()
{
    QFETCH(QString, settings);
    QFETCH(bool, shown);
    std::unique_ptr<MTopicGenerator> set = NewSet("between");
    MTopicOptions* d = set->TopicOptions();
    ApplySettings(*set, d->m_settings, settings);
    d->show();
    auto* note = d->findChild<QLabel*>("IDC_STATIC_WARNING");
    QVERIFY(note);
    // The whole text is compared, markup and line break included, so a change of wording in the
    // dialog has to be made here too. Without the note the label still exists but its text is
    // empty.
    QCOMPARE(note->text(), shown ? QString("<font color = 'blue'>Note: Options chosen may result in a reduced number of "
                                           "multiple\nchoice answers in order to fit on page.<font>")
                                 : QString());
    d->hide();
}

} // namespace area_options

WS_TEST_MAIN(area_options::TestAreaOptions)
#include "tst_AreaOptions.moc"
