// MGenerator: making questions: unique candidates, whole runs with their budgets, regenerating one question.
#include "MGenerator.h"

#include "DocumentHelpers.h"
#include "MClock.h"
#include "MCustomQuestionGenerator.h"
#include "MGenerateProgress.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MPrompts.h"
#include "MQuestion.h"
#include "MRegenerateFailedDlg.h"
#include "MWaitCursor.h"
#include "MainWindowHook.h"
#include "RandomNumbers.h"
#include "ResultMemo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

// Counts the extra calls after the first one, so CreateUniqueQuestion calls CreateQuestion at most
// six times.
constexpr int kRecreationsWhileInvalid = 5;
constexpr int kRegenerateCandidates = 5;

// The cast gives null both when no application object exists and when it is not a QApplication, so
// a run without widgets goes through GenerateQuestions with no progress window.
bool HasWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Painting and timers go on while a run holds the thread. User input stays queued, so a click or
// key cannot start another action while the question list is half built.
void ProcessEventsWithoutInput()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// Any negative value means that no bound is known. Zero is a real bound: GenerateQuestions would
// then stop before making its first candidate.
int MGenerator::DistinctQuestionBound() const
{
    return -1;
}

void MGenerator::StartAsNextSet()
{
}

// Does not test for duplicates itself: both callers do that with IsDuplicate. The result can be
// null or still invalid after the last try, so a caller must check it, and it must delete a
// question it rejects.
MQuestion* MGenerator::CreateUniqueQuestion()
{
    MQuestion* q = CreateQuestion();
    // Done after each CreateQuestion, so a description set during that call is put in title case
    // as well.
    m_description = TitleCase(m_description);
    for (int k = 0; k < kRecreationsWhileInvalid && (!q || q->IsInvalid()); ++k) {
        delete q;
        q = CreateQuestion();
        m_description = TitleCase(m_description);
    }
    // Setting 2 gives every question a "none of these" position, setting 1 leaves it to
    // PercentChance(50), and other values give none. Custom question generators are left out
    // whatever the setting.
    if (q && !dynamic_cast<MCustomQuestionGenerator*>(this)) {
        const int32_t noneOfThese = MPreferences::Current()->m_noneOfThese;
        if (noneOfThese == 2 || (noneOfThese == 1 && PercentChance(50)))
            q->ChooseNoneOfThesePosition();
    }
    return q;
}

