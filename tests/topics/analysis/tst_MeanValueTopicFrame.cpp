// Rolle's Theorem and the Mean Value Theorem beyond the options table's rows: Rolle's spare, the
// version-1 and older records, damaged records' questions, and the kind and graph rules.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"

#include "MDiffAppMVTGenerator.h"
#include "MDiffAppRollesMVTGenerator.h"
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

namespace mean_value_topic_frame {

using M = MDiffAppMeanValueGenerator;

struct FrameTopic
{
    const char* tag;
    const char* generator;
    bool rolles;
};

const std::vector<FrameTopic>& Topics()
{
    static const std::vector<FrameTopic> topics = {
        {"rolle", "MDiffAppRollesMVTGenerator", true},
        {"mean value", "MDiffAppMVTGenerator", false},
    };
    return topics;
}

void AddTopicRows()
{
    QTest::addColumn<int>("topic");
    for (size_t i = 0; i < Topics().size(); ++i)
        QTest::newRow(Topics()[i].tag) << int(i);
}

std::unique_ptr<M> NewSet(const FrameTopic& t)
{
    return NewSetNamed<M>(t.generator);
}

QByteArray RecordBytes(int32_t version, const QList<int32_t>& values)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : values)
            ar.WriteInt32(v);
    });
}

// The set's bytes without its record: Rolle's 48 bytes (the graph of the function twice), 44 else.
QByteArray CommonPart(const FrameTopic& t)
{
    std::unique_ptr<M> set = NewSet(t);
    const QByteArray all = StoredSet(*set);
    return all.left(all.size() - (t.rolles ? 48 : 44));
}

class TestMeanValueTopicFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTopicClasses(); }
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(23);
    }

    void rollesSpare();
    void olderRecords_data() { AddTopicRows(); }
    void olderRecords();
    void damagedRecordMakesQuadratics_data() { AddTopicRows(); }
    void damagedRecordMakesQuadratics();
    void kindAndGraphRules_data() { AddTopicRows(); }
    void kindAndGraphRules();
};

void TestMeanValueTopicFrame::rollesSpare()
{
    // Rolle's record holds the graph of the function twice (a row of the options table); the second copy
    // goes to the spare, which nothing else reads or writes.
    const FrameTopic& t = Topics()[0];
    std::unique_ptr<M> set = NewSet(t);
    MTopicRecord& r = set->m_settings;
    const QList<int32_t> memory{1, 2, 1, 0, 1, 1, 0, 1, 1, 0};
    for (int f = 0; f < memory.size(); ++f)
        r.SetInt(f, memory[f]);
    const QList<int32_t> stored{1, 2, 1, 0, 1, 1, 0, 1, 1, 0, 1};
    const QByteArray bytes = CommonPart(t) + RecordBytes(2, stored);
    QCOMPARE(StoredSet(*set), bytes);
    QCOMPARE(int(set->m_settings.Int(M::SpareField)), 1);
    QList<int32_t> spare = stored;
    spare.back() = 5;
    auto withSpare = LoadedSetNamed<M>(t.generator, CommonPart(t) + RecordBytes(2, spare));
    QCOMPARE(int(withSpare->m_settings.Int(M::SpareField)), 5);
    QCOMPARE(int(withSpare->m_settings.Int(M::FunctionGraphField)), 1);
    QCOMPARE(StoredSet(*withSpare), bytes);
}

void TestMeanValueTopicFrame::damagedRecordMakesQuadratics()
{
    // No kind checked (the repairs are rows of the options table): the questions are quadratic.
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    const QList<int32_t> damaged = t.rolles ? QList<int32_t>{5, -2, 1, 0, 0, 0, 0, 1, 1, 9, 1}
                                            : QList<int32_t>{5, -2, 1, 0, 0, 0, 0, 1, 9, 1};
    auto set = LoadedSetNamed<M>(t.generator, CommonPart(t) + RecordBytes(2, damaged));
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a damaged record");
        QCOMPARE(set->GenerateQuestions(4, false, true), 4);
    }
    QCOMPARE(set->LastProblem().family, int32_t(M::QuadraticFamily));
}

