// The limit-of-sums and second-theorem topics beyond the options table's rows: the enable rules as clicks.
#include "TestMain.h"
#include "DefiniteTopics.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>

#include <cstdlib>
#include <memory>

namespace accumulation_options {

using namespace DialogStateChecks;
// "sums" selects the limit-of-sums generator, and any other tag falls through to the
// second-theorem one, so a new topic needs its own branch here.
std::unique_ptr<MTopicGenerator> NewSet(const QString& tag)
{
    // The generator is asked for by its class name as a string, so the classes are registered
    // before the lookup.
    RegisterTopicClasses();
    return NewSetNamed<MTopicGenerator>(tag == "sums" ? "MIntegrationAreaByLimitsGenerator"
                                                      : "MIntegrationSecondTheoremGenerator");
}

class TestAccumulationOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rules_data();
    void rules();
};

// Qt Test runs this before each data row, so the shared preferences and the random sequence start
// the same whichever rows ran earlier.
void TestAccumulationOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(17);
}

void TestAccumulationOptions::rules_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    // Entries are separated by spaces: a plain name gives a button's state, and a name with #
    // gives the value of a settings field.
    QTest::addColumn<QString>("expected");
    // %2 stands twice, so one argument serves both the No and Either buttons: arg("on,disabled",
    // "disabled") expects Yes ticked and greyed, and the other two greyed.
    const QString starts = "radioButtonYesStartZero=%1 radioButtonNoStartZero=%2 radioButtonEitherStartZero=%2";
    QTest::newRow("sums: a sum greys the graphs and the start")
        << "sums" << "" << QStringList{}
        << "IDC_CHECK_GRAPH=off,disabled IDC_CHECK_SHADE=off,disabled " + starts.arg("on,disabled", "disabled");
    // The graph fields drop to 0, but startAtZero keeps its 1: the start buttons are greyed
    // without their choice changing.
    QTest::newRow("sums: a limit clears both graph boxes at once")
        << "sums" << "skill=2 blankGraph=1 functionGraph=1 startAtZero=1" << QStringList{"radioButtonLimit"}
        << "IDC_CHECK_GRAPH=off,disabled IDC_CHECK_SHADE=off,disabled radioButtonNoStartZero=on,disabled "
           "#blankGraph=0 #functionGraph=0 #startAtZero=1";
    QTest::newRow("sums: an upper sum frees the graph and the start")
        << "sums" << "" << QStringList{"IDC_RADIO_CIRCUMSCRIBED"}
        << "IDC_CHECK_GRAPH=off,enabled IDC_CHECK_SHADE=off,disabled " + starts.arg("on,enabled", "enabled");
    // Unlike the limit, a lower sum overwrites the start choice: 2 becomes 0.
    QTest::newRow("sums: a lower sum starts at zero")
        << "sums" << "skill=2 startAtZero=2" << QStringList{"IDC_RADIO_INSCRIBED"}
        << starts.arg("on,disabled", "disabled") + " #startAtZero=0 #skill=3";
    // Leaving the lower sum enables the start buttons again but does not bring back the earlier 2.
    QTest::newRow("sums: back to an upper sum keeps yes")
        << "sums" << "skill=2 startAtZero=2" << QStringList{"IDC_RADIO_INSCRIBED", "radioUnspecifiedSum"}
        << starts.arg("on,enabled", "enabled") + " #startAtZero=0";
    QTest::newRow("sums: a blank graph frees the second box")
        << "sums" << "skill=4" << QStringList{"IDC_CHECK_GRAPH"} << "IDC_CHECK_SHADE=off,enabled #blankGraph=1";
    QTest::newRow("sums: unticking the blank graph clears the second")
        << "sums" << "skill=4 blankGraph=1 functionGraph=1" << QStringList{"IDC_CHECK_GRAPH"}
        << "IDC_CHECK_SHADE=off,disabled #functionGraph=0";
    QTest::newRow("sums: the last function kind ticks linear")
        << "sums" << "quadratic=0" << QStringList{"IDC_CHECK_LINEAR"} << "IDC_CHECK_LINEAR=on #linear=1";
    // Ticking cubic first means linear is no longer the last kind, so its click does untick it.
    QTest::newRow("sums: cubic alone stays") << "sums" << "quadratic=0" << QStringList{"IDC_CHECK_CUBIC", "IDC_CHECK_LINEAR"}
                                             << "IDC_CHECK_LINEAR=off IDC_CHECK_CUBIC=on #cubic=1 #linear=0";
    QTest::newRow("second: the last function kind ticks linear")
        << "second" << "quadratic=0 cubic=0" << QStringList{"IDC_CHECK_LINEAR"} << "IDC_CHECK_LINEAR=on #linear=1";
    QTest::newRow("second: nothing is greyed")
        << "second" << "" << QStringList{"IDC_RADIO_ANY", "IDC_CHECK_GRAPH", "IDC_FORMATY"}
        << "IDC_CHECK_GRAPH=on,enabled IDC_CHECK_TRIG=off,enabled IDC_FORMATFX=off,enabled #requirement=3 #graph=1 "
           "#notation=0";
}

void TestAccumulationOptions::rules()
{
    QFETCH(QString, topic);
    QFETCH(QString, settings);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    ApplySettings(*set, d->m_settings, settings);
    d->show();
    // Each button is checked at its turn, after the earlier clicks have taken effect. click() does
    // nothing on a disabled button, so without the check a greyed one would go unnoticed.
    for (const QString& name : clicks) {
        auto* button = d->findChild<QAbstractButton*>(name);
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    // The options the clicks leave behind must still yield a sample.
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace accumulation_options

WS_TEST_MAIN(accumulation_options::TestAccumulationOptions)
#include "tst_AccumulationOptions.moc"
