// MNotificationsTask: fetches the notifications file, shows the oldest notification meant for this program.
#include "MNotificationsTask.h"

#include "MApplicationGlobals.h"
#include "MClock.h"
#include "MLogFile.h"
#include "MNetworkReplyInfo.h"
#include "MNetworkRequestHelper.h"
#include "MNotificationsDlg.h"
#include "MPreferences.h"
#include "MPrompts.h"
#include "MReplyGuard.h"
#include "OnlineHosts.h"
#include "ProgramInfo.h"

#include <QtCore/QBuffer>
#include <QtCore/QSettings>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageReader>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtNetwork/QNetworkReply>

namespace MNotificationsTaskDetail {

// The settings entry that links the two reply handlers: parameterReplyFinished reads the ID of the
// last shown notification from it, and imageReplyFinished writes the new one.
const char* const kLastShownKey = "Notifications/LastNotificationReceived";
const int kLargestSide = 4096;

// From just after the start tag of a "Notification" to its end tag, or the end of the input. Only its
// direct children set fields, each from the character data right after its start tag.
void ReadNotification(QXmlStreamReader& xml, MNotification* notification)
{
    // Counts the open elements, with the Notification itself as 1. For
    // <Notification><ID>7</ID></Notification>, the ID tag raises it to 2 and its text "7" is
    // stored, </ID> lowers it to 1, and </Notification> lowers it to 0, which ends the reading.
    int depth = 1;
    xml.readNext();
    while (!xml.atEnd()) {
        if (xml.isStartElement()) {
            ++depth;
            if (depth == 2) {
                const QString element = xml.name().toString();
                QString text;
                // The text ends at the first token that is not character data. In <A>x<B/>y</A>
                // the field A gets "x": B opens at depth 3 and is passed over, and so is the "y"
                // after it.
                while (xml.readNext() == QXmlStreamReader::Characters)
                    text += xml.text();
                notification->SetField(element, text);
                // The token after the text is looked at in turn.
                continue;
            }
        } else if (xml.isEndElement() && --depth == 0) {
            // The reader is left on the end tag, so the next readNext() in ReadEligible moves on
            // to whatever follows this notification.
            return;
        }
        xml.readNext();
    }
}

double ScreenPixelRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the ratio is 1.0, which selects the ordinary picture.
    return screen ? screen->devicePixelRatio() : 1.0;
}

void Reschedule(int days)
{
    MPreferences::Current()->m_nextNotificationCheck = MClock::Current()->Today().addDays(days);
}

// Starts the GET for both the notifications file and the picture. The result can be null, so both
// callers test it before they connect to it.
QNetworkReply* StartGet(const QUrl& url, MNetworkRequestHelper::Kind kind, const char* leadWords)
{
    MNetworkRequestHelper request(theApp.m_networkManager, kind);
    request.url = url;
    request.userAgent = MNetworkRequestHelper::UserAgentText(QString::fromLatin1(leadWords));
    request.useHttps();
    return request.get();
}

} // namespace MNotificationsTaskDetail

using namespace MNotificationsTaskDetail;

// ---- Construction

MNotificationsTask::MNotificationsTask(QObject* parent)
    : MOnlineTask(parent)
{
}

MNotificationsTask::~MNotificationsTask()
{
    // The task owns both replies. Either may still be null here, when its request was never made,
    // and delete accepts that. A guard attached to a reply is its child and goes with it.
    delete m_fileReply;
    delete m_imageReply;
}

// ---- Reading

QList<MNotification> MNotificationsTask::ReadEligible(const QByteArray& xml, int lastShownId, const QDate& today,
                                                      const MVersion& running)
{
    QList<MNotification> eligible;
    QXmlStreamReader reader(xml);
    // Finds Notification elements at any level of the file, whatever the case of their name. One
    // nested inside another is not found separately, because ReadNotification consumes everything
    // up to the outer end tag.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() ||
            reader.name().compare(QLatin1String("Notification"), Qt::CaseInsensitive) != 0)
            continue;
        MNotification notification;
        ReadNotification(reader, &notification);
        if (notification.IsEligible(lastShownId, today, running))
            eligible << notification;
    }
    // An XML error also ends the loop, as atEnd() is then true. It is only logged: the
    // notifications collected before it are still returned.
    if (reader.hasError())
        MLogFile::Current()->log(1, "The notification file has an XML error at line %lli: %s",
                                 static_cast<long long>(reader.lineNumber()),
                                 reader.errorString().toUtf8().constData());
    return eligible;
}

QImage MNotificationsTask::ReadPicture(const QByteArray& bytes, QString* why)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened, as QBuffer ignores setData() while it is
    // open. The buffer also has to outlive the reader, which reads from it on demand.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header's size, read before any pixel is decoded.
    const QSize size = reader.size();
    // The size is also invalid for a format whose handler cannot tell the size in advance, so such
    // a picture is refused even if it could be decoded.
    if (!size.isValid()) {
        *why = QStringLiteral("it is not a picture of a known size");
        return QImage();
    }
    // Each side is tested alone and the limit itself passes: 4096 x 4096 is accepted, 4097 x 1 is
    // not. At 4 bytes a pixel the largest accepted picture takes 64 MiB once decoded.
    if (size.width() > kLargestSide || size.height() > kLargestSide) {
        *why = QStringLiteral("it declares %1 x %2 pixels, more than %3 a side")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(kLargestSide);
        return QImage();
    }
    // A good header does not mean good pixels: truncated or damaged data can still fail here, and
    // then the reader's own error text becomes the reason.
    QImage image = reader.read();
    if (image.isNull())
        *why = reader.errorString();
    return image;
}

