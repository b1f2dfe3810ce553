// MDocument: commands over the question sets: numbering, formats, answers, scrambling, regeneration, queries.
#include "MDocument.h"

#include "DocumentHelpers.h"
#include "MCustomQuestionGenerator.h"
#include "MGenerator.h"
#include "MQuestion.h"
#include "MReadOnlyGenerator.h"

#include <vector>

// Runs commands over the question sets by walking the pointer list m_sets from head to tail, so
// list order decides numbering, search order and output order. Most methods pass one setting or
// request to each set, or gather an answer from the sets and stop early once it is known. Start
// numbers are derived state: RenumberQuestions recomputes them from m_startNumber and the counts.
// Scrambling questions and applying version changes call it where needed, while adding or
// regrouping sets leaves that to the caller.
void MDocument::AddSet(MGenerator* set)
{
    // A null pointer or a set already in the list is ignored, so no set is visited or numbered
    // twice.
    if (set && !m_sets.Find(set))
        m_sets.AddTail(set);
}

// Each set gets the number of its first question, and the next set continues after its numbered
// questions. With a start of 1 and counts of 5, 0 and 3 the sets start at 1, 6 and 6.
void MDocument::RenumberQuestions()
{
    // 64 bits: a long worksheet from a high start number must not overflow the running number.
    int64_t running = m_startNumber;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        MGenerator* set = SetAt(m_sets, pos);
        // Past the 32-bit range the later sets share the start INT32_MAX instead of wrapping to
        // negative numbers.
        set->SetStartNumber(running > INT32_MAX ? INT32_MAX : int32_t(running));
        running += set->CountNumberedQuestions();
    }
}

int MDocument::GetQuestionCount() const
{
    int n = 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        n += SetAt(m_sets, pos)->GetQuestionCount();
    return n;
}

int MDocument::GetNonEmptySetCount() const
{
    int n = 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        if (SetAt(m_sets, pos)->GetQuestionCount() > 0)
            ++n;
    }
    return n;
}

// The flag is kept in the document and pushed to the sets present now; AddSet does not pass it on
// to a set added later.
void MDocument::SetAnswersRevealed(bool revealed)
{
    m_answersRevealed = revealed ? 1 : 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        SetAt(m_sets, pos)->SetAnswersShown(revealed);
}

void MDocument::toggleAnswers()
{
    SetAnswersRevealed(m_answersRevealed == 0);
}

// An unknown format, or a document without questions, leaves the sets untouched.
void MDocument::SetAllFormat(int32_t format)
{
    if ((format != QuestionMultipleChoice && format != QuestionFreeResponse) || GetQuestionCount() == 0)
        return;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        SetAt(m_sets, pos)->SetQuestionFormat(format);
}

void MDocument::ScrambleAllChoices()
{
    if (GetQuestionCount() == 0)
        return;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        SetAt(m_sets, pos)->ScrambleAllChoices();
}

// Questions move only within their own set, and a set with fewer than two is skipped. The result
// tells whether any set reported a new order.
bool MDocument::ScrambleAllQuestions()
{
    bool changed = false;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        MGenerator* set = SetAt(m_sets, pos);
        if (set->GetQuestionCount() > 1 && set->ScrambleQuestionOrder())
            changed = true;
    }
    if (changed)
        RenumberQuestions();
    return changed;
}

// Asks each set for as many questions as it holds now. True means that at least one set was
// eligible, not that its generation succeeded. The caller has to renumber.
bool MDocument::RegenerateAll(bool interactive)
{
    bool any = false;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        MGenerator* set = SetAt(m_sets, pos);
        if (IsReadOnly(set) || set->GetQuestionCount() == 0)
            continue;
        any = true;
        // The set announces each old question to its removal hook before deleting it.
        set->GenerateQuestions(set->GetQuestionCount(), interactive, false);
    }
    return any;
}

