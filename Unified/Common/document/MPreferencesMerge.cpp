// MPreferences::AskMergeMethod: the merge method to use now, made here because the merge question lives in this layer.
#include "MPreferences.h"
#include "MQueryMergeBehaviorDlg.h"

int32_t MPreferences::AskMergeMethod(QWidget* parent)
{
    if (m_mergeMethod != 2)
        return m_mergeMethod;
    MQueryMergeBehaviorDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return 3;
    // Not saved here; the next Save stores the change.
    m_mergeMethod = dialog.MergeMethodToStore();
    return dialog.MergeAnswer();
}
