// The options of limits by direct evaluation: the form's controls by object name, defaults, presets,
// the enable rules, and the stored record (field order, schema 1, a future schema, damaged values, the
// dialog shown from a loaded record, the format change and the directions).
#include "TestMain.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MLimitsBasicGenerator.h"
#include "MLimitsBasicOptions.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MExpQuestion.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

using BasicSet = MLimitsBasicGenerator;

namespace {

// The topic's stored record in plain fields, declared in the order they are written. The initial
// values are those of a default set: range "3" and linear functions only. A test changes the few
// fields it cares about, turns the record into bytes with BasicRecordBytes, and either compares
// them with the end of a stored set or loads them behind BasicCommonPart.
struct BasicRecord
{
    int32_t schema = 2;
    int32_t questionType = 0, varyLetters = 0;
    CString range = "3";
    int32_t fractions = 0, blank = 0, linear = 1, polynomial = 0, radical = 0, rational = 0, trig = 0, function = 0;
};

// The topic's record as the file holds it, after the common set fields.
QByteArray BasicRecordBytes(const BasicRecord& v)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(v.schema);
        ar.WriteInt32(v.questionType);
        ar.WriteInt32(v.varyLetters);
        ar.WriteString(v.range);
        // The order of this list is the order in the file. Swapping two entries would make the
        // expected bytes disagree with the stored set.
        for (int32_t x : {v.fractions, v.blank, v.linear, v.polynomial, v.radical, v.rational, v.trig})
            ar.WriteInt32(x);
        // The function graph field came with schema 2 and stands last, so a record with schema 1
        // simply ends after the trigonometric field.
        if (v.schema >= 2)
            ar.WriteInt32(v.function);
    });
}

// The common set fields of a default set: its stored bytes without the topic's record.
QByteArray BasicCommonPart()
{
    // The default record's bytes mark what is to be taken off the end of a default set. This works
    // only while BasicRecord's initial values equal the set's real defaults, which
    // defaultRecordStoresAgainToTheSameBytes checks.
    return TopicOptionsChecks::CommonPartOf<BasicSet>(BasicRecordBytes(BasicRecord()));
}

} // namespace

// Checks the option dialog and the stored record against each other. The dialog's m_settings and
// the set's m_settings are separate records: clicks change the dialog's, and DialogToSettings
// carries them over to the set before it is stored.
class TestLimitsBasicOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void formHasItsControls_data();
    void formHasItsControls();
    void defaults();
    void presets_data();
    void presets();
    void lastFunctionKindChecksQuadraticAgain();
    void onlyTrigonometricGreysOutRangeAndFractions();

    void defaultRecordStoresAgainToTheSameBytes();
    void functionGraphIsStoredAfterTrigonometric();
    void damagedRecordIsRepaired_data();
    void damagedRecordIsRepaired();
};

void TestLimitsBasicOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(11);
}