// Replaces the whole set and returns how many questions it then holds, which can be fewer than
// asked for. A count of zero or less means as many as there are now; if that is none, it returns
// before anything is touched.
int MGenerator::GenerateQuestions(int32_t count, bool interactive, bool ignoreOld)
{
    // The search for one question ends only when both limits are spent. An interactive run that
    // has used its 5 attempts after one second goes on trying until 3000 ms have passed.
    int attemptLimit = interactive ? 5 : 20;
    int64_t budgetMs = 3000;
    if (count <= 0)
        count = GetQuestionCount();
    if (count <= 0)
        return 0;

    // The result memos serve one run, whose candidates analyse the same functions again and again; what
    // they kept for another run would only hold memory (ResultMemo.h).
    struct RunMemos
    {
        RunMemos() { ForgetResultMemos(); }
        ~RunMemos() { ForgetResultMemos(); }
    } runMemos;
    MWaitCursor cursor;
    // Topic routines read their options from the dialog.
    SettingsToDialog();

    // The old questions wait here until the end of the run: they lend spacing and format to their
    // successors and are deleted last. Meanwhile m_questions holds only what this run has
    // accepted.
    CObList previous;
    previous.AddTailList(m_questions);
    m_questions.RemoveAll();

    std::unique_ptr<MGenerateProgress> progress;
    if (HasWidgets()) {
        progress = std::make_unique<MGenerateProgress>(DialogParent());
        progress->setMax(count);
        progress->show();
    }

    MClock* clock = MClock::Current();
    auto makeCandidate = [&](const MQuestion* old) {
        MQuestion* q = CreateUniqueQuestion();
        if (q) {
            // Old and new questions are matched by position. Beyond the end of the old list, or
            // with ignoreOld, the set's own spacing applies and the format stays as it was
            // created.
            if (old && !ignoreOld) {
                q->SetSpaceAfter(old->GetSpaceAfter());
                q->SetFormat(old->GetFormat());
            } else {
                q->SetSpaceAfter(m_spacePerQuestion);
            }
        }
        ProcessEventsWithoutInput();
        return q;
    };
    // Null counts as not acceptable, so a failed creation goes through the same retry loop as an
    // invalid or duplicate question.
    auto acceptable = [&](const MQuestion* q) { return q && !q->IsInvalid() && !IsDuplicate(*q); };

    const int bound = DistinctQuestionBound();
    // The destructor lowers the flag on every way out of the run, an exception included.
    struct ShortRun
    {
        bool& flag;
        ~ShortRun() { flag = false; }
    } shortRun{m_givesUpHeldCandidates};
    // Raised only when the bound is known and too small: a bound of 6 raises it for 10 questions
    // but not for 6.
    m_givesUpHeldCandidates = bound >= 0 && bound < count;
    POSITION nextPrevious = previous.GetHeadPosition();
    int attempts = 0;
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        const MQuestion* old = nextPrevious ? static_cast<MQuestion*>(previous.GetNext(nextPrevious)) : nullptr;
        if (progress)
            progress->setNumDone(i);
        // The time budget is counted for each question separately, as are the attempts, which are
        // reset after every accepted one.
        int64_t start = clock->MonotonicMs();
        // Past the bound no candidate can be new, so the search ends at once.
        const bool exhausted = bound >= 0 && i >= bound;
        // With a bound of 6, indexes 0 to 5 are searched. Index 6 gets null, which fails the test
        // below and leads straight to giving up.
        MQuestion* q = exhausted ? nullptr : makeCandidate(old);
        while (!acceptable(q)) {
            if (!exhausted && (attempts < attemptLimit || clock->MonotonicMs() - start < budgetMs)) {
                delete q;
                ++attempts;
                q = makeCandidate(old);
                continue;
            }
            // Nobody can be asked here, so the shortfall is logged. The null q then ends the outer
            // loop too, and the questions made so far are kept.
            if (!interactive) {
                MLogFile::Current()->log(1, "Only %i of %i questions could be generated for \"%s\".", i, int(count),
                                         m_description.GetString());
                delete q;
                q = nullptr;
                break;
            }
            // Paused while the dialog is open, because the user has to answer it.
            cursor.Pause();
            MRegenerateFailedDlg failed(DialogParent());
            failed.setNumGenerated(i, exhausted ? bound : -1);
            const int answer = MPrompts::Current()->ExecDialog(&failed);
            cursor.Resume();
            // At the bound a retry cannot succeed, whatever the answer.
            if (exhausted || answer != MRegenerateFailedDlg::KeepTryingResult) {
                MLogFile::Current()->log(1, "Kept %i of %i questions for \"%s\".", i, int(count),
                                         m_description.GetString());
                delete q;
                q = nullptr;
                break;
            }
            // Both stay raised for the rest of the run.
            start = clock->MonotonicMs();
            // The rejected candidate is still in q, so the loop tests it again, deletes it and
            // tries anew. After the first such answer the limits are 7 attempts and 4000 ms.
            attempts = 0;
            attemptLimit += 2;
            budgetMs += 1000;
        }
        if (!q) {
            complete = false;
            break;
        }
        // Numbered before it joins the list, so it does not count itself: a count of 2 and a start
        // number of 5 give 7.
        if (q->IsNumbered())
            q->SetNumber(CountNumberedQuestions() + m_startNumber);
        m_questions.AddTail(q);
        attempts = 0;
    }

    if (progress) {
        if (complete)
            progress->setNumDone(count);
        progress->hide();
    }
    while (!previous.IsEmpty()) {
        auto* old = static_cast<MQuestion*>(previous.RemoveHead());
        // Called while the question still exists, so it must stay ahead of the delete. The old
        // questions go even when the run fell short.
        AboutToRemove(old);
        delete old;
    }
    ScrambleQuestionOrder();
    return GetQuestionCount();
}

// On success oldQuestion has been deleted, so callers must go on with the returned pointer. If the
// question is not in this set, or no candidate is good enough, the old one comes back unchanged.
MQuestion* MGenerator::RegenerateQuestion(MQuestion* oldQuestion)
{
    POSITION pos = PositionOf(oldQuestion);
    if (!pos)
        return oldQuestion;
    SettingsToDialog();
    MQuestion* candidate = nullptr;
    // The old question is still in the list during the search. Five candidates of up to six
    // creations each make 30 calls of CreateQuestion at most.
    for (int k = 0; k < kRegenerateCandidates; ++k) {
        candidate = CreateUniqueQuestion();
        if (candidate && !candidate->IsInvalid() && !IsDuplicate(*candidate))
            break;
        delete candidate;
        candidate = nullptr;
    }
    if (!candidate)
        return oldQuestion;

    // The newcomer takes over number, look and place, so the rest of the page need not change for
    // it.
    candidate->SetNumber(oldQuestion->GetNumber());
    candidate->SetAnswersShown(oldQuestion->AreAnswersShown());
    candidate->SetFormat(oldQuestion->GetFormat());
    candidate->SetSpaceAfter(oldQuestion->GetSpaceAfter());
    // This refers into the old question, so it must be used before that question is deleted.
    const MHitRecord& hit = oldQuestion->GetHitRecord();
    candidate->SetPlacement(hit.page, CPoint(hit.x, hit.y));
    char letters[5];
    oldQuestion->GetChoiceLetters(letters);
    candidate->SetChoiceLetters(letters);
    AboutToRemove(oldQuestion);
    // Replaces the element in its place, which keeps the order of the set; the old question is
    // deleted only once the list no longer points to it.
    m_questions.SetAt(pos, candidate);
    delete oldQuestion;
    return candidate;
}
