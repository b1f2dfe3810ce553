// OnlineHosts: the hosts the online services talk to, each a setting with the maker's host as its default.
#pragma once

#include <QtCore/QString>

class QUrl;

// The setting's value when it is a plain host name or address with an optional port ("127.0.0.1:8080"),
// in lower case; otherwise, and when it is absent, the fallback. Anything that would change the scheme,
// the user or the path of "http://" + host + path is refused.
QString HostFromSetting(const QString& key, const QString& fallback);

// The web host: the update file, the fallback download and the feedback script ("WebHost").
QString WebHost();
// The content-delivery host of the installer packages ("DownloadHost").
QString DownloadHost();
// The host of the notifications file ("NotificationsHost").
QString NotificationsHost();

// An http or https address with a host: the only kind the online services fetch or hand to the browser.
bool IsWebAddress(const QUrl& url);
