// The known cross sections topic's record and dialog: the record of version 1 with its defaults in file
// order, every field through the dialog and back, version 0 read as 1 and version 2 refused, the form's
// texts, the enable rules as clicks (the base graph only with a blank graph, no parabola with a
// described base, always one base and one cross section), the presets, the format change and the
// directions.
#include "TestMain.h"
#include "DefiniteTopics.h"

#include "MIntegrationVolumeKnownCrossSectionsGenerator.h"

#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace cross_section_options {

using namespace DialogStateChecks;
using G = MIntegrationVolumeKnownCrossSectionsGenerator;

const char* const kGenerator = "MIntegrationVolumeKnownCrossSectionsGenerator";

std::unique_ptr<MTopicGenerator> NewSet()
{
    RegisterTopicClasses();
    return NewSetNamed<MTopicGenerator>(kGenerator);
}

class TestCrossSectionOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void defaultRecord();
    void everyFieldThroughTheDialog();
    void recordVersions_data();
    void recordVersions();
    void dialog();
    void rules_data();
    void rules();
    void presets_data();
    void presets();
    void questionFormat();
    void directions_data();
    void directions();
};

void TestCrossSectionOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(17);
}

void TestCrossSectionOptions::defaultRecord()
{
    std::unique_ptr<MTopicGenerator> set = NewSet();
    QVERIFY(set);
    QCOMPARE(QString(set->GetRuntimeClass()->ClassName().GetString()), QString(kGenerator));
    QCOMPARE(QString(set->TopicOptions()->metaObject()->className()),
             QString("MIntegrationVolumeKnownCrossSectionsOptions"));
    QCOMPARE(set->TopicOptions()->windowTitle(), QString("Applications of Integration - Volume with Known Cross Sections"));
    const QList<int> values{0, 2, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0};
    const QByteArray own = Store([&](CArchive& ar) {
        ar.WriteInt32(1);
        for (int v : values)
            ar.WriteInt32(v);
    });
    const QByteArray all = StoredSet(*set);
    QVERIFY(all.endsWith(own));
    const std::vector<const char*> names{"questionType",      "find",          "blankGraph",      "functionGraph",
                                         "baseSemicircle",    "baseCircle",    "baseEllipse",     "baseParabola",
                                         "baseGivenAs",       "crossSquare",   "crossRectangle",  "crossSemicircle",
                                         "crossEquilateral",  "crossIsoscelesHyp", "crossIsoscelesLeg",
                                         "perpendicularTo"};
    QCOMPARE(set->m_settings.Table().fields.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
        QCOMPARE(set->m_settings.Table().fields[i].name, names[i]);
    std::unique_ptr<MTopicGenerator> loaded = LoadedSetNamed<MTopicGenerator>(kGenerator, all);
    QCOMPARE(StoredSet(*loaded), all);
}

void TestCrossSectionOptions::everyFieldThroughTheDialog()
{
    std::unique_ptr<MTopicGenerator> set = NewSet();
    DefiniteTopics::CheckEveryFieldThroughTheDialog(*set, kGenerator);
}

void TestCrossSectionOptions::recordVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("loads");
    QTest::newRow("version 0 reads as 1") << 0 << true;
    QTest::newRow("version 1") << 1 << true;
    QTest::newRow("version 2 is refused") << 2 << false;
}

void TestCrossSectionOptions::recordVersions()
{
    QFETCH(int, version);
    QFETCH(bool, loads);
    std::unique_ptr<MTopicGenerator> set = NewSet();
    set->m_settings.SetInt(G::BaseEllipseField, 1);
    set->m_settings.SetInt(G::PerpendicularToField, 2);
    QByteArray bytes = StoredSet(*set);
    bytes[bytes.size() - 4 * 17] = char(version);
    bool refused = false;
    std::unique_ptr<MTopicGenerator> loaded;
    try {
        loaded = LoadedSetNamed<MTopicGenerator>(kGenerator, bytes);
    } catch (MLoadingFutureVersionException&) {
        refused = true;
    }
    QCOMPARE(refused, !loads);
    if (loads) {
        QVERIFY(loaded->m_settings == set->m_settings);
        QVERIFY(loaded->TopicOptions()->m_settings == set->m_settings);
    }
}

