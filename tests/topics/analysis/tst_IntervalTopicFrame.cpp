// The interval topics and curve sketching on the chapter frame: names and texts of the forms, the
// records byte for byte (version 1 of the interval topics, lower versions of curve sketching, its
// spare value, a newer version, damaged values), the presets, the enable rules, "Select all" and
// "Deselect all", the joined directions, and the format change.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDiffAppConcavityGenerator.h"
#include "MDiffAppCurveSketchingGenerator.h"
#include "MDiffAppIncDecGenerator.h"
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
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>

#include <cstdlib>
#include <memory>
#include <vector>

namespace interval_topic_frame {

using I = MIntervalTopicGenerator;
using C = MDiffAppCurveSketchingGenerator;

struct FrameTopic
{
    const char* tag;
    const char* generator;
    const char* dialog;
    const char* title;
    int32_t kindCode;
    QSize size;
    QSize preview;
    int32_t version;
    QList<int32_t> defaults;  // in record order
};

const std::vector<FrameTopic>& Topics()
{
    static const std::vector<FrameTopic> topics = {
        {"increase and decrease", "MDiffAppIncDecGenerator", "MDiffAppIncDecOptions",
         "Applications of Differentiation - Intervals of Increase and Decrease", 622, QSize(904, 617), QSize(457, 550),
         2, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"concavity", "MDiffAppConcavityGenerator", "MDiffAppConcavityOptions",
         "Applications of Differentiation - Intervals of Concavity", 623, QSize(897, 617), QSize(450, 550), 2,
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"curve sketching", "MDiffAppCurveSketchingGenerator", "MDiffAppCurveSketchingOptions",
         "Applications of Differentiation - Curve Sketching", 626, QSize(997, 717), QSize(550, 650), 1,
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 1}},
    };
    return topics;
}

void AddTopicRows()
{
    QTest::addColumn<int>("topic");
    for (size_t i = 0; i < Topics().size(); ++i)
        QTest::newRow(Topics()[i].tag) << int(i);
}

QByteArray RecordBytes(int32_t version, const QList<int32_t>& values)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : values)
            ar.WriteInt32(v);
    });
}

std::unique_ptr<MAnalysisGenerator> NewSet(const FrameTopic& t)
{
    return NewSetNamed<MAnalysisGenerator>(t.generator);
}

QByteArray CommonPart(const FrameTopic& t)
{
    std::unique_ptr<MAnalysisGenerator> set = NewSet(t);
    const QByteArray all = StoredSet(*set);
    return all.left(all.size() - RecordBytes(t.version, t.defaults).size());
}

QString Directions(MGenerator& set)
{
    return QString::fromUtf8(set.GetDefaultDirections().GetString());
}

class TestIntervalTopicFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTopicClasses(); }
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(29);
    }

    void names_data() { AddTopicRows(); }
    void names();
    void intervalTexts_data();
    void intervalTexts();
    void sketchingTexts();
    void storedRecord_data() { AddTopicRows(); }
    void storedRecord();
    void intervalVersionOne_data();
    void intervalVersionOne();
    void sketchingReadsLowerVersionsAsOneAndKeepsItsSpare_data();
    void sketchingReadsLowerVersionsAsOneAndKeepsItsSpare();
    void newerVersionIsRefused_data() { AddTopicRows(); }
    void newerVersionIsRefused();
    void damagedRecordIsRepairedAndGenerates_data() { AddTopicRows(); }
    void damagedRecordIsRepairedAndGenerates();
    void intervalPresets_data();
    void intervalPresets();
    void sketchingPresets_data();
    void sketchingPresets();
    void intervalRules_data();
    void intervalRules();
    void sketchingRules();
    void selectAndDeselectAllKeepTheCount();
    void intervalDirections_data();
    void intervalDirections();
    void sketchingDirections_data();
    void sketchingDirections();
    void formatChange_data() { AddTopicRows(); }
    void formatChange();
};

void TestIntervalTopicFrame::names()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    CRuntimeClass* record = ClassRegistry::FromName(t.generator);
    QVERIFY(record);
    std::unique_ptr<MAnalysisGenerator> set = NewSet(t);
    QVERIFY(set);
    QCOMPARE(set->GetRuntimeClass(), record);
    MTopicOptions* d = set->TopicOptions();
    QCOMPARE(QString(d->metaObject()->className()), QString(t.dialog));
    QCOMPARE(d->objectName(), QString(t.dialog));
    QCOMPARE(d->windowTitle(), QString(t.title));
    QVERIFY2(d->width() >= t.size.width() && d->height() >= t.size.height(),
             qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), t.preview);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(QString::fromUtf8(set->GetDescription().GetString()), QString(t.title));
    QCOMPARE(q->GetSignature(0), t.kindCode);
}

