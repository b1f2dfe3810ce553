// The two solids-of-revolution topics' records and dialogs as table rows: the record of version 1 with
// its defaults in file order, every field through the dialog and back, a newer version refused, the
// form's texts, the enable rules as clicks (graph boxes; trigonometric regions neither shifted nor
// solved for), the blue note, the presets and the directions.
#include "TestMain.h"
#include "DefiniteTopics.h"

#include "MExpQuestion.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace volume_options {

using namespace DialogStateChecks;
using DefiniteTopics::Topic;

const std::vector<Topic>& VolumeTopics()
{
    static const std::vector<Topic> topics = {
        {"washers", "MIntegrationVolumeWashersGenerator", "MIntegrationVolumeWashersOptions",
         "Applications of Integration - Volume by Slicing,  Disks and Washers",
         "Applications of Integration - Volume by Slicing, Disks and Washers", 1,
         {"questionType", "find", "solid", "functionKind", "axis", "solve", "blankGraph", "functionGraph"},
         "IDC_CHECK_GRAPH_FUNCTION"},
        {"cylinders", "MIntegrationVolumeCylindersGenerator", "MIntegrationVolumeCylindersOptions",
         "Applications of Integration - Volume by Cylindrical Shells", "Applications of Integration - Volume by Cylinders",
         1, {"questionType", "find", "axis", "solve", "blankGraph", "functionGraph"}, "IDC_CHECK_GRAPH_FUNCTION"},
    };
    return topics;
}

const Topic& Named(const QString& tag)
{
    return tag == "washers" ? VolumeTopics()[0] : VolumeTopics()[1];
}

std::unique_ptr<MTopicGenerator> NewSet(const QString& tag)
{
    return DefiniteTopics::NewSet(Named(tag));
}

void AddTopicRows()
{
    QTest::addColumn<QString>("topic");
    QTest::newRow("washers") << "washers";
    QTest::newRow("cylinders") << "cylinders";
}

const char* const kNote = "<font color = 'blue'>Note: Options chosen may result in a reduced number of multiple";

class TestVolumeOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void defaultRecord_data();
    void defaultRecord();
    void everyFieldThroughTheDialog_data() { AddTopicRows(); }
    void everyFieldThroughTheDialog();
    void newerVersionIsRefused_data() { AddTopicRows(); }
    void newerVersionIsRefused();
    void formatChange_data() { AddTopicRows(); }
    void formatChange();
    void dialog_data() { AddTopicRows(); }
    void dialog();
    void rules_data();
    void rules();
    void note_data();
    void note();
    void presets_data();
    void presets();
    void directions_data();
    void directions();
};

void TestVolumeOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(11);
}

void TestVolumeOptions::defaultRecord_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("washers") << "washers" << QList<int>{0, 2, 0, 0, 0, 0, 0, 0};
    QTest::newRow("cylinders") << "cylinders" << QList<int>{0, 2, 1, 0, 0, 0};
}

