// MWinUpdateWizard: the "Software Update" wizard: check, offer, download, then "Quit && Install Update".
#pragma once

#include <QtWidgets/QWizard>

class MWinUpdateCheckTask;

namespace Ui {
class MWinUpdateWizard;
}

// Installs nothing itself: after Finish on the success page, installerPath() names the downloaded package,
// which has passed the platform's signature check.
class MWinUpdateWizard : public QWizard
{
    Q_OBJECT

public:
    enum PageId { CheckPage = 0, UpdateAvailablePage, UpToDatePage, DownloadPage, CannotConnectPage, SuccessPage };

    // With a check whose outcome is an available update it starts on the download page, else it checks.
    // The task is not owned.
    MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task);
    ~MWinUpdateWizard() override;

    MWinUpdateCheckTask* task() const { return m_task; }
    void setTask(MWinUpdateCheckTask* task) { m_task = task; }
    QString installerPath() const { return m_installerPath; }
    void setInstallerPath(const QString& path) { m_installerPath = path; }

public slots:
    void disableBackButton();

private:
    Ui::MWinUpdateWizard* m_ui;
    MWinUpdateCheckTask* m_task;
    QString m_installerPath;
};
