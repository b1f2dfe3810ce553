// The optimization topic on the chapter frame: the form's names and texts, the record byte for byte
// (version 1 of seven int32, an older version read as 1, version 2 refused, damaged values repaired),
// the illustration box and the blue note over click sequences, the directions and the presets.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDiffAppOptimizationGenerator.h"
#include "MDiffAppOptimizationOptions.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "MExpQuestion.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>

#include <cstdlib>
#include <memory>
#include <set>

namespace optimization_topic_frame {

using G = MDiffAppOptimizationGenerator;
const char* const kGenerator = "MDiffAppOptimizationGenerator";

QByteArray RecordBytes(int32_t version, const QList<int32_t>& values)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : values)
            ar.WriteInt32(v);
    });
}

const QList<int32_t> kDefaults{0, 0, 0, 0, 0, 0, 0};

QByteArray CommonPart()
{
    auto set = NewSetNamed<G>(kGenerator);
    const QByteArray all = StoredSet(*set);
    return all.left(all.size() - RecordBytes(1, kDefaults).size());
}

void SetFields(MTopicRecord& r, const QList<int32_t>& values)
{
    for (int f = 0; f < values.size(); ++f)
        r.SetInt(f, values[f]);
}

QString NoteShown(MTopicOptions* d)
{
    return d->findChild<QLabel*>("IDC_STATIC_WARNING")->text();
}

} // namespace optimization_topic_frame

class TestOptimizationTopicFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void names();
    void storedRecord();
    void olderVersionsReadAsOne_data();
    void olderVersionsReadAsOne();
    void versionTwoIsRefused();
    void damagedRecordIsRepairedAndGenerates();
    void illustrationGoesWithTheSketchBox();
    void noteOnlyForSetupAnswersInMultipleChoiceWithABoxOrGraph_data();
    void noteOnlyForSetupAnswersInMultipleChoiceWithABoxOrGraph();
    void directions_data();
    void directions();
    void presetsChangeOnlyTheComplexity_data();
    void presetsChangeOnlyTheComplexity();
    void samplesShowEachStructureOnce_data();
    void samplesShowEachStructureOnce();
};

void TestOptimizationTopicFrame::initTestCase()
{
    RegisterTopicClasses();
}

void TestOptimizationTopicFrame::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(57);
}

void TestOptimizationTopicFrame::names()
{
    using namespace optimization_topic_frame;
    CRuntimeClass* record = ClassRegistry::FromName(kGenerator);
    QVERIFY(record);
    QCOMPARE(record->BaseClassName(), CString("CObject"));
    auto set = NewSetNamed<G>(kGenerator);
    QVERIFY(set);
    MTopicOptions* d = set->TopicOptions();
    const QString dialog = "MDiffAppOptimizationOptions";
    const QString title = "Applications of Differentiation -  Optimization";
    QCOMPARE(QString(d->metaObject()->className()), dialog);
    QVERIFY2(d->width() >= 997 && d->height() >= 667, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(550, 600));
    const std::pair<const char*, const char*> controls[] = {
        {"groupBox_Options", "Options"},
        {"label_7", "Answers:"},
        {"IDC_RADIO_NUMERIC", "Numeric answer only"},
        {"IDC_RADIO_BOTH_ANSWERS", "Possible setup and numeric answer"},
        {"IDC_CHECK_SKETCH_AREA", "Provide explict blank area to sketch problem setup"},
        {"IDC_CHECK_SKETCH", "Provide illustration of problem"},
        {"IDC_CHECK_GRAPH", "Provide blank graph to sketch function to be minimized/maximized"},
        {"IDC_CHECK_MORE2", "Allow multiple problems with same structure"},
        {"groupBox_Complexity", "Complexity"},
        {"label_8", "Problems:"},
        {"IDC_RADIO_EASY_PROBLEMS", "Straightforward"},
        {"IDC_RADIO_MEDIUM_PROBLEMS", "Requires more work"},
        {"IDC_RADIO_HARD_PROBLEMS", "Requires most work"},
        {"IDC_RADIO_EITHER_PROBLEMS", "Any"},
        {"IDC_STATIC_WARNING", ""},
    };
    for (const auto& [name, text] : controls) {
        TopicOptionsChecks::CheckFormControl(*d, name, text, dialog, title);
        if (QTest::currentTestFailed())
            return;
    }
    const std::vector<std::vector<const char*>> groups = {
        {"buttonGroup5", "IDC_RADIO_NUMERIC", "IDC_RADIO_BOTH_ANSWERS"},
        {"buttonGroup6", "IDC_RADIO_EASY_PROBLEMS", "IDC_RADIO_MEDIUM_PROBLEMS", "IDC_RADIO_HARD_PROBLEMS",
         "IDC_RADIO_EITHER_PROBLEMS"}};
    for (const auto& g : groups) {
        auto* group = d->findChild<QButtonGroup*>(g[0]);
        QVERIFY2(group, g[0]);
        QStringList names, expected;
        for (QAbstractButton* b : group->buttons())
            names << b->objectName();
        for (size_t i = 1; i < g.size(); ++i)
            expected << g[i];
        QCOMPARE(names, expected);
    }
    // Easy and medium share a row, hard and any the next.
    d->show();
    auto at = [&](const char* name) { return d->findChild<QWidget*>(name)->pos(); };
    QCOMPARE(at("IDC_RADIO_EASY_PROBLEMS").y(), at("IDC_RADIO_MEDIUM_PROBLEMS").y());
    QCOMPARE(at("IDC_RADIO_EASY_PROBLEMS").x(), at("IDC_RADIO_HARD_PROBLEMS").x());
    QVERIFY(at("IDC_RADIO_HARD_PROBLEMS").y() > at("IDC_RADIO_EASY_PROBLEMS").y());
    QVERIFY(at("IDC_CHECK_SKETCH").x() > at("IDC_CHECK_SKETCH_AREA").x());
    d->hide();
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(QString::fromUtf8(set->GetDescription().GetString()),
             QString("Applications of Differentiation - Optimization"));
    QCOMPARE(q->GetSignature(0), 629);
}

