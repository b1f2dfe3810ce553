// Rolle's Theorem and the Mean Value Theorem on the chapter frame, one row per topic: names and texts of
// the form, the two records byte for byte (Rolle's writes the graph of the function twice and reads the
// second copy into a spare; the Mean Value Theorem's keeps the problem kind before it), their version-1
// and older records, damaged values, the presets, the kind and graph rules and the directions.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDiffAppMVTGenerator.h"
#include "MDiffAppRollesMVTGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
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
    const char* dialog;
    const char* title;
    const char* windowTitle;
    const char* theorem;  // as the directions name it
    int32_t kindCode;
    bool rolles;
    std::vector<std::pair<const char*, const char*>> controls;
    std::vector<std::vector<const char*>> groups;
    int32_t hardFourth;
};

const std::vector<FrameTopic>& Topics()
{
    static const std::vector<FrameTopic> topics = {
        {"rolle",
         "MDiffAppRollesMVTGenerator",
         "MDiffAppRollesMVTOptions",
         "Applications of Differentiation - Rolle's Theorem",
         "Applications of Differentiation -  Rolle's Theorem",
         "Rolle's Theorem",
         627,
         true,
         {{"label_50", "Notation:"},
          {"label_51", "For each problem:"},
          {"IDC_RADIO_FIND_C", "Find values of c that satisfy Rolle's Theorem  \n(Theorem can be applied to all problems)"},
          {"IDC_RADIO_BOTH",
           "Find values of c or explain why Rolle's Theorem cannot be applied \n(Theorem can be applied to most problems)"},
          {"label_52", "Functions:"},
          {"IDC_CHECK_TRIG", "Trigonometric"}},
         {{"buttonGroup25", "IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
          {"buttonGroup26", "IDC_RADIO_FIND_C", "IDC_RADIO_BOTH"}},
         0},
        {"mean value",
         "MDiffAppMVTGenerator",
         "MDiffAppMVTOptions",
         "Applications of Differentiation - Mean Value Theorem",
         "Applications of Differentiation -  Mean Value Theorem",
         "the Mean Value Theorem",
         628,
         false,
         {{"label_53", "Notation:"},
          {"label_54", "For each problem:"},
          {"IDC_RADIO_FIND_C",
           "Find values of c that satisfy the Mean Value Theorem  \n(Theorem can be applied to all problems)"},
          {"IDC_RADIO_BOTH",
           "Find values of c or explain why The MVT cannot be applied \n(Theorem can be applied to most problems)"},
          {"label_55", "Functions:"},
          {"IDC_CHECK_CHAIN", "Rational exponent"}},
         {{"buttonGroup27", "IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"},
          {"buttonGroup28", "IDC_RADIO_FIND_C", "IDC_RADIO_BOTH"}},
         1},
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

    void texts_data() { AddTopicRows(); }
    void texts();
    void storedRecord_data() { AddTopicRows(); }
    void storedRecord();
    void olderRecords_data() { AddTopicRows(); }
    void olderRecords();
    void damagedRecordIsRepairedAndGenerates_data() { AddTopicRows(); }
    void damagedRecordIsRepairedAndGenerates();
    void presets_data();
    void presets();
    void kindAndGraphRules_data() { AddTopicRows(); }
    void kindAndGraphRules();
    void directions_data() { AddTopicRows(); }
    void directions();
};

void TestMeanValueTopicFrame::texts()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<M> set = NewSet(t);
    QDialog* d = set->TopicOptions();
    for (const auto& [name, text] : t.controls)
        TopicOptionsChecks::CheckFormControl(*d, name, QString::fromUtf8(text), t.dialog, t.windowTitle);
    for (const char* name : {"IDC_CHECK_QUADRATIC", "IDC_CHECK_CUBIC", "IDC_CHECK_QUOTIENT", "IDC_CHECK_LETTERS",
                             "IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION", "groupBox_Options", "groupBox_Complexity"})
        QVERIFY2(d->findChild<QWidget*>(name), name);
    for (const auto& group : t.groups) {
        auto* g = d->findChild<QButtonGroup*>(group[0]);
        QVERIFY2(g, group[0]);
        QCOMPARE(size_t(g->buttons().size()), group.size() - 1);
        for (size_t b = 1; b < group.size(); ++b)
            QCOMPARE(g->buttons().at(int(b - 1))->objectName(), QString(group[b]));
    }
}

void TestMeanValueTopicFrame::storedRecord()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<M> set = NewSet(t);
    MTopicRecord& r = set->m_settings;
    const QList<int32_t> memory{1, 2, 1, 0, 1, 1, 0, 1, 1, 0};
    for (int f = 0; f < memory.size(); ++f)
        r.SetInt(f, memory[f]);
    // Rolle's: the ten in order and the graph of the function again (44 bytes); the Mean Value
    // Theorem: the problem kind before the graph of the function (40 bytes).
    const QList<int32_t> stored = t.rolles ? QList<int32_t>{1, 2, 1, 0, 1, 1, 0, 1, 1, 0, 1}
                                           : QList<int32_t>{1, 2, 1, 0, 1, 1, 0, 1, 0, 1};
    const QByteArray record = RecordBytes(2, stored);
    QCOMPARE(record.size(), t.rolles ? 48 : 44);
    const QByteArray bytes = CommonPart(t) + record;
    QCOMPARE(StoredSet(*set), bytes);
    if (t.rolles)
        QCOMPARE(int(set->m_settings.Int(M::SpareField)), 1);
    auto loaded = LoadedSetNamed<M>(t.generator, bytes);
    for (int f = 0; f < memory.size(); ++f)
        QCOMPARE(int(loaded->m_settings.Int(f)), int(memory[f]));
    QVERIFY(loaded->TopicOptions()->m_settings == loaded->m_settings);
    QCOMPARE(StoredSet(*loaded), bytes);
    if (t.rolles) {
        // The eleventh value goes to the spare, which nothing else reads or writes.
        QList<int32_t> spare = stored;
        spare.back() = 5;
        auto withSpare = LoadedSetNamed<M>(t.generator, CommonPart(t) + RecordBytes(2, spare));
        QCOMPARE(int(withSpare->m_settings.Int(M::SpareField)), 5);
        QCOMPARE(int(withSpare->m_settings.Int(M::FunctionGraphField)), 1);
        QCOMPARE(StoredSet(*withSpare), bytes);
    }
    set->m_settings.SetInt(M::ProblemKindField, 0);
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(*set);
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
    if (t.rolles)
        TopicOptionsChecks::CheckFutureSchemaIsRefused<MDiffAppRollesMVTGenerator>(CommonPart(t) + RecordBytes(3, {}));
    else
        TopicOptionsChecks::CheckFutureSchemaIsRefused<MDiffAppMVTGenerator>(CommonPart(t) + RecordBytes(3, {}));
}

