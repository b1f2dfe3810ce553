// MWinUpdateWizardPageCannotConnect: the update wizard's final page when the check or the download failed.
#include "MWinUpdateWizardPageCannotConnect.h"

#include "ui_MWinUpdateWizardPageCannotConnect.h"

#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"
#include "UpdatePageAndVersion.h"

// Shows one of two messages, chosen from the outcome of the wizard's task as the page opens, and
// leaves Close as the only button. Links in both messages open the update page.
MWinUpdateWizardPageCannotConnect::MWinUpdateWizardPageCannotConnect(QWidget* parent)
    : MWinUpdateWizardPage(parent)
    , m_ui(new Ui::MWinUpdateWizardPageCannotConnect)
{
    m_ui->setupUi(this);
}

MWinUpdateWizardPageCannotConnect::~MWinUpdateWizardPageCannotConnect()
{
    delete m_ui;
}

void MWinUpdateWizardPageCannotConnect::initializePage()
{
    MWinUpdateWizard* owner = updateWizard();
    const MWinUpdateCheckTask* task = owner->task();
    // An available update means the check itself succeeded, so arriving here can only follow a
    // failed download. A null task counts as a failed check.
    const bool downloadFailed = task && task->outcome() == MWinUpdateCheckTask::UpdateAvailable;
    m_ui->knowNothing->setVisible(!downloadFailed);
    m_ui->version->setVisible(!downloadFailed);
    m_ui->updateAvailable->setVisible(downloadFailed);
    if (!downloadFailed)
        m_ui->version->setText(tr("This is version %1.").arg(RunningVersionText()));
    owner->setButtonLayout({QWizard::Stretch, QWizard::FinishButton});
    setButtonText(QWizard::FinishButton, tr("Close"));
}

int MWinUpdateWizardPageCannotConnect::nextId() const
{
    // No successor makes this a final page, so QWizard offers Finish, relabeled Close above.
    return -1;
}

void MWinUpdateWizardPageCannotConnect::on_knowNothing_linkActivated(const QString&)
{
    OpenUpdatePage(this);
}

void MWinUpdateWizardPageCannotConnect::on_updateAvailable_linkActivated(const QString&)
{
    OpenUpdatePage(this);
}