void TestIntervalTopicFrame::intervalTexts_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("increase and decrease") << 0;
    QTest::newRow("concavity") << 1;
}

void TestIntervalTopicFrame::intervalTexts()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    const bool concavity = topic == 1;
    std::unique_ptr<MAnalysisGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    const std::vector<std::pair<const char*, const char*>> controls = {
        {"groupBox_Options", "Options"},
        {concavity ? "label_62" : "label_59", "Notation:"},
        {"IDC_FORMATY", "y ="},
        {"IDC_FORMATFX", "f(x) ="},
        {"IDC_FORMATBOTH", "Either"},
        {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
        {"IDC_CHECK_GRAPH", "Provide a blank graph"},
        {"IDC_CHECK_FUNCTION", "Provide a graph of the function"},
        {"groupBox_Complexity", "Complexity"},
        {concavity ? "label_63" : "label_60", "For each problem, find:"},
        {concavity ? "IDC_CHECK_INFLECTION" : "IDC_CHECK_CRITICAL_NUMBERS",
         concavity ? "x-coordinates of inflection points" : "x-coordinates of critical points"},
        {"IDC_CHECK_DISCONTINUITIES", "Discontinuities"},
        {"IDC_CHECK_INTERVALS",
         concavity ? "Open intervals where concave up or concave down" : "Open intervals where increasing and decreasing"},
        {concavity ? "label_64" : "label_61", concavity ? "Functions:" : "Function:"},
        {"IDC_CHECK_QUADRATIC", "Quadratic"},
        {"IDC_CHECK_CUBIC", "Cubic"},
        {"IDC_CHECK_QUARTIC", "Quartic"},
        {"IDC_CHECK_QUINTIC", "Quintic"},
        {"IDC_CHECK_QUOTIENT", "Rational, easy"},
        {"IDC_CHECK_RATIONAL_HARD", "Rational, hard"},
        {"IDC_CHECK_CHAIN", "Rational exponent, easy"},
        {"IDC_CHECK_RATIONAL_EXP", "Rational exponent, hard"},
        {"IDC_CHECK_TRIG", "Trigonometric"},
    };
    for (const auto& [name, text] : controls) {
        TopicOptionsChecks::CheckFormControl(*d, name, text, t.dialog, t.title);
        if (QTest::currentTestFailed())
            return;
    }
    auto* group = d->findChild<QButtonGroup*>(concavity ? "buttonGroup31" : "buttonGroup30");
    QVERIFY(group);
    QCOMPARE(group->buttons().size(), 3);
    // The grid: incdec has two columns (trigonometric under quartic... under quintic), concavity three.
    d->show();
    auto at = [&](const char* name) { return d->findChild<QWidget*>(name)->pos(); };
    QVERIFY(at("IDC_CHECK_CUBIC").y() > at("IDC_CHECK_QUADRATIC").y());
    QCOMPARE(at("IDC_CHECK_QUOTIENT").y(), at(concavity ? "IDC_CHECK_CUBIC" : "IDC_CHECK_QUADRATIC").y());
    if (concavity) {
        QCOMPARE(at("IDC_CHECK_QUINTIC").y(), at("IDC_CHECK_QUADRATIC").y());
        QCOMPARE(at("IDC_CHECK_TRIG").y(), at("IDC_CHECK_QUARTIC").y());
        QVERIFY(at("IDC_CHECK_TRIG").x() > at("IDC_CHECK_RATIONAL_HARD").x());
    } else {
        QCOMPARE(at("IDC_CHECK_TRIG").x(), at("IDC_CHECK_QUADRATIC").x());
        QVERIFY(at("IDC_CHECK_TRIG").y() > at("IDC_CHECK_QUINTIC").y());
        QCOMPARE(at("IDC_CHECK_RATIONAL_EXP").y(), at("IDC_CHECK_QUINTIC").y());
    }
    // The find boxes stand in a column, indented past their label.
    const char* first = concavity ? "IDC_CHECK_INFLECTION" : "IDC_CHECK_CRITICAL_NUMBERS";
    QCOMPARE(at("IDC_CHECK_DISCONTINUITIES").x(), at(first).x());
    QVERIFY(at("IDC_CHECK_INTERVALS").y() > at("IDC_CHECK_DISCONTINUITIES").y());
    QVERIFY(at(first).x() > at(concavity ? "label_63" : "label_60").x());
    d->hide();
}

