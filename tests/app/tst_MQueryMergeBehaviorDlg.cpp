// Tests of the merge question and MQueryMergeBehaviorDlg::AskMergeMethod, which runs it.
#include "TestMain.h"
#include "MPreferences.h"
#include "MQueryMergeBehaviorDlg.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

// Tests the merge question at two levels: the dialog's widgets and answers without showing it, and
// AskMergeMethod() with a real modal dialog. As the modal call blocks, AnswerNextQuestion() must
// be called first; it starts a timer that fires inside the dialog's event loop, fills in the form
// and closes it. In the expected values 0 groups topics, 1 places them end to end, 2 as a
// preference means ask, and 3 as a result means cancelled.
class TestMQueryMergeBehaviorDlg : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void answers_data();
    void answers();
    void storedMethodIsReturnedWithoutAsking_data();
    void storedMethodIsReturnedWithoutAsking();
    void askMergeMethod_data();
    void askMergeMethod();

private:
    // Answers the next merge question once it is shown; counts the questions seen.
    void AnswerNextQuestion(bool append, bool remember, bool accept);

    // One test object serves every data row, so the tests that count questions zero this first.
    int m_questionsSeen = 0;
};

// Returns at once; the lambda copies the arguments because it runs after this call has ended.
void TestMQueryMergeBehaviorDlg::AnswerNextQuestion(bool append, bool remember, bool accept)
{
    // Owned by the test object, so a timer that never met a question can be found and deleted
    // later.
    auto* timer = new QTimer(this);
    timer->setInterval(5);
    connect(timer, &QTimer::timeout, this, [=] {
        // Null both when nothing modal is open and when the modal widget is of another type; the
        // timer then simply tries again 5 ms later.
        auto* dialog = qobject_cast<MQueryMergeBehaviorDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        // The timer is still emitting its signal here, so its deletion has to wait for the event
        // loop.
        timer->deleteLater();
        ++m_questionsSeen;
        dialog->findChild<QRadioButton*>(append ? "append" : "organize")->setChecked(true);
        dialog->findChild<QCheckBox*>("remember")->setChecked(remember);
        accept ? dialog->accept() : dialog->reject();
    });
    timer->start();
}

void TestMQueryMergeBehaviorDlg::form()
{
    MQueryMergeBehaviorDlg dialog;
    QCOMPARE(dialog.windowTitle(), QString("Merge Method"));
    auto* organize = dialog.findChild<QRadioButton*>("organize");
    auto* append = dialog.findChild<QRadioButton*>("append");
    auto* remember = dialog.findChild<QCheckBox*>("remember");
    QVERIFY(organize && append && remember);
    QCOMPARE(organize->text(), QString("Group similar topics together"));
    QCOMPARE(append->text(), QString("Place the assignments end to end"));
    QCOMPARE(remember->text(), QString("Always do it this way"));
    QVERIFY(organize->isChecked());
    QVERIFY(!remember->isChecked());
    // Only one button is checked by code; the other must clear itself, which shows that the two
    // exclude each other.
    append->setChecked(true);
    QVERIFY(!organize->isChecked());
}

// The value to store equals the answer when the box is ticked and is 2 otherwise, so an
// unremembered "end to end" gives answer 1 but stores 2.
void TestMQueryMergeBehaviorDlg::answers_data()
{
    QTest::addColumn<bool>("append");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("toStore");
    QTest::newRow("group, ask again") << false << false << 0 << 2;
    QTest::newRow("group, always") << false << true << 0 << 0;
    QTest::newRow("end to end, ask again") << true << false << 1 << 2;
    QTest::newRow("end to end, always") << true << true << 1 << 1;
}

void TestMQueryMergeBehaviorDlg::answers()
{
    QFETCH(bool, append);
    QFETCH(bool, remember);
    QFETCH(int, answer);
    QFETCH(int, toStore);
    MQueryMergeBehaviorDlg dialog;
    dialog.findChild<QRadioButton*>(append ? "append" : "organize")->setChecked(true);
    dialog.findChild<QCheckBox*>("remember")->setChecked(remember);
    QCOMPARE(dialog.MergeAnswer(), answer);
    QCOMPARE(dialog.MergeMethodToStore(), toStore);
}

// Method 2 has no row here because it is the one that brings up the question.
void TestMQueryMergeBehaviorDlg::storedMethodIsReturnedWithoutAsking_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("group") << 0;
    QTest::newRow("end to end") << 1;
}

void TestMQueryMergeBehaviorDlg::storedMethodIsReturnedWithoutAsking()
{
    QFETCH(int, method);
    MPreferences p;
    p.SetDefaults();
    p.m_mergeMethod = method;
    m_questionsSeen = 0;
    // Would answer a question if one were shown; none may be.
    AnswerNextQuestion(true, true, false);
    QCOMPARE(MQueryMergeBehaviorDlg::AskMergeMethod(p, nullptr), method);
    // Six timer intervals, enough to notice a dialog that was opened without blocking the call.
    QTest::qWait(30);
    QCOMPARE(m_questionsSeen, 0);
    QCOMPARE(p.m_mergeMethod, method);
    // The unused timer is still ticking and would otherwise answer, and reject, the first question
    // of the next test.
    for (QTimer* t : findChildren<QTimer*>())
        delete t;
}

void TestMQueryMergeBehaviorDlg::askMergeMethod_data()
{
    QTest::addColumn<bool>("append");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stored");
    QTest::newRow("group, ask again") << false << false << true << 0 << 2;
    QTest::newRow("group, always") << false << true << true << 0 << 0;
    QTest::newRow("end to end, always") << true << true << true << 1 << 1;
    QTest::newRow("end to end, ask again") << true << false << true << 1 << 2;
    // Both choices are made before the rejection, so the row shows that cancelling discards them:
    // the result is 3 and the preference stays 2.
    QTest::newRow("cancelled") << true << true << false << 3 << 2;
}

void TestMQueryMergeBehaviorDlg::askMergeMethod()
{
    QFETCH(bool, append);
    QFETCH(bool, remember);
    QFETCH(bool, accept);
    QFETCH(int, result);
    QFETCH(int, stored);
    MPreferences p;
    p.SetDefaults();
    // Precondition for the rest: with any stored method no dialog would appear and the timer would
    // keep waiting.
    QCOMPARE(p.m_mergeMethod, 2);
    m_questionsSeen = 0;
    AnswerNextQuestion(append, remember, accept);
    QCOMPARE(MQueryMergeBehaviorDlg::AskMergeMethod(p, nullptr), result);
    QCOMPARE(m_questionsSeen, 1);
    QCOMPARE(p.m_mergeMethod, stored);
}

WS_TEST_MAIN(TestMQueryMergeBehaviorDlg)
#include "tst_MQueryMergeBehaviorDlg.moc"
