// The option dialog and record of continuity: its controls, range items, record layout and versions,
// presets, the pairs of kind names that exclude each other, and the enable rules.
#include "TestMain.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MContinuityGenerator.h"
#include "MContinuityOptions.h"
#include "TopicClasses.h"

#include "ClassRegistry.h"
#include "DeepCopy.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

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
#include <memory>

using CG = MContinuityGenerator;

namespace {

// The record in its stored order: questionType, varyLetters, the range, then the int fields.
struct ContinuityRecord
{
    // The starting values equal the record of a fresh set, which recordLayoutAndRoundTrip compares
    // byte for byte. A changed default in the generator therefore needs the same change here.
    int32_t schema = 2;
    int32_t questionType = 0, varyLetters = 0;
    CString range = "3";
    int32_t fractions = 0, blank = 0, problemMode = 0, oscillating = 0, removable = 1, jump = 1, essential = 1,
            step = 0, infinite = 0, point = 0, lookalikes = 0, clearly = 1, function = 0;
};

// Writes the record by hand instead of asking the generator, so the expected bytes do not come
// from the code under test. The order of the writes is the file layout and must not be rearranged.
QByteArray ContinuityRecordBytes(const ContinuityRecord& v)
{
    return Store([&](CArchive& ar) {
        // The schema number comes first, ahead of the fields whose number it decides.
        ar.WriteInt32(v.schema);
        ar.WriteInt32(v.questionType);
        ar.WriteInt32(v.varyLetters);
        // The range is the one field stored as text; it sits between the int fields, so the loop
        // below can only start after it.
        ar.WriteString(v.range);
        for (int32_t x : {v.fractions, v.blank, v.problemMode, v.oscillating, v.removable, v.jump, v.essential, v.step,
                          v.infinite, v.point, v.lookalikes, v.clearly})
            ar.WriteInt32(x);
        // Only a record of schema 2 or higher carries this last field; one with schema 1 ends
        // after clearly.
        if (v.schema >= 2)
            ar.WriteInt32(v.function);
    });
}

// Hands over the default record, whose bytes end a fresh set, to get the part that comes before
// it. Putting an altered record behind that part gives a whole set that can be loaded.
QByteArray ContinuityCommonPart()
{
    return TopicOptionsChecks::CommonPartOf<CG>(ContinuityRecordBytes(ContinuityRecord()));
}

// The checked state of the seven kind boxes, in the order of the record.
QString ContinuityKindBoxes(MContinuityOptions* d)
{
    // Reads the boxes and not the settings, so a test can compare the two separately. The defaults
    // give 0111000: removable, jump and essential checked, the other four not.
    QString s;
    for (int f : {CG::OscillatingField, CG::RemovableField, CG::JumpField, CG::EssentialField, CG::StepField,
                  CG::InfiniteField, CG::PointField})
        s += d->CheckBox(f)->isChecked() ? '1' : '0';
    return s;
}

} // namespace

// Tests the dialog mostly through a generator: a test takes the dialog from TopicOptions, changes
// its record or clicks its controls, and compares the two. The private slots are what Qt Test
// runs, and a slot ending in _data fills the table for the slot of the same name without that
// ending.
class TestContinuityOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void formHasItsControls_data();
    void formHasItsControls();
    void sizeRangeLabelItemsAndDefaults();
    void recordLayoutAndRoundTrip();
    void storedValuesNoControlOffersAreRepaired_data();
    void storedValuesNoControlOffersAreRepaired();
    void presets_data();
    void presets();
    void pairsExcludeEachOther_data();
    void pairsExcludeEachOther();
    void oscillatingTouchesNoPair();
    void lastKindUncheckedChecksJump();
};

// Qt Test calls this before each test and again before each row of a table, so no row depends on
// the one before it.
void TestContinuityOptions::init()
{
    MPreferences::Current()->SetDefaults();
    // The fixed seed makes draws from std::rand repeat from run to run, so a failure can be
    // reproduced.
    std::srand(17);
}

