// Tests of the printing options: the defaults, the enabling rules, the accessors and the stored choices.
#include "TestMain.h"
#include "MPrintOptionsDlg.h"
#include "ScriptedPrompts.h"

#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>

// Checks the printing options dialog through its named controls, its accessors and the settings
// group PrintOptions. The dialog loads its choices while it is constructed, so a test that wants
// stored values writes them first. init() empties the group before each test function and each
// data row, which lets every test count on the defaults. Most tests set controls directly and read
// the accessors; okStoresAndCancelDoesNot() runs whole dialogs with scripted answers and follows
// the choices into the settings and back.
class TestMPrintOptionsDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaultsWithNothingStored();
    void justTheAssignmentHasNoAnswers();
    void answerMode_data();
    void answerMode();
    void versionField();
    void variationFlags_data();
    void variationFlags();
    void okStoresAndCancelDoesNot();
    void storedValuesAreRead();

private:
    // Type and object name must both match. If they don't, the run ends with the control's name in
    // the message rather than with a null pointer in the middle of a test.
    template <class T>
    static T* Child(QWidget* dialog, const char* name)
    {
        T* child = dialog->findChild<T*>(name);
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
};

void TestMPrintOptionsDlg::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A QSettings made without arguments finds its place by these two names, so they must be set
    // before init() makes the first one. Names of the test's own also keep the removal in init()
    // away from other programs' choices.
    QCoreApplication::setOrganizationName("Print Options Test");
    QCoreApplication::setApplicationName("tst_MPrintOptionsDlg");
}

void TestMPrintOptionsDlg::init()
{
    QSettings settings;
    // Removing a group's name removes the keys below it as well.
    settings.remove("PrintOptions");
}

