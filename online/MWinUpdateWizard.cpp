// MWinUpdateWizard: the "Software Update" wizard: check, offer, download, then "Quit && Install Update".
#include "MWinUpdateWizard.h"

#include "ui_MWinUpdateWizard.h"

#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizardPageCannotConnect.h"
#include "MWinUpdateWizardPageCheck.h"
#include "MWinUpdateWizardPageDownload.h"
#include "MWinUpdateWizardPageSuccess.h"
#include "MWinUpdateWizardPageUpToDate.h"
#include "MWinUpdateWizardPageUpdateAvailable.h"

#include <QtWidgets/QAbstractButton>

// Registers the six pages under their PageId numbers, which the pages return from nextId() to
// steer the wizard. Pages don't hold each other: they share the current check task and the
// installer path through the wizard. A finished check passed in can skip the first pages.
MWinUpdateWizard::MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task)
    : QWizard(parent)
    , m_ui(new Ui::MWinUpdateWizard)
    , m_task(task)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setPage(CheckPage, new MWinUpdateWizardPageCheck);
    setPage(UpdateAvailablePage, new MWinUpdateWizardPageUpdateAvailable);
    setPage(UpToDatePage, new MWinUpdateWizardPageUpToDate);
    setPage(DownloadPage, new MWinUpdateWizardPageDownload);
    setPage(CannotConnectPage, new MWinUpdateWizardPageCannotConnect);
    setPage(SuccessPage, new MWinUpdateWizardPageSuccess);
    // A null task, or one with any other outcome, starts at the check page, which runs a check of
    // its own.
    setStartId(task && task->outcome() == MWinUpdateCheckTask::UpdateAvailable ? DownloadPage : CheckPage);
}

MWinUpdateWizard::~MWinUpdateWizard()
{
    delete m_ui;
}

void MWinUpdateWizard::disableBackButton()
{
    if (QAbstractButton* back = button(BackButton))
        back->setEnabled(false);
}
