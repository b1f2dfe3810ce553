// MNetworkReplyInfo: follows one reply's phases and transfer rate; texts for sizes and network errors.
#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtNetwork/QNetworkReply>

// Connects to the reply before any consumer does, so a consumer's slot for a progress report finds the
// report already sampled. Times are MClock monotonic readings since construction, in milliseconds.
class MNetworkReplyInfo : public QObject
{
    Q_OBJECT

public:
    // Only moves forward.
    enum State { Connecting, Uploading, Waiting, Downloading, Finished };
    Q_ENUM(State)

    struct Sample
    {
        qint64 bytes;  // sent while uploading, received while downloading, so far in the phase
        qint64 timeMs;
    };

    // A null reply is watched by nobody: the state stays Connecting until the slots are called.
    explicit MNetworkReplyInfo(QNetworkReply* reply, QObject* parent = nullptr);

    State state() const { return m_state; }
    const QList<Sample>& samples() const { return m_samples; }

    QString stateText() const;
    // Bytes per second over the last 1.5 s or more of the phase; -1 when it cannot be told.
    qint64 currentRate() const;
    // "1.2 MB/s" while sending or receiving at a known rate, else empty.
    QString transferRateText() const;

    // "1023 B", "1.5 KB" ... "8.0 EB"; not translated.
    static QString sizeText(qint64 bytes);
    // A fixed English text for each code; not translated.
    static QString errorText(QNetworkReply::NetworkError code);
    // No error and HTTP status 200.
    static bool replySucceeded(QNetworkReply* reply);
    // The lines of a finished plain-text answer, without their line ends. A running reply gives an empty
    // list. An answer that is not text (a NUL byte, broken UTF-8) or has a line longer than 2047 bytes
    // gives an empty list, a log line and ok false.
    static QStringList readLines(QNetworkReply* reply, bool* ok = nullptr);

signals:
    void stateChanged(MNetworkReplyInfo::State s);

public slots:
    void replyUploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void replyMetaDataChanged();
    void replyDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void replyFinished();
    // Stores what the reply holds into the file, replacing it whole: a failed write leaves the old file,
    // or none, never part of one. False when there is nothing to store or it could not be stored.
    bool writeToFile(const QString& filePathName);

private:
    qint64 Elapsed() const;
    void SetState(State s);

    QNetworkReply* m_reply;
    qint64 m_startMs;
    State m_state = Connecting;
    QList<Sample> m_samples;
};
