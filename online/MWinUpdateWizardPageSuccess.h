// MWinUpdateWizardPageSuccess: the update wizard's final page once the package is stored and checked.
#pragma once

#include "MWinUpdateWizardPage.h"

namespace Ui {
class MWinUpdateWizardPageSuccess;
}

// Its Finish button, "Quit && Install Update", accepts the wizard; the main window then hands the package over.
class MWinUpdateWizardPageSuccess : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageSuccess(QWidget* parent = nullptr);
    ~MWinUpdateWizardPageSuccess() override;

    void initializePage() override;
    int nextId() const override;

private:
    Ui::MWinUpdateWizardPageSuccess* m_ui;
};