// Pairs the object name of each control with the text expected on it. The combo box and the
// preview have an empty text.
void TestContinuityOptions::formHasItsControls_data()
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
        {"IDC_RADIO_INTERVALS", "Find intervals where function is continuous"},
        {"IDC_RADIO_CLASSIFY", "Determine continuity, find and classify discontinuities if any"},
        {"IDC_CHECK_ESSENTIAL", "Essential (includes basic trig)"},
        {"IDC_CHECK_JUMP", "Jump"},
        {"IDC_CHECK_REMOVABLE", "Removable"},
        {"IDC_CHECK_OSCILLATING", "Oscillating (only sin(1/x) or cos(1/x))"},
        {"IDC_CHECK_INFINITE", "Infinite"},
        {"IDC_CHECK_STEP", "Step"},
        {"IDC_CHECK_POINT", "Point"},
        {"IDC_CHECK_CLEARLY_CONTINUOUS", "Clearly continuous polynomial functions"},
        {"IDC_CHECK_CONTINUOUS",
         "Continuous functions with forms similar to those \ncontaining selected discontinuities"},
        {"IDC_CHECK_FRACTIONAL", "Include discontinuities at fractions"},
        {"easy", "Easy"},
        {"preview", ""},
    };
    // The object name also serves as the row's tag, so a failure names the control at fault.
    for (const auto& row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

// Builds a dialog of its own for each row, without a generator behind it.
void TestContinuityOptions::formHasItsControls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    MContinuityOptions dialog;
    TopicOptionsChecks::CheckFormControl(dialog, name, text, "MContinuityOptions", "Continuity - Determining and Classifying");
}

void TestContinuityOptions::sizeRangeLabelItemsAndDefaults()
{
    // The dialog belongs to the set, so the set must outlive every use of d below.
    CG set;
    auto* d = dynamic_cast<MContinuityOptions*>(set.TopicOptions());
    QVERIFY(d->width() >= 1016 && d->height() >= 748);
    QStringList labels;
    for (QLabel* label : d->findChildren<QLabel*>())
        labels << label->text();
    QVERIFY(labels.contains("Solution range:"));
    // The range label must carry this topic's wording and not the one that speaks of limits.
    QVERIFY(!labels.contains("Limit (x-value) range:"));
    for (const char* text : {"Problem:", "Discontinuities:", "Alternate nomenclature:", "Also include:"})
        QVERIFY2(labels.contains(text), text);
    QComboBox* range = d->ComboBox(CG::XValueRangeField);
    QStringList items;
    for (int i = 0; i < range->count(); ++i)
        items << range->itemText(i);
    // Comparing the whole list fixes the order as well as the items, and shows that 6 is not
    // offered.
    QCOMPARE(items, QStringList({"3", "4", "5", "7"}));
    QCOMPARE(range->currentText(), QString("3"));
    // The index given to RadioButton is the stored value it stands for: 0 is the intervals button
    // and 1 the classify button, both reached through one field.
    QCOMPARE(d->RadioButton(CG::ProblemModeField, 0)->group()->objectName(), QString("buttonGroup13"));
    QCOMPARE(d->RadioButton(CG::ProblemModeField, 1)->objectName(), QString("IDC_RADIO_CLASSIFY"));
    QVERIFY(d->RadioButton(CG::ProblemModeField, 0)->isChecked());
    const MTopicRecord& s = set.m_settings;
    // Indexed by field number: fields 8, 9, 10 and 15 start at 1. The entry in the range's place
    // only keeps the others aligned and is never compared.
    const int32_t defaults[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1};
    for (int f = 0; f < 16; ++f) {
        // The range holds text, so it is left out here and compared through Text below.
        if (f != CG::XValueRangeField)
            QCOMPARE(s.Int(f), defaults[f]);
    }
    QCOMPARE(s.Text(CG::XValueRangeField), CString("3"));
    // The set and its dialog must start with equal records, or opening the dialog would show
    // something other than the set holds.
    QVERIFY(d->m_settings == s);
}