void TestLimitsBasicOptions::formHasItsControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][2] = {
        {"groupBox_Options", "Options"},
        {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
        {"IDC_COMBO_X_VALUE_RANGE", ""},
        {"IDC_CHECK_GRAPH", "Provide a blank graph"},
        {"IDC_CHECK_FUNCTION", "Provide a graph of the function"},
        {"groupBox_Complexity", "Complexity"},
        {"IDC_CHECK_LINEAR", "Linear"},
        {"IDC_CHECK_POLYNOMIAL", "Quadratic or Cubic"},
        {"IDC_CHECK_COMPOSITE", "Radical"},
        {"IDC_CHECK_QUOTIENT_DIRECT", "Rational"},
        {"IDC_CHECK_TRIG", "Trigonometric"},
        {"IDC_CHECK_FRACTIONAL", "Include limits at fractions"},
        {"freeResponse", "Free response"},
        {"multipleChoice", "Multiple choice"},
        {"easy", "Easy"},
        {"preview", ""},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

void TestLimitsBasicOptions::formHasItsControls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    MLimitsBasicOptions dialog;
    TopicOptionsChecks::CheckFormControl(dialog, name, text, "MLimitsBasicOptions", "Limits - By Direct Evaluation");
    // A failed check in the helper returns from the helper only. Stopping here keeps the lookups
    // below from using a group box that was not found.
    if (QTest::currentTestFailed())
        return;
    // The kinds sit in the Complexity group, under their label.
    QVERIFY(dialog.findChild<QGroupBox*>("groupBox_Complexity")->findChild<QCheckBox*>("IDC_CHECK_TRIG"));
    // Any label in the group with this text will do, since the label is found by its text and not
    // by an object name.
    bool labelled = false;
    for (QLabel* label : dialog.findChild<QGroupBox*>("groupBox_Complexity")->findChildren<QLabel*>())
        labelled |= label->text() == "Functions:";
    QVERIFY(labelled);
}

void TestLimitsBasicOptions::defaults()
{
    BasicSet set;
    auto* d = set.TopicOptions();
    QComboBox* range = d->ComboBox(BasicSet::XValueRangeField);
    QStringList items;
    for (int i = 0; i < range->count(); ++i)
        items << range->itemText(i);
    // The comparison covers order as well as content, and the list goes from 5 straight to 7. A
    // range outside it counts as damaged when a record is loaded.
    QCOMPARE(items, QStringList({"2", "3", "4", "5", "7"}));
    QCOMPARE(range->currentText(), QString("3"));
    const MTopicRecord& s = set.m_settings;
    QCOMPARE(s.Int(BasicSet::QuestionTypeField), 0);
    QCOMPARE(s.Int(BasicSet::VaryLettersField), 0);
    QCOMPARE(s.Text(BasicSet::XValueRangeField), CString("3"));
    QCOMPARE(s.Int(BasicSet::IncludeFractionsField), 0);
    QCOMPARE(s.Int(BasicSet::BlankGraphField), 0);
    QCOMPARE(s.Int(BasicSet::FunctionGraphField), 0);
    QCOMPARE(s.Int(BasicSet::LinearField), 1);
    QCOMPARE(s.Int(BasicSet::QuadraticOrCubicField), 0);
    QCOMPARE(s.Int(BasicSet::RadicalField), 0);
    QCOMPARE(s.Int(BasicSet::RationalField), 0);
    QCOMPARE(s.Int(BasicSet::TrigonometricField), 0);
    // The dialog must open on the same values as the set, so that accepting it untouched changes
    // nothing.
    QVERIFY(d->m_settings == s);
}

void TestLimitsBasicOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("linear");
    QTest::addColumn<int>("polynomial");
    QTest::addColumn<int>("radical");
    QTest::addColumn<int>("rational");
    QTest::addColumn<int>("trig");
    QTest::newRow("easy") << "easy" << 1 << 0 << 0 << 0 << 0;
    QTest::newRow("medium") << "medium" << 0 << 1 << 1 << 0 << 0;
    QTest::newRow("hard") << "hard" << 0 << 0 << 0 << 1 << 1;
}

void TestLimitsBasicOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(int, linear);
    QFETCH(int, polynomial);
    QFETCH(int, radical);
    QFETCH(int, rational);
    QFETCH(int, trig);
    BasicSet set;
    auto* d = set.TopicOptions();
    // Settings no preset names, and some it does.
    MTopicRecord& s = d->m_settings;
    // These four and the quantity of 12 must survive the preset. The range and the fractions below
    // must not: they go back to "3" and 0.
    s.SetInt(BasicSet::QuestionTypeField, 1);
    s.SetInt(BasicSet::VaryLettersField, 1);
    s.SetInt(BasicSet::BlankGraphField, 1);
    s.SetInt(BasicSet::FunctionGraphField, 1);
    s.SetText(BasicSet::XValueRangeField, "7");
    s.SetInt(BasicSet::IncludeFractionsField, 1);
    // Linear and trigonometric start at the opposite of what the preset should give, so a preset
    // that leaves them alone fails. For Hard, linear starts at 1 and must become 0, and
    // trigonometric starts at 0 and must become 1.
    s.SetInt(BasicSet::LinearField, 1 - linear);
    s.SetInt(BasicSet::TrigonometricField, 1 - trig);
    d->m_quantity = 12;
    // Carries the record into the controls before the click. Otherwise the button would act on
    // boxes that still show the defaults.
    d->UpdateData(false);
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(BasicSet::LinearField), linear);
    QCOMPARE(s.Int(BasicSet::QuadraticOrCubicField), polynomial);
    QCOMPARE(s.Int(BasicSet::RadicalField), radical);
    QCOMPARE(s.Int(BasicSet::RationalField), rational);
    QCOMPARE(s.Int(BasicSet::TrigonometricField), trig);
    QCOMPARE(s.Text(BasicSet::XValueRangeField), CString("3"));
    QCOMPARE(s.Int(BasicSet::IncludeFractionsField), 0);
    QCOMPARE(s.Int(BasicSet::QuestionTypeField), 1);
    QCOMPARE(s.Int(BasicSet::VaryLettersField), 1);
    // A checked blank graph stays checked, with its function graph.
    QCOMPARE(s.Int(BasicSet::BlankGraphField), 1);
    QCOMPARE(s.Int(BasicSet::FunctionGraphField), 1);
    QCOMPARE(d->m_quantity, 12);
    // The record alone is not enough: the visible controls must follow the preset too.
    QCOMPARE(d->CheckBox(BasicSet::TrigonometricField)->isChecked(), trig == 1);
    QCOMPARE(d->ComboBox(BasicSet::XValueRangeField)->currentText(), QString("3"));
    // The Hard preset has more than trigonometric functions: the range stays in use.
    QVERIFY(d->ComboBox(BasicSet::XValueRangeField)->isEnabled());
    QVERIFY(d->GetSample(0));
}

