// MGenerator: a question set: construction, archive form, numbering, order and list operations.
#include "MGenerator.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "DeepCopy.h"
#include "MArchiveException.h"
#include "MExpQuestion.h"
#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"
#include "MQuestion.h"
#include "MSerializableData.h"
#include "MSerializeHelper.h"

#include <QtCore/QSet>

#include <cstdlib>
#include <utility>

namespace {

// Holds the one hook shared by all sets. A function-local static is constructed on first use, so
// it is ready however early a set or a caller needs it.
MGenerator::QuestionRemovalHook& RemovalHook()
{
    static MGenerator::QuestionRemovalHook hook;
    return hook;
}

// In twips, the unit the space setters take: 480 twips are 24 points, a third of an inch.
constexpr int32_t kDefaultSpacePerQuestion = 480;

// Moves a read question list into the set's list. Every element must be a distinct question made by
// this read; otherwise the elements this read made are freed (each once) and the record is refused.
void TakeQuestionList(CObList& from, const QSet<const CObject*>& madeHere, CObList& into)
{
    // The first pass only inspects. Nothing is moved or deleted until the whole list has been
    // judged, so a refusal leaves the target list as it was.
    QSet<const CObject*> seen;
    bool refused = false;
    for (POSITION pos = from.GetHeadPosition(); pos;) {
        const CObject* element = from.GetNext(pos);
        if (!element || seen.contains(element) || !madeHere.contains(element)
            || !dynamic_cast<const MQuestion*>(element))
            refused = true;
        seen.insert(element);
    }
    if (refused) {
        // A list holding A, A would delete A twice without this set. Elements not made by this
        // read are dropped from the list but not deleted, because something else holds them.
        QSet<const CObject*> freed;
        while (!from.IsEmpty()) {
            CObject* element = from.RemoveHead();
            if (element && madeHere.contains(element) && !freed.contains(element)) {
                freed.insert(element);
                delete element;
            }
        }
        throw MArchiveCorruptData();
    }
    into.AddTailList(from);
    // The target list now holds these pointers, so the source must let go of them: each question
    // has exactly one owning list.
    from.RemoveAll();
}

// The five letters at offset of the "Letters" preference; missing ones come from "ABCDE".
void LettersAt(const CString& letters, int offset, char out[5])
{
    static const char kDefault[] = "ABCDE";
    // Each position falls back on its own: "XYZ" at offset 0 gives X, Y, Z, then D and E from the
    // default.
    const int length = letters.GetLength();
    for (int i = 0; i < 5; ++i) {
        const int at = offset + i;
        out[i] = at >= 0 && at < length ? letters.GetString()[at] : kDefault[i];
    }
}

} // namespace

// ---- Construction

MGenerator::MGenerator()
    : m_startNumber(0)
    , m_useCustomDirections(0)
    , m_answersShown(0)
    , m_spacePerQuestion(kDefaultSpacePerQuestion)
    , m_optionDialog(nullptr)
{
}

// The dialog goes first, while the set is still whole: its back reference is cleared before the
// questions are deleted. The removal hook still runs here for each question, but the topic's
// derived part is already destroyed, so a hook may use only what MGenerator itself provides.
MGenerator::~MGenerator()
{
    ReleaseOptionDialog();
    DeleteAllListObjects();
}

// Replaces the hook for all sets at once; an empty function switches the announcements off, since
// AboutToRemove tests it before calling.
void MGenerator::SetQuestionRemovalHook(QuestionRemovalHook hook)
{
    RemovalHook() = std::move(hook);
}

// Called while the question is still alive and still in the list, so the hook can look at both.
// Callers must not remove or delete before this.
void MGenerator::AboutToRemove(const MQuestion* question) const
{
    if (question && RemovalHook())
        RemovalHook()(*this, question);
}

// ---- Archive

