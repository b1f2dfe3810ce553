// Limits at essential discontinuities: the option dialog's controls, the stored option record and its
// versions, repair of damaged records, the presets, the enable rules and the graph rule.
#include "TestMain.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MLimitsAtVerticalAsymptotesGenerator.h"
#include "MLimitsAtVerticalAsymptotesOptions.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"
#include "MQuestion.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>

namespace EssentialOptionsTest {

using G = MLimitsAtVerticalAsymptotesGenerator;

// The defaults here must match those of a new set: defaults() expects a new set's stored bytes to
// end with RecordBytes(RecordValues()), and CommonPart() is worked out from the same bytes. A test
// therefore fills in only the fields it changes.
struct RecordValues
{
    // Schema 2 ends with the function field; RecordBytes leaves that field out for a lower schema.
    int32_t schema = 2;
    int32_t questionType = 0, varyLetters = 0;
    CString range = "3";
    int32_t fractions = 0, blank = 0, sides = 0, existence = 0, rational = 1, trig = 0, function = 0;
};

// The topic's record as the file holds it, after the common set fields.
QByteArray RecordBytes(const RecordValues& v)
{
    // The order of these writes is the record's layout. The integers carry no names, so two of
    // them swapped would still give a record of the right length, and a test would notice only
    // where their values differ.
    return Store([&](CArchive& ar) {
        ar.WriteInt32(v.schema);
        ar.WriteInt32(v.questionType);
        ar.WriteInt32(v.varyLetters);
        ar.WriteString(v.range);
        for (int32_t x : {v.fractions, v.blank, v.sides, v.existence, v.rational, v.trig})
            ar.WriteInt32(x);
        // The newer field goes last, so what stands before it has the same place in either schema.
        if (v.schema >= 2)
            ar.WriteInt32(v.function);
    });
}

// The common set fields of a default set: its stored bytes without the topic's record.
QByteArray CommonPart()
{
    return TopicOptionsChecks::CommonPartOf<G>(RecordBytes(RecordValues()));
}

// Most tests here follow two copies of the settings: the set's own m_settings, which StoredSet
// writes, and the dialog's m_settings, which the controls and presets change. A test that changes
// one copy and checks the other has to carry the values across first.
class TestEssentialOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void formHasItsControls_data();
    void formHasItsControls();
    void defaults();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void damagedRecordsAreRepaired_data();
    void damagedRecordsAreRepaired();
    void presets_data();
    void presets();
    void lastFamilyStaysChecked();
    void trigonometricAloneDisablesRangeAndFractions();
};

void TestEssentialOptions::init()
{
    MPreferences::Current()->SetDefaults();
    // Questions and samples are drawn at random, so each test and each data row starts from the
    // same seed and repeats the same draws.
    std::srand(13);
}