void TestLimitsBasicOptions::lastFunctionKindChecksQuadraticAgain()
{
    // Each pass leaves one kind checked and then clicks it off. The last pass does this to
    // Quadratic or Cubic itself, which must come straight back on.
    for (int field : {int(BasicSet::LinearField), int(BasicSet::TrigonometricField), int(BasicSet::QuadraticOrCubicField)}) {
        BasicSet set;
        auto* d = set.TopicOptions();
        // Linear is cleared before the field is set, because the first pass sets Linear itself. In
        // the other order that pass would start with no kind at all.
        d->m_settings.SetInt(BasicSet::LinearField, 0);
        d->m_settings.SetInt(field, 1);
        d->UpdateData(false);
        d->CheckBox(field)->click();
        QVERIFY(d->CheckBox(BasicSet::QuadraticOrCubicField)->isChecked());
        QCOMPARE(d->m_settings.Int(BasicSet::QuadraticOrCubicField), 1);
        // A sum of 0 shows that the other four kinds are off, so Quadratic or Cubic is the only
        // one left.
        QCOMPARE(d->m_settings.Int(BasicSet::LinearField) + d->m_settings.Int(BasicSet::RadicalField) +
                     d->m_settings.Int(BasicSet::RationalField) + d->m_settings.Int(BasicSet::TrigonometricField),
                 0);
    }
}

void TestLimitsBasicOptions::onlyTrigonometricGreysOutRangeAndFractions()
{
    BasicSet set;
    auto* d = set.TopicOptions();
    // Values other than the defaults "3" and 0, so that a reset on greying out would show.
    d->m_settings.SetText(BasicSet::XValueRangeField, "5");
    d->m_settings.SetInt(BasicSet::IncludeFractionsField, 1);
    d->m_settings.SetInt(BasicSet::TrigonometricField, 1);
    d->UpdateData(false);
    QComboBox* range = d->ComboBox(BasicSet::XValueRangeField);
    QCheckBox* fractions = d->CheckBox(BasicSet::IncludeFractionsField);
    // Linear is on by default, so this click turns it off and leaves trigonometric as the only
    // kind. That is the state in which range and fractions are greyed out.
    d->CheckBox(BasicSet::LinearField)->click();
    QVERIFY(!range->isEnabled() && !fractions->isEnabled());
    QCOMPARE(range->currentText(), QString("5"));
    QVERIFY(fractions->isChecked());
    QCOMPARE(d->m_settings.Text(BasicSet::XValueRangeField), CString("5"));
    QCOMPARE(d->m_settings.Int(BasicSet::IncludeFractionsField), 1);
    // The greyed values are still what the set stores.
    set.DialogToSettings();
    BasicRecord v;
    v.range = "5";
    v.fractions = 1;
    v.linear = 0;
    v.trig = 1;
    // The topic's record is the last part of a stored set, so comparing the end checks it without
    // spelling out the common fields before it.
    QVERIFY(StoredSet(set).endsWith(BasicRecordBytes(v)));
    auto loaded = LoadedSet<BasicSet>(StoredSet(set));
    QCOMPARE(loaded->m_settings.Text(BasicSet::XValueRangeField), CString("5"));
    QCOMPARE(loaded->m_settings.Int(BasicSet::IncludeFractionsField), 1);
    // Any other kind brings them back.
    d->CheckBox(BasicSet::RadicalField)->click();
    QVERIFY(range->isEnabled() && fractions->isEnabled());
    // The second click leaves trigonometric alone again, so the rule must work each time the kinds
    // change and not just once.
    d->CheckBox(BasicSet::RadicalField)->click();
    QVERIFY(!range->isEnabled());
}

