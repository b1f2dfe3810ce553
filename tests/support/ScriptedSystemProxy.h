// ScriptedSystemProxy: a system proxy configuration that answers every query with a prepared list.
#pragma once

#include "MSystemProxy.h"

// Installs itself as MSystemProxy::Current for its lifetime and puts the previous instance back afterwards.
class ScriptedSystemProxy : public MSystemProxy
{
public:
    explicit ScriptedSystemProxy(const QList<QNetworkProxy>& answer = {});
    ~ScriptedSystemProxy() override;

    ScriptedSystemProxy(const ScriptedSystemProxy&) = delete;
    ScriptedSystemProxy& operator=(const ScriptedSystemProxy&) = delete;

    void SetAnswer(const QList<QNetworkProxy>& answer) { m_answer = answer; }
    const QList<QNetworkProxyQuery>& Queries() const { return m_queries; }

    QList<QNetworkProxy> ProxiesFor(const QNetworkProxyQuery& query) override;

private:
    MSystemProxy* m_previous;
    QList<QNetworkProxy> m_answer;
    QList<QNetworkProxyQuery> m_queries;
};
