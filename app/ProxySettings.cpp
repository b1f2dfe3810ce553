// ProxySettings: the proxy the program's HTTP traffic uses, read from the settings group "Proxy".
#include "ProxySettings.h"

#include "MLogFile.h"
#include "MSecretStore.h"
#include "MSystemProxy.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkProxyQuery>

#include <limits>

namespace {

// Builds the proxy to use either from the system's list or from the user's own settings, and
// describes it in the log. Host, port, type and user name come from the settings, while the
// password is written to and read from MSecretStore under this one key. Storing a password also
// clears the entry "Proxy/Design" from the settings.
const char* const kPasswordKey = "ProxyPassword";

// The type is given explicitly because a default-constructed QNetworkProxy means "use the
// application's proxy", not a direct connection.
QNetworkProxy NoProxy()
{
    return QNetworkProxy(QNetworkProxy::NoProxy, QString(), 0, QString(), QString());
}

} // namespace

QNetworkProxy SystemProxy()
{
    // The online services talk to the maker's web domain.
    const QNetworkProxyQuery query(QUrl(QStringLiteral("http://") + QCoreApplication::organizationDomain() + '/'));
    const QList<QNetworkProxy> proxies = MSystemProxy::Current()->ProxiesFor(query);
    // Type outranks list order: for an HTTP proxy followed by a SOCKS5 one, the SOCKS5 one is
    // returned. Other types are passed over, and a list without these two gives a direct
    // connection.
    for (QNetworkProxy::ProxyType type : {QNetworkProxy::Socks5Proxy, QNetworkProxy::HttpProxy}) {
        for (const QNetworkProxy& proxy : proxies) {
            if (proxy.type() == type)
                return proxy;
        }
    }
    return NoProxy();
}

quint16 ProxyPortFromSetting(const QVariant& value)
{
    // Read as text so that a stored -1 or 65616 never wraps into a port.
    bool ok = false;
    const uint port = value.toString().toUInt(&ok, 10);
    // "-1" fails to parse, and 65616 parses but exceeds 65535; both give 0, where a plain cast
    // would turn 65616 into 80.
    return ok && port <= std::numeric_limits<quint16>::max() ? quint16(port) : 0;
}

QNetworkProxy CustomProxyFromSettings()
{
    QSettings settings;
    settings.beginGroup("Proxy");
    const QString host = settings.value("HostName", QString()).toString();
    const quint16 port = ProxyPortFromSetting(settings.value("Port", 0));
    bool typeOk = false;
    const int type = settings.value("Type", 0).toInt(&typeOk);
    const QString user = settings.value("UserName", QString()).toString();
    // An absent type counts as 0 and so as SOCKS5. Unreadable text also converts to 0, and typeOk
    // is what sends it to HTTP instead.
    return QNetworkProxy(typeOk && type == 0 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, host, port,
                         user, StoredProxyPassword());
}

QString ProxyTypeLogName(QNetworkProxy::ProxyType type)
{
    switch (type) {
    case QNetworkProxy::Socks5Proxy:
        return QStringLiteral("SOCKS5");
    case QNetworkProxy::HttpProxy:
        return QStringLiteral("HTTP");
    case QNetworkProxy::HttpCachingProxy:
        return QStringLiteral("Http-caching");
    case QNetworkProxy::FtpCachingProxy:
        return QStringLiteral("Ftp-caching");
    case QNetworkProxy::DefaultProxy:
        return QStringLiteral("Default");
    case QNetworkProxy::NoProxy:
        return QStringLiteral("None");
    }
    return QStringLiteral("Unknown");
}

void LogProxyDescription(const QNetworkProxy& proxy)
{
    // One arg call for all five: a host or user name holding "%2" is not filled in again.
    const QString text = QStringLiteral("Host: '%1'  /  Port: %2  /  Type: %3  /  User Name: '%4'  /  Password: '%5'")
                             .arg(proxy.hostName(), QString::number(proxy.port()), ProxyTypeLogName(proxy.type()),
                                  proxy.user(), proxy.password().isEmpty() ? QString() : QStringLiteral("***"));
    // Passed through "%s" so that a percent sign in a host or user name is not taken as a format.
    MLogFile::Current()->log(1, "%s", text.toUtf8().constData());
}

bool StoreProxyPassword(const QString& password)
{
    RemoveProxyPasswordFromSettings();
    // The result is that of the write alone, not of the removal before it.
    return MSecretStore::Current()->Write(kPasswordKey, password);
}

QString StoredProxyPassword()
{
    return MSecretStore::Current()->Read(kPasswordKey);
}

// Returns true only when there was an entry to remove, so a second call in a row gives false.
bool RemoveProxyPasswordFromSettings()
{
    QSettings settings;
    if (!settings.contains("Proxy/Design"))
        return false;
    settings.remove("Proxy/Design");
    return true;
}
