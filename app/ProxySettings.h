// ProxySettings: the proxy the program's HTTP traffic uses, read from the settings group "Proxy".
#pragma once

#include <QtCore/QString>
#include <QtNetwork/QNetworkProxy>

// The proxy the operating system would use for the program's online services: its first SOCKS5 proxy,
// else its first HTTP proxy, else no proxy.
QNetworkProxy SystemProxy();
// The proxy the user configured: host, port, kind, user name, and the password from the secret store.
QNetworkProxy CustomProxyFromSettings();
// One log line describing the proxy; the password shows only as a mask.
void LogProxyDescription(const QNetworkProxy& proxy);
// The name of a proxy kind in the log.
QString ProxyTypeLogName(QNetworkProxy::ProxyType type);

// The stored "Port": a number from 0 to 65535, else 0.
quint16 ProxyPortFromSetting(const QVariant& value);

// The custom proxy's password lives in the secret store, never in the settings; storing it also removes a
// password kept in the settings by older versions. False when the secret store could not take it.
bool StoreProxyPassword(const QString& password);
QString StoredProxyPassword();
// Removes a password that older versions kept in the settings ("Proxy/Design"); true when there was one.
bool RemoveProxyPasswordFromSettings();
