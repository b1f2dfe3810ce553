// UrlCheckCode: the check code that the notifications file gives for each of its addresses.
#include "UrlCheckCode.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QUrl>

#include <cstdint>

QString UrlCheckCode(const QUrl& url)
{
    static const char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    const QByteArray digest = QCryptographicHash::hash(url.toDisplayString().toUtf8(), QCryptographicHash::Sha256);
    QString code;
    uint32_t bits = 0;
    int held = 0;
    int next = 0;
    while (code.size() < 18) {
        if (held < 5) {
            bits = (bits << 8) | uint8_t(digest[next++]);
            held += 8;
        }
        held -= 5;
        code += QLatin1Char(alphabet[(bits >> held) & 31]);
    }
    return code;
}
