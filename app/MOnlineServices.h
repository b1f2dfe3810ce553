// MOnlineServices: what the shell asks of the online services: their tasks, the update dialog and wizard.
#pragma once

#include <QtCore/QString>

class MOnlineTask;
class MUpdateCheckTaskBase;
class QWidget;

// The shell declares it and the online services supply one instance at start-up. Until then the main window
// starts no online task and "Check for updates..." is disabled.
class MOnlineServices
{
public:
    struct WizardResult
    {
        bool accepted = false;
        // The full path of the downloaded installer package; empty when nothing was downloaded.
        QString installerFileName;
    };

    virtual ~MOnlineServices() = default;

    // Null while no online services are supplied.
    static MOnlineServices* Current();
    // The caller keeps ownership; null withdraws them.
    static void SetCurrent(MOnlineServices* services);

    // A new task, not yet started, with the window as parent.
    virtual MUpdateCheckTaskBase* NewUpdateCheckTask(QWidget* window) = 0;
    virtual MOnlineTask* NewNotificationsTask(QWidget* window) = 0;
    // Runs the update-available dialog modally showing the version text; true when the user wants to update.
    virtual bool RunUpdateAvailableDialog(QWidget* window, const QString& availableVersion) = 0;
    // Runs the update wizard modally with a finished check, or with none (it then checks by itself).
    virtual WizardResult RunUpdateWizard(QWidget* window, MUpdateCheckTaskBase* finishedCheck) = 0;
};
