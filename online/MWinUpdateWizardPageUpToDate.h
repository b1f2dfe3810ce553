// MWinUpdateWizardPageUpToDate: the update wizard's final page when the running version is the newest.
#pragma once

#include "MWinUpdateWizardPage.h"

namespace Ui {
class MWinUpdateWizardPageUpToDate;
}

class MWinUpdateWizardPageUpToDate : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageUpToDate(QWidget* parent = nullptr);
    ~MWinUpdateWizardPageUpToDate() override;

    int nextId() const override;

private:
    Ui::MWinUpdateWizardPageUpToDate* m_ui;
};
