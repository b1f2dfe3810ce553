// The two area topics' records and dialogs as table rows: the record of version 1 with its defaults in
// file order and every field moved off them, every field through the dialog and back, a newer
// version refused, the enable rules as clicks (graph boxes, trigonometric curves only between lines,
// symmetry only with a crossing), the blue note, the presets and the directions.
#include "TestMain.h"
#include "DefiniteTopics.h"

#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QLabel>

#include <cstdlib>
#include <memory>

namespace area_options {

using namespace DialogStateChecks;
using DefiniteTopics::Topic;

const std::vector<Topic>& AreaTopics()
{
    static const std::vector<Topic> topics = {
        {"under", "MIntegrationAreaUnderCurveGenerator", "MIntegrationAreaUnderCurveOptions",
         "Applications of Integration - Area Under a Curve", "Applications of Integration - Area Under a Curve", 1,
         {"questionType", "find", "functionKind", "blankGraph", "functionGraph"}, "IDC_CHECK_GRAPH_FUNCTION"},
        {"between", "MIntegrationAreaBetweenCurvesGenerator", "MIntegrationAreaBetweenCurvesOptions",
         "Applications of Integration - Area Between Curves", "Applications of Integration - Area Between Curves", 1,
         {"questionType", "find", "functionsOf", "boundedByLines", "curvesIntersect", "functionKind", "symmetry",
          "blankGraph", "functionGraph"},
         "IDC_CHECK_GRAPH_FUNCTION"},
    };
    return topics;
}

const Topic& Named(const QString& tag)
{
    return tag == "under" ? AreaTopics()[0] : AreaTopics()[1];
}

std::unique_ptr<MTopicGenerator> NewSet(const QString& tag)
{
    return DefiniteTopics::NewSet(Named(tag));
}

void AddTopicRows()
{
    QTest::addColumn<QString>("topic");
    QTest::newRow("under") << "under";
    QTest::newRow("between") << "between";
}

class TestAreaOptions : public QObject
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

void TestAreaOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(11);
}

void TestAreaOptions::defaultRecord_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("under") << "under" << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("between") << "between" << QList<int>{0, 2, 0, 0, 0, 0, 0, 0, 0};
}

void TestAreaOptions::defaultRecord()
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

void TestAreaOptions::everyFieldThroughTheDialog()
{
    QFETCH(QString, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    DefiniteTopics::CheckEveryFieldThroughTheDialog(*set, Named(topic).generator);
}

void TestAreaOptions::newerVersionIsRefused()
{
    QFETCH(QString, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    DefiniteTopics::CheckNewerVersionIsRefused(*set, Named(topic).generator);
}

void TestAreaOptions::dialog()
{
    // The form's controls and texts the users read.
    QFETCH(QString, topic);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    QStringList names{"IDC_CHECK_GRAPH=Provide a blank graph", "IDC_CHECK_GRAPH_FUNCTION=Provide a graph of the curves",
                      "IDC_RADIO_UNEVALUATED=Unevaluated integral", "IDC_RADIO_EVALUATED=Numeric answer",
                      "IDC_RADIO_BOTH=Both", "IDC_RADIO_ALGEBRAIC=Algebraic", "IDC_RADIO_TRIG=Trigonometric",
                      "IDC_RADIO_EITHER_FUNCTION=Either"};
    if (topic == "between")
        names << "IDC_RADIO_ENDPOINTS_YES=Yes" << "IDC_RADIO_ENDPOINTS_NO=No" << "IDC_RADIO_ENDPOINTS_EITHER=Either"
              << "IDC_RADIO_INTERSECTIONS_NO=No" << "IDC_RADIO_INTERSECTIONS_YES=Yes"
              << "IDC_RADIO_INTERSECTIONS_EITHER=Either"
              << "IDC_CHECK_SYMMETRY=Include problems where symmetry can be used" << "IDC_RADIO_X=x"
              << "IDC_RADIO_Y=y" << "IDC_RADIO_EITHER_XY=Either";
    for (const QString& item : names) {
        const QStringList parts = item.split('=');
        QObject* control = d->findChild<QObject*>(parts[0]);
        QVERIFY2(control, qPrintable(parts[0]));
        QCOMPARE(ShownText(control), parts[1]);
    }
    QVERIFY(!d->findChild<QObject*>("IDC_CHECK_LETTERS"));
    QCOMPARE(d->findChild<QObject*>("IDC_STATIC_WARNING") != nullptr, topic == "between");
}

void TestAreaOptions::rules_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected");
    for (const char* topic : {"under", "between"}) {
        QTest::addRow("%s: no blank graph greys the second box", topic)
            << topic << "" << QStringList{} << "IDC_CHECK_GRAPH=off IDC_CHECK_GRAPH_FUNCTION=off,disabled";
        QTest::addRow("%s: a blank graph frees it unticked", topic)
            << topic << "" << QStringList{"IDC_CHECK_GRAPH"} << "IDC_CHECK_GRAPH_FUNCTION=off,enabled #blankGraph=1";
        QTest::addRow("%s: unticking the blank graph clears the second", topic)
            << topic << "blankGraph=1 functionGraph=1" << QStringList{"IDC_CHECK_GRAPH"}
            << "IDC_CHECK_GRAPH_FUNCTION=off,disabled #functionGraph=0";
    }
    QTest::newRow("under: every kind stays") << "under" << "" << QStringList{"IDC_RADIO_EITHER_FUNCTION"}
                                             << "IDC_RADIO_TRIG=enabled #functionKind=2";
    QTest::newRow("between: algebraic frees every bounding row")
        << "between" << "" << QStringList{}
        << "IDC_RADIO_ENDPOINTS_NO=enabled IDC_RADIO_ENDPOINTS_EITHER=enabled IDC_RADIO_TRIG=enabled "
           "IDC_RADIO_EITHER_FUNCTION=enabled";
    QTest::newRow("between: trigonometric keeps the lines")
        << "between" << "" << QStringList{"IDC_RADIO_TRIG"}
        << "IDC_RADIO_ENDPOINTS_NO=disabled IDC_RADIO_ENDPOINTS_EITHER=disabled #functionKind=1";
    QTest::newRow("between: either kind forbids no lines")
        << "between" << "" << QStringList{"IDC_RADIO_EITHER_FUNCTION"}
        << "IDC_RADIO_ENDPOINTS_NO=disabled IDC_RADIO_ENDPOINTS_EITHER=enabled";
    QTest::newRow("between: no lines forbids trigonometric curves")
        << "between" << "" << QStringList{"IDC_RADIO_ENDPOINTS_NO"}
        << "IDC_RADIO_TRIG=disabled IDC_RADIO_EITHER_FUNCTION=disabled #boundedByLines=1";
    QTest::newRow("between: either lines forbids trigonometric alone")
        << "between" << "" << QStringList{"IDC_RADIO_ENDPOINTS_EITHER"}
        << "IDC_RADIO_TRIG=disabled IDC_RADIO_EITHER_FUNCTION=enabled";
    QTest::newRow("between: no crossing greys symmetry")
        << "between" << "symmetry=1" << QStringList{} << "IDC_CHECK_SYMMETRY=off,disabled #symmetry=0";
    QTest::newRow("between: a crossing frees it unticked")
        << "between" << "" << QStringList{"IDC_RADIO_INTERSECTIONS_YES"} << "IDC_CHECK_SYMMETRY=off,enabled";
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
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestAreaOptions::note_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("shown");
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
    QCOMPARE(note->text(), shown ? QString("<font color = 'blue'>Note: Options chosen may result in a reduced number of "
                                           "multiple\nchoice answers in order to fit on page.<font>")
                                 : QString());
    d->hide();
}

void TestAreaOptions::presets_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("under easy") << "under" << "easy" << "#find=0 #functionKind=0";
    QTest::newRow("under medium") << "under" << "medium" << "#find=2 #functionKind=0";
    QTest::newRow("under hard") << "under" << "hard" << "#find=2 #functionKind=1";
    QTest::newRow("between easy") << "between" << "easy"
                                  << "#functionsOf=0 #boundedByLines=0 #curvesIntersect=0 #functionKind=0 #symmetry=0";
    QTest::newRow("between medium") << "between" << "medium"
                                    << "#functionsOf=0 #boundedByLines=0 #curvesIntersect=1 #functionKind=0 #symmetry=0";
    QTest::newRow("between hard") << "between" << "hard"
                                  << "#functionsOf=0 #boundedByLines=1 #curvesIntersect=1 #functionKind=0 #symmetry=0";
}