void MGenerator::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The schema number comes before the named fields, because the reader has to know it
        // before it can choose between the named form and the older positional one.
        ar.WriteInt32(3);
        MSerializeHelper helper;
        helper.addInt("startNum", m_startNumber);
        helper.addString("directions", m_directions);
        helper.addInt("m_nSpaceTrailing", m_spacePerQuestion);
        helper.addString("p_strCustomDirections", m_customDirections);
        helper.addInt("p_bUseCustomDirections", m_useCustomDirections);
        helper.addString("description", m_description);
        // Not owned by the list: the datum only points at the set's own list.
        helper.addObject("questionList", &m_questions, false, false);
        helper.store(ar);
        return;
    }

    const int32_t schema = ReadCheckedInt32(ar);
    // A newer schema is refused before any field is read, so the set's members are still untouched
    // at that point.
    if (schema > 3)
        ThrowFutureVersionException();
    if (schema == 3) {
        MSerializeHelper helper;
        helper.load(ar);
        helper.getInt("startNum", m_startNumber);
        helper.getString("directions", m_directions);
        helper.getInt("m_nSpaceTrailing", m_spacePerQuestion);
        helper.getString("p_strCustomDirections", m_customDirections);
        helper.getInt("p_bUseCustomDirections", m_useCustomDirections);
        helper.getString("description", m_description);
        if (CObject* object = helper.getObject("questionList", true)) {
            auto* list = dynamic_cast<CObList*>(object);
            if (!list) {
                delete object;
                throw MArchiveCorruptData();
            }
            // The list's own archive made every element; only the list itself may not be one.
            QSet<const CObject*> madeHere;
            for (POSITION pos = list->GetHeadPosition(); pos;) {
                const CObject* element = list->GetNext(pos);
                // A list that contains itself must not count as its own element: a refusal would
                // delete it in TakeQuestionList and again below.
                if (element != list)
                    madeHere.insert(element);
            }
            try {
                TakeQuestionList(*list, madeHere, m_questions);
            } catch (...) {
                // By now TakeQuestionList has freed the elements and emptied the list, so only the
                // list object itself is left to delete.
                delete list;
                throw;
            }
            delete list;
        }
    } else {
        // The older schemas have no field names, so the order of these reads is the format and
        // must not change. Schema 1 has no description, and m_description then keeps its value.
        m_startNumber = ReadCheckedInt32(ar);
        m_directions = ReadCheckedString(ar);
        m_spacePerQuestion = ReadCheckedInt32(ar);
        m_customDirections = ReadCheckedString(ar);
        m_useCustomDirections = ReadCheckedInt32(ar);
        if (schema >= 2)
            m_description = ReadCheckedString(ar);
        // Only objects made while reading the list belong to it; a reference back to anything
        // read before is refused, never freed.
        const int madeBefore = ar.CreatedObjects().size();
        CObList read;
        // Evaluated when called, not here, so that it sees the objects the list read has added.
        // With 4 objects created before the list, it collects those from index 4 on.
        auto madeHere = [&]() {
            const QVector<CObject*> made = ar.CreatedObjects();
            QSet<const CObject*> set;
            for (int i = madeBefore; i < made.size(); ++i)
                set.insert(made.at(i));
            return set;
        };
        try {
            read.Serialize(ar);
        } catch (...) {
            // The element that threw was freed by its read; the ones before it are the set's to free.
            const QSet<const CObject*> made = madeHere();
            QSet<const CObject*> freed;
            while (!read.IsEmpty()) {
                CObject* element = read.RemoveHead();
                if (element && made.contains(element) && !freed.contains(element)) {
                    freed.insert(element);
                    delete element;
                }
            }
            throw;
        }
        // Checks the old form's list under the same rules as schema 3: distinct questions, all
        // made by this read.
        TakeQuestionList(read, madeHere(), m_questions);
    }
    // The answers flag is not stored with the set; it is taken from the first question, and an
    // empty set gets 0.
    const MQuestion* first = m_questions.IsEmpty() ? nullptr : QuestionAt(m_questions.GetHeadPosition());
    m_answersShown = first && first->AreAnswersShown() ? 1 : 0;
}

// ---- Format

void MGenerator::SetQuestionFormat(int32_t format)
{
    // Any other value, the mixed and unset results of GetQuestionFormat included, is ignored, so a
    // queried format can be passed back without harm.
    if (format != QuestionMultipleChoice && format != QuestionFreeResponse)
        return;
    for (POSITION pos = m_questions.GetHeadPosition(); pos;)
        static_cast<MQuestion*>(m_questions.GetNext(pos))->SetFormat(format);
}

