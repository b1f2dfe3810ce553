// MNotification: one announcement of the notifications file: its image, its address and whom it is for.
#include "MNotification.h"

#include "OnlineHosts.h"
#include "UrlCheckCode.h"

namespace MNotificationDetail {

// The whole text must be a decimal number within int's range: "12a", an empty text or an overflow
// gives the fallback.
int Number(const QString& text, int otherwise)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : otherwise;
}

// Parses into a local first, so an unreadable text leaves the version at its earlier value.
void ReadVersion(const QString& text, MVersion* version)
{
    MVersion read;
    if (read.Parse(CString(text)))
        *version = read;
}

bool Is(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Empty, or an http or https address whose code matches.
bool OptionalAddressChecks(const QUrl& url, const QString& code)
{
    // An empty address passes whatever its code says.
    return url.isEmpty() || (IsWebAddress(url) && code == UrlCheckCode(url));
}

} // namespace MNotificationDetail

using namespace MNotificationDetail;

// A repeated element overwrites the earlier value. A missing element keeps its default, but an
// unreadable number becomes 0: as ForProducts that matches no product.
bool MNotification::SetField(const QString& element, const QString& text)
{
    const QString value = text.trimmed();
    if (Is(element, "ID"))
        ID = Number(value, 0);
    else if (Is(element, "ImageURL"))
        ImageURL = QUrl(value);
    else if (Is(element, "hURL"))
        hURL = value;
    else if (Is(element, "Image2xResURL"))
        Image2xResURL = QUrl(value);
    else if (Is(element, "hImage2xResURL"))
        hImage2xResURL = value;
    else if (Is(element, "ClickURL"))
        ClickURL = QUrl(value);
    else if (Is(element, "hClickURL"))
        hClickURL = value;
    else if (Is(element, "StartDate"))
        StartDate = ReadDate(value);
    else if (Is(element, "EndDate"))
        EndDate = ReadDate(value);
    else if (Is(element, "ForLicenseTypes"))
        ForLicenseTypes = value;
    else if (Is(element, "ForProducts"))
        ForProducts = Number(value, 0);
    else if (Is(element, "MinVersion"))
        ReadVersion(value, &MinVersion);
    else if (Is(element, "MaxVersion"))
        ReadVersion(value, &MaxVersion);
    else if (Is(element, "Platform"))
        Platform = value;
    else
        return false;
    return true;
}

int MNotification::FailedTest(int lastShownId, const QDate& today, const MVersion& running) const
{
    // IDs have to rise: one equal to the last shown counts as shown.
    if (ID <= lastShownId)
        return 1;
    if (!IsWebAddress(ImageURL))
        return 2;
    // Both end days are included. An unreadable start date lifts the lower bound, while an
    // unreadable end date fails the test.
    if ((StartDate.isValid() && today < StartDate) || !EndDate.isValid() || today > EndDate)
        return 3;
    if (!Is(ForLicenseTypes, "all") && !Is(ForLicenseTypes, "retail"))
        return 4;
    // Other bits do not matter: 48 & 16 is 16 and passes, 15 & 16 is 0 and fails.
    if (!(ForProducts & kProductBit))
        return 5;
    if (!(MinVersion <= running && running <= MaxVersion))
        return 6;
    if (!Is(Platform, "all") && !Is(Platform, "win"))
        return 7;
    // Unlike the two optional addresses below, the main image has to be there with its matching
    // code.
    if (hURL != UrlCheckCode(ImageURL))
        return 8;
    if (!OptionalAddressChecks(Image2xResURL, hImage2xResURL))
        return 9;
    if (!OptionalAddressChecks(ClickURL, hClickURL))
        return 10;
    return 0;
}

QDate MNotification::ReadDate(const QString& text)
{
    // The dashed form is tried only when the first fails; "1-5-2030" is January 5, with or without
    // leading zeros.
    const QDate date = QDate::fromString(text, Qt::TextDate);
    return date.isValid() ? date : QDate::fromString(text, QStringLiteral("M-d-yyyy"));
}
