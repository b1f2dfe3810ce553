// MExpression as a QTest data column; declared once so the folder's tests can share one unit.
#pragma once

#include "MExpression.h"

#include <QMetaType>

Q_DECLARE_METATYPE(MExpression)