void TestOptimizationTopicFrame::storedRecord()
{
    using namespace optimization_topic_frame;
    auto set = NewSetNamed<G>(kGenerator);
    const QByteArray common = CommonPart();
    QCOMPARE(StoredSet(*set), common + RecordBytes(1, kDefaults));
    const QList<int32_t> values{1, 1, 1, 1, 1, 0, 2};
    SetFields(set->m_settings, values);
    const QByteArray bytes = common + RecordBytes(1, values);
    QCOMPARE(StoredSet(*set), bytes);
    auto loaded = LoadedSetNamed<G>(kGenerator, bytes);
    QVERIFY(loaded->m_settings == set->m_settings);
    QVERIFY(loaded->TopicOptions()->m_settings == set->m_settings);
    QCOMPARE(StoredSet(*loaded), bytes);
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(*set);
}

void TestOptimizationTopicFrame::olderVersionsReadAsOne_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("0") << 0;
    QTest::newRow("-4") << -4;
}

void TestOptimizationTopicFrame::olderVersionsReadAsOne()
{
    using namespace optimization_topic_frame;
    QFETCH(int, version);
    const QList<int32_t> values{0, 1, 0, 1, 0, 1, 3};
    auto loaded = LoadedSetNamed<G>(kGenerator, CommonPart() + RecordBytes(version, values));
    for (int f = 0; f < values.size(); ++f)
        QCOMPARE(int(loaded->m_settings.Int(f)), int(values[f]));
    QVERIFY(loaded->TopicOptions()->m_settings == loaded->m_settings);
    QCOMPARE(StoredSet(*loaded), CommonPart() + RecordBytes(1, values));
}

void TestOptimizationTopicFrame::versionTwoIsRefused()
{
    using namespace optimization_topic_frame;
    bool thrown = false;
    try {
        LoadedSetNamed<G>(kGenerator, CommonPart() + RecordBytes(2, kDefaults));
    } catch (MLoadingFutureVersionException& e) {
        thrown = true;
        QCOMPARE(QString::fromUtf8(e.what()), QString("Loading an assignment saved with a more recent version"));
    }
    QVERIFY(thrown);
}

