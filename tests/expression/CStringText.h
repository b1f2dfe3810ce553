// A CString's text as a QString, for comparing against literals.
#pragma once

#include "CString.h"

#include <QtCore/QString>

inline QString Text(const CString& s)
{
    return QString::fromUtf8(s.GetString());
}
