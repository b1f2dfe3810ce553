// MBrowser: opens web pages in the user's default browser, through one installable instance.
#include "MBrowser.h"

#include "MPrompts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

MBrowser* g_currentBrowser = nullptr;

void WarnNotStarted(const QString& address, QWidget* parent)
{
    MPrompts::Current()->Warning(
        parent, QCoreApplication::translate("MBrowser", "Browser Not Started"),
        QCoreApplication::translate("MBrowser", "The web browser could not be started. To see the page, open "
                                                "this address in a browser:\n\n%1")
            .arg(address));
}

} // namespace

MBrowser* MBrowser::Current()
{
    if (g_currentBrowser)
        return g_currentBrowser;
    static MDesktopBrowser desktop;
    return &desktop;
}

void MBrowser::SetCurrent(MBrowser* browser)
{
    g_currentBrowser = browser;
}

bool OpenInBrowser(const QUrl& url, QWidget* parent)
{
    const QString address = url.toString();
    // The window may be closed by the time the opener ends.
    const QPointer<QWidget> window(parent);
    const auto failedLater = [address, window]() {
        qWarning("The browser did not show %s", qUtf8Printable(address));
        WarnNotStarted(address, window.data());
    };
    if (MBrowser::Current()->OpenUrl(url, failedLater))
        return true;
    qWarning("The browser could not be started for %s", qUtf8Printable(address));
    WarnNotStarted(address, parent);
    return false;
}

MProcessBrowser::MProcessBrowser(const QString& program)
    : m_program(program)
{
}

bool MProcessBrowser::OpenUrl(const QUrl& url, const LateFailure& failed)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || !url.isValid() || url.isEmpty())
        return false;
    const QFileInfo named(m_program);
    const QString program = m_program.contains(QLatin1Char('/'))
        ? (named.isFile() && named.isExecutable() ? named.absoluteFilePath() : QString())
        : QStandardPaths::findExecutable(m_program);
    if (program.isEmpty())
        return false;

    // Owned by the application so that an opener that never ends holds nothing but itself.
    auto* process = new QProcess(application);
    process->setProgram(program);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);

    auto reported = std::make_shared<bool>(false);
    const auto report = [failed, reported]() {
        // A process still running when the application ends is killed on the way out: no window is left to
        // warn in then.
        if (*reported || QCoreApplication::closingDown())
            return;
        *reported = true;
        if (failed)
            failed();
    };
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, report](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             report();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        report();
    });
    process->start();
    return true;
}

bool MDesktopBrowser::OpenUrl(const QUrl& url, const LateFailure& failed)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    // QDesktopServices answers true as soon as xdg-open has started, even when it then finds nothing to show
    // the page with; run here, its exit status tells.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        return MProcessBrowser(opener).OpenUrl(url, failed);
#else
    Q_UNUSED(failed);
#endif
    return QDesktopServices::openUrl(url);
}
