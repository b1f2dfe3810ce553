// Motion along a line revisited beyond the options table's row: the stored layout with the find choice
// under its own code both ways, unknown codes read as the interval and logged, version 0 read with its
// codes, damaged records mended by the dialog's rules with a log line and still generating, the enable
// rules over click sequences, the directions with nothing asked and the planes of the figure.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MIntegrationMotionLineGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MExpQuestion.h"
#include "MShape.h"
#include "MPreferences.h"
#include "MShape.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace motion_revisited_options_test {

using M = MIntegrationMotionLineGenerator;

QByteArray RecordBytes(int32_t version, const QList<int32_t>& values)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : values)
            ar.WriteInt32(v);
    });
}

// The 16 defaults in record order: the find choice stored as 2 ("in general").
const QList<int32_t> kDefaults{0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0};

QByteArray CommonPart()
{
    return TopicOptionsChecks::CommonPartOf<M>(RecordBytes(1, kDefaults));
}

class TestMotionRevisitedOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTopicClasses(); }
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(41);
    }

    void storedLayout();
    void findCodes_data();
    void findCodes();
    void unknownFindCodes();
    void versionZeroReadsItsCodes();
    void damagedRecords_data();
    void damagedRecords();
    void rules();
    void nothingAtATime();
    void planes_data();
    void planes();
};

void TestMotionRevisitedOptions::storedLayout()
{
    // Every field in its place: a record of distinct flags loads into the fields in order (the find choice
    // stored as its code).
    QList<int32_t> values = kDefaults;
    values[3] = 1;
    values[7] = 0;
    for (int i = 8; i < 16; ++i)
        values[i] = i % 2;
    values[8] = 1;
    auto loaded = LoadedSet<M>(CommonPart() + RecordBytes(1, values));
    QCOMPARE(int(loaded->m_settings.Int(M::GivenFunctionField)), 1);
    QCOMPARE(int(loaded->m_settings.Int(M::FindField)), int(M::AtTime));
    for (int f = M::PositionAtField; f <= M::DistanceField; ++f)
        QCOMPARE(int(loaded->m_settings.Int(f)), int(values[f]));
    QCOMPARE(StoredSet(*loaded), CommonPart() + RecordBytes(1, values));
    // The dialog mirrors the loaded record.
    QVERIFY(loaded->TopicOptions()->m_settings == loaded->m_settings);
}

void TestMotionRevisitedOptions::findCodes_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("reread");
    QTest::newRow("in general") << 0 << 2 << 0;
    QTest::newRow("at a time") << 1 << 0 << 1;
    QTest::newRow("over an interval") << 2 << 1 << 2;
    QTest::newRow("held 7 stores as an interval") << 7 << 1 << 2;
}

void TestMotionRevisitedOptions::findCodes()
{
    QFETCH(int, held);
    QFETCH(int, stored);
    QFETCH(int, reread);
    M set;
    set.m_settings.SetInt(M::FindField, held);
    set.m_settings.SetInt(M::PositionAtField, 1);
    set.m_settings.SetInt(M::DisplacementField, 1);
    const QByteArray bytes = StoredSet(set);
    QList<int32_t> expected = kDefaults;
    expected[7] = stored;
    expected[8] = 1;
    expected[14] = 1;
    QCOMPARE(bytes, CommonPart() + RecordBytes(1, expected));
    auto loaded = LoadedSet<M>(bytes);
    QCOMPARE(int(loaded->m_settings.Int(M::FindField)), reread);
    QCOMPARE(StoredSet(*loaded), bytes);
}

void TestMotionRevisitedOptions::unknownFindCodes()
{
    // Any code the record does not name reads as "over a given interval of time", with a log line.
    for (int code : {5, -1, 3}) {
        ReadableLog log;
        QList<int32_t> values = kDefaults;
        values[7] = code;
        values[15] = 1;
        auto set = LoadedSet<M>(CommonPart() + RecordBytes(1, values));
        QCOMPARE(int(set->m_settings.Int(M::FindField)), int(M::OverInterval));
        QVERIFY2(log.Text().contains(QString("the stored find code %1 is unknown; reading it as 2").arg(code)),
                 qPrintable(log.Text()));
    }
    ReadableLog log;
    LoadedSet<M>(CommonPart() + RecordBytes(1, kDefaults));
    QVERIFY2(!log.Text().contains("unknown"), qPrintable(log.Text()));
}

void TestMotionRevisitedOptions::versionZeroReadsItsCodes()
{
    QList<int32_t> values = kDefaults;
    values[7] = 1;
    values[15] = 1;
    auto set = LoadedSet<M>(CommonPart() + RecordBytes(0, values));
    QCOMPARE(int(set->m_settings.Int(M::FindField)), int(M::OverInterval));
    QCOMPARE(int(set->m_settings.Int(M::DistanceField)), 1);
}