void MDocument::ApplyVersionChanges(int32_t flags)
{
    // The value 1 is compared whole and excludes the scrambles; otherwise bits 4 and 2 are tested
    // separately, so 6 scrambles the choices and then the questions.
    if (flags == 1) {
        RegenerateAll(false);
        RenumberQuestions();
        return;
    }
    if (flags & 4)
        ScrambleAllChoices();
    if (flags & 2)
        ScrambleAllQuestions();
}

void MDocument::SetSpaceAfterAll(int32_t twips)
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        SetAt(m_sets, pos)->SetSpaceAfterAll(twips);
}

void MDocument::SetShownChoicesAll(int32_t n)
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        SetAt(m_sets, pos)->SetShownChoicesAll(n);
}

// The result is -1 both when there is no question and when two differ: 240, 240, 360 ends with -1
// at the third.
int32_t MDocument::GetCommonSpaceAfter() const
{
    bool seen = false;
    int32_t common = -1;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        const MGenerator* set = SetAt(m_sets, pos);
        for (int i = 0; i < set->GetQuestionCount(); ++i) {
            const int32_t space = set->GetQuestionAt(i)->GetSpaceAfter();
            if (!seen) {
                common = space;
                seen = true;
            } else if (space != common) {
                return -1;
            }
        }
    }
    return seen ? common : -1;
}

// True for a document without sets, as no set contradicts the format.
bool MDocument::AllSetsHaveFormat(int32_t format) const
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        if (!SetAt(m_sets, pos)->AllQuestionsHaveFormat(format))
            return false;
    }
    return true;
}

bool MDocument::AllSetsCustomOrReadOnly() const
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        const MGenerator* set = SetAt(m_sets, pos);
        if (!IsReadOnly(set) && !dynamic_cast<const MCustomQuestionGenerator*>(set))
            return false;
    }
    return true;
}

bool MDocument::HasReadOnlySets() const
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        if (IsReadOnly(SetAt(m_sets, pos)))
            return true;
    }
    return false;
}

MGenerator* MDocument::FindGeneratorOfQuestion(const MQuestion* question) const
{
    if (!question)
        return nullptr;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        if (SetAt(m_sets, pos)->ContainsQuestion(question))
            return SetAt(m_sets, pos);
    }
    return nullptr;
}

// Relies on the numbers last handed out by RenumberQuestions; if several sets could match, the
// first in list order wins.
MQuestion* MDocument::FindQuestionByNumber(int32_t n) const
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        if (MQuestion* q = SetAt(m_sets, pos)->FindQuestionByNumber(n))
            return q;
    }
    return nullptr;
}

// Matches the page in each question's hit record, so the result is only as current as those
// records. The list receives pointers to the sets' own questions, not copies.
void MDocument::GetQuestionsOnPage(int32_t page, QList<MQuestion*>& questions) const
{
    questions.clear();
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next) {
        const MGenerator* set = SetAt(m_sets, pos);
        for (int i = 0; i < set->GetQuestionCount(); ++i) {
            MQuestion* q = set->GetQuestionAt(i);
            if (q->GetHitRecord().page == page)
                questions.append(q);
        }
    }
}

// Keeps the order of first appearance and the order inside each group: directions A, B, A, C, B
// become A, A, B, B, C. Start numbers are not updated here.
void MDocument::GroupSetsByDirections()
{
    std::vector<MGenerator*> rest;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; pos = pos->next)
        rest.push_back(SetAt(m_sets, pos));
    // The pointers must be saved in rest before the list is emptied, since it is rebuilt from
    // them.
    m_sets.RemoveAll();
    // Each pass takes the first remaining set and every later one with its directions.
    while (!rest.empty()) {
        const CString directions = rest.front()->GetDefaultDirections();
        std::vector<MGenerator*> later;
        for (MGenerator* set : rest) {
            // The front set matches its own directions, so each pass removes at least one set and
            // the loop ends.
            if (set->GetDefaultDirections() == directions)
                m_sets.AddTail(set);
            else
                later.push_back(set);
        }
        rest.swap(later);
    }
}
