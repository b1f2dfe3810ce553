// MReplyGuard: holds one reply to its request's time and byte limits, follows no redirect, logs failures.
#include "MReplyGuard.h"

#include "MLogFile.h"
#include "MNetworkReplyInfo.h"

#include <QtNetwork/QNetworkReply>

namespace MReplyGuardDetail {

// The guard is found through its parent, so no table of replies has to be kept. The result is null
// for a null reply and for one without a guard, and the static queries handle both.
const MReplyGuard* GuardOf(const QNetworkReply* reply)
{
    return reply ? reply->findChild<MReplyGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace MReplyGuardDetail

MReplyGuard::MReplyGuard(QNetworkReply* reply, const MNetworkRequestHelper::Limits& limits)
    : QObject(reply)
    , m_reply(reply)
    , m_limits(limits)
{
    connect(reply, &QNetworkReply::metaDataChanged, this, &MReplyGuard::CheckHeaders);
    connect(reply, &QNetworkReply::downloadProgress, this, &MReplyGuard::CheckProgress);
    connect(reply, &QNetworkReply::finished, this, &MReplyGuard::ReplyFinished);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // Set before Stop(), under the same conditions Stop() tests, because abort() emits
        // finished() at once and handlers running inside it may already call TimedOut().
        m_timedOut = !m_reply->isFinished() && m_stopReason.isEmpty();
        Stop(QStringLiteral("No complete answer within %1 seconds").arg(m_limits.timeLimitMs / 1000.0));
    });
    // A negative limit counts as 0, which fires on the next pass of the event loop.
    m_deadline.start(qMax(0, m_limits.timeLimitMs));
}

QString MReplyGuard::StopReason(const QNetworkReply* reply)
{
    const MReplyGuard* guard = MReplyGuardDetail::GuardOf(reply);
    return guard ? guard->m_stopReason : QString();
}

bool MReplyGuard::TimedOut(const QNetworkReply* reply)
{
    const MReplyGuard* guard = MReplyGuardDetail::GuardOf(reply);
    return guard && guard->m_timedOut;
}

QString MReplyGuard::FailureText(const QNetworkReply* reply)
{
    if (!reply)
        return MNetworkReplyInfo::errorText(QNetworkReply::UnknownNetworkError);
    const QString stopped = StopReason(reply);
    // The guard's reason comes first, since the error of an aborted reply says only that the
    // operation was canceled.
    return stopped.isEmpty() ? MNetworkReplyInfo::errorText(reply->error()) : stopped;
}

void MReplyGuard::CheckHeaders()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested as soon as the headers arrive, so a redirect ends the request before its body is
    // read.
    if (status >= 300 && status < 400) {
        const QString target = m_reply->header(QNetworkRequest::LocationHeader).toUrl().toString();
        Stop(QStringLiteral("The server redirects to '%1', which is not followed").arg(target));
        return;
    }
    bool known = false;
    // Refuses an oversized answer before its body arrives. If the server declares no length, known
    // stays false and CheckProgress alone enforces the limit.
    const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && declared > m_limits.byteLimit)
        Stop(QStringLiteral("The answer is larger than %1").arg(MNetworkReplyInfo::sizeText(m_limits.byteLimit)));
}

void MReplyGuard::CheckProgress(qint64 bytesReceived)
{
    // Counts what has really arrived, whatever length was declared. An answer of exactly the limit
    // passes.
    if (bytesReceived > m_limits.byteLimit)
        Stop(QStringLiteral("The answer is larger than %1").arg(MNetworkReplyInfo::sizeText(m_limits.byteLimit)));
}

void MReplyGuard::ReplyFinished()
{
    m_deadline.stop();
    // A reply stopped by the guard was already logged in Stop(), so only other failures are logged
    // here.
    if (m_stopReason.isEmpty() && m_reply->error() != QNetworkReply::NoError)
        MLogFile::Current()->log(1, "The request to %s failed: %s",
                                 MNetworkRequestHelper::LoggedAddress(m_reply->url()).toUtf8().constData(),
                                 MNetworkReplyInfo::errorText(m_reply->error()).toUtf8().constData());
}

void MReplyGuard::Stop(const QString& reason)
{
    // The first reason wins: a later limit or redirect cannot replace it, and a finished reply is
    // left alone.
    if (!m_stopReason.isEmpty() || m_reply->isFinished())
        return;
    // The reason has to be stored before abort(), which emits finished() from within the call:
    // ReplyFinished and the reply's other listeners read it there.
    m_stopReason = reason;
    m_deadline.stop();
    MLogFile::Current()->log(1, "Stopped the request to %s: %s",
                             MNetworkRequestHelper::LoggedAddress(m_reply->url()).toUtf8().constData(),
                             reason.toUtf8().constData());
    m_reply->abort();
}
