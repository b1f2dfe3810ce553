// The two extrema topics on the chapter frame, one row per topic: made by class name, names and texts of
// the form, the record byte for byte (its version 1, a newer version, damaged values), the presets,
// the enable rules over click sequences, the directions, the format change and each question's own
// directions.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MAnalysisGenerator.h"
#include "MDiffAppAbsoluteExtremaGenerator.h"
#include "MDiffAppRelativeExtremaGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MExpQuestion.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace extrema_topic_frame {

using A = MAnalysisGenerator;

struct FrameTopic
{
    const char* tag;
    const char* generator;
    const char* dialog;
    const char* title;
    const char* windowTitle;
    const char* directions;
    int32_t kindCode;
    std::vector<std::pair<const char*, const char*>> controls;
    std::vector<std::vector<const char*>> groups;  // a button group's name, then its buttons
    int32_t hardLast;                              // the last field after the hard preset
};

const std::vector<std::pair<const char*, const char*>>& SharedControls()
{
    static const std::vector<std::pair<const char*, const char*>> controls = {
        {"groupBox_Options", "Options"},
        {"IDC_FORMATY", "y ="},
        {"IDC_FORMATFX", "f(x) ="},
        {"IDC_FORMATBOTH", "Either"},
        {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
        {"IDC_CHECK_GRAPH", "Provide a blank graph"},
        {"IDC_CHECK_FUNCTION", "Provide a graph of the function"},
        {"groupBox_Complexity", "Complexity"},
        {"IDC_CHECK_QUADRATIC", "Quadratic"},
        {"IDC_CHECK_CUBIC", "Cubic"},
        {"IDC_CHECK_QUARTIC", "Quartic"},
        {"IDC_CHECK_QUOTIENT", "Rational"},
        {"IDC_CHECK_CHAIN", "Rational exponent, easy"},
        {"IDC_CHECK_RATIONAL_EXP", "Rational exponent, hard"},
    };
    return controls;
}

const std::vector<FrameTopic>& Topics()
{
    static const std::vector<FrameTopic> topics = {
        {"relative",
         "MDiffAppRelativeExtremaGenerator",
         "MDiffAppRelativeExtremaOptions",
         "Applications of Differentiation - Relative Extrema",
         "Applications of Differentiation -  Relative Extrema",
         "For each problem, find all points of relative minima and maxima.",
         624,
         {{"label_1", "Notation:"},
          {"label_2", "For each problem, find all points of relative extrema, where:"},
          {"IDC_RADIO_ALL", "All problems have relative extrema"},
          {"IDC_RADIO_SOME", "Some problems do not have relative extrema"},
          {"label_3", "Functions:"},
          {"IDC_CHECK_TRIG", "Trigonometric"}},
         {{"buttonGroup1", "IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
          {"buttonGroup2", "IDC_RADIO_ALL", "IDC_RADIO_SOME"}},
         0},
        {"absolute",
         "MDiffAppAbsoluteExtremaGenerator",
         "MDiffAppAbsoluteExtremaOptions",
         "Applications of Differentiation - Absolute Extrema",
         "Applications of Differentiation -  Absolute Extrema",
         "For each problem, find all points of absolute minima and maxima on the given interval.",
         625,
         {{"label_4", "Notation:"},
          {"label_5", "For each problem, find all points of absolute extrema over:"},
          {"IDC_RADIO_CLOSED", "A closed interval"},
          {"IDC_RADIO_OPEN", "An open interval"},
          {"IDC_RADIO_HALF", "A half open interval"},
          {"IDC_RADIO_ALL", "An interval involving infinity"},
          {"IDC_RADIO_ANY", "Any"},
          {"label_6", "Functions:"},
          {"IDC_CHECK_TRIG", "Simple trigonometric"}},
         {{"buttonGroup3", "IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
          {"buttonGroup4", "IDC_RADIO_CLOSED", "IDC_RADIO_OPEN", "IDC_RADIO_HALF", "IDC_RADIO_ALL", "IDC_RADIO_ANY"}},
         4},
    };
    return topics;
}

void AddTopicRows()
{
    QTest::addColumn<int>("topic");
    for (size_t i = 0; i < Topics().size(); ++i)
        QTest::newRow(Topics()[i].tag) << int(i);
}

std::unique_ptr<A> NewSet(const FrameTopic& t)
{
    return NewSetNamed<A>(t.generator);
}

// The record after the set's common part: the version, then int32 values.
QByteArray RecordBytes(int32_t version, const QList<int32_t>& values)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : values)
            ar.WriteInt32(v);
    });
}

