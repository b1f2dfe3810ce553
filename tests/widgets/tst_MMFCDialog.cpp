// Tests of MMFCDialog and the exchange functions: both directions, blocked signals, radio groups, acceptance.
#include "TestMain.h"
#include "MMFCDialog.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

namespace {

// One bound control of each kind, with its variable.
class SampleDialog : public MMFCDialog
{
public:
    // The dialog is the parent of the controls and deletes them with itself, so the raw pointers
    // below own nothing.
    SampleDialog()
    {
        count = new QLineEdit(this);
        graph = new QCheckBox(this);
        level = new QComboBox(this);
        level->addItems({"Easy", "Medium", "Hard"});
        kind = new QComboBox(this);
        // Two entries differ only in case, so a lookup that ignored case could stop at index 0
        // instead of 2.
        kind->addItems({"sin", "cos", "Sin"});
        directions = new QPlainTextEdit(this);
        // The radio buttons get a parent of their own, apart from the other controls. Their order
        // of creation is their order as children and so gives their indices 0 to 2.
        choiceBox = new QWidget(this);
        for (int i = 0; i < 3; ++i)
            choices[i] = new QRadioButton(choiceBox);
    }

    // One list of bindings serves both directions: UpdateData(true) copies controls to variables,
    // UpdateData(false) copies variables to controls.
    void DoDataExchange(CDataExchange* dx) override
    {
        ExchangeLineEditInt(dx, count, m_count);
        ExchangeCheckBox(dx, graph, m_graph);
        ExchangeComboIndex(dx, level, m_level);
        ExchangeComboText(dx, kind, m_kind);
        ExchangePlainText(dx, directions, m_directions);
        // The last button is passed on purpose: any member stands for the whole run, and the index
        // still counts from the first.
        ExchangeRadioIndex(dx, choices[2], m_choice);
    }

    QLineEdit* count;
    QCheckBox* graph;
    QComboBox* level;
    QComboBox* kind;
    QPlainTextEdit* directions;
    QWidget* choiceBox;
    QRadioButton* choices[3];

    int32_t m_count = 0;
    // Saving stores 0 or 1; loading takes a nonzero value such as 7 as checked.
    int32_t m_graph = 0;
    // Holds -1 after saving a combo box with no selection.
    int32_t m_level = 0;
    CString m_kind;
    CString m_directions;
    // Keeps its old value when saving finds no single checked button.
    int32_t m_choice = 0;
};

} // namespace

// Each test makes its own dialog or loose widgets, sets one side of the exchange, runs it and
// checks the other side. Signal spies show which setters are silent.
class TestMMFCDialog : public QObject
{
    Q_OBJECT

private slots:
    void constructorClearsHelpButton();
    void savingLineEdit_data();
    void savingLineEdit();
    void loadingSetsControlsWithBlockedSignals();
    void savingReadsControls();
    void comboTextWithoutMatch();
    void radioRun();
    void radioRunStopsAtOtherChildren();
    void buttonGroup();
    void quietSettersRestoreBlocking();
    void acceptingSavesBeforeCallerReads();
};

void TestMMFCDialog::constructorClearsHelpButton()
{
    SampleDialog dialog;
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
}

void TestMMFCDialog::savingLineEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << "42" << 42;
    QTest::newRow("negative") << "-7" << -7;
    // The whole text has to be a number; the leading 12 is not taken on its own.
    QTest::newRow("trailing letter") << "12a" << 0;
    QTest::newRow("empty") << "" << 0;
    // The value exceeds 2147483647 and gives 0; it is neither clamped nor wrapped.
    QTest::newRow("beyond int32") << "99999999999" << 0;
    QTest::newRow("hexadecimal is not base 10") << "0x10" << 0;
}

void TestMMFCDialog::savingLineEdit()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    SampleDialog dialog;
    // Starting from 5 shows that bad input really stores 0 and does not just leave the variable
    // alone.
    dialog.m_count = 5;
    dialog.count->setText(text);
    dialog.UpdateData(true);
    QCOMPARE(dialog.m_count, value);
}

