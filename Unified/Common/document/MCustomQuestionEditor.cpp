// MCustomQuestionEditor: what the custom question set needs of its editor: the editor's copy of the record.
#include "MCustomQuestionEditor.h"

MCustomQuestionEditor::MCustomQuestionEditor(QWidget* parent)
    : MQueryOptions(parent)
{
}

MCustomQuestionEditor::~MCustomQuestionEditor() = default;
