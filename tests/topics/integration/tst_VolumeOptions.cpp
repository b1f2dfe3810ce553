// The two solids-of-revolution topics beyond the options table's rows: the enable rules as clicks (graph
// boxes; trigonometric regions neither shifted nor solved for) and the blue note.
#include "TestMain.h"
#include "DefiniteTopics.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <cstdlib>
#include <memory>

namespace volume_options {

using namespace DialogStateChecks;

// Builds a fresh generator by class name, so the class registration has to run before the lookup.
// Any tag other than "washers" gives the cylinders topic, so a misspelt topic in a data row would
// quietly test cylinders.
std::unique_ptr<MTopicGenerator> NewSet(const QString& tag)
{
    RegisterTopicClasses();
    return NewSetNamed<MTopicGenerator>(tag == "washers" ? "MIntegrationVolumeWashersGenerator"
                                                         : "MIntegrationVolumeCylindersGenerator");
}

// Only the start of the note that both topics share. The two endings differ in line break and
// closing tag, so note() adds the one for its topic before comparing the whole text.
const char* const kNote = "<font color = 'blue'>Note: Options chosen may result in a reduced number of multiple";

// Both tests are data driven. A row names a topic and the settings to put into its record; the
// test then shows the dialog and reads back the widgets, with rules() also clicking buttons and
// checking the record. Each row builds its own generator, so no row sees the clicks of another.
class TestVolumeOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rules_data();
    void rules();
    void note_data();
    void note();
};

// Qt Test runs this before every data row, so each row starts from default preferences and the
// same random sequence, whichever rows ran before it.
void TestVolumeOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(11);
}

// In the expected text a plain entry gives a widget and its states, and an entry starting with #
// gives a record field and its value. Thus "IDC_RADIO_TRIG=disabled #axis=2" asks for a greyed
// button and a stored axis of 2. Clicks are made in list order.
void TestVolumeOptions::rules_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    for (const char* topic : {"washers", "cylinders"}) {
        QTest::addRow("%s: no blank graph greys the second box", topic)
            << topic << "" << QStringList{} << "IDC_CHECK_GRAPH=off IDC_CHECK_GRAPH_FUNCTION=off,disabled";
        QTest::addRow("%s: a blank graph frees it unticked", topic)
            << topic << "" << QStringList{"IDC_CHECK_GRAPH"} << "IDC_CHECK_GRAPH_FUNCTION=off,enabled #blankGraph=1";
        // Starts with both boxes set, so the one click has to grey the second box and also write 0
        // to its field. Greying alone would leave functionGraph=1 in the record.
        QTest::addRow("%s: unticking the blank graph clears the second", topic)
            << topic << "blankGraph=1 functionGraph=1" << QStringList{"IDC_CHECK_GRAPH"}
            << "IDC_CHECK_GRAPH_FUNCTION=off,disabled #functionGraph=0";
    }
    // These two lists are shared by several rows: the kinds that a shift or solving can grey, and
    // the axis and solving choices that a trigonometric kind can grey.
    const QString trigFree = "IDC_RADIO_TRIG=enabled IDC_RADIO_EITHER_FUNCTION=enabled";
    const QString axesFree = "IDC_RADIO_XS_ROTATE=enabled IDC_RADIO_YS_ROTATE=enabled IDC_RADIO_ANY_ROTATE=enabled "
                             "IDC_RADIO_SOLVE_YES=enabled IDC_RADIO_SOLVE_EITHER=enabled";
    QTest::newRow("washers: the defaults free everything") << "washers" << "" << QStringList{} << trigFree + " " + axesFree;
    QTest::newRow("washers: shifted x greys both trigonometric kinds")
        << "washers" << "" << QStringList{"IDC_RADIO_XS_ROTATE"}
        << "IDC_RADIO_TRIG=disabled IDC_RADIO_EITHER_FUNCTION=disabled #axis=2";
    QTest::newRow("washers: shifted y greys both trigonometric kinds")
        << "washers" << "" << QStringList{"IDC_RADIO_YS_ROTATE"}
        << "IDC_RADIO_TRIG=disabled IDC_RADIO_EITHER_FUNCTION=disabled #axis=3";
    QTest::newRow("washers: solving greys both trigonometric kinds")
        << "washers" << "" << QStringList{"IDC_RADIO_SOLVE_YES"}
        << "IDC_RADIO_TRIG=disabled IDC_RADIO_EITHER_FUNCTION=disabled #solve=1";
    // "Any" still allows a coordinate axis, so the either-kind button stays enabled here, while a
    // fixed shift (axis 2 or 3) greys both buttons.
    QTest::newRow("washers: any axis greys trigonometric alone")
        << "washers" << "" << QStringList{"IDC_RADIO_ANY_ROTATE"}
        << "IDC_RADIO_TRIG=disabled IDC_RADIO_EITHER_FUNCTION=enabled #axis=4";
    QTest::newRow("washers: either solving greys trigonometric alone")
        << "washers" << "" << QStringList{"IDC_RADIO_SOLVE_EITHER"}
        << "IDC_RADIO_TRIG=disabled IDC_RADIO_EITHER_FUNCTION=enabled #solve=2";
    QTest::newRow("washers: trigonometric greys the shifts, any and solving")
        << "washers" << "" << QStringList{"IDC_RADIO_TRIG"}
        << "IDC_RADIO_XS_ROTATE=disabled IDC_RADIO_YS_ROTATE=disabled IDC_RADIO_ANY_ROTATE=disabled "
           "IDC_RADIO_SOLVE_YES=disabled IDC_RADIO_SOLVE_EITHER=disabled IDC_RADIO_X_ROTATE=enabled #functionKind=1";
    // The mirror of the any-axis and either-solving rows: a mixed kind rules out fixed shifts and
    // compulsory solving, but leaves the two mixed choices open.
    QTest::newRow("washers: either kind greys the shifts and solving only")
        << "washers" << "" << QStringList{"IDC_RADIO_EITHER_FUNCTION"}
        << "IDC_RADIO_XS_ROTATE=disabled IDC_RADIO_YS_ROTATE=disabled IDC_RADIO_ANY_ROTATE=enabled "
           "IDC_RADIO_SOLVE_YES=disabled IDC_RADIO_SOLVE_EITHER=enabled #functionKind=2";
    QTest::newRow("washers: back to algebraic frees them")
        << "washers" << "" << QStringList{"IDC_RADIO_TRIG", "IDC_RADIO_ALGEBRAIC"} << axesFree;
    // Clicks cannot reach this pair, since each choice greys the other, so it is set in the record
    // with no clicks. Showing the dialog must leave both buttons on though disabled, and both
    // fields unchanged.
    QTest::newRow("washers: a damaged record keeps its disabled selection")
        << "washers" << "functionKind=1 axis=2" << QStringList{}
        << "IDC_RADIO_TRIG=on,disabled IDC_RADIO_XS_ROTATE=on,disabled #functionKind=1 #axis=2";
    // The restrictions belong to washers only: after both mixed choices are clicked here, the
    // shifted axes and solving must still be enabled.
    QTest::newRow("cylinders: every axis and solving stays")
        << "cylinders" << "" << QStringList{"IDC_RADIO_ANY_ROTATE", "IDC_RADIO_SOLVE_EITHER"}
        << axesFree + " #axis=4 #solve=2";
}

