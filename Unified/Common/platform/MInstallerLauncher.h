// MInstallerLauncher: checks a downloaded installer package and starts the platform's installer with it.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The default instance uses the platform's signature verification; tests install one that records calls.
class MInstallerLauncher
{
public:
    virtual ~MInstallerLauncher() = default;

    // The installed instance, or the platform's one when none is installed.
    static MInstallerLauncher* Current();
    // Null goes back to the platform's instance. The caller keeps ownership.
    static void SetCurrent(MInstallerLauncher* launcher);

    // True only when the file carries a valid signature the platform trusts; error says why not.
    virtual bool VerifySignature(const QString& path, QString* error) = 0;
    // Starts the program detached with its arguments as they are, no shell in between; error says why not.
    virtual bool StartDetached(const QString& program, const QStringList& arguments, QString* error) = 0;
};

// Without a signature verifier on this platform every check fails, so nothing is ever started.
class MPlatformInstallerLauncher : public MInstallerLauncher
{
public:
    bool VerifySignature(const QString& path, QString* error) override;
    bool StartDetached(const QString& program, const QStringList& arguments, QString* error) override;
};
