// The presets of the topic frame: a preset table's column goes into the record, a kept field keeps
// its value, a row of a field the table lacks is skipped and a later row of a field wins; and every
// preset of every catalogue topic gives only values its form offers.
#include "TestMain.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "CRuntimeClass.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <memory>

namespace topic_presets {

// Tests how a preset's column reaches an option record. Fields() builds a five-field table,
// ProbeOptions lays a form over it with a preset table that has kept, unknown and repeated rows,
// and ApplyPreset picks the column. One test then reads m_settings; the other creates each
// registered topic class, runs its dialog through the three presets and lets Repair() judge the
// record. The enumerators serve as field indices, so they must follow the order of the Add()
// calls.
enum Field { TypeField, FlagField, RadioField, SizeField, KeptField };

const MTopicFieldTable& Fields()
{
    // Built once, on the first call, and kept to the end of the run, so the reference handed to
    // each form stays valid.
    static const MTopicFieldTable table = [] {
        MTopicFieldTable t{"PresetProbe", 1, {}, {}, {}};
        t.Add(TopicRadio("questionType", nullptr, 2, 0));
        t.Add(TopicFlag("flag", nullptr, 0));
        t.Add(TopicRadio("radio", nullptr, 3, 1));
        t.Add(TopicCombo("size", nullptr, "3", {"3", "5", "10"}));
        t.Add(TopicFlag("kept", nullptr, 1));
        for (int i = 0; i < int(t.fields.size()); ++i)
            t.recordOrder.push_back(i);
        return t;
    }();
    return table;
}

class ProbeOptions : public MTopicOptions
{
public:
    ProbeOptions() : MTopicOptions(Fields(), "ProbeOptions", nullptr)
    {
        // Hard writes 2 and then 0 into the radio field, so 0 stays. In Easy and Medium the second
        // radio row is PresetKeep, which leaves the first row's 0 and 1 in place.
        SetPresets({
            // field     Easy        Medium      Hard
            {FlagField,  1,          1,          PresetKeep},
            {RadioField, 0,          1,          2},
            {SizeField,  "5",        "10",       PresetKeep},
            {KeptField,  PresetKeep, 0,          PresetKeep},
            {-1,         1,          1,          1},
            {RadioField, PresetKeep, PresetKeep, 0},
        });
        FinishForm();
    }
};

// 0 Easy, 1 Medium, 2 Hard.
void ApplyPreset(MQueryOptions& dialog, int preset)
{
    // Any number other than 0 and 1 selects Hard, so callers must stay within 0 to 2.
    if (preset == 0)
        dialog.setEasyOptions();
    else if (preset == 1)
        dialog.setMediumOptions();
    else
        dialog.setHardOptions();
}

class TestTopicPresets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTopicClasses(); }
    // Runs before each data row, so preferences changed by one row don't reach the next.
    void init() { MPreferences::Current()->SetDefaults(); }

    void columnGoesIntoTheRecord_data();
    void columnGoesIntoTheRecord();
    void presetsGiveOnlyOfferedValues_data();
    void presetsGiveOnlyOfferedValues();
};

void TestTopicPresets::columnGoesIntoTheRecord_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("kept");
    // From flag 0, radio 1, size "3", kept 1.
    QTest::newRow("easy") << 0 << 1 << 0 << QString("5") << 1;
    QTest::newRow("medium") << 1 << 1 << 1 << QString("10") << 0;
    QTest::newRow("hard: kept fields, the later radio row") << 2 << 0 << 0 << QString("3") << 1;
}

void TestTopicPresets::columnGoesIntoTheRecord()
{
    QFETCH(int, preset);
    QFETCH(int, flag);
    QFETCH(int, radio);
    QFETCH(QString, size);
    QFETCH(int, kept);
    ProbeOptions dialog;
    ApplyPreset(dialog, preset);
    const MTopicRecord& s = dialog.m_settings;
    QCOMPARE(s.Int(FlagField), flag);
    QCOMPARE(s.Int(RadioField), radio);
    QCOMPARE(s.Text(SizeField).ToQString(), size);
    QCOMPARE(s.Int(KeptField), kept);
}

void TestTopicPresets::presetsGiveOnlyOfferedValues_data()
{
    QTest::addColumn<QString>("className");
    // QtTest can list data tags without running initTestCase, so the rows need the registration
    // here too. In a normal run this is a second call.
    RegisterTopicClasses();
    for (CRuntimeClass* record : TopicClassRecords())
        QTest::newRow(record->ClassName().GetString()) << QString(record->ClassName().GetString());
}

void TestTopicPresets::presetsGiveOnlyOfferedValues()
{
    QFETCH(QString, className);
    const QByteArray name = className.toLatin1();
    for (CRuntimeClass* record : TopicClassRecords()) {
        if (name != record->ClassName().GetString())
            continue;
        std::unique_ptr<CObject> object(record->CreateObject());
        auto* set = dynamic_cast<MTopicGenerator*>(object.get());
        QVERIFY(set);
        MTopicOptions* dialog = set->TopicOptions();
        // The presets follow one another on the same dialog, so a field that a preset keeps still
        // holds what the preset before it left.
        for (int preset = 0; preset < 3; ++preset) {
            ApplyPreset(*dialog, preset);
            // Repair() works on a copy: the dialog's own record stays as the preset left it. An
            // answer of 0 means there was nothing to mend.
            MTopicRecord shown = dialog->m_settings;
            QCOMPARE(shown.Repair(), 0);
        }
    }
}

} // namespace topic_presets

WS_TEST_MAIN(topic_presets::TestTopicPresets)
#include "tst_TopicPresets.moc"
