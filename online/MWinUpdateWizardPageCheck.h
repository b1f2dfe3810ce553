// MWinUpdateWizardPageCheck: the update wizard's first page, which runs its own update check.
#pragma once

#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizardPage.h"

namespace Ui {
class MWinUpdateWizardPageCheck;
}

// Moves on by itself when the check ends: to the offer, to "up to date" or to "cannot connect". Closing
// the wizard cancels the check.
class MWinUpdateWizardPageCheck : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCheck(QWidget* parent = nullptr);
    ~MWinUpdateWizardPageCheck() override;

    Ui::MWinUpdateWizardPageCheck* form() const { return m_ui; }
    MWinUpdateCheckTask* task() const { return m_task; }

    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override;

private slots:
    void beginTask();
    void taskFinished();

private:
    Ui::MWinUpdateWizardPageCheck* m_ui;
    MWinUpdateCheckTask* m_task;
    bool m_started = false;
    // Until the check ends, not the final-page value: the wizard shows a disabled Next, not Finish.
    int m_nextId;
};
