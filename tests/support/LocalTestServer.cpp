// LocalTestServer: an HTTP and HTTPS server on 127.0.0.1 whose every path answers as the test scripts it.
#include "LocalTestServer.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QTest>

namespace LocalTestServerDetail {

// Answers HTTP and HTTPS requests on the loopback address with scripted replies, driven by Qt
// signals and timers. Both listeners pass their sockets to Accept, which gives each one a
// Connection. That object gathers bytes until one request is complete, has Answer record it and
// pick the route's reply, then writes head and body and closes. Routes are looked up only when a
// request is complete, so set them before the client sends. The certificate is shared by all
// servers of the process.
struct MadeCertificate
{
    QSslCertificate certificate;
    QSslKey key;
    QString problem;
};

// A self-signed certificate for 127.0.0.1, made by openssl once per process: Qt makes no keys.
const MadeCertificate& Made()
{
    // The first call runs openssl and later calls reuse the outcome, a failure included, so a
    // missing openssl is not looked for again.
    static const MadeCertificate made = [] {
        MadeCertificate m;
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty()) {
            m.problem = QStringLiteral("openssl is not installed");
            return m;
        }
        // The folder and both PEM files vanish when the lambda returns, so key and certificate
        // must be loaded into memory before that.
        QTemporaryDir dir;
        const QString keyPath = dir.filePath("key.pem");
        const QString certPath = dir.filePath("cert.pem");
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // "-nodes" leaves the key without a passphrase, so QSslKey can load it unaided. The
        // subjectAltName entry matters because clients match the address against it.
        process.start(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                "-nodes", "-keyout", keyPath, "-out", certPath, "-days", "2", "-subj",
                                "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"});
        // A failed start, a run over 30 seconds and a non-zero exit code all end here. The merged
        // channels put openssl's error output into the message.
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            m.problem = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(process.readAll());
            return m;
        }
        QFile keyFile(keyPath);
        QFile certFile(certPath);
        // If either file does not open, both values stay null and the check below reports it.
        if (keyFile.open(QIODevice::ReadOnly) && certFile.open(QIODevice::ReadOnly)) {
            m.key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
            m.certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
        }
        if (m.key.isNull() || m.certificate.isNull())
            m.problem = QStringLiteral("the made certificate or key does not load");
        else if (!QSslSocket::supportsSsl())
            m.problem = QStringLiteral("the toolkit has no SSL support");
        return m;
    }();
    return made;
}

// Hands every incoming connection to the server as a socket that starts TLS as a server.
class TlsListener : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

protected:
    // The certificate and key must be set before startServerEncryption, as the handshake uses
    // them. Queueing the socket makes nextPendingConnection return it, still as a QTcpSocket
    // pointer.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(Made().certificate);
        socket->setPrivateKey(Made().key);
        socket->setProtocol(QSsl::TlsV1_2OrLater);
        addPendingConnection(socket);
        socket->startServerEncryption();
    }
};

QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace LocalTestServerDetail

using namespace LocalTestServerDetail;

