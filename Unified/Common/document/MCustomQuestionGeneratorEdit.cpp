// MCustomQuestionGenerator: editing a question of any other set in the custom question editor.
#include "MCustomQuestionGenerator.h"

#include "MCustomQuestionEditor.h"
#include "MExpQuestion.h"

#include <QtCore/QPointer>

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

} // namespace MCustomQuestionGeneratorEdit

bool MCustomQuestionGenerator::IsTextEditableQuestion(const MQuestion* question)
{
    const auto* q = dynamic_cast<const MExpQuestion*>(question);
    return q && q->IsEditableAsText();
}

bool MCustomQuestionGenerator::EditQuestionInCustomEditor(MQuestion* question)
{
    if (!IsTextEditableQuestion(question))
        return false;
    auto* edited = static_cast<MExpQuestion*>(question);

    MCustomQuestionGenerator temporary;
    // Declared after the set, so gone before it: the set then has no editor left to release.
    const MCustomQuestionGeneratorEdit::EditorOfTemporarySet editor(temporary.Editor());
    if (!editor.get())
        return false;

    // The correct choice becomes the answer; the other four keep their order as A to D.
    MCustomQuestionRecord& r = temporary.m_record;
    r.questionText = edited->GetQuestionText();
    const int correct = edited->GetCorrectChoice();
    r.answerText = edited->GetChoiceText(correct);
    int entry = 1;
    for (int i = 0; i < 5; ++i) {
        if (i != correct)
            r.EntryText(entry++) = edited->GetChoiceText(i);
    }
    temporary.SetQuestionFormat(edited->GetFormat());
    r.lastModifiedDateTime = edited->GetLastModified();
    editor.get()->editingExistingQuestion = 1;

    const int result = temporary.RunOptionsDialog(false, false, temporary.GetQuestionCount(), "Add && Continue");
    if (result != OptionsAccepted && result != OptionsAddAndContinue)
        return false;
    const auto* made =
        temporary.GetQuestionCount() > 0 ? dynamic_cast<const MExpQuestion*>(temporary.GetQuestionAt(0)) : nullptr;
    if (!made)
        return false;

    edited->SetFormat(made->GetFormat());
    edited->SetQuestion(made->GetQuestionList());
    edited->SetAvailableChoices(made->GetAvailableChoices());
    edited->SetShownChoices(made->GetShownChoices());
    for (int i = 0; i < 5; ++i) {
        MMathList choice;
        if (made->GetChoice(i, choice))
            edited->SetChoice(i, choice, i == made->GetCorrectChoice());
    }
    return true;
}