void TestMotionRevisitedOptions::damagedRecords_data()
{
    QTest::addColumn<QList<int>>("stored");  // fields 4 to 16 (given function to distance), as held
    QTest::addColumn<QList<int>>("loaded");
    QTest::addColumn<QString>("logged");
    QTest::newRow("in general, v given, nothing asked")
        << QList<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1} << QList<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1}
        << "positionFunction 0 becomes 1";
    QTest::newRow("in general, v given, the velocity function asked")
        << QList<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0} << QList<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}
        << "velocityFunction 1 becomes 0";
    QTest::newRow("in general, a given, nothing asked")
        << QList<int>{1, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0} << QList<int>{1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0}
        << "positionFunction 0 becomes 1";
    QTest::newRow("at a time, v given, velocity asked")
        << QList<int>{0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}
        << "positionAt 0 becomes 1";
    QTest::newRow("at a time, a given, nothing asked")
        << QList<int>{1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1} << QList<int>{1, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1}
        << "velocityAt 0 becomes 1";
    QTest::newRow("over an interval, nothing asked, no degree")
        << QList<int>{1, 0, 0, 0, 2, 1, 1, 1, 1, 1, 1, 0, 0} << QList<int>{1, 1, 0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 0}
        << "displacement 0 becomes 1";
    QTest::newRow("given function out of reach")
        << QList<int>{4, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0} << QList<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}
        << "givenFunction 4 is out of range";
}

void TestMotionRevisitedOptions::damagedRecords()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, loaded);
    QFETCH(QString, logged);
    ReadableLog log;
    M probe;
    for (int i = 0; i < stored.size(); ++i)
        probe.m_settings.SetInt(M::GivenFunctionField + i, stored[i]);
    auto set = LoadedSet<M>(StoredSet(probe));
    for (int i = 0; i < loaded.size(); ++i)
        QCOMPARE(int(set->m_settings.Int(M::GivenFunctionField + i)), loaded[i]);
    QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a mended record");
        QCOMPARE(set->GenerateQuestions(2, false, true), 2);
    }
}

