// MWinUpdateWizardPageDownload: the update wizard's download of the installer package, with live progress.
#pragma once

#include "MNetworkReplyInfo.h"
#include "MWinUpdateWizardPage.h"

#include <QtCore/QPointer>

class QNetworkReply;

namespace Ui {
class MWinUpdateWizardPageDownload;
}

// Stores the package under the web path's file name in the run's private folder and has the platform check
// its signature; only a package that passed goes to the wizard. Never enables Next: it leaves by itself,
// to the success page or to "cannot connect". Closing the wizard aborts the download.
class MWinUpdateWizardPageDownload : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageDownload(QWidget* parent = nullptr);
    ~MWinUpdateWizardPageDownload() override;

    Ui::MWinUpdateWizardPageDownload* form() const { return m_ui; }
    QNetworkReply* reply() const { return m_reply; }

    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override;

private slots:
    void beginDownload();
    void stateChanged(MNetworkReplyInfo::State s);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished();

private:
    // The stored package's path once it is written and checked; empty (with a log line) otherwise.
    QString StoreAndCheck();
    void MoveOn(int nextId);

    Ui::MWinUpdateWizardPageDownload* m_ui;
    QPointer<QNetworkReply> m_reply;
    MNetworkReplyInfo* m_info = nullptr;
    QString m_packageName;
    int m_nextId;
};