int32_t MGenerator::GetQuestionFormat() const
{
    if (m_questions.IsEmpty())
        return QuestionFormatUnset;
    // The first question sets the format the others must match: 8, 8, 9 gives the mixed result. A
    // first question with neither known format also counts as mixed.
    const int32_t first = QuestionAt(m_questions.GetHeadPosition())->GetFormat();
    if (first != QuestionMultipleChoice && first != QuestionFreeResponse)
        return QuestionFormatMixed;
    return AllQuestionsHaveFormat(first) ? first : int32_t(QuestionFormatMixed);
}

bool MGenerator::AllQuestionsHaveFormat(int32_t format) const
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (QuestionAt(pos)->GetFormat() != format)
            return false;
    }
    return true;
}

// ---- Numbering and lettering

int MGenerator::CountNumberedQuestions() const
{
    int n = 0;
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (QuestionAt(pos)->IsNumbered())
            ++n;
    }
    return n;
}

void MGenerator::RenumberQuestions()
{
    // Five letters serve both parities; "ABCDE - FGHJK" gives odd numbers the first five.
    const CString& letters = MPreferences::Current()->m_letters;
    char odd[5];
    char even[5];
    LettersAt(letters, 0, odd);
    // The even letters are counted from the end, so the separator's length does not matter: "ABCDE
    // - FGHJK" has 13 characters, and offset 8 gives FGHJK. A text shorter than five starts at 0
    // for both parities.
    LettersAt(letters, letters.GetLength() >= 5 ? letters.GetLength() - 5 : 0, even);
    int64_t k = 0;
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        MQuestion* q = QuestionAt(pos);
        if (!q->IsNumbered())
            continue;
        // Unnumbered questions do not advance k, so the numbers stay consecutive: from start 5, a
        // numbered, an unnumbered and a numbered question get 5, none and 6. The letters follow
        // the parity of the number, not the place in the list, so 5 takes the odd five. The sum is
        // made in 64 bits so that adding k cannot overflow.
        const int64_t number = int64_t(m_startNumber) + k;
        q->SetNumber(int32_t(number));
        q->SetChoiceLetters(number % 2 != 0 ? odd : even);
        ++k;
    }
}

int MGenerator::SetStartNumber(int32_t n)
{
    if (n <= 0)
        return 0;
    m_startNumber = n;
    // The start number's parity decides which letters each question gets, so changing it must
    // renumber and reletter the whole set.
    RenumberQuestions();
    return 1;
}

// ---- Order

bool MGenerator::ScrambleQuestionOrder()
{
    // Draws one question at a time from the unmoved head of the list and appends it. For A, B, C
    // with draws 2, 0, 0 the list becomes A B C, then B C A, then C A B. The randomness comes from
    // std::rand, so the same seed and the same count give the same order.
    const int n = m_questions.GetCount();
    if (n <= 1)
        return false;
    bool changed = false;
    for (int j = 0; j < n; ++j) {
        // The questions not yet moved form the head of the list.
        const int k = std::rand() % (n - j);
        POSITION pos = m_questions.FindIndex(k);
        MQuestion* q = QuestionAt(pos);
        m_questions.RemoveAt(pos);
        q->SetNumber(m_startNumber + j);
        m_questions.AddTail(q);
        // Taking the head at every step only rotates the list back to its old order. The first
        // draw other than 0 puts a different question in that place, so one such draw proves a
        // change.
        if (k != 0)
            changed = true;
    }
    // The new order moves questions to numbers of other parity, so their choice letters must be
    // set again too.
    if (changed)
        RenumberQuestions();
    return changed;
}

void MGenerator::ScrambleAllChoices()
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        QuestionAt(pos)->ScrambleChoices(0);
}

// ---- List operations

MQuestion* MGenerator::QuestionAt(POSITION pos) const
{
    return static_cast<MQuestion*>(m_questions.GetAt(pos));
}

POSITION MGenerator::PositionOf(const MQuestion* question) const
{
    // Finds by pointer, not by content; IsDuplicate is the test for equal content.
    return question ? m_questions.Find(question) : nullptr;
}

MQuestion* MGenerator::GetQuestionAt(int index) const
{
    POSITION pos = m_questions.FindIndex(index);
    return pos ? QuestionAt(pos) : nullptr;
}