void TestIntervalTopicFrame::sketchingTexts()
{
    const FrameTopic& t = Topics()[2];
    C set;
    MTopicOptions* d = set.TopicOptions();
    const std::vector<std::pair<const char*, const char*>> controls = {
        {"groupBox_Options", "Options"},
        {"label_10", "Notation:"},
        {"IDC_FORMATY", "y ="},
        {"IDC_FORMATFX", "f(x) ="},
        {"IDC_FORMATBOTH", "Either"},
        {"IDC_CHECK_GRAPH", "Provide a blank graph"},
        {"label_11", "Graph size:"},
        {"IDC_RADIO_1616", "Small"},
        {"IDC_RADIO_3232", "Large"},
        {"groupBox_Complexity", "Complexity"},
        {"label_12", "For each problem, find the following and then sketch the \ngraph of the function."},
        {"IDC_CHECK_XY_INTERCEPTS", "x and y intercepts"},
        {"IDC_CHECK_DISCONTINUITIES", "Asymptotes"},
        {"IDC_CHECK_CRITICAL_NUMBERS", "x-coordinates of critical points"},
        {"IDC_CHECK_INTERVALS", "Open intervals where increasing and decreasing"},
        {"IDC_CHECK_INFLECTION", "x-coordinates of inflection points"},
        {"IDC_CHECK_INTERVALS2", "Open intervals where concave up or concave down"},
        {"IDC_CHECK_EXTREMA", "Relative extrema"},
        {"IDC_BUTTON_SELECT_ALL", "Select all"},
        {"IDC_BUTTON_DESELECT_ALL", "Deselect all"},
        {"label_13", "Functions:"},
        {"IDC_CHECK_QUADRATIC", "Quadratic"},
        {"IDC_CHECK_QUOTIENT", "Rational, easy"},
        {"IDC_CHECK_CHAIN", "Rational exponent, easy"},
        {"IDC_CHECK_CUBIC", "Cubic"},
        {"IDC_CHECK_RATIONAL_HARD", "Rational, hard"},
        {"IDC_CHECK_RATIONAL_EXP", "Rational exponent, hard"},
        {"IDC_CHECK_QUARTIC", "Quartic"},
    };
    for (const auto& [name, text] : controls) {
        TopicOptionsChecks::CheckFormControl(*d, name, text, t.dialog, t.title);
        if (QTest::currentTestFailed())
            return;
    }
    // Neither the letters box nor the graph of the function.
    QVERIFY(!d->findChild<QWidget*>("IDC_CHECK_LETTERS"));
    QVERIFY(!d->findChild<QWidget*>("IDC_CHECK_FUNCTION"));
    for (const char* g : {"buttonGroup7", "buttonGroup8"})
        QVERIFY2(d->findChild<QButtonGroup*>(g), g);
    d->show();
    auto at = [&](const char* name) { return d->findChild<QWidget*>(name)->pos(); };
    QCOMPARE(at("IDC_CHECK_QUOTIENT").y(), at("IDC_CHECK_QUADRATIC").y());
    QVERIFY(at("IDC_CHECK_CHAIN").x() > at("IDC_CHECK_QUOTIENT").x());
    QCOMPARE(at("IDC_CHECK_QUARTIC").x(), at("IDC_CHECK_QUADRATIC").x());
    QVERIFY(at("IDC_CHECK_QUARTIC").y() > at("IDC_CHECK_CUBIC").y());
    QVERIFY(at("IDC_BUTTON_SELECT_ALL").x() > at("IDC_CHECK_XY_INTERCEPTS").x());
    QVERIFY(at("IDC_BUTTON_DESELECT_ALL").y() > at("IDC_BUTTON_SELECT_ALL").y());
    d->hide();
}