// One client connection: reads one request, answers it as scripted, then closes.
class LocalTestServer::Connection : public QObject
{
public:
    Connection(LocalTestServer* server, QTcpSocket* socket, bool tls)
        : QObject(server)
        , m_server(server)
        , m_socket(socket)
        , m_tls(tls)
    {
        // The socket moves from its listener to this object, which is itself a child of the
        // server, so deleting either one takes the socket along.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, &Connection::Read);
        connect(socket, &QTcpSocket::disconnected, this, &Connection::Gone);
        m_timer.setSingleShot(false);
        connect(&m_timer, &QTimer::timeout, this, &Connection::SendMore);
        // Data may already wait (a plain socket taken from the listener's queue).
        QTimer::singleShot(0, this, &Connection::Read);
    }

private:
    // Runs on each arrival and starts parsing again from the first byte until the request is
    // whole. With 80 bytes before the blank line and a Content-Length of 10, it waits for 80 + 4 +
    // 10 = 94 bytes.
    void Read()
    {
        if (m_answering)
            return;
        m_buffer += m_socket->readAll();
        const int headEnd = m_buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        Request request;
        request.tls = m_tls;
        // Splitting at the line feed leaves a carriage return on each line, which trimmed()
        // removes.
        const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        qint64 length = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon <= 0)
                continue;
            const Header header(lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed());
            request.headers << header;
            if (header.first.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = header.second.toLongLong();
        }
        if (m_buffer.size() - (headEnd + 4) < length)
            return;
        request.body = m_buffer.mid(headEnd + 4, int(length));
        const bool absolute = request.target.startsWith("http://") || request.target.startsWith("https://");
        // A target that is only a path gets a placeholder host so that QUrl can take it apart:
        // "/a%20b?x=1" gives the path "/a b" and the query "x=1".
        const QUrl url = absolute ? QUrl(QString::fromLatin1(request.target))
                                  : QUrl(QStringLiteral("http://local") + QString::fromLatin1(request.target));
        request.path = url.path();
        request.query = url.query(QUrl::FullyEncoded);
        request.host = absolute ? url.host()
                                : QString::fromLatin1(request.HeaderValue("Host")).section(':', 0, 0);
        // Set before the reply is picked, so a connection uses up at most one answer of a
        // sequence, however much more data comes in.
        m_answering = true;
        m_reply = m_server->Answer(request);
        // Even a delay of 0 goes through the event loop. Naming this object as receiver drops the
        // call if the connection is deleted first.
        QTimer::singleShot(m_reply.delayMs, this, &Connection::Begin);
    }

    void Begin()
    {
        // The client may have left during the delay.
        if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(m_reply.status) + ' ' + ReasonPhrase(m_reply.status) +
                          "\r\n";
        for (const Header& h : m_reply.headers)
            head += h.first + ": " + h.second + "\r\n";
        // A declared length is sent even when it disagrees with the body: Declaring(100) on a
        // 10-byte body announces 100, sends 10 and closes, which the client sees as a cut-off
        // download.
        if (m_reply.declaredLength != -2) {
            const qint64 length = m_reply.declaredLength >= 0 ? m_reply.declaredLength : m_reply.body.size();
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        }
        head += "Connection: close\r\n\r\n";
        m_socket->write(head);
        m_toSend = m_reply.endless ? -1 : m_reply.body.size();
        // The limit can only shorten a finite body: of 10 bytes, closeAfter 4 sends 4 and
        // closeAfter 50 still sends 10. An endless body with closeAfter 50 stops at 50.
        if (m_reply.closeAfter >= 0 && (m_toSend < 0 || m_reply.closeAfter < m_toSend))
            m_toSend = m_reply.closeAfter;
        if (m_reply.trickleBytes > 0) {
            // The head is already written, so the client has the status while the first piece
            // waits one interval.
            m_timer.start(m_reply.trickleMs);
            return;
        }
        SendMore();
    }

    // One trickled piece, or everything that is left when nothing trickles.
    void SendMore()
    {
        if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
            m_timer.stop();
            return;
        }
        const QByteArray& body = m_reply.body;
        qint64 piece = m_reply.trickleBytes > 0 ? m_reply.trickleBytes : (m_toSend < 0 ? body.size() : m_toSend - m_sent);
        // The last piece shrinks to what is left: 10 bytes in pieces of 4 go as 4, 4 and 2.
        if (m_toSend >= 0)
            piece = qMin(piece, m_toSend - m_sent);
        // An empty body must skip the loop, whose remainder would divide by zero; with nothing to
        // send, the check below closes at once.
        if (!body.isEmpty()) {
            QByteArray out;
            // Wraps around the body when a piece runs past its end. For "abc" with 2 bytes sent
            // and a piece of 4, it adds "c", then "abc", and m_sent becomes 6.
            while (out.size() < piece) {
                const qint64 at = m_sent % body.size();
                const QByteArray part = body.mid(int(at), int(qMin<qint64>(body.size() - at, piece - out.size())));
                out += part;
                m_sent += part.size();
            }
            m_socket->write(out);
        }
        if (m_toSend >= 0 && m_sent >= m_toSend) {
            m_timer.stop();
            // Qt sends the data still waiting in the socket before it closes.
            m_socket->disconnectFromHost();
        }
    }

    void Gone()
    {
        m_timer.stop();
        // A TLS connection that ends unencrypted and without a request counts as a failed
        // handshake; one that was encrypted but stayed silent does not.
        if (m_tls && !m_answering) {
            auto* tls = qobject_cast<QSslSocket*>(m_socket);
            if (tls && !tls->isEncrypted())
                ++m_server->m_failedHandshakes;
        }
        // Deletion is deferred because this runs inside a signal of the socket, which this object
        // owns.
        deleteLater();
    }

    LocalTestServer* m_server;
    QTcpSocket* m_socket;
    bool m_tls;
    QByteArray m_buffer;
    bool m_answering = false;
    Reply m_reply;
    qint64 m_toSend = 0; // body bytes to send; -1 without end
    // Counts over all repeats of the body, so it can exceed the body's size.
    qint64 m_sent = 0;
    QTimer m_timer;
};

