// MNotificationsTask: fetches the notifications file, shows the oldest notification meant for this program.
#pragma once

#include "MNotification.h"
#include "MOnlineTask.h"

#include <QtCore/QList>

class QImage;
class QNetworkReply;

// At most one notification per run: the eligible one with the lowest ID, whose ID is then remembered. Sets
// the next check: tomorrow when more were eligible, in 7 days when one or none was, or after a missing
// file, in 3 days after any other failure.
class MNotificationsTask : public MOnlineTask
{
    Q_OBJECT

public:
    explicit MNotificationsTask(QObject* parent = nullptr);
    ~MNotificationsTask() override;

    void start() override;

    // The eligible notifications of the file, in file order.
    const QList<MNotification>& notifications() const { return m_notifications; }
    // The one shown, or -1.
    int chosenIndex() const { return m_chosen; }

    // The notifications that pass the eligibility test, in file order, read until the end of the text or its
    // first XML error.
    static QList<MNotification> ReadEligible(const QByteArray& xml, int lastShownId, const QDate& today,
                                             const MVersion& running);
    // The picture in the bytes; a null image (and why) when it is not one, or declares a size beyond
    // 4096 pixels a side, which is refused before anything is decoded.
    static QImage ReadPicture(const QByteArray& bytes, QString* why);

public slots:
    void parameterReplyFinished();
    void imageReplyFinished();

private:
    bool m_highResolution = false;
    QNetworkReply* m_fileReply = nullptr;
    QNetworkReply* m_imageReply = nullptr;
    int m_chosen = -1;
    QList<MNotification> m_notifications;
};