void TestIntervalTopicFrame::storedRecord()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<MAnalysisGenerator> set = NewSet(t);
    const QByteArray common = CommonPart(t);
    QCOMPARE(StoredSet(*set), common + RecordBytes(t.version, t.defaults));
    // Distinct values show the record order: memory order 0, 1, 2, ... stored as the table puts them.
    MTopicRecord& r = set->m_settings;
    QList<int32_t> stored;
    if (topic == 2) {
        for (int f = 0; f < int(t.defaults.size()); ++f)
            r.SetInt(f, f == C::SpareField ? 7 : (f % 2));
        for (int f = 0; f < int(t.defaults.size()); ++f)
            stored << (f == C::SpareField ? 7 : (f % 2));
    } else {
        // Only the fields whose place differs: rational hard, the graph of the function, the points.
        r.SetInt(I::RationalHardField, 1);
        r.SetInt(I::GraphBoxField, 1);
        r.SetInt(I::CurveBoxField, 1);
        r.SetInt(I::FindPointsField, 1);
        r.SetInt(I::FindIntervalsField, 0);
        stored = topic == 0 ? QList<int32_t>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}
                            : QList<int32_t>{0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1};
    }
    const QByteArray bytes = common + RecordBytes(t.version, stored);
    QCOMPARE(StoredSet(*set), bytes);
    auto loaded = LoadedSetNamed<MAnalysisGenerator>(t.generator, bytes);
    QVERIFY(loaded->m_settings == r);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    QCOMPARE(StoredSet(*loaded), bytes);
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(*set);
}

void TestIntervalTopicFrame::intervalVersionOne_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("blank");
    for (int topic : {0, 1}) {
        QTest::addRow("%s, blank graph", Topics()[size_t(topic)].tag) << topic << 1;
        QTest::addRow("%s, no graph", Topics()[size_t(topic)].tag) << topic << 0;
    }
}

void TestIntervalTopicFrame::intervalVersionOne()
{
    // Increase and decrease: 15 values without "Rational, hard" and the graph of the function;
    // concavity: 16 values, its "Rational, hard" among them, without the graph of the function.
    QFETCH(int, topic);
    QFETCH(int, blank);
    const FrameTopic& t = Topics()[size_t(topic)];
    const QList<int32_t> old = topic == 0 ? QList<int32_t>{1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, blank, 1, 1, 0}
                                          : QList<int32_t>{1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, blank, 1, 0, 1};
    auto loaded = LoadedSetNamed<MAnalysisGenerator>(t.generator, CommonPart(t) + RecordBytes(1, old));
    const MTopicRecord& r = loaded->m_settings;
    QCOMPARE(int(r.Int(I::GraphBoxField)), blank);
    QCOMPARE(int(r.Int(I::CurveBoxField)), blank);
    QCOMPARE(int(r.Int(I::RationalHardField)), topic == 0 ? 0 : 1);
    QCOMPARE(int(r.Int(I::CubicField)), 1);
    QCOMPARE(int(r.Int(I::QuinticField)), 1);
    QCOMPARE(int(r.Int(I::FindDiscontinuitiesField)), 1);
    QCOMPARE(int(r.Int(I::FindPointsField)), topic == 0 ? 1 : 0);
    QCOMPARE(int(r.Int(I::FindIntervalsField)), topic == 0 ? 0 : 1);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    QList<int32_t> now = old;
    if (topic == 0)
        now << 0;
    now << blank;
    QCOMPARE(StoredSet(*loaded), CommonPart(t) + RecordBytes(2, now));
}

void TestIntervalTopicFrame::sketchingReadsLowerVersionsAsOneAndKeepsItsSpare_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 1") << 1;
    QTest::newRow("version 0") << 0;
    QTest::newRow("version -4") << -4;
}

void TestIntervalTopicFrame::sketchingReadsLowerVersionsAsOneAndKeepsItsSpare()
{
    QFETCH(int, version);
    const FrameTopic& t = Topics()[2];
    QList<int32_t> values = t.defaults;
    values[C::SpareField] = 7;
    values[C::GraphSizeField] = 1;
    values[C::FindAsymptotesField] = 1;
    auto loaded = LoadedSetNamed<MAnalysisGenerator>(t.generator, CommonPart(t) + RecordBytes(version, values));
    QCOMPARE(int(loaded->m_settings.Int(C::SpareField)), 7);
    QCOMPARE(int(loaded->m_settings.Int(C::GraphSizeField)), 1);
    // Through the dialog and back, the spare value is written where it was.
    MTopicOptions* d = loaded->TopicOptions();
    QCOMPARE(int(d->m_settings.Int(C::SpareField)), 7);
    // One sample is enough for the refresh that rewrites the common part.
    d->SetSampleCount(1);
    d->show();
    d->findChild<QCheckBox*>("IDC_CHECK_EXTREMA")->click();
    d->hide();
    loaded->DialogToSettings();
    values[C::FindExtremaField] = 0;
    // The samples rewrote the directions and the space in the common part; the record ends the bytes.
    QVERIFY(StoredSet(*loaded).endsWith(RecordBytes(1, values)));
}

