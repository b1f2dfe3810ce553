// The two extrema topics beyond the options table's rows: the kinds' columns, the record of version 1,
// and the enable rules over click sequences.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"

#include "MAnalysisGenerator.h"
#include "MDiffAppAbsoluteExtremaGenerator.h"
#include "MDiffAppRelativeExtremaGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>
#include <vector>

namespace extrema_topic_frame {

using A = MAnalysisGenerator;

// One row of the topic table: tag names the test data row, generator is the class name from which
// the set is made.
struct FrameTopic
{
    const char* tag;
    const char* generator;
};

// Data rows carry an index into this table rather than a row itself, so the _data slots and the
// test bodies must use the same list. The list is static, so references into it, such as t in the
// tests, stay valid after the call.
const std::vector<FrameTopic>& Topics()
{
    static const std::vector<FrameTopic> topics = {
        {"relative", "MDiffAppRelativeExtremaGenerator"},
        {"absolute", "MDiffAppAbsoluteExtremaGenerator"},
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
    // No count is written, so the length of the result depends only on how many values are passed.
    // CommonPart relies on that.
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
    // A new set ends with a version-2 record, so cutting off the length of such a record leaves
    // the common part. Only the number of entries in kDefaults matters here, not their values:
    // with one entry too few, the start of the record would stay in the common part.
    std::unique_ptr<A> set = NewSet(t);
    const QByteArray all = StoredSet(*set);
    return all.left(all.size() - RecordBytes(2, kDefaults).size());
}

class TestExtremaTopicFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTopicClasses(); }
    // QtTest calls this before each data row, so preferences or random numbers used by one row do
    // not reach the next.
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(17);
    }

    void kindsInTwoColumns_data() { AddTopicRows(); }
    void kindsInTwoColumns();
    void versionOneTakesTheGraphOfTheFunctionFromTheBlankGraph_data();
    void versionOneTakesTheGraphOfTheFunctionFromTheBlankGraph();
    void kindAndGraphRules_data() { AddTopicRows(); }
    void kindAndGraphRules();
    void someProblemsWithoutExtremaNeedAKindThatCanLackThem();
    void infiniteIntervalsLeaveTheTrigonometricKindOut();
};

void TestExtremaTopicFrame::kindsInTwoColumns()
{
    // The kinds stand in two columns: quadratic over cubic over quartic over rational, then the rest.
    QFETCH(int, topic);
    std::unique_ptr<A> set = NewSet(Topics()[size_t(topic)]);
    MTopicOptions* d = set->TopicOptions();
    // Qt applies pending layouts when a widget is shown, so positions are read only after this.
    d->show();
    // pos() is relative to the parent widget, so these comparisons mean something only for boxes
    // with the same parent.
    auto at = [&](const char* name) { return d->findChild<QWidget*>(name)->pos(); };
    QCOMPARE(at("IDC_CHECK_QUADRATIC").x(), at("IDC_CHECK_QUOTIENT").x());
    QVERIFY(at("IDC_CHECK_CUBIC").y() > at("IDC_CHECK_QUADRATIC").y());
    QVERIFY(at("IDC_CHECK_CHAIN").x() > at("IDC_CHECK_QUADRATIC").x());
    QCOMPARE(at("IDC_CHECK_CHAIN").y(), at("IDC_CHECK_QUADRATIC").y());
    QCOMPARE(at("IDC_CHECK_TRIG").y(), at("IDC_CHECK_QUARTIC").y());
    d->hide();
}

