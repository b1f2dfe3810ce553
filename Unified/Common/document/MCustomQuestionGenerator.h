// MCustomQuestionGenerator: the question set of one user-written question.
#pragma once

#include "CRuntimeClass.h"
#include "MCustomQuestionRecord.h"
#include "MGenerator.h"

#include <cstdint>

class MCustomQuestionEditor;
class MExpQuestion;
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
    // the editor is hidden: its preview keeps the answer first.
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
    // Runs the editor of a temporary set on the question's texts and copies the result back into the
    // question. True when the question was changed; false, with nothing changed, when it cannot be
    // written as text, there is no editor or the user cancelled.
    static bool EditQuestionInCustomEditor(MQuestion* question);

    // The layer that holds the editor hands it in at start-up; null takes it away again.
    static void SetEditorFactory(EditorFactory factory);

private:
    MCustomQuestionRecord m_record;
};
