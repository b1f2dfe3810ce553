// The interval topics and curve sketching beyond the options table's rows: the grids of the forms, the
// interval topics' version 1, curve sketching's lower versions and its spare value, damaged records'
// questions, the enable rules, and "Select all" and "Deselect all".
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"

#include "MDiffAppConcavityGenerator.h"
#include "MDiffAppCurveSketchingGenerator.h"
#include "MDiffAppIncDecGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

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
    int32_t version;
    QList<int32_t> defaults;  // in record order
};

const std::vector<FrameTopic>& Topics()
{
    static const std::vector<FrameTopic> topics = {
        {"increase and decrease", "MDiffAppIncDecGenerator", 2, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"concavity", "MDiffAppConcavityGenerator", 2, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"curve sketching", "MDiffAppCurveSketchingGenerator", 1,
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

    void intervalGrid_data();
    void intervalGrid();
    void sketchingGrid();
    void intervalVersionOne_data();
    void intervalVersionOne();
    void sketchingReadsLowerVersionsAsOneAndKeepsItsSpare_data();
    void sketchingReadsLowerVersionsAsOneAndKeepsItsSpare();
    void damagedRecordMakesQuadratics_data() { AddTopicRows(); }
    void damagedRecordMakesQuadratics();
    void intervalRules_data();
    void intervalRules();
    void sketchingRules();
    void selectAndDeselectAllKeepTheCount();
};

void TestIntervalTopicFrame::intervalGrid_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("increase and decrease") << 0;
    QTest::newRow("concavity") << 1;
}

void TestIntervalTopicFrame::intervalGrid()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    const bool concavity = topic == 1;
    std::unique_ptr<MAnalysisGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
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

void TestIntervalTopicFrame::sketchingGrid()
{
    C set;
    MTopicOptions* d = set.TopicOptions();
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

void TestIntervalTopicFrame::damagedRecordMakesQuadratics()
{
    // Radio indexes out of reach and every kind cleared (the repairs are rows of the options table): the
    // questions are quadratics.
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    QList<int32_t> damaged;
    for (int k = 0; k < t.defaults.size(); ++k)
        damaged << 0;
    damaged[0] = 7;
    damaged[1] = -3;
    if (topic == 2)
        damaged[C::GraphSizeField] = 9;
    auto set = LoadedSetNamed<MAnalysisGenerator>(t.generator, CommonPart(t) + RecordBytes(t.version, damaged));
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a damaged record");
        QCOMPARE(set->GenerateQuestions(4, false, true), 4);
    }
    QCOMPARE(set->LastFamily(), 8010);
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

} // namespace interval_topic_frame

WS_TEST_MAIN(interval_topic_frame::TestIntervalTopicFrame)
#include "tst_IntervalTopicFrame.moc"
