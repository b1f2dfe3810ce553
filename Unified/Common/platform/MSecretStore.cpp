// MSecretStore: where the program keeps secrets (the proxy password), through one installable instance.
#include "MSecretStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

namespace {

MSecretStore* g_currentSecretStore = nullptr;

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A secret is a password or a token; anything longer is not one of ours.
const qint64 kMaximumSecretBytes = 64 * 1024;

} // namespace

MSecretStore* MSecretStore::Current()
{
    if (g_currentSecretStore)
        return g_currentSecretStore;
    static MFileSecretStore files;
    return &files;
}

void MSecretStore::SetCurrent(MSecretStore* store)
{
    g_currentSecretStore = store;
}

bool MSecretStore::IsValidKey(const QString& key)
{
    if (key.isEmpty() || key.size() > 64)
        return false;
    for (QChar c : key) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
                        u == '-';
        if (!ok)
            return false;
    }
    return true;
}

MFileSecretStore::MFileSecretStore(const QString& folder)
    : m_folder(folder)
{
}

QString MFileSecretStore::Folder() const
{
    // Read at each use: the location follows the application names set at start-up.
    return m_folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : m_folder;
}

QString MFileSecretStore::FilePath(const QString& key) const
{
    if (!IsValidKey(key))
        return QString();
    const QString folder = Folder();
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(key + ".secret");
}

QString MFileSecretStore::Read(const QString& key)
{
    const QString path = FilePath(key);
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaximumSecretBytes)
        return QString();
    return QString::fromUtf8(file.read(kMaximumSecretBytes));
}

bool MFileSecretStore::Write(const QString& key, const QString& secret)
{
    if (secret.isEmpty())
        return Remove(key);
    const QString path = FilePath(key);
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Only a plain file is replaced: narrowing the permissions of a folder or a link's target is not ours to do.
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return false;
    // QSaveFile makes a new file with the umask's permissions and narrows them only afterwards; an empty
    // owner-only file in place first makes it copy those permissions, so the secret is never readable by others.
    if (!info.exists()) {
        QFile placeholder(path);
        if (!placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        placeholder.close();
    }
    if (!QFile::setPermissions(path, kOwnerOnly))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = secret.toUtf8();
    if (!file.setPermissions(kOwnerOnly) || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool MFileSecretStore::Remove(const QString& key)
{
    const QString path = FilePath(key);
    if (path.isEmpty())
        return false;
    return !QFile::exists(path) || QFile::remove(path);
}
