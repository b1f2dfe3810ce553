// Tests of question generation: distinct valid questions, the budgets, "Possibilities Exhausted", the final shuffle.
#include "TestMain.h"
#include "MCustomQuestionGenerator.h"
#include "MExpQuestion.h"
#include "MGenerateProgress.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MRegenerateFailedDlg.h"
#include "ModalDialogDriver.h"
#include "PropertyScale.h"
#include "ScriptedClock.h"
#include "ScriptedPrompts.h"
#include "StandInTopic.h"

#include "MQueryOptions.h"

#include "MExpression.h"
#include "ResultMemo.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QLabel>

#include <cstdlib>
#include <memory>

namespace GenerateQuestionsTest {

// Remembers each GetSignature(0) and fails at the first question that is invalid or repeats one
// already met. Only signature element 0 is compared. An empty set passes, so the callers check the
// number of questions on their own.
bool DistinctAndValid(const MGenerator& set)
{
    QSet<int32_t> seen;
    for (int i = 0; i < set.GetQuestionCount(); ++i) {
        const MQuestion* q = set.GetQuestionAt(i);
        if (q->IsInvalid() || seen.contains(q->GetSignature(0)))
            return false;
        seen.insert(q->GetSignature(0));
    }
    return true;
}

// Number must follow position in the set, not order of creation: with start 4 and twelve
// questions, index 0 must carry 4 and index 11 must carry 15.
bool NumberedFrom(const MGenerator& set, int32_t start)
{
    for (int i = 0; i < set.GetQuestionCount(); ++i) {
        if (set.GetQuestionAt(i)->GetNumber() != start + i)
            return false;
    }
    return true;
}

// Reads the whole file as UTF-8. A file that can't be opened reads as an empty string, so a
// contains() check on the result fails.
QString ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Qt Test runs the private slots in the order declared. A slot with a matching _data slot runs
// once for each row, and init() and cleanup() go around every such run, so clock, prompts and log
// are new for each row. m_dir is the exception: it lives as long as the test object, and as it is
// declared before m_log it is also destroyed after it.
class TestGenerateQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyRequestDoesNothing();
    void makesDistinctValidQuestions();
    void keepsOldSpacingAndFormat_data();
    void keepsOldSpacingAndFormat();
    void nonInteractiveShortfall_data();
    void nonInteractiveShortfall();
    void keepTryingRaisesBothBudgets();
    void keepTryingButtonKeepsTrying();
    void boundEndsTheRunAtOnce_data();
    void boundEndsTheRunAtOnce();
    void boundReachedOffersOnlyOk();
    void runKeepsNoMemoEntry_data();
    void runKeepsNoMemoEntry();
    void finalOrderIsShuffled();
    void noneOfThese_data();
    void noneOfThese();
    void regenerateOneQuestion();
    void progressAndFailedDialogs();
    void failedDialogAtTheBound_data();
    void failedDialogAtTheBound();
    void runOptionsDialog_data();
    void runOptionsDialog();

private:
    std::unique_ptr<ScriptedClock> m_clock;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    QTemporaryDir m_dir;
    std::unique_ptr<MLogFile> m_log;
};

// Resets the global preferences, since tests such as noneOfThese() write to them, and replaces
// clock, prompts and log with new ones. The tests read time from the scripted clock, so budgets of
// several seconds can be checked without waiting.
void TestGenerateQuestions::init()
{
    MPreferences::Current()->SetDefaults();
    m_clock = std::make_unique<ScriptedClock>(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 10);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_log = std::make_unique<MLogFile>(CString(m_dir.filePath("generate.log").toUtf8().constData()), 0, 0);
    // The current log is set as a plain pointer; m_log stays the owner, so the object must live
    // until cleanup() takes the pointer back.
    MLogFile::SetCurrent(m_log.get());
}

