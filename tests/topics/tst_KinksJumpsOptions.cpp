// The option dialog of limits at jumps and kinks: its controls by object name, the presets, the enable
// rules and the graph rule.
#include "TestMain.h"
#include "TopicOptionsChecks.h"

#include "MLimitsAtKinksJumpsGenerator.h"
#include "MLimitsAtKinksJumpsOptions.h"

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
#include <QtWidgets/QScrollArea>

#include <cstdlib>

// Checks the option dialog against the record behind it. Some tests read the form as it first
// opens, others write the dialog's record, carry it into the controls with UpdateData(false),
// click a button and then compare record and controls again. The set keeps a record of its own
// beside the dialog's, and the two have to start out equal. The click tests cover what a preset
// overwrites or leaves alone, which function types kinks exclude, and the fallback to piecewise
// when no type would be left.
class TestKinksJumpsOptions : public QObject
{
    Q_OBJECT

    using G = MLimitsAtKinksJumpsGenerator;

private slots:
    void init();

    void formHasItsControls_data();
    void formHasItsControls();
    void rangeItemsAndDefaults();
    void presets_data();
    void presets();
    void kinksRuleOutGreatestIntegerAndExponential();
    void lastFunctionTypeStaysChecked();
};

void TestKinksJumpsOptions::init()
{
    MPreferences::Current()->SetDefaults();
    // A fixed seed makes whatever is drawn at random, such as the dialog's samples, repeat from
    // run to run.
    std::srand(9);
}

