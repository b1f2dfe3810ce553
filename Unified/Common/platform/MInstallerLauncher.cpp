// MInstallerLauncher: checks a downloaded installer package and starts the platform's installer with it.
#include "MInstallerLauncher.h"

#include <QtCore/QProcess>

namespace {

MInstallerLauncher* g_currentLauncher = nullptr;

} // namespace

MInstallerLauncher* MInstallerLauncher::Current()
{
    if (g_currentLauncher)
        return g_currentLauncher;
    static MPlatformInstallerLauncher platform;
    return &platform;
}

void MInstallerLauncher::SetCurrent(MInstallerLauncher* launcher)
{
    g_currentLauncher = launcher;
}

bool MPlatformInstallerLauncher::VerifySignature(const QString& path, QString* error)
{
    Q_UNUSED(path);
    // Fails closed: a package that cannot be verified is treated as an untrusted one.
    if (error)
        *error = QStringLiteral("no signature verification is available on this platform");
    return false;
}

bool MPlatformInstallerLauncher::StartDetached(const QString& program, const QStringList& arguments, QString* error)
{
    if (QProcess::startDetached(program, arguments))
        return true;
    if (error)
        *error = QStringLiteral("the program \"%1\" could not be started").arg(program);
    return false;
}
