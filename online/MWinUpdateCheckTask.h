// MWinUpdateCheckTask: asks the web host for the newest version and where its installer package lies.
#pragma once

#include "MUpdateCheckTaskBase.h"

#include <QtCore/QString>

class QNetworkReply;

// Runs one check: start(), then exactly one finished(). The update file holds up to three lines: the newest
// version, the package's path on the web host and its path on the download host.
class MWinUpdateCheckTask : public MUpdateCheckTaskBase
{
    Q_OBJECT

public:
    enum Outcome { NoOutcome = 0, UpdateAvailable = 1, UpToDate = 2, Canceled = 3, Error = 4 };
    Q_ENUM(Outcome)

    explicit MWinUpdateCheckTask(QObject* parent = nullptr);
    ~MWinUpdateCheckTask() override;

    void start() override;

    Outcome outcome() const { return m_outcome; }
    MVersion newestVersion() const override { return m_newestVersion; }
    QString webPath() const { return m_webPath; }
    // The download host's address when its path is usable, else the web host's.
    QString downloadUrl() const;

    // A path that "http://" + host can be followed by: it begins with "/" (so it cannot change the host) and
    // has 5 characters or more.
    static bool UsablePath(const QString& path);

public slots:
    void cancel();

signals:
    void finished(MWinUpdateCheckTask::Outcome outcome);

protected slots:
    void requestFinished();

private:
    void Finish(Outcome outcome);

    bool m_canceled = false;
    QNetworkReply* m_reply = nullptr;
    Outcome m_outcome = NoOutcome;
    MVersion m_newestVersion;
    QString m_webPath;
    QString m_downloadPath;
};