// The thirteen defaults in record order: ..., blank graph, the topic's field, the graph of the function.
const QList<int32_t> kDefaults{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};

QByteArray CommonPart(const FrameTopic& t)
{
    std::unique_ptr<A> set = NewSet(t);
    const QByteArray all = StoredSet(*set);
    return all.left(all.size() - RecordBytes(2, kDefaults).size());
}

class TestExtremaTopicFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTopicClasses(); }
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(17);
    }

    void names_data() { AddTopicRows(); }
    void names();
    void texts_data() { AddTopicRows(); }
    void texts();
    void storedRecord_data() { AddTopicRows(); }
    void storedRecord();
    void versionOneTakesTheGraphOfTheFunctionFromTheBlankGraph_data();
    void versionOneTakesTheGraphOfTheFunctionFromTheBlankGraph();
    void versionThreeIsRefused_data() { AddTopicRows(); }
    void versionThreeIsRefused();
    void damagedRecordIsRepairedAndGenerates_data() { AddTopicRows(); }
    void damagedRecordIsRepairedAndGenerates();
    void presets_data();
    void presets();
    void kindAndGraphRules_data() { AddTopicRows(); }
    void kindAndGraphRules();
    void someProblemsWithoutExtremaNeedAKindThatCanLackThem();
    void infiniteIntervalsLeaveTheTrigonometricKindOut();
    void directions_data() { AddTopicRows(); }
    void directions();
    void formatChange_data() { AddTopicRows(); }
    void formatChange();
};

void TestExtremaTopicFrame::names()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    CRuntimeClass* record = ClassRegistry::FromName(t.generator);
    QVERIFY(record);
    std::unique_ptr<A> set = NewSet(t);
    QVERIFY(set);
    QCOMPARE(set->GetRuntimeClass(), record);
    MTopicOptions* d = set->TopicOptions();
    QCOMPARE(QString(d->metaObject()->className()), QString(t.dialog));
    QCOMPARE(d->objectName(), QString(t.dialog));
    QCOMPARE(d->windowTitle(), QString(t.windowTitle));
    QVERIFY2(d->width() >= 897 && d->height() >= 617, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(450, 550));
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(QString::fromUtf8(set->GetDescription().GetString()), QString(t.title));
    QCOMPARE(q->GetSignature(0), t.kindCode);
}

void TestExtremaTopicFrame::texts()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<A> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    std::vector<std::pair<const char*, const char*>> controls = SharedControls();
    controls.insert(controls.end(), t.controls.begin(), t.controls.end());
    for (const auto& [name, text] : controls) {
        TopicOptionsChecks::CheckFormControl(*d, name, text, t.dialog, t.windowTitle);
        if (QTest::currentTestFailed())
            return;
    }
    for (const std::vector<const char*>& g : t.groups) {
        auto* group = d->findChild<QButtonGroup*>(g[0]);
        QVERIFY2(group, g[0]);
        QStringList names, expected;
        for (QAbstractButton* b : group->buttons())
            names << b->objectName();
        for (size_t i = 1; i < g.size(); ++i)
            expected << g[i];
        QCOMPARE(names, expected);
        QVERIFY(group->buttons().first()->isChecked());
    }
    // The kinds stand in two columns: quadratic over cubic over quartic over rational, then the rest.
    d->show();
    auto at = [&](const char* name) { return d->findChild<QWidget*>(name)->pos(); };
    QCOMPARE(at("IDC_CHECK_QUADRATIC").x(), at("IDC_CHECK_QUOTIENT").x());
    QVERIFY(at("IDC_CHECK_CUBIC").y() > at("IDC_CHECK_QUADRATIC").y());
    QVERIFY(at("IDC_CHECK_CHAIN").x() > at("IDC_CHECK_QUADRATIC").x());
    QCOMPARE(at("IDC_CHECK_CHAIN").y(), at("IDC_CHECK_QUADRATIC").y());
    QCOMPARE(at("IDC_CHECK_TRIG").y(), at("IDC_CHECK_QUARTIC").y());
    d->hide();
}

