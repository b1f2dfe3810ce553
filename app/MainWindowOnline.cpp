// MainWindow: the start-up update and notification checks, the roads to the update wizard and the installer hand-off.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "MClock.h"
#include "MInstallerLauncher.h"
#include "MLogFile.h"
#include "MOnlineServices.h"
#include "MPreferences.h"
#include "MPrompts.h"
#include "MUpdateCheckTaskBase.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <limits>

namespace {

// Runs the start-up checks and takes an available update from the dialog through the wizard to a
// started installer. StartUpdateCheck has to run before StartNotificationCheck, which reads
// m_updateCheckStarted to stand aside. A check that finds an update comes back through
// updateAvailable, which hands its task to the wizard; the menu command reaches the same wizard
// without a task. An accepted result with a file name passes the save prompt, a signature check
// and two digests, and the window closes only after the installer has started. A null
// MOnlineServices is allowed throughout and means that nothing online is started.
void LogNothingStarted()
{
    MLogFile::Current()->log(1, "Online services are not available.  Nothing started.");
}

// The SHA-256 of the file's bytes; false when it cannot be read.
bool FileDigest(const QString& path, QByteArray* digest)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Streams the open file through the hash to its end, so the package is not held in memory as a
    // whole. A read error on the way returns false and leaves *digest untouched.
    if (!hash.addData(&file))
        return false;
    *digest = hash.result();
    return true;
}

// Brings the 64-bit day count into the range of int before the cast, because the result is also
// printed with %i. A count of 3000000000 becomes 2147483647, which still passes the seven-day
// test.
int ClampedDays(qint64 days)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), days, std::numeric_limits<int>::max()));
}

} // namespace

void MainWindow::EnableOnlineActions()
{
    // Follows the service as it is at this call; RunUpdateWizard tests for it again on its own.
    m_ui->actionCheckForUpdates->setEnabled(MOnlineServices::Current() != nullptr);
}

void MainWindow::StartUpdateCheck()
{
    MLogFile* log = MLogFile::Current();
    const MPreferences* prefs = MPreferences::Current();
    if (!prefs->m_autoCheckForUpdates) {
        log->log(1, "Not checking for updates.  Option is off.");
        return;
    }
    // A null date means there was no earlier check, so the seven-day wait does not apply.
    if (prefs->m_lastUpdateCheck.isNull()) {
        log->log(1, "Never checked for updates.  Checking now...");
    } else {
        // Negative when the clock was moved back past the last check: that is not old enough either.
        const int days = ClampedDays(prefs->m_lastUpdateCheck.daysTo(MClock::Current()->Today()));
        // Seven full days must have passed: after a check on the 1st, the 7th gives 6 and returns,
        // the 8th gives 7 and goes on.
        if (days < 7) {
            log->log(1, "Last checked for updates %i days ago.  Not checking.", days);
            return;
        }
        log->log(1, "Last checked for updates %i days ago.  Checking...", days);
    }
    // Set before a task exists, so StartNotificationCheck stands aside even when no task can be
    // made. The early returns above leave the flag alone and let the notification check go ahead.
    m_updateCheckStarted = true;
    MOnlineServices* services = MOnlineServices::Current();
    m_updateCheckTask = services ? services->NewUpdateCheckTask(this) : nullptr;
    if (!m_updateCheckTask) {
        LogNothingStarted();
        return;
    }
    // Connected before start(), so that a result reported during start() is not lost.
    connect(m_updateCheckTask, &MUpdateCheckTaskBase::updateAvailable, this, &MainWindow::updateAvailable);
    m_updateCheckTask->start();
}

void MainWindow::StartNotificationCheck()
{
    MLogFile* log = MLogFile::Current();
    const MPreferences* prefs = MPreferences::Current();
    if (m_updateCheckStarted) {
        log->log(1, "Not checking for notifications because we're checking for updates.");
        return;
    }
    if (!prefs->m_showNotifications) {
        log->log(1, "Not checking for notifications.  The option is off.");
        return;
    }
    const QDate next = prefs->m_nextNotificationCheck;
    // The named day itself is late enough: with the 10th as the next date, the 9th returns here
    // and the 10th checks. A null date does not hold the check back.
    if (!next.isNull() && next > MClock::Current()->Today()) {
        log->log(1, "Not checking for notifications.  It hasn't been long enough.");
        return;
    }
    log->log(1, "Checking for notifications");
    MOnlineServices* services = MOnlineServices::Current();
    m_notificationsTask = services ? services->NewNotificationsTask(this) : nullptr;
    if (!m_notificationsTask) {
        LogNothingStarted();
        return;
    }
    m_notificationsTask->start();
}