void TestCrossSectionOptions::dialog()
{
    std::unique_ptr<MTopicGenerator> set = NewSet();
    MTopicOptions* d = set->TopicOptions();
    const QStringList names{
        "IDC_CHECK_GRAPH=Provide a blank graph", "IDC_CHECK_GRAPH_FUNCTION=Provide a graph of the base",
        "IDC_RADIO_UNEVALUATED=Unevaluated integral", "IDC_RADIO_EVALUATED=Numeric answer", "IDC_RADIO_BOTH=Both",
        "checkBox_BaseSemiCircle=Semicircle", "checkBox_BaseCircle=Circle", "checkBox_BaseEllipse=Ellipse",
        "checkBox_BaseParabola=Parabola", "radioButtonBaseFormula=Provide formula or equation",
        "radioButtonBaseDescription=Provide description", "radioButtonBaseEither=Either",
        "checkBox_CrossSquare=Square", "checkBox_CrossRectangle=Rectangle", "checkBox_CrossSemiCircle=Semicircle",
        "checkBox_CrossEquilateral=Equilateral triangle",
        "checkBox_CrossIsoscelesHyp=Isosceles right triangle with hypoteneus in base",
        "checkBox_CrossIsoscelesLeg=Isosceles right triangle with leg in base", "radioButtonXAxis=x-axis",
        "radioButtonYAxis=y-axis", "radioButtonEitherAxis=Either"};
    for (const QString& item : names) {
        const QStringList parts = item.split('=');
        QObject* control = d->findChild<QObject*>(parts[0]);
        QVERIFY2(control, qPrintable(parts[0]));
        QCOMPARE(ShownText(control), parts[1]);
    }
    QVERIFY(!d->findChild<QObject*>("IDC_CHECK_LETTERS"));
}

void TestCrossSectionOptions::rules_data()
{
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
    QTest::newRow("a description unticks and greys the parabola")
        << "" << QStringList{"radioButtonBaseDescription"}
        << "checkBox_BaseParabola=off,disabled checkBox_BaseSemiCircle=on #baseParabola=0 #baseGivenAs=1";
    QTest::newRow("formula again frees it unticked")
        << "" << QStringList{"radioButtonBaseDescription", "radioButtonBaseFormula"}
        << "checkBox_BaseParabola=off,enabled #baseParabola=0";
    QTest::newRow("either frees it unticked")
        << "" << QStringList{"radioButtonBaseDescription", "radioButtonBaseEither"}
        << "checkBox_BaseParabola=off,enabled #baseGivenAs=2";
    QTest::newRow("either keeps a ticked parabola")
        << "" << QStringList{"radioButtonBaseEither"} << "checkBox_BaseParabola=on,enabled #baseParabola=1";
    QTest::newRow("the parabola alone, described, leaves the semicircle")
        << "baseSemicircle=0" << QStringList{"radioButtonBaseDescription"}
        << "checkBox_BaseParabola=off,disabled checkBox_BaseSemiCircle=on #baseSemicircle=1 #baseParabola=0";
    QTest::newRow("the last base unticked comes back as the semicircle")
        << "baseParabola=0" << QStringList{"checkBox_BaseSemiCircle"} << "checkBox_BaseSemiCircle=on #baseSemicircle=1";
    QTest::newRow("another last base unticked gives the semicircle")
        << "baseSemicircle=0 baseParabola=0 baseEllipse=1" << QStringList{"checkBox_BaseEllipse"}
        << "checkBox_BaseSemiCircle=on checkBox_BaseEllipse=off #baseSemicircle=1 #baseEllipse=0";
    QTest::newRow("the last cross section unticked comes back as the square")
        << "crossSquare=0 crossRectangle=0 crossIsoscelesLeg=1" << QStringList{"checkBox_CrossIsoscelesLeg"}
        << "checkBox_CrossSquare=on checkBox_CrossIsoscelesLeg=off #crossSquare=1 #crossIsoscelesLeg=0";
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
        QVERIFY2(button && button->isEnabled(), qPrintable(name));
        button->click();
    }
    CheckStates(*set, d, d->m_settings, expected);
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestCrossSectionOptions::presets_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("easy") << "easy"
                          << "#find=2 #baseSemicircle=1 #baseCircle=0 #baseEllipse=0 #baseParabola=1 #baseGivenAs=0 "
                             "#crossSquare=1 #crossRectangle=1 #crossSemicircle=0 #crossEquilateral=0 "
                             "#crossIsoscelesHyp=0 #crossIsoscelesLeg=0 #perpendicularTo=0";
    QTest::newRow("medium") << "medium"
                            << "#find=2 #baseSemicircle=1 #baseCircle=1 #baseEllipse=1 #baseParabola=1 #baseGivenAs=0 "
                               "#crossSquare=0 #crossRectangle=0 #crossSemicircle=1 #crossEquilateral=1 "
                               "#crossIsoscelesHyp=1 #crossIsoscelesLeg=1 #perpendicularTo=0";
    // The hard preset's parabola goes with its description.
    QTest::newRow("hard") << "hard"
                          << "#find=2 #baseSemicircle=1 #baseCircle=0 #baseEllipse=1 #baseParabola=0 #baseGivenAs=1 "
                             "#crossSquare=0 #crossRectangle=0 #crossSemicircle=1 #crossEquilateral=1 "
                             "#crossIsoscelesHyp=1 #crossIsoscelesLeg=1 #perpendicularTo=1 "
                             "checkBox_BaseParabola=off,disabled radioButtonYAxis=on";
}

