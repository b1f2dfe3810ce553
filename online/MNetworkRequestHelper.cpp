// MNetworkRequestHelper: builds and starts every HTTP request of the online services.
#include "MNetworkRequestHelper.h"

#include "MLogFile.h"
#include "MPreferences.h"
#include "MReplyGuard.h"
#include "ProgramInfo.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslSocket>

namespace MNetworkRequestHelperDetail {

// Shared by all builders; null stands for the built-in behavior. The SSL check is consulted at
// each question, the limits source only when a builder is constructed, so a new source does not
// change existing builders.
MNetworkRequestHelper::SslSupportCheck g_sslSupportCheck = nullptr;
MNetworkRequestHelper::LimitsSource g_limitsSource = nullptr;

bool PlainHttpAsked()
{
    // Only the value 2 asks for plain http; any other value leaves https required. It is read
    // afresh each time, by useHttps and again by MaySend.
    return MPreferences::Current()->m_useHttps == 2;
}

// Pairs key=value joined by "&", every byte but the unreserved ones percent-encoded as UTF-8, so that no
// form decoder reads a "+" as a blank or a ";" as a separator.
QByteArray FormEncoded(const QUrlQuery& query)
{
    QByteArray out;
    // The items are taken fully decoded, as percent signs still in them would be encoded a second
    // time. A value "a+b;c" goes out as "a%2Bb%3Bc", and a blank as "%20".
    for (const QPair<QString, QString>& item : query.queryItems(QUrl::FullyDecoded)) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    return out;
}

// The format must hold exactly one %s, for the address.
void Log(const char* format, const QString& address)
{
    MLogFile::Current()->log(1, format, address.toUtf8().constData());
}

} // namespace MNetworkRequestHelperDetail

using namespace MNetworkRequestHelperDetail;

// ---- Construction

MNetworkRequestHelper::Limits MNetworkRequestHelper::LimitsFor(Kind kind)
{
    switch (kind) {
    case Kind::UpdateFile:
        return {30 * 1000, 64 * 1024};
    case Kind::NotificationFile:
        return {30 * 1000, 1024 * 1024};
    case Kind::Image:
        return {60 * 1000, 4 * 1024 * 1024};
    case Kind::Installer:
        return {60 * 60 * 1000, qint64(512) * 1024 * 1024};
    case Kind::Feedback:
        return {60 * 1000, 64 * 1024};
    }
    // Reached only by a value outside the enum, which gets the tightest limits of the table.
    return {30 * 1000, 64 * 1024};
}

MNetworkRequestHelper::MNetworkRequestHelper(QNetworkAccessManager* manager, Kind kind)
    : manager(manager)
    , limits(g_limitsSource ? g_limitsSource(kind) : LimitsFor(kind))
{
}

// ---- Building and starting

void MNetworkRequestHelper::addQueryItem(const QString& key, const QString& value)
{
    // The query stays unset until the first item, and get relies on that to leave the address's
    // own query alone.
    if (!query)
        query.emplace();
    query->addQueryItem(key, value);
}

bool MNetworkRequestHelper::useHttps()
{
    // The preference comes before the SSL check, so plain http works without SSL too. The address
    // is not changed here: one that is already https stays https although the result is false.
    if (PlainHttpAsked()) {
        Log("Using plain http for %s, as the preferences ask", LoggedAddress(url));
        return false;
    }
    if (!SslSupported()) {
        Log("SSL is not available: %s cannot be fetched securely", LoggedAddress(url));
        return false;
    }
    url.setScheme(QStringLiteral("https"));
    return true;
}

// The last gate before sending, for get and post alike, so a caller that skipped useHttps or
// ignored its result still cannot send over http unasked.
bool MNetworkRequestHelper::MaySend() const
{
    if (url.isEmpty() || !url.isValid()) {
        MLogFile::Current()->log(1, "No request sent: the address is empty or not valid");
        return false;
    }
    if (!manager) {
        Log("No request sent to %s: there is no network access", LoggedAddress(url));
        return false;
    }
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && PlainHttpAsked()))
        return true;
    // https has already passed, so SslSupported only picks the reason that is logged.
    if (scheme == QLatin1String("http"))
        Log(SslSupported() ? "Refused to send the request to %s over plain http: it was not switched to https"
                           : "Refused to send the request to %s over plain http: SSL is not available",
            LoggedAddress(url));
    else
        Log("No request sent to %s: only http and https addresses are fetched", LoggedAddress(url));
    return false;
}

QNetworkRequest MNetworkRequestHelper::MakeRequest() const
{
    QNetworkRequest request(url);
    if (!userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // Sent with the first request, without waiting for the server to ask. Both parts are needed:
    // with an empty password no header is set.
    if (!userName.isEmpty() && !password.isEmpty())
        request.setRawHeader("Authorization", basicAuthorization(userName, password));
    // A redirect could lead anywhere, to plain http too: the guard stops the reply instead.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

QNetworkReply* MNetworkRequestHelper::Guarded(QNetworkReply* reply) const
{
    // Made before any caller connects, so a limit stops the reply before a consumer sees the report.
    if (reply)
        new MReplyGuard(reply, limits);
    return reply;
}

QNetworkReply* MNetworkRequestHelper::get()
{
    if (!MaySend())
        return nullptr;
    // Replaces the address's whole query: items "b=2" on an address ending in "?a=1" send only
    // "?b=2". The text is already percent-encoded, so it is parsed as it is.
    if (query)
        url.setQuery(QString::fromLatin1(FormEncoded(*query)), QUrl::StrictMode);
    return Guarded(manager->get(MakeRequest()));
}

QNetworkReply* MNetworkRequestHelper::post()
{
    if (!MaySend())
        return nullptr;
    QNetworkRequest request = MakeRequest();
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The items go into the body and the address is left as it is; without items the body is
    // empty.
    return Guarded(manager->post(request, query ? FormEncoded(*query) : QByteArray()));
}

// ---- Texts

QByteArray MNetworkRequestHelper::basicAuthorization(const QString& userName, const QString& password)
{
    // The server splits at the first colon, so the password may contain one but the user name may
    // not.
    return "Basic " + (userName + ':' + password).toLocal8Bit().toBase64();
}

QString MNetworkRequestHelper::UserAgentText(const QString& leadWords)
{
    // With the lead words "X", the product "P" and version 2.5 the text is "X P ( v2.5 )"; the
    // blanks around the empty parts stay.
    const ProgramInfo* info = ProgramInfo::Current();
    // One arg call: a product name holding "%2" is not filled in again.
    return leadWords + QStringLiteral(" %1 (%2 v%3 %4)").arg(info->m_productName.ToQString(), QString(),
                                                            info->m_version.print(2).ToQString(), QString());
}

QString MNetworkRequestHelper::LoggedAddress(const QUrl& url)
{
    // Leaves out a user name, password or query value that the address carries, as these do not
    // belong in a log.
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// ---- Platform

void MNetworkRequestHelper::SetSslSupportCheck(SslSupportCheck check)
{
    g_sslSupportCheck = check;
}

void MNetworkRequestHelper::SetLimitsSource(LimitsSource source)
{
    g_limitsSource = source;
}

bool MNetworkRequestHelper::SslSupported()
{
    return g_sslSupportCheck ? g_sslSupportCheck() : QSslSocket::supportsSsl();
}