void TestMotionRevisitedOptions::rules()
{
    M set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    // The rules alone: no samples are made on every click.
    d->m_generator = nullptr;
    auto box = [d](int f) { return d->CheckBox(f); };
    auto radio = [d](int f, int i) { return d->RadioButton(f, i); };
    // The defaults: in general with the position function, the velocity function off with v given.
    QVERIFY(radio(M::FindField, 0)->isChecked() && radio(M::GivenFunctionField, 0)->isChecked());
    QVERIFY(box(M::PositionFunctionField)->isEnabled() && box(M::PositionFunctionField)->isChecked());
    QVERIFY(!box(M::VelocityFunctionField)->isEnabled() && !box(M::PositionAtField)->isEnabled());
    QVERIFY(!box(M::DisplacementField)->isEnabled() && !box(M::GivenGraphField)->isEnabled());

    // At a time with v given: unchecking the position checks it again at once.
    radio(M::FindField, 1)->click();
    QVERIFY(box(M::PositionAtField)->isEnabled() && box(M::PositionAtField)->isChecked());
    QVERIFY(!box(M::PositionFunctionField)->isEnabled() && !box(M::DistanceField)->isEnabled());
    box(M::PositionAtField)->click();
    QVERIFY(box(M::PositionAtField)->isChecked());
    QCOMPARE(int(d->m_settings.Int(M::PositionAtField)), 1);
    // With a given: unchecking the position when velocity is unchecked checks velocity.
    radio(M::GivenFunctionField, 1)->click();
    QVERIFY(box(M::PositionAtField)->isChecked() && !box(M::VelocityAtField)->isChecked());
    box(M::PositionAtField)->click();
    QVERIFY(!box(M::PositionAtField)->isChecked() && box(M::VelocityAtField)->isChecked());
    QCOMPARE(int(d->m_settings.Int(M::VelocityAtField)), 1);

    // Over an interval with both boxes unchecked: displacement is checked.
    radio(M::FindField, 2)->click();
    QVERIFY(box(M::DisplacementField)->isChecked() && box(M::DistanceField)->isEnabled());
    QVERIFY(!box(M::VelocityAtField)->isEnabled() && !box(M::VelocityFunctionField)->isEnabled());
    box(M::DistanceField)->click();
    box(M::DisplacementField)->click();
    QVERIFY(!box(M::DisplacementField)->isChecked());
    box(M::DistanceField)->click();
    QVERIFY(box(M::DisplacementField)->isChecked());
    // Disabled boxes keep their check marks.
    QVERIFY(box(M::VelocityAtField)->isChecked());

    // In general with a given: both function boxes enabled; unchecking the last checks the position.
    radio(M::FindField, 0)->click();
    QVERIFY(box(M::VelocityFunctionField)->isEnabled());
    box(M::VelocityFunctionField)->click();
    box(M::PositionFunctionField)->click();
    QVERIFY(!box(M::PositionFunctionField)->isChecked());
    box(M::VelocityFunctionField)->click();
    QVERIFY(box(M::PositionFunctionField)->isChecked());
    box(M::VelocityFunctionField)->click();
    QVERIFY(box(M::VelocityFunctionField)->isChecked());
    // With v given: velocity function unchecked and disabled, the position function checked.
    box(M::PositionFunctionField)->click();
    radio(M::GivenFunctionField, 0)->click();
    QVERIFY(!box(M::VelocityFunctionField)->isChecked() && !box(M::VelocityFunctionField)->isEnabled());
    QVERIFY(box(M::PositionFunctionField)->isChecked());
    QCOMPARE(int(d->m_settings.Int(M::VelocityFunctionField)), 0);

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

void TestMotionRevisitedOptions::nothingAtATime()
{
    // Nothing asked at a given time (the other directions are rows of the options table).
    M set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(M::GivenFunctionField, 1);
    r.SetInt(M::FindField, 1);
    for (int f = M::PositionAtField; f <= M::DistanceField; ++f)
        r.SetInt(f, 0);
    const QString directions = "A particle moves along a coordinate line.  Its acceleration function is [eval(a,t)] "
                               "for [t>=0].  For each problem, find ";
    const CString own = set.BuildDirections();
    QCOMPARE(QString::fromUtf8(set.GetDefaultDirections().GetString()), directions);
    QCOMPARE(QString::fromUtf8(own.GetString()), directions.left(directions.size() - 1) + ": ");
    QCOMPARE(QString::fromUtf8(set.GetDescription().GetString()), QString(M::TitleText()));
}

void TestMotionRevisitedOptions::planes_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("find");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("givenGraph");
    QTest::addColumn<QString>("letters");  // the planes, left to right
    QTest::addColumn<int>("curves");       // curves on the answer overlay
    QTest::newRow("v given, acceleration at a time") << 0 << int(M::AtTime) << int(M::AccelerationAtField) << 0
                                                     << "sva" << 3;
    QTest::newRow("v given, its graph, acceleration at a time") << 0 << int(M::AtTime) << int(M::AccelerationAtField)
                                                                << 1 << "sva" << 2;
    QTest::newRow("v given, over an interval") << 0 << int(M::OverInterval) << int(M::DistanceField) << 0 << "v" << 1;
    QTest::newRow("a given, position function") << 1 << int(M::InGeneral) << int(M::PositionFunctionField) << 1
                                                << "sva" << 2;
    QTest::newRow("a given, velocity at a time") << 1 << int(M::AtTime) << int(M::VelocityAtField) << 0 << "va" << 2;
}

void TestMotionRevisitedOptions::planes()
{
    // One plane a needed function and the given one, each 3400 twips right of the last.
    QFETCH(int, given);
    QFETCH(int, find);
    QFETCH(int, item);
    QFETCH(int, givenGraph);
    QFETCH(QString, letters);
    QFETCH(int, curves);
    M set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(M::GivenFunctionField, given);
    r.SetInt(M::FindField, find);
    for (int f = M::PositionAtField; f <= M::DistanceField; ++f)
        r.SetInt(f, f == item);
    r.SetInt(M::BlankGraphsField, 1);
    r.SetInt(M::GivenGraphField, givenGraph);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(question && !question->IsInvalid());
    QCOMPARE(question->GetShape()->GetCount(), letters.size());
    QCOMPARE(question->GetAnswerShape()->GetCount(), curves);
    // Measured at the y axes: the numbers beside them may have moved off a mark.
    int32_t first = 0;
    for (int i = 0; i < letters.size(); ++i) {
        int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        auto* plane = dynamic_cast<MShape*>(question->GetShape()->GetAt(i));
        QVERIFY(plane);
        MGeometryElement* yAxis = plane->FindByName("Y-Axis Group", false);
        QVERIFY(yAxis);
        yAxis->GetBounds(0, 0, x0, x1, y0, y1, false);
        if (i == 0)
            first = x0;
        QVERIFY2(std::abs(x0 - first - 3400 * i) <= 20, qPrintable(QString("plane %1 at %2").arg(i).arg(x0 - first)));
    }
}

} // namespace motion_revisited_options_test

WS_TEST_MAIN(motion_revisited_options_test::TestMotionRevisitedOptions)
#include "tst_MotionRevisitedOptions.moc"