void TestIntervalTopicFrame::newerVersionIsRefused()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    bool thrown = false;
    try {
        LoadedSetNamed<MAnalysisGenerator>(t.generator, CommonPart(t) + RecordBytes(t.version + 1, t.defaults));
    } catch (MLoadingFutureVersionException& e) {
        thrown = true;
        QCOMPARE(QString::fromUtf8(e.what()), QString("Loading an assignment saved with a more recent version"));
    }
    QVERIFY(thrown);
}

void TestIntervalTopicFrame::damagedRecordIsRepairedAndGenerates()
{
    // Radio indexes out of reach and every kind cleared: the radios are repaired with a log line, and
    // the questions still come, quadratics, within the watchdog.
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    ReadableLog log;
    QList<int32_t> damaged;
    for (int k = 0; k < t.defaults.size(); ++k)
        damaged << 0;
    damaged[0] = 7;
    damaged[1] = -3;
    if (topic == 2)
        damaged[C::GraphSizeField] = 9;
    auto set = LoadedSetNamed<MAnalysisGenerator>(t.generator, CommonPart(t) + RecordBytes(t.version, damaged));
    const MTopicRecord& r = set->m_settings;
    QCOMPARE(int(r.Int(MAnalysisGenerator::QuestionTypeField)), 0);
    QCOMPARE(int(r.Int(MAnalysisGenerator::NotationField)), 0);
    QVERIFY2(log.Text().contains("notation -3"), qPrintable(log.Text()));
    if (topic == 2) {
        QCOMPARE(int(r.Int(C::GraphSizeField)), 0);
        QCOMPARE(int(r.Int(C::SketchQuadraticField)), 0);
    } else {
        QCOMPARE(int(r.Int(I::QuadraticField)), 0);
        // Nothing asked for: the intervals are, with a log line.
        QCOMPARE(int(r.Int(I::FindIntervalsField)), 1);
        QVERIFY2(log.Text().contains("findIncDec 0") || log.Text().contains("findConcavity 0"), qPrintable(log.Text()));
    }
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a damaged record");
        QCOMPARE(set->GenerateQuestions(4, false, true), 4);
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(set->GetQuestionAt(i)->GetSignature(0), t.kindCode);
    QCOMPARE(set->LastFamily(), 8010);
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->findChild<QCheckBox*>("IDC_CHECK_QUADRATIC")->isChecked());
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestIntervalTopicFrame::intervalPresets_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("kinds");  // quadratic, cubic, quartic, quintic, rational easy, rational hard,
                                            // exponent easy, exponent hard, trigonometric
    for (int topic : {0, 1}) {
        const char* tag = Topics()[size_t(topic)].tag;
        QTest::addRow("%s easy", tag) << topic << "easy" << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::addRow("%s medium", tag) << topic << "medium" << QList<int>{0, 1, 0, 0, 1, 0, 1, 0, 0};
        QTest::addRow("%s hard", tag) << topic << "hard" << QList<int>{0, 0, 1, 1, 0, 1, 0, 1, 0};
    }
}

void TestIntervalTopicFrame::intervalPresets()
{
    QFETCH(int, topic);
    QFETCH(QString, button);
    QFETCH(QList<int>, kinds);
    std::unique_ptr<MAnalysisGenerator> set = NewSet(Topics()[size_t(topic)]);
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(I::QuestionTypeField, 1);
    s.SetInt(I::NotationField, 2);
    s.SetInt(I::VaryLettersField, 1);
    s.SetInt(I::GraphBoxField, 1);
    s.SetInt(I::CurveBoxField, 1);
    s.SetInt(I::TrigKindField, 1);
    s.SetInt(I::FindPointsField, 1);
    s.SetInt(I::FindDiscontinuitiesField, 1);
    d->m_quantity = 7;
    // The four samples are checked after the preset: the show's refresh before it makes none.
    d->SetSampleCount(0);
    d->show();
    d->SetSampleCount(MQueryOptions::kMaxSamples);
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(int(s.Int(I::QuestionTypeField)), 1);
    QCOMPARE(int(s.Int(I::NotationField)), 2);
    QCOMPARE(int(s.Int(I::VaryLettersField)), 1);
    QCOMPARE(int(s.Int(I::GraphBoxField)), 1);
    QCOMPARE(int(s.Int(I::CurveBoxField)), 1);
    QCOMPARE(d->m_quantity, 7);
    const int fields[] = {I::QuadraticField,    I::CubicField,        I::QuarticField,
                          I::QuinticField,      I::RationalEasyField, I::RationalHardField,
                          I::ExponentEasyField, I::ExponentHardField, I::TrigKindField};
    for (int k = 0; k < 9; ++k)
        QVERIFY2(int(s.Int(fields[k])) == kinds[k], qPrintable(QString("kind %1").arg(k)));
    QCOMPARE(int(s.Int(I::FindPointsField)), 0);
    QCOMPARE(int(s.Int(I::FindDiscontinuitiesField)), 0);
    QCOMPARE(int(s.Int(I::FindIntervalsField)), 1);
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestIntervalTopicFrame::sketchingPresets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("kinds");  // in field order
    QTest::addColumn<int>("asymptotes");
    QTest::addColumn<bool>("resets");       // the notation and the graph size
    QTest::newRow("easy") << "easy" << QList<int>{1, 0, 0, 0, 0, 0, 0} << 0 << true;
    QTest::newRow("medium") << "medium" << QList<int>{0, 1, 0, 1, 0, 1, 0} << 1 << false;
    QTest::newRow("hard") << "hard" << QList<int>{0, 0, 1, 0, 1, 0, 1} << 1 << false;
}