MQuestion* MGenerator::FindQuestionByNumber(int32_t n) const
{
    // Searches in list order and returns the first match; the question stays owned by the set.
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (QuestionAt(pos)->GetNumber() == n)
            return QuestionAt(pos);
    }
    return nullptr;
}

bool MGenerator::ContainsQuestion(const MQuestion* question) const
{
    return PositionOf(question) != nullptr;
}

bool MGenerator::IsDuplicate(const MQuestion& question) const
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (question.IsSameQuestion(*QuestionAt(pos)))
            return true;
    }
    return false;
}

int MGenerator::AddQuestion(MQuestion* question)
{
    // All refusals come before the question is changed or stored, so the caller gets a refused one
    // back untouched.
    if (!question || question->IsInvalid() || IsDuplicate(*question) || ContainsQuestion(question))
        return 0;
    // The count is taken before the question joins: with start 1 and three numbered questions the
    // new one gets 4.
    if (question->IsNumbered())
        question->SetNumber(CountNumberedQuestions() + m_startNumber);
    m_questions.AddTail(question);
    return 1;
}

int MGenerator::DeleteQuestion(MQuestion* question)
{
    POSITION pos = PositionOf(question);
    if (!pos)
        return 0;
    // The announcement must come before the removal and the delete, since the hook receives the
    // pointer.
    AboutToRemove(question);
    m_questions.RemoveAt(pos);
    delete question;
    // The questions behind the gap move up by one, so their numbers and letters are set again.
    RenumberQuestions();
    return 1;
}

int MGenerator::DeleteLastQuestion()
{
    if (m_questions.IsEmpty())
        return 0;
    // Removing the tail leaves the numbers of all earlier questions valid, so no renumbering is
    // needed.
    MQuestion* last = QuestionAt(m_questions.GetTailPosition());
    AboutToRemove(last);
    m_questions.RemoveTail();
    delete last;
    return 1;
}

void MGenerator::DeleteAllListObjects()
{
    while (!m_questions.IsEmpty()) {
        // Takes the head afresh on each pass and unlinks it before deleting it, so the list holds
        // no pointer to a deleted question.
        MQuestion* q = QuestionAt(m_questions.GetHeadPosition());
        AboutToRemove(q);
        m_questions.RemoveHead();
        delete q;
    }
}

int MGenerator::ReplaceQuestion(MQuestion* oldQuestion, MQuestion* newQuestion)
{
    POSITION pos = PositionOf(oldQuestion);
    // Refusing the same pointer matters: otherwise the delete below would destroy the question
    // just stored in the list.
    if (!pos || !newQuestion || newQuestion == oldQuestion || newQuestion->IsInvalid()
        || ContainsQuestion(newQuestion))
        return 0;
    // The old question may be the same as the new one; any other may not.
    for (POSITION at = m_questions.GetHeadPosition(); at; at = at->next) {
        if (at != pos && newQuestion->IsSameQuestion(*QuestionAt(at)))
            return 0;
    }
    AboutToRemove(oldQuestion);
    m_questions.SetAt(pos, newQuestion);
    delete oldQuestion;
    return 1;
}

int MGenerator::SwapQuestions(MQuestion* a, MQuestion* b)
{
    POSITION pa = PositionOf(a);
    POSITION pb = PositionOf(b);
    if (!pa || !pb)
        return 0;
    // Only the pointers in the two nodes are exchanged, so both positions stay valid; swapping a
    // question with itself changes nothing and still returns 1.
    m_questions.SetAt(pa, b);
    m_questions.SetAt(pb, a);
    return 1;
}

int MGenerator::MoveQuestion(MQuestion* moving, MQuestion* target)
{
    POSITION from = PositionOf(moving);
    POSITION to = PositionOf(target);
    if (!from || !to)
        return 0;
    if (from == to)
        return 1;
    // The direction decides the side of the insertion. In A B C D, moving B to D gives A C D B, so
    // it goes after the target; moving D to B gives A D B C, so it goes before.
    bool movingFirst = false;
    for (POSITION pos = from; pos; pos = pos->next) {
        if (pos == to) {
            movingFirst = true;
            break;
        }
    }
    m_questions.RemoveAt(from);
    // The target is looked up again after the removal, so the insertion does not rely on a
    // position taken from the list's earlier state.
    to = PositionOf(target);
    if (movingFirst)
        m_questions.InsertAfter(to, moving);
    else
        m_questions.InsertBefore(to, moving);
    return 1;
}

