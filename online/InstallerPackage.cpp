// InstallerPackage: the local name of a downloaded installer package and the private folder it goes to.
#include "InstallerPackage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace InstallerPackageDetail {

const int kLongestName = 100;

std::unique_ptr<QTemporaryDir>& RunFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

void SetWhy(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

} // namespace InstallerPackageDetail

using namespace InstallerPackageDetail;

QString InstallerPackageName(const QString& webPath, QString* why)
{
    const QString name = webPath.mid(webPath.lastIndexOf(QLatin1Char('/')) + 1);
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*\\.[Mm][Ss][Ii]$"));
    if (name.isEmpty()) {
        SetWhy(why, QStringLiteral("the web path names no file"));
        return QString();
    }
    if (name.size() > kLongestName) {
        SetWhy(why, QStringLiteral("the file name is longer than %1 characters").arg(kLongestName));
        return QString();
    }
    // Nothing that a file system could read as a separator, a drive or a way up.
    if (name.contains(QLatin1String("..")) || !plain.match(name).hasMatch()) {
        SetWhy(why, QStringLiteral("'%1' is not a plain installer package name").arg(name));
        return QString();
    }
    return name;
}

QString PrivateDownloadFolder()
{
    std::unique_ptr<QTemporaryDir>& folder = RunFolder();
    if (!folder) {
        // Made with owner-only permissions under a name no one can guess beforehand.
        const QString pattern = QDir::tempPath() + QStringLiteral("/update-") +
                                QCoreApplication::applicationName().remove(QRegularExpression("[^A-Za-z0-9]")) +
                                QStringLiteral("-XXXXXX");
        folder = std::make_unique<QTemporaryDir>(pattern);
    }
    return folder->isValid() ? folder->path() : QString();
}

void KeepPrivateDownloadFolder(bool keep)
{
    if (RunFolder())
        RunFolder()->setAutoRemove(!keep);
}
