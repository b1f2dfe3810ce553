// MWinUpdateWizardPageUpToDate: the update wizard's final page when the running version is the newest.
#include "MWinUpdateWizardPageUpToDate.h"

#include "ui_MWinUpdateWizardPageUpToDate.h"

#include "MWinUpdateWizard.h"

MWinUpdateWizardPageUpToDate::MWinUpdateWizardPageUpToDate(QWidget* parent)
    : MWinUpdateWizardPage(parent)
    , m_ui(new Ui::MWinUpdateWizardPageUpToDate)
{
    m_ui->setupUi(this);
}

MWinUpdateWizardPageUpToDate::~MWinUpdateWizardPageUpToDate()
{
    delete m_ui;
}

int MWinUpdateWizardPageUpToDate::nextId() const
{
    return -1;
}