void TestExtremaTopicFrame::storedRecord()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<A> set = NewSet(t);
    const QByteArray common = CommonPart(t);
    QCOMPARE(StoredSet(*set), common + RecordBytes(2, kDefaults));
    // Memory order ends with the graph of the function and the topic's field; the record swaps them.
    MTopicRecord& r = set->m_settings;
    const QList<int32_t> memory{1, 2, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1};
    for (int f = 0; f < memory.size(); ++f)
        r.SetInt(f, memory[f]);
    const QList<int32_t> stored{1, 2, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0};
    const QByteArray bytes = common + RecordBytes(2, stored);
    QCOMPARE(StoredSet(*set), bytes);
    auto loaded = LoadedSetNamed<A>(t.generator, bytes);
    QVERIFY(loaded->m_settings == r);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    QCOMPARE(StoredSet(*loaded), bytes);
    // A clone of a set with questions stores the same bytes and has its own dialog.
    set->m_settings.SetInt(A::TopicField, 0);
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(*set);
}

void TestExtremaTopicFrame::versionOneTakesTheGraphOfTheFunctionFromTheBlankGraph_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("blank");
    for (size_t i = 0; i < Topics().size(); ++i) {
        QTest::addRow("%s, blank graph", Topics()[i].tag) << int(i) << 1;
        QTest::addRow("%s, no graph", Topics()[i].tag) << int(i) << 0;
    }
}

void TestExtremaTopicFrame::versionOneTakesTheGraphOfTheFunctionFromTheBlankGraph()
{
    QFETCH(int, topic);
    QFETCH(int, blank);
    const FrameTopic& t = Topics()[size_t(topic)];
    const QList<int32_t> twelve{1, 1, 0, 0, 1, 0, 1, 0, 0, 0, blank, 1};
    auto loaded = LoadedSetNamed<A>(t.generator, CommonPart(t) + RecordBytes(1, twelve));
    const MTopicRecord& r = loaded->m_settings;
    QCOMPARE(int(r.Int(A::BlankGraphField)), blank);
    QCOMPARE(int(r.Int(A::FunctionGraphField)), blank);
    QCOMPARE(int(r.Int(A::TopicField)), 1);
    QCOMPARE(int(r.Int(A::CubicField)), 1);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    // Stored again it is a version-2 record.
    QList<int32_t> thirteen = twelve;
    thirteen << blank;
    QCOMPARE(StoredSet(*loaded), CommonPart(t) + RecordBytes(2, thirteen));
}

void TestExtremaTopicFrame::versionThreeIsRefused()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    bool thrown = false;
    try {
        LoadedSetNamed<A>(t.generator, CommonPart(t) + RecordBytes(3, kDefaults));
    } catch (MLoadingFutureVersionException& e) {
        thrown = true;
        QCOMPARE(QString::fromUtf8(e.what()), QString("Loading an assignment saved with a more recent version"));
    }
    QVERIFY(thrown);
}

void TestExtremaTopicFrame::damagedRecordIsRepairedAndGenerates()
{
    // Radio indexes out of reach and no kind checked: the radios are repaired with a log line, and the
    // questions still come (a quadratic) within the watchdog.
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    ReadableLog log;
    const QList<int32_t> damaged{7, -3, 1, 0, 0, 0, 0, 0, 0, 0, 1, 99, 1};
    auto set = LoadedSetNamed<A>(t.generator, CommonPart(t) + RecordBytes(2, damaged));
    const MTopicRecord& r = set->m_settings;
    QCOMPARE(int(r.Int(A::QuestionTypeField)), 0);
    QCOMPARE(int(r.Int(A::NotationField)), 0);
    QCOMPARE(int(r.Int(A::TopicField)), 0);
    QVERIFY2(log.Text().contains("notation -3"), qPrintable(log.Text()));
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a damaged record");
        QCOMPARE(set->GenerateQuestions(4, false, true), 4);
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(set->GetQuestionAt(i)->GetSignature(0), t.kindCode);
    // The dialog shows a kind again.
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->CheckBox(A::QuadraticField)->isChecked());
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestExtremaTopicFrame::presets_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("last");
    for (size_t i = 0; i < Topics().size(); ++i) {
        QTest::addRow("%s easy", Topics()[i].tag) << int(i) << "easy" << QList<int>{1, 0, 0, 0, 0, 0, 0} << 0;
        QTest::addRow("%s medium", Topics()[i].tag) << int(i) << "medium" << QList<int>{0, 1, 0, 1, 1, 0, 0} << 0;
        QTest::addRow("%s hard", Topics()[i].tag) << int(i) << "hard" << QList<int>{0, 0, 1, 0, 0, 1, 0}
                                                  << int(Topics()[i].hardLast);
    }
}

