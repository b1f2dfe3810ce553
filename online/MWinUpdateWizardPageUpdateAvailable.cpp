// MWinUpdateWizardPageUpdateAvailable: the update wizard's offer of the newer version, with "Download".
#include "MWinUpdateWizardPageUpdateAvailable.h"

#include "ui_MWinUpdateWizardPageUpdateAvailable.h"

#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"
#include "UpdatePageAndVersion.h"

// Shows the newest and the running version when the page is entered, and leads on to the download
// page. The newest version comes from the wizard's check task, so the check has to end before this
// page is initialised.
MWinUpdateWizardPageUpdateAvailable::MWinUpdateWizardPageUpdateAvailable(QWidget* parent)
    : MWinUpdateWizardPage(parent)
    , m_ui(new Ui::MWinUpdateWizardPageUpdateAvailable)
{
    m_ui->setupUi(this);
}

MWinUpdateWizardPageUpdateAvailable::~MWinUpdateWizardPageUpdateAvailable()
{
    delete m_ui;
}

void MWinUpdateWizardPageUpdateAvailable::initializePage()
{
    const MWinUpdateCheckTask* task = updateWizard()->task();
    // Without a task the version text is empty and the sentence appears without a number.
    const QString newest = task ? task->newestVersion().print(2).ToQString() : QString();
    m_ui->newVersion->setText(tr("Version %1 is now available.").arg(newest));
    m_ui->currentVersion->setText(tr("You are using version %1.").arg(RunningVersionText()));
    setButtonText(QWizard::NextButton, tr("Download"));
    DisableBackButtonSoon();
}

int MWinUpdateWizardPageUpdateAvailable::nextId() const
{
    return MWinUpdateWizard::DownloadPage;
}

void MWinUpdateWizardPageUpdateAvailable::on_details_linkActivated(const QString&)
{
    // The link's own address is ignored; the page opened comes from the program's information.
    OpenUpdatePage(this);
}