void TestAreaOptions::presets()
{
    // From a record off its defaults: the preset leaves the question type, the answer form of the
    // curves between and the graph boxes as they were.
    QFETCH(QString, topic);
    QFETCH(QString, preset);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet(topic);
    MTopicOptions* d = set->TopicOptions();
    ApplySettings(*set, d->m_settings, topic == "under" ? "questionType=1 find=1 functionKind=2 blankGraph=1 functionGraph=1"
                                                        : "questionType=1 find=1 functionsOf=1 curvesIntersect=2 symmetry=1 "
                                                          "blankGraph=1 functionGraph=1");
    // The preset is the record's; one sample is enough for the refreshes of the show and the click.
    d->SetSampleCount(1);
    d->show();
    d->findChild<QAbstractButton*>(preset)->click();
    CheckStates(*set, d, d->m_settings, expected + " #questionType=1 #blankGraph=1 #functionGraph=1");
    if (topic == "between")
        CheckStates(*set, d, d->m_settings, "#find=1");
    d->hide();
}

void TestAreaOptions::directions_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("directions");
    const QString under = "For each problem, find the area under the curve over the given interval.";
    const QString setUp = "  Set up, but do not evaluate the integral.";
    const QString underSketch = "  You may use the provided graph to sketch the curve and shade the region under the curve.";
    QTest::newRow("under defaults") << "under" << "" << under + setUp;
    QTest::newRow("under value") << "under" << "find=1" << under;
    QTest::newRow("under both, blank graph") << "under" << "find=2 blankGraph=1" << under + underSketch;
    QTest::newRow("under set-up, blank graph") << "under" << "blankGraph=1" << under + setUp + underSketch;
    QTest::newRow("under, both graph boxes") << "under" << "blankGraph=1 functionGraph=1" << under + setUp;
    const QString between = "For each problem, find the area of the region enclosed by the curves.";
    QTest::newRow("between defaults") << "between" << "" << between;
    QTest::newRow("between set-up") << "between" << "find=0" << between + setUp;
    QTest::newRow("between value, blank graph")
        << "between" << "find=1 blankGraph=1"
        << between + "  You may use the provided graph to sketch the curves and shade the enclosed region.";
    QTest::newRow("between, both graph boxes") << "between" << "blankGraph=1 functionGraph=1" << between;
}

void TestAreaOptions::directions()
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

} // namespace area_options

WS_TEST_MAIN(area_options::TestAreaOptions)
#include "tst_AreaOptions.moc"
