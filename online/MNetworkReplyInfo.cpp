// MNetworkReplyInfo: follows one reply's phases and transfer rate; texts for sizes and network errors.
#include "MNetworkReplyInfo.h"

#include "MClock.h"
#include "MLogFile.h"
#include "MNetworkRequestHelper.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSaveFile>
#include <QtCore/QTextCodec>
#include <QtNetwork/QNetworkRequest>

#include <limits>

namespace MNetworkReplyInfoDetail {

// The longest line the plain-text answers may have, as a 2048-byte read buffer holds it.
const int kLongestLine = 2047;

// The UTF-8 copy of the address is a temporary that lives until the end of the log statement, so
// the pointer handed to log stays valid for the call.
void LogNotText(QNetworkReply* reply, const char* why)
{
    MLogFile::Current()->log(1, "The answer from %s is not usable text: %s",
                             MNetworkRequestHelper::LoggedAddress(reply->url()).toUtf8().constData(), why);
}

} // namespace MNetworkReplyInfoDetail

using namespace MNetworkReplyInfoDetail;

// ---- Construction

MNetworkReplyInfo::MNetworkReplyInfo(QNetworkReply* reply, QObject* parent)
    : QObject(parent)
    , m_reply(reply)
    , m_startMs(MClock::Current()->MonotonicMs())
{
    if (!reply)
        return;
    connect(reply, &QNetworkReply::uploadProgress, this, &MNetworkReplyInfo::replyUploadProgress);
    connect(reply, &QNetworkReply::metaDataChanged, this, &MNetworkReplyInfo::replyMetaDataChanged);
    connect(reply, &QNetworkReply::downloadProgress, this, &MNetworkReplyInfo::replyDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, &MNetworkReplyInfo::replyFinished);
}

// ---- Phases and samples

qint64 MNetworkReplyInfo::Elapsed() const
{
    return MClock::Current()->MonotonicMs() - m_startMs;
}

// Stores the phase before emitting, so a slot that asks state() already gets the new one. It does
// not check the direction: the three callers compare with m_state first, and that keeps the phases
// moving forward.
void MNetworkReplyInfo::SetState(State s)
{
    if (s == m_state)
        return;
    m_state = s;
    emit stateChanged(s);
}

void MNetworkReplyInfo::replyUploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    // The first report opens the upload phase. Reports that come after Waiting or Downloading has
    // begun are dropped below, so sent bytes do not mix with received ones.
    if (m_state == Connecting) {
        SetState(Uploading);
        m_samples.clear();
    }
    if (m_state != Uploading)
        return;
    m_samples.append({bytesSent, Elapsed()});
    // A total of zero or less means the size is not known. The phase then stays Uploading until
    // the headers arrive or the reply finishes.
    if (bytesTotal > 0 && bytesSent >= bytesTotal)
        SetState(Waiting);
}

void MNetworkReplyInfo::replyMetaDataChanged()
{
    // The headers can be reported more than once. Without this check a later report would throw
    // away the download samples, or take a finished reply back to Downloading.
    if (m_state >= Downloading)
        return;
    SetState(Downloading);
    // Sent and received bytes are counted separately. An upload sample of 5000 bytes kept before a
    // first download sample of 100 would give a difference of -4900.
    m_samples.clear();
}

void MNetworkReplyInfo::replyDownloadProgress(qint64 bytesReceived, qint64)
{
    // Only samples here; replyMetaDataChanged is what starts the download phase.
    m_samples.append({bytesReceived, Elapsed()});
}

void MNetworkReplyInfo::replyFinished()
{
    // The samples are kept, so currentRate can still be asked after the end, while
    // transferRateText turns empty.
    if (m_state < Finished)
        SetState(Finished);
}

QString MNetworkReplyInfo::stateText() const
{
    switch (m_state) {
    case Connecting:
        return tr("Connecting");
    case Uploading:
        return tr("Uploading");
    case Waiting:
        return tr("Waiting");
    case Downloading:
        return tr("Downloading");
    case Finished:
        return tr("Finished");
    }
    return tr("Unknown");
}

// Divides by the time up to now, not up to the last sample, so the rate sinks while a transfer
// stalls. With samples of 0 bytes at 0 ms, 3000 at 1000 ms and 9000 at 2600 ms, asked at 3000 ms,
// the reference is the one at 1000 ms: 6000 bytes in 2000 ms make 3000 bytes per second.
qint64 MNetworkReplyInfo::currentRate() const
{
    if (m_samples.size() < 2)
        return -1;
    const Sample& last = m_samples.last();
    const qint64 now = Elapsed();
    // The newest sample at least 1.5 s old, else the oldest.
    int reference = 0;
    // Starts one before the newest sample, which would otherwise be compared with itself and give
    // 0.
    for (int i = m_samples.size() - 2; i >= 0; --i) {
        if (m_samples[i].timeMs <= now - 1500) {
            reference = i;
            break;
        }
    }
    const qint64 span = now - m_samples[reference].timeMs;
    // A reference taken in this very millisecond would mean a division by zero.
    if (span <= 0)
        return -1;
    // Past 2^63 / 1000 bytes the product would overflow: divide first there.
    const qint64 bytes = last.bytes - m_samples[reference].bytes;
    if (bytes > std::numeric_limits<qint64>::max() / 1000 || bytes < std::numeric_limits<qint64>::min() / 1000)
        return bytes / span * 1000;
    return bytes * 1000 / span;
}