void TestLimitsBasicOptions::defaultRecordStoresAgainToTheSameBytes()
{
    BasicSet set;
    const QByteArray first = StoredSet(set);
    QVERIFY(first.endsWith(BasicRecordBytes(BasicRecord())));
    auto loaded = LoadedSet<BasicSet>(first);
    // Storing the loaded set must give the same bytes as before, common fields included, so
    // nothing is lost or changed by a load.
    QCOMPARE(StoredSet(*loaded), first);
}

void TestLimitsBasicOptions::functionGraphIsStoredAfterTrigonometric()
{
    BasicSet set;
    // The set's own record is changed here without going through the dialog, so no
    // DialogToSettings call is needed. Linear keeps its default of 1 on both sides.
    MTopicRecord& s = set.m_settings;
    s.SetInt(BasicSet::QuestionTypeField, 1);
    s.SetText(BasicSet::XValueRangeField, "7");
    s.SetInt(BasicSet::BlankGraphField, 1);
    s.SetInt(BasicSet::FunctionGraphField, 1);
    s.SetInt(BasicSet::RadicalField, 1);
    s.SetInt(BasicSet::TrigonometricField, 1);
    BasicRecord v;
    v.questionType = 1;
    v.range = "7";
    v.blank = 1;
    v.function = 1;
    v.radical = 1;
    v.trig = 1;
    QVERIFY(StoredSet(set).endsWith(BasicRecordBytes(v)));
}

void TestLimitsBasicOptions::damagedRecordIsRepaired_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QString>("logged");
    // The last column is text the log must contain: the field's name with the rejected value,
    // quoted when it is a text. The ranges fail in different ways: a number not offered, a word,
    // and nothing at all.
    QTest::newRow("range 0") << "0" << 1 << 1 << "xValueRange \"0\"";
    QTest::newRow("range abc") << "abc" << 1 << 1 << "xValueRange \"abc\"";
    QTest::newRow("range empty") << "" << 1 << 1 << "xValueRange \"\"";
    // The range "4" is valid but not the default, so this row also shows that repairing one field
    // leaves a good one as it was.
    QTest::newRow("type 7") << "4" << 7 << 1 << "questionType 7";
    // No kind on: the questions are constants until the dialog's rules check one again.
    QTest::newRow("no kind") << "abc" << 0 << 0 << "xValueRange \"abc\"";
}

void TestLimitsBasicOptions::damagedRecordIsRepaired()
{
    QFETCH(QString, range);
    QFETCH(int, type);
    QFETCH(int, kinds);
    QFETCH(QString, logged);
    // Set up before the load, since the message is written while the record is being read.
    ReadableLog log;
    BasicRecord v;
    v.range = CString(range);
    v.questionType = type;
    // The other kinds are 0 in BasicRecord, so kinds 0 leaves the record with no function kind at
    // all.
    v.linear = kinds;
    auto loaded = LoadedSet<BasicSet>(BasicCommonPart() + BasicRecordBytes(v));
    const MTopicRecord& r = loaded->m_settings;
    // Of the ranges in the rows, only "4" is among the items the combo box offers. The others must
    // fall back to "3".
    const bool rangeOffered = range == "4";
    QCOMPARE(r.Text(BasicSet::XValueRangeField), CString(rangeOffered ? "4" : "3"));
    // A type outside 0 to 1 becomes 0, so 7 turns into free response while the 1 of the range rows
    // is kept.
    QCOMPARE(r.Int(BasicSet::QuestionTypeField), type >= 0 && type <= 1 ? type : 0);
    QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    // The set still makes questions from it, and its dialog opens on the repaired values.
    QCOMPARE(loaded->GenerateQuestions(5, false, true), 5);
    auto* dialog = dynamic_cast<MLimitsBasicOptions*>(loaded->GetOptionDialog());
    QVERIFY(dialog);
    dialog->show();
    QCOMPARE(dialog->ComboBox(BasicSet::XValueRangeField)->currentText(), rangeOffered ? QString("4") : QString("3"));
    // In the "no kind" row the dialog itself checks Quadratic or Cubic when it opens, by the same
    // rule as when the last kind is clicked off. With linear on, the box stays clear.
    QCOMPARE(dialog->CheckBox(BasicSet::QuadraticOrCubicField)->isChecked(), kinds == 0);
    QVERIFY(dialog->GetSample(3));
    dialog->hide();
}

WS_TEST_MAIN(TestLimitsBasicOptions)
#include "tst_LimitsBasicOptions.moc"
