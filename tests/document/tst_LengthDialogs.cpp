// Tests of the two worksheet-length questions: the total number of questions with its range, and the
// shortest length against whole pages.
#include "TestMain.h"
#include "LookAt.h"
#include "MQueryLengthDlg.h"
#include "MQueryNumQuestionsDlg.h"

#include <QtTest/QtTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace LengthDialogsTest {

class TestLengthDialogs : public QObject
{
    Q_OBJECT

private slots:
    void numQuestionsStartsAtCurrent();
    void numQuestionsTyping_data();
    void numQuestionsTyping();
    void requestedCount_data();
    void requestedCount();
    void lengthTexts();
    void lengthAnswers_data();
    void lengthAnswers();
    void lookAtIt();
};

// Finds the button box by its object name, so the dialog must contain a QDialogButtonBox called
// buttonBox. The result is null if that box lacks the requested button.
QPushButton* Button(QDialog& d, QDialogButtonBox::StandardButton which)
{
    return d.findChild<QDialogButtonBox*>("buttonBox")->button(which);
}

// Goes through the dialog's own translation context, so the expected text matches whether or not
// an English plural translation is loaded ("3 pages" or the raw "3 page(s)").
QString PluralPages(int n)
{
    return QCoreApplication::translate("MQueryLengthDlg", "%n page(s)", nullptr, n);
}

void TestLengthDialogs::numQuestionsStartsAtCurrent()
{
    MQueryNumQuestionsDlg d;
    QCOMPARE(d.windowTitle(), QString("Change Assignment Length"));
    auto* label = d.findChild<QLabel*>("errorMsg");
    QVERIFY(label->text().isEmpty());
    QCOMPARE(label->styleSheet(), QString("QLabel{color:blue;}"));
    // The arguments are the minimum, the current count and the maximum.
    d.SetQuestionRange(12, 30, 60);
    auto* field = d.findChild<QLineEdit*>("numQuestions");
    QCOMPARE(field->text(), QString("30"));
    // The current count is selected, so the first key typed replaces it.
    QCOMPARE(field->selectedText(), QString("30"));
    QVERIFY(Button(d, QDialogButtonBox::Ok)->isEnabled());
    QCOMPARE(d.GetRequestedCount(), 30);
}

// Each row enters its texts in turn into a dialog with the range 12 to 60, typed key by key (so the
// field's validator and the slot see every keystroke, as a user's would) or pasted whole.
void TestLengthDialogs::numQuestionsTyping_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("message");
    const QString minimum = "Minimum is 12";
    // 5 is below 12: Ok is disabled and the message appears.
    QTest::newRow("below the range") << QStringList{"5"} << true << false << minimum;
    // Ok follows the latest text, but the message, once shown, is not removed by a valid entry.
    QTest::newRow("within after below: the message stays") << QStringList{"5", "15"} << true << true << minimum;
    // 61 is over the maximum and disables Ok; the message is still the one that 5 caused, as
    // exceeding the maximum has none of its own.
    QTest::newRow("above after below") << QStringList{"5", "15", "61"} << true << false << minimum;
    // Its first digit alone was below the range.
    QTest::newRow("typed within") << QStringList{"20"} << true << true << minimum;
    // Pasted whole, 45 has no first digit on its own to fall below 12, so no message appears.
    QTest::newRow("pasted within") << QStringList{"45"} << false << true << QString();
    QTest::newRow("pasted above") << QStringList{"61"} << false << false << QString();
    // Both bounds belong to the range. Had 12 counted as too low, its message would still be there
    // after 60.
    QTest::newRow("pasted bounds") << QStringList{"12", "60"} << false << true << QString();
    QTest::newRow("pasted below") << QStringList{"11"} << false << false << minimum;
}

