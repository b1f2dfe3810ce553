// MWinUpdateWizardPageSuccess: the update wizard's final page once the package is stored and checked.
#include "MWinUpdateWizardPageSuccess.h"

#include "ui_MWinUpdateWizardPageSuccess.h"

MWinUpdateWizardPageSuccess::MWinUpdateWizardPageSuccess(QWidget* parent)
    : MWinUpdateWizardPage(parent)
    , m_ui(new Ui::MWinUpdateWizardPageSuccess)
{
    m_ui->setupUi(this);
}

MWinUpdateWizardPageSuccess::~MWinUpdateWizardPageSuccess()
{
    delete m_ui;
}

void MWinUpdateWizardPageSuccess::initializePage()
{
    setButtonText(QWizard::FinishButton, tr("Quit && Install Update"));
}

int MWinUpdateWizardPageSuccess::nextId() const
{
    return -1;
}
