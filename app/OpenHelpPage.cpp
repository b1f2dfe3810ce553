// OpenHelpPage: the pages of the help web site, opened in the default browser.
#include "OpenHelpPage.h"

#include "MBrowser.h"

#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace OpenHelpPageDetail {

const char* const kDefaultHelpHost = "help.veskor-software.example";

} // namespace OpenHelpPageDetail

QString HelpHost()
{
    const QString host = QSettings().value(QStringLiteral("HelpHost")).toString().trimmed();
    // Only a plain host name: anything that would change the scheme or path falls back to the maker's.
    QUrl probe;
    probe.setHost(host, QUrl::StrictMode);
    if (host.isEmpty() || !probe.isValid() || probe.host().isEmpty())
        return QString::fromLatin1(OpenHelpPageDetail::kDefaultHelpHost);
    return probe.host();
}

QUrl HelpPageUrl(int topic)
{
    static const char* const fragments[] = {"/home", "/features/custom-question",
                                            "/features/configure-question-graph",
                                            "/features/configure-choice-graph", "/features/graph"};
    if (topic < 0 || topic >= int(sizeof fragments / sizeof fragments[0]))
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(HelpHost());
    url.setPath(QStringLiteral("/help/v1/index.html"));
    url.setFragment(QString::fromLatin1(fragments[topic]));
    return url;
}

void OpenHelpPage(int topic, QWidget* parent)
{
    const QUrl url = HelpPageUrl(topic);
    if (url.isValid() && !url.isEmpty())
        OpenInBrowser(url, parent);
}