void TestEssentialOptions::formHasItsControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The first column is both the row's tag and the object name looked up in the form, so a
    // failing row names its control.
    const char* rows[][2] = {
        {"groupBox_Options", "Options"},
        {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
        {"IDC_COMBO_X_VALUE_RANGE", ""},
        {"IDC_CHECK_GRAPH", "Provide a blank graph"},
        {"IDC_CHECK_FUNCTION", "Provide a graph of the function"},
        {"groupBox_Complexity", "Complexity"},
        {"IDC_RADIO_ONE_SIDED", "One-sided limit"},
        {"IDC_RADIO_TWO_SIDED", "Two-sided limit"},
        {"IDC_RADIO_ONE_OR_TWO_SIDED", "Either"},
        {"IDC_RADIO_NONE", "At Essential Discontinuities (Limits don't exist)"},
        {"IDC_RADIO_ALL", "Distractors (Limits exist)"},
        {"IDC_RADIO_SOME", "Either"},
        {"IDC_CHECK_RATIONAL", "Rational"},
        {"IDC_CHECK_TRIG", "Trigonometric"},
        {"IDC_CHECK_FRACTIONAL", "Include limits at fractions"},
        {"buttonGroup11", ""},
        {"buttonGroup12", ""},
        {"preview", ""},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

void TestEssentialOptions::formHasItsControls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    MLimitsAtVerticalAsymptotesOptions dialog;
    TopicOptionsChecks::CheckFormControl(dialog, name, text, "MLimitsAtVerticalAsymptotesOptions",
                                         "Limits - At Essential Discontinuities");
    // A failed check inside the helper returns only from the helper, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;
    // These labels are found by their exact text among all labels of the dialog, not by object
    // name.
    for (const char* label : {"Find:", "at:", "Functions:", "Limit (x-value) range:"}) {
        bool found = false;
        for (QLabel* l : dialog.findChildren<QLabel*>())
            found |= l->text() == label;
        QVERIFY2(found, label);
    }
}

void TestEssentialOptions::defaults()
{
    G set;
    auto* d = set.TopicOptions();
    QComboBox* range = d->ComboBox(G::XValueRangeField);
    QStringList items;
    for (int i = 0; i < range->count(); ++i)
        items << range->itemText(i);
    // The whole list is compared, in order. There is no 6 in it, which is why "6" serves as a
    // damaged range in damagedRecordsAreRepaired.
    QCOMPARE(items, QStringList({"2", "3", "4", "5", "7"}));
    QCOMPARE(range->currentText(), QString("3"));
    const MTopicRecord& s = set.m_settings;
    QCOMPARE(s.Int(G::QuestionTypeField), 0);
    QCOMPARE(s.Int(G::VaryLettersField), 0);
    QCOMPARE(s.Text(G::XValueRangeField), CString("3"));
    QCOMPARE(s.Int(G::IncludeFractionsField), 0);
    QCOMPARE(s.Int(G::BlankGraphField), 0);
    QCOMPARE(s.Int(G::FunctionGraphField), 0);
    QCOMPARE(s.Int(G::LimitSidesField), 0);
    QCOMPARE(s.Int(G::LimitExistenceField), 0);
    QCOMPARE(s.Int(G::RationalField), 1);
    QCOMPARE(s.Int(G::TrigonometricField), 0);
    // The dialog's copy must start equal to the set's without any call that carries the settings
    // over.
    QVERIFY(d->m_settings == s);
    // The two choices need separate button groups: in one exclusive group, picking a side would
    // clear the choice of existence.
    QVERIFY(d->RadioButton(G::LimitSidesField, 0)->group() != d->RadioButton(G::LimitExistenceField, 0)->group());
    QCOMPARE(d->RadioButton(G::LimitSidesField, 0)->group()->objectName(), QString("buttonGroup11"));
    QCOMPARE(d->RadioButton(G::LimitExistenceField, 0)->group()->objectName(), QString("buttonGroup12"));
    // The stored number is the button's place in its group, so the button for "Either" must be at
    // 2 in both groups. Reordering the buttons would change the meaning of saved files.
    QCOMPARE(d->RadioButton(G::LimitSidesField, 2)->objectName(), QString("IDC_RADIO_ONE_OR_TWO_SIDED"));
    QCOMPARE(d->RadioButton(G::LimitExistenceField, 2)->objectName(), QString("IDC_RADIO_SOME"));
    // The common fields come first in the stored bytes, so only the end is compared with the
    // topic's record.
    QVERIFY(StoredSet(set).endsWith(RecordBytes(RecordValues())));
}

void TestEssentialOptions::recordRoundTrip_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("existence");
    QTest::addColumn<int>("rational");
    QTest::addColumn<int>("trig");
    QTest::addColumn<int>("blank");
    QTest::addColumn<int>("function");
    // This range differs from the default "3" and is the lowest offered, so a load that fell back
    // to the default would show.
    QTest::newRow("range 2 keeps 2") << "2" << 0 << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("range 7, either, both families") << "7" << 2 << 2 << 1 << 1 << 1 << 0;
    QTest::newRow("trigonometric alone, function graph") << "5" << 1 << 1 << 0 << 1 << 1 << 1;
}

