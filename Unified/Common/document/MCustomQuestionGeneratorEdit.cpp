// MCustomQuestionGenerator: editing a question of any other set in the custom question editor.
#include "MCustomQuestionGenerator.h"

#include "MCustomQuestionEditor.h"
#include "MExpQuestion.h"

#include "MMathObject.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <memory>
#include <vector>

namespace MCustomQuestionGeneratorEdit {

// Deletes the temporary set's editor when the edit ends, however it ends.
class EditorOfTemporarySet
{
public:
    explicit EditorOfTemporarySet(MCustomQuestionEditor* editor)
        : m_editor(editor)
    {
    }
    ~EditorOfTemporarySet() { delete m_editor.data(); }
    EditorOfTemporarySet(const EditorOfTemporarySet&) = delete;
    EditorOfTemporarySet& operator=(const EditorOfTemporarySet&) = delete;

    MCustomQuestionEditor* get() const { return m_editor.data(); }

private:
    QPointer<MCustomQuestionEditor> m_editor;
};

struct Placed
{
    int entry = 0; // 0 the answer, 1 to 4 choices A to D of the record
    int order = 0; // where it stood in the question; new choices come after the shown ones
    MMathList row;
    bool correct = false;
    bool changed = false;
};

using LeftOut = MCustomQuestionGenerator::EntryLeftOut;

// With the choices as they stood: a present entry stands where it stood, printed when among the shown.
void FatesOfTheChoicesAsTheyStand(const MExpQuestion& q, const MCustomQuestionRecord& after,
                                  const int choiceOfEntry[5], MCustomQuestionGenerator::EntryFates* fates)
{
    for (int e = 1; fates && e < 5; ++e) {
        if (after.IsEntryPresent(e) && choiceOfEntry[e] >= q.GetShownChoices())
            (*fates)[e].leftOut = LeftOut::PastShownCount;
    }
}

// Writes the edit back into the question, changing only what the user changed: untouched texts keep
// their rows, the choices their order, letters and shown count; a choice emptied or made equal to
// another goes, one newly filled comes after the shown ones. Nothing changed: false, the question as
// it was, so that the caller neither dates it nor marks the worksheet modified. Fates, when given,
// learn why an entry is not among the printed choices.
bool KeepWhatTheEditLeft(MExpQuestion& edited, const MCustomQuestionRecord& before, const MCustomQuestionRecord& after,
                         const int choiceOfEntry[5], const MExpQuestion& made,
                         MCustomQuestionGenerator::EntryFates* fates)
{
    const bool sameQuestion = after.questionText == before.questionText;
    bool sameChoices = true;
    for (int e = 0; e < 5; ++e)
        sameChoices = sameChoices && after.EntryText(e) == before.EntryText(e);
    const bool sameForm = after.multipleChoice == before.multipleChoice;
    if (sameChoices)
        FatesOfTheChoicesAsTheyStand(edited, after, choiceOfEntry, fates);
    if (sameQuestion && sameChoices && sameForm)
        return false;

    if (!sameForm)
        edited.SetFormat(made.GetFormat());
    if (!sameQuestion)
        edited.SetQuestion(made.GetQuestionList());
    if (sameChoices)
        return true;

    const int shown = edited.GetShownChoices();
    std::vector<Placed> placed;
    for (int e = 0; e < 5; ++e) {
        const CString& was = before.EntryText(e);
        const CString& now = after.EntryText(e);
        if (e > 0 && !after.IsEntryPresent(e))
            continue;
        Placed p;
        p.entry = e;
        p.changed = now != was || was.IsEmpty();
        if (!p.changed)
            edited.GetChoice(choiceOfEntry[e], p.row);
        else if (e == 0 && now.IsEmpty())
            p.row = MMathList(MMathObject(" "));
        else
            p.row = MCustomQuestionGenerator::EntryRow(after, e);
        p.correct = e == 0;
        const int at = choiceOfEntry[e];
        p.order = e == 0 || !was.IsEmpty() ? (at < shown ? at : 10 + at) : 5 + e;
        placed.push_back(p);
    }
    // As when the set makes its question, no two choices are equal; what the user changed gives way to
    // what stood, except that a changed answer pushes out a choice now equal to it.
    std::vector<bool> dropped(placed.size(), false);
    for (size_t i = 1; i < placed.size(); ++i) {
        for (size_t j = 0; j < placed.size() && !dropped[i]; ++j) {
            if (j == i || dropped[j] || !placed[i].row.IsEqual(placed[j].row))
                continue;
            if (placed[i].changed ? (!placed[j].changed || j < i) : (j == 0 && placed[j].changed)) {
                dropped[i] = true;
                if (fates)
                    (*fates)[size_t(placed[i].entry)] = {LeftOut::SameAsEarlier, placed[j].entry};
            }
        }
    }
    for (size_t i = placed.size(); i-- > 1;) {
        if (dropped[i])
            placed.erase(placed.begin() + std::ptrdiff_t(i));
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.order < b.order; });

