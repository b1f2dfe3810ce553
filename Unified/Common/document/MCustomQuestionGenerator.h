// MCustomQuestionGenerator: the question set of one user-written question.
#pragma once

#include "CRuntimeClass.h"
#include "MCustomQuestionRecord.h"
#include "MGenerator.h"

#include <array>
#include <cstdint>

class MCustomQuestionEditor;
class MExpQuestion;
class MMathList;
class QWidget;

// Holds exactly one question, made again from the record every time the editor is accepted. The
// set keeps its record and its editor a second copy, which the question is made from, so the
// preview follows the controls; outside the editor both copies are equal. The editor comes from the
// layer above through the editor factory; without one the set still reads, writes and makes its
// question, but cannot be edited.
class MCustomQuestionGenerator : public MGenerator
{
    DECLARE_SERIAL(MCustomQuestionGenerator)

public:
    using EditorFactory = MCustomQuestionEditor* (*)(QWidget* parent);

    MCustomQuestionGenerator();
    ~MCustomQuestionGenerator() override;

    // ---- Overrides
    // After the common fields, the record; loading ends with SettingsToDialog.
    void Serialize(CArchive& ar) override;
    // 9 always; 8 only while one of the choices A to D is present. Both copies of the record follow.
    void SetQuestionFormat(int32_t format) override;
    // A new question owned by the caller, from the editor's copy of the record. Shuffled only while
    // the editor is hidden: its preview keeps the answer first. While a question of another set is
    // edited, that question with the edit written back, its choices in their order and letters.
    MQuestion* CreateQuestion() override;
    void SettingsToDialog() override;
    void DialogToSettings() override;
    // The next question starts without the graphs of the one just added; its texts stay to be edited.
    void StartAsNextSet() override;
    // 1: the one question is the user's own, its signature made of its text.
    int DistinctQuestionBound() const override;

    // ---- The record
    MCustomQuestionRecord& Record() { return m_record; }
    const MCustomQuestionRecord& Record() const { return m_record; }
    MCustomQuestionEditor* Editor() const;
    // The editor's copy when there is an editor, else the set's.
    const MCustomQuestionRecord& WorkingRecord() const;

    // ---- Editing any question as text
    // A question of this kind whose every part can be written back as markup.
    static bool IsTextEditableQuestion(const MQuestion* question);
    // Runs the editor of a temporary set on the question's texts and writes back what the user changed,
    // the rest of the question as it stood. True when the question was changed; false, with nothing
    // changed, when it cannot be written as text, there is no editor, the user cancelled or changed nothing.
    static bool EditQuestionInCustomEditor(MQuestion* question);

    // The layer that holds the editor hands it in at start-up; null takes it away again.
    static void SetEditorFactory(EditorFactory factory);

    // ---- Which entries the question prints
    // Why a present entry is not among the choices the multiple-choice question prints.
    enum class EntryLeftOut
    {
        No,             // printed, or not present
        PastShownCount, // beyond the count of choices shown
        SameAsEarlier,  // equal to the answer or to an earlier choice, so never stored
        PastPageHeight, // dropped so that the choices fit the page
        TooFewChoices,  // fewer than two entries: the question is made free response
    };
    struct EntryFate
    {
        EntryLeftOut leftOut = EntryLeftOut::No;
        int sameAs = -1; // for SameAsEarlier: the entry it equals, 0 for the answer
    };
    using EntryFates = std::array<EntryFate, 5>;
    // What CreateQuestion makes of each entry of the working record; all No while the record asks for
    // free response, where no choice prints anyway.
    EntryFates WorkingEntryFates() const;
    // The most choices a question of this set shows: the "NumChoices" preference, or, while a
    // question of another set is edited, that question's own count, which the edit keeps.
    int ShownChoicesLimit() const;
    bool KeepsEditedQuestionsCount() const { return m_edited.question != nullptr; }
    // An entry's row as the question holds it: its markup with its graph, when one is attached.
    static MMathList EntryRow(const MCustomQuestionRecord& record, int entry);

protected:
    // A question whose answer goes on its graph lists that figure with the answer drawn on it.
    CPoint PrintAnswerEntry(MQuestion& question, QPainter* painter, const CPoint& pen, bool measureOnly) override;

private:
    // A question of another set while the temporary set edits it: the question as it stands, the
    // record the edit started from and the choice each entry came from.
    struct EditedQuestion
    {
        const MExpQuestion* question = nullptr;
        MCustomQuestionRecord before;
        int choiceOfEntry[5] = {0, -1, -1, -1, -1};
    };

    // The question made from the record, its choices unshuffled; fates, when given, learn each entry's.
    MExpQuestion* MakeQuestion(const MCustomQuestionRecord& r, EntryFates* fates) const;
    // Writes the record into the question being edited, or into a copy of it, keeping what the edit
    // left alone; false, with the question as it was, when the record is the one the edit started from.
    bool WriteEdit(MExpQuestion& into, const MCustomQuestionRecord& r, EntryFates* fates) const;
    // A copy of the question being edited with the record written back.
    MExpQuestion* MakeEditedQuestion(const MCustomQuestionRecord& r, EntryFates* fates) const;

    MCustomQuestionRecord m_record;
    // Empty for a set of the worksheet.
    EditedQuestion m_edited;
};