// Checks the layout against bytes written by hand, then that loading, storing again and cloning
// lose nothing.
void TestContinuityOptions::recordLayoutAndRoundTrip()
{
    CG set;
    const QByteArray plain = StoredSet(set);
    // Only the end is compared, because the stored set begins with the part that comes before this
    // record.
    QVERIFY(plain.endsWith(ContinuityRecordBytes(ContinuityRecord())));
    // Every field its own value, so a field out of order shows.
    MTopicRecord& s = set.m_settings;
    s.SetInt(CG::QuestionTypeField, 1);
    s.SetInt(CG::VaryLettersField, 1);
    s.SetText(CG::XValueRangeField, "5");
    s.SetInt(CG::IncludeFractionsField, 1);
    s.SetInt(CG::BlankGraphField, 1);
    s.SetInt(CG::FunctionGraphField, 1);
    s.SetInt(CG::ProblemModeField, 1);
    s.SetInt(CG::OscillatingField, 1);
    // Jump and step are the two fields left at their defaults. With removable and essential off
    // while point and infinite are on, each excluding pair still has just one member set.
    s.SetInt(CG::RemovableField, 0);
    s.SetInt(CG::EssentialField, 0);
    s.SetInt(CG::PointField, 1);
    s.SetInt(CG::InfiniteField, 1);
    s.SetInt(CG::ContinuousLookalikesField, 1);
    s.SetInt(CG::ClearlyContinuousField, 0);
    // The same values once more in the hand-written form. A field stored in the wrong place makes
    // the ends differ.
    ContinuityRecord v;
    v.questionType = v.varyLetters = v.fractions = v.blank = v.function = v.problemMode = v.oscillating = 1;
    v.range = "5";
    v.removable = v.essential = v.clearly = 0;
    v.point = v.infinite = v.lookalikes = 1;
    const QByteArray bytes = StoredSet(set);
    QVERIFY(bytes.endsWith(ContinuityRecordBytes(v)));
    auto loaded = LoadedSet<CG>(bytes);
    QVERIFY(loaded->m_settings == set.m_settings);
    // The dialog of the loaded set must show the loaded values, not the defaults.
    QVERIFY(loaded->TopicOptions()->m_settings == set.m_settings);
    // Storing what was loaded must give the same bytes again, which also covers the part before
    // the record.
    QCOMPARE(StoredSet(*loaded), bytes);
    // The clone is held by a smart pointer to its base class, which deletes it at the end of the
    // test; copy only points into it.
    std::unique_ptr<CObject> clone(CloneViaArchive(loaded.get()));
    auto* copy = dynamic_cast<CG*>(clone.get());
    // Stops here when the clone is of another class, as the next line dereferences the pointer.
    QVERIFY(copy);
    QCOMPARE(StoredSet(*copy), bytes);
}

// Each row gives a stored range, the range expected after loading, and a stored problem mode.
void TestContinuityOptions::storedValuesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<int>("problemMode");
    QTest::newRow("2") << "2" << "3" << 1;
    QTest::newRow("7") << "7" << "7" << 1;
    // 6 lies between offered values but is not offered itself, so it becomes 3 and not a neighbour
    // such as 5 or 7.
    QTest::newRow("6") << "6" << "3" << 1;
    QTest::newRow("empty") << "" << "3" << 0;
    QTest::newRow("abc") << "abc" << "3" << 1;
    // This row and the next keep a valid range, so only the problem mode needs repair.
    QTest::newRow("problem 2") << "4" << "4" << 2;
    QTest::newRow("problem -1") << "5" << "5" << -1;
}

// Loads a record with values no control can show and checks that the set and its dialog agree on
// the repaired ones.
void TestContinuityOptions::storedValuesNoControlOffersAreRepaired()
{
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    QFETCH(int, problemMode);
    ReadableLog log;
    ContinuityRecord v;
    v.range = CString(stored);
    v.problemMode = problemMode;
    // The default common part goes in front of the altered record, so the range and the problem
    // mode are the only things out of the ordinary.
    auto set = LoadedSet<CG>(ContinuityCommonPart() + ContinuityRecordBytes(v));
    QCOMPARE(set->m_settings.Text(CG::XValueRangeField), CString(loaded));
    // Only 1 survives as 1; stored values of 2 and -1 both come back as 0.
    QCOMPARE(set->m_settings.Int(CG::ProblemModeField), problemMode == 1 ? 1 : 0);
    auto* d = dynamic_cast<MContinuityOptions*>(set->TopicOptions());
    d->show();
    QCOMPARE(d->ComboBox(CG::XValueRangeField)->currentText(), loaded);
    // The repaired values must be good enough to draw a sample question from.
    QVERIFY(d->GetSample(3));
    d->hide();
}

