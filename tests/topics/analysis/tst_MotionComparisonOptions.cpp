// The graphical comparison and motion dialogs and records: the stored layout (motion's find mode under
// its own code both ways), version 0, damaged records repaired or mended with a log line and still
// generating, the enable rules over click sequences, the presets and the composed directions.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDiffAppGraphicalComparisonGenerator.h"
#include "MDiffAppMotionLineGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MShape.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace motion_comparison_options {

using C = MDiffAppGraphicalComparisonGenerator;
using M = MDiffAppMotionLineGenerator;

QByteArray RecordBytes(int32_t version, const QList<int32_t>& values)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : values)
            ar.WriteInt32(v);
    });
}

// The 22 motion defaults in record order: the find mode stored as 2 ("in general").
const QList<int32_t> kMotionDefaults{0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
const QList<int32_t> kComparisonDefaults{0, 1, 0, 0, 1};

template <class Set>
QByteArray CommonPart(const QList<int32_t>& defaults)
{
    return TopicOptionsChecks::CommonPartOf<Set>(RecordBytes(1, defaults));
}

class TestMotionComparisonOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTopicClasses(); }
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(23);
    }

    void storedLayouts();
    void findModeCodes_data();
    void findModeCodes();
    void versionZeroReadsAsOne();
    void damagedComparisonRecords_data();
    void damagedComparisonRecords();
    void damagedMotionRecords_data();
    void damagedMotionRecords();
    void comparisonSketchRules();
    void comparisonPresets_data();
    void comparisonPresets();
    void comparisonDirections_data();
    void comparisonDirections();
    void motionRules();
    void motionPresets_data();
    void motionPresets();
    void motionDirections_data();
    void motionDirections();
    void neededGraphs_data();
    void neededGraphs();
};

void TestMotionComparisonOptions::storedLayouts()
{
    C comparison;
    QCOMPARE(StoredSet(comparison), CommonPart<C>(kComparisonDefaults) + RecordBytes(1, kComparisonDefaults));
    M motion;
    QCOMPARE(StoredSet(motion), CommonPart<M>(kMotionDefaults) + RecordBytes(1, kMotionDefaults));
    // Every field in its place: a record of distinct flags loads into the fields in order.
    QList<int32_t> values = kMotionDefaults;
    for (int i = 9; i < 22; ++i)
        values[i] = i % 2;
    values[3] = 1;
    values[4] = 1;
    values[8] = 0;
    values[9] = 1;
    auto loaded = LoadedSet<M>(CommonPart<M>(kMotionDefaults) + RecordBytes(1, values));
    QCOMPARE(int(loaded->m_settings.Int(M::LineField)), 1);
    QCOMPARE(int(loaded->m_settings.Int(M::GivenFunctionField)), 1);
    QCOMPARE(int(loaded->m_settings.Int(M::FindWhenField)), int(M::AtTime));
    for (int f = M::PositionAtField; f <= M::DistanceField; ++f)
        QCOMPARE(int(loaded->m_settings.Int(f)), int(values[f]));
    QCOMPARE(StoredSet(*loaded), CommonPart<M>(kMotionDefaults) + RecordBytes(1, values));
}

void TestMotionComparisonOptions::findModeCodes_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("reread");
    QTest::newRow("in general") << 0 << 2 << 0;
    QTest::newRow("at a time") << 1 << 0 << 1;
    QTest::newRow("over an interval") << 2 << 1 << 2;
    QTest::newRow("held 7 stores as an interval") << 7 << 1 << 2;
}