void TestMMFCDialog::loadingSetsControlsWithBlockedSignals()
{
    SampleDialog dialog;
    dialog.m_count = -12;
    dialog.m_graph = 7;
    dialog.m_level = 2;
    dialog.m_kind = "Sin";
    // The three escaped bytes are the UTF-8 form of the integral sign, so the comparison below
    // also checks that the text is decoded as UTF-8.
    dialog.m_directions = "Find \xe2\x88\xab f";
    dialog.m_choice = 1;

    // The spies must exist before UpdateData, since they record only signals sent after they are
    // connected.
    QSignalSpy countChanged(dialog.count, &QLineEdit::textChanged);
    QSignalSpy graphToggled(dialog.graph, &QCheckBox::toggled);
    // QOverload names the int version, which is needed where the signal is overloaded.
    QSignalSpy levelChanged(dialog.level, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy kindChanged(dialog.kind, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy directionsChanged(dialog.directions, &QPlainTextEdit::textChanged);
    QSignalSpy choiceToggled(dialog.choices[1], &QRadioButton::toggled);
    dialog.UpdateData(false);

    QCOMPARE(dialog.count->text(), QString("-12"));
    QVERIFY(dialog.graph->isChecked());
    QCOMPARE(dialog.level->currentIndex(), 2);
    QCOMPARE(dialog.kind->currentIndex(), 2);
    QCOMPARE(dialog.directions->toPlainText(), QString::fromUtf8("Find \xe2\x88\xab f"));
    QVERIFY(dialog.choices[1]->isChecked());

    // Combo boxes and text edits are set quietly; line edits, check boxes and radios are not.
    QCOMPARE(levelChanged.count(), 0);
    QCOMPARE(kindChanged.count(), 0);
    QCOMPARE(directionsChanged.count(), 0);
    // The text goes from empty to "-12" in one step, hence exactly one signal.
    QCOMPARE(countChanged.count(), 1);
    QCOMPARE(graphToggled.count(), 1);
    QCOMPARE(choiceToggled.count(), 1);
    // The block is lifted again after loading; otherwise later user changes would go unnoticed.
    QVERIFY(!dialog.level->signalsBlocked());
    QVERIFY(!dialog.directions->signalsBlocked());
}

void TestMMFCDialog::savingReadsControls()
{
    SampleDialog dialog;
    dialog.count->setText("9");
    dialog.graph->setChecked(true);
    dialog.level->setCurrentIndex(1);
    dialog.kind->setCurrentIndex(1);
    dialog.directions->setPlainText(QString::fromUtf8("Line one\nr\xc3\xa9sum\xc3\xa9"));
    dialog.choices[0]->setChecked(true);
    dialog.UpdateData(true);
    QCOMPARE(dialog.m_count, 9);
    QCOMPARE(dialog.m_graph, 1);
    QCOMPARE(dialog.m_level, 1);
    QCOMPARE(dialog.m_kind, CString("cos"));
    QCOMPARE(dialog.m_directions, CString("Line one\nr\xc3\xa9sum\xc3\xa9"));
    QCOMPARE(dialog.m_choice, 0);

    dialog.graph->setChecked(false);
    // Index -1 clears the selection, and saving passes it on unchanged.
    dialog.level->setCurrentIndex(-1);
    dialog.UpdateData(true);
    QCOMPARE(dialog.m_graph, 0);
    QCOMPARE(dialog.m_level, -1);
}

void TestMMFCDialog::comboTextWithoutMatch()
{
    SampleDialog dialog;
    // Selecting an item first makes the change to -1 visible; the spy is created afterwards so
    // that this selection is not counted.
    dialog.kind->setCurrentIndex(0);
    QSignalSpy kindChanged(dialog.kind, QOverload<int>::of(&QComboBox::currentIndexChanged));
    // No such item, wrong case, and a mere prefix of "sin": the match has to be exact, and without
    // one the selection is cleared.
    for (const char* text : {"tan", "SIN", "si"}) {
        dialog.m_kind = text;
        dialog.UpdateData(false);
        QCOMPARE(dialog.kind->currentIndex(), -1);
    }
    QCOMPARE(kindChanged.count(), 0);
}

void TestMMFCDialog::radioRun()
{
    SampleDialog dialog;
    QRadioButton* third = dialog.choices[2];
    // In a run of sibling buttons, -2 means that none is checked.
    QCOMPARE(GetRadioIndex(third), -2);

    // Nothing checked: the variable keeps its value.
    dialog.m_choice = 2;
    dialog.UpdateData(true);
    // The negative result is not stored, so the variable stays 2.
    QCOMPARE(dialog.m_choice, 2);

    QVERIFY(SetRadioIndex(third, 1));
    QVERIFY(dialog.choices[1]->isChecked());
    // Asking through another member of the run gives the same index.
    QCOMPARE(GetRadioIndex(dialog.choices[0]), 1);

    QVERIFY(!SetRadioIndex(third, 5));
    // With three buttons the valid indices are 0 to 2, so 3 is the first one refused. A refused
    // call returns false and leaves the checked button as it was.
    QVERIFY(!SetRadioIndex(third, 3));
    QVERIFY(!SetRadioIndex(third, -1));
    QVERIFY(dialog.choices[1]->isChecked());
    QCOMPARE(GetRadioIndex(third), 1);

    // Loading an index out of range changes nothing.
    dialog.m_choice = 5;
    dialog.UpdateData(false);
    QVERIFY(dialog.choices[1]->isChecked());

    // Auto-exclusive buttons uncheck each other, so it is switched off to have two checked at
    // once. Buttons 1 and 2 are then both on, and the result is -1 instead of an index.
    for (QRadioButton* b : dialog.choices)
        b->setAutoExclusive(false);
    dialog.choices[2]->setChecked(true);
    QCOMPARE(GetRadioIndex(dialog.choices[0]), -1);
    dialog.m_choice = 0;
    dialog.UpdateData(true);
    // An ambiguous run is treated like an empty one when saving: the variable keeps its 0.
    QCOMPARE(dialog.m_choice, 0);
}

void TestMMFCDialog::radioRunStopsAtOtherChildren()
{
    QWidget parent;
    auto* a = new QRadioButton(&parent);
    auto* b = new QRadioButton(&parent);
    // The label sits between the buttons in the child order and cuts them into two runs, a and b,
    // then c and d. Indices start again at 0 after it.
    new QLabel(&parent);
    auto* c = new QRadioButton(&parent);
    auto* d = new QRadioButton(&parent);
    d->setChecked(true);
    // d is the fourth button of the parent but the second of its run, so its index is 1.
    QCOMPARE(GetRadioIndex(c), 1);
    QCOMPARE(GetRadioIndex(a), -2);
    // The run of b has only indices 0 and 1, although the parent holds four buttons.
    QVERIFY(!SetRadioIndex(b, 2));
    QVERIFY(SetRadioIndex(c, 0));
    QVERIFY(c->isChecked());
    // Qt's own exclusivity works among siblings, so checking c unchecks d.
    QVERIFY(!d->isChecked());
    QVERIFY(!a->isChecked());

    // A button without a parent forms a run of one, with 0 as its only valid index.
    QRadioButton orphan;
    QCOMPARE(GetRadioIndex(&orphan), -2);
    QVERIFY(SetRadioIndex(&orphan, 0));
    QCOMPARE(GetRadioIndex(&orphan), 0);
    QVERIFY(!SetRadioIndex(&orphan, 1));
}

void TestMMFCDialog::buttonGroup()
{
    // Members of a button group in different parents still form one group.
    QWidget left;
    QWidget right;
    auto* first = new QRadioButton(&left);
    auto* second = new QRadioButton(&right);
    auto* third = new QRadioButton(&right);
    // The group does not own its buttons; the two parent widgets delete them. Indices follow the
    // order of the addButton calls.
    QButtonGroup group;
    group.addButton(first);
    group.addButton(second);
    group.addButton(third);

    // For a button group, nothing checked is reported as -3, where a plain run gives -2.
    QCOMPARE(GetRadioIndex(second), -3);
    // The exchange functions also work without a dialog; true selects saving.
    CDataExchange saving(true);
    int32_t value = 4;
    ExchangeRadioIndex(&saving, second, value);
    // The negative code is not written to the variable, as with a plain run.
    QCOMPARE(value, 4);

    QVERIFY(SetRadioIndex(first, 2));
    // Index 2 is reached through the group, although this button has another parent than the one
    // passed in.
    QVERIFY(third->isChecked());
    QCOMPARE(GetRadioIndex(first), 2);
    QVERIFY(!SetRadioIndex(first, 3));
    QVERIFY(!SetRadioIndex(first, -1));
    QVERIFY(SetRadioIndex(third, 0));
    QVERIFY(first->isChecked());
    // The group is exclusive across parents, so checking the first button unchecks the third.
    QVERIFY(!third->isChecked());
    ExchangeRadioIndex(&saving, third, value);
    QCOMPARE(value, 0);
}

void TestMMFCDialog::quietSettersRestoreBlocking()
{
    QSpinBox spin;
    QDoubleSpinBox doubleSpin;
    QLineEdit edit;
    QPlainTextEdit plain;
    QComboBox combo;
    combo.addItems({"a", "b"});
    QSignalSpy spinChanged(&spin, QOverload<int>::of(&QSpinBox::valueChanged));
    QSignalSpy doubleChanged(&doubleSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    QSignalSpy editChanged(&edit, &QLineEdit::textChanged);
    QSignalSpy plainChanged(&plain, &QPlainTextEdit::textChanged);
    QSignalSpy comboChanged(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));

    SetSpinValueQuietly(&spin, 7);
    SetDoubleSpinValueQuietly(&doubleSpin, 2.5);
    SetLineEditTextQuietly(&edit, "caf\xc3\xa9");
    SetPlainTextQuietly(&plain, "x\ny");
    SetComboIndexQuietly(&combo, 1);
    QCOMPARE(spin.value(), 7);
    QCOMPARE(doubleSpin.value(), 2.5);
    QCOMPARE(edit.text(), QString::fromUtf8("caf\xc3\xa9"));
    QCOMPARE(plain.toPlainText(), QString("x\ny"));
    QCOMPARE(combo.currentIndex(), 1);
    // QSignalSpy cannot be copied, so the loop goes over pointers.
    for (QSignalSpy* spy : {&spinChanged, &doubleChanged, &editChanged, &plainChanged, &comboChanged})
        QCOMPARE(spy->count(), 0);
    // The controls have different types, so the list type is spelled out; it could not be deduced
    // from them.
    for (QWidget* w : std::initializer_list<QWidget*>{&spin, &doubleSpin, &edit, &plain, &combo})
        QVERIFY(!w->signalsBlocked());

    // A caller may already have blocked the signals. The setter has to restore that state, not
    // simply unblock.
    spin.blockSignals(true);
    SetSpinValueQuietly(&spin, 8);
    QVERIFY(spin.signalsBlocked());

    // Signals still work afterwards.
    spin.blockSignals(false);
    spin.setValue(9);
    // Only the step from 8 to 9 is counted; the quiet changes to 7 and 8 left the spy at 0.
    QCOMPARE(spinChanged.count(), 1);
}

void TestMMFCDialog::acceptingSavesBeforeCallerReads()
{
    SampleDialog dialog;
    int32_t seenCount = -1;
    CString seenKind;
    // exec() blocks until the dialog closes, so the input is queued first and runs once the event
    // loop of exec() is going.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.count->setText("33");
        dialog.kind->setCurrentIndex(2);
        dialog.accept();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // No UpdateData call stands between exec() and this read: accept() itself has saved the
    // controls by then.
    seenCount = dialog.m_count;
    seenKind = dialog.m_kind;
    QCOMPARE(seenCount, 33);
    QCOMPARE(seenKind, CString("Sin"));

    // Rejecting leaves the variables alone.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.count->setText("44");
        dialog.reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // The line edit now says 44, but reject() does not save, so the variable still has the 33 from
    // the accepted run.
    QCOMPARE(dialog.m_count, 33);
}

WS_TEST_MAIN(TestMMFCDialog)
#include "tst_MMFCDialog.moc"
