// MWinUpdateWizardPageCannotConnect: the update wizard's final page when the check or the download failed.
#pragma once

#include "MWinUpdateWizardPage.h"

namespace Ui {
class MWinUpdateWizardPageCannotConnect;
}

// After a failed check it offers the web site; after a failed download, only the update page in the browser.
class MWinUpdateWizardPageCannotConnect : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCannotConnect(QWidget* parent = nullptr);
    ~MWinUpdateWizardPageCannotConnect() override;

    Ui::MWinUpdateWizardPageCannotConnect* form() const { return m_ui; }

    void initializePage() override;
    int nextId() const override;

private slots:
    void on_knowNothing_linkActivated(const QString& link);
    void on_updateAvailable_linkActivated(const QString& link);

private:
    Ui::MWinUpdateWizardPageCannotConnect* m_ui;
};