void TestOptimizationTopicFrame::damagedRecordIsRepairedAndGenerates()
{
    // Values no control offers and an illustration without its box: repaired with log lines, and the
    // questions still come within the watchdog.
    using namespace optimization_topic_frame;
    ReadableLog log;
    const QList<int32_t> damaged{4, -2, 9, 0, 1, 3, 77};
    auto set = LoadedSetNamed<G>(kGenerator, CommonPart() + RecordBytes(1, damaged));
    const MTopicRecord& r = set->m_settings;
    // Radio indexes out of range take their defaults; a flag of any other number is ticked, as its box
    // shows it.
    const QList<int32_t> repaired{0, 0, 1, 0, 0, 1, 0};
    for (int f = 0; f < 7; ++f)
        QCOMPARE(int(r.Int(f)), int(repaired[f]));
    QVERIFY2(log.Text().contains("allowSameStructure 9 is no check box state; using 1"), qPrintable(log.Text()));
    QVERIFY2(log.Text().contains("blankGraph 3 is no check box state; using 1"), qPrintable(log.Text()));
    QVERIFY2(log.Text().contains("complexity 77"), qPrintable(log.Text()));
    QVERIFY2(log.Text().contains("illustration"), qPrintable(log.Text()));
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a damaged record");
        QCOMPARE(set->GenerateQuestions(4, false, true), 4);
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(set->GetQuestionAt(i)->GetSignature(0), 629);
}

void TestOptimizationTopicFrame::illustrationGoesWithTheSketchBox()
{
    using namespace optimization_topic_frame;
    auto set = NewSetNamed<G>(kGenerator);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QCheckBox* box = d->CheckBox(G::SketchAreaField);
    QCheckBox* illustration = d->CheckBox(G::IllustrationField);
    QVERIFY(!illustration->isEnabled());
    box->click();
    QVERIFY(illustration->isEnabled());
    QVERIFY(!illustration->isChecked());
    illustration->click();
    QCOMPARE(int(d->m_settings.Int(G::IllustrationField)), 1);
    // Clearing the box clears the illustration and the member follows.
    box->click();
    QVERIFY(!illustration->isChecked());
    QVERIFY(!illustration->isEnabled());
    QCOMPARE(int(d->m_settings.Int(G::IllustrationField)), 0);
    // Ticking the box again enables the illustration without ticking it.
    box->click();
    QVERIFY(illustration->isEnabled());
    QVERIFY(!illustration->isChecked());
    d->hide();
}

void TestOptimizationTopicFrame::noteOnlyForSetupAnswersInMultipleChoiceWithABoxOrGraph_data()
{
    using optimization_topic_frame::G;
    QTest::addColumn<QList<int>>("clicks");  // fields whose control is clicked, in order
    QTest::addColumn<bool>("note");
    using Fields = QList<int>;
    const int mc = -1;  // the multiple-choice button
    const int both = -2;
    const int numeric = -3;
    const int freeResponse = -4;
    QTest::newRow("nothing") << Fields{} << false;
    QTest::newRow("multiple choice, setup, box") << Fields{mc, both, G::SketchAreaField} << true;
    QTest::newRow("multiple choice, setup, graph") << Fields{G::GraphField, both, mc} << true;
    QTest::newRow("multiple choice, setup, no box or graph") << Fields{mc, both} << false;
    QTest::newRow("free response clears it") << Fields{mc, both, G::GraphField, freeResponse} << false;
    QTest::newRow("numeric only clears it") << Fields{mc, both, G::SketchAreaField, numeric} << false;
    QTest::newRow("box cleared, graph stays") << Fields{mc, both, G::SketchAreaField, G::GraphField,
                                                        G::SketchAreaField} << true;
    QTest::newRow("free response, setup, box and graph") << Fields{both, G::SketchAreaField, G::GraphField} << false;
}

void TestOptimizationTopicFrame::noteOnlyForSetupAnswersInMultipleChoiceWithABoxOrGraph()
{
    using namespace optimization_topic_frame;
    QFETCH(QList<int>, clicks);
    QFETCH(bool, note);
    auto set = NewSetNamed<G>(kGenerator);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    for (int c : clicks) {
        QAbstractButton* button = nullptr;
        if (c == -1)
            button = d->findChild<QRadioButton*>("multipleChoice");
        else if (c == -2)
            button = d->findChild<QRadioButton*>("IDC_RADIO_BOTH_ANSWERS");
        else if (c == -3)
            button = d->findChild<QRadioButton*>("IDC_RADIO_NUMERIC");
        else if (c == -4)
            button = d->findChild<QRadioButton*>("freeResponse");
        else
            button = d->CheckBox(c);
        QVERIFY(button);
        button->click();
    }
    auto* label = d->findChild<QLabel*>("IDC_STATIC_WARNING");
    QCOMPARE(NoteShown(d), note ? QString(MDiffAppOptimizationOptions::NoteText()) : QString());
    QCOMPARE(label->textFormat(), Qt::RichText);
    if (note)
        QVERIFY(label->wordWrap());
    d->hide();
}

