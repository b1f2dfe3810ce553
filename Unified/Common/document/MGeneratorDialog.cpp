// MGenerator: every call into the option dialog: attaching, running and releasing it.
#include "MGenerator.h"

#include "MPrompts.h"
#include "MReadOnlyGenerator.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

// The option-dialog base may be built apart from the sets (see CMakeLists.txt); without it no set
// has a dialog to call.
#if WS_HAVE_QUERY_OPTIONS
#include "MQueryOptions.h"
#include "MReadOnlyGeneratorDlg.h"
#endif

void MGenerator::SetOptionDialog(MQueryOptions* dialog)
{
    if (dialog == m_optionDialog)
        return;
    ReleaseOptionDialog();
    m_optionDialog = dialog;
#if WS_HAVE_QUERY_OPTIONS
    if (m_optionDialog)
        m_optionDialog->m_generator = this;
#endif
}

void MGenerator::ReleaseOptionDialog()
{
#if WS_HAVE_QUERY_OPTIONS
    // Later, not now: the set may go while one of the dialog's own handlers runs.
    if (m_optionDialog) {
        m_optionDialog->m_generator = nullptr;
        m_optionDialog->deleteLater();
    }
#endif
    m_optionDialog = nullptr;
}

int MGenerator::RunOptionsDialog(bool ignoreOld, bool showAddContinue, int32_t count, const CString& buttonText)
{
    CString label = buttonText;
    if (label == "Add && Continue")
        label = CString(QCoreApplication::translate("MGenerator", "Add && Continue"));
#if WS_HAVE_QUERY_OPTIONS
    MQueryOptions* dialog = m_optionDialog;
    if (!dialog)
        return 0;
    const CString savedDescription = m_description;
    const CString savedDirections = m_directions;
    dialog->m_customDirections = m_customDirections;
    dialog->m_useCustomDirections = m_useCustomDirections != 0;
    SettingsToDialog();
    dialog->m_quantity = count >= 0 ? count : GetQuestionCount();
    dialog->m_allowAddContinue = showAddContinue ? 1 : 0;
    dialog->m_addContinueLabel = label;

    const int result = MPrompts::Current()->ExecDialog(dialog);
    if ((result == OptionsAccepted || result == OptionsAddAndContinue) && dialog->m_quantity > 0) {
        m_customDirections = dialog->m_customDirections;
        m_useCustomDirections = dialog->m_useCustomDirections ? 1 : 0;
        DialogToSettings();
        GenerateQuestions(dialog->m_quantity, true, ignoreOld);
        return result;
    }
    // The samples may have rewritten the description and directions.
    SettingsToDialog();
    m_description = savedDescription;
    m_directions = savedDirections;
    return 0;
#else
    Q_UNUSED(ignoreOld);
    Q_UNUSED(showAddContinue);
    Q_UNUSED(count);
    return 0;
#endif
}

MQueryOptions* MReadOnlyGenerator::MakeOptionDialog()
{
#if WS_HAVE_QUERY_OPTIONS
    // Dialogs need the widget application; a set read without one (a tool, a test) has none.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    return new MReadOnlyGeneratorDlg(nullptr);
#else
    return nullptr;
#endif
}