void TestKinksJumpsOptions::formHasItsControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The double ampersand in "Add && Continue" is Qt's escape for one visible ampersand; a single
    // one would mark the next letter as a shortcut key.
    const char* rows[][2] = {
        {"numQuestionsLabel", "Number of questions:"},
        {"quantity", ""},
        {"ok", "OK"},
        {"addContinue", "Add && Continue"},
        {"cancel", "Cancel"},
        {"presetsGroup", "Preset choices"},
        {"easy", "Easy"},
        {"medium", "Medium"},
        {"hard", "Hard"},
        {"typeGroup", "Question type"},
        {"freeResponse", "Free response"},
        {"multipleChoice", "Multiple choice"},
        {"groupBox_Options", "Options"},
        {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
        {"IDC_COMBO_X_VALUE_RANGE", ""},
        {"IDC_CHECK_GRAPH", "Provide a blank graph"},
        {"IDC_CHECK_FUNCTION", "Provide a graph of the function"},
        {"groupBox_Complexity", "Complexity"},
        {"IDC_RADIO_ONE_SIDED", "One-sided limit"},
        {"IDC_RADIO_TWO_SIDED", "Two-sided limit"},
        {"IDC_RADIO_ONE_OR_TWO_SIDED", "Either"},
        {"IDC_RADIO_NONE", "Jumps (Two-sided limits don't exist)"},
        {"IDC_RADIO_ALL", "Kinks (Two-sided limits exist)"},
        {"IDC_RADIO_SOME", "Either"},
        {"IDC_CHECK_ABSOLUTE_VALUE", "Absolute value"},
        {"IDC_CHECK_GREATEST_INTEGER", "Greatest integer"},
        {"IDC_CHECK_PIECEWISE", "Piecewise"},
        {"IDC_CHECK_EXPONENTIAL", "Exponential"},
        {"IDC_CHECK_FRACTIONAL", "Include limits at fractions"},
        {"moreExamples", ""},
        {"directions", ""},
        {"preview", ""},
    };
    // The object name is also the row name, so a failure tells at once which control it concerns.
    for (const auto& row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

void TestKinksJumpsOptions::formHasItsControls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // The dialog is built without a generator and afresh for each row, so no row depends on what
    // another did to the form.
    MLimitsAtKinksJumpsOptions dialog;
    TopicOptionsChecks::CheckFormControl(dialog, name, text, "MLimitsAtKinksJumpsOptions", "Limits - At Jump Discontinuities and Kinks");
}

void TestKinksJumpsOptions::rangeItemsAndDefaults()
{
    G set;
    auto* d = set.TopicOptions();
    QComboBox* range = d->findChild<QComboBox*>("IDC_COMBO_X_VALUE_RANGE");
    QStringList items;
    for (int i = 0; i < range->count(); ++i)
        items << range->itemText(i);
    // The comparison covers the order as well as the texts. There is no "6" between "5" and "7".
    QCOMPARE(items, QStringList({"2", "3", "4", "5", "7"}));
    QCOMPARE(range->currentText(), QString("3"));
    QCOMPARE(range->size(), QSize(40, 21));
    QCOMPARE(d->findChild<QLineEdit*>("quantity")->size(), QSize(40, 23));
    // This is the set's own record, not the dialog's; the equality check further down shows that
    // both start with the same values.
    const MTopicRecord& s = set.m_settings;
    QCOMPARE(s.Int(G::QuestionTypeField), 0);
    QCOMPARE(s.Text(G::XValueRangeField), CString("3"));
    QCOMPARE(s.Int(G::AbsoluteValueField), 1);
    QCOMPARE(s.Int(G::GreatestIntegerField), 1);
    QCOMPARE(s.Int(G::PiecewiseField), 1);
    QCOMPARE(s.Int(G::ExponentialField), 0);
    QCOMPARE(s.Int(G::LimitSidesField), 0);
    QCOMPARE(s.Int(G::DiscontinuityKindField), 0);
    QVERIFY(d->m_settings == s);
    // Each radio group is one group of its own.
    QVERIFY(d->RadioButton(G::LimitSidesField, 0)->group() != d->RadioButton(G::DiscontinuityKindField, 0)->group());
    // A button's index in its group is the value stored in the record. Value 2 for the sides is
    // "Either", and value 1 for the discontinuity kind is kinks, so reordering the buttons would
    // change what a stored record means.
    QCOMPARE(d->RadioButton(G::LimitSidesField, 2)->objectName(), QString("IDC_RADIO_ONE_OR_TWO_SIDED"));
    QCOMPARE(d->RadioButton(G::DiscontinuityKindField, 1)->objectName(), QString("IDC_RADIO_ALL"));
}

void TestKinksJumpsOptions::presets_data()
{
    // The numbers are radio indexes: sides 0 is one-sided, 1 two-sided, 2 either; kind 0 is jumps,
    // 1 kinks, 2 either. Medium, with 1 and 2, therefore asks for two-sided limits at both jumps
    // and kinks.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("exponential");
    QTest::newRow("easy") << "easy" << 0 << 0 << 0;
    QTest::newRow("medium") << "medium" << 1 << 2 << 0;
    QTest::newRow("hard") << "hard" << 2 << 2 << 1;
}

void TestKinksJumpsOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(int, sides);
    QFETCH(int, kind);
    QFETCH(int, exponential);
    G set;
    auto* d = set.TopicOptions();
    // Settings no preset names, and some it does.
    d->m_settings.SetInt(G::QuestionTypeField, 1);
    d->m_settings.SetInt(G::VaryLettersField, 1);
    d->m_settings.SetInt(G::BlankGraphField, 1);
    d->m_settings.SetInt(G::FunctionGraphField, 1);
    d->m_settings.SetText(G::XValueRangeField, "7");
    d->m_settings.SetInt(G::IncludeFractionsField, 1);
    // Absolute value is on by default, so it is switched off here; only then does the 1 found
    // after the click show that the preset wrote it.
    d->m_settings.SetInt(G::AbsoluteValueField, 0);
    d->m_quantity = 12;
    // Brings the controls in line with the record before the click, so that the preset starts from
    // the changed values on both sides.
    d->UpdateData(false);
    d->findChild<QPushButton*>(button)->click();
    // A reference to the dialog's record, taken after the click; the set's own record is not
    // looked at in this test.
    const MTopicRecord& s = d->m_settings;
    QCOMPARE(s.Int(G::LimitSidesField), sides);
    QCOMPARE(s.Int(G::DiscontinuityKindField), kind);
    QCOMPARE(s.Int(G::ExponentialField), exponential);
    // The range goes from "7" back to "3" and the fractions from 1 to 0 with every preset, hard
    // included.
    QCOMPARE(s.Text(G::XValueRangeField), CString("3"));
    QCOMPARE(s.Int(G::IncludeFractionsField), 0);
    QCOMPARE(s.Int(G::AbsoluteValueField), 1);
    QCOMPARE(s.Int(G::GreatestIntegerField), 1);
    QCOMPARE(s.Int(G::PiecewiseField), 1);
    // From here on the values have to be the ones set before the click: a preset leaves question
    // type, letters, both graph boxes and the quantity alone.
    QCOMPARE(s.Int(G::QuestionTypeField), 1);
    QCOMPARE(s.Int(G::VaryLettersField), 1);
    QCOMPARE(s.Int(G::BlankGraphField), 1);
    QCOMPARE(s.Int(G::FunctionGraphField), 1);
    QCOMPARE(d->m_quantity, 12);
    QVERIFY(d->RadioButton(G::LimitSidesField, sides)->isChecked());
    QVERIFY(d->GetSample(0));
}

