// MWinUpdateWizardPageCheck: the update wizard's first page, which runs its own update check.
#include "MWinUpdateWizardPageCheck.h"

#include "ui_MWinUpdateWizardPageCheck.h"

#include "MWinUpdateWizard.h"

#include <QtCore/QTimer>

// Runs a check task owned by the page and moves the wizard on by itself when the task finishes.
// Opening the page queues the start; the outcome then selects the next page, and the task is
// handed to the wizard for later pages to read. Rejecting the wizard cancels the check.
MWinUpdateWizardPageCheck::MWinUpdateWizardPageCheck(QWidget* parent)
    : MWinUpdateWizardPage(parent)
    , m_ui(new Ui::MWinUpdateWizardPageCheck)
    , m_task(new MWinUpdateCheckTask(this))
    , m_nextId(MWinUpdateWizard::CannotConnectPage)
{
    m_ui->setupUi(this);
}

MWinUpdateWizardPageCheck::~MWinUpdateWizardPageCheck()
{
    delete m_ui;
}

void MWinUpdateWizardPageCheck::initializePage()
{
    // Unique connections keep a repeated initializePage() from making taskFinished run twice.
    connect(m_task, &MWinUpdateCheckTask::finished, this, &MWinUpdateWizardPageCheck::taskFinished,
            Qt::UniqueConnection);
    connect(wizard(), &QDialog::rejected, m_task, &MWinUpdateCheckTask::cancel, Qt::UniqueConnection);
    // Once the page shows.
    QTimer::singleShot(0, this, &MWinUpdateWizardPageCheck::beginTask);
}

void MWinUpdateWizardPageCheck::beginTask()
{
    // A task runs one check.
    if (m_started)
        return;
    m_started = true;
    m_task->start();
}

bool MWinUpdateWizardPageCheck::isComplete() const
{
    // Next stays disabled until the task has an outcome.
    return m_task->outcome() != MWinUpdateCheckTask::NoOutcome;
}

int MWinUpdateWizardPageCheck::nextId() const
{
    return m_nextId;
}

void MWinUpdateWizardPageCheck::taskFinished()
{
    switch (m_task->outcome()) {
    case MWinUpdateCheckTask::UpdateAvailable:
        m_nextId = MWinUpdateWizard::UpdateAvailablePage;
        break;
    case MWinUpdateCheckTask::UpToDate:
        m_nextId = MWinUpdateWizard::UpToDatePage;
        break;
    // Errors and cancels both end up here.
    default:
        m_nextId = MWinUpdateWizard::CannotConnectPage;
        break;
    }
    // The next page and the task have to be in place before next(), which asks nextId() and
    // initializes the page that may read the task.
    MWinUpdateWizard* owner = updateWizard();
    owner->setTask(m_task);
    emit completeChanged();
    // Does nothing once the wizard has been closed.
    owner->next();
}
