// MCustomQuestionEditor: what the custom question set needs of its editor: the editor's copy of the record.
#pragma once

#include "MCustomQuestionRecord.h"
#include "MQueryOptions.h"

#include <cstdint>

// The editor itself belongs to a layer above; the set reaches it through this base. The record is the
// copy the controls exchange with and the preview is made from.
class MCustomQuestionEditor : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MCustomQuestionEditor(QWidget* parent = nullptr);
    ~MCustomQuestionEditor() override;

    MCustomQuestionRecord record;
    // 1 while the editor edits a question of another set.
    int32_t editingExistingQuestion = 0;
};
