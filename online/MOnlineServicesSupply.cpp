// MOnlineServicesSupply: the online services as the shell asks for them: the checks, the dialog and the wizard.
#include "MOnlineServicesSupply.h"

#include "InstallerPackage.h"
#include "MNotificationsTask.h"
#include "MPrompts.h"
#include "MWinUpdateAvailableDlg.h"
#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"

MUpdateCheckTaskBase* MOnlineServicesSupply::NewUpdateCheckTask(QWidget* window)
{
    return new MWinUpdateCheckTask(window);
}

MOnlineTask* MOnlineServicesSupply::NewNotificationsTask(QWidget* window)
{
    return new MNotificationsTask(window);
}

bool MOnlineServicesSupply::RunUpdateAvailableDialog(QWidget* window, const QString& availableVersion)
{
    MWinUpdateAvailableDlg dialog(window);
    dialog.setNewVersion(availableVersion);
    return MPrompts::Current()->ExecDialog(&dialog) == QDialog::Accepted;
}

MOnlineServices::WizardResult MOnlineServicesSupply::RunUpdateWizard(QWidget* window,
                                                                      MUpdateCheckTaskBase* finishedCheck)
{
    MWinUpdateWizard wizard(window, qobject_cast<MWinUpdateCheckTask*>(finishedCheck));
    WizardResult result;
    result.accepted = MPrompts::Current()->ExecDialog(&wizard) == QDialog::Accepted;
    if (result.accepted)
        result.installerFileName = wizard.installerPath();
    // The installer reads the package after the program has closed.
    if (!result.installerFileName.isEmpty())
        KeepPrivateDownloadFolder();
    return result;
}
