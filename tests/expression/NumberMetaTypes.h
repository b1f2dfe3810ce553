// The number and term types the data-driven tests carry in their rows, declared once for the folder.
#pragma once

#include "MNumber.h"
#include "MTerm.h"

#include <QtCore/QMetaType>
#include <QtCore/QPair>
#include <QtCore/QVector>

Q_DECLARE_METATYPE(MNumber)
Q_DECLARE_METATYPE(MTerm)

// A list of (variable code, exponent) pairs.
using ExponentPairs = QVector<QPair<int, int>>;
Q_DECLARE_METATYPE(ExponentPairs)
