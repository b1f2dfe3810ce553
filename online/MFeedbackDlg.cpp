// MFeedbackDlg: the user writes a message to the makers and posts it, with basic facts about the computer.
#include "MFeedbackDlg.h"

#include "ui_MFeedbackDlg.h"

#include "CStringArray.h"
#include "ExtractEmailAddresses.h"
#include "MApplicationGlobals.h"
#include "MDownloader.h"
#include "MLogFile.h"
#include "MNetworkReplyInfo.h"
#include "MNetworkRequestHelper.h"
#include "MPrompts.h"
#include "MReplyGuard.h"
#include "MSystemFacts.h"
#include "OnlineHosts.h"
#include "ProgramInfo.h"
#include "SystemDescriptionText.h"

#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

// ---- Construction

MFeedbackDlg::MFeedbackDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MFeedbackDlg)
{
    m_ui->setupUi(this);
    m_ui->extraInfo->setPlainText(systemInformation());
    // Called by hand so that the send button has the right state before the first edit.
    on_message_textChanged();
}

MFeedbackDlg::~MFeedbackDlg()
{
    delete m_ui;
}

// ---- Texts

QString MFeedbackDlg::operatingSystemText()
{
    return SystemDescriptionText();
}

QString MFeedbackDlg::systemInformation()
{
    const ProgramInfo* info = ProgramInfo::Current();
    MSystemFacts* facts = MSystemFacts::Current();
    QStringList lines;
    lines << QStringLiteral("%1 - %2 (Version %3)")
                 .arg(info->m_productName.ToQString(), QString(), info->m_version.print(2).ToQString());
    lines << operatingSystemText();
    const QSize desktop = facts->DesktopSize();
    lines << QStringLiteral("Screen resolution: %1 x %2").arg(desktop.width()).arg(desktop.height());
    const int screens = facts->ScreenCount();
    // With a single screen the count is left out.
    if (screens > 1)
        lines << QStringLiteral("Num screens: %1").arg(screens);
    lines << QStringLiteral("Default printer: ") + facts->DefaultPrinterMakeAndModel();
    return lines.join('\n');
}

QString MFeedbackDlg::messageBody() const
{
    // The system facts below come from the extraInfo box as it stands, not from a new
    // systemInformation call, so what is sent matches what the form holds.
    const QString message = m_ui->message->toPlainText();
    if (!m_ui->includeSysInfo->isChecked())
        return message;
    // The facts come first, then a row of 51 dashes and an empty line, then the message.
    return m_ui->extraInfo->toPlainText() + QStringLiteral("\n") + QString(51, '-') + QStringLiteral("\n\n") +
           message;
}

QString MFeedbackDlg::FeedbackUrl()
{
    return QStringLiteral("http://") + WebHost() + QStringLiteral("/auto-scripts/auth/feedback.cgi");
}

// ---- Sending

void MFeedbackDlg::on_message_textChanged()
{
    // At least six characters are needed, spaces and line breaks included: "Hello" keeps the
    // button off, "Hello!" turns it on.
    m_ui->sendButton->setEnabled(m_ui->message->toPlainText().size() > 5);
}

void MFeedbackDlg::on_sendButton_clicked()
{
    CStringArray addresses;
    // Only the user's own message is searched, so an address in the system facts does not count.
    ExtractEmailAddresses(CString(m_ui->message->toPlainText()), addresses);
    if (addresses.GetSize() == 0) {
        const QMessageBox::StandardButton answer = MPrompts::Current()->Question(
            this, tr("No Email Address"),
            tr("You did not include an email address.  We will have no way to reply to your feedback.\n\n"
               "Send the message anyway?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // No and Cancel act alike: the dialog stays open with the message intact.
        if (answer != QMessageBox::Yes)
            return;
    }
    const QString failure = Post(messageBody());
    if (failure.isEmpty()) {
        MLogFile::Current()->log(1, "Feedback sent");
        accept();
        return;
    }
    MLogFile::Current()->log(1, "Feedback not sent: %s", failure.toUtf8().constData());
    MPrompts::Current()->Warning(this, tr("Feedback Not Sent"),
                                 tr("Your message could not be sent: %1.\n\nIt is still here, so you can try "
                                    "again later.")
                                     .arg(failure));
}

// Returns an empty text on success, otherwise the reason for the failure, which the caller shows
// and logs. The call blocks until the downloader's exec returns, while network events are still
// handled inside it.
QString MFeedbackDlg::Post(const QString& body)
{
    MNetworkRequestHelper request(theApp.m_networkManager, MNetworkRequestHelper::Kind::Feedback);
    request.url = QUrl(FeedbackUrl());
    request.useHttps();
    request.userAgent = MNetworkRequestHelper::UserAgentText(QStringLiteral("Veskor Software LLC Customer Feedback "
                                                                            "Agent for"));
    request.addQueryItem(QStringLiteral("a"), QString());
    request.addQueryItem(QStringLiteral("b"), body);
    QNetworkReply* reply = request.post();
    if (!reply)
        return tr("no secure connection could be made");
    {
        // The inner block destroys the downloader before the reply is judged and released, since
        // it keeps a plain pointer to the reply.
        MDownloader downloader(reply, this);
        downloader.closeWhenDone = true;
        // A reply that ends within two seconds closes the downloader unseen; a slower one brings
        // up the progress dialog.
        downloader.showDelay = 2000;
        downloader.exec();
    }
    // Closed by the user while it ran: it is not sent behind the user's back.
    if (!reply->isFinished())
        reply->abort();
    QString failure;
    // An aborted reply carries an error too, so a send the user broke off counts as a failure. The
    // status is looked at only when the transfer itself reported no error.
    if (reply->error() != QNetworkReply::NoError)
        failure = MReplyGuard::FailureText(reply);
    else if (!MNetworkReplyInfo::replySucceeded(reply))
        failure = tr("the server answered with status %1")
                      .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    // Released last, once the failure text has been taken from it; deleteLater leaves the deletion
    // to the event loop.
    reply->deleteLater();
    return failure;
}