void TestExtremaTopicFrame::versionOneTakesTheGraphOfTheFunctionFromTheBlankGraph_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("blank");
    // Two topics times two blank graph values give four rows.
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
    // Version 1 ends with the blank graph and the topic's field; the thirteenth value, the graph
    // of the function, does not exist there yet.
    const QList<int32_t> twelve{1, 1, 0, 0, 1, 0, 1, 0, 0, 0, blank, 1};
    auto loaded = LoadedSetNamed<A>(t.generator, CommonPart(t) + RecordBytes(1, twelve));
    const MTopicRecord& r = loaded->m_settings;
    QCOMPARE(int(r.Int(A::BlankGraphField)), blank);
    QCOMPARE(int(r.Int(A::FunctionGraphField)), blank);
    QCOMPARE(int(r.Int(A::TopicField)), 1);
    QCOMPARE(int(r.Int(A::CubicField)), 1);
    // The options must hold the loaded record too, not the defaults they started with.
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    // Stored again it is a version-2 record.
    QList<int32_t> thirteen = twelve;
    // The value taken over on loading is now written out: with a blank graph the record ends 1, 1,
    // 1, without one 0, 1, 0.
    thirteen << blank;
    QCOMPARE(StoredSet(*loaded), CommonPart(t) + RecordBytes(2, thirteen));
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
    // Quartic is the only kind left here, yet it is not the box that comes back: the fallback is
    // "Quadratic", whichever kind was cleared.
    quartic->click();
    QVERIFY(quadratic->isChecked());
    QVERIFY(!quartic->isChecked());
    // The graph of the function only with a blank graph.
    QVERIFY(!function->isEnabled());
    blank->click();
    QVERIFY(function->isEnabled());
    function->click();
    QCOMPARE(int(d->m_settings.Int(A::FunctionGraphField)), 1);
    // Clearing the blank graph has to reset the dependent option as well as disable it, or the
    // record would keep a 1 that the user could no longer clear.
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
    // Only "Quadratic" is checked at the start, and a quadratic always has an extremum.
    QVERIFY(!some->isEnabled());
    // Each of these kinds can lack extrema, as x^3 does. "Quadratic" stays checked throughout, so
    // clearing the added kind never triggers the fallback, and each pass ends in the state it
    // began with.
    for (int field : {int(A::CubicField), int(A::RationalField), int(A::RationalExpEasyField), int(A::TrigonometricField)}) {
        d->CheckBox(field)->click();
        QVERIFY(some->isEnabled());
        // Selected on purpose, so that clearing the kind below has to move the choice back to
        // button 0 and not merely disable this one.
        some->click();
        QCOMPARE(int(d->m_settings.Int(G::ExtremaPresenceField)), 1);
        // Cleared again, only kinds that always have extrema are left.
        d->CheckBox(field)->click();
        QVERIFY(all->isChecked());
        QVERIFY(!some->isEnabled());
        QCOMPARE(int(d->m_settings.Int(G::ExtremaPresenceField)), 0);
    }
    // These kinds do not enable the choice. A quartic, for example, has a cubic derivative, which
    // must change sign somewhere.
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
    // The order matters: were "Quadratic" clicked first, it would be the only kind and would check
    // itself again.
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
    // Only the box is released; the earlier choice of the trigonometric kind is not restored.
    QVERIFY(trig->isEnabled());
    QVERIFY(!trig->isChecked());
    d->hide();

    // A stored record that holds both anyway: the questions get finite intervals.
    MTopicRecord& r = set.TopicOptions()->m_settings;
    // Written straight into the record, because clicks cannot produce this combination.
    r.SetInt(A::QuadraticField, 0);
    r.SetInt(A::TrigonometricField, 1);
    r.SetInt(G::IntervalKindField, 3);
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question && !question->IsInvalid());
        // The conflict is settled in favour of the kind: the question stays trigonometric and the
        // interval gives way, to one of the kinds 0 to 2 instead of the stored 3.
        QVERIFY(set.IsTrigonometric());
        QVERIFY2(set.LastIntervalKind() >= 0 && set.LastIntervalKind() <= 2, qPrintable(QString::number(seed)));
        QCOMPARE(set.LastDisplayKind(), 0);
    }
}

} // namespace extrema_topic_frame

// The test class is defined in a source file, not a header, so the moc output has to be included
// after it.
WS_TEST_MAIN(extrema_topic_frame::TestExtremaTopicFrame)
#include "tst_ExtremaTopicFrame.moc"