void TestMotionComparisonOptions::findModeCodes()
{
    QFETCH(int, held);
    QFETCH(int, stored);
    QFETCH(int, reread);
    M set;
    set.m_settings.SetInt(M::FindWhenField, held);
    set.m_settings.SetInt(M::MaxSpeedField, 1);
    set.m_settings.SetInt(M::VelocityAtField, 1);
    const QByteArray bytes = StoredSet(set);
    QList<int32_t> expected = kMotionDefaults;
    expected[8] = stored;
    expected[10] = 1;
    expected[19] = 1;
    QCOMPARE(bytes, CommonPart<M>(kMotionDefaults) + RecordBytes(1, expected));
    QCOMPARE(int(LoadedSet<M>(bytes)->m_settings.Int(M::FindWhenField)), reread);
    // Any code the record does not name reads as "over a given interval of time".
    for (int code : {5, -1, 3}) {
        expected[8] = code;
        QCOMPARE(int(LoadedSet<M>(CommonPart<M>(kMotionDefaults) + RecordBytes(1, expected))->m_settings.Int(M::FindWhenField)),
                 int(M::OverInterval));
    }
}

void TestMotionComparisonOptions::versionZeroReadsAsOne()
{
    QList<int32_t> values = kMotionDefaults;
    values[8] = 1;
    values[19] = 1;
    auto motion = LoadedSet<M>(CommonPart<M>(kMotionDefaults) + RecordBytes(0, values));
    QCOMPARE(int(motion->m_settings.Int(M::FindWhenField)), int(M::OverInterval));
    QCOMPARE(int(motion->m_settings.Int(M::MaxSpeedField)), 1);
    auto comparison = LoadedSet<C>(CommonPart<C>(kComparisonDefaults) + RecordBytes(0, {1, 0, 2, 1, 0}));
    QCOMPARE(int(comparison->m_settings.Int(C::ComplexityField)), 2);
    QCOMPARE(int(comparison->m_settings.Int(C::GivenField)), 1);
    TopicOptionsChecks::CheckFutureSchemaIsRefused<C>(CommonPart<C>(kComparisonDefaults) + RecordBytes(2, kComparisonDefaults));
    TopicOptionsChecks::CheckFutureSchemaIsRefused<M>(CommonPart<M>(kMotionDefaults) + RecordBytes(2, kMotionDefaults));
}

void TestMotionComparisonOptions::damagedComparisonRecords_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("loaded");
    QTest::addColumn<QString>("logged");
    QTest::newRow("f given and sketched") << QList<int>{0, 1, 0, 0, 0} << QList<int>{0, 1, 0, 0, 1} << "sketch 0 becomes 1";
    QTest::newRow("f' given and sketched") << QList<int>{1, 0, 1, 1, 1} << QList<int>{1, 0, 1, 1, 0} << "sketch 1 becomes 0";
    QTest::newRow("f'' given and sketched") << QList<int>{0, 1, 2, 2, 2} << QList<int>{0, 1, 2, 2, 0} << "sketch 2 becomes 0";
    QTest::newRow("radios out of reach") << QList<int>{9, 1, -4, 3, 1} << QList<int>{0, 1, 0, 0, 1} << "complexity -4";
}

void TestMotionComparisonOptions::damagedComparisonRecords()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, loaded);
    QFETCH(QString, logged);
    ReadableLog log;
    QList<int32_t> values;
    for (int v : stored)
        values << v;
    auto set = LoadedSet<C>(CommonPart<C>(kComparisonDefaults) + RecordBytes(1, values));
    for (int f = 0; f < 5; ++f)
        QCOMPARE(int(set->m_settings.Int(f)), loaded[f]);
    QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a damaged record");
        QCOMPARE(set->GenerateQuestions(3, false, true), 3);
    }
}

void TestMotionComparisonOptions::damagedMotionRecords_data()
{
    QTest::addColumn<int>("find");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("fallback");
    QTest::newRow("in general, position") << int(M::InGeneral) << 0 << int(M::VelocityFunctionField);
    QTest::newRow("in general, velocity") << int(M::InGeneral) << 1 << int(M::AccelerationFunctionField);
    QTest::newRow("at a time, position") << int(M::AtTime) << 0 << int(M::VelocityAtField);
    QTest::newRow("at a time, velocity") << int(M::AtTime) << 1 << int(M::AccelerationAtField);
    QTest::newRow("over an interval, acceleration") << int(M::OverInterval) << 2 << int(M::MaxSpeedField);
}