void TestExtremaTopicFrame::presets()
{
    QFETCH(int, topic);
    QFETCH(QString, button);
    QFETCH(QList<int>, kinds);
    QFETCH(int, last);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<A> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(A::QuestionTypeField, 1);
    s.SetInt(A::NotationField, 2);
    s.SetInt(A::VaryLettersField, 1);
    s.SetInt(A::BlankGraphField, 1);
    s.SetInt(A::FunctionGraphField, 1);
    s.SetInt(A::TrigonometricField, 1);
    s.SetInt(A::TopicField, 1);
    d->m_quantity = 7;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(int(s.Int(A::QuestionTypeField)), 1);
    QCOMPARE(int(s.Int(A::NotationField)), 2);
    QCOMPARE(int(s.Int(A::VaryLettersField)), 1);
    QCOMPARE(int(s.Int(A::BlankGraphField)), 1);
    QCOMPARE(int(s.Int(A::FunctionGraphField)), 1);
    QCOMPARE(d->m_quantity, 7);
    for (int k = 0; k < kinds.size(); ++k)
        QCOMPARE(int(s.Int(A::QuadraticField + k)), kinds[k]);
    QCOMPARE(int(s.Int(A::TopicField)), last);
    QVERIFY(d->RadioButton(A::TopicField, last)->isChecked());
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestExtremaTopicFrame::kindAndGraphRules()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<A> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QCheckBox* quadratic = d->CheckBox(A::QuadraticField);
    QCheckBox* quartic = d->CheckBox(A::QuarticField);
    QCheckBox* blank = d->CheckBox(A::BlankGraphField);
    QCheckBox* function = d->CheckBox(A::FunctionGraphField);
    // Clearing the only kind checks "Quadratic" again; another kind lets it go.
    quadratic->click();
    QVERIFY(quadratic->isChecked());
    QCOMPARE(int(d->m_settings.Int(A::QuadraticField)), 1);
    quartic->click();
    quadratic->click();
    QVERIFY(!quadratic->isChecked());
    quartic->click();
    QVERIFY(quadratic->isChecked());
    QVERIFY(!quartic->isChecked());
    // The graph of the function only with a blank graph.
    QVERIFY(!function->isEnabled());
    blank->click();
    QVERIFY(function->isEnabled());
    function->click();
    QCOMPARE(int(d->m_settings.Int(A::FunctionGraphField)), 1);
    blank->click();
    QVERIFY(!function->isChecked());
    QVERIFY(!function->isEnabled());
    QCOMPARE(int(d->m_settings.Int(A::FunctionGraphField)), 0);
    d->hide();
}

void TestExtremaTopicFrame::someProblemsWithoutExtremaNeedAKindThatCanLackThem()
{
    using G = MDiffAppRelativeExtremaGenerator;
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QRadioButton* all = d->RadioButton(G::ExtremaPresenceField, 0);
    QRadioButton* some = d->RadioButton(G::ExtremaPresenceField, 1);
    QVERIFY(!some->isEnabled());
    for (int field : {int(A::CubicField), int(A::RationalField), int(A::RationalExpEasyField), int(A::TrigonometricField)}) {
        d->CheckBox(field)->click();
        QVERIFY(some->isEnabled());
        some->click();
        QCOMPARE(int(d->m_settings.Int(G::ExtremaPresenceField)), 1);
        // Cleared again, only kinds that always have extrema are left.
        d->CheckBox(field)->click();
        QVERIFY(all->isChecked());
        QVERIFY(!some->isEnabled());
        QCOMPARE(int(d->m_settings.Int(G::ExtremaPresenceField)), 0);
    }
    for (int field : {int(A::QuarticField), int(A::RationalExpHardField)}) {
        d->CheckBox(field)->click();
        QVERIFY(!some->isEnabled());
        d->CheckBox(field)->click();
    }
    d->hide();
}

