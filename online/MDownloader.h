// MDownloader: the modal progress dialog around one network reply, shown only after a delay.
#pragma once

#include "MFixedSizeDialog.h"
#include "MNetworkReplyInfo.h"

#include <QtCore/QList>
#include <QtNetwork/QAuthenticator>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslError>

namespace Ui {
class MDownloader;
}

// The caller sets closeWhenDone and showDelay between construction and exec. While it waits unseen the
// program takes no user input; network signals are still delivered. It never deletes the reply.
class MDownloader : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MDownloader(QNetworkReply* reply, QWidget* parent = nullptr);
    ~MDownloader() override;

    Ui::MDownloader* form() const { return m_ui; }
    const MNetworkReplyInfo& info() const { return m_info; }
    // True once the reply has finished (a member named finished would hide QDialog's signal).
    bool isFinished() const { return m_finished; }

    // Sets the progress bar; a total of 0 or less shows a busy bar.
    void setProgress(qint64 done, qint64 total);

    bool closeWhenDone = true;
    // Milliseconds exec waits before showing the dialog; negative: never shown.
    int showDelay = 0;

public slots:
    // 1 when the reply ended without error, 0 otherwise (also when the user closed the dialog).
    int exec() override;

    void replyUploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void replyDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void replyError(QNetworkReply::NetworkError code);
    void replySslErrors(const QList<QSslError>& errors);
    void replyFinished();
    void authenticate(QNetworkReply* pReply, QAuthenticator* pAuthenticator);

private slots:
    void on_cancelButton_clicked();
    void on_okButton_clicked();

private:
    void ShowProgress(const QString& status, qint64 done, qint64 total);
    void SetDetails(const QString& text, bool final = false);
    int Outcome() const;

    Ui::MDownloader* m_ui;
    QNetworkReply* m_reply;
    bool m_finished = false;
    // Made before the dialog's own connections, so it samples each report first.
    MNetworkReplyInfo m_info;
};