void TestMotionComparisonOptions::damagedMotionRecords()
{
    // Nothing checked for the find mode would leave blank answers: the box the rules check is checked.
    // A given acceleration (no button shows it) is kept.
    QFETCH(int, find);
    QFETCH(int, given);
    QFETCH(int, fallback);
    ReadableLog log;
    M probe;
    probe.m_settings.SetInt(M::FindWhenField, find);
    probe.m_settings.SetInt(M::GivenFunctionField, given);
    for (int f = M::PositionAtField; f <= M::DistanceField; ++f)
        probe.m_settings.SetInt(f, 0);
    // Items of the other modes stay as they are.
    const int other = find == M::AtTime ? int(M::DistanceField) : int(M::SpeedAtField);
    probe.m_settings.SetInt(other, 1);
    auto set = LoadedSet<M>(StoredSet(probe));
    QCOMPARE(int(set->m_settings.Int(M::GivenFunctionField)), given);
    QCOMPARE(int(set->m_settings.Int(fallback)), 1);
    QCOMPARE(int(set->m_settings.Int(other)), 1);
    QVERIFY2(log.Text().contains(QString("%1 0 becomes 1").arg(M::Fields().fields[size_t(fallback)].name)), qPrintable(log.Text()));
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a mended record");
        QCOMPARE(set->GenerateQuestions(2, false, true), 2);
    }
    // A record made in memory with nothing checked gives no question rather than blank answers.
    probe.SettingsToDialog();
    std::unique_ptr<MQuestion> q(probe.CreateQuestion());
    QVERIFY(q->IsInvalid());
}

void TestMotionComparisonOptions::comparisonSketchRules()
{
    C set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    // The rules alone: no samples are made on every click.
    d->m_generator = nullptr;
    QRadioButton* sketchF = d->RadioButton(C::SketchField, 0);
    QRadioButton* sketchFp = d->RadioButton(C::SketchField, 1);
    QRadioButton* sketchFpp = d->RadioButton(C::SketchField, 2);
    auto* note = d->findChild<QLabel*>("IDC_STATIC_WARNING");
    // The defaults: f given, f' to sketch, f(x) below disabled, no note.
    QVERIFY(!sketchF->isEnabled() && sketchFp->isChecked());
    QVERIFY(note->text().isEmpty());
    struct Click
    {
        QAbstractButton* button;
        int given, sketch;
        bool noted;
    };
    QAbstractButton* givenFp = d->RadioButton(C::GivenField, 1);
    QAbstractButton* givenFpp = d->RadioButton(C::GivenField, 2);
    QAbstractButton* givenF = d->RadioButton(C::GivenField, 0);
    QAbstractButton* multiple = d->findChild<QRadioButton*>("multipleChoice");
    QAbstractButton* free = d->findChild<QRadioButton*>("freeResponse");
    const Click clicks[] = {{sketchFpp, 0, 2, false}, {givenFp, 1, 0, false}, {givenFpp, 2, 0, true},
                            {multiple, 2, 0, false},  {free, 2, 0, true},     {givenF, 0, 1, false},
                            {sketchFpp, 0, 2, false}, {givenFpp, 2, 0, true}, {givenF, 0, 1, false}};
    for (const Click& c : clicks) {
        c.button->click();
        QCOMPARE(int(d->m_settings.Int(C::GivenField)), c.given);
        QCOMPARE(int(d->m_settings.Int(C::SketchField)), c.sketch);
        QVERIFY(d->RadioButton(C::SketchField, c.sketch)->isChecked());
        QCOMPARE(sketchF->isEnabled(), c.given != 0);
        QCOMPARE(sketchFp->isEnabled(), c.given == 0);
        QCOMPARE(sketchFpp->isEnabled(), c.given == 0);
        QCOMPARE(!note->text().isEmpty(), c.noted);
        if (c.noted)
            QVERIFY(note->text().contains("Note: Multiple choice problems are recommended for the options choosen."));
    }
    d->hide();
}

