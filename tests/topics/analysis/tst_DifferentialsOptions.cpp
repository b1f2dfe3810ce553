// The differentials dialog and record: names and texts of the form, the record byte for byte with its
// versions, a damaged record repaired on load and still making questions, the presets, the enable
// rules of the sketch and setup boxes over clicks, and the directions of each kind.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDifferentialsGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>

#include <cstdlib>
#include <memory>

namespace differentials_options_test {

using G = MDifferentialsGenerator;

QByteArray RecordBytes(int32_t version, const QList<int32_t>& values)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : values)
            ar.WriteInt32(v);
    });
}

const QList<int32_t> kDefaults{0, 0, 0, 0, 0};

class TestDifferentialsOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTopicClasses(); }
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(23);
    }
    void namesAndTexts();
    void record();
    void damagedRecordIsRepairedAndGenerates();
    void presets_data();
    void presets();
    void boxesFollowTheirKinds();
    void directions_data();
    void directions();
};

void TestDifferentialsOptions::namesAndTexts()
{
    auto set = NewSetNamed<MTopicGenerator>("MDifferentialsGenerator");
    QVERIFY(set);
    MTopicOptions* d = set->TopicOptions();
    QCOMPARE(QString(d->metaObject()->className()), QString("MDifferentialsOptions"));
    QVERIFY(d->width() >= 897 && d->height() >= 617);
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(450, 550));
    const QString title = "Applications of Differentiation - Differentials";
    const std::pair<const char*, const char*> controls[] = {
        {"label_14", "Find:"},
        {"IDC_RADIO_DIFFERENTIAL", "Differential of a function"},
        {"IDC_RADIO_GENERAL_DY", "Differential and delta y of a function"},
        {"IDC_RADIO_DY", "Differential and delta y of a function at a given delta x"},
        {"IDC_CHECK_SKETCH", "Provide graph for sketching"},
        {"IDC_RADIO_LINEAR_APPROXIMATION", "Linear approximation of a number"},
        {"IDC_CHECK_SETUP", "Show setup in answer"},
        {"IDC_RADIO_ERROR_ESTIMATE", "Estimated error"},
        {"IDC_CHECK_SETUP2", "Show setup in answer"}};
    for (const auto& [name, text] : controls) {
        TopicOptionsChecks::CheckFormControl(*d, name, text, "MDifferentialsOptions", title);
        if (QTest::currentTestFailed())
            return;
    }
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(QString::fromUtf8(set->GetDescription().GetString()), title);
}

void TestDifferentialsOptions::record()
{
    G set;
    const QByteArray common = TopicOptionsChecks::CommonPartOf<G>(RecordBytes(1, kDefaults));
    QCOMPARE(StoredSet(set), common + RecordBytes(1, kDefaults));
    const QList<int32_t> values{1, 4, 1, 0, 1};
    for (int f = 0; f < values.size(); ++f)
        set.m_settings.SetInt(f, values[f]);
    const QByteArray bytes = common + RecordBytes(1, values);
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<G>(bytes);
    QVERIFY(loaded->m_settings == set.m_settings);
    QVERIFY(loaded->TopicOptions()->m_settings == set.m_settings);
    QVERIFY(LoadedSet<G>(common + RecordBytes(0, values))->m_settings == set.m_settings);
    TopicOptionsChecks::CheckFutureSchemaIsRefused<G>(common + RecordBytes(2, values));
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(set);
}

void TestDifferentialsOptions::damagedRecordIsRepairedAndGenerates()
{
    ReadableLog log;
    G fresh;
    const QByteArray all = StoredSet(fresh);
    const QByteArray defaults = RecordBytes(1, kDefaults);
    auto set = LoadedSet<G>(all.left(all.size() - defaults.size()) + RecordBytes(1, {3, 7, 5, -1, 2}));
    QVERIFY(set);
    QVERIFY2(log.Text().contains("problemKind 7"), qPrintable(log.Text()));
    QCOMPARE(int(set->m_settings.Int(G::ProblemKindField)), 0);
    QCOMPARE(int(set->m_settings.Int(G::QuestionTypeField)), 0);
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a damaged record");
        QCOMPARE(set->GenerateQuestions(4, false, true), 4);
    }
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestDifferentialsOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("values");  // kind, sketch, setup, setup2
    QTest::newRow("easy") << "easy" << QList<int>{0, 1, 0, 1};
    QTest::newRow("medium") << "medium" << QList<int>{2, 1, 0, 1};
    QTest::newRow("hard") << "hard" << QList<int>{3, 1, 1, 1};
}

void TestDifferentialsOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, values);
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& s = d->m_settings;
    // The boxes a preset leaves as they were: the sketch and the second setup checked, the first not.
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::SketchField, 1);
    s.SetInt(G::Setup2Field, 1);
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(int(s.Int(G::QuestionTypeField)), 1);
    const int fields[] = {G::ProblemKindField, G::SketchField, G::SetupField, G::Setup2Field};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(s.Int(fields[i])), values[i]);
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestDifferentialsOptions::boxesFollowTheirKinds()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QCheckBox* sketch = d->CheckBox(G::SketchField);
    QCheckBox* setup = d->CheckBox(G::SetupField);
    QCheckBox* setup2 = d->CheckBox(G::Setup2Field);
    QVERIFY(d->RadioButton(G::ProblemKindField, 0)->isChecked());
    QVERIFY(!sketch->isEnabled() && !setup->isEnabled() && !setup2->isEnabled());
    const bool enabled[5][3] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int kind : {2, 3, 4, 1, 0}) {
        d->RadioButton(G::ProblemKindField, kind)->click();
        QCOMPARE(sketch->isEnabled(), enabled[kind][0]);
        QCOMPARE(setup->isEnabled(), enabled[kind][1]);
        QCOMPARE(setup2->isEnabled(), enabled[kind][2]);
    }
    // A box keeps its state and its field while disabled.
    d->RadioButton(G::ProblemKindField, 2)->click();
    sketch->click();
    d->RadioButton(G::ProblemKindField, 4)->click();
    setup2->click();
    d->RadioButton(G::ProblemKindField, 3)->click();
    QVERIFY(sketch->isChecked() && !sketch->isEnabled() && setup2->isChecked() && !setup2->isEnabled());
    QCOMPARE(int(d->m_settings.Int(G::SketchField)), 1);
    QCOMPARE(int(d->m_settings.Int(G::Setup2Field)), 1);
    QCOMPARE(int(d->m_settings.Int(G::ProblemKindField)), 3);
    d->hide();
}

void TestDifferentialsOptions::directions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sketch");
    QTest::addColumn<QString>("expected");
    QTest::newRow("differential") << 0 << 1 << "For each problem, find the differential [dy].";
    QTest::newRow("general") << 1 << 0 << "For each problem, find the general formulas for [dy] and [capdelta][y].";
    QTest::newRow("increment") << 2 << 0
                               << "For each problem, find [dy] and [capdelta][y], given [x0] and [dx] = [capdelta][x].";
    QTest::newRow("increment, sketch")
        << 2 << 1
        << "For each problem, find [dy] and [capdelta][y], given [x0] and [dx] = [capdelta][x].  You may use the "
           "provided graph of the function to sketch [dx], [capdelta][x], [dy], and [capdelta][y].";
    QTest::newRow("approximation") << 3 << 1 << "For each problem, find a linear approximation of the given quantity.";
    QTest::newRow("error") << 4 << 0 << "Use differentials to solve each problem.";
}

void TestDifferentialsOptions::directions()
{
    QFETCH(int, kind);
    QFETCH(int, sketch);
    QFETCH(QString, expected);
    G set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(G::ProblemKindField, kind);
    r.SetInt(G::SketchField, sketch);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), expected);
    QString own = expected;
    while (own.endsWith('.') || own.endsWith(' '))
        own.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), own + ": ");
    QCOMPARE(QString::fromUtf8(set.GetDescription().GetString()),
             QString("Applications of Differentiation - Differentials"));
    // The sketch comes with kind 2 only.
    QCOMPARE(static_cast<MExpQuestion*>(q.get())->GetShape() != nullptr, kind == 2 && sketch == 1);
}

} // namespace differentials_options_test

WS_TEST_MAIN(differentials_options_test::TestDifferentialsOptions)
#include "tst_DifferentialsOptions.moc"