void TestVolumeOptions::rules()
{
    QFETCH(QString, topic);
    QFETCH(QString, settings);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    // The record is filled before the dialog is shown and the clicks come after, so a row's
    // starting state is kept apart from what its clicks change.
    ApplySettings(*set, d->m_settings, settings);
    // Every click refreshes the samples; one shows the refresh ran, the rules are the buttons'.
    d->SetSampleCount(1);
    d->show();
    for (const QString& name : clicks) {
        auto* button = d->findChild<QAbstractButton*>(name);
        // A click on a disabled button does nothing in Qt, so without this check a row could fail
        // later with no hint of the cause. The message names the button, and a later click also
        // needs its button still enabled after the earlier ones.
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    QVERIFY(d->GetSample(0));
    d->hide();
}

// The first row of each topic meets all three conditions: questionType=1, find=2 and blankGraph=1.
// Each row after it changes exactly one of them, so a condition dropped from the rule makes one
// row fail.
void TestVolumeOptions::note_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("shown");
    for (const char* topic : {"washers", "cylinders"}) {
        QTest::addRow("%s: multiple choice, both, graph", topic) << topic << "questionType=1 find=2 blankGraph=1" << true;
        QTest::addRow("%s: free response", topic) << topic << "questionType=0 find=2 blankGraph=1" << false;
        QTest::addRow("%s: value only", topic) << topic << "questionType=1 find=1 blankGraph=1" << false;
        QTest::addRow("%s: no graph", topic) << topic << "questionType=1 find=2 blankGraph=0" << false;
    }
}

void TestVolumeOptions::note()
{
    QFETCH(QString, topic);
    QFETCH(QString, settings);
    QFETCH(bool, shown);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    ApplySettings(*set, d->m_settings, settings);
    d->show();
    auto* note = d->findChild<QLabel*>("IDC_STATIC_WARNING");
    QVERIFY(note);
    const QString text = topic == "washers"
                             ? QString(kNote) + " choice answers in order to fit on page.</font>"
                             : QString(kNote) + "\nchoice answers in order to fit on page.<font>";
    // An absent note means an empty label text, not a hidden label, so the label must be found in
    // every row.
    QCOMPARE(note->text(), shown ? text : QString());
    // Changing one of the three clears it.
    if (shown) {
        d->findChild<QAbstractButton*>("freeResponse")->click();
        QCOMPARE(note->text(), QString());
    }
    d->hide();
}

} // namespace volume_options

WS_TEST_MAIN(volume_options::TestVolumeOptions)
#include "tst_VolumeOptions.moc"