void TestVolumeOptions::defaultRecord()
{
    // A fresh set's own block is version 1 and the defaults in file order; it loads and stores again alike.
    QFETCH(QString, topic);
    QFETCH(QList<int>, values);
    const Topic& t = Named(topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    QVERIFY(set);
    QCOMPARE(QString(set->GetRuntimeClass()->ClassName().GetString()), QString(t.generator));
    QCOMPARE(QString(set->TopicOptions()->metaObject()->className()), QString(t.dialog));
    QCOMPARE(set->TopicOptions()->windowTitle(), QString(t.windowTitle));
    const QByteArray own = Store([&](CArchive& ar) {
        ar.WriteInt32(1);
        for (int v : values)
            ar.WriteInt32(v);
    });
    const QByteArray all = StoredSet(*set);
    QVERIFY(all.endsWith(own));
    QCOMPARE(int(set->m_settings.Table().fields.size()), values.size());
    for (size_t i = 0; i < t.record.size(); ++i)
        QCOMPARE(set->m_settings.Table().fields[i].name, t.record[i]);
    std::unique_ptr<MTopicGenerator> loaded = LoadedSetNamed<MTopicGenerator>(t.generator, all);
    QCOMPARE(StoredSet(*loaded), all);
}

void TestVolumeOptions::everyFieldThroughTheDialog()
{
    QFETCH(QString, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    DefiniteTopics::CheckEveryFieldThroughTheDialog(*set, Named(topic).generator);
}

void TestVolumeOptions::newerVersionIsRefused()
{
    QFETCH(QString, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    DefiniteTopics::CheckNewerVersionIsRefused(*set, Named(topic).generator);
}

void TestVolumeOptions::formatChange()
{
    // Only 8 and 9 act: 10 leaves the question type, 8 makes it multiple choice in the dialog too.
    QFETCH(QString, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    set->SetQuestionFormat(10);
    QCOMPARE(set->m_settings.Int(0), 0);
    set->SetQuestionFormat(8);
    QCOMPARE(set->m_settings.Int(0), 1);
    QCOMPARE(set->TopicOptions()->m_settings.Int(0), 1);
    set->TopicOptions()->UpdateData(false);
    QVERIFY(set->TopicOptions()->findChild<QRadioButton*>("multipleChoice")->isChecked());
}

void TestVolumeOptions::dialog()
{
    QFETCH(QString, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    QStringList names{"IDC_CHECK_GRAPH=Provide a blank graph", "IDC_CHECK_GRAPH_FUNCTION=Provide a graph of the curves",
                      "IDC_RADIO_UNEVALUATED=Unevaluated integral", "IDC_RADIO_EVALUATED=Numeric answer",
                      "IDC_RADIO_BOTH=Both", "IDC_RADIO_X_ROTATE=x", "IDC_RADIO_Y_ROTATE=y",
                      "IDC_RADIO_XS_ROTATE=Shifted x", "IDC_RADIO_YS_ROTATE=Shifted y", "IDC_RADIO_ANY_ROTATE=Any",
                      "IDC_RADIO_SOLVE_NO=No", "IDC_RADIO_SOLVE_YES=Yes", "IDC_RADIO_SOLVE_EITHER=Either"};
    if (topic == "washers")
        names << "IDC_RADIO_DISK=Disk" << "IDC_RADIO_WASHER=Washer" << "IDC_RADIO_SOLID_EITHER=Either"
              << "IDC_RADIO_ALGEBRAIC=Algebraic" << "IDC_RADIO_TRIG=Trigonometric" << "IDC_RADIO_EITHER_FUNCTION=Either";
    for (const QString& item : names) {
        const QStringList parts = item.split('=');
        QObject* control = d->findChild<QObject*>(parts[0]);
        QVERIFY2(control, qPrintable(parts[0]));
        QCOMPARE(ShownText(control), parts[1]);
    }
    QVERIFY(d->findChild<QObject*>("IDC_STATIC_WARNING"));
    QCOMPARE(d->findChild<QObject*>("IDC_RADIO_TRIG") != nullptr, topic == "washers");
}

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
        QTest::addRow("%s: unticking the blank graph clears the second", topic)
            << topic << "blankGraph=1 functionGraph=1" << QStringList{"IDC_CHECK_GRAPH"}
            << "IDC_CHECK_GRAPH_FUNCTION=off,disabled #functionGraph=0";
    }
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
    QTest::newRow("washers: either kind greys the shifts and solving only")
        << "washers" << "" << QStringList{"IDC_RADIO_EITHER_FUNCTION"}
        << "IDC_RADIO_XS_ROTATE=disabled IDC_RADIO_YS_ROTATE=disabled IDC_RADIO_ANY_ROTATE=enabled "
           "IDC_RADIO_SOLVE_YES=disabled IDC_RADIO_SOLVE_EITHER=enabled #functionKind=2";
    QTest::newRow("washers: back to algebraic frees them")
        << "washers" << "" << QStringList{"IDC_RADIO_TRIG", "IDC_RADIO_ALGEBRAIC"} << axesFree;
    QTest::newRow("washers: a damaged record keeps its disabled selection")
        << "washers" << "functionKind=1 axis=2" << QStringList{}
        << "IDC_RADIO_TRIG=on,disabled IDC_RADIO_XS_ROTATE=on,disabled #functionKind=1 #axis=2";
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
    ApplySettings(*set, d->m_settings, settings);
    // Every click refreshes the samples; one shows the refresh ran, the rules are the buttons'.
    d->SetSampleCount(1);
    d->show();
    for (const QString& name : clicks) {
        auto* button = d->findChild<QAbstractButton*>(name);
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    QVERIFY(d->GetSample(0));
    d->hide();
}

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
    QCOMPARE(note->text(), shown ? text : QString());
    // Changing one of the three clears it.
    if (shown) {
        d->findChild<QAbstractButton*>("freeResponse")->click();
        QCOMPARE(note->text(), QString());
    }
    d->hide();
}

void TestVolumeOptions::presets_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("washers easy") << "washers" << "easy" << "#find=2 #solid=0 #functionKind=0 #axis=0 #solve=0";
    QTest::newRow("washers medium") << "washers" << "medium" << "#find=2 #solid=1 #functionKind=0 #axis=0 #solve=0";
    QTest::newRow("washers hard") << "washers" << "hard"
                                  << "#find=2 #solid=1 #functionKind=0 #axis=2 #solve=0 IDC_RADIO_XS_ROTATE=on";
    QTest::newRow("cylinders easy") << "cylinders" << "easy" << "#find=2 #axis=1 #solve=0";
    QTest::newRow("cylinders medium") << "cylinders" << "medium" << "#find=2 #axis=3 #solve=0";
    QTest::newRow("cylinders hard") << "cylinders" << "hard" << "#find=2 #axis=3 #solve=1";
}

void TestVolumeOptions::presets()
{
    // From a record off its defaults: the preset leaves the question type and the graph boxes.
    QFETCH(QString, topic);
    QFETCH(QString, preset);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    ApplySettings(*set, d->m_settings,
                  topic == "washers" ? "questionType=1 find=0 solid=2 functionKind=2 axis=4 solve=2 blankGraph=1 "
                                       "functionGraph=1"
                                     : "questionType=1 find=0 axis=4 solve=2 blankGraph=1 functionGraph=1");
    // The preset is the record's; one sample is enough for the refreshes of the show and the click.
    d->SetSampleCount(1);
    d->show();
    d->findChild<QAbstractButton*>(preset)->click();
    CheckStates(*set, d, d->m_settings, expected + " #questionType=1 #blankGraph=1 #functionGraph=1");
    d->hide();
}

void TestVolumeOptions::directions_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("directions");
    const QString washers = "For each problem, find the volume of the solid that results when the region enclosed by "
                            "the curves is revolved about the ";
    const QString cylinders = "For each problem, use the method of cylindrical shells to find the volume of the solid "
                              "that results when the region enclosed by the curves is revolved about the ";
    const QString setUp = "  Set up, but do not evaluate the integral.";
    const QString sketch = "  You may use the provided graph to sketch the curves and shade the enclosed region.";
    QTest::newRow("washers defaults") << "washers" << "" << washers + "[x]-axis.";
    QTest::newRow("washers y") << "washers" << "axis=1" << washers + "[y]-axis.";
    QTest::newRow("washers shifted") << "washers" << "axis=2" << washers + "given axis.";
    QTest::newRow("washers any") << "washers" << "axis=4" << washers + "given axis.";
    QTest::newRow("washers set-up, blank graph") << "washers" << "find=0 blankGraph=1" << washers + "[x]-axis." + setUp + sketch;
    QTest::newRow("washers both graph boxes") << "washers" << "blankGraph=1 functionGraph=1" << washers + "[x]-axis.";
    QTest::newRow("cylinders defaults") << "cylinders" << "" << cylinders + "[y]-axis.";
    QTest::newRow("cylinders x") << "cylinders" << "axis=0" << cylinders + "[x]-axis.";
    QTest::newRow("cylinders shifted y") << "cylinders" << "axis=3" << cylinders + "given axis.";
    QTest::newRow("cylinders any") << "cylinders" << "axis=4" << cylinders + "given axis.";
    QTest::newRow("cylinders set-up, blank graph")
        << "cylinders" << "find=0 blankGraph=1" << cylinders + "[y]-axis." + setUp + sketch;
    QTest::newRow("cylinders value, blank graph") << "cylinders" << "find=1 blankGraph=1" << cylinders + "[y]-axis." + sketch;
}

void TestVolumeOptions::directions()
{
    QFETCH(QString, topic);
    QFETCH(QString, settings);
    QFETCH(QString, directions);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    ApplySettings(*set, set->TopicOptions()->m_settings, settings);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QVERIFY(!q->IsInvalid());
    QCOMPARE(set->GetDefaultDirections().ToQString(), directions);
    QCOMPARE(set->GetDescription(), CString(Named(topic).description));
    QString own = directions;
    while (own.endsWith('.') || own.endsWith(' '))
        own.chop(1);
    QCOMPARE(q->GetLabel().ToQString(), own + ": ");
}

} // namespace volume_options

WS_TEST_MAIN(volume_options::TestVolumeOptions)
#include "tst_VolumeOptions.moc"