void MainWindow::updateAvailable()
{
    MOnlineServices* services = MOnlineServices::Current();
    if (!services || !m_updateCheckTask)
        return;
    const QString version = m_updateCheckTask->newestVersion().print(2).ToQString();
    if (services->RunUpdateAvailableDialog(this, version))
        RunUpdateWizard(m_updateCheckTask);
}

void MainWindow::on_actionCheckForUpdates_triggered()
{
    // Also when the automatic check is off: the user asked.
    RunUpdateWizard(nullptr);
}

void MainWindow::RunUpdateWizard(MUpdateCheckTaskBase* finishedCheck)
{
    MOnlineServices* services = MOnlineServices::Current();
    if (!services)
        return;
    const MOnlineServices::WizardResult result = services->RunUpdateWizard(this, finishedCheck);
    // A wizard that was accepted without giving a file name has nothing to install, so the window
    // stays open.
    if (result.accepted && !result.installerFileName.isEmpty())
        closeAndRunInstaller(result.installerFileName);
}

// Keeps a strict order: the save prompt, then the checked start, then the close. A cancelled
// prompt or a failed start returns with the window open and the worksheet still in use.
void MainWindow::closeAndRunInstaller(const QString& msiFileName)
{
    MLogFile* log = MLogFile::Current();
    if (!maybeSave()) {
        log->log(1, "Installer not started: the save prompt was cancelled.");
        return;
    }
    // The package is checked only now: the save prompt ran an event loop in which the file could change.
    QString failure;
    if (!StartCheckedInstaller(msiFileName, &failure)) {
        log->log(1, "Installer not started: %s", failure.toUtf8().constData());
        MPrompts::Current()->Warning(this, tr("Update Not Installed"),
                                     tr("The downloaded update was not installed: %1.\n\nYou can go on working; "
                                        "\"Check for updates...\" in the Help menu tries again.")
                                         .arg(failure));
        return;
    }
    log->log(1, "Starting installer for new version and quitting");
    // Cleared only after the start has succeeded. maybeSave() has already asked by then, while the
    // failure path above keeps the flag as it was for the window that stays open.
    m_askBeforeClosing = false;
    close();
}

// Each false return fills *failure with a translated clause that has no full stop, because the
// caller sets it into a sentence of its own. On success *failure is left untouched.
bool MainWindow::StartCheckedInstaller(const QString& msiFileName, QString* failure)
{
    const QFileInfo info(msiFileName);
    if (msiFileName.isEmpty() || !info.isFile()) {
        *failure = tr("the installer package \"%1\" is missing").arg(QDir::toNativeSeparators(msiFileName));
        return false;
    }
    // One absolute path for the check and the start, and the bytes that were checked are the bytes started.
    const QString path = info.absoluteFilePath();
    QByteArray checked;
    if (!FileDigest(path, &checked)) {
        *failure = tr("the installer package \"%1\" cannot be read").arg(QDir::toNativeSeparators(path));
        return false;
    }
    MInstallerLauncher* launcher = MInstallerLauncher::Current();
    QString error;
    if (!launcher->VerifySignature(path, &error)) {
        *failure = tr("its signature could not be verified (%1)").arg(error);
        return false;
    }
    QByteArray now;
    // Hashes the same path again after VerifySignature. A file replaced during that call gives
    // another digest, or cannot be read, and neither is started.
    if (!FileDigest(path, &now) || now != checked) {
        *failure = tr("the installer package changed after it was checked");
        return false;
    }
    // The Windows Installer, given the package as one argument: no command line is parsed.
    if (!launcher->StartDetached(QStringLiteral("msiexec"), {QStringLiteral("/i"), QDir::toNativeSeparators(path)},
                                 &error)) {
        *failure = tr("the installer could not be started (%1)").arg(error);
        return false;
    }
    return true;
}