void TestMeanValueTopicFrame::damagedRecordIsRepairedAndGenerates()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    ReadableLog log;
    const QList<int32_t> damaged = t.rolles ? QList<int32_t>{5, -2, 1, 0, 0, 0, 0, 1, 1, 9, 1}
                                            : QList<int32_t>{5, -2, 1, 0, 0, 0, 0, 1, 9, 1};
    auto set = LoadedSetNamed<M>(t.generator, CommonPart(t) + RecordBytes(2, damaged));
    const MTopicRecord& r = set->m_settings;
    QCOMPARE(int(r.Int(M::QuestionTypeField)), 0);
    QCOMPARE(int(r.Int(M::NotationField)), 0);
    QCOMPARE(int(r.Int(M::ProblemKindField)), 0);
    QVERIFY2(log.Text().contains("notation -2"), qPrintable(log.Text()));
    QVERIFY2(log.Text().contains("problemKind 9"), qPrintable(log.Text()));
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a damaged record");
        QCOMPARE(set->GenerateQuestions(4, false, true), 4);
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(set->GetQuestionAt(i)->GetSignature(0), t.kindCode);
    // No kind checked: the questions are quadratic, and the dialog shows "Quadratic" again.
    QCOMPARE(set->LastProblem().family, int32_t(M::QuadraticFamily));
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->CheckBox(M::QuadraticField)->isChecked());
    d->hide();
}