void TestGenerateQuestions::cleanup()
{
    // Must come before m_log.reset(), or the current log would point to a destroyed object.
    MLogFile::SetCurrent(nullptr);
    m_log.reset();
    m_prompts.reset();
    m_clock.reset();
}

void TestGenerateQuestions::emptyRequestDoesNothing()
{
    StandInTopic set;
    // The second argument turns on the interactive mode, in which dialogs may appear. Even so, a
    // count of 0 on an empty set must end before a question is created, the options are read or a
    // progress window is shown.
    QCOMPARE(set.GenerateQuestions(0, true, false), 0);
    QCOMPARE(set.Created(), 0);
    QCOMPARE(set.SettingsToDialogCalls(), 0);
    QVERIFY(!QApplication::overrideCursor());
    // topLevelWidgets() lists hidden windows too, so a progress window that was only hidden and
    // not deleted would also be found.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<MGenerateProgress*>(w));
}

void TestGenerateQuestions::makesDistinctValidQuestions()
{
    StandInTopic set;
    set.SetStartNumber(1);
    // Duplicates and invalid questions come up often and are passed by.
    set.SetTable({1, 1, -1, 2, 3, 3, -1, 4, 5, 6, 7, 8});
    set.SetDrawAtRandom(true);
    // A fixed seed gives the same rand() sequence in each run of the test.
    std::srand(11);
    // Without repeats and the -1 entries the table holds just the values 1 to 8, so a request for
    // 8 is met only when every one of them has been found.
    QCOMPARE(set.GenerateQuestions(8, false, false), 8);
    QCOMPARE(set.GetQuestionCount(), 8);
    QVERIFY(DistinctAndValid(set));
    QVERIFY(set.SettingsToDialogCalls() >= 1);
    QVERIFY(!QApplication::overrideCursor());
    // count 0 regenerates as many as the set has.
    QCOMPARE(set.GenerateQuestions(0, false, false), 8);
    QVERIFY(DistinctAndValid(set));
    QVERIFY(!QApplication::overrideCursor());
}

void TestGenerateQuestions::keepsOldSpacingAndFormat_data()
{
    QTest::addColumn<bool>("ignoreOld");
    QTest::newRow("old spacing and format kept") << false;
    QTest::newRow("ignore old") << true;
}

