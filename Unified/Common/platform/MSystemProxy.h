// MSystemProxy: the operating system's proxy configuration, through one installable instance.
#pragma once

#include <QtCore/QList>
#include <QtNetwork/QNetworkProxy>

// The default instance asks the toolkit's system proxy factory; tests install one with a fixed list.
class MSystemProxy
{
public:
    virtual ~MSystemProxy() = default;

    // The installed instance, or the toolkit's one when none is installed.
    static MSystemProxy* Current();
    // Null goes back to the toolkit's instance. The caller keeps ownership.
    static void SetCurrent(MSystemProxy* proxy);

    // The proxies the system would use for the query, in its order of preference.
    virtual QList<QNetworkProxy> ProxiesFor(const QNetworkProxyQuery& query) = 0;
};

// QNetworkProxyFactory::systemProxyForQuery.
class MQtSystemProxy : public MSystemProxy
{
public:
    QList<QNetworkProxy> ProxiesFor(const QNetworkProxyQuery& query) override;
};
