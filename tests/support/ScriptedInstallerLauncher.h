// ScriptedInstallerLauncher: records the checks and starts asked of it and can fail either step.
#pragma once

#include "MInstallerLauncher.h"

#include <QtCore/QList>

#include <functional>

// Installs itself as MInstallerLauncher::Current for its lifetime and puts the previous instance back
// afterwards. By default every check passes and every start succeeds; nothing is ever run.
class ScriptedInstallerLauncher : public MInstallerLauncher
{
public:
    struct Call
    {
        QString step; // "verify" or "start"
        QString program; // the path checked, or the program started
        QStringList arguments;
    };

    ScriptedInstallerLauncher();
    ~ScriptedInstallerLauncher() override;

    ScriptedInstallerLauncher(const ScriptedInstallerLauncher&) = delete;
    ScriptedInstallerLauncher& operator=(const ScriptedInstallerLauncher&) = delete;

    // An empty error lets the step succeed.
    void FailVerify(const QString& error) { m_verifyError = error; }
    void FailStart(const QString& error) { m_startError = error; }
    // Runs during each check, after it is recorded (to change the file while it is being checked).
    void DuringVerify(std::function<void(const QString&)> action) { m_duringVerify = std::move(action); }

    const QList<Call>& Calls() const { return m_calls; }
    int Starts() const;

    bool VerifySignature(const QString& path, QString* error) override;
    bool StartDetached(const QString& program, const QStringList& arguments, QString* error) override;

private:
    MInstallerLauncher* m_previous;
    QString m_verifyError;
    QString m_startError;
    std::function<void(const QString&)> m_duringVerify;
    QList<Call> m_calls;
};