void TestMeanValueTopicFrame::presets_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("problemKind");
    for (size_t i = 0; i < Topics().size(); ++i) {
        QTest::addRow("%s easy", Topics()[i].tag) << int(i) << "easy" << QList<int>{1, 0, 0, 0} << 0;
        QTest::addRow("%s medium", Topics()[i].tag) << int(i) << "medium" << QList<int>{0, 1, 0, 0} << 0;
        QTest::addRow("%s hard", Topics()[i].tag)
            << int(i) << "hard" << QList<int>{0, 0, 1, int(Topics()[i].hardFourth)} << 1;
    }
}

void TestMeanValueTopicFrame::presets()
{
    QFETCH(int, topic);
    QFETCH(QString, button);
    QFETCH(QList<int>, kinds);
    QFETCH(int, problemKind);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<M> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(M::QuestionTypeField, 1);
    s.SetInt(M::NotationField, 2);
    s.SetInt(M::VaryLettersField, 1);
    s.SetInt(M::BlankGraphField, 1);
    s.SetInt(M::FunctionGraphField, 1);
    s.SetInt(M::FourthKindField, 1);
    d->m_quantity = 6;
    // The four samples are checked after the preset: the show's refresh before it makes none.
    d->SetSampleCount(0);
    d->show();
    d->SetSampleCount(MQueryOptions::kMaxSamples);
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(int(s.Int(M::QuestionTypeField)), 1);
    QCOMPARE(int(s.Int(M::NotationField)), 2);
    QCOMPARE(int(s.Int(M::VaryLettersField)), 1);
    QCOMPARE(int(s.Int(M::BlankGraphField)), 1);
    QCOMPARE(int(s.Int(M::FunctionGraphField)), 1);
    QCOMPARE(d->m_quantity, 6);
    for (int k = 0; k < kinds.size(); ++k)
        QCOMPARE(int(s.Int(M::QuadraticField + k)), kinds[k]);
    QCOMPARE(int(s.Int(M::ProblemKindField)), problemKind);
    QVERIFY(d->GetSample(3));
    d->hide();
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

void TestMeanValueTopicFrame::directions()
{
    QFETCH(int, topic);
    const FrameTopic& t = Topics()[size_t(topic)];
    std::unique_ptr<M> set = NewSet(t);
    MTopicRecord& s = set->TopicOptions()->m_settings;
    const QString find = QString("For each problem, find the values of [c] that satisfy %1.").arg(t.theorem);
    const QString explain = QString("For each problem, determine if %1 can be applied.  If it can, find all values of "
                                    "[c] that satisfy the theorem.  If it cannot, explain why not.")
                                .arg(t.theorem);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(QString::fromUtf8(set->GetDirections().GetString()), find);
    QCOMPARE(QString::fromUtf8(set->GetDescription().GetString()), QString(t.title));
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), find.left(find.size() - 1) + ": ");
    s.SetInt(M::ProblemKindField, 1);
    s.SetInt(M::RationalField, 1);
    s.SetInt(M::BlankGraphField, 1);
    q.reset(set->CreateQuestion());
    QCOMPARE(QString::fromUtf8(set->GetDirections().GetString()),
             explain + "  You may use the provided graph to sketch the function.");
    s.SetInt(M::FunctionGraphField, 1);
    q.reset(set->CreateQuestion());
    QCOMPARE(QString::fromUtf8(set->GetDirections().GetString()), explain);
}

} // namespace mean_value_topic_frame

WS_TEST_MAIN(mean_value_topic_frame::TestMeanValueTopicFrame)
#include "tst_MeanValueTopicFrame.moc"
