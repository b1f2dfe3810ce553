// OnlineHosts: the hosts the online services talk to, each a setting with the maker's host as its default.
#pragma once

#include <QtCore/QString>

// The setting's value when it is a plain host name or address with an optional port ("127.0.0.1:8080"),
// in lower case; otherwise, and when it is absent, the fallback. Anything that would change the scheme,
// the user or the path of "http://" + host + path is refused.
QString HostFromSetting(const QString& key, const QString& fallback);

// The web host: the update file and the feedback script ("WebHost").
QString WebHost();