// ---- Replies

LocalTestServer::Reply LocalTestServer::Reply::Text(const QByteArray& body, const QByteArray& type)
{
    Reply r;
    r.body = body;
    r.headers << Header("Content-Type", type);
    return r;
}

LocalTestServer::Reply LocalTestServer::Reply::Status(int status, const QByteArray& body)
{
    Reply r = Text(body);
    r.status = status;
    return r;
}

LocalTestServer::Reply LocalTestServer::Reply::Redirect(int status, const QByteArray& location)
{
    Reply r = Status(status, "Moved");
    r.headers << Header("Location", location);
    return r;
}

LocalTestServer::Reply LocalTestServer::Reply::Challenge(bool proxy)
{
    Reply r = Status(proxy ? 407 : 401, "Credentials needed");
    r.headers << Header(proxy ? "Proxy-Authenticate" : "WWW-Authenticate", "Basic realm=\"test\"");
    return r;
}

LocalTestServer::Reply& LocalTestServer::Reply::WithHeader(const QByteArray& name, const QByteArray& value)
{
    // Appends without replacing, so a name given twice is sent as two header lines.
    headers << Header(name, value);
    return *this;
}

LocalTestServer::Reply& LocalTestServer::Reply::Delayed(int ms)
{
    delayMs = ms;
    return *this;
}

LocalTestServer::Reply& LocalTestServer::Reply::Trickled(int bytes, int everyMs)
{
    trickleBytes = bytes;
    trickleMs = everyMs;
    return *this;
}

LocalTestServer::Reply& LocalTestServer::Reply::ClosedAfter(qint64 bytes)
{
    closeAfter = bytes;
    return *this;
}

LocalTestServer::Reply& LocalTestServer::Reply::Declaring(qint64 length)
{
    declaredLength = length;
    return *this;
}

LocalTestServer::Reply& LocalTestServer::Reply::Endless(int bytes, int everyMs)
{
    endless = true;
    // A body without end has no true length, so the header is left out. ClosedAfter can still end
    // it.
    declaredLength = -2;
    return Trickled(bytes, everyMs);
}

const LocalTestServer::Header* LocalTestServer::Request::Find(const QByteArray& name) const
{
    for (const Header& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return &h;
    }
    return nullptr;
}

QByteArray LocalTestServer::Request::HeaderValue(const QByteArray& name) const
{
    const Header* h = Find(name);
    return h ? h->second : QByteArray();
}

bool LocalTestServer::Request::HasHeader(const QByteArray& name) const
{
    return Find(name) != nullptr;
}

// ---- The server