// Takes one set through storing, loading, storing again and cloning, and expects the same bytes at
// each stage. The settings go into the set directly, so the dialog's rules play no part in what is
// stored first.
void TestEssentialOptions::recordRoundTrip()
{
    QFETCH(QString, range);
    QFETCH(int, sides);
    QFETCH(int, existence);
    QFETCH(int, rational);
    QFETCH(int, trig);
    QFETCH(int, blank);
    QFETCH(int, function);
    G set;
    MTopicRecord& s = set.m_settings;
    // The fields without a column are set to 1 where the default is 0, so a field lost on the way
    // cannot pass as its default.
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::VaryLettersField, 1);
    s.SetText(G::XValueRangeField, CString(range));
    s.SetInt(G::IncludeFractionsField, 1);
    s.SetInt(G::BlankGraphField, blank);
    s.SetInt(G::FunctionGraphField, function);
    s.SetInt(G::LimitSidesField, sides);
    s.SetInt(G::LimitExistenceField, existence);
    s.SetInt(G::RationalField, rational);
    s.SetInt(G::TrigonometricField, trig);
    RecordValues v;
    v.questionType = 1;
    v.varyLetters = 1;
    v.range = CString(range);
    v.fractions = 1;
    v.blank = blank;
    v.sides = sides;
    v.existence = existence;
    v.rational = rational;
    v.trig = trig;
    v.function = function;
    const QByteArray bytes = StoredSet(set);
    // The common part comes from a default set, so this also proves that the topic's settings
    // leave the common fields alone.
    QCOMPARE(bytes, CommonPart() + RecordBytes(v));
    auto loaded = LoadedSet<G>(bytes);
    QVERIFY(loaded->m_settings == set.m_settings);
    // Loading must fill the dialog's copy as well as the set's own.
    QVERIFY(loaded->TopicOptions()->m_settings == set.m_settings);
    QCOMPARE(StoredSet(*loaded), bytes);
    std::unique_ptr<CObject> clone(CloneViaArchive(loaded.get()));
    auto* copy = dynamic_cast<G*>(clone.get());
    QVERIFY(copy);
    QCOMPARE(StoredSet(*copy), bytes);
}

void TestEssentialOptions::damagedRecordsAreRepaired_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("existence");
    QTest::addColumn<int>("rational");
    QTest::addColumn<int>("trig");
    QTest::addColumn<QString>("logged");
    // The last column is the text the log must contain: the field's name and the refused value,
    // with text values in quotes. Where it is empty, as in the two family rows, the log is not
    // checked.
    QTest::newRow("range 0") << "0" << 1 << 2 << 1 << 0 << "xValueRange \"0\"";
    QTest::newRow("range 6") << "6" << 1 << 2 << 1 << 0 << "xValueRange \"6\"";
    QTest::newRow("range empty") << "" << 1 << 2 << 1 << 0 << "xValueRange \"\"";
    QTest::newRow("sides 5") << "4" << 5 << 2 << 1 << 0 << "limitSides 5";
    QTest::newRow("existence -2") << "4" << 1 << -2 << 1 << 0 << "limitExistence -2";
    QTest::newRow("no family") << "4" << 2 << 2 << 0 << 0 << "";
    // Any value but 0 counts as checked in this test's family check, so 7 and 9 need not become 1
    // to pass.
    QTest::newRow("families 7 and 9") << "4" << 2 << 2 << 7 << 9 << "";
}