void TestMotionComparisonOptions::comparisonPresets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("fields");
    QTest::newRow("easy") << "easy" << QList<int>{0, 0, 1};
    QTest::newRow("medium") << "medium" << QList<int>{0, 0, 2};
    QTest::newRow("hard") << "hard" << QList<int>{1, 1, 0};
}

void TestMotionComparisonOptions::comparisonPresets()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, fields);
    C set;
    MTopicOptions* d = set.TopicOptions();
    d->m_settings.SetInt(C::QuestionTypeField, 1);
    d->m_settings.SetInt(C::BlankGraphField, 0);
    d->m_settings.SetInt(C::ComplexityField, 2);
    d->m_generator = nullptr;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(int(d->m_settings.Int(C::QuestionTypeField)), 1);
    QCOMPARE(int(d->m_settings.Int(C::BlankGraphField)), 0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(int(d->m_settings.Int(C::ComplexityField + i)), fields[i]);
    d->m_generator = &set;
    d->optionsChanged();
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestMotionComparisonOptions::comparisonDirections_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("sketch");
    QTest::addColumn<QString>("directions");
    QTest::newRow("f, f'") << 0 << 1
                           << "Given the graph of [eval(f, x )], sketch an approximate graph of [eval( lagrange(1, f), x )].";
    QTest::newRow("f, f''") << 0 << 2
                            << "Given the graph of [eval(f, x )], sketch an approximate graph of [eval( lagrange(2, f), x )].";
    QTest::newRow("f', f") << 1 << 0
                           << "Given the graph of [eval( lagrange(1, f), x )], sketch a possible graph of [eval(f, x )].";
    QTest::newRow("f'', f") << 2 << 0
                            << "Given the graph of [eval( lagrange(2, f), x )], sketch a possible graph of [eval(f, x )].";
}

void TestMotionComparisonOptions::comparisonDirections()
{
    QFETCH(int, given);
    QFETCH(int, sketch);
    QFETCH(QString, directions);
    C set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(C::GivenField, given);
    r.SetInt(C::SketchField, sketch);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), directions);
    directions.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), directions + ": ");
    QCOMPARE(QString::fromUtf8(set.GetDescription().GetString()), QString(C::TitleText()));
}

