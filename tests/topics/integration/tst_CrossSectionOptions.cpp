// The known cross sections topic beyond the options table's row: the enable rules as clicks (the base
// graph only with a blank graph, no parabola with a described base, always one base and one cross
// section).
#include "TestMain.h"
#include "DefiniteTopics.h"

#include "MIntegrationVolumeKnownCrossSectionsGenerator.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>

#include <cstdlib>
#include <memory>

namespace cross_section_options {

using namespace DialogStateChecks;

// Drives the topic's options dialog as a user would and checks both the widgets and the record
// behind them. Each data row holds starting settings, the buttons to click in order and the
// expected result; one routine, rules, plays them all. Settings go into the record before the
// dialog is shown, so rows without clicks test what showing alone puts right. The expectations are
// read while the dialog is still open.
const char* const kGenerator = "MIntegrationVolumeKnownCrossSectionsGenerator";

std::unique_ptr<MTopicGenerator> NewSet()
{
    // The classes are registered first because the set is then made from its class name.
    RegisterTopicClasses();
    return NewSetNamed<MTopicGenerator>(kGenerator);
}

class TestCrossSectionOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rules_data();
    void rules();
};

void TestCrossSectionOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(17);
}

void TestCrossSectionOptions::rules_data()
{
    // Settings list only what departs from the defaults. In the expectations a plain name gives a
    // widget's state, and a name after # gives a field of the record, so a rule that changes the
    // tick but not the stored value is caught.
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no blank graph greys the base graph")
        << "functionGraph=1" << QStringList{} << "IDC_CHECK_GRAPH_FUNCTION=off,disabled #functionGraph=0";
    QTest::newRow("a blank graph frees it unticked")
        << "" << QStringList{"IDC_CHECK_GRAPH"} << "IDC_CHECK_GRAPH_FUNCTION=off,enabled #blankGraph=1";
    QTest::newRow("unticking the blank graph clears the base graph")
        << "blankGraph=1 functionGraph=1" << QStringList{"IDC_CHECK_GRAPH"}
        << "IDC_CHECK_GRAPH_FUNCTION=off,disabled #functionGraph=0";
    // The semicircle is ticked by default, so it stays as the base when the parabola goes.
    QTest::newRow("a description unticks and greys the parabola")
        << "" << QStringList{"radioButtonBaseDescription"}
        << "checkBox_BaseParabola=off,disabled checkBox_BaseSemiCircle=on #baseParabola=0 #baseGivenAs=1";
    // Greying loses the tick for good: going back to the formula enables the box but does not
    // restore it.
    QTest::newRow("formula again frees it unticked")
        << "" << QStringList{"radioButtonBaseDescription", "radioButtonBaseFormula"}
        << "checkBox_BaseParabola=off,enabled #baseParabola=0";
    QTest::newRow("either frees it unticked")
        << "" << QStringList{"radioButtonBaseDescription", "radioButtonBaseEither"}
        << "checkBox_BaseParabola=off,enabled #baseGivenAs=2";
    QTest::newRow("either keeps a ticked parabola")
        << "" << QStringList{"radioButtonBaseEither"} << "checkBox_BaseParabola=on,enabled #baseParabola=1";
    // With the semicircle switched off the parabola is the sole base, so two rules meet here: the
    // description removes the parabola, and the empty set of bases then brings the semicircle
    // back.
    QTest::newRow("the parabola alone, described, leaves the semicircle")
        << "baseSemicircle=0" << QStringList{"radioButtonBaseDescription"}
        << "checkBox_BaseParabola=off,disabled checkBox_BaseSemiCircle=on #baseSemicircle=1 #baseParabola=0";
    QTest::newRow("the last base unticked comes back as the semicircle")
        << "baseParabola=0" << QStringList{"checkBox_BaseSemiCircle"} << "checkBox_BaseSemiCircle=on #baseSemicircle=1";
    // The fallback is the semicircle, not the box just clicked, so here the ellipse must stay off.
    QTest::newRow("another last base unticked gives the semicircle")
        << "baseSemicircle=0 baseParabola=0 baseEllipse=1" << QStringList{"checkBox_BaseEllipse"}
        << "checkBox_BaseSemiCircle=on checkBox_BaseEllipse=off #baseSemicircle=1 #baseEllipse=0";
    QTest::newRow("the last cross section unticked comes back as the square")
        << "crossSquare=0 crossRectangle=0 crossIsoscelesLeg=1" << QStringList{"checkBox_CrossIsoscelesLeg"}
        << "checkBox_CrossSquare=on checkBox_CrossIsoscelesLeg=off #crossSquare=1 #crossIsoscelesLeg=0";
    // No click sets off the rules here; showing the dialog has to repair the record.
    QTest::newRow("a damaged record of no base and no cross section")
        << "baseSemicircle=0 baseParabola=0 crossSquare=0 crossRectangle=0" << QStringList{}
        << "checkBox_BaseSemiCircle=on checkBox_CrossSquare=on #baseSemicircle=1 #crossSquare=1";
    QTest::newRow("a damaged record of a described parabola")
        << "baseGivenAs=1" << QStringList{} << "checkBox_BaseParabola=off,disabled #baseParabola=0";
}

void TestCrossSectionOptions::rules()
{
    QFETCH(QString, settings);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet();
    MTopicOptions* d = set->TopicOptions();
    ApplySettings(*set, d->m_settings, settings);
    d->show();
    for (const QString& name : clicks) {
        auto* button = d->findChild<QAbstractButton*>(name);
        // click() does nothing on a disabled button, so without this check a row could pass or
        // fail for the wrong reason. It is made before each click because an earlier click may
        // have changed what is enabled.
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace cross_section_options

WS_TEST_MAIN(cross_section_options::TestCrossSectionOptions)
#include "tst_CrossSectionOptions.moc"