QString MNetworkReplyInfo::transferRateText() const
{
    // The state decides first because samples outlive their phase: while Waiting, those of the
    // upload are still in the list.
    if (m_state != Uploading && m_state != Downloading)
        return QString();
    const qint64 rate = currentRate();
    if (rate < 0)
        return QString();
    return sizeText(rate) + tr("/s", "Per second; for download speed like 4.1 MB/s");
}

// ---- Texts and answers

QString MNetworkReplyInfo::sizeText(qint64 bytes)
{
    // Largest unit first, and the first one that fits wins: 1536 gives "1.5 KB". The unit is
    // chosen before rounding, so 1048575 gives "1024.0 KB" and not "1.0 MB". Anything below 1024,
    // negative counts included, falls through to plain bytes.
    static const char* const units[] = {"EB", "PB", "TB", "GB", "MB", "KB"};
    static const int shifts[] = {60, 50, 40, 30, 20, 10};
    for (int i = 0; i < 6; ++i) {
        const qint64 unit = qint64(1) << shifts[i];
        if (bytes >= unit)
            return QStringLiteral("%1 %2").arg(QString::number(double(bytes) / double(unit), 'f', 1),
                                                QLatin1String(units[i]));
    }
    return QStringLiteral("%1 B").arg(bytes);
}

QString MNetworkReplyInfo::errorText(QNetworkReply::NetworkError code)
{
    // Switching on the number lets a code without a text of its own reach the default: 401 gives
    // "Unknown error code (401)".
    switch (int(code)) {
    case 0: return QStringLiteral("No error");
    case 1: return QStringLiteral("Connection refused");
    case 2: return QStringLiteral("Remove host closed");
    case 3: return QStringLiteral("Host not found");
    case 4: return QStringLiteral("Timeout");
    case 5: return QStringLiteral("Operation canceled");
    case 6: return QStringLiteral("SSL handshake failed");
    case 7: return QStringLiteral("Temporary network failure");
    case 8: return QStringLiteral("Network session failed");
    case 9: return QStringLiteral("Background request not allowed");
    case 99: return QStringLiteral("Unknown network error");
    case 101: return QStringLiteral("Proxy connection refused");
    case 102: return QStringLiteral("Proxy connection closed");
    case 103: return QStringLiteral("Proxy not found");
    case 104: return QStringLiteral("Proxy timeout");
    case 105: return QStringLiteral("Proxy authentication required");
    case 199: return QStringLiteral("Unknown proxy error");
    case 201: return QStringLiteral("Content access denied");
    case 202: return QStringLiteral("Content operation not permitted");
    case 203: return QStringLiteral("Content not found");
    case 204: return QStringLiteral("Authentication required");
    case 205: return QStringLiteral("Content resend error");
    case 299: return QStringLiteral("Unknown content error");
    case 301: return QStringLiteral("Protocol unknown");
    case 302: return QStringLiteral("Protocol invalid operation");
    case 399: return QStringLiteral("Protocol failure");
    default: return QStringLiteral("Unknown error code (%1)").arg(int(code));
    }
}

bool MNetworkReplyInfo::replySucceeded(QNetworkReply* reply)
{
    if (!reply || reply->error() != QNetworkReply::NoError)
        return false;
    // The error alone is not enough: a redirect that is not followed ends without an error but
    // with a status such as 302. The attribute is invalid when no HTTP status was received.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() == 200;
}

// Reads the reply empty, so it works once per reply: a second call finds no bytes and gives an
// empty list with ok true, just as an empty answer does. It does not look at the error or the
// status; replySucceeded is there for that.
QStringList MNetworkReplyInfo::readLines(QNetworkReply* reply, bool* ok)
{
    if (ok)
        *ok = false;
    if (!reply || !reply->isFinished())
        return {};
    // What a reply holds is bounded by its request's byte limit.
    const QByteArray bytes = reply->readAll();
    // NUL is valid UTF-8, so the decoding check below would let it pass.
    if (bytes.contains('\0')) {
        LogNotText(reply, "it holds a NUL byte");
        return {};
    }
    // Only the converter's counts matter here; the converted text is dropped. remainingChars
    // catches an answer that ends in the middle of a multi-byte character.
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        LogNotText(reply, "it is not UTF-8");
        return {};
    }
    QStringList lines;
    int start = 0;
    // Cutting at the line feed byte cannot split a character, as the bytes of a multi-byte UTF-8
    // character are all 0x80 or above. "a\r\nb" gives "a" and "b"; a final line feed adds no empty
    // line, but empty lines in between are kept.
    while (start < bytes.size()) {
        int end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // The length counts a carriage return but not the line feed. One line that is too long
        // discards the lines already collected as well.
        if (end - start > kLongestLine) {
            LogNotText(reply, "a line is longer than 2047 bytes");
            return {};
        }
        int keep = end;
        while (keep > start && (bytes[keep - 1] == '\r' || bytes[keep - 1] == '\n'))
            --keep;
        lines << QString::fromUtf8(bytes.constData() + start, keep - start);
        start = end + 1;
    }
    if (ok)
        *ok = true;
    return lines;
}

bool MNetworkReplyInfo::writeToFile(const QString& filePathName)
{
    // The reply need not be finished: what has arrived and is unread gets stored. Reading consumes
    // it, so a second call returns false unless more has come in.
    if (!m_reply || m_reply->bytesAvailable() <= 0)
        return false;
    const QByteArray bytes = m_reply->readAll();
    // QSaveFile writes to a temporary file, which takes the target's name only in commit; leaving
    // before that keeps the old file untouched.
    QSaveFile file(filePathName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