void TestMotionComparisonOptions::motionRules()
{
    M set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    // The rules alone: no samples are made on every click.
    d->m_generator = nullptr;
    auto box = [d](int f) { return d->CheckBox(f); };
    auto radio = [d](int f, int i) { return d->RadioButton(f, i); };
    // The defaults: in general with the two function boxes, the other modes disabled.
    QVERIFY(box(M::VelocityFunctionField)->isEnabled() && box(M::VelocityFunctionField)->isChecked());
    QVERIFY(!box(M::PositionAtField)->isEnabled() && !box(M::MaxSpeedField)->isEnabled());
    QVERIFY(!box(M::GivenGraphField)->isEnabled());

    // At a given time with nothing but the position: velocity is checked.
    radio(M::FindWhenField, 1)->click();
    QVERIFY(box(M::PositionAtField)->isEnabled() && !box(M::VelocityFunctionField)->isEnabled());
    QVERIFY(box(M::VelocityAtField)->isChecked());
    box(M::PositionAtField)->click();
    box(M::VelocityAtField)->click();
    QVERIFY(box(M::VelocityAtField)->isChecked());
    // Velocity given: no position, and acceleration checked whenever the rules run.
    radio(M::GivenFunctionField, 1)->click();
    QVERIFY(!box(M::PositionAtField)->isChecked() && !box(M::PositionAtField)->isEnabled());
    QVERIFY(box(M::AccelerationAtField)->isChecked());
    box(M::AccelerationAtField)->click();
    QVERIFY(box(M::AccelerationAtField)->isChecked());
    QCOMPARE(int(d->m_settings.Int(M::AccelerationAtField)), 1);

    // Over an interval with the velocity given: no displacement or distance, the maximum speed checked.
    radio(M::FindWhenField, 2)->click();
    QVERIFY(!box(M::DisplacementField)->isEnabled() && !box(M::DistanceField)->isEnabled());
    QVERIFY(box(M::MaxSpeedField)->isChecked() && !box(M::AccelerationAtField)->isEnabled());
    radio(M::GivenFunctionField, 0)->click();
    box(M::DistanceField)->click();
    box(M::MaxSpeedField)->click();
    QVERIFY(!box(M::MaxSpeedField)->isChecked());
    box(M::DistanceField)->click();
    QVERIFY(box(M::MaxSpeedField)->isChecked());
    radio(M::GivenFunctionField, 1)->click();
    QVERIFY(!box(M::DistanceField)->isChecked());

    // In general with the velocity given: no velocity function; acceleration function when none is left.
    radio(M::FindWhenField, 0)->click();
    QVERIFY(!box(M::VelocityFunctionField)->isChecked() && !box(M::VelocityFunctionField)->isEnabled());
    QVERIFY(box(M::AccelerationFunctionField)->isChecked());
    box(M::AccelerationFunctionField)->click();
    QVERIFY(box(M::AccelerationFunctionField)->isChecked());
    radio(M::GivenFunctionField, 0)->click();
    QVERIFY(box(M::VelocityFunctionField)->isEnabled());
    box(M::AccelerationFunctionField)->click();
    QVERIFY(box(M::VelocityFunctionField)->isChecked());

    // Degrees: clearing the last checks "Quadratic"; the given graph only with blank graphs.
    box(M::CubicField)->click();
    QVERIFY(box(M::QuadraticField)->isChecked() && !box(M::CubicField)->isChecked());
    box(M::BlankGraphsField)->click();
    QVERIFY(box(M::GivenGraphField)->isEnabled());
    box(M::GivenGraphField)->click();
    box(M::BlankGraphsField)->click();
    QVERIFY(!box(M::GivenGraphField)->isChecked() && !box(M::GivenGraphField)->isEnabled());
    QCOMPARE(int(d->m_settings.Int(M::GivenGraphField)), 0);
    d->m_generator = &set;
    d->optionsChanged();
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestMotionComparisonOptions::motionPresets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("find");
    QTest::addColumn<QList<int>>("checked");
    QTest::newRow("easy") << "easy" << int(M::InGeneral)
                          << QList<int>{M::CubicField, M::VelocityFunctionField, M::AccelerationFunctionField};
    QTest::newRow("medium") << "medium" << int(M::OverInterval)
                            << QList<int>{M::QuadraticField, M::DisplacementField, M::DistanceField};
    QTest::newRow("hard") << "hard" << int(M::InGeneral)
                          << QList<int>{M::CubicField, M::ChangesDirectionField, M::MovingIntervalsField,
                                        M::AccelerationZeroField, M::SpeedIntervalsField};
}

