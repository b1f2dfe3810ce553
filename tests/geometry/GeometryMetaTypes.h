// The point, polygon and shape-maker types the data-driven tests carry in their rows, declared once for
// the folder.
#pragma once

#include "MPoint.h"
#include "MPolygon.h"
#include "MShape.h"

#include <QtCore/QMetaType>

#include <functional>

Q_DECLARE_METATYPE(MPoint)
Q_DECLARE_METATYPE(MPolygon)
Q_DECLARE_METATYPE(std::function<MShape*()>)
