// ScriptedInstallerLauncher: records the checks and starts asked of it and can fail either step.
#include "ScriptedInstallerLauncher.h"

// Both steps log their call before deciding the result, so Starts counts refused starts as well. A
// stored error text makes its step fail at every call until it is set to empty.
ScriptedInstallerLauncher::ScriptedInstallerLauncher()
    : m_previous(MInstallerLauncher::Current())
{
    MInstallerLauncher::SetCurrent(this);
}

ScriptedInstallerLauncher::~ScriptedInstallerLauncher()
{
    MInstallerLauncher::SetCurrent(m_previous);
}

int ScriptedInstallerLauncher::Starts() const
{
    int starts = 0;
    for (const Call& call : m_calls)
        starts += call.step == "start" ? 1 : 0;
    return starts;
}

bool ScriptedInstallerLauncher::VerifySignature(const QString& path, QString* error)
{
    m_calls.append({"verify", path, {}});
    if (m_duringVerify)
        m_duringVerify(path);
    // The error is read after the action has run, so an action that calls FailVerify decides the
    // result of this same check.
    if (m_verifyError.isEmpty())
        return true;
    if (error)
        *error = m_verifyError;
    return false;
}

bool ScriptedInstallerLauncher::StartDetached(const QString& program, const QStringList& arguments, QString* error)
{
    m_calls.append({"start", program, arguments});
    if (m_startError.isEmpty())
        return true;
    if (error)
        *error = m_startError;
    return false;
}