void TestIntervalTopicFrame::sketchingPresets()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, kinds);
    QFETCH(int, asymptotes);
    QFETCH(bool, resets);
    C set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(C::QuestionTypeField, 1);
    s.SetInt(C::NotationField, 2);
    s.SetInt(C::GraphSizeField, 1);
    s.SetInt(C::SpareField, 5);
    for (int f = C::FindCriticalPointsField; f <= C::FindExtremaField; ++f) {
        if (f != C::SpareField)
            s.SetInt(f, 0);
    }
    d->m_quantity = 7;
    // The four samples are checked after the preset: the show's refresh before it makes none.
    d->SetSampleCount(0);
    d->show();
    d->SetSampleCount(MQueryOptions::kMaxSamples);
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(int(s.Int(C::QuestionTypeField)), 1);
    QCOMPARE(int(s.Int(C::SketchBlankGraphField)), 1);
    QCOMPARE(int(s.Int(C::SpareField)), 5);
    QCOMPARE(int(s.Int(C::NotationField)), resets ? 0 : 2);
    QCOMPARE(int(s.Int(C::GraphSizeField)), resets ? 0 : 1);
    QCOMPARE(d->m_quantity, 7);
    for (int k = 0; k < 7; ++k)
        QCOMPARE(int(s.Int(C::SketchQuadraticField + k)), kinds[k]);
    for (int f : {C::FindCriticalPointsField, C::FindIncDecField, C::FindInflectionPointsField, C::FindConcavityField,
                  C::FindInterceptsField, C::FindExtremaField})
        QCOMPARE(int(s.Int(f)), 1);
    QCOMPARE(int(s.Int(C::FindAsymptotesField)), asymptotes);
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestIntervalTopicFrame::intervalRules_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("increase and decrease") << 0;
    QTest::newRow("concavity") << 1;
}

void TestIntervalTopicFrame::intervalRules()
{
    QFETCH(int, topic);
    std::unique_ptr<MAnalysisGenerator> set = NewSet(Topics()[size_t(topic)]);
    MTopicOptions* d = set->TopicOptions();
    // Every click refreshes the samples; one shows the refresh ran, the rules are the boxes'.
    d->SetSampleCount(1);
    d->show();
    QCheckBox* quadratic = d->CheckBox(I::QuadraticField);
    QCheckBox* quintic = d->CheckBox(I::QuinticField);
    QCheckBox* intervals = d->CheckBox(I::FindIntervalsField);
    QCheckBox* points = d->CheckBox(I::FindPointsField);
    QCheckBox* blank = d->CheckBox(I::GraphBoxField);
    QCheckBox* function = d->CheckBox(I::CurveBoxField);
    // Clearing the only kind ticks "Quadratic" again; another kind lets it go.
    quadratic->click();
    QVERIFY(quadratic->isChecked());
    quintic->click();
    quadratic->click();
    QVERIFY(!quadratic->isChecked());
    QCOMPARE(int(d->m_settings.Int(I::QuinticField)), 1);
    quintic->click();
    QVERIFY(quadratic->isChecked());
    // Clearing the only find item ticks the intervals again.
    intervals->click();
    QVERIFY(intervals->isChecked());
    QCOMPARE(int(d->m_settings.Int(I::FindIntervalsField)), 1);
    points->click();
    intervals->click();
    QVERIFY(!intervals->isChecked());
    points->click();
    QVERIFY(intervals->isChecked());
    QCOMPARE(int(d->m_settings.Int(I::FindPointsField)), 0);
    // The graph of the function only with a blank graph.
    QVERIFY(!function->isEnabled());
    blank->click();
    QVERIFY(function->isEnabled());
    function->click();
    QCOMPARE(int(d->m_settings.Int(I::CurveBoxField)), 1);
    blank->click();
    QVERIFY(!function->isChecked());
    QVERIFY(!function->isEnabled());
    QCOMPARE(int(d->m_settings.Int(I::CurveBoxField)), 0);
    d->hide();
}