void TestEssentialOptions::damagedRecordsAreRepaired()
{
    QFETCH(QString, range);
    QFETCH(int, sides);
    QFETCH(int, existence);
    QFETCH(int, rational);
    QFETCH(int, trig);
    QFETCH(QString, logged);
    // The log is set up before the record is loaded, because the messages looked for come from the
    // load.
    ReadableLog log;
    RecordValues v;
    v.range = CString(range);
    v.sides = sides;
    v.existence = existence;
    v.rational = rational;
    v.trig = trig;
    auto loaded = LoadedSet<G>(CommonPart() + RecordBytes(v));
    const MTopicRecord& r = loaded->m_settings;
    // "4" is the only sound range among the rows; "0", "6" and the empty text must all turn into
    // the default "3".
    const bool rangeOffered = range == "4";
    QCOMPARE(r.Text(G::XValueRangeField), CString(rangeOffered ? "4" : "3"));
    // A value outside 0 to 2 becomes 0 and a sound one stays: sides 5 gives 0, while sides 1 in
    // the range rows stays 1. Repairing one field must not reset its neighbours.
    QCOMPARE(r.Int(G::LimitSidesField), sides >= 0 && sides <= 2 ? sides : 0);
    QCOMPARE(r.Int(G::LimitExistenceField), existence >= 0 && existence <= 2 ? existence : 0);
    if (!logged.isEmpty())
        QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    // The set still makes whole questions, before and after its dialog has run its rules.
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MQuestion> q(loaded->CreateQuestion());
        QVERIFY(!q->IsInvalid());
    }
    auto* dialog = loaded->TopicOptions();
    dialog->show();
    QCOMPARE(dialog->ComboBox(G::XValueRangeField)->currentText(), rangeOffered ? QString("4") : QString("3"));
    // This is where the "no family" row is settled: its record came with both families at 0, and
    // once the dialog has been shown at least one must be on.
    QVERIFY(dialog->m_settings.Int(G::RationalField) || dialog->m_settings.Int(G::TrigonometricField));
    QVERIFY(dialog->GetSample(3));
    dialog->hide();
}

void TestEssentialOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("existence");
    QTest::addColumn<int>("trig");
    QTest::newRow("easy") << "easy" << 0 << 0 << 0;
    QTest::newRow("medium") << "medium" << 2 << 2 << 1;
    QTest::newRow("hard is medium") << "hard" << 2 << 2 << 1;
}

// Starts from settings that differ from what the preset should give, clicks its button, then
// checks three things: the fields a preset sets, the fields it must leave alone, and the controls
// that show the result.
void TestEssentialOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(int, sides);
    QFETCH(int, existence);
    QFETCH(int, trig);
    G set;
    auto* d = set.TopicOptions();
    // Settings no preset names, and all those it does set otherwise.
    d->m_settings.SetInt(G::QuestionTypeField, 1);
    d->m_settings.SetInt(G::VaryLettersField, 1);
    d->m_settings.SetInt(G::BlankGraphField, 1);
    d->m_settings.SetInt(G::FunctionGraphField, 1);
    d->m_settings.SetText(G::XValueRangeField, "7");
    d->m_settings.SetInt(G::IncludeFractionsField, 1);
    // No preset gives 1 for sides or existence, since the rows expect 0 or 2, so a preset that
    // skipped either field would be caught.
    d->m_settings.SetInt(G::LimitSidesField, 1);
    d->m_settings.SetInt(G::LimitExistenceField, 1);
    d->m_settings.SetInt(G::RationalField, 0);
    // The opposite of what the row expects: easy starts with trigonometric on, medium and hard
    // with it off. As rational is 0 too, medium and hard start from a record with no family at
    // all.
    d->m_settings.SetInt(G::TrigonometricField, trig ? 0 : 1);
    d->m_quantity = 12;
    // Moves the record into the controls, so that the button acts on a dialog showing these
    // values.
    d->UpdateData(false);
    d->findChild<QPushButton*>(button)->click();
    const MTopicRecord& s = d->m_settings;
    QCOMPARE(s.Text(G::XValueRangeField), CString("3"));
    QCOMPARE(s.Int(G::IncludeFractionsField), 0);
    QCOMPARE(s.Int(G::LimitSidesField), sides);
    QCOMPARE(s.Int(G::LimitExistenceField), existence);
    QCOMPARE(s.Int(G::RationalField), 1);
    QCOMPARE(s.Int(G::TrigonometricField), trig);
    // From here to the quantity, the values put in before the click must still be there.
    QCOMPARE(s.Int(G::QuestionTypeField), 1);
    QCOMPARE(s.Int(G::VaryLettersField), 1);
    QCOMPARE(s.Int(G::BlankGraphField), 1);
    QCOMPARE(s.Int(G::FunctionGraphField), 1);
    QCOMPARE(d->m_quantity, 12);
    QVERIFY(d->RadioButton(G::LimitSidesField, sides)->isChecked());
    QVERIFY(d->RadioButton(G::LimitExistenceField, existence)->isChecked());
    // Each preset turns rational on, so the range must be usable again even where trigonometric
    // stood alone before, as in the easy row.
    QVERIFY(d->ComboBox(G::XValueRangeField)->isEnabled());
    QVERIFY(d->GetSample(0));
}

