// OnlineFixtures: the globals, preferences and waits the tests of the online services share.
#pragma once

#include "LocalTestServer.h"
#include "LogLines.h"
#include "MApplicationGlobals.h"
#include "MNetworkRequestHelper.h"
#include "MPreferences.h"
#include "ProgramInfo.h"
#include "StartShellGlobals.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QNetworkReply>
#include <QtTest/QtTest>

#include <memory>

// Default preferences with the given https choice, no proxy, and the access manager's connections dropped,
// so that one test's connections and TLS sessions never serve another.
inline void FreshOnlineState(int useHttps)
{
    StartShellGlobals();
    MPreferences::Current()->SetDefaults();
    MPreferences::Current()->m_useHttps = useHttps;
    theApp.m_networkManager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    theApp.m_networkManager->clearConnectionCache();
    theApp.m_networkManager->clearAccessCache();
}

// Run last by a test class whose replies were stopped: the access manager's own thread deletes what served an
// aborted reply a moment later, and an application ended before that reports it as leaked.
inline void LetNetworkCleanUp()
{
    theApp.m_networkManager->clearConnectionCache();
    QTest::qWait(100);
}

// Waits for the reply to finish; false when it did not within the time.
inline bool WaitForFinished(QNetworkReply* reply, int timeoutMs = 10000)
{
    if (!reply)
        return false;
    if (reply->isFinished())
        return true;
    QSignalSpy finished(reply, &QNetworkReply::finished);
    return finished.wait(timeoutMs) || reply->isFinished();
}

// A GET of the address on the program's access manager, started by the builder.
inline std::unique_ptr<QNetworkReply> StartGet(const QUrl& url,
                                               MNetworkRequestHelper::Kind kind = MNetworkRequestHelper::Kind::UpdateFile)
{
    MNetworkRequestHelper request(theApp.m_networkManager, kind);
    request.url = url;
    return std::unique_ptr<QNetworkReply>(request.get());
}

// The decoded value of a field of a form body; a null text when absent.
inline QString FormField(const QByteArray& body, const QString& key)
{
    for (const QByteArray& pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        if (eq >= 0 && QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(eq))) == key)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(eq + 1)));
    }
    return QString();
}

// The running version of the product description for the fixture's lifetime.
class RunningVersion
{
public:
    explicit RunningVersion(const QString& version)
        : m_previous(ProgramInfo::Current()->m_version)
    {
        ProgramInfo::Current()->m_version.Parse(CString(version));
    }
    ~RunningVersion() { ProgramInfo::Current()->m_version = m_previous; }

    RunningVersion(const RunningVersion&) = delete;
    RunningVersion& operator=(const RunningVersion&) = delete;

private:
    MVersion m_previous;
};