void TestMeanValueTopicFrame::olderRecords()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    for (int32_t blank : {0, 1}) {
        // Version 1: settings 1 to 8, then the problem kind; the graph of the function follows the blank graph.
        const QList<int32_t> nine{1, 1, 0, 0, 0, 1, 0, blank, 1};
        auto loaded = LoadedSetNamed<M>(t.generator, CommonPart(t) + RecordBytes(1, nine));
        const MTopicRecord& r = loaded->m_settings;
        QCOMPARE(int(r.Int(M::BlankGraphField)), int(blank));
        QCOMPARE(int(r.Int(M::FunctionGraphField)), int(blank));
        QCOMPARE(int(r.Int(M::ProblemKindField)), 1);
        QCOMPARE(int(r.Int(M::RationalField)), 1);
        QVERIFY(loaded->TopicOptions()->m_settings == r);
    }
    // Below version 1: Rolle's reads nothing, the Mean Value Theorem reads it as version 1.
    const QList<int32_t> nine{1, 2, 1, 0, 1, 0, 0, 1, 1};
    QByteArray old = CommonPart(t) + RecordBytes(0, t.rolles ? QList<int32_t>{} : nine);
    auto loaded = LoadedSetNamed<M>(t.generator, old);
    QCOMPARE(int(loaded->m_settings.Int(M::NotationField)), t.rolles ? 0 : 2);
    QCOMPARE(int(loaded->m_settings.Int(M::CubicField)), t.rolles ? 0 : 1);
    QCOMPARE(int(loaded->m_settings.Int(M::FunctionGraphField)), t.rolles ? 0 : 1);
}

void TestMeanValueTopicFrame::kindAndGraphRules()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<M> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    // Every click refreshes the samples; one shows the refresh ran, the rules are the boxes'.
    d->SetSampleCount(1);
    d->show();
    QCheckBox* quadratic = d->CheckBox(M::QuadraticField);
    QCheckBox* cubic = d->CheckBox(M::CubicField);
    QCheckBox* rational = d->CheckBox(M::RationalField);
    QCheckBox* fourth = d->CheckBox(M::FourthKindField);
    // Clearing the only kind in find-only mode checks "Quadratic" again.
    quadratic->click();
    QVERIFY(quadratic->isChecked());
    // Explain mode clears and disables the polynomial kinds, and with nothing else checks "Rational".
    cubic->click();
    d->RadioButton(M::ProblemKindField, 1)->click();
    QVERIFY(!quadratic->isChecked() && !quadratic->isEnabled());
    QVERIFY(!cubic->isChecked() && !cubic->isEnabled());
    QVERIFY(rational->isChecked());
    QCOMPARE(int(d->m_settings.Int(M::RationalField)), 1);
    // Clearing it there checks it again.
    rational->click();
    QVERIFY(rational->isChecked());
    // Back in find-only mode the polynomial kinds come back enabled, unchecked while another is checked.
    fourth->click();
    d->RadioButton(M::ProblemKindField, 0)->click();
    QVERIFY(quadratic->isEnabled() && cubic->isEnabled());
    QVERIFY(!quadratic->isChecked() && !cubic->isChecked());
    rational->click();
    fourth->click();
    QVERIFY(quadratic->isChecked());
    // The graph of the function only with a blank graph.
    QCheckBox* blank = d->CheckBox(M::BlankGraphField);
    QCheckBox* function = d->CheckBox(M::FunctionGraphField);
    QVERIFY(!function->isEnabled());
    blank->click();
    function->click();
    QCOMPARE(int(d->m_settings.Int(M::FunctionGraphField)), 1);
    blank->click();
    QVERIFY(!function->isChecked() && !function->isEnabled());
    QCOMPARE(int(d->m_settings.Int(M::FunctionGraphField)), 0);
    d->hide();
}

} // namespace mean_value_topic_frame

WS_TEST_MAIN(mean_value_topic_frame::TestMeanValueTopicFrame)
#include "tst_MeanValueTopicFrame.moc"
