// MGenerator: every call into the option dialog: attaching, running and releasing it.
#include "MGenerator.h"

#include "MPrompts.h"
#include "MQueryOptions.h"
#include "MReadOnlyGenerator.h"
#include "MReadOnlyGeneratorDlg.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

void MGenerator::SetOptionDialog(MQueryOptions* dialog)
{
    if (dialog == m_optionDialog)
        return;
    ReleaseOptionDialog();
    m_optionDialog = dialog;
    if (m_optionDialog)
        m_optionDialog->m_generator = this;
}

void MGenerator::ForgetOptionDialog(const MQueryOptions* dialog)
{
    if (dialog && dialog == m_optionDialog)
        m_optionDialog = nullptr;
}

void MGenerator::ReleaseOptionDialog()
{
    // Later, not now: the set may go while one of the dialog's own handlers runs.
    if (m_optionDialog) {
        m_optionDialog->m_generator = nullptr;
        m_optionDialog->deleteLater();
    }
    m_optionDialog = nullptr;
}

int MGenerator::RunOptionsDialog(bool ignoreOld, bool showAddContinue, int32_t count, const CString& buttonText)
{
    CString label = buttonText;
    if (label == "Add && Continue")
        label = CString(QCoreApplication::translate("MGenerator", "Add && Continue"));
    MQueryOptions* dialog = m_optionDialog;
    if (!dialog)
        return 0;
    // The samples run the topic's routine, which may rewrite these; a cancel puts them back.
    const CString savedDescription = m_description;
    const CString savedDirections = m_directions;
    const int32_t savedSpace = m_spacePerQuestion;
    dialog->m_customDirections = m_customDirections;
    dialog->m_useCustomDirections = m_useCustomDirections != 0;
    SettingsToDialog();
    dialog->m_quantity = count >= 0 ? count : GetQuestionCount();
    dialog->m_allowAddContinue = showAddContinue ? 1 : 0;
    dialog->m_addContinueLabel = label;

    QPointer<MQueryOptions> running(dialog);
    const int result = MPrompts::Current()->ExecDialog(dialog);
    // A dialog deleted or let go of while it ran ends as a cancel: its values are no longer the set's.
    const bool attached = running && m_optionDialog == dialog;
    if (attached && (result == OptionsAccepted || result == OptionsAddAndContinue) && dialog->m_quantity > 0) {
        m_customDirections = dialog->m_customDirections;
        m_useCustomDirections = dialog->m_useCustomDirections ? 1 : 0;
        DialogToSettings();
        GenerateQuestions(dialog->m_quantity, true, ignoreOld);
        return result;
    }
    if (attached)
        SettingsToDialog();
    m_description = savedDescription;
    m_directions = savedDirections;
    m_spacePerQuestion = savedSpace;
    return 0;
}

MQueryOptions* MReadOnlyGenerator::MakeOptionDialog()
{
    // Dialogs need the widget application; a set read without one (a tool, a test) has none.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    return new MReadOnlyGeneratorDlg(nullptr);
}
