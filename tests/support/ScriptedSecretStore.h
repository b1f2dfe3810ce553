// ScriptedSecretStore: a secret store in memory, whose writes can be made to fail.
#pragma once

#include "MSecretStore.h"

#include <QtCore/QMap>

// Installs itself as MSecretStore::Current for its lifetime and puts the previous instance back afterwards.
class ScriptedSecretStore : public MSecretStore
{
public:
    ScriptedSecretStore();
    ~ScriptedSecretStore() override;

    ScriptedSecretStore(const ScriptedSecretStore&) = delete;
    ScriptedSecretStore& operator=(const ScriptedSecretStore&) = delete;

    // A failing store writes and removes nothing.
    void SetFailing(bool failing) { m_failing = failing; }
    const QMap<QString, QString>& Secrets() const { return m_secrets; }

    QString Read(const QString& key) override;
    bool Write(const QString& key, const QString& secret) override;
    bool Remove(const QString& key) override;

private:
    MSecretStore* m_previous;
    QMap<QString, QString> m_secrets;
    bool m_failing = false;
};
