// MSecretStore: where the program keeps secrets (the proxy password), through one installable instance.
#pragma once

#include <QtCore/QString>

// Secrets never go to the settings store or the log. The default instance keeps each secret in a file
// of its own that only the user can read; tests install one that keeps them in memory.
class MSecretStore
{
public:
    virtual ~MSecretStore() = default;

    // The installed instance, or the per-user file store when none is installed.
    static MSecretStore* Current();
    // Null goes back to the file store. The caller keeps ownership.
    static void SetCurrent(MSecretStore* store);

    // Keys name files: letters, digits, '_' and '-' only, at most 64 of them.
    static bool IsValidKey(const QString& key);

    // Empty when nothing is stored under the key or it cannot be read.
    virtual QString Read(const QString& key) = 0;
    // An empty secret removes the key. False when nothing was written; what was stored stays.
    virtual bool Write(const QString& key, const QString& secret) = 0;
    // True when nothing is stored under the key afterwards.
    virtual bool Remove(const QString& key) = 0;
};

// One file per key, "<key>.secret" in the per-user configuration folder (QStandardPaths::AppConfigLocation
// unless a folder is given), replaced whole with QSaveFile and readable and writable by its owner only.
class MFileSecretStore : public MSecretStore
{
public:
    explicit MFileSecretStore(const QString& folder = QString());

    // Empty for an invalid key.
    QString FilePath(const QString& key) const;

    QString Read(const QString& key) override;
    bool Write(const QString& key, const QString& secret) override;
    bool Remove(const QString& key) override;

private:
    QString Folder() const;

    QString m_folder;
};