void TestLengthDialogs::numQuestionsTyping()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, typed);
    MQueryNumQuestionsDlg d;
    d.SetQuestionRange(12, 30, 60);
    auto* field = d.findChild<QLineEdit*>("numQuestions");
    for (const QString& text : texts) {
        if (typed) {
            // Emptied first so that the keys form exactly this text and don't add to the previous
            // one.
            field->clear();
            QTest::keyClicks(field, text);
        } else {
            // setText() bypasses the field's validator, as QLineEdit defines it, so only the
            // dialog's own handling of the new text is at work here.
            field->setText(text);
        }
        // Even 61 must stand in the field: a number out of range is stopped by disabling Ok, not
        // by refusing the key.
        QCOMPARE(field->text(), text);
    }
    QTEST(Button(d, QDialogButtonBox::Ok)->isEnabled(), "okEnabled");
    QTEST(d.findChild<QLabel*>("errorMsg")->text(), "message");
}

void TestLengthDialogs::requestedCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("number") << "45" << 45;
    // The validator doesn't stop this text because requestedCount() sets it directly; what can't
    // be read as a number counts as 0.
    QTest::newRow("not a number") << "4x" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestLengthDialogs::requestedCount()
{
    QFETCH(QString, text);
    MQueryNumQuestionsDlg d;
    d.findChild<QLineEdit*>("numQuestions")->setText(text);
    // The cast matches the type of the int column, which QTEST requires.
    QTEST(int(d.GetRequestedCount()), "count");
}

void TestLengthDialogs::lengthTexts()
{
    MQueryLengthDlg d;
    QCOMPARE(d.windowTitle(), QString("Assignment Length"));
    d.SetLength(2.5, 3);
    const QString text = d.findChild<QLabel*>("label")->text();
    // The shortest length is printed with two decimals, 2.5 as 2.50, while the rounded one is a
    // whole number of pages.
    QCOMPARE(text, QString("The shortest the assignment can be is 2.50 pages.\n")
                       + QCoreApplication::translate(
                           "MQueryLengthDlg", "Would you like to make it that length or round up to %n page(s)?",
                           nullptr, 3));
    // Holds for any plural form and would fail if the number were not put in place of %n.
    QVERIFY(text.contains(" 3 page"));
    // Yes and No carry the two lengths themselves, so a mix-up of the texts would reverse what the
    // user chooses.
    QCOMPARE(Button(d, QDialogButtonBox::Yes)->text(), PluralPages(3));
    QVERIFY(Button(d, QDialogButtonBox::Yes)->text().startsWith("3 page"));
    QCOMPARE(Button(d, QDialogButtonBox::No)->text(), QString("2.50 pages"));
}

void TestLengthDialogs::lengthAnswers_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Yes rounds up") << int(QDialogButtonBox::Yes) << MQueryLengthDlg::RoundUpResult;
    QTest::newRow("No keeps the shortest") << int(QDialogButtonBox::No) << MQueryLengthDlg::ShortestResult;
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << 0;
    // 0 stands for no button: the dialog is closed as a window, which must give the same result as
    // Cancel.
    QTest::newRow("closed") << 0 << 0;
}

void TestLengthDialogs::lengthAnswers()
{
    QFETCH(int, button);
    MQueryLengthDlg d;
    d.SetLength(2.5, 3);
    // Shown first, so that the visibility check after the answer really proves that the dialog was
    // closed.
    d.show();
    // A value no answer gives, so the test sees that the dialog set its result.
    d.setResult(-1);
    if (button)
        Button(d, QDialogButtonBox::StandardButton(button))->click();
    else
        d.close();
    QVERIFY(!d.isVisible());
    QTEST(d.result(), "result");
}

void TestLengthDialogs::lookAtIt()
{
    MQueryLengthDlg length;
    length.SetLength(2.5, 3);
    QVERIFY(!SaveLookAt(&length, "length_dialog.png").isEmpty());
    MQueryNumQuestionsDlg count;
    count.SetQuestionRange(12, 30, 60);
    // Out of range on purpose, so the picture includes the message and the disabled Ok button.
    count.findChild<QLineEdit*>("numQuestions")->setText("5");
    QVERIFY(!SaveLookAt(&count, "num_questions_dialog.png").isEmpty());
}

} // namespace LengthDialogsTest

WS_TEST_MAIN(LengthDialogsTest::TestLengthDialogs)
#include "tst_LengthDialogs.moc"