void TestIntervalTopicFrame::sketchingRules()
{
    C set;
    MTopicOptions* d = set.TopicOptions();
    // Every click refreshes the samples; one shows the refresh ran, the rules are the boxes'.
    d->SetSampleCount(1);
    d->show();
    QRadioButton* small = d->RadioButton(C::GraphSizeField, 0);
    QRadioButton* large = d->RadioButton(C::GraphSizeField, 1);
    QCheckBox* blank = d->CheckBox(C::SketchBlankGraphField);
    QVERIFY(small->isEnabled() && large->isEnabled());
    large->click();
    QCOMPARE(int(d->m_settings.Int(C::GraphSizeField)), 1);
    blank->click();
    QVERIFY(small->isChecked() && !large->isChecked());
    QVERIFY(!small->isEnabled() && !large->isEnabled());
    QCOMPARE(int(d->m_settings.Int(C::GraphSizeField)), 0);
    blank->click();
    QVERIFY(small->isEnabled() && large->isEnabled());
    QVERIFY(small->isChecked());
    QCheckBox* quadratic = d->CheckBox(C::SketchQuadraticField);
    quadratic->click();
    QVERIFY(quadratic->isChecked());
    QCOMPARE(int(d->m_settings.Int(C::SketchQuadraticField)), 1);
    d->hide();
}

void TestIntervalTopicFrame::selectAndDeselectAllKeepTheCount()
{
    C set;
    MTopicOptions* d = set.TopicOptions();
    d->m_quantity = 5;
    // The buttons' fields and the count are checked, not the samples: one refreshes as well as four.
    d->SetSampleCount(1);
    d->show();
    auto* quantity = d->findChild<QLineEdit*>("quantity");
    quantity->setText("12");
    d->findChild<QPushButton*>("IDC_BUTTON_DESELECT_ALL")->click();
    QCOMPARE(quantity->text(), QString("12"));
    QCOMPARE(d->m_quantity, 12);
    for (int f = C::FindCriticalPointsField; f <= C::FindExtremaField; ++f)
        QCOMPARE(int(d->m_settings.Int(f)), 0);
    QCOMPARE(Directions(set), QString("Sketch the graph of each function."));
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), QString("Sketch the graph of each function: "));
    d->findChild<QPushButton*>("IDC_BUTTON_SELECT_ALL")->click();
    QCOMPARE(quantity->text(), QString("12"));
    for (int f = C::FindCriticalPointsField; f <= C::FindExtremaField; ++f)
        QCOMPARE(int(d->m_settings.Int(f)), f == C::SpareField ? 0 : 1);
    QVERIFY(Directions(set).startsWith("For each problem, find the: x and y intercepts, asymptotes, "));
    // An empty count becomes 0, which keeps OK off.
    quantity->clear();
    d->findChild<QPushButton*>("IDC_BUTTON_SELECT_ALL")->click();
    QCOMPARE(d->m_quantity, 0);
    QVERIFY(!d->findChild<QPushButton*>("ok")->isEnabled());
    d->hide();
}