// ---- The task

void MNotificationsTask::start()
{
    MLogFile::Current()->log(1, "Beginning notifications task");
    m_fileReply = StartGet(QUrl(QStringLiteral("http://") + NotificationsHost() +
                                QStringLiteral("/notifications/notifications.xml")),
                           MNetworkRequestHelper::Kind::NotificationFile, "Notification check -");
    // Without a request the next check date stays, so the next start tries again.
    if (m_fileReply)
        connect(m_fileReply, &QNetworkReply::finished, this, &MNotificationsTask::parameterReplyFinished);
}

// Handles the end of the file request. Every path through it sets the next check date, and only a
// successful one goes on to choose a notification and ask for its picture.
void MNotificationsTask::parameterReplyFinished()
{
    MLogFile* log = MLogFile::Current();
    if (!MNetworkReplyInfo::replySucceeded(m_fileReply)) {
        // A reply aborted by its guard ends with OperationCanceledError, not TimeoutError, so the
        // timeout branch asks the guard as well.
        const QNetworkReply::NetworkError code = m_fileReply->error();
        if (code == QNetworkReply::ContentNotFoundError) {
            log->log(1, "Error getting notification file - Content not found");
            Reschedule(7);
        } else if (code == QNetworkReply::TimeoutError || MReplyGuard::TimedOut(m_fileReply)) {
            log->log(1, "Error getting notification file - Timeout");
            Reschedule(3);
        } else {
            log->log(1, "Error getting notification file - error %i", int(code));
            Reschedule(3);
        }
        return;
    }
    // Reads as 0 until a notification has been shown.
    const int lastShown = QSettings().value(QLatin1String(kLastShownKey), 0).toInt();
    m_notifications = ReadEligible(m_fileReply->readAll(), lastShown, MClock::Current()->Today(),
                                   ProgramInfo::Current()->m_version);
    if (!m_notifications.isEmpty()) {
        m_chosen = 0;
        // Finds the index of the lowest ID. The comparison is strict, so among equal IDs the first
        // in file order wins: 9, 4, 4, 7 gives index 1.
        for (int i = 1; i < m_notifications.size(); ++i) {
            if (m_notifications[i].ID < m_notifications[m_chosen].ID)
                m_chosen = i;
        }
        const MNotification& chosen = m_notifications[m_chosen];
        // Kept in a member because imageReplyFinished needs to know which of the two pictures was
        // requested. A ratio of 1.5 still takes the ordinary one.
        m_highResolution = !chosen.Image2xResURL.isEmpty() && ScreenPixelRatio() >= 2.0;
        const QUrl address = m_highResolution ? chosen.Image2xResURL : chosen.ImageURL;
        // If the address is refused or the request cannot be made, nothing is shown and the stored
        // last ID stays as it was, although m_chosen already points at the notification.
        if (IsWebAddress(address)) {
            m_imageReply = StartGet(address, MNetworkRequestHelper::Kind::Image, "Notification getting image -");
            if (m_imageReply)
                connect(m_imageReply, &QNetworkReply::finished, this, &MNotificationsTask::imageReplyFinished);
        }
    }
    // Set before the picture has arrived, so a picture that later fails does not change the date.
    Reschedule(m_notifications.size() > 1 ? 1 : 7);
}

// Handles the end of the picture request. The ID is stored and the dialog opened only after the
// picture has arrived and been decoded; both failures return before that.
void MNotificationsTask::imageReplyFinished()
{
    MLogFile* log = MLogFile::Current();
    // An error page is no picture: nothing is shown and the notification comes again next time.
    if (!MNetworkReplyInfo::replySucceeded(m_imageReply)) {
        log->log(1, "Error getting notification image - %s",
                 MReplyGuard::FailureText(m_imageReply).toUtf8().constData());
        return;
    }
    QString why;
    QImage image = ReadPicture(m_imageReply->readAll(), &why);
    if (image.isNull()) {
        log->log(1, "The notification image is not shown: %s", why.toUtf8().constData());
        return;
    }
    // With a ratio of 2 a picture of 600 x 400 pixels is laid out as 300 x 200, keeping its full
    // detail on a dense screen.
    if (m_highResolution)
        image.setDevicePixelRatio(2.0);
    const MNotification& chosen = m_notifications[m_chosen];
    // Stored before the modal dialog opens, so the notification counts as shown even if the
    // program ends while the dialog is still up.
    QSettings().setValue(QLatin1String(kLastShownKey), chosen.ID);
    log->log(1, "Showing notification %i", chosen.ID);
    MNotificationsDlg dialog(QPixmap::fromImage(image), chosen.ClickURL, theApp.m_mainWindow);
    MPrompts::Current()->ExecDialog(&dialog);
}
