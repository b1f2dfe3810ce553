// MNotification: one announcement of the notifications file: its image, its address and whom it is for.
#pragma once

#include "MVersion.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QUrl>

// A plain record, one field per element of the file's "Notification" elements, each at its default until
// its element is read.
class MNotification
{
public:
    // This program's bit of ForProducts; the other bits stand for other products.
    static const int kProductBit = 16;

    // Sets the field the element names (compared without regard to case) from the element's text; false when
    // no field has that name.
    bool SetField(const QString& element, const QString& text);

    // 0 when the notification is for this program, this version, this platform and today and was not shown
    // before; otherwise the number (1 to 10) of the first test it fails, in this order: ID above the last
    // shown, an image address, the dates, the license types, the product bit, the versions, the platform,
    // and the check codes of the image, the double-resolution image and the click address. Every address
    // must be http or https.
    int FailedTest(int lastShownId, const QDate& today, const MVersion& running) const;
    bool IsEligible(int lastShownId, const QDate& today, const MVersion& running) const
    {
        return FailedTest(lastShownId, today, running) == 0;
    }

    // The toolkit's default date text ("Wed Dec 31 2030"), else month-day-year with dashes ("12-31-2030");
    // an invalid date when neither reads it.
    static QDate ReadDate(const QString& text);

    int ID = 0;
    QUrl ImageURL;
    QString hURL;
    QUrl Image2xResURL;
    QString hImage2xResURL;
    QUrl ClickURL;
    QString hClickURL;
    QDate StartDate = QDate(2000, 1, 1);
    QDate EndDate = QDate(2050, 1, 1);
    QString ForLicenseTypes = QStringLiteral("all");
    int ForProducts = 2047;
    MVersion MinVersion = MVersion(1, 0, 0, 0);
    MVersion MaxVersion = MVersion(10, 0, 0, 0);
    QString Platform = QStringLiteral("all");
};
