// SystemDescriptionText: the operating system as the log and the feedback form name it.
#include "SystemDescriptionText.h"

#include <QtCore/QSysInfo>

QString SystemDescriptionText()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion() + QStringLiteral(")");
}