// The columns hold the values in which the presets differ; what they have in common is written out
// in the test.
void TestContinuityOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("oscillating");
    QTest::addColumn<int>("lookalikes");
    QTest::addColumn<int>("clearly");
    QTest::newRow("easy") << "easy" << 0 << 0 << 0 << 1;
    QTest::newRow("medium") << "medium" << 1 << 0 << 0 << 1;
    QTest::newRow("hard") << "hard" << 1 << 1 << 1 << 0;
}

// Moves the settings away from what a preset gives, clicks its button and checks what changed and
// what stayed.
void TestContinuityOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(int, mode);
    QFETCH(int, oscillating);
    QFETCH(int, lookalikes);
    QFETCH(int, clearly);
    CG set;
    auto* d = dynamic_cast<MContinuityOptions*>(set.TopicOptions());
    // A reference to the dialog's own record, so the values read after the click are those the
    // click left there.
    MTopicRecord& s = d->m_settings;
    // What the presets leave alone, and alternate names a preset turns off.
    s.SetInt(CG::QuestionTypeField, 1);
    s.SetInt(CG::VaryLettersField, 1);
    s.SetInt(CG::BlankGraphField, 1);
    s.SetInt(CG::FunctionGraphField, 1);
    s.SetText(CG::XValueRangeField, "7");
    s.SetInt(CG::IncludeFractionsField, 1);
    s.SetInt(CG::JumpField, 0);
    s.SetInt(CG::StepField, 1);
    s.SetInt(CG::PointField, 1);
    s.SetInt(CG::RemovableField, 0);
    // Starts from the opposite mode, so the preset has to write it: for easy, whose mode is 0, the
    // record begins with 1.
    s.SetInt(CG::ProblemModeField, 1 - mode);
    // Brings the prepared record into the controls. Otherwise the boxes would still show the
    // defaults when the button is clicked.
    d->UpdateData(false);
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(CG::ProblemModeField), mode);
    QCOMPARE(s.Text(CG::XValueRangeField), CString("3"));
    QCOMPARE(s.Int(CG::IncludeFractionsField), 0);
    QCOMPARE(s.Int(CG::OscillatingField), oscillating);
    QCOMPARE(s.Int(CG::ContinuousLookalikesField), lookalikes);
    QCOMPARE(s.Int(CG::ClearlyContinuousField), clearly);
    // Each preset turns removable, jump and essential back on and step and point off, giving
    // 0111000. Hard adds oscillating in front, giving 1111000.
    QCOMPARE(ContinuityKindBoxes(d), QString(oscillating ? "1111000" : "0111000"));
    // These four were set to 1 above, and a preset must not touch them.
    QCOMPARE(s.Int(CG::QuestionTypeField), 1);
    QCOMPARE(s.Int(CG::VaryLettersField), 1);
    QCOMPARE(s.Int(CG::BlankGraphField), 1);
    QCOMPARE(s.Int(CG::FunctionGraphField), 1);
    QVERIFY(d->RadioButton(CG::ProblemModeField, mode)->isChecked());
    QVERIFY(d->GetSample(0));
}

void TestContinuityOptions::pairsExcludeEachOther_data()
{
    // Clicks on the boxes by field, and the seven kind boxes afterwards (oscillating, removable, jump,
    // essential, step, infinite, point), starting from the defaults 0111000.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("boxes");
    // Step, the fifth digit, goes on and jump, the third, goes off, so 0111000 becomes 0101100.
    QTest::newRow("step unchecks jump") << QList<int>{CG::StepField} << "0101100";
    QTest::newRow("jump again unchecks step") << QList<int>{CG::StepField, CG::JumpField} << "0111000";
    QTest::newRow("infinite unchecks essential") << QList<int>{CG::InfiniteField} << "0110010";
    QTest::newRow("point unchecks removable") << QList<int>{CG::PointField} << "0011001";
    QTest::newRow("all three alternates") << QList<int>{CG::PointField, CG::InfiniteField, CG::StepField}
                                          << "0000111";
    // After three clicks the boxes read 0000111. Essential then replaces infinite, giving 0001101,
    // and removable replaces point, giving 0101100.
    QTest::newRow("alternates then kinds") << QList<int>{CG::PointField, CG::InfiniteField, CG::StepField,
                                                         CG::EssentialField, CG::RemovableField}
                                           << "0101100";
    QTest::newRow("unchecking jump leaves others") << QList<int>{CG::JumpField} << "0101000";
    // The clicks give 0101100, 0100100 and 0000100. The last one would leave no kind at all, so
    // jump comes on by itself.
    QTest::newRow("only step, unchecked") << QList<int>{CG::StepField, CG::EssentialField, CG::RemovableField,
                                                        CG::StepField}
                                          << "0010000";
    QTest::newRow("only point, unchecked") << QList<int>{CG::PointField, CG::JumpField, CG::EssentialField,
                                                         CG::PointField}
                                           << "0010000";
}

