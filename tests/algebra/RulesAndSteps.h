// A rule (reports whether it changed the expression) and a step over an expression, as QTest data
// columns; declared once so the folder's tests can share one unit.
#pragma once

#include "MExpression.h"

#include <QMetaType>

#include <functional>

using Rule = std::function<bool(MExpression&)>;
using Step = std::function<void(MExpression&)>;

Q_DECLARE_METATYPE(Rule)
Q_DECLARE_METATYPE(Step)