void MGenerator::AdoptQuestionsFrom(MGenerator& other)
{
    // Without this test, taking from and appending to the same list would never empty it, and the
    // loop would not end.
    if (&other == this)
        return;
    while (!other.m_questions.IsEmpty())
        m_questions.AddTail(other.m_questions.RemoveHead());
}

// ---- Settings applied to every question

void MGenerator::SetAnswersShown(bool shown)
{
    m_answersShown = shown ? 1 : 0;
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        QuestionAt(pos)->SetAnswersShown(shown);
}

void MGenerator::SetShownChoicesAll(int32_t n)
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        QuestionAt(pos)->SetShownChoices(n);
}

void MGenerator::SetSpaceAfterAll(int32_t twips)
{
    m_spacePerQuestion = twips;
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        QuestionAt(pos)->SetSpaceAfter(twips);
}

void MGenerator::AdjustSpaceAfterAll(int32_t delta)
{
    // The 64-bit sum cannot overflow, and the result is held between 0 and INT32_MAX: 480 with a
    // delta of -500 gives 0.
    const int64_t space = int64_t(m_spacePerQuestion) + delta;
    m_spacePerQuestion = space < 0 ? 0 : space > INT32_MAX ? INT32_MAX : int32_t(space);
    // The questions receive the delta, not the set's new value, so differences between their own
    // spaces can survive; SetSpaceAfterAll makes them all equal instead.
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        QuestionAt(pos)->AdjustSpaceAfter(delta);
}

void MGenerator::InvalidateLayout()
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        QuestionAt(pos)->InvalidateLayout();
}

// ---- Directions

CString MGenerator::GetDirections() const
{
    // The flag decides, not the text: empty custom directions in use hide the default ones, and
    // HasDirections is then false.
    return m_useCustomDirections ? m_customDirections : m_directions;
}

bool MGenerator::HasDirections() const
{
    return !GetDirections().IsEmpty();
}

void MGenerator::SetCustomDirections(const CString& text)
{
    m_useCustomDirections = 1;
    m_customDirections = text;
    // The recorded rectangle belonged to the old text, so it is dropped; a click must not hit
    // directions that have not been laid out again.
    m_directionsHit.Clear();
}

// ---- Hit testing

bool MGenerator::HitTestDirections(int32_t page, const CPoint& point, CRect& rect) const
{
    // The caller's rect is written only on a hit.
    if (!m_directionsHit.Contains(page, point))
        return false;
    rect = m_directionsHit.GetRect();
    return true;
}

bool MGenerator::HitTestQuestion(int32_t page, const CPoint& point, CRect& rect, MQuestion*& question) const
{
    // The first question in list order that reports a hit wins; the question reference is assigned
    // only then, so callers must check the result before using it.
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (QuestionAt(pos)->HitTest(page, point, rect)) {
            question = QuestionAt(pos);
            return true;
        }
    }
    return false;
}

// ---- Copies

void MGenerator::CopyFrom(const MGenerator& other)
{
    if (&other == this)
        return;
    // This set's own questions go first, each announced to the hook. The self test above is
    // essential, as copying a set onto itself would delete its source here.
    DeleteAllListObjects();
    for (POSITION pos = other.m_questions.GetHeadPosition(); pos; pos = pos->next) {
        const MQuestion* q = other.QuestionAt(pos);
        // An MExpQuestion is copied by its constructor; other questions are cloned through an
        // archive, and a clone that is no question is not added.
        if (auto* exp = dynamic_cast<const MExpQuestion*>(q))
            m_questions.AddTail(new MExpQuestion(*exp));
        else if (auto* copy = dynamic_cast<MQuestion*>(CloneViaArchive(q)))
            m_questions.AddTail(copy);
    }
    // Numbers and letters are not recomputed here. The directions' hit record and the option
    // dialog are left out: they belong to this set's own layout and window.
    m_startNumber = other.m_startNumber;
    m_directions = other.m_directions;
    m_description = other.m_description;
    m_customDirections = other.m_customDirections;
    m_useCustomDirections = other.m_useCustomDirections;
    m_answersShown = other.m_answersShown;
    m_spacePerQuestion = other.m_spacePerQuestion;
}
