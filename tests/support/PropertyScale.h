// Counts of seeded property tests: CI runs the base count, WS_PROPERTY_SCALE raises every one for a long run.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <climits>

// The multiplier from WS_PROPERTY_SCALE (default 1, at least 1).
inline int PropertyScale()
{
    bool ok = false;
    const int scale = qEnvironmentVariableIntValue("WS_PROPERTY_SCALE", &ok);
    return ok && scale > 1 ? scale : 1;
}

// The number of seeded cases to run for a test whose CI count is baseCount.
inline int PropertyCount(int baseCount)
{
    const long long n = static_cast<long long>(baseCount) * PropertyScale();
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}
