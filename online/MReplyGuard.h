// MReplyGuard: holds one reply to its request's time and byte limits, follows no redirect, logs failures.
#pragma once

#include "MNetworkRequestHelper.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>

class QNetworkReply;

// A child of the reply, made by the request builder before anyone else connects to it. Beyond a limit, or
// on a redirect, it aborts the reply (which then ends with "Operation canceled") and logs why.
class MReplyGuard : public QObject
{
    Q_OBJECT

public:
    MReplyGuard(QNetworkReply* reply, const MNetworkRequestHelper::Limits& limits);

    // Why the guard of the reply stopped it; empty when it did not or the reply has no guard.
    static QString StopReason(const QNetworkReply* reply);
    // Whether the guard of the reply stopped it at its time limit.
    static bool TimedOut(const QNetworkReply* reply);
    // Why a failed reply failed: the guard's reason when it stopped the reply, else the text of its error.
    static QString FailureText(const QNetworkReply* reply);

private:
    void CheckHeaders();
    void CheckProgress(qint64 bytesReceived);
    void ReplyFinished();
    void Stop(const QString& reason);

    QNetworkReply* m_reply;
    MNetworkRequestHelper::Limits m_limits;
    QTimer m_deadline;
    QString m_stopReason;
    bool m_timedOut = false;
};
