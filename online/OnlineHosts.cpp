// OnlineHosts: the hosts the online services talk to, each a setting with the maker's host as its default.
#include "OnlineHosts.h"

#include <QtCore/QSettings>
#include <QtCore/QUrl>

namespace OnlineHostsDetail {

const char* const kDefaultWebHost = "www.veskor-software.example";
const char* const kDefaultDownloadHost = "download.veskor-software.example";
const char* const kDefaultNotificationsHost = "notices.veskor-software.example";

} // namespace OnlineHostsDetail

QString HostFromSetting(const QString& key, const QString& fallback)
{
    const QString value = QSettings().value(key).toString().trimmed().toLower();
    if (value.isEmpty())
        return fallback;
    const QUrl probe(QStringLiteral("http://") + value + QLatin1Char('/'), QUrl::StrictMode);
    if (!probe.isValid() || probe.host().isEmpty() || !probe.userInfo().isEmpty() || probe.path() != "/" ||
        probe.hasQuery() || probe.hasFragment())
        return fallback;
    // The authority must be the whole text: nothing was read as something else.
    const QString authority = probe.authority(QUrl::FullyEncoded);
    return authority == value ? value : fallback;
}

QString WebHost()
{
    return HostFromSetting(QStringLiteral("WebHost"), QString::fromLatin1(OnlineHostsDetail::kDefaultWebHost));
}

QString DownloadHost()
{
    return HostFromSetting(QStringLiteral("DownloadHost"),
                           QString::fromLatin1(OnlineHostsDetail::kDefaultDownloadHost));
}

QString NotificationsHost()
{
    return HostFromSetting(QStringLiteral("NotificationsHost"),
                           QString::fromLatin1(OnlineHostsDetail::kDefaultNotificationsHost));
}

bool IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