    const int n = int(placed.size());
    if (n < 2) {
        edited.SetFormat(QuestionFreeResponse);
    } else {
        edited.SetAvailableChoices(n);
        edited.MQuestion::SetShownChoices(std::min(n, std::max(2, shown)));
        if (edited.GetNoneOfThesePosition() >= edited.GetShownChoices())
            edited.SetNoneOfThesePosition(-1);
    }
    for (int i = 0; i < n; ++i) {
        const Placed& p = placed[size_t(i)];
        edited.SetChoiceUnchecked(i, p.row, p.correct);
        // The answer is always placed: a choice placed here makes two, a multiple-choice question.
        if (fates && p.entry > 0 && i >= edited.GetShownChoices())
            (*fates)[size_t(p.entry)].leftOut = LeftOut::PastShownCount;
    }
    return true;
}

} // namespace MCustomQuestionGeneratorEdit

bool MCustomQuestionGenerator::IsTextEditableQuestion(const MQuestion* question)
{
    const auto* q = dynamic_cast<const MExpQuestion*>(question);
    return q && q->IsEditableAsText();
}

bool MCustomQuestionGenerator::EditQuestionInCustomEditor(MQuestion* question)
{
    using namespace MCustomQuestionGeneratorEdit;
    if (!IsTextEditableQuestion(question))
        return false;
    auto* edited = static_cast<MExpQuestion*>(question);

    MCustomQuestionGenerator temporary;
    // Declared after the set, so gone before it: the set then has no editor left to release.
    const EditorOfTemporarySet editor(temporary.Editor());
    if (!editor.get())
        return false;

    // The correct choice becomes the answer; the other four keep their order as A to D.
    MCustomQuestionRecord& r = temporary.m_record;
    r.questionText = edited->GetQuestionText();
    const int correct = edited->GetCorrectChoice();
    int choiceOfEntry[5] = {correct, -1, -1, -1, -1};
    r.answerText = edited->GetChoiceText(correct);
    int entry = 1;
    for (int i = 0; i < 5; ++i) {
        if (i != correct) {
            choiceOfEntry[entry] = i;
            r.EntryText(entry++) = edited->GetChoiceText(i);
        }
    }
    temporary.SetQuestionFormat(edited->GetFormat());
    r.lastModifiedDateTime = edited->GetLastModified();
    // The preview shows the question itself with the edit written back, and the note counts the
    // choices it shows, not the preferences.
    temporary.m_edited.question = edited;
    temporary.m_edited.before = r;
    std::copy(choiceOfEntry, choiceOfEntry + 5, temporary.m_edited.choiceOfEntry);
    editor.get()->editingExistingQuestion = 1;

    const int result = temporary.RunOptionsDialog(false, false, temporary.GetQuestionCount(), "Add && Continue");
    if (result != OptionsAccepted && result != OptionsAddAndContinue)
        return false;
    if (temporary.GetQuestionCount() == 0 || !dynamic_cast<const MExpQuestion*>(temporary.GetQuestionAt(0)))
        return false;
    return temporary.WriteEdit(*edited, temporary.m_record, nullptr);
}

bool MCustomQuestionGenerator::WriteEdit(MExpQuestion& into, const MCustomQuestionRecord& r, EntryFates* fates) const
{
    const std::unique_ptr<MExpQuestion> made(MakeQuestion(r, nullptr));
    return MCustomQuestionGeneratorEdit::KeepWhatTheEditLeft(into, m_edited.before, r, m_edited.choiceOfEntry, *made,
                                                             fates);
}

MExpQuestion* MCustomQuestionGenerator::MakeEditedQuestion(const MCustomQuestionRecord& r, EntryFates* fates) const
{
    auto* q = new MExpQuestion(*m_edited.question);
    WriteEdit(*q, r, fates);
    return q;
}