void TestMPrintOptionsDlg::defaultsWithNothingStored()
{
    MPrintOptionsDlg dialog;
    QCOMPARE(dialog.windowTitle(), QString("Printing Options"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    auto* toPrint = Child<QComboBox>(&dialog, "toPrint");
    auto* ansFormat = Child<QComboBox>(&dialog, "ansFormat");
    // The positions of the items matter as much as their texts: the index is what gets stored and
    // what the other tests select by.
    QCOMPARE(toPrint->count(), 3);
    QCOMPARE(toPrint->itemText(1), QString("Print just the assignment"));
    QCOMPARE(toPrint->itemText(2), QString("Print just the answers"));
    QCOMPARE(ansFormat->itemText(0), QString("Answer sheet"));
    QCOMPARE(ansFormat->itemText(1), QString("Answer sheet, odds only"));
    QCOMPARE(toPrint->currentText(), QString("Print assignment and answers"));
    QCOMPARE(ansFormat->currentText(), QString("Answers in context"));
    QVERIFY(ansFormat->isEnabled());
    QCOMPARE(Child<QLineEdit>(&dialog, "numVersions")->text(), QString("1"));
    QCOMPARE(Child<QLineEdit>(&dialog, "numVersions")->maximumWidth(), 35);
    auto* variation = Child<QGroupBox>(&dialog, "variationBox");
    QCOMPARE(variation->title(), QString("Variation"));
    // One version leaves nothing to vary, so the box is off. Its check boxes keep their states all
    // the same.
    QVERIFY(!variation->isEnabled());
    QVERIFY(!Child<QCheckBox>(&dialog, "scrambleChoices")->isChecked());
    QVERIFY(!Child<QCheckBox>(&dialog, "scrambleQuestions")->isChecked());
    QVERIFY(Child<QCheckBox>(&dialog, "regenQuestions")->isChecked());
    QVERIFY(!Child<QCheckBox>(&dialog, "saveVersions")->isChecked());
    QCOMPARE(Child<QCheckBox>(&dialog, "saveVersions")->text(), QString("Save each new version"));
    QCOMPARE(dialog.NumVersions(), 1);
    // 2 is the index of "Answers in context", the default format.
    QCOMPARE(dialog.AnswerMode(), 2);
    QVERIFY(dialog.PrintsAssignment());
    QVERIFY(!dialog.SaveEachVersion());
    // The 1 comes from the checked regenQuestions. That the box around it is disabled does not
    // change the flags.
    QCOMPARE(dialog.VariationFlags(), 1);
}

void TestMPrintOptionsDlg::justTheAssignmentHasNoAnswers()
{
    MPrintOptionsDlg dialog;
    auto* toPrint = Child<QComboBox>(&dialog, "toPrint");
    auto* ansFormat = Child<QComboBox>(&dialog, "ansFormat");
    toPrint->setCurrentIndex(1);
    QVERIFY(!ansFormat->isEnabled());
    for (int format = 0; format < 3; ++format) {
        // A disabled combo box can still be changed from code, so all three formats are tried. The
        // choice in toPrint outweighs them and the mode stays 3.
        ansFormat->setCurrentIndex(format);
        QCOMPARE(dialog.AnswerMode(), 3);
    }
    QVERIFY(dialog.PrintsAssignment());
    // Leaving the assignment-only choice must enable the formats again.
    toPrint->setCurrentIndex(2);
    QVERIFY(ansFormat->isEnabled());
    QVERIFY(!dialog.PrintsAssignment());
}

// The mode is the format's index, 0 to 2, as long as answers are printed. It is 3 when the
// assignment is printed alone or no format is chosen.
void TestMPrintOptionsDlg::answerMode_data()
{
    QTest::addColumn<int>("toPrint");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("mode");
    QTest::newRow("both, sheet") << 0 << 0 << 0;
    QTest::newRow("both, odds") << 0 << 1 << 1;
    QTest::newRow("both, in context") << 0 << 2 << 2;
    QTest::newRow("answers, odds") << 2 << 1 << 1;
    QTest::newRow("assignment, sheet") << 1 << 0 << 3;
    // Index -1 clears a combo box. The mode must then be 3 and not the -1 itself.
    QTest::newRow("nothing chosen") << 0 << -1 << 3;
}

void TestMPrintOptionsDlg::answerMode()
{
    QFETCH(int, toPrint);
    QFETCH(int, format);
    QFETCH(int, mode);
    MPrintOptionsDlg dialog;
    // toPrint comes first, so in the assignment-only row the format is set while its combo box is
    // already disabled.
    Child<QComboBox>(&dialog, "toPrint")->setCurrentIndex(toPrint);
    Child<QComboBox>(&dialog, "ansFormat")->setCurrentIndex(format);
    QCOMPARE(dialog.AnswerMode(), mode);
}

void TestMPrintOptionsDlg::versionField()
{
    MPrintOptionsDlg dialog;
    auto* field = Child<QLineEdit>(&dialog, "numVersions");
    auto* variation = Child<QGroupBox>(&dialog, "variationBox");
    // With the text selected, the typed digit replaces the old one; otherwise "2" would be added
    // to the "1" that is there.
    field->selectAll();
    // Typed keys pass through the limits on the field's input, as a user's typing does.
    QTest::keyClicks(field, "2");
    QCOMPARE(field->text(), QString("2"));
    QVERIFY(variation->isEnabled());
    QCOMPARE(dialog.NumVersions(), 2);
    field->selectAll();
    QTest::keyClicks(field, "1");
    QVERIFY(!variation->isEnabled());
    field->clear();
    // A leading zero is refused, so the cleared field stays empty.
    QTest::keyClicks(field, "0");
    QVERIFY(field->text().isEmpty());
    // The digits arrive one by one: 1 and 10 are accepted, and the last 0 is refused because 100
    // is too long or too large for the field.
    QTest::keyClicks(field, "100");
    QCOMPARE(field->text(), QString("10"));
    QVERIFY(variation->isEnabled());
    field->clear();
    QVERIFY(!variation->isEnabled());
    // An empty field counts as one version, which is also why the variation box is off again.
    QCOMPARE(dialog.NumVersions(), 1);
}

// Scrambled questions count 2 and scrambled choices 4, so both give 6. Regenerating outweighs
// them: with choices it gives 1, not 5, and with both it gives 1, not 7.
void TestMPrintOptionsDlg::variationFlags_data()
{
    QTest::addColumn<bool>("choices");
    QTest::addColumn<bool>("questions");
    QTest::addColumn<bool>("regenerate");
    QTest::addColumn<int>("flags");
    QTest::newRow("none") << false << false << false << 0;
    QTest::newRow("questions") << false << true << false << 2;
    QTest::newRow("choices") << true << false << false << 4;
    QTest::newRow("both scrambles") << true << true << false << 6;
    QTest::newRow("regenerate and choices") << true << false << true << 1;
    QTest::newRow("everything") << true << true << true << 1;
}

void TestMPrintOptionsDlg::variationFlags()
{
    QFETCH(bool, choices);
    QFETCH(bool, questions);
    QFETCH(bool, regenerate);
    QFETCH(int, flags);
    MPrintOptionsDlg dialog;
    Child<QCheckBox>(&dialog, "scrambleChoices")->setChecked(choices);
    Child<QCheckBox>(&dialog, "scrambleQuestions")->setChecked(questions);
    // Set in every row, since this box starts checked and would otherwise hide the scramble flags.
    Child<QCheckBox>(&dialog, "regenQuestions")->setChecked(regenerate);
    QCOMPARE(dialog.VariationFlags(), flags);
}

void TestMPrintOptionsDlg::okStoresAndCancelDoesNot()
{
    ScriptedPrompts prompts;
    // Works the controls the way a user would and hands back the given result. The number of
    // versions and the saving are the same in both runs, so a test can see whether they get
    // stored.
    auto choose = [](QDialog* d, int toPrint, int format, bool choices, bool regenerate, int result) {
        d->findChild<QComboBox*>("toPrint")->setCurrentIndex(toPrint);
        d->findChild<QComboBox*>("ansFormat")->setCurrentIndex(format);
        d->findChild<QCheckBox*>("scrambleChoices")->setChecked(choices);
        d->findChild<QCheckBox*>("regenQuestions")->setChecked(regenerate);
        d->findChild<QLineEdit*>("numVersions")->setText("3");
        d->findChild<QCheckBox*>("saveVersions")->setChecked(true);
        return result;
    };
    // The answers are used in the order they are given: first the OK, then the Cancel. The second
    // one picks the opposite of the first in all four varying controls, so anything stored on
    // Cancel would show at the end.
    prompts.AnswerDialog([&](QDialog* d) { return choose(d, 2, 1, true, false, QDialog::Accepted); });
    prompts.AnswerDialog([&](QDialog* d) { return choose(d, 1, 0, false, true, QDialog::Rejected); });
    {
        MPrintOptionsDlg dialog;
        QCOMPARE(MPrompts::Current()->ExecDialog(&dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.NumVersions(), 3);
        QVERIFY(dialog.SaveEachVersion());
    }
    {
        // A new QSettings object sees what the dialog stored, because objects for the same place
        // within a process share their values.
        QSettings settings;
        QCOMPARE(settings.value("PrintOptions/WhatToPrint").toInt(), 2);
        QCOMPARE(settings.value("PrintOptions/ansFormat").toInt(), 1);
        QCOMPARE(settings.value("PrintOptions/scrambleChoices").toBool(), true);
        QCOMPARE(settings.value("PrintOptions/scrambleQuestions").toBool(), false);
        QCOMPARE(settings.value("PrintOptions/regenQuestions").toBool(), false);
        // contains() tells a missing key from a stored default. These two choices must not be
        // written at all, so that they cannot carry over to a later run.
        QVERIFY(!settings.contains("PrintOptions/numVersions"));
        QVERIFY(!settings.contains("PrintOptions/saveVersions"));
    }
    {
        MPrintOptionsDlg dialog;
        QCOMPARE(MPrompts::Current()->ExecDialog(&dialog), int(QDialog::Rejected));
    }
    // The next run shows the choices of the last OK, with one version and no saving.
    MPrintOptionsDlg next;
    QCOMPARE(Child<QComboBox>(&next, "toPrint")->currentIndex(), 2);
    QCOMPARE(Child<QComboBox>(&next, "ansFormat")->currentIndex(), 1);
    QVERIFY(Child<QCheckBox>(&next, "scrambleChoices")->isChecked());
    QVERIFY(!Child<QCheckBox>(&next, "regenQuestions")->isChecked());
    QCOMPARE(Child<QLineEdit>(&next, "numVersions")->text(), QString("1"));
    QVERIFY(!Child<QCheckBox>(&next, "saveVersions")->isChecked());
    QCOMPARE(prompts.Unanswered(), 0);
}

void TestMPrintOptionsDlg::storedValuesAreRead()
{
    {
        // The object lives in a block of its own, so the open group needs no endGroup() and the
        // values are in place before the dialog is made.
        QSettings settings;
        settings.beginGroup("PrintOptions");
        settings.setValue("WhatToPrint", 1);
        // 0 differs from the default format 2, so a stored zero must not be taken for a missing
        // value.
        settings.setValue("ansFormat", 0);
        settings.setValue("scrambleQuestions", true);
    }
    MPrintOptionsDlg dialog;
    QCOMPARE(Child<QComboBox>(&dialog, "toPrint")->currentIndex(), 1);
    QVERIFY(!Child<QComboBox>(&dialog, "ansFormat")->isEnabled());
    QCOMPARE(Child<QComboBox>(&dialog, "ansFormat")->currentIndex(), 0);
    QVERIFY(Child<QCheckBox>(&dialog, "scrambleQuestions")->isChecked());
    // The keys for this box and the next were not written, so both show their defaults: off for
    // the choices, on for regenerating.
    QVERIFY(!Child<QCheckBox>(&dialog, "scrambleChoices")->isChecked());
    QVERIFY(Child<QCheckBox>(&dialog, "regenQuestions")->isChecked());
    // The stored format 0 alone would give mode 0; the stored assignment-only choice makes it 3.
    QCOMPARE(dialog.AnswerMode(), 3);
}

// The moc output included below belongs to the Q_OBJECT class defined in this .cpp file.
WS_TEST_MAIN(TestMPrintOptionsDlg)
#include "tst_MPrintOptionsDlg.moc"