LocalTestServer::LocalTestServer()
    : m_http(new QTcpServer(this))
    , m_https(nullptr)
{
    m_clock.start();
    // Port 0 lets the system pick a free port, so several servers can run side by side.
    m_http->listen(QHostAddress::LocalHost, 0);
    connect(m_http, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* socket = m_http->nextPendingConnection())
            Accept(socket, false);
    });
    // The first server of a process waits here for openssl. On a problem m_https stays null, and
    // HttpsPort then gives 0.
    if (Made().problem.isEmpty()) {
        m_https = new TlsListener(this);
        m_https->listen(QHostAddress::LocalHost, 0);
        connect(m_https, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_https->nextPendingConnection())
                Accept(socket, true);
        });
    }
}

LocalTestServer::~LocalTestServer()
{
    if (m_changedTrust)
        QSslConfiguration::setDefaultConfiguration(m_previousTls);
}

bool LocalTestServer::IsListening() const
{
    return m_http->isListening();
}

bool LocalTestServer::HasHttps() const
{
    return m_https && m_https->isListening();
}

QString LocalTestServer::CertificateProblem()
{
    return Made().problem;
}

quint16 LocalTestServer::HttpPort() const
{
    return m_http->serverPort();
}

quint16 LocalTestServer::HttpsPort() const
{
    return m_https ? m_https->serverPort() : 0;
}

QString LocalTestServer::HttpHostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(HttpPort());
}

QString LocalTestServer::HttpsHostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(HttpsPort());
}

QUrl LocalTestServer::HttpUrl(const QString& pathAndQuery) const
{
    // The text follows the port directly, so it has to begin with "/".
    return QUrl(QStringLiteral("http://") + HttpHostAndPort() + pathAndQuery);
}

QUrl LocalTestServer::HttpsUrl(const QString& pathAndQuery) const
{
    return QUrl(QStringLiteral("https://") + HttpsHostAndPort() + pathAndQuery);
}

void LocalTestServer::Route(const QString& path, const Reply& reply)
{
    // A list of one is never used up, because Answer removes a reply only while more than one is
    // left.
    m_routes[path] = {reply};
}

void LocalTestServer::RouteSequence(const QString& path, const QList<Reply>& replies)
{
    m_routes[path] = replies;
}

int LocalTestServer::RequestCount(const QString& path) const
{
    int n = 0;
    for (const Request& r : m_requests)
        n += r.path == path ? 1 : 0;
    return n;
}

bool LocalTestServer::WaitForRequests(int count, int timeoutMs)
{
    // The count covers all requests since the server was made. After two earlier requests, waiting
    // for one more means passing 3.
    QDeadlineTimer deadline(timeoutMs);
    while (m_requests.size() < count && !deadline.hasExpired())
        QTest::qWait(5);
    return m_requests.size() >= count;
}

QSslCertificate LocalTestServer::Certificate()
{
    return Made().certificate;
}

void LocalTestServer::TrustCertificate(bool trusted)
{
    // Only the first call saves the configuration; a later one would save a copy that already
    // holds the certificate.
    if (!m_changedTrust) {
        m_previousTls = QSslConfiguration::defaultConfiguration();
        m_changedTrust = true;
    }
    // Starting from the saved configuration keeps repeated calls from adding the certificate
    // twice, and makes false a plain return to it.
    QSslConfiguration configuration = m_previousTls;
    if (trusted)
        configuration.setCaCertificates(configuration.caCertificates() << Certificate());
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void LocalTestServer::Accept(QTcpSocket* socket, bool tls)
{
    // No pointer is kept: the server is the parent, and the connection deletes itself once its
    // socket disconnects.
    new Connection(this, socket, tls);
}

LocalTestServer::Reply LocalTestServer::Answer(const Request& request)
{
    Request recorded = request;
    recorded.atMs = m_clock.elapsed();
    // Recorded before the route lookup, so requests answered with 404 count too.
    m_requests << recorded;
    auto it = m_routes.find(request.path);
    if (it == m_routes.end() || it->isEmpty())
        return Reply::Status(404, "Not found");
    // With replies A and B, the first request takes A out, and B then stays for every later one.
    return it->size() > 1 ? it->takeFirst() : it->first();
}
