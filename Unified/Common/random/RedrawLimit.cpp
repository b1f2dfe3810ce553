// RedrawLimit: the warning of a builder whose redraw loop met its bound.
#include "RedrawLimit.h"

#include "MLogFile.h"

void WarnRedrawLimit(const char* builder)
{
    MLogFile::Current()->log(2, "%s: no fitting value after %i draws; using a fixed one", builder, RedrawLimit);
}