void TestEssentialOptions::lastFamilyStaysChecked()
{
    G set;
    auto* d = set.TopicOptions();
    // A range other than the default, so that a reset to "3" during the click would show at the
    // end.
    d->m_settings.SetText(G::XValueRangeField, "5");
    d->UpdateData(false);
    QCheckBox* rational = d->CheckBox(G::RationalField);
    QVERIFY(rational->isChecked() && !d->CheckBox(G::TrigonometricField)->isChecked());
    // The click unchecks the only checked family, and the dialog must check it again at once, in
    // the control and in the record.
    rational->click();
    QVERIFY(rational->isChecked());
    QCOMPARE(d->m_settings.Int(G::RationalField), 1);
    // The range and fractions must not be left disabled, as they would be with trigonometric
    // alone.
    QVERIFY(d->ComboBox(G::XValueRangeField)->isEnabled());
    QVERIFY(d->CheckBox(G::IncludeFractionsField)->isEnabled());
    QCOMPARE(d->m_settings.Text(G::XValueRangeField), CString("5"));
}

void TestEssentialOptions::trigonometricAloneDisablesRangeAndFractions()
{
    G set;
    auto* d = set.TopicOptions();
    d->m_settings.SetText(G::XValueRangeField, "7");
    d->m_settings.SetInt(G::IncludeFractionsField, 1);
    d->m_quantity = 4;
    d->UpdateData(false);
    // Trigonometric has to be clicked first: while rational is the only family, the dialog refuses
    // to uncheck it, as lastFamilyStaysChecked shows.
    d->CheckBox(G::TrigonometricField)->click();
    d->CheckBox(G::RationalField)->click();
    QComboBox* range = d->ComboBox(G::XValueRangeField);
    QCheckBox* fractions = d->CheckBox(G::IncludeFractionsField);
    QVERIFY(!range->isEnabled() && !fractions->isEnabled());
    // Disabling must not clear anything: the range still reads 7 and fractions stays checked, in
    // the controls and in the record.
    QCOMPARE(range->currentText(), QString("7"));
    QVERIFY(fractions->isChecked());
    QCOMPARE(d->m_settings.Int(G::RationalField), 0);
    QCOMPARE(d->m_settings.Text(G::XValueRangeField), CString("7"));
    QCOMPARE(d->m_settings.Int(G::IncludeFractionsField), 1);
    // The disabled values are what the set stores.
    set.DialogToSettings();
    RecordValues v;
    v.range = "7";
    v.fractions = 1;
    v.rational = 0;
    v.trig = 1;
    QVERIFY(StoredSet(set).endsWith(RecordBytes(v)));
    // Rational again enables both.
    d->CheckBox(G::RationalField)->click();
    QVERIFY(range->isEnabled() && fractions->isEnabled());
}

} // namespace EssentialOptionsTest

using EssentialOptionsTest::TestEssentialOptions;

WS_TEST_MAIN(TestEssentialOptions)
#include "tst_EssentialOptions.moc"
