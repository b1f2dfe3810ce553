// MOnlineServicesSupply: the online services as the shell asks for them: the checks, the dialog and the wizard.
#pragma once

#include "MOnlineServices.h"

// Installed once by the entry point; the dialogs and the wizard run modally through the prompts.
class MOnlineServicesSupply : public MOnlineServices
{
public:
    MUpdateCheckTaskBase* NewUpdateCheckTask(QWidget* window) override;
    MOnlineTask* NewNotificationsTask(QWidget* window) override;
    bool RunUpdateAvailableDialog(QWidget* window, const QString& availableVersion) override;
    // A check of another kind than this layer's counts as none: the wizard then checks by itself.
    WizardResult RunUpdateWizard(QWidget* window, MUpdateCheckTaskBase* finishedCheck) override;
};
