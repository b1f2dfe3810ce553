// MDownloader: the modal progress dialog around one network reply, shown only after a delay.
#include "MDownloader.h"

#include "ui_MDownloader.h"

#include "MReplyGuard.h"
#include "ShowTransferProgress.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>

#include <limits>

namespace MDownloaderDetail {

// done * 100 / total without overflowing.
qint64 Percent(qint64 done, qint64 total)
{
    if (done <= std::numeric_limits<qint64>::max() / 100)
        return done * 100 / total;
    return done / (total / 100 > 0 ? total / 100 : 1);
}

} // namespace MDownloaderDetail

using namespace MDownloaderDetail;

// ---- Construction

MDownloader::MDownloader(QNetworkReply* reply, QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MDownloader)
    , m_reply(reply)
    , m_info(reply)
{
    m_ui->setupUi(this);
    m_ui->okButton->hide();
    m_ui->progressBar->setRange(0, 0);
    m_ui->status->setText(tr("Connecting..."));
    m_ui->details->clear();
    if (!reply)
        return;
    if (QNetworkAccessManager* manager = reply->manager())
        connect(manager, &QNetworkAccessManager::authenticationRequired, this, &MDownloader::authenticate);
    connect(reply, &QNetworkReply::uploadProgress, this, &MDownloader::replyUploadProgress);
    connect(reply, &QNetworkReply::downloadProgress, this, &MDownloader::replyDownloadProgress);
    connect(reply, &QNetworkReply::errorOccurred, this, &MDownloader::replyError);
    connect(reply, &QNetworkReply::sslErrors, this, &MDownloader::replySslErrors);
    connect(reply, &QNetworkReply::finished, this, &MDownloader::replyFinished);
}

MDownloader::~MDownloader()
{
    delete m_ui;
}

// ---- Waiting and showing

int MDownloader::exec()
{
    // A reply that ended before the dialog was made sends no more signals.
    if (!m_finished && (!m_reply || m_reply->isFinished()))
        replyFinished();
    QElapsedTimer watch;
    watch.start();
    while (!m_finished) {
        const qint64 waited = watch.elapsed();
        if (showDelay >= 0 && waited >= showDelay)
            return MFixedSizeDialog::exec();
        // Sleeps in the event loop until a slice of at most 100 ms is over or the reply ends.
        QEventLoop loop;
        QTimer slice;
        slice.setSingleShot(true);
        connect(&slice, &QTimer::timeout, &loop, &QEventLoop::quit);
        if (m_reply)
            connect(m_reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        slice.start(int(showDelay >= 0 ? qBound<qint64>(1, showDelay - waited, 100) : 100));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Finished unseen: the automatic close set the result; without it the outcome tells.
    return closeWhenDone ? result() : Outcome();
}

int MDownloader::Outcome() const
{
    return m_reply && m_reply->error() == QNetworkReply::NoError ? 1 : 0;
}

// ---- Progress

void MDownloader::setProgress(qint64 done, qint64 total)
{
    ShowTransferProgress(m_ui->progressBar, done, total);
}

void MDownloader::ShowProgress(const QString& status, qint64 done, qint64 total)
{
    // A report that comes with the end (the guard stopped the reply) must not cover the outcome.
    if (m_finished)
        return;
    QString text = total > 0 ? tr("%1 / %2 (%3%)")
                                   .arg(MNetworkReplyInfo::sizeText(done), MNetworkReplyInfo::sizeText(total),
                                        QString::number(Percent(done, total)))
                             : tr("%1").arg(MNetworkReplyInfo::sizeText(done));
    const QString rate = m_info.transferRateText();
    if (!rate.isEmpty())
        text += tr(" at ") + rate;
    setProgress(done, total);
    m_ui->status->setText(status);
    SetDetails(text);
}

void MDownloader::SetDetails(const QString& text, bool final)
{
    m_ui->details->setText(text);
    // The form's size fits its sample text: a longer one widens the dialog rather than being cut. While the
    // transfer runs it only grows, so that it does not jitter; the last text gets the size it needs.
    const QSize wanted = sizeHint().expandedTo(minimumSize());
    if (final)
        resize(wanted);
    else if (wanted.width() > width() || wanted.height() > height())
        resize(wanted.expandedTo(size()));
}

void MDownloader::replyUploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    ShowProgress(tr("Sending request..."), bytesSent, bytesTotal);
}

void MDownloader::replyDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    ShowProgress(tr("Downloading..."), bytesReceived, bytesTotal);
}

// ---- Errors and the end

void MDownloader::replyError(QNetworkReply::NetworkError)
{
    m_ui->status->setText(tr("Error"));
    SetDetails(m_reply->errorString());
}

void MDownloader::replySslErrors(const QList<QSslError>& errors)
{
    QStringList lines;
    for (const QSslError& e : errors)
        lines << e.errorString();
    SetDetails(lines.join('\n'));
    m_ui->status->setText(tr("SSL Error"));
}

void MDownloader::authenticate(QNetworkReply*, QAuthenticator*)
{
    // No credentials: a server that asks ends the reply with "Authentication required".
}

void MDownloader::replyFinished()
{
    if (m_finished)
        return;
    m_finished = true;
    m_ui->cancelButton->hide();
    m_ui->okButton->show();
    const bool failed = !m_reply || m_reply->error() != QNetworkReply::NoError;
    if (failed) {
        m_ui->status->setText(tr("Error"));
        SetDetails(MReplyGuard::FailureText(m_reply), true);
    } else {
        m_ui->status->setText(tr("Done"));
        SetDetails(QString(), true);
    }
    if (closeWhenDone)
        done(failed ? 0 : 1);
}

void MDownloader::on_cancelButton_clicked()
{
    if (m_reply)
        m_reply->abort();
}

void MDownloader::on_okButton_clicked()
{
    done(Outcome());
}
