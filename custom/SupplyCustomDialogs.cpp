// SupplyCustomDialogs: hands the shell and the document the windows of the custom questions and user graphs.
#include "SupplyCustomDialogs.h"

#include "MCustomQuestionOptions.h"
#include "MGraphDialog.h"
#include "MSuppliedDialogs.h"

#include "MCustomQuestionGenerator.h"

namespace SupplyCustomDialogsHooks {

QWidget* MakeGraphDialog(QWidget* parent)
{
    return new MGraphDialog(parent);
}

MCustomQuestionEditor* MakeCustomQuestionEditor(QWidget* parent)
{
    return new MCustomQuestionOptions(parent);
}

bool CanEditAsText(const MQuestion* question)
{
    return MCustomQuestionGenerator::IsTextEditableQuestion(question);
}

// The editor of the temporary set is a child of the main window, as every set's editor is.
bool EditAsText(MQuestion* question, QWidget*)
{
    return MCustomQuestionGenerator::EditQuestionInCustomEditor(question);
}

} // namespace SupplyCustomDialogsHooks

void SupplyCustomDialogs()
{
    using namespace SupplyCustomDialogsHooks;
    MSuppliedDialogs& hooks = MSuppliedDialogs::Current();
    hooks.makeGraphDialog = &MakeGraphDialog;
    hooks.canEditAsCustomQuestion = &CanEditAsText;
    hooks.editAsCustomQuestion = &EditAsText;
    MCustomQuestionGenerator::SetEditorFactory(&MakeCustomQuestionEditor);
}
