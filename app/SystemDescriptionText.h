// SystemDescriptionText: the operating system as the log and the feedback form name it.
#pragma once

#include <QtCore/QString>

// The pretty product name and the kernel version: "Debian GNU/Linux 12 (bookworm) (6.1.0-18-amd64)".
QString SystemDescriptionText();