// Replays the clicks of a row on a fresh dialog and compares both boxes and fields with the
// expected digits.
void TestContinuityOptions::pairsExcludeEachOther()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, boxes);
    CG set;
    auto* d = dynamic_cast<MContinuityOptions*>(set.TopicOptions());
    d->UpdateData(false);
    for (int field : clicks) {
        // A click toggles the box, so the same field listed twice in a row first checks and then
        // unchecks it.
        d->CheckBox(field)->click();
        // Tested after each click and not only at the end, so a pair checked together in between
        // is also found.
        for (auto pair : {std::make_pair(CG::JumpField, CG::StepField), std::make_pair(CG::EssentialField, CG::InfiniteField),
                          std::make_pair(CG::RemovableField, CG::PointField)})
            QVERIFY(!(d->CheckBox(pair.first)->isChecked() && d->CheckBox(pair.second)->isChecked()));
    }
    QCOMPARE(ContinuityKindBoxes(d), boxes);
    // The fields follow the boxes.
    QString fields;
    // No UpdateData call stands between the clicks and this loop, so the clicks themselves must
    // have stored the values.
    for (int f : {CG::OscillatingField, CG::RemovableField, CG::JumpField, CG::EssentialField, CG::StepField,
                  CG::InfiniteField, CG::PointField})
        fields += d->m_settings.Int(f) ? '1' : '0';
    QCOMPARE(fields, boxes);
}

// Starts from a state that clicks cannot reach, to show that only a click on a pair box settles a
// pair.
void TestContinuityOptions::oscillatingTouchesNoPair()
{
    CG set;
    auto* d = dynamic_cast<MContinuityOptions*>(set.TopicOptions());
    // Written straight into the record, where no rule applies: jump and removable are still on
    // from the defaults.
    d->m_settings.SetInt(CG::StepField, 1);
    d->m_settings.SetInt(CG::PointField, 1);
    d->UpdateData(false);
    // A record that has both members of two pairs: a click on oscillating leaves them as they are.
    QCOMPARE(ContinuityKindBoxes(d), QString("0111101"));
    d->CheckBox(CG::OscillatingField)->click();
    QCOMPARE(ContinuityKindBoxes(d), QString("1111101"));
    QCOMPARE(d->m_settings.Int(CG::OscillatingField), 1);
    // The second click unchecks oscillating; the other kinds still checked mean jump is not
    // brought back by this.
    d->CheckBox(CG::OscillatingField)->click();
    QCOMPARE(ContinuityKindBoxes(d), QString("0111101"));
}

void TestContinuityOptions::lastKindUncheckedChecksJump()
{
    CG set;
    auto* d = dynamic_cast<MContinuityOptions*>(set.TopicOptions());
    d->UpdateData(false);
    // The first two clicks leave 0010000. The third unchecks jump, the last kind, and it is
    // checked again at once.
    for (int f : {CG::EssentialField, CG::RemovableField, CG::JumpField})
        d->CheckBox(f)->click();
    QCOMPARE(ContinuityKindBoxes(d), QString("0010000"));
    QCOMPARE(d->m_settings.Int(CG::JumpField), 1);
    // The last one being oscillating (not a pair box) also brings Jump back.
    d->CheckBox(CG::OscillatingField)->click();
    // Oscillating alone counts as a selected kind, so jump can now be unchecked and stays off.
    d->CheckBox(CG::JumpField)->click();
    QCOMPARE(ContinuityKindBoxes(d), QString("1000000"));
    d->CheckBox(CG::OscillatingField)->click();
    QCOMPARE(ContinuityKindBoxes(d), QString("0010000"));
    QCOMPARE(d->m_settings.Int(CG::JumpField), 1);
}

// The moc file included below holds the meta-object code for the class above, which Qt needs
// because the class is declared in a source file.
WS_TEST_MAIN(TestContinuityOptions)
#include "tst_ContinuityOptions.moc"
