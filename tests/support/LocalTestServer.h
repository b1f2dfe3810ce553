// LocalTestServer: an HTTP and HTTPS server on 127.0.0.1 whose every path answers as the test scripts it.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>

class QTcpServer;
class QTcpSocket;

// Listens on free ports of 127.0.0.1 from construction: one for plain HTTP and, when a certificate could be
// made, one for HTTPS. It runs on the test's thread, so it answers while the test waits in an event loop
// (QSignalSpy::wait, QTest::qWait, a dialog's exec). Every connection carries one request and closes after
// the answer. A request whose target is an absolute address (as a client sends it to an HTTP proxy) is
// recorded with that address's host and answered by its path, so the server also stands in for a proxy.
// There is no outside network: a test points the program's hosts and proxies at this server.
class LocalTestServer : public QObject
{
public:
    using Header = QPair<QByteArray, QByteArray>;

    // One scripted answer. Content-Length is sent unless told otherwise; "Connection: close" always.
    struct Reply
    {
        int status = 200;
        QList<Header> headers;
        QByteArray body;
        int delayMs = 0;            // before the status line
        int trickleBytes = 0;       // when > 0 the body goes in pieces of this many bytes...
        int trickleMs = 0;          // ...one piece every trickleMs
        qint64 closeAfter = -1;     // when >= 0 the connection closes after this many body bytes
        qint64 declaredLength = -1; // the Content-Length sent; -1 the body's own length; -2 none
        bool endless = false;       // the body is sent again and again until the client goes

        static Reply Text(const QByteArray& body, const QByteArray& type = "text/plain; charset=utf-8");
        static Reply Status(int status, const QByteArray& body = QByteArray());
        static Reply Redirect(int status, const QByteArray& location);
        // A 401 asking for Basic credentials, or with proxy true a 407 from a proxy.
        static Reply Challenge(bool proxy = false);

        Reply& WithHeader(const QByteArray& name, const QByteArray& value);
        Reply& Delayed(int ms);
        Reply& Trickled(int bytes, int everyMs);
        Reply& ClosedAfter(qint64 bytes);
        Reply& Declaring(qint64 length);
        Reply& Endless(int bytes, int everyMs);
    };

    // One request as it arrived.
    struct Request
    {
        bool tls = false;
        QByteArray method;
        QByteArray target; // as sent: a path with its query, or an absolute address through a proxy
        QString host;      // the absolute address's host, else the Host header's name
        QString path;      // decoded
        QString query;     // as sent, without "?"
        QList<Header> headers;
        QByteArray body;
        qint64 atMs = 0;   // since the server started

        // The first header of the name, compared without regard to case; empty when absent.
        QByteArray HeaderValue(const QByteArray& name) const;
        bool HasHeader(const QByteArray& name) const;

    private:
        const Header* Find(const QByteArray& name) const;
    };

    LocalTestServer();
    ~LocalTestServer() override;

    LocalTestServer(const LocalTestServer&) = delete;
    LocalTestServer& operator=(const LocalTestServer&) = delete;

    bool IsListening() const;
    bool HasHttps() const;
    // Why there is no HTTPS port (no openssl, or the certificate was refused); empty when there is one.
    static QString CertificateProblem();

    quint16 HttpPort() const;
    quint16 HttpsPort() const;
    // "127.0.0.1:port" of the plain port, as a host setting names it.
    QString HttpHostAndPort() const;
    QString HttpsHostAndPort() const;
    QUrl HttpUrl(const QString& pathAndQuery) const;
    QUrl HttpsUrl(const QString& pathAndQuery) const;

    // Every request of the path gets this answer; a path never routed gets 404.
    void Route(const QString& path, const Reply& reply);
    // The answers in turn; the last one answers every later request.
    void RouteSequence(const QString& path, const QList<Reply>& replies);

    const QList<Request>& Requests() const { return m_requests; }
    int RequestCount(const QString& path) const;
    // Runs the event loop until that many requests have come in all, or the time is up.
    bool WaitForRequests(int count, int timeoutMs = 5000);
    // Connections whose TLS handshake failed (the client refused the certificate, for instance).
    int FailedHandshakes() const { return m_failedHandshakes; }

    // The certificate the HTTPS port shows; made once per test process.
    static QSslCertificate Certificate();
    // Adds the certificate to the default TLS configuration's trusted authorities (a test-only setting of
    // this process), or takes it out again. The configuration that was there before comes back when the
    // server goes.
    void TrustCertificate(bool trusted);

private:
    class Connection;
    friend class Connection;

    void Accept(QTcpSocket* socket, bool tls);
    // Records the request and picks the answer of its path.
    Reply Answer(const Request& request);

    QTcpServer* m_http;
    QTcpServer* m_https;
    QElapsedTimer m_clock;
    QHash<QString, QList<Reply>> m_routes;
    QList<Request> m_requests;
    int m_failedHandshakes = 0;
    bool m_changedTrust = false;
    QSslConfiguration m_previousTls;
};

// Replies can be the rows of a test table.
Q_DECLARE_METATYPE(LocalTestServer::Reply)