void TestOptimizationTopicFrame::directions_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("illustration");
    QTest::addColumn<int>("graph");
    QTest::addColumn<QString>("directions");
    const QString first = "Solve each optimization problem.";
    const QString both = "  You may use the provided box to sketch the problem setup and the provided graph to sketch "
                         "the function of one variable to be minimized or maximized.";
    const QString graph = "  You may use the provided graph to sketch the function of one variable to be minimized or "
                          "maximized.";
    const QString box = "  You may use the provided box to sketch the problem setup if necessary.";
    QTest::newRow("none") << 0 << 0 << 0 << first;
    QTest::newRow("box and graph") << 1 << 0 << 1 << first + both;
    QTest::newRow("graph") << 0 << 0 << 1 << first + graph;
    QTest::newRow("box, illustration and graph") << 1 << 1 << 1 << first + graph;
    QTest::newRow("box") << 1 << 0 << 0 << first + box;
    QTest::newRow("box and illustration") << 1 << 1 << 0 << first;
}

void TestOptimizationTopicFrame::directions()
{
    using namespace optimization_topic_frame;
    QFETCH(int, box);
    QFETCH(int, illustration);
    QFETCH(int, graph);
    QFETCH(QString, directions);
    auto set = NewSetNamed<G>(kGenerator);
    MTopicRecord& r = set->TopicOptions()->m_settings;
    r.SetInt(G::SketchAreaField, box);
    r.SetInt(G::IllustrationField, illustration);
    r.SetInt(G::GraphField, graph);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(QString::fromUtf8(set->GetDefaultDirections().GetString()), directions);
    QString own = directions;
    while (own.endsWith('.') || own.endsWith(' '))
        own.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), own + ": ");
}

void TestOptimizationTopicFrame::presetsChangeOnlyTheComplexity_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("complexity");
    QTest::newRow("easy") << "easy" << 0;
    QTest::newRow("medium") << "medium" << 1;
    QTest::newRow("hard") << "hard" << 2;
}

void TestOptimizationTopicFrame::presetsChangeOnlyTheComplexity()
{
    using namespace optimization_topic_frame;
    QFETCH(QString, button);
    QFETCH(int, complexity);
    auto set = NewSetNamed<G>(kGenerator);
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& s = d->m_settings;
    SetFields(s, {1, 1, 1, 1, 1, 1, 3});
    d->m_quantity = 7;
    // The four samples are checked after the preset: the show's refresh before it makes none.
    d->SetSampleCount(0);
    d->show();
    d->SetSampleCount(MQueryOptions::kMaxSamples);
    d->findChild<QPushButton*>(button)->click();
    for (int f = G::TypeField; f < G::ComplexityField; ++f)
        QCOMPARE(int(s.Int(f)), 1);
    QCOMPARE(int(s.Int(G::ComplexityField)), complexity);
    QCOMPARE(d->m_quantity, 7);
    QVERIFY(d->RadioButton(G::ComplexityField, complexity)->isChecked());
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestOptimizationTopicFrame::samplesShowEachStructureOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("samples");
    QTest::newRow("easy") << "easy" << 4;
    QTest::newRow("hard: two scenarios") << "hard" << 2;
}

void TestOptimizationTopicFrame::samplesShowEachStructureOnce()
{
    using namespace optimization_topic_frame;
    QFETCH(QString, button);
    QFETCH(int, samples);
    auto set = NewSetNamed<G>(kGenerator);
    MTopicOptions* d = set->TopicOptions();
    d->SetSampleCount(0);
    d->show();
    d->SetSampleCount(MQueryOptions::kMaxSamples);
    // "Allow multiple problems with same structure" stays unchecked: no scenario twice in the preview.
    d->findChild<QPushButton*>(button)->click();
    std::set<int32_t> kinds;
    for (int i = 0; i < MQueryOptions::kMaxSamples; ++i) {
        if (const MQuestion* sample = d->GetSample(i))
            kinds.insert(sample->GetSignature(1));
        QCOMPARE(d->GetSample(i) != nullptr, i < samples);
    }
    QCOMPARE(int(kinds.size()), samples);
    d->hide();
}

WS_TEST_MAIN(TestOptimizationTopicFrame)
#include "tst_OptimizationTopicFrame.moc"
