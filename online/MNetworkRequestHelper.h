// MNetworkRequestHelper: builds and starts every HTTP request of the online services.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// A short-lived stack object: the caller fills in the members, calls useHttps, then get or post, keeps the
// reply (it does not belong to the builder) and drops the builder. Every request is bounded: what it
// fetches gives it a time limit and a byte limit, beyond which the reply is stopped with a log line; no
// redirect is followed; and nothing goes out unencrypted unless the preferences ask for plain http.
class MNetworkRequestHelper : public QObject
{
    Q_OBJECT

public:
    enum class Kind { UpdateFile, NotificationFile, Image, Installer, Feedback };

    struct Limits
    {
        int timeLimitMs;  // from the start of the request to the end of the answer
        qint64 byteLimit; // of the answer's body
    };
    static Limits LimitsFor(Kind kind);

    MNetworkRequestHelper(QNetworkAccessManager* manager, Kind kind);

    // Appended in order; repeated keys are kept.
    void addQueryItem(const QString& key, const QString& value);
    // Switches the address to https unless the preferences ask for plain http or SSL is missing; false when
    // it stays http (get and post then refuse it unless the preferences asked for it).
    bool useHttps();
    // Null when nothing was sent: an empty or invalid address, or one that may not be used.
    QNetworkReply* get();
    // A form post of the query items; the address keeps its own query.
    QNetworkReply* post();

    // "Basic " and the Base64 of "user:password" in the local 8-bit encoding.
    static QByteArray basicAuthorization(const QString& userName, const QString& password);
    // The lead words, then " %1 (%2 v%3 %4)": the product name, the running version with at least two
    // parts, the second and fourth left empty.
    static QString UserAgentText(const QString& leadWords);
    // The address as the log shows it: scheme, host, port and path.
    static QString LoggedAddress(const QUrl& url);

    // Whether the platform can make TLS connections. Tests stand a function in for QSslSocket::supportsSsl;
    // null goes back to it.
    using SslSupportCheck = bool (*)();
    static void SetSslSupportCheck(SslSupportCheck check);
    static bool SslSupported();
    // The limits new builders take. Tests stand a function in for LimitsFor (to reach a time limit sooner);
    // null goes back to it.
    using LimitsSource = Limits (*)(Kind kind);
    static void SetLimitsSource(LimitsSource source);

    QNetworkAccessManager* manager; // not owned
    QUrl url;
    QString userName;
    QString password;
    QString userAgent;
    std::optional<QUrlQuery> query;
    Limits limits; // those of the kind; a caller may set narrower ones

private:
    // Logs why when the address may not be fetched.
    bool MaySend() const;
    QNetworkRequest MakeRequest() const;
    QNetworkReply* Guarded(QNetworkReply* reply) const;
};
