// The number and term types the data-driven tests carry in their rows, declared once for the folder.
#pragma once

#include "MNumber.h"
#include "MTerm.h"

#include <QtCore/QMetaType>

Q_DECLARE_METATYPE(MNumber)
Q_DECLARE_METATYPE(MTerm)
