// The graphical comparison and motion options beyond the options table's rows: motion's stored layout
// with its find mode under its own code both ways, damaged motion records mended with a log line, the
// enable rules over click sequences and the graphs a motion question needs.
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
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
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

    void motionLayout();
    void findModeCodes_data();
    void findModeCodes();
    void versionZeroReadsItsCodes();
    void damagedMotionRecords_data();
    void damagedMotionRecords();
    void comparisonSketchRules();
    void motionRules();
    void neededGraphs_data();
    void neededGraphs();
};

void TestMotionComparisonOptions::motionLayout()
{
    // Every field in its place: a record of distinct flags loads into the fields in order (the find mode
    // stored as its code).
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

void TestMotionComparisonOptions::versionZeroReadsItsCodes()
{
    QList<int32_t> values = kMotionDefaults;
    values[8] = 1;
    values[19] = 1;
    auto motion = LoadedSet<M>(CommonPart<M>(kMotionDefaults) + RecordBytes(0, values));
    QCOMPARE(int(motion->m_settings.Int(M::FindWhenField)), int(M::OverInterval));
    QCOMPARE(int(motion->m_settings.Int(M::MaxSpeedField)), 1);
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
