// MWinUpdateWizardPageUpdateAvailable: the update wizard's offer of the newer version, with "Download".
#pragma once

#include "MWinUpdateWizardPage.h"

namespace Ui {
// Declares the wizard page that offers a newer version and leads to its download.
class MWinUpdateWizardPageUpdateAvailable;
}

class MWinUpdateWizardPageUpdateAvailable : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageUpdateAvailable(QWidget* parent = nullptr);
    ~MWinUpdateWizardPageUpdateAvailable() override;

    Ui::MWinUpdateWizardPageUpdateAvailable* form() const { return m_ui; }

    void initializePage() override;
    int nextId() const override;

private slots:
    // setupUi() connects this slot by its name to the form's object called details, so the two
    // names must stay matched.
    void on_details_linkActivated(const QString& link);

private:
    Ui::MWinUpdateWizardPageUpdateAvailable* m_ui;
};