void TestIntervalTopicFrame::intervalDirections_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("find");  // points, discontinuities, intervals as bits 1, 2, 4
    QTest::addColumn<int>("graphs");  // 0 none, 1 blank, 2 with the function
    QTest::addColumn<QString>("expected");
    const QString graph = "  You may use the provided graph to sketch the function.";
    const QString inc = "find the open intervals where the function is increasing and decreasing";
    const QString conc = "find the open intervals where the function is concave up and concave down";
    QTest::newRow("incdec intervals") << 0 << 4 << 0 << "For each problem, " + inc + ".";
    QTest::newRow("incdec all, blank graph")
        << 0 << 7 << 1
        << "For each problem, find the x-coordinates of all critical points, find all discontinuities, and " + inc + "." + graph;
    QTest::newRow("incdec first and third, function graph")
        << 0 << 5 << 2 << "For each problem, find the x-coordinates of all critical points and " + inc + ".";
    QTest::newRow("incdec discontinuities") << 0 << 2 << 1 << "For each problem, find all discontinuities." + graph;
    QTest::newRow("concavity intervals") << 1 << 4 << 0 << "For each problem, " + conc + ".";
    QTest::newRow("concavity all")
        << 1 << 7 << 0
        << "For each problem, find the x-coordinates of all points of inflection, find all discontinuities, and " + conc + ".";
    QTest::newRow("concavity points and discontinuities")
        << 1 << 3 << 0 << "For each problem, find the x-coordinates of all points of inflection and find all discontinuities.";
}

void TestIntervalTopicFrame::intervalDirections()
{
    QFETCH(int, topic);
    QFETCH(int, find);
    QFETCH(int, graphs);
    QFETCH(QString, expected);
    std::unique_ptr<MAnalysisGenerator> set = NewSet(Topics()[size_t(topic)]);
    MTopicRecord& r = set->TopicOptions()->m_settings;
    r.SetInt(I::FindPointsField, find & 1);
    r.SetInt(I::FindDiscontinuitiesField, (find >> 1) & 1);
    r.SetInt(I::FindIntervalsField, (find >> 2) & 1);
    r.SetInt(I::GraphBoxField, graphs >= 1);
    r.SetInt(I::CurveBoxField, graphs == 2);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(Directions(*set), expected);
    QString own = expected;
    while (own.endsWith('.') || own.endsWith(' '))
        own.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), own + ": ");
    QCOMPARE(QString::fromUtf8(set->GetDescription().GetString()), QString(Topics()[size_t(topic)].title));
}

void TestIntervalTopicFrame::sketchingDirections_data()
{
    QTest::addColumn<QList<int>>("on");  // the find fields set
    QTest::addColumn<QString>("expected");
    const QString close = ".  Using this information, sketch the graph of the function.";
    QTest::newRow("defaults") << QList<int>{C::FindInterceptsField, C::FindCriticalPointsField, C::FindIncDecField,
                                            C::FindInflectionPointsField, C::FindConcavityField, C::FindExtremaField}
                              << "For each problem, find the: x and y intercepts, x-coordinates of the critical "
                                 "points, open intervals where the function is increasing and decreasing, "
                                 "x-coordinates of the inflection points, open intervals where the function is "
                                 "concave up and concave down, and relative minima and maxima"
                                     + close;
    QTest::newRow("asymptotes only") << QList<int>{C::FindAsymptotesField}
                                     << "For each problem, find the: asymptotes" + close;
    QTest::newRow("intercepts and asymptotes") << QList<int>{C::FindInterceptsField, C::FindAsymptotesField}
                                               << "For each problem, find the: x and y intercepts, and asymptotes"
                                                      + close;
    QTest::newRow("none") << QList<int>{} << "Sketch the graph of each function.";
}

void TestIntervalTopicFrame::sketchingDirections()
{
    QFETCH(QList<int>, on);
    QFETCH(QString, expected);
    C set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    for (int f = C::FindCriticalPointsField; f <= C::FindExtremaField; ++f)
        r.SetInt(f, f != C::SpareField && on.contains(f) ? 1 : 0);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(Directions(set), expected);
    QString own = expected;
    own.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), own + ": ");
}

void TestIntervalTopicFrame::formatChange()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<MAnalysisGenerator> set = NewSet(t);
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
    const QByteArray before = StoredSet(*set);
    set->SetQuestionFormat(10);
    QCOMPARE(StoredSet(*set), before);
    set->SetQuestionFormat(8);
    QCOMPARE(int(set->m_settings.Int(MAnalysisGenerator::QuestionTypeField)), 1);
    QCOMPARE(int(set->TopicOptions()->m_settings.Int(MAnalysisGenerator::QuestionTypeField)), 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(set->GetQuestionAt(i)->GetFormat(), 8);
    set->SetQuestionFormat(9);
    QCOMPARE(int(set->TopicOptions()->m_settings.Int(MAnalysisGenerator::QuestionTypeField)), 0);
}

} // namespace interval_topic_frame

WS_TEST_MAIN(interval_topic_frame::TestIntervalTopicFrame)
#include "tst_IntervalTopicFrame.moc"
