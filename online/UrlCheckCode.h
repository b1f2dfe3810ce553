// UrlCheckCode: the check code that the notifications file gives for each of its addresses.
#pragma once

#include <QtCore/QString>

class QUrl;

// The SHA-256 digest of the UTF-8 bytes of the address's display text, its first 90 bits written five at a
// time in the alphabet "0123456789ABCDEFGHJKMNPQRSTVWXYZ": 18 characters. The publisher of the file uses
// the same routine.
QString UrlCheckCode(const QUrl& url);
