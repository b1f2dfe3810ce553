// ScriptedSecretStore: a secret store in memory, whose writes can be made to fail.
#include "ScriptedSecretStore.h"

// Secrets live in a map that goes with the object. A failing store still reads what it holds, and
// a key that IsValidKey turns down reads as empty and cannot be written or removed.
ScriptedSecretStore::ScriptedSecretStore()
    : m_previous(MSecretStore::Current())
{
    MSecretStore::SetCurrent(this);
}

ScriptedSecretStore::~ScriptedSecretStore()
{
    MSecretStore::SetCurrent(m_previous);
}

QString ScriptedSecretStore::Read(const QString& key)
{
    return IsValidKey(key) ? m_secrets.value(key) : QString();
}

bool ScriptedSecretStore::Write(const QString& key, const QString& secret)
{
    // An empty secret is never stored: it deletes the key, and so fails on the same terms as
    // Remove.
    if (secret.isEmpty())
        return Remove(key);
    if (m_failing || !IsValidKey(key))
        return false;
    m_secrets.insert(key, secret);
    return true;
}

bool ScriptedSecretStore::Remove(const QString& key)
{
    if (m_failing || !IsValidKey(key))
        return false;
    // Removing a key that is not there also succeeds.
    m_secrets.remove(key);
    return true;
}
