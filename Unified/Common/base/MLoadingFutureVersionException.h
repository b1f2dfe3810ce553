// MLoadingFutureVersionException: a record written by a newer program version.
#pragma once

#include "MException.h"

M_DECLARE_EXCEPTION(MLoadingFutureVersionException, MException)

// Called by every Serialize that reads a version number newer than it knows.
[[noreturn]] void ThrowFutureVersionException();
