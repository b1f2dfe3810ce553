// MWinUpdateWizardPage: the base of the update wizard's pages.
#pragma once

#include <QtWidgets/QWizardPage>

class MWinUpdateWizard;

class MWinUpdateWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPage(QWidget* parent = nullptr);

    // The wizard the page belongs to; null before it is added to one.
    virtual MWinUpdateWizard* updateWizard() const;

protected:
    // Every page disables Back as it shows: the wizard is never left backwards.
    void showEvent(QShowEvent* event) override;
    // Runs the wizard's disableBackButton once the events now queued are done (the wizard enables Back
    // again whenever it updates its buttons).
    void DisableBackButtonSoon() const;
};