void TestMotionComparisonOptions::motionPresets()
{
    QFETCH(QString, button);
    QFETCH(int, find);
    QFETCH(QList<int>, checked);
    M set;
    MTopicRecord& s = set.TopicOptions()->m_settings;
    for (int f = M::QuestionTypeField; f <= M::DistanceField; ++f)
        s.SetInt(f, 1);
    MTopicOptions* d = set.TopicOptions();
    d->m_generator = nullptr;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    // The type and the two graph boxes stay; the rest is the preset's.
    for (int f : {int(M::QuestionTypeField), int(M::BlankGraphsField), int(M::GivenGraphField)})
        QCOMPARE(int(s.Int(f)), 1);
    QCOMPARE(int(s.Int(M::LineField)), 0);
    QCOMPARE(int(s.Int(M::GivenFunctionField)), 0);
    QCOMPARE(int(s.Int(M::FindWhenField)), find);
    for (int f = M::QuadraticField; f <= M::DistanceField; ++f) {
        if (f != M::FindWhenField)
            QCOMPARE(int(s.Int(f)), checked.contains(f) ? 1 : 0);
    }
    d->m_generator = &set;
    d->optionsChanged();
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestMotionComparisonOptions::motionDirections_data()
{
    QTest::addColumn<QList<int>>("options");  // line, given, find, blank graphs, given graph, then the checked items
    QTest::addColumn<QString>("directions");
    const QString h = "A particle moves along a horizontal line.  Its position function is [eval(s,t)] for [t>=0].  For each problem, find ";
    const QString vel = "A particle moves along a horizontal line.  Its velocity function is [eval(v,t)] for [t>=0].  For each problem, find ";
    QTest::newRow("hard preset, vertical, both graph boxes")
        << QList<int>{1, 0, 0, 1, 1, M::ChangesDirectionField, M::MovingIntervalsField, M::AccelerationZeroField, M::SpeedIntervalsField}
        << "A particle moves along a vertical line.  Its position function is [eval(s,t)] for [t>=0].  For each problem, find the "
           "times [t] when the particle changes directions, the intervals of time when the particle is moving down and moving "
           "up, the times [t] when the acceleration is 0, and the intervals of time when the particle is slowing down and "
           "speeding up.  The graph of [eval(s,t)] is provided.  Use the blank graphs to sketch [eval(v,t)] and [eval(a,t)].";
    QTest::newRow("two general items, blank graphs")
        << QList<int>{0, 0, 0, 1, 0, M::VelocityFunctionField, M::MovingIntervalsField}
        << h + "the velocity function [eval(v,t)] and the intervals of time when the particle is moving left and moving right."
               "  You may use the blank graphs to sketch [eval(s,t)] and [eval(v,t)].";
    QTest::newRow("four at a time")
        << QList<int>{0, 0, 1, 0, 0, M::PositionAtField, M::VelocityAtField, M::SpeedAtField, M::AccelerationAtField}
        << h + "the position, velocity, speed, and acceleration at the given value for [t].";
    QTest::newRow("velocity and acceleration at a time, velocity given, its graph")
        << QList<int>{0, 1, 1, 1, 1, M::VelocityAtField, M::AccelerationAtField}
        << vel + "the velocity and acceleration at the given value for [t].  The graph of [eval(v,t)] is provided.  Use the "
                 "blank graph to sketch [eval(a,t)].";
    QTest::newRow("speed alone, position only")
        << QList<int>{0, 0, 1, 1, 0, M::PositionAtField}
        << h + "the position at the given value for [t].  You may use the blank graph to sketch [eval(s,t)].";
    QTest::newRow("maximum speed and displacement")
        << QList<int>{0, 0, 2, 0, 0, M::MaxSpeedField, M::DisplacementField}
        << h + "the maximum speed and times [t] when this speed occurs, and the displacement of the particle over the given interval.";
    QTest::newRow("all three over an interval")
        << QList<int>{0, 0, 2, 0, 0, M::MaxSpeedField, M::DisplacementField, M::DistanceField}
        << h + "the maximum speed and times [t] when this speed occurs, the displacement of the particle, and the distance "
               "traveled by the particle over the given interval.";
    QTest::newRow("displacement and distance")
        << QList<int>{0, 0, 2, 0, 0, M::DisplacementField, M::DistanceField}
        << h + "the displacement of the particle and the distance traveled by the particle over the given interval.";
    QTest::newRow("maximum speed and distance, velocity given, blank graph")
        << QList<int>{0, 1, 2, 1, 0, M::MaxSpeedField, M::DistanceField}
        << vel + "the maximum speed and times [t] when this speed occurs, and the distance traveled by the particle over the "
                 "given interval.  You may use the blank graph to sketch [eval(v,t)].";
    QTest::newRow("acceleration given")
        << QList<int>{0, 2, 0, 1, 1, M::AccelerationFunctionField}
        << "A particle moves along a horizontal line.  Its acceleration function is [eval(a,t)] for [t>=0].  For each problem, "
           "find the acceleration function [eval(a,t)].";
}

void TestMotionComparisonOptions::motionDirections()
{
    QFETCH(QList<int>, options);
    QFETCH(QString, directions);
    M set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(M::LineField, options[0]);
    r.SetInt(M::GivenFunctionField, options[1]);
    r.SetInt(M::FindWhenField, options[2]);
    r.SetInt(M::BlankGraphsField, options[3]);
    r.SetInt(M::GivenGraphField, options[4]);
    for (int f = M::PositionAtField; f <= M::DistanceField; ++f)
        r.SetInt(f, options.mid(5).contains(f) ? 1 : 0);
    const CString own = set.BuildDirections();
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), directions);
    directions.chop(1);
    QCOMPARE(QString::fromUtf8(own.GetString()), directions + ": ");
    QCOMPARE(QString::fromUtf8(set.GetDescription().GetString()), QString(M::TitleText()));
}