void TestKinksJumpsOptions::kinksRuleOutGreatestIntegerAndExponential()
{
    G set;
    auto* d = set.TopicOptions();
    // Exponential is off by default and has to be on first, or its clearing could not be seen.
    // Greatest integer is on already.
    d->m_settings.SetInt(G::ExponentialField, 1);
    d->UpdateData(false);
    QCheckBox* greatest = d->CheckBox(G::GreatestIntegerField);
    QCheckBox* exponential = d->CheckBox(G::ExponentialField);
    d->RadioButton(G::DiscontinuityKindField, 1)->click();
    QVERIFY(!greatest->isChecked() && !greatest->isEnabled());
    QVERIFY(!exponential->isChecked() && !exponential->isEnabled());
    // The record has to follow the boxes; a disabled box whose 1 stayed in the record would still
    // ask for that function type.
    QCOMPARE(d->m_settings.Int(G::GreatestIntegerField), 0);
    QCOMPARE(d->m_settings.Int(G::ExponentialField), 0);
    // Either enables both again, unchecked.
    d->RadioButton(G::DiscontinuityKindField, 2)->click();
    QVERIFY(!greatest->isChecked() && greatest->isEnabled());
    QVERIFY(!exponential->isChecked() && exponential->isEnabled());
}

void TestKinksJumpsOptions::lastFunctionTypeStaysChecked()
{
    G set;
    auto* d = set.TopicOptions();
    // With these two off and exponential off by default, greatest integer is the only type left.
    d->m_settings.SetInt(G::AbsoluteValueField, 0);
    d->m_settings.SetInt(G::PiecewiseField, 0);
    d->UpdateData(false);
    // Kinks with only the greatest integer checked: piecewise comes back.
    d->RadioButton(G::DiscontinuityKindField, 1)->click();
    // Kinks clear greatest integer, which would leave all four type flags at 0. The dialog fills
    // the gap with piecewise, a type that kinks allow.
    QVERIFY(d->CheckBox(G::PiecewiseField)->isChecked());
    QCOMPARE(d->m_settings.Int(G::PiecewiseField), 1);
    // Unchecking the only one left checks piecewise again.
    d->CheckBox(G::PiecewiseField)->click();
    QVERIFY(d->CheckBox(G::PiecewiseField)->isChecked());
    QCOMPARE(d->m_settings.Int(G::PiecewiseField), 1);
}

WS_TEST_MAIN(TestKinksJumpsOptions)
#include "tst_KinksJumpsOptions.moc"
