// MReadOnlyGeneratorWarningDlg: the "Read-Only Questions" notice, shown after reading a worksheet that kept read-only question sets.
#include "MReadOnlyGeneratorWarningDlg.h"

#include "MPreferences.h"

#include "ui_MReadOnlyGeneratorWarningDlg.h"

MReadOnlyGeneratorWarningDlg::MReadOnlyGeneratorWarningDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(new Ui::MReadOnlyGeneratorWarningDlg)
{
    m_form->setupUi(this);
}

MReadOnlyGeneratorWarningDlg::~MReadOnlyGeneratorWarningDlg()
{
    delete m_form;
}

void MReadOnlyGeneratorWarningDlg::on_MReadOnlyGeneratorWarningDlg_accepted()
{
    MPreferences* prefs = MPreferences::Current();
    const int32_t shown = m_form->dontShowAgain->isChecked() ? 0 : 1;
    // Only a change is written.
    if ((prefs->m_showReadOnlyNotice != 0) == (shown != 0))
        return;
    prefs->m_showReadOnlyNotice = shown;
    prefs->Save();
}
