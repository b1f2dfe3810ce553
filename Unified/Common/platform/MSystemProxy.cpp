// MSystemProxy: the operating system's proxy configuration, through one installable instance.
#include "MSystemProxy.h"

namespace {

MSystemProxy* g_currentSystemProxy = nullptr;

} // namespace

MSystemProxy* MSystemProxy::Current()
{
    if (g_currentSystemProxy)
        return g_currentSystemProxy;
    static MQtSystemProxy toolkit;
    return &toolkit;
}

void MSystemProxy::SetCurrent(MSystemProxy* proxy)
{
    g_currentSystemProxy = proxy;
}

QList<QNetworkProxy> MQtSystemProxy::ProxiesFor(const QNetworkProxyQuery& query)
{
    return QNetworkProxyFactory::systemProxyForQuery(query);
}
