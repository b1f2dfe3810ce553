// MWinUpdateCheckTask: asks the web host for the newest version and where its installer package lies.
#include "MWinUpdateCheckTask.h"

#include "MApplicationGlobals.h"
#include "MClock.h"
#include "MLogFile.h"
#include "MNetworkReplyInfo.h"
#include "MNetworkRequestHelper.h"
#include "MPreferences.h"
#include "OnlineHosts.h"
#include "ProgramInfo.h"

#include <QtNetwork/QNetworkReply>

// ---- Construction

MWinUpdateCheckTask::MWinUpdateCheckTask(QObject* parent)
    : MUpdateCheckTaskBase(parent)
{
    // Lets an Outcome travel as a signal argument through a queued connection.
    qRegisterMetaType<MWinUpdateCheckTask::Outcome>();
}

MWinUpdateCheckTask::~MWinUpdateCheckTask()
{
    delete m_reply;
}

// ---- Answers

bool MWinUpdateCheckTask::UsablePath(const QString& path)
{
    // "/a.b" has 4 characters and fails, "/a.ex" has 5 and passes.
    return path.size() >= 5 && path.startsWith(QLatin1Char('/'));
}

QString MWinUpdateCheckTask::downloadUrl() const
{
    // The web path is not tested here. After an UpdateAvailable outcome it is usable whenever the
    // download path is not, because requestFinished requires at least one of them; before that the
    // result may be a bare host address.
    if (UsablePath(m_downloadPath))
        return QStringLiteral("http://") + DownloadHost() + m_downloadPath;
    return QStringLiteral("http://") + WebHost() + m_webPath;
}

// ---- The check

void MWinUpdateCheckTask::start()
{
    MLogFile::Current()->log(1, "Checking for software updates");
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::UpdateFile);
    request.url = QUrl(QStringLiteral("http://") + WebHost() + ProgramInfo::Current()->m_updateFilePath);
    request.userAgent = MNetworkRequestHelper::UserAgentText(QStringLiteral("Updater for"));
    request.useHttps();
    m_reply = request.get();
    // In this case finished() is emitted from inside start(), so listeners have to be connected
    // before start() is called.
    if (!m_reply) {
        Finish(Error);
        return;
    }
    connect(m_reply, &QNetworkReply::finished, this, &MWinUpdateCheckTask::requestFinished);
}

void MWinUpdateCheckTask::cancel()
{
    if (!m_reply || m_reply->isFinished())
        return;
    // Set before abort(), because requestFinished reads it while abort() is still running.
    m_canceled = true;
    // Ends the reply at once, so requestFinished reports the cancel from in here.
    m_reply->abort();
}

void MWinUpdateCheckTask::requestFinished()
{
    // An outcome, once set, is final, which keeps finished() to a single emission.
    if (m_outcome != NoOutcome)
        return;
    if (!MNetworkReplyInfo::replySucceeded(m_reply)) {
        // A guard's abort and the user's cancel leave the same network error, so the flag tells
        // them apart.
        Finish(m_canceled ? Canceled : Error);
        return;
    }
    const QStringList lines = MNetworkReplyInfo::readLines(m_reply);
    // An empty file or a first line that does not parse leaves m_newestVersion untouched, for the
    // zero test below to judge.
    if (!lines.isEmpty()) {
        MVersion version;
        if (version.Parse(CString(lines[0])))
            m_newestVersion = version;
    }
    if (lines.size() >= 2)
        m_webPath = lines[1];
    if (lines.size() >= 3)
        m_downloadPath = lines[2];
    MLogFile* log = MLogFile::Current();
    for (const QString& path : {m_webPath, m_downloadPath}) {
        if (!path.isEmpty() && !path.startsWith(QLatin1Char('/')))
            log->log(1, "The update file's path '%s' does not begin with '/': it is not used",
                     path.toUtf8().constData());
    }
    // One usable path is enough. A file with only a version line leaves both paths empty and so
    // ends as an error.
    if (m_newestVersion.IsZero() || (!UsablePath(m_webPath) && !UsablePath(m_downloadPath))) {
        log->log(1, "The update file names no version or no usable path");
        Finish(Error);
        return;
    }
    // Reached only with a usable answer: a failed or canceled check leaves the date of the last
    // check alone.
    MPreferences::Current()->m_lastUpdateCheck = MClock::Current()->Today();
    if (m_newestVersion > ProgramInfo::Current()->m_version) {
        // The outcome is set before either signal, so slots can read it, and updateAvailable()
        // goes out ahead of finished().
        m_outcome = UpdateAvailable;
        log->log(1, "New version available: %s", m_newestVersion.print(2).GetString());
        emit updateAvailable();
        emit finished(m_outcome);
        return;
    }
    log->log(1, "Software up to date");
    Finish(UpToDate);
}

void MWinUpdateCheckTask::Finish(Outcome outcome)
{
    // Set before the signal, since listeners such as the wizard's check page read outcome()
    // instead of the argument.
    m_outcome = outcome;
    emit finished(outcome);
}
