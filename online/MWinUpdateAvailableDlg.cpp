// MWinUpdateAvailableDlg: tells the user at start-up that a newer version is out and offers "Update Now".
#include "MWinUpdateAvailableDlg.h"

#include "ui_MWinUpdateAvailableDlg.h"

#include "MPreferences.h"
#include "UpdatePageAndVersion.h"

#include <QtWidgets/QPushButton>

MWinUpdateAvailableDlg::MWinUpdateAvailableDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MWinUpdateAvailableDlg)
{
    m_ui->setupUi(this);
    m_ui->currentVersion->setText(tr("You are using version %1.").arg(RunningVersionText()));
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Update Now"));
}

MWinUpdateAvailableDlg::~MWinUpdateAvailableDlg()
{
    // Stored with the preferences at program end.
    MPreferences::Current()->m_autoCheckForUpdates = m_ui->stopAutoChecks->isChecked() ? 0 : 1;
    delete m_ui;
}

void MWinUpdateAvailableDlg::setNewVersion(const QString& version)
{
    m_ui->newVersion->setText(tr("Version %1 is now available.").arg(version));
}

void MWinUpdateAvailableDlg::on_details_linkActivated(const QString&)
{
    OpenUpdatePage(this);
}
