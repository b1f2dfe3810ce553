// ScriptedSystemProxy: a system proxy configuration that answers every query with a prepared list.
#include "ScriptedSystemProxy.h"

ScriptedSystemProxy::ScriptedSystemProxy(const QList<QNetworkProxy>& answer)
    : m_previous(MSystemProxy::Current())
    , m_answer(answer)
{
    MSystemProxy::SetCurrent(this);
}

ScriptedSystemProxy::~ScriptedSystemProxy()
{
    MSystemProxy::SetCurrent(m_previous);
}

QList<QNetworkProxy> ScriptedSystemProxy::ProxiesFor(const QNetworkProxyQuery& query)
{
    m_queries.append(query);
    return m_answer;
}
