// MWinUpdateWizardPage: the base of the update wizard's pages.
#include "MWinUpdateWizardPage.h"

#include "MWinUpdateWizard.h"

#include <QtCore/QTimer>

// Gives the pages typed access to their wizard and turns Back off, at once when a page shows and
// again later on request.
MWinUpdateWizardPage::MWinUpdateWizardPage(QWidget* parent)
    : QWizardPage(parent)
{
}

MWinUpdateWizard* MWinUpdateWizardPage::updateWizard() const
{
    return qobject_cast<MWinUpdateWizard*>(wizard());
}

void MWinUpdateWizardPage::showEvent(QShowEvent* event)
{
    QWizardPage::showEvent(event);
    if (MWinUpdateWizard* wizard = updateWizard())
        wizard->disableBackButton();
}

void MWinUpdateWizardPage::DisableBackButtonSoon() const
{
    // With the wizard as context object, the call is dropped if the wizard is destroyed first.
    if (MWinUpdateWizard* wizard = updateWizard())
        QTimer::singleShot(0, wizard, &MWinUpdateWizard::disableBackButton);
}
