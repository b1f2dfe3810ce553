// MWinUpdateWizardPageDownload: the update wizard's download of the installer package, with live progress.
#include "MWinUpdateWizardPageDownload.h"

#include "ui_MWinUpdateWizardPageDownload.h"

#include "InstallerPackage.h"
#include "MApplicationGlobals.h"
#include "MInstallerLauncher.h"
#include "MLogFile.h"
#include "MNetworkRequestHelper.h"
#include "MWinUpdateCheckTask.h"
#include "MWinUpdateWizard.h"
#include "ShowTransferProgress.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>

namespace MWinUpdateWizardPageDownloadDetail {

// Takes the wizard from the accepted offer to a stored, signature-checked installer package.
// initializePage() queues beginDownload(), which accepts a package name and starts the request;
// the reply's signals then update the form until downloadFinished() hands over to StoreAndCheck().
// m_nextId starts at the cannot-connect page, and only a path returned by StoreAndCheck() turns it
// to the success page. The page leaves through MoveOn(), because its Next button stays disabled.
void Log(const char* format, const QString& text)
{
    // The format must hold exactly one %s, which receives the text as UTF-8.
    MLogFile::Current()->log(1, format, text.toUtf8().constData());
}

} // namespace MWinUpdateWizardPageDownloadDetail

using namespace MWinUpdateWizardPageDownloadDetail;

// ---- Construction

MWinUpdateWizardPageDownload::MWinUpdateWizardPageDownload(QWidget* parent)
    : MWinUpdateWizardPage(parent)
    , m_ui(new Ui::MWinUpdateWizardPageDownload)
    , m_nextId(MWinUpdateWizard::CannotConnectPage)
{
    m_ui->setupUi(this);
}

MWinUpdateWizardPageDownload::~MWinUpdateWizardPageDownload()
{
    // m_reply is a QPointer: once deleteLater() has destroyed the reply it reads null, so this
    // cannot delete it twice.
    delete m_reply;
    delete m_ui;
}

// ---- Page

void MWinUpdateWizardPageDownload::initializePage()
{
    m_ui->progressBar->setRange(0, 0);
    m_ui->state->clear();
    m_ui->speed->clear();
    // QWizard calls initializePage() in the middle of its page change. Waiting for the event loop
    // lets that change end before beginDownload() may call next() itself.
    QTimer::singleShot(0, this, &MWinUpdateWizardPageDownload::beginDownload);
}

bool MWinUpdateWizardPageDownload::isComplete() const
{
    DisableBackButtonSoon();
    return false;
}

int MWinUpdateWizardPageDownload::nextId() const
{
    return m_nextId;
}

void MWinUpdateWizardPageDownload::MoveOn(int nextId)
{
    // QWizard::next() asks this page's nextId() for the target, so the member must be set first.
    m_nextId = nextId;
    updateWizard()->next();
}

// ---- Download

void MWinUpdateWizardPageDownload::beginDownload()
{
    MWinUpdateWizard* owner = updateWizard();
    owner->disableBackButton();
    // A reply that still exists means the download was already started, so a second queued call
    // does nothing.
    if (m_reply)
        return;
    const MWinUpdateCheckTask* task = owner->task();
    // The name comes from the server: it is checked before anything is fetched under it.
    QString why;
    m_packageName = task ? InstallerPackageName(task->webPath(), &why) : QString();
    // A missing task also leaves the name empty, so below this block task is not null.
    if (m_packageName.isEmpty()) {
        Log("The update is not downloaded: %s", task ? why : QStringLiteral("no update was found"));
        MoveOn(MWinUpdateWizard::CannotConnectPage);
        return;
    }
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::Installer);
    request.url = QUrl(task->downloadUrl());
    request.userAgent = MNetworkRequestHelper::UserAgentText(QStringLiteral("Updater downloading for"));
    request.useHttps();
    m_reply = request.get();
    if (!m_reply) {
        MoveOn(MWinUpdateWizard::CannotConnectPage);
        return;
    }
    // Made before the connections, since the slots for state and progress read m_info.
    m_info = new MNetworkReplyInfo(m_reply, this);
    connect(owner, &QDialog::rejected, m_reply, &QNetworkReply::abort);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &MWinUpdateWizardPageDownload::downloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &MWinUpdateWizardPageDownload::downloadFinished);
    connect(m_info, &MNetworkReplyInfo::stateChanged, this, &MWinUpdateWizardPageDownload::stateChanged);
}

void MWinUpdateWizardPageDownload::stateChanged(MNetworkReplyInfo::State)
{
    m_ui->state->setText(m_info->stateText());
}

void MWinUpdateWizardPageDownload::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    ShowTransferProgress(m_ui->progressBar, bytesReceived, bytesTotal);
    m_ui->speed->setText(m_info->transferRateText());
}

void MWinUpdateWizardPageDownload::downloadFinished()
{
    int next = MWinUpdateWizard::CannotConnectPage;
    if (MNetworkReplyInfo::replySucceeded(m_reply)) {
        const QString path = StoreAndCheck();
        if (!path.isEmpty()) {
            updateWizard()->setInstallerPath(path);
            next = MWinUpdateWizard::SuccessPage;
        }
    }
    // This slot runs inside the reply's own finished() signal, so the reply may only be destroyed
    // later, from the event loop.
    m_reply->deleteLater();
    MoveOn(next);
}

QString MWinUpdateWizardPageDownload::StoreAndCheck()
{
    const QString folder = PrivateDownloadFolder();
    if (folder.isEmpty()) {
        MLogFile::Current()->log(1, "The update is not stored: no private folder could be made");
        return QString();
    }
    const QString path = QDir(folder).filePath(m_packageName);
    if (!m_info->writeToFile(path)) {
        Log("The update could not be stored in %s", QDir::toNativeSeparators(path));
        return QString();
    }
    QString error;
    // The check reads the file on disk, the same one whose path goes to the wizard, so it has to
    // follow the write.
    if (!MInstallerLauncher::Current()->VerifySignature(path, &error)) {
        Log("The downloaded update failed its signature check: %s", error);
        QFile::remove(path);
        return QString();
    }
    Log("The update is stored in %s and its signature is valid", QDir::toNativeSeparators(path));
    return path;
}
