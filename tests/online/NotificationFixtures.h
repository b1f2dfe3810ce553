// NotificationFixtures: notifications files as the tests of the notifications write them.
#pragma once

#include "UrlCheckCode.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QPainter>

using NotificationFields = QList<QPair<QString, QString>>;

// One "Notification" element with the fields in order; each address field gets its check code after it
// unless the fields give one (a null text leaves the code out).
inline QByteArray NotificationElement(const NotificationFields& fields)
{
    static const QList<QPair<QString, QString>> codes{
        {"ImageURL", "hURL"}, {"Image2xResURL", "hImage2xResURL"}, {"ClickURL", "hClickURL"}};
    auto given = [&fields](const QString& name) {
        for (const auto& field : fields) {
            if (field.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    QByteArray xml = "  <Notification>\n";
    for (const auto& field : fields) {
        xml += "    <" + field.first.toUtf8() + ">" + field.second.toHtmlEscaped().toUtf8() + "</" +
               field.first.toUtf8() + ">\n";
        for (const auto& code : codes) {
            if (field.first.compare(code.first, Qt::CaseInsensitive) == 0 && !given(code.second))
                xml += "    <" + code.second.toUtf8() + ">" + UrlCheckCode(QUrl(field.second)).toUtf8() + "</" +
                       code.second.toUtf8() + ">\n";
        }
    }
    return xml + "  </Notification>\n";
}

inline QByteArray NotificationsFile(const QList<QByteArray>& elements)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Notifications>\n";
    for (const QByteArray& element : elements)
        xml += element;
    return xml + "</Notifications>\n";
}

// A PNG of the size as a notification picture: a coloured panel with a line of text.
inline QByteArray NotificationPicture(const QSize& size, const QColor& colour = QColor(40, 110, 190),
                                      const QString& text = "New: graph paper in every size")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, qMax(1, size.width() / 100)));
    painter.drawRect(image.rect().adjusted(2, 2, -3, -3));
    QFont font = painter.font();
    font.setPixelSize(qMax(6, size.height() / 6));
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