void TestCrossSectionOptions::presets()
{
    // From a record off its defaults: the question type and the graph boxes stay.
    QFETCH(QString, preset);
    QFETCH(QString, expected);
    std::unique_ptr<MTopicGenerator> set = NewSet();
    MTopicOptions* d = set->TopicOptions();
    ApplySettings(*set, d->m_settings, "questionType=1 find=0 blankGraph=1 functionGraph=1 baseCircle=1 perpendicularTo=2");
    d->show();
    d->findChild<QAbstractButton*>(preset)->click();
    CheckStates(*set, d, d->m_settings, expected + " #questionType=1 #blankGraph=1 #functionGraph=1");
    d->hide();
}

void TestCrossSectionOptions::questionFormat()
{
    std::unique_ptr<MTopicGenerator> set = NewSet();
    set->SetQuestionFormat(10);
    QCOMPARE(set->m_settings.Int(G::QuestionTypeField), 0);
    set->SetQuestionFormat(8);
    QCOMPARE(set->m_settings.Int(G::QuestionTypeField), 1);
    QCOMPARE(set->TopicOptions()->m_settings.Int(G::QuestionTypeField), 1);
    set->SetQuestionFormat(10);
    QCOMPARE(set->m_settings.Int(G::QuestionTypeField), 1);
    set->SetQuestionFormat(9);
    QCOMPARE(set->TopicOptions()->m_settings.Int(G::QuestionTypeField), 0);
}

void TestCrossSectionOptions::directions_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("directions");
    const QString volume = "For each problem, find the volume of the specified solid.";
    const QString setUp = "  Set up, but do not evaluate the integral.";
    QTest::newRow("defaults") << "" << volume;
    QTest::newRow("value") << "find=1" << volume;
    QTest::newRow("set-up") << "find=0" << volume + setUp;
    QTest::newRow("set-up, blank graph")
        << "find=0 blankGraph=1" << volume + setUp + "  You may use the provided graph to sketch the base.";
    QTest::newRow("both graph boxes") << "blankGraph=1 functionGraph=1"
                                      << volume + "  A graph representing the base is provided.";
}

void TestCrossSectionOptions::directions()
{
    QFETCH(QString, settings);
    QFETCH(QString, directions);
    std::unique_ptr<MTopicGenerator> set = NewSet();
    ApplySettings(*set, set->TopicOptions()->m_settings, settings);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QVERIFY(!q->IsInvalid());
    QCOMPARE(set->GetDefaultDirections().ToQString(), directions);
    QCOMPARE(set->GetDescription(), CString("Applications of Integration - Volume of Solids with Known Cross Sections"));
    QString own = directions;
    while (own.endsWith('.') || own.endsWith(' '))
        own.chop(1);
    QCOMPARE(q->GetLabel().ToQString(), own + ": ");
}

} // namespace cross_section_options

WS_TEST_MAIN(cross_section_options::TestCrossSectionOptions)
#include "tst_CrossSectionOptions.moc"