void TestGenerateQuestions::keepsOldSpacingAndFormat()
{
    QFETCH(bool, ignoreOld);
    StandInTopic set;
    set.SetStartNumber(1);
    set.SetTable({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    QCOMPARE(set.GenerateQuestions(10, false, false), 10);
    // Each old question gets its own space and format; the new ones are made in the same order.
    QList<int32_t> spaces;
    QList<int32_t> formats;
    for (int i = 0; i < 10; ++i) {
        MQuestion* q = set.GetQuestionAt(i);
        // Gives the spaces 100, 110, ... 190: all different and already ascending, which is why
        // spaces needs no sorting before the comparison below.
        q->SetSpaceAfter(100 + 10 * i);
        // Formats alternate 9, 8, 9, 8, ..., so unlike the spaces they have to be sorted on both
        // sides before they can be compared.
        q->SetFormat(i % 2 ? 8 : 9);
        spaces << q->GetSpaceAfter();
        formats << q->GetFormat();
    }
    // Matches none of the old spaces, so a 555 in the result can only come from the set's own
    // spacing.
    set.SetSpacePerQuestion(555);
    QCOMPARE(set.GenerateQuestions(0, false, ignoreOld), 10);
    QList<int32_t> newSpaces;
    QList<int32_t> newFormats;
    // The run shuffles: compare the multisets of what came from each old question.
    for (int i = 0; i < 10; ++i) {
        newSpaces << set.GetQuestionAt(i)->GetSpaceAfter();
        newFormats << set.GetQuestionAt(i)->GetFormat();
    }
    std::sort(newSpaces.begin(), newSpaces.end());
    std::sort(newFormats.begin(), newFormats.end());
    std::sort(formats.begin(), formats.end());
    if (ignoreOld) {
        QCOMPARE(newSpaces, QList<int32_t>() << 555 << 555 << 555 << 555 << 555 << 555 << 555 << 555 << 555 << 555);
        // Format 8 was put on the old questions at odd positions; finding it here would mean that
        // an old format was carried over.
        QVERIFY(!newFormats.contains(8));
    } else {
        QCOMPARE(newSpaces, spaces);
        QCOMPARE(newFormats, formats);
    }
}

// A question is given up only when both budgets are spent, so each row makes a different one the
// last to run out. Three seconds are 300 steps of 10 ms, far more than 20 attempts, but only 3
// steps of 1000 ms.
void TestGenerateQuestions::nonInteractiveShortfall_data()
{
    QTest::addColumn<int>("stepMs");
    QTest::newRow("time runs out last") << 10;
    QTest::newRow("attempts run out last") << 1000;
}

void TestGenerateQuestions::nonInteractiveShortfall()
{
    QFETCH(int, stepMs);
    m_clock->SetStep(stepMs);
    StandInTopic set;
    set.SetStartNumber(1);
    set.SetTable({1, 2, 3});
    QCOMPARE(set.GenerateQuestions(10, false, false), 3);
    QVERIFY(DistinctAndValid(set));
    // The fourth question was given up after at least 20 re-creations and 3 seconds.
    QVERIFY2(set.Created() - 3 >= 21, qPrintable(QString::number(set.Created())));
    QVERIFY(m_clock->MonotonicMs() >= 3000);
    // Without the interactive mode nobody is asked; the shortfall is reported in the log instead.
    QCOMPARE(m_prompts->Seen().size(), 0);
    QVERIFY(ReadAll(m_dir.filePath("generate.log")).contains("Only 3 of 10 questions could be generated"));
}

void TestGenerateQuestions::keepTryingRaisesBothBudgets()
{
    StandInTopic set;
    set.SetStartNumber(1);
    set.SetTable({1, 2, 3});
    QList<int> createdAt;
    QList<int64_t> timeAt;
    QStringList texts;
    bool cursorWhileAsked = false;
    // Builds an answer for one dialog: it notes how many candidates exist and what the clock reads
    // at the moment of asking, then returns the given result. result is captured by value because
    // it is a parameter that is gone once the outer lambda returns; the lists are captured by
    // reference and outlive the run.
    auto driver = [&](int result) {
        return [&, result](QDialog* dialog) {
            createdAt << set.Created();
            timeAt << m_clock->MonotonicMs();
            texts << dialog->findChild<QLabel*>()->text();
            // Stays true once set, so an override cursor shown during either of the two dialogs
            // fails the test.
            cursorWhileAsked = cursorWhileAsked || QApplication::overrideCursor() != nullptr;
            return result;
        };
    };
    // The answers are used in the order queued: the first dialog asks for more attempts, the
    // second accepts the shortfall.
    m_prompts->AnswerDialog(driver(MRegenerateFailedDlg::KeepTryingResult));
    m_prompts->AnswerDialog(driver(QDialog::Accepted));
    QCOMPARE(set.GenerateQuestions(10, true, false), 3);

    QCOMPARE(m_prompts->Seen().size(), 2);
    QCOMPARE(m_prompts->Seen().at(0).title, QString("Possibilities Exhausted"));
    QVERIFY(texts.at(0).startsWith("Only 3 unique question(s) could be generated.\n\nThis must be near"));
    // At least 5 re-creations and 3 s before asking; after "Keep trying..." 7 more and 4 s more.
    QVERIFY(createdAt.at(0) - 3 >= 6);
    QVERIFY(timeAt.at(0) >= 3000);
    QVERIFY(createdAt.at(1) - createdAt.at(0) >= 7);
    QVERIFY(timeAt.at(1) - timeAt.at(0) >= 4000);
    QCOMPARE(set.GetQuestionCount(), 3);
    QVERIFY(!cursorWhileAsked);
    QVERIFY(!QApplication::overrideCursor());
}

// With the scripted prompts removed the real dialogs open, and ModalDialogDriver presses their
// buttons. This covers the way from button to result that a scripted answer skips. The later reset
// in cleanup() does nothing on the empty pointer.
void TestGenerateQuestions::keepTryingButtonKeepsTrying()
{
    // The dialog as the user clicks it: "Keep trying..." searches on and adds nothing the set holds.
    m_prompts.reset();
    StandInTopic set;
    set.SetStartNumber(1);
    set.SetTable({1, 2, 3});
    ModalDialogDriver driver;
    driver.Expect("MRegenerateFailedDlg").Click(QDialogButtonBox::Retry);
    driver.Expect("MRegenerateFailedDlg").Click(QDialogButtonBox::Ok);
    QCOMPARE(set.GenerateQuestions(10, true, false), 3);
    // Nothing pending means that both expected dialogs came up; the list of seen dialogs below
    // shows that there was no third.
    QCOMPARE(driver.Pending(), 0);
    QCOMPARE(driver.Seen(), QStringList({"MRegenerateFailedDlg", "MRegenerateFailedDlg"}));
    QVERIFY(DistinctAndValid(set));
}

// The bound is the number of different questions the options allow. Zero is a real bound, and
// holds although the table could supply three questions.
void TestGenerateQuestions::boundEndsTheRunAtOnce_data()
{
    QTest::addColumn<int>("bound");
    QTest::newRow("three distinct questions") << 3;
    QTest::newRow("options that allow none") << 0;
}

void TestGenerateQuestions::boundEndsTheRunAtOnce()
{
    QFETCH(int, bound);
    StandInTopic set;
    set.SetStartNumber(1);
    set.SetTable({1, 2, 3});
    set.SetDistinctBound(bound);
    // Quietly: no candidate past the bound, none of the budget spent.
    int64_t start = m_clock->MonotonicMs();
    QCOMPARE(set.GenerateQuestions(10, false, false), bound);
    // With a bound of 3 exactly three candidates are created. One more would be a search for a
    // fourth question that can't exist.
    QCOMPARE(set.Created(), bound);
    // Far below the 3 seconds that a search without a bound spends before it gives up.
    QVERIFY(m_clock->MonotonicMs() - start < 100);
    QVERIFY(ReadAll(m_dir.filePath("generate.log"))
                .contains(QString("Only %1 of 10 questions could be generated").arg(bound)));

    // Asked at once, once: the box names the count and offers no retry, and even a retry answer ends
    // the run, since nothing new can come; the questions made are kept.
    QList<int> createdAt;
    QList<int64_t> waited;
    QStringList texts;
    QList<bool> offered;
    // The callback refers to start itself and not to a copy, so it measures from the value
    // assigned just before the interactive run.
    m_prompts->AnswerDialog([&](QDialog* dialog) {
        createdAt << set.Created();
        waited << m_clock->MonotonicMs() - start;
        texts << dialog->findChild<QLabel*>()->text();
        offered << static_cast<MRegenerateFailedDlg*>(dialog)->offersKeepTrying();
        return MRegenerateFailedDlg::KeepTryingResult;
    });
    start = m_clock->MonotonicMs();
    QCOMPARE(set.GenerateQuestions(10, true, false), bound);
    // Created() goes on counting over both runs, so a bound of 3 gives 3 + 3 = 6. The single entry
    // also proves that the dialog was not opened again after the retry answer.
    QCOMPARE(createdAt, QList<int>({2 * bound}));
    QVERIFY2(waited.at(0) < 100, qPrintable(QString::number(waited.at(0))));
    // One arg() call fills both places marked %1, as the number made and the bound are equal here.
    QCOMPARE(texts.at(0), QString("Only %1 unique question(s) could be generated.\n\nThis must be near the theoretical "
                                  "maximum for the selected options.  To generate more questions, relax the "
                                  "options.\n\nWith these options only %1 different question(s) can be made.")
                              .arg(bound));
    QCOMPARE(offered, QList<bool>({false}));
    QCOMPARE(m_prompts->Pending(), 0);
    QVERIFY(DistinctAndValid(set));
}

void TestGenerateQuestions::boundReachedOffersOnlyOk()
{
    // As the user sees it: one box, OK only, and the run ends with the two questions that exist.
    m_prompts.reset();
    StandInTopic set;
    set.SetStartNumber(1);
    set.SetTable({1, 2, 3});
    // Lower than the three values in the table, so it is the bound and not a lack of values that
    // ends the run at two questions.
    set.SetDistinctBound(2);
    ModalDialogDriver driver;
    // The inspection is queued ahead of the click, as the dialog must still be open to be
    // examined. A failing check in the lambda leaves only the lambda, but still marks the test as
    // failed.
    driver.Expect("MRegenerateFailedDlg").Inspect([](QWidget* dialog) {
        auto* box = dialog->findChild<QDialogButtonBox*>();
        QCOMPARE(box->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
        QVERIFY(dialog->findChild<QLabel*>()->text().endsWith("only 2 different question(s) can be made."));
    }).Click(QDialogButtonBox::Ok);
    QCOMPARE(set.GenerateQuestions(4, true, false), 2);
    QCOMPARE(driver.Seen(), QStringList({"MRegenerateFailedDlg"}));
    QVERIFY(DistinctAndValid(set));
}

// A bound of -1 means that the count of possible questions is unknown. The rows cover three ways
// for a run of 4 to end: enough values, values used up by search, and the bound reached.
void TestGenerateQuestions::runKeepsNoMemoEntry_data()
{
    QTest::addColumn<QVector<int32_t>>("table");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("made");
    QTest::newRow("complete run") << QVector<int32_t>({1, 2, 3, 4, 5, 6}) << -1 << 4;
    QTest::newRow("run stopped short") << QVector<int32_t>({1, 2}) << -1 << 2;
    QTest::newRow("run ended at the bound") << QVector<int32_t>({1, 2}) << 2 << 2;
}

void TestGenerateQuestions::runKeepsNoMemoEntry()
{
    QFETCH(QVector<int32_t>, table);
    QFETCH(int, bound);
    QFETCH(int, made);
    // The memo is shared by the whole process, so entries left by earlier tests must go before
    // entries can be counted.
    ForgetResultMemos();
    StandInTopic set;
    set.SetTable(table);
    set.SetDistinctBound(bound);
    // Kept before the run, as another set's run or an option dialog's samples leave it.
    MExpression out;
    MExpression("x^2").Antiderivative('x', out);
    // Makes sure there is something to clear. Without this entry, finding 0 at the first candidate
    // would prove nothing about the run.
    QCOMPARE(CountResultMemoEntries(), 1);
    // Each candidate keeps a result of its own, as a topic's analyses do.
    QList<int> heldBefore;
    // Notes the count before adding its own result, so the first reading shows the state at the
    // start of the run and the second shows what the first candidate left.
    set.SetCreateHook([&](int created) {
        heldBefore << CountResultMemoEntries();
        // The exponent changes with each candidate, so each needs a new result instead of finding
        // an earlier one in the memo.
        MExpression(QString("x^%1").arg(created + 2).toUtf8().constData()).Antiderivative('x', out);
    });
    QCOMPARE(set.GenerateQuestions(4, false, false), made);
    QVERIFY(heldBefore.size() >= 2);
    // The run starts with nothing kept, keeps its candidates' results while it works, and leaves none.
    QCOMPARE(heldBefore.first(), 0);
    QCOMPARE(heldBefore.at(1), 1);
    // Covers both the entry made before the run and those of its candidates: none may outlast the
    // run.
    QCOMPARE(CountResultMemoEntries(), 0);
}

// A shuffle may by chance leave the order as it was, so each seed is checked for completeness and
// numbering, but only one of all the runs has to come out in a different order.
void TestGenerateQuestions::finalOrderIsShuffled()
{
    bool anyShuffled = false;
    const int runs = PropertyCount(10);
    for (int seed = 1; seed <= runs; ++seed) {
        std::srand(unsigned(seed));
        StandInTopic set;
        set.SetStartNumber(4);
        QCOMPARE(set.GenerateQuestions(12, false, false), 12);
        // Holds after the shuffle, so the numbers 4 to 15 follow the final order and not the order
        // in which the questions were made.
        QVERIFY(NumberedFrom(set, 4));
        QList<int32_t> made;
        for (int i = 0; i < 12; ++i)
            made << set.GetQuestionAt(i)->GetSignature(0);
        QList<int32_t> sorted = made;
        std::sort(sorted.begin(), sorted.end());
        // The topic supplies 1, 2, 3, ... when no table is set. Getting all twelve back shows that
        // the shuffle neither loses nor repeats a question.
        QCOMPARE(sorted, (QList<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        anyShuffled = anyShuffled || made != sorted;
    }
    QVERIFY(anyShuffled);
}

void TestGenerateQuestions::noneOfThese_data()
{
    QTest::addColumn<int>("preference");
    QTest::newRow("never") << 0;
    QTest::newRow("always") << 2;
}

void TestGenerateQuestions::noneOfThese()
{
    QFETCH(int, preference);
    // Written straight into the shared preferences; init() restores the default before the next
    // row.
    MPreferences::Current()->m_noneOfThese = preference;
    StandInTopic set;
    set.GenerateQuestions(6, false, false);
    for (int i = 0; i < set.GetQuestionCount(); ++i) {
        const MQuestion* q = set.GetQuestionAt(i);
        // Position -1 means that the question has no such choice. Even with the preference at 2, a
        // question with two or fewer choices must not get one.
        if (preference == 0 || q->GetAvailableChoices() <= 2)
            QCOMPARE(q->GetNoneOfThesePosition(), -1);
        else
            QVERIFY(q->GetNoneOfThesePosition() >= 0);
    }
    // A custom-question set never gets one here.
    MCustomQuestionGenerator custom;
    // The caller owns the question returned. The check runs for both rows, and it is the row with
    // preference 2 that shows the custom set ignoring the preference.
    std::unique_ptr<MQuestion> q(custom.CreateUniqueQuestion());
    QCOMPARE(q->GetNoneOfThesePosition(), -1);
}

// Goes through three outcomes: no new question can be found, the question belongs to another set,
// and a replacement succeeds. In the first two the pointer passed in comes back, so a caller can
// compare pointers to learn whether anything changed.
void TestGenerateQuestions::regenerateOneQuestion()
{
    StandInTopic set;
    set.SetStartNumber(1);
    set.SetTable({1, 2, 3});
    set.GenerateQuestions(3, false, false);
    MQuestion* old = set.GetQuestionAt(1);
    old->SetSpaceAfter(777);
    old->SetFormat(8);
    old->SetPlacement(2, CPoint(300, -400));
    const char letters[5] = {'V', 'W', 'X', 'Y', 'Z'};
    old->SetChoiceLetters(letters);
    // Every candidate is a duplicate: the old one stays.
    QCOMPARE(set.RegenerateQuestion(old), old);

    // A question that is not in the set is returned untouched, and stays owned by the unique_ptr
    // here.
    StandInTopic other;
    std::unique_ptr<MQuestion> stranger(other.CreateQuestion());
    QCOMPARE(set.RegenerateQuestion(stranger.get()), stranger.get());

    // 9 is not among the signatures 1, 2 and 3 in the set, so a candidate is now accepted.
    set.SetTable({9});
    // Read before the call; once the question has been replaced, old serves only as a pointer to
    // compare with and is not dereferenced.
    const int32_t number = old->GetNumber();
    MQuestion* fresh = set.RegenerateQuestion(old);
    QVERIFY(fresh != old);
    QCOMPARE(set.GetQuestionAt(1), fresh);
    QCOMPARE(fresh->GetSignature(0), 9);
    QCOMPARE(fresh->GetNumber(), number);
    QCOMPARE(fresh->GetSpaceAfter(), 777);
    QCOMPARE(fresh->GetFormat(), 8);
    QCOMPARE(fresh->GetHitRecord().page, 2);
    QCOMPARE(fresh->GetHitRecord().x, 300);
    // Exactly five letters with no terminating zero, hence the explicit length in the comparison.
    char got[5];
    fresh->GetChoiceLetters(got);
    QCOMPARE(QByteArray(got, 5), QByteArray("VWXYZ"));
}

void TestGenerateQuestions::progressAndFailedDialogs()
{
    MGenerateProgress progress;
    QCOMPARE(progress.windowTitle(), QString("Generating..."));
    // Without a close button in the frame the user can't dismiss the window while a run is
    // working.
    QVERIFY(!(progress.windowFlags() & Qt::WindowCloseButtonHint));
    progress.setMax(10);
    QCOMPARE(progress.labelText(), QString("Generating question #1 of 10..."));
    // The label names the question being worked on: with none done it says #1, but with all 10
    // done it stays at #10 and does not go on to #11.
    progress.setNumDone(10);
    QCOMPARE(progress.labelText(), QString("Generating question #10 of 10..."));

    MRegenerateFailedDlg failed;
    failed.setNumGenerated(1);
    QVERIFY(failed.text().startsWith("Only 1 unique question(s) could be generated."));
    auto* box = failed.findChild<QDialogButtonBox*>();
    QVERIFY(box);
    QCOMPARE(box->button(QDialogButtonBox::Retry)->text(), QString("Keep trying..."));
    // Calls the handler directly, so the mapping from button to result is tested without showing
    // the dialog.
    failed.buttonClicked(box->button(QDialogButtonBox::Retry));
    QCOMPARE(failed.result(), MRegenerateFailedDlg::KeepTryingResult);
    failed.buttonClicked(box->button(QDialogButtonBox::Ok));
    QCOMPARE(failed.result(), int(QDialog::Accepted));
}

// The bound counts as reached when the number made equals it. The last row keeps 0, a bound that
// is reached at once, apart from -1, which stands for no known bound.
void TestGenerateQuestions::failedDialogAtTheBound_data()
{
    QTest::addColumn<int>("made");
    QTest::addColumn<int>("bound");
    QTest::addColumn<bool>("reached");
    QTest::newRow("count unknown") << 3 << -1 << false;
    QTest::newRow("count not reached") << 3 << 5 << false;
    QTest::newRow("count reached") << 2 << 2 << true;
    QTest::newRow("one question") << 1 << 1 << true;
    QTest::newRow("options that allow none") << 0 << 0 << true;
}

void TestGenerateQuestions::failedDialogAtTheBound()
{
    QFETCH(int, made);
    QFETCH(int, bound);
    QFETCH(bool, reached);
    // Given no bound at all, this dialog supplies the text that the other one must match whenever
    // its bound is unknown or not reached.
    MRegenerateFailedDlg plain;
    plain.setNumGenerated(made);
    MRegenerateFailedDlg failed;
    failed.setNumGenerated(made, bound);
    // Only where a retry is offered does the box suggest one.
    const QString head = QString("Only %1 unique question(s) could be generated.\n\nThis must be near the theoretical "
                                 "maximum for the selected options.  To generate more questions, relax the options")
                             .arg(made);
    QCOMPARE(plain.text(), head + " or keep trying.");
    QCOMPARE(failed.text(),
             reached ? head + QString(".\n\nWith these options only %1 different question(s) can be made.").arg(bound)
                     : plain.text());
    QCOMPARE(failed.offersKeepTrying(), !reached);
    QVERIFY(plain.offersKeepTrying());
    auto* box = failed.findChild<QDialogButtonBox*>();
    QVERIFY(box->button(QDialogButtonBox::Ok));
    // button() returns null when the box lacks that button, so this checks the real buttons and
    // not just what offersKeepTrying() reports.
    QCOMPARE(box->button(QDialogButtonBox::Retry) != nullptr, !reached);
}

// count is passed to RunOptionsDialog(), while quantity is what the user is taken to enter in the
// dialog. Each set starts with 2 questions, so 2 at the end means unchanged. OK with a quantity of
// 0 is reported as 0, the same as a cancel.
void TestGenerateQuestions::runOptionsDialog_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("questions");
    QTest::newRow("OK generates the quantity") << 1 << 3 << 5 << 1 << 5;
    QTest::newRow("Add && Continue generates too") << 909 << -1 << 4 << 909 << 4;
    QTest::newRow("cancel changes nothing") << 0 << 3 << 5 << 0 << 2;
    QTest::newRow("OK with no quantity changes nothing") << 1 << 0 << 0 << 0 << 2;
}

void TestGenerateQuestions::runOptionsDialog()
{
    QFETCH(int, result);
    QFETCH(int, count);
    QFETCH(int, quantity);
    QFETCH(int, expected);
    QFETCH(int, questions);
    auto set = std::make_unique<StandInTopic>();
    set->SetStartNumber(1);
    set->GenerateQuestions(2, false, false);
    set->SetDescription("before");
    auto* dialog = new MQueryOptions;
    // A QPointer turns null when its object is destroyed, which lets the end of the test follow
    // the dialog's lifetime without owning it.
    QPointer<MQueryOptions> watch(dialog);
    set->SetOptionDialog(dialog);
    QCOMPARE(dialog->m_generator, static_cast<MGenerator*>(set.get()));

    // No row expects -2, so the value gives it away if the callback never ran.
    int seenQuantity = -2;
    CString seenLabel;
    // Runs in place of the user, after the dialog has been filled and before its quantity is read
    // back. It therefore sees the initial values and can change what the run will use.
    m_prompts->AnswerDialog([&](QDialog* d) {
        auto* options = static_cast<MQueryOptions*>(d);
        seenQuantity = options->m_quantity;
        seenLabel = options->m_addContinueLabel;
        // The samples may rewrite the description and spacing; a cancel puts them back.
        set->SetDescription("changed by the samples");
        set->SetSpacePerQuestion(400);
        options->m_quantity = quantity;
        return result;
    });
    QCOMPARE(set->RunOptionsDialog(false, true, count, "Add && Continue"), expected);
    // A negative count makes the dialog start with the number of questions in the set, 2 here; a
    // count of 0 or more is shown as given.
    QCOMPARE(seenQuantity, count >= 0 ? count : 2);
    QCOMPARE(seenLabel, CString("Add && Continue"));
    QCOMPARE(set->GetQuestionCount(), questions);
    // Tests the expected return value and not the dialog's result, so OK with no quantity must
    // restore the settings as well.
    if (expected == 0) {
        QCOMPARE(set->GetDescription(), CString("before"));
        QCOMPARE(set->GetSpacePerQuestion(), 480);
    }

    // Destroying the set must clear the dialog's pointer back to it at once, while the dialog
    // itself is only scheduled for deletion and still exists on the next line.
    set.reset();
    QVERIFY(watch);
    QVERIFY(!watch->m_generator);
    // No event loop is running here, so the postponed deletion has to be delivered by hand before
    // the QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
}

} // namespace GenerateQuestionsTest

// The .moc include that follows is needed because a class with Q_OBJECT is declared in this source
// file and not in a header.
WS_TEST_MAIN(GenerateQuestionsTest::TestGenerateQuestions)
#include "tst_GenerateQuestions.moc"