void TestMotionComparisonOptions::neededGraphs_data()
{
    QTest::addColumn<int>("find");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("velocity");
    QTest::addColumn<bool>("acceleration");
    QTest::newRow("position at") << int(M::AtTime) << int(M::PositionAtField) << false << false;
    QTest::newRow("speed at") << int(M::AtTime) << int(M::SpeedAtField) << true << false;
    QTest::newRow("acceleration at") << int(M::AtTime) << int(M::AccelerationAtField) << true << true;
    QTest::newRow("maximum speed") << int(M::OverInterval) << int(M::MaxSpeedField) << true << false;
    QTest::newRow("distance") << int(M::OverInterval) << int(M::DistanceField) << false << false;
    QTest::newRow("moving") << int(M::InGeneral) << int(M::MovingIntervalsField) << true << false;
    QTest::newRow("acceleration zero") << int(M::InGeneral) << int(M::AccelerationZeroField) << true << true;
}

void TestMotionComparisonOptions::neededGraphs()
{
    // The needed planes are the ones the figure holds, each 3400 twips right of the last.
    QFETCH(int, find);
    QFETCH(int, item);
    QFETCH(bool, velocity);
    QFETCH(bool, acceleration);
    M set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(M::FindWhenField, find);
    for (int f = M::PositionAtField; f <= M::DistanceField; ++f)
        r.SetInt(f, f == item);
    r.SetInt(M::BlankGraphsField, 1);
    r.SetInt(M::GivenGraphField, 1);
    bool v = false, a = false;
    set.NeededGraphs(v, a);
    QCOMPARE(v, velocity);
    QCOMPARE(a, acceleration);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    const int planes = 1 + int(velocity) + int(acceleration);
    QCOMPARE(question->GetShape()->GetCount(), planes);
    // The given plane carries its curve; the overlay holds only the curves to sketch.
    QCOMPARE(question->GetAnswerShape()->GetCount(), planes - 1);
    for (int i = 1; i < planes; ++i) {
        int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0, p0 = 0, p1 = 0;
        question->GetShape()->GetAt(i - 1)->GetBounds(0, 0, p0, p1, y0, y1, false);
        question->GetShape()->GetAt(i)->GetBounds(0, 0, x0, x1, y0, y1, false);
        QVERIFY2(std::abs(x0 - p0 - 3400) <= 20, qPrintable(QString("%1 apart").arg(x0 - p0)));
        const auto* curve = dynamic_cast<const MShape*>(question->GetAnswerShape()->GetAt(i - 1));
        QVERIFY(curve && curve->GetCount() >= 1);
        int32_t c0 = 0, c1 = 0;
        curve->GetBounds(0, 0, c0, c1, y0, y1, true);
        QVERIFY(c0 >= x0 - 20 && c1 <= x1 + 20);
    }
}

} // namespace motion_comparison_options

WS_TEST_MAIN(motion_comparison_options::TestMotionComparisonOptions)
#include "tst_MotionComparisonOptions.moc"