void TestExtremaTopicFrame::infiniteIntervalsLeaveTheTrigonometricKindOut()
{
    using G = MDiffAppAbsoluteExtremaGenerator;
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QCheckBox* trig = d->CheckBox(A::TrigonometricField);
    QCheckBox* quadratic = d->CheckBox(A::QuadraticField);
    trig->click();
    quadratic->click();
    QVERIFY(trig->isChecked() && !quadratic->isChecked());
    // "An interval involving infinity" clears the only kind, so "Quadratic" comes back with it.
    d->RadioButton(G::IntervalKindField, 3)->click();
    QVERIFY(!trig->isChecked());
    QVERIFY(!trig->isEnabled());
    QVERIFY(quadratic->isChecked());
    QCOMPARE(int(d->m_settings.Int(A::TrigonometricField)), 0);
    QCOMPARE(int(d->m_settings.Int(A::QuadraticField)), 1);
    // Leaving it enables the box again without checking it.
    d->RadioButton(G::IntervalKindField, 4)->click();
    QVERIFY(trig->isEnabled());
    QVERIFY(!trig->isChecked());
    d->hide();

    // A stored record that holds both anyway: the questions get finite intervals.
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(A::QuadraticField, 0);
    r.SetInt(A::TrigonometricField, 1);
    r.SetInt(G::IntervalKindField, 3);
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question && !question->IsInvalid());
        QVERIFY(set.IsTrigonometric());
        QVERIFY2(set.LastIntervalKind() >= 0 && set.LastIntervalKind() <= 2, qPrintable(QString::number(seed)));
        QCOMPARE(set.LastDisplayKind(), 0);
    }
}

void TestExtremaTopicFrame::directions()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<A> set = NewSet(t);
    MTopicRecord& r = set->TopicOptions()->m_settings;
    const QString sentence = "  You may use the provided graph to sketch the function.";
    const struct {
        int blank;
        int function;
        bool withSentence;
    } cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}};
    for (const auto& c : cases) {
        r.SetInt(A::BlankGraphField, c.blank);
        r.SetInt(A::FunctionGraphField, c.function);
        std::unique_ptr<MQuestion> q(set->CreateQuestion());
        const QString expected = QString(t.directions) + (c.withSentence ? sentence : QString());
        QCOMPARE(QString::fromUtf8(set->GetDefaultDirections().GetString()), expected);
        QString own = expected;
        while (own.endsWith('.') || own.endsWith(' '))
            own.chop(1);
        QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), own + ": ");
        QCOMPARE(QString::fromUtf8(set->GetDescription().GetString()), QString(t.title));
    }
}

void TestExtremaTopicFrame::formatChange()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<A> set = NewSet(t);
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
    const QByteArray before = StoredSet(*set);
    set->SetQuestionFormat(10);
    QCOMPARE(StoredSet(*set), before);
    set->SetQuestionFormat(8);
    QCOMPARE(int(set->m_settings.Int(A::QuestionTypeField)), 1);
    QCOMPARE(int(set->TopicOptions()->m_settings.Int(A::QuestionTypeField)), 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(set->GetQuestionAt(i)->GetFormat(), 8);
    set->SetQuestionFormat(9);
    QCOMPARE(int(set->TopicOptions()->m_settings.Int(A::QuestionTypeField)), 0);
    QCOMPARE(set->GetQuestionFormat(), 9);
}

} // namespace extrema_topic_frame

WS_TEST_MAIN(extrema_topic_frame::TestExtremaTopicFrame)
#include "tst_ExtremaTopicFrame.moc"
